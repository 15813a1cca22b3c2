#pragma once
// What the guild war's windows share: the store, the war's scene record, the window controller and the war's
// rules window.

#include <string>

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
