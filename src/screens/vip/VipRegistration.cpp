// The VIP window and its level gifts, and the purchases: the goods that an attached recharge record offers, and
// the two windows.

#include "framework/ComSender.h"
#include "framework/HelperErrors.h"
#include "framework/WindowRegistry.h"
#include "model/core/VipKeys.h"
#include "model/vip/PayManager.h"
#include "protocol/common.pb.h"
#include "protocol/error_code.pb.h"
#include "screens/Registrations.h"
#include "screens/common/RegistrationOwner.h"
#include "screens/vip/VipGiftView.h"
#include "screens/vip/VipScene.h"

namespace screens {

// Hooks the purchases and both VIP windows into the framework's registries. The lambda stored here
// runs later, with the attached record that the charge_goods step receives, and passes the offered
// goods on to PayManager.
void registerVip(const Registration& /*r*/) {
    auto& sender = framework::ComSender::getInstance();
    sender.extSteps().add(framework::ExtPlace::charge_goods, "updatePayGoodsList",
                          {RegistrationOwner::getInstance(), "updatePayGoodsList", [](const pb::ext_info& ext) {
                               const auto& charge = ext.charge_info();
                               // Unless is_filled is above 0, the list held so far is left as it
                               // is; a filled record without goods still passes on an empty list.
                               if (charge.is_filled() <= 0) return;
                               std::vector<std::string> ids;
                               // Ids arrive as integers and are handed on as text, 12 as "12", in
                               // the order of the record.
                               for (const int id : charge.goods_list())
                                   ids.push_back(std::to_string(id));
                               model::PayManager::getInstance().updatePayGoodsList(ids);
                           }});

    // The texts of a purchase's delivery codes.
    framework::Helper::addErrTexts({
        {pb::msg_ret::ret_charge_dealing, "Your purchase is being processed, please check again later"},
        {pb::msg_ret::ret_charge_done, "Purchase completed"},
    });

    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    // Each row ties a command name to its window class, so opening Vip_Gift_View, as the gift
    // button of the VIP page does, leads to VipGiftView.
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<VipScene>(CmdName::Vip_View, ContainerType::right, WinType::second_unfull);
    rows.add<VipGiftView>(CmdName::Vip_Gift_View, ContainerType::left, WinType::second_unfull);
}

}  // namespace screens
