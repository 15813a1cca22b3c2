// The start barrier that the running client does not use: GameStar once the bag, the roster, the teams and the
// battle team's gear have each been filled, whatever the order and however often each is heard.

#include "app/GameInit.h"

#include <gtest/gtest.h>

#include "base/Run.h"
#include "framework/FrameworkKeys.h"
#include "framework/Notifier.h"
#include "model/hero/HeroKeys.h"
#include "model/item/BagKeys.h"
#include "model/team/TeamKeys.h"

namespace {

TEST(GameInit, RaisesGameStarOnceAllFourHaveBeenHeard) {
    base::Run run;
    base::Owner owner;
    int started = 0;
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::GameStar, framework::Notifier::Stays<void>{owner, "star", [&] { ++started; }});
    app::GameInit::getInstance().listen();
    bus.dispatchCmd(CmdName::TEAM_INIT_HERO, 0);
    bus.dispatchCmd(CmdName::BACKPACK_INIT);
    bus.dispatchCmd(CmdName::BACKPACK_INIT);  // heard once only
    bus.dispatchCmd(CmdName::HeroInfoInit);
    EXPECT_EQ(started, 0);
    bus.dispatchCmd(CmdName::InitBattleHeroEqm);
    EXPECT_EQ(started, 1);
    bus.dispatchCmd(CmdName::InitBattleHeroEqm);
    EXPECT_EQ(started, 1);
}

}  // namespace
