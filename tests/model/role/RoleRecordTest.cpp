/*
 * Checks the role's stored state: its key, balances, energy clock, VIP level, daily purchases,
 * announcements, guild chat and red dots. Most tests write a starting state directly into the
 * managers, call one update, then read the state back along with the notifications it raised.
 * Energy is the part with the most shared state: the amount lives in the asset data, while
 * lastTime and countTime live in the proxy's status record, and the notice for full energy is
 * derived from both. Times are in seconds of the stepped clock, which stands still unless a test
 * moves it, so exact equality is possible.
 */
#include <gtest/gtest.h>

#include "RoleFixture.h"
#include "bridge/Global.h"
#include "framework/ChatCfg.h"
#include "framework/Notifier.h"
#include "model/core/LoginDataProxy.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/RoleKeys.h"
#include "model/settings/SysSettingMgr.h"
#include "protocol/common.pb.h"

namespace test {
namespace {

using model::CharacterDataProxy;
using model::CharacterManager;

// Reads the notice at the far end of its route, after the proxy's hook and the settings have
// passed it on. The result is an absolute time in seconds, comparable with now(), and 0 when
// nothing is scheduled.
std::int64_t fullEnergyNotice() {
    return bridge::Global::getInstance().notices().nextAt(model::TipsNameList::FULL_PHYS_TIPS);
}

TEST_F(RoleTest, TheKeyOfARoleIsAccountChannelAndZone) {
    model::RoleId a;
    a.setData(7, 100, 3);
    EXPECT_EQ(a.getKeyIdx(), "7_100_3");
    model::RoleId b = a;
    EXPECT_TRUE(a.match(b));
    // Account and channel stay equal, so a difference in the zone alone is enough to make two
    // roles distinct.
    b.zone_id = 4;
    EXPECT_FALSE(a.match(b));
}

TEST_F(RoleTest, AnAssetRecordReplacesEveryBalanceAndAbsentFieldsReadZero) {
    role(1, 0, 30);
    auto& manager = CharacterManager::getInstance();
    // Energy 30 and diamond 500 are set beforehand, so the zeros below show that the record
    // overwrites balances it does not mention instead of merging with them.
    manager.getAssetData()._diamond = 500;
    int raised = 0;
    framework::Notifier::getInstance().regist(CmdName::RSP_UPDATE_ROLE_ASSET, {owner, "n", [&] { ++raised; }});
    pb::role_assets only;
    only.set_coin(1234);
    manager.updateRoleAssets(only);
    const auto& assets = manager.getAssetData();
    EXPECT_EQ(assets.getGold(), 1234);
    EXPECT_EQ(assets.getDiamond(), 0);
    EXPECT_EQ(assets.getPhysical(), 0);
    EXPECT_EQ(assets.getDonateTodayLimit(), 0);
    EXPECT_EQ(raised, 1);
}

TEST_F(RoleTest, EnergyIsNeverStoredBelowZero) {
    role(1, 0, 10);
    // The argument is the new amount and not a change: -5 is stored as 0, where a change of -5
    // would have left 5.
    CharacterManager::getInstance().getAssetData().setPhysical(-5);
    EXPECT_EQ(CharacterManager::getInstance().getAssetData().getPhysical(), 0);
}

TEST_F(RoleTest, SpendingFromTheMaximumRestartsTheClockAndSchedulesTheFullNotice) {
    role(1, 0, 60);
    auto& status = CharacterDataProxy::getInstance().getCheckPhysicalSceneVo();
    // At the maximum the clock has nothing to count, so this old start time must not be used. If
    // it were kept, 1000 seconds would give back two points at once, at 360 seconds a point.
    status.lastTime = now() - 1000;
    CharacterManager::getInstance().addRolePhysical(-6);
    EXPECT_EQ(CharacterManager::getInstance().getAssetData().getPhysical(), 54);
    EXPECT_EQ(status.lastTime, now());
    EXPECT_EQ(status.countTime, 360);
    // Six points are missing at 54 of 60, so the notice lies 6 * 360 = 2160 seconds ahead.
    EXPECT_EQ(fullEnergyNotice(), now() + 6 * 360);
}

TEST_F(RoleTest, RegrowingBelowTheMaximumKeepsTheClocksPhase) {
    role(1, 0, 50);
    auto& status = CharacterDataProxy::getInstance().getCheckPhysicalSceneVo();
    status.lastTime = now() - 100;
    // Adding a regrown point leaves lastTime alone. Resetting it to now would throw away the 100
    // seconds already waited towards the next point.
    CharacterManager::getInstance().addAutoRolePhysical(1);
    EXPECT_EQ(status.lastTime, now() - 100);
    // At 51 of 60 nine points are missing, counted from lastTime: 9 * 360 - 100 = 3140 seconds
    // from now.
    EXPECT_EQ(fullEnergyNotice(), now() - 100 + 9 * 360);
}

TEST_F(RoleTest, SpendingAboveTheMaximumStartsNothing) {
    // Level 1 has a maximum of 60. Both 70 and the 65 left after spending lie above it, so there
    // is nothing to regrow, the clock stays as it was and no notice is scheduled.
    role(1, 0, 70);
    auto& status = CharacterDataProxy::getInstance().getCheckPhysicalSceneVo();
    status.lastTime = now() - 1000;
    CharacterManager::getInstance().addRolePhysical(-5);
    EXPECT_EQ(CharacterManager::getInstance().getAssetData().getPhysical(), 65);
    EXPECT_EQ(status.lastTime, now() - 1000);
    EXPECT_EQ(fullEnergyNotice(), 0);
}

TEST_F(RoleTest, RegeneratedPointsStopAtTheMaximum) {
    role(1, 0, 58);
    int raised = 0;
    framework::Notifier::getInstance().regist(CmdName::RSP_UPDATE_ROLE_ASSET, {owner, "n", [&] { ++raised; }});
    auto& manager = CharacterManager::getInstance();
    // 58 + 3 would be 61 and is cut to 60. This call changes the amount and raises the update. The
    // second call finds the maximum already reached and changes nothing.
    manager.addAutoRolePhysical(3);
    EXPECT_EQ(manager.getAssetData().getPhysical(), 60);
    manager.addAutoRolePhysical(3);
    EXPECT_EQ(manager.getAssetData().getPhysical(), 60);
    EXPECT_EQ(raised, 1) << "nothing is raised at the maximum";
}

TEST_F(RoleTest, TheEnergyClockAddsWholeStepsAndKeepsThePartOfAStep) {
    role(1, 0, 40);
    auto& status = CharacterDataProxy::getInstance().getCheckPhysicalSceneVo();
    struct Case {
        std::int64_t ago;
        std::int64_t points;
        std::int64_t leftAgo;
    };
    // A step is 360 seconds. 359 gives no point, 719 gives one with 359 left over, and 720 gives
    // two with nothing left. The results stay far below the maximum of 60, so the cap plays no
    // part.
    for (const Case c : {Case{359, 0, 359}, Case{719, 1, 359}, Case{720, 2, 0}}) {
        // Puts the energy back before each case by writing the field itself, so that the points of
        // one case do not carry into the next.
        CharacterManager::getInstance().getAssetData()._physical = 40;
        status.lastTime = now() - c.ago;
        CharacterDataProxy::refreshPhysicalTimer();
        EXPECT_EQ(CharacterManager::getInstance().getAssetData().getPhysical(), 40 + c.points) << c.ago;
        // lastTime moves forward by whole steps and not to now, so the remainder counts towards
        // the next point.
        EXPECT_EQ(status.lastTime, now() - c.leftAgo) << c.ago;
    }
    // Relies on the last case of the loop, which left lastTime equal to now. The countdown
    // therefore begins with a full step.
    CharacterDataProxy::resetPhysicalTimer();
    EXPECT_EQ(status.countTime, 360) << "a step has just been taken";
}

TEST_F(RoleTest, AVipRiseFromAKnownLevelAsksForTheVipWindow) {
    auto& manager = CharacterManager::getInstance();
    std::vector<model::VipChange> changes;
    framework::Notifier::getInstance().regist(CmdName::VIP_INFO_UPDATE,
                                              {owner, "v", [&](const model::VipChange& c) { changes.push_back(c); }});
    // -1 is the level held before a record has arrived, so a first record of level 2 must not look
    // like a rise.
    manager.updateVIPdata(2, 250);  // from -1: no window
    EXPECT_TRUE(toasts.empty());
    // Written directly, so this step adds no entry to changes and the next update sees a rise from
    // 1 to 2.
    manager.getBaseData()._vip_lv = 1;
    manager.updateVIPdata(2, 300);  // risen: the VIP window, which this build does not have yet
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], "This feature is not yet unlocked, please stay tuned. ");
    manager.updateVIPdata(2, 350);  // not risen
    EXPECT_EQ(toasts.size(), 1u);
    // The notification goes out on each of the three updates, risen or not, and carries the values
    // from before the update. That is why the third holds 300, the experience set by the second.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].oldVipLev, -1);
    EXPECT_EQ(changes[1].oldVipLev, 1);
    EXPECT_EQ(changes[2].oldVipExp, 300);
}

TEST_F(RoleTest, TablesGiveMaximaGrantsAndPrices) {
    role(2, 0, 0);
    auto& proxy = CharacterDataProxy::getInstance();
    // The table gives 58 + 2 * 2 = 62 energy and 900 + 100 * 2 = 1100 gold for level 2.
    EXPECT_EQ(proxy.getLevPhysicalMax(), 62);
    EXPECT_EQ(proxy.getLevCoinAdd(), 1100);
    EXPECT_EQ(proxy.getLevPhysicalAddByLev(2, 2), 0);
    // The starting level is left out and the final one counted: from 1 to 3 adds the grants of
    // levels 2 and 3, while from 2 to 2 adds nothing.
    EXPECT_EQ(proxy.getLevPhysicalAddByLev(1, 3), 10 + 15);
    // Purchases are numbered from 0, so 2 asks for the price of the third one.
    EXPECT_EQ(proxy.getBuyCoutDiamonCoin(2), 40);
    EXPECT_EQ(proxy.getBuyCoutDiamonPhysical(0), 50);
    EXPECT_EQ(proxy.getBuyCoinMax(), 3);
    EXPECT_EQ(proxy.getBuyPhysicalMax(), 2);
}

TEST_F(RoleTest, TheDailyResetRepricesTheNextGoldPurchase) {
    role(1, 0, 0);
    auto& proxy = CharacterDataProxy::getInstance();
    // A reference to the proxy's own record, so the values written by the reset can be read
    // through it afterwards.
    auto& offer = proxy.getBuyCoinSceneVo();
    offer.hadBuyNum = 2;
    offer.diamon = 40;
    proxy.getCheckPhysicalSceneVo().buyCout = 2;
    // Raises the level without any notification. The 1100 gold expected below therefore shows that
    // the reset takes the amount from the current level as well as the price from the count.
    CharacterManager::getInstance().getTeamData()._lev = 2;
    pb::global_physical_info reset;
    reset.set_coin_num(0);
    reset.set_physical_num(0);
    proxy.refreshBuyCoinPhysical(reset);
    EXPECT_EQ(offer.hadBuyNum, 0);
    EXPECT_EQ(offer.diamon, 10) << "the price of the day's first purchase, not yesterday's third";
    EXPECT_EQ(offer.coin, 1100);
    EXPECT_EQ(proxy.getCheckPhysicalSceneVo().buyCout, 0);
}

TEST_F(RoleTest, RollingAnnouncementsTurnBackslashUIntoABar) {
    auto& proxy = CharacterDataProxy::getInstance();
    // The literal holds a backslash followed by u, twice. Each such pair of characters becomes one
    // bar, and the text around it is kept.
    proxy.makeScrolCacheList({"a\\ub\\u", "plain"});
    ASSERT_EQ(proxy.getScrolCacheList().size(), 2u);
    EXPECT_EQ(proxy.getScrolCacheList()[0], "a|b|");
}

// Guild chat for the pop-up: only the guild area's lines of other players from the last or next five minutes, each
// as one line however long; every reply asks the pop-up to show.
TEST_F(RoleTest, RecentGuildLinesOfOthersQueueForThePopup) {
    auto& login = model::LoginDataProxy::getInstance();
    // The lines below share this channel and zone, so the account number alone decides which of
    // them is the role's own.
    login.acctId = 7;
    login.channelId = 1;
    login.zoneId = 3;
    auto& proxy = CharacterDataProxy::getInstance();
    int shown = 0;
    proxy.setShowGuildPopChat({owner, "pop", [&] { ++shown; }});
    // The role's own steps, filled in after the chat's hook by another registration, leave that hook alone.
    int banners = 0;
    proxy.setSteps({.showScrollBroad = {owner, "banner", [&] { ++banners; }}});

    CharacterDataProxy::ChatLines lines;
    const std::string longText(600, 'a');
    // Ages are in seconds, and a negative one lies in the future. The limit of 300 is itself too
    // old, while 299 passes on either side. The empty line is dropped too, which leaves two of the
    // five.
    const struct {
        int uin;
        std::int64_t age;
        std::string content;
    } sent[] = {{8, 299, "old but fresh"}, {9, 300, "too old"}, {7, 10, "my own"}, {8, -299, longText}, {8, 0, ""}};
    for (const auto& s : sent) {
        auto& line = *lines.Add();
        line.mutable_from()->set_uin(s.uin);
        line.mutable_from()->set_channel_id(1);
        line.mutable_from()->set_zone_id(3);
        line.set_from_name("p" + std::to_string(s.uin));
        line.set_team_lev(20 + s.uin);
        line.set_content(s.content);
        line.set_time(static_cast<std::int32_t>(now() - s.age));
    }
    // The same lines are sent first for the wrong area, so the empty queue is due to the area and
    // not to their content.
    proxy.makeGuildChatCacheList(lines, static_cast<int>(framework::ChatCfg::ChatArea::WORLD));
    EXPECT_TRUE(proxy.getGuildChatCacheList().empty());
    EXPECT_EQ(shown, 1) << "a world reply asks the pop-up all the same";

    proxy.makeGuildChatCacheList(lines, static_cast<int>(framework::ChatCfg::ChatArea::ORGANIZ));
    EXPECT_EQ(shown, 2);
    const auto& queue = proxy.getGuildChatCacheList();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].name, "p8");
    EXPECT_EQ(queue[0].level, 28);
    // Searched for and not compared whole, because the queued text also carries its colour.
    EXPECT_NE(queue[0].txt.find("old but fresh"), std::string::npos);
    EXPECT_NE(queue[0].txt.find("FBF1A0"), std::string::npos) << "in the default yellow: " << queue[0].txt;
    EXPECT_NE(queue[1].txt.find(longText), std::string::npos) << "a long line is not cut";
    // One announcement runs the banner step once, which shows that the steps set after the chat
    // hook took effect too.
    proxy.makeScrolCacheList({"notice"});
    EXPECT_EQ(banners, 1);
}

// The role's steps of the news, in the order of their places.
void applyNews(CharacterManager& manager, const pb::ext_info& ext) {
    manager.applyExtMailTip(ext);
    manager.applyExtRollingNotices(ext);
    manager.applyExtArenaTip(ext);
    manager.applyExtGiftTip(ext);
    manager.applyExtFirstCharge(ext);
}

// The role's news in the attached changes: each field raises its red dot only at its own threshold, and the rolling
// notices join the banner's queue.
TEST_F(RoleTest, AttachedNewsRaisesTheRolesRedDotsAndQueuesTheNotices) {
    auto& manager = CharacterManager::getInstance();
    std::vector<std::string> tips;
    framework::Notifier::getInstance().regist(CmdName::MAIN_SHOW_NEWS_TIP,
                                              {owner, "tip", [&](const std::string& key) { tips.push_back(key); }});
    // Starts the arena entry at 1, so that the 0 read later is known to come from the applied
    // news.
    manager.getBaseData().setNewsTipStatus(model::NewTipsEnum::arena, 1);

    pb::ext_info ext;
    auto& notify = *ext.mutable_notify_info();
    notify.set_has_new_mail(2);
    notify.set_has_gift(2);
    notify.set_activitie_is_charge(2);
    notify.set_arena_reduce(1);
    // In a raw string the backslash and the u are two plain characters. They turn into a bar as
    // other announcements do, so the text keeps |0041 and does not become an A.
    notify.add_rolling_notices(R"([{"type":"txt","txt":"\u0041 gate opens"}])");
    applyNews(manager, ext);
    EXPECT_TRUE(tips.empty()) << "a record not filled applies nothing";

    // Nothing else changes between the two calls, so the flag alone decides whether the record is
    // applied.
    notify.set_is_filled(1);
    applyNews(manager, ext);
    EXPECT_EQ(tips, (std::vector<std::string>{"arena", "vip"})) << "mail and first recharge need exactly 1";
    EXPECT_EQ(manager.getBaseData().getNewsTipList().at("arena"), 0);
    EXPECT_EQ(manager.getBaseData().getChargeStatus(), 0);
    const auto& queue = CharacterDataProxy::getInstance().getScrolCacheList();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.back(), R"([{"type":"txt","txt":"|0041 gate opens"}])");

    tips.clear();
    // The values are swapped round: mail and first recharge now hold exactly 1 and raise their
    // keys, while arena and gift hold 0 and stay silent.
    notify.set_has_new_mail(1);
    notify.set_activitie_is_charge(1);
    notify.set_arena_reduce(0);
    notify.set_has_gift(0);
    notify.clear_rolling_notices();
    applyNews(manager, ext);
    EXPECT_EQ(tips, (std::vector<std::string>{"mail", "first_charge"}));
    EXPECT_EQ(manager.getBaseData().getChargeStatus(), 1);
    // The queue is a reference to the proxy's own list, so an unchanged size shows that a record
    // without notices adds none and keeps the one already there.
    EXPECT_EQ(queue.size(), 1u);
}

}  // namespace
}  // namespace test
