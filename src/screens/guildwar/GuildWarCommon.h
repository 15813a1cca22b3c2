#pragma once
// What the guild war's windows share: the store, the war's scene record, the window controller, the war's rules
// window, and showing or parking a phase view.

#include <string>

#include "engine/ui/Widget.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/OrganizCfg.h"
#include "widgets/help/HelpKeys.h"

namespace screens::guildwar {

inline model::GuildDataProxy& warStore() {
    return model::GuildDataProxy::getInstance();
}

inline model::GuildFightSceneVo& warScene() {
    return warStore().getGuildFightSceneVo();
}

inline framework::WindowCtrl& warWindows() {
    return framework::WindowCtrl::getInstance();
}

// Shows the phase view at 0 on the flag, or parks it out of sight; the answer is the flag.
inline bool foreceVisibleView(engine::ui::Widget& view, bool visible) {
    view.setVisible(visible);
    view.setPositionY(visible ? 0.F : -1000.F);
    return visible;
}

// Shows the phase view when the war's scene has a current round, or parks it; the answer is whether it shows.
inline bool checkValidScheInfo(engine::ui::Widget& view) {
    return foreceVisibleView(view, warScene().getCurScheInfo() != nullptr);
}

// The war's rules, with the four kinds of prize.
inline void openWarRules() {
    warWindows().open(CmdName::Comm_DescPanel,
                      widgets::DescPanelParams{.title = "Guild War ",
                                               .content = std::string(model::OrganizCfg::GuildFightInfo),
                                               .extTitle = std::nullopt,
                                               .rewardArr = {{"gold.png", "Gold"},
                                                             {"reward_enchan.png", "Ench Book"},
                                                             {"reward_hero_exp.png", "EX potion"},
                                                             {"reward_pet.png", "Evolve Esse."}}});
}

}  // namespace screens::guildwar
