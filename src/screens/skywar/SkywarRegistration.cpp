// The sky war: its battle kind and its windows' rows. Nothing in the town opens the sky war, so the game's boot
// (app/Features.cpp) leaves this out; its tests call it to open the windows as the game would.

#include "battle/flow/BattleKinds.h"
#include "framework/WindowRegistry.h"
#include "model/core/BattleEnums.h"
#include "model/skywar/SkywarKeys.h"
#include "screens/Registrations.h"
#include "screens/skywar/SkywarDivisionView.h"
#include "screens/skywar/SkywarRankView.h"
#include "screens/skywar/SkywarRuleView.h"
#include "screens/skywar/SkywarSeasonReward.h"
#include "screens/skywar/SkywarSeasonView.h"
#include "screens/skywar/SkywarView.h"
#include "screens/skywar/SkywarWinerReward.h"

namespace screens {

void registerSkywar(const Registration& /*r*/) {
    // The sky war's battles fight the matched opponent's line-up and its team sprite.
    battle::BattleKinds::getInstance().add(model::BattleType::SKY_WAR, battle::BattleKinds::opponent(true));

    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<SkywarView>(CmdName::Skywar_View, ContainerType::right, WinType::first_full_one);
    rows.add<SkywarMatchView>(CmdName::Skywar_Match_View, ContainerType::right, WinType::second_unfull);
    rows.add<SkywarRankView>(CmdName::Skywar_Rank_View, ContainerType::right, WinType::second_unfull);
    rows.add<SkywarSeasonView>(CmdName::Skywar_Season_View, ContainerType::right, WinType::second_unfull);
    rows.add<SkywarWinerReward>(CmdName::Skywar_Winer_Reward, ContainerType::right, WinType::third_unfull);
    rows.add<SkywarSeasonReward>(CmdName::Skywar_Season_Reward, ContainerType::right, WinType::third_unfull);
    rows.add<SkywarDivisionView>(CmdName::Skywar_Division_View, ContainerType::right, WinType::second_unfull);
    rows.add<SkywarRuleView>(CmdName::Skywar_Rule_View, ContainerType::right, WinType::second_unfull);
}

}  // namespace screens
