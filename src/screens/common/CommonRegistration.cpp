// The shared windows, which come with the widgets that they are built from.

#include "framework/GameLayerMgr.h"
#include "framework/MsgBoxParams.h"
#include "framework/WindowRegistry.h"
#include "model/core/PlayerCardKeys.h"
#include "model/settings/SettingsKeys.h"
#include "screens/Registrations.h"
#include "widgets/cards/OtherRoleInfoView.h"
#include "widgets/cards/PlayerInfoPanel.h"
#include "widgets/help/DescPanel.h"
#include "widgets/help/IntroTips.h"
#include "widgets/msgbox/MsgBox.h"
#include "widgets/tips/FashionAdditionPanel.h"
#include "widgets/tips/TipLayer.h"

namespace screens {

void registerCommon(const Registration& /*r*/) {
    // The message layer's tags of the shared popups: the item and monster tooltips, and the outfit bonus panel.
    auto& layers = framework::GameLayerMgr::getInstance();
    layers.claimMsgTag(widgets::TipLayer::kItemTipTag, "ItemInfoPanel");
    layers.claimMsgTag(widgets::FashionAdditionPanel::kTag, "FashionAdditionPanel");

    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<widgets::MsgBox>(CmdName::Comm_MsgBox, ContainerType::right, WinType::second_unfull);
    rows.add<widgets::DescPanel>(CmdName::Comm_DescPanel, ContainerType::right, WinType::second_unfull);
    rows.add<widgets::PlayerInfoPanel>(CmdName::Comm_PlayerInfo, ContainerType::left, WinType::third_unfull);
    rows.add<widgets::OtherRoleInfoView>(CmdName::OtherRoleInfoView, ContainerType::right, WinType::third_unfull);
    rows.add<widgets::IntroTips>(CmdName::IntroTips, ContainerType::left, WinType::third_unfull);
}

}  // namespace screens
