/*
 * Checks which VIP levels carry a privilege, how a privilege gates an action, and how gift states
 * turn the news tip on or off. No table is loaded here, so the expected numbers rest on the levels
 * that RoleTest has ready. Where an answer depends on the player, role() sets the VIP level first,
 * and the proxy is then asked.
 */
#include <gtest/gtest.h>

#include "../role/RoleFixture.h"
#include "framework/Notifier.h"
#include "model/role/RoleKeys.h"
#include "model/vip/VipDataProxy.h"

namespace test {
namespace {

using model::VipDataProxy;
using model::VipGiftStatus;
using model::VipPrivilegeType;

TEST_F(RoleTest, FlagsArePresentOnlyWhereGrantedAndCountsEverywhere) {
    auto& vip = VipDataProxy::getInstance();
    const auto* zero = vip.getVipLevelVoById(0);
    ASSERT_NE(zero, nullptr);
    // Presence is tested, not value: a flag that is not granted has no entry at all, so code
    // calling at() on it would throw.
    EXPECT_FALSE(zero->privilegeTbl.contains(VipPrivilegeType::DungeonDiff2Dadius));
    EXPECT_TRUE(zero->privilegeTbl.contains(VipPrivilegeType::BuyCoin));
    EXPECT_FALSE(zero->giftVo.has_value());
    const auto* one = vip.getVipLevelVoById(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->privilegeTbl.at(VipPrivilegeType::DungeonDiff2Dadius).value, 3);
    EXPECT_EQ(one->expMax, 100);
    EXPECT_EQ(one->giftId, 201);
    EXPECT_EQ(vip.getPrivilegeValueByLev(VipPrivilegeType::ResetGloryLimit, -1), 1) << "level -1 reads level 0";
    // The arena flag is read where a level grants it, though nothing asks it; the gift key is never filled.
    for (const auto& [lev, record] : vip.getVipLevelVoList()) {
        EXPECT_FALSE(record.privilegeTbl.contains(VipPrivilegeType::VipGift)) << lev;
        // The guard is needed because a level without the flag has no entry for at() to read.
        if (record.privilegeTbl.contains(VipPrivilegeType::ArenaCD)) {
            EXPECT_EQ(record.privilegeTbl.at(VipPrivilegeType::ArenaCD).value, 1) << lev;
        }
    }
    EXPECT_TRUE(one->hasPrivilegeDone(VipPrivilegeType::ArenaCD));
    EXPECT_FALSE(zero->hasPrivilegeDone(VipPrivilegeType::ArenaCD));
}

TEST_F(RoleTest, ALockedPrivilegeRefusesWithTheVipBoxUnlessTheTipIsKeptBack) {
    role(1, 0, 0);
    auto& vip = VipDataProxy::getInstance();
    int opened = 0;
    const base::Callback<void()> onOpen{owner, "open", [&] { ++opened; }};
    vip.isCanOpen(VipPrivilegeType::DungeonDiff2Dadius, onOpen, false);
    EXPECT_TRUE(toasts.empty());
    vip.isCanOpen(VipPrivilegeType::DungeonDiff2Dadius, onOpen);
    // Checked after both refusals, so neither the quiet call nor the one with the tip may run the
    // callback.
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(toasts.size(), 1u) << "the box, which this build does not have yet";
    role(1, 1, 0);
    vip.isCanOpen(VipPrivilegeType::DungeonDiff2Dadius, onOpen);
    EXPECT_EQ(opened, 1);
    // No level is passed, so the player's own is used, here VIP 1 from the role() call above.
    EXPECT_EQ(vip.getPrivilegeValue(VipPrivilegeType::BuyPhysical), 4);
}

TEST_F(RoleTest, GiftsAreClaimableFromTheFirstLevelUpToThePlayersAndNotClaimedYet) {
    auto& vip = VipDataProxy::getInstance();
    std::vector<std::string> shown, hidden;
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::MAIN_SHOW_NEWS_TIP, {owner, "show", [&](const std::string& k) { shown.push_back(k); }});
    bus.regist(CmdName::MAIN_HIDE_NEWS_TIP, {owner, "hide", [&](const std::string& k) { hidden.push_back(k); }});
    role(1, 0, 0);
    EXPECT_FALSE(vip.checkVipGiftStatus());
    EXPECT_EQ(vip.getVipLevelVoById(1)->status, VipGiftStatus::Forbid);
    EXPECT_EQ(hidden, std::vector<std::string>{"vip"});

    role(1, 4, 0);
    // Claims are keyed by level and written straight into the scene record, giving 1 to 201, 2 to
    // 202 and 3 to 203.
    for (const int level : {1, 2, 3})
        vip.getVipSceneVo().hasGetGiftTbl[level] = 200 + level;
    // At VIP 4 with levels 1 to 3 claimed, only level 4 is left, so the true result rests on that
    // one gift.
    EXPECT_TRUE(vip.checkVipGiftStatus());
    EXPECT_EQ(vip.getVipLevelVoById(3)->status, VipGiftStatus::HasGet);
    EXPECT_EQ(vip.getVipLevelVoById(4)->status, VipGiftStatus::Ok);
    EXPECT_EQ(vip.getVipLevelVoById(5)->status, VipGiftStatus::Forbid);
    EXPECT_EQ(shown, std::vector<std::string>{"vip"});
}

}  // namespace
}  // namespace test
