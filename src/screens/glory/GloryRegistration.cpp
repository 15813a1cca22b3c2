// The Sky Altar: its hit points in the attached changes and for the team, its resets at the daily reset, and its
// windows.

#include "battle/flow/BattleKinds.h"
#include "framework/ComSender.h"
#include "framework/WindowRegistry.h"
#include "model/core/BattleEnums.h"
#include "model/glory/GloryDataProxy.h"
#include "model/glory/GloryKeys.h"
#include "model/glory/GloryNetTask.h"
#include "model/team/TeamManager.h"
#include "protocol/common.pb.h"
#include "screens/Registrations.h"
#include "screens/common/RegistrationOwner.h"
#include "screens/glory/GloryEnemy.h"
#include "screens/glory/GloryRank.h"
#include "screens/glory/GloryScene.h"

namespace screens {

void registerGlory(const Registration& /*r*/) {
    auto& owner = RegistrationOwner::getInstance();
    auto& sender = framework::ComSender::getInstance();
    // The net task is made at the first Sky Altar change that a reply carries, if the window has not made it.
    sender.extSteps().add(framework::ExtPlace::glory_info, "handleGloryInfoBySvr",
                          {owner, "glory", [](const pb::ext_info& ext) {
                               if (!ext.has_glory_info() || ext.glory_info().is_filled() <= 0) return;
                               model::GloryNetTask::getInstance().applyExtGlory(ext);
                           }});
    sender.resetSteps().add(framework::ResetPlace::glory, "refreshGlory",
                            {owner, "glory", [](const pb::ext_info_global_reset& reset) {
                                 model::GloryDataProxy::getInstance().refreshGlory(reset.glory_num());
                             }});

    // The Sky Altar keeps its heroes' hit points between battles; the team leaves its fallen out of the line.
    model::TeamManager::getInstance().setKeptHp(
        model::TeamType::Glory, {owner, "gloryHp", [](int heroId) -> std::optional<double> {
                                     const auto* hero = model::GloryDataProxy::getInstance().getMyHeroVoById(heroId);
                                     if (!hero) return std::nullopt;
                                     return hero->hp;
                                 }});

    // The Sky Altar's battles fight the station keeper's line-up and its team sprite.
    battle::BattleKinds::getInstance().add(model::BattleType::GLORY_ROAD, battle::BattleKinds::opponent(true));

    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<GloryScene>(CmdName::Glory_Scene, ContainerType::right, WinType::first_full_one);
    rows.add<GloryEnemy>(CmdName::Glory_Scene_Enemy, ContainerType::right, WinType::third_full);
    rows.add<GloryRankPanel>(CmdName::Glory_RankPanel, ContainerType::right, WinType::second_unfull);
    rows.add<GloryRankItemView>(CmdName::Glory_RankItemView, ContainerType::right, WinType::second_unfull);
}

}  // namespace screens
