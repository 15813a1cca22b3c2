// The hero requests that no window sends, against the stand-in server: the whole roster (with and without skill
// levels), an ask for added heroes, and the gear of the positions, which is asked for only while none is loaded.

#include <gtest/gtest.h>

#include "base/Owner.h"
#include "framework/Notifier.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/HeroHelper.h"
#include "screens/town/MainUI.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

using model::HeroManager;

constexpr int kHeroRequestsTestBrann = 10001;

TEST(Journey, HeroRequestsThatNoWindowSends) {
    test::Player player({.role = "champion"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD", 5));
    auto& heroes = HeroManager::getInstance();
    auto* brann = heroes.getHeroInfoByBaseId(kHeroRequestsTestBrann);
    ASSERT_TRUE(brann && brann->isOwned());
    const int learned = brann->default_skills[0].skill_lev;
    ASSERT_GT(learned, 1);

    int filled = 0;
    base::Owner listener;
    framework::Notifier::getInstance().regist(CmdName::HeroInfoInit,
                                              framework::Notifier::Stays<void>{listener, "roster", [&] { ++filled; }});

    // Base data only: the skill levels stay as the client holds them.
    brann->setSkillInfo(brann->default_skills[0].skill_id, 1);
    heroes.sendHeroInfoReq(model::HeroHelper::hero_info_req_type::base);
    ASSERT_TRUE(player.waitFor([&] { return filled == 1; }, "the roster without skills"));
    EXPECT_EQ(brann->default_skills[0].skill_lev, 1);
    EXPECT_EQ(brann->cur_lev, 45);
    // With skills, the server's levels come back. (The sender drops a repeat of a command within 0.1 s.)
    player.advance(0.2);
    heroes.sendHeroInfoReq();
    ASSERT_TRUE(player.waitFor([&] { return filled == 2; }, "the roster with skills"));
    EXPECT_EQ(brann->default_skills[0].skill_lev, learned);

    // The server grants nothing on being asked: the roster stays as it is.
    const auto [owned, others] = heroes.getHeroArrByPos(0, false);
    heroes.sendAddHeroReq();
    player.advance(0.5);
    EXPECT_EQ(heroes.getHeroArrByPos(0, false).first.size(), owned.size());

    // The gear came with the snapshot, so it is not asked for again.
    int loads = 0;
    framework::Notifier::getInstance().regist(CmdName::InitBattleHeroEqm,
                                              framework::Notifier::Stays<void>{listener, "gear", [&] { ++loads; }});
    heroes.sendHeroAllEqmReq();
    player.advance(0.5);
    EXPECT_EQ(loads, 0);
}

}  // namespace
