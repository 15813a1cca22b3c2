/*
 * Follows campaign progress from the login snapshot through stage updates, sweeps, attempt
 * purchases, chest claims and the daily reset. The fixture writes its tables, has them parsed and
 * then subscribes to the dungeon events, whose listeners append short words to one shared list, so
 * a test can check both which events came and in what order. A test normally applies a snapshot
 * first, sends a request through the manager and then delivers a reply, whose return value is
 * compared with the number of handlers expected to hear it. The snapshot raises events of its own,
 * so tests that look at the whole list either clear it afterwards or expect those entries at its
 * start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../team/TeamFixture.h"
#include "framework/ComSender.h"
#include "framework/Notifier.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/item/ItemManager.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/role/CharacterLocalReader.h"
#include "model/role/CharacterManager.h"
#include "protocol/dungeon.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/physical.pb.h"
#include "protocol/res_dungeon.pb.h"
#include "protocol/role.pb.h"
#include "support/HeardOrder.h"
#include "support/Replies.h"
#include "support/SnapshotSteps.h"
#include "tables/ziv_dungeon_data.pb.h"
#include "tables/ziv_item_data.pb.h"
#include "tables/ziv_vip_data.pb.h"

namespace {

using model::DungeonDiffType::HARD;
using model::DungeonDiffType::NIGHTMARE;
using model::DungeonDiffType::NORMAL;
using model::DungeonEnumType::Normal;
using model::DungeonEnumType::Resource;
using model::DungeonEnumType::Treasure;

// One row of the stage table. Entries below may stop early: a missing kind means a normal stage,
// and a missing or zero remaining number means unlimited attempts.
struct StageRow {
    int id;
    int diff;
    int chapter;
    int kind = Normal;
    int remaining = 0;
};

// Two chapters: chapter 1 holds stages 101 to 105 (103 a resource stage, 104 a treasure stage), chapter 2 holds
// 201; the first two stages also stand at HARD and 101 at NIGHTMARE.
class DungeonProgressTest : public test::TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        tbl::ziv_dungeon_data table;
        for (int id : {1, 2}) {
            auto* chapter = table.add_chapter_data_rows();
            chapter->set_id(id);
            chapter->set_name("Chapter " + std::to_string(id));
            chapter->set_teamlev(1);
        }
        // The order of these rows matters, because the unlock pass walks each difficulty in table
        // order. The resource stage 103 stands between 102 and 104, so progress has to step over
        // it.
        for (const auto& s :
             {StageRow{101, 1, 1}, StageRow{102, 1, 1}, StageRow{103, 1, 1, Resource}, StageRow{104, 1, 1, Treasure, 1},
              StageRow{105, 1, 1}, StageRow{201, 1, 2}, StageRow{101, 2, 1, Normal, 3}, StageRow{102, 2, 1, Normal, 3},
              StageRow{101, 3, 1, Normal, 2}}) {
            auto* row = table.add_base_data_rows();
            row->set_id(s.id);
            row->set_diff(s.diff);
            row->set_chapter_id(s.chapter);
            row->set_dun_type(s.kind);
            row->set_remaining_number(s.remaining);
        }
        // A price is found by the number of purchases already made: the first costs 20, the second
        // 40. With no row for 2, a third purchase has no price, and only HARD has prices at all.
        for (auto [buy, cost] : {std::pair{0, 20}, std::pair{1, 40}}) {
            auto* price = table.add_buy_dungeon_num_rows();
            price->set_diff(HARD);
            price->set_buy_num(buy);
            price->set_loss_gold(cost);
        }
        writeTable("ziv_dungeon_data.dat", table);
        tbl::ziv_item_data items;
        // The sweep test relies on the difference in type: 50001 is added up as experience, while
        // the two items of type 3 are listed as items.
        for (auto [id, type] : {std::pair{50001, 12}, std::pair{40001, 3}, std::pair{40002, 3}}) {
            auto* row = items.add_normal_item_rows();
            row->set_base_id(id);
            row->set_name("Item " + std::to_string(id));
            row->set_item_type(type);
        }
        writeTable("ziv_item_data.dat", items);
        tbl::ziv_vip_data vip;
        auto* level = vip.add_vip_privilege_rows();
        // These are the daily purchase limits at VIP level 0, two for HARD and one for NIGHTMARE.
        // The role's VIP level is set to 0 below so that this row applies.
        level->set_lev(0);
        level->set_buy_dungeon_diff2(2);
        level->set_buy_dungeon_diff3(1);
        writeTable("ziv_vip_data.dat", vip);
        model::CharacterLocalReader::getInstance().loadInProxy();
        model::CharacterManager::getInstance().getBaseData()._vip_lv = 0;
        // Parsing has to follow the writing of the stage table, since the manager builds its
        // stages from the file.
        campaign().parseDungeonData();
        auto& bus = framework::Notifier::getInstance();
        bus.regist(CmdName::DUNGEON_INIT_SCHEDULE, {owner, "init", [this] { heard.push_back("init"); }});
        bus.regist(CmdName::DUNGEON_UPDATE_RES_SCHEDULE, {owner, "res", [this] { heard.push_back("res"); }});
        bus.regist(CmdName::DUNGEON_UPDATE_DESC, {owner, "desc", [this] { heard.push_back("desc"); }});
        bus.regist(CmdName::DUNGEON_CB_CLOSE_BOX, {owner, "close", [this] { heard.push_back("close box"); }});
        bus.regist(CmdName::DUNGEON_UPDATE_REARDBOX, {owner, "boxes", [this] { heard.push_back("boxes"); }});
        bus.regist(CmdName::DUNGEON_UPDATE_ONE_SCHEDULE,
                   {owner, "one", [this](const model::DungeonScheduleChange& c) {
                        // The remaining attempts are part of the entry, so a test sees the count
                        // that listeners were given at that moment and not a later one.
                        heard.push_back("stage " + std::to_string(c.dungeon_id) + " " + std::to_string(c.remain));
                    }});
        bus.regist(CmdName::DUNGEON_UPDATE_RAIDS,
                   {owner, "raids", [this](const std::optional<model::DungeonRaidsVO>& r) {
                        // A refused sweep raises the same event with an empty value, so the stored
                        // result is emptied too and the entry in the list tells the two apart.
                        raids = r;
                        heard.push_back(r ? "raids" : "raids refused");
                    }});
    }

    static model::DungeonManager& campaign() { return model::DungeonManager::getInstance(); }

    // A snapshot whose NORMAL, HARD and NIGHTMARE lists hold these (id, stars, battles today).
    static pb::role_info_rsp snapshot(std::initializer_list<std::tuple<int, int, int>> normal,
                                      std::initializer_list<std::tuple<int, int, int>> hard = {}) {
        pb::role_info_rsp reply;
        auto* dungeon = reply.mutable_dungeon_info();
        // The element type is left open so that one helper can fill the list of either difficulty.
        const auto add = [](auto* list, const auto& entries) {
            for (auto [id, grade, num] : entries) {
                auto* entry = list->Add();
                entry->set_dunid(id);
                entry->set_grade(grade);
                entry->set_num(num);
            }
        };
        add(dungeon->mutable_progs_normal(), normal);
        add(dungeon->mutable_progs_hard(), hard);
        return reply;
    }

    // Collects the ids for which the manager hands out progress data. They come in table order, so
    // the expected lists can be compared directly. A stage that exists but has not been reached
    // gives null and is left out.
    static std::vector<int> reachable(int diff) {
        std::vector<int> ids;
        for (const auto& [id, d] : campaign().getDiffDungeonList(diff))
            if (campaign().getScheduleDungeonData(id, d)) ids.push_back(id);
        return ids;
    }

    // Events in the order they arrived, one entry each; tests clear it to leave out what their
    // preparation raised.
    std::vector<std::string> heard;
    std::optional<model::DungeonRaidsVO> raids;
};

TEST_F(DungeonProgressTest, TheUnlockPassOpensOneStageAfterTheClearedHeadOfEachDifficulty) {
    struct Case {
        const char* what;
        std::vector<std::tuple<int, int, int>> normal;
        std::vector<std::tuple<int, int, int>> hard;
        std::vector<int> normalOpen, hardOpen, nightmareOpen;
    };
    // In the second case two cleared stages and the resource stage after them pass, so 104 opens;
    // 103 itself does not become reachable this way. In the third, 104 has been fought without
    // stars, so 105 stays shut. In the last, HARD 101 is cleared, but only one NORMAL stage is, so
    // HARD 102 stays shut while NIGHTMARE 101 opens.
    const std::vector<Case> cases = {
        {"nothing cleared", {}, {}, {101}, {}, {}},
        {"a resource stage passes without stars", {{101, 3, 0}, {102, 1, 0}}, {}, {101, 102, 104}, {101}, {}},
        {"a treasure stage without stars stops the count",
         {{101, 3, 0}, {102, 1, 0}, {104, 0, 1}},
         {},
         {101, 102, 104},
         {101},
         {}},
        {"HARD follows NORMAL by position", {{101, 3, 0}}, {{101, 2, 0}}, {101, 102}, {101}, {101}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // As a new login finds them: nothing is fought or open.
        for (int diff : {NORMAL, HARD, NIGHTMARE})
            for (const auto& [id, d] : campaign().getDiffDungeonList(diff)) {
                // The manager is shared by all cases, so stars and open stages left by the
                // previous case would otherwise count towards this one.
                auto* stage = campaign().getDungeonData(id, d);
                stage->_score = 0;
                stage->status = model::DungeonItemStatus::Forbid;
            }
        // The lists are filled by hand because snapshot takes initializer lists, which cannot be
        // made from the vectors of a case.
        pb::role_info_rsp reply;
        for (auto [id, grade, num] : c.normal) {
            auto* e = reply.mutable_dungeon_info()->add_progs_normal();
            e->set_dunid(id);
            e->set_grade(grade);
            e->set_num(num);
        }
        for (auto [id, grade, num] : c.hard) {
            auto* e = reply.mutable_dungeon_info()->add_progs_hard();
            e->set_dunid(id);
            e->set_grade(grade);
            e->set_num(num);
        }
        test::applyDungeonSnapshot(reply);
        EXPECT_EQ(reachable(NORMAL), c.normalOpen);
        EXPECT_EQ(reachable(HARD), c.hardOpen);
        EXPECT_EQ(reachable(NIGHTMARE), c.nightmareOpen);
    }
}

TEST_F(DungeonProgressTest, TheSnapshotAndStageUpdatesKeepTheFurthestProgressAndTheClaimedChests) {
    // Stage 101 has three stars and two battles today, 102 two stars and none. Both are cleared,
    // the resource stage after them is passed, and 104 becomes the furthest stage.
    auto reply = snapshot({{101, 3, 2}, {102, 2, 0}});
    auto* box = reply.mutable_dungeon_info()->add_chapter_info();
    box->set_chapter(1);
    box->set_difficulty(NORMAL);
    box->set_type(model::DungeonBoxType::Unperfect);
    auto* bought = reply.mutable_dungeon_info()->add_buy_dungeon();
    bought->set_id(101);
    bought->set_diff(HARD);
    bought->set_num(1);
    test::applyDungeonSnapshot(reply);

    // The resource list is announced before the progress itself, and each only once for the whole
    // snapshot.
    EXPECT_EQ(heard, (std::vector<std::string>{"res", "init"}));
    ASSERT_NE(campaign().getScheduleData(NORMAL), nullptr);
    EXPECT_EQ(campaign().getScheduleData(NORMAL)->_chapterId, 1);
    EXPECT_EQ(campaign().getScheduleData(NORMAL)->_dungeonId, 104);  // the resource stage does not count
    EXPECT_EQ(campaign().getScheduleData(HARD)->_dungeonId, 101);
    EXPECT_EQ(campaign().getScheduleData(NIGHTMARE), nullptr);
    EXPECT_TRUE(campaign().isHasGetBox(NORMAL, 1, model::DungeonBoxType::Unperfect));
    EXPECT_FALSE(campaign().isHasGetBox(NORMAL, 1, model::DungeonBoxType::Perfect));
    EXPECT_EQ(campaign().getDungeonData(101, HARD)->_hasBeenBuyNum, 1);
    // Battles are taken off the unlimited count as well: two fought leaves it two lower.
    EXPECT_EQ(campaign().getDungeonData(101, NORMAL)->_remainTimes, model::kUnlimitedTimes - 2);
    const auto list = campaign().getScheduleDungeonList(NORMAL, 1);
    ASSERT_TRUE(list);
    // The three are 101, 102 and 104. Chapter 2 has no reachable stage yet, which gives an empty
    // optional and not an empty list.
    EXPECT_EQ(list->size(), 3u);
    EXPECT_FALSE(campaign().getScheduleDungeonList(NORMAL, 2));

    // Clearing the treasure stage and the last stage of the chapter moves the furthest progress on.
    heard.clear();
    // One star and one battle: the treasure stage allows a single attempt, so 1 - 1 leaves the 0
    // in the event, and the star is enough to open 105.
    campaign().updateOneScheduleBySrv(104, NORMAL, 1, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"stage 104 0"}));
    EXPECT_EQ(campaign().getScheduleData(NORMAL)->_dungeonId, 105);
    // 105 is the last stage of chapter 1, so the next one in table order lies in chapter 2 and the
    // chapter moves on with it.
    campaign().updateOneScheduleBySrv(105, NORMAL, 3, 1);
    EXPECT_EQ(campaign().getScheduleData(NORMAL)->_chapterId, 2);
    EXPECT_EQ(campaign().getScheduleData(NORMAL)->_dungeonId, 201);
    // A stage cleared during the run stays Open with its stars.
    EXPECT_EQ(campaign().getDungeonData(105, NORMAL)->status, model::DungeonItemStatus::Open);
}

TEST_F(DungeonProgressTest, TheOpenResourceListAsksForTheHoldersOnlyWhenItGainsAStage) {
    // Builds an attached record that is marked as filled and carries nothing but the list of open
    // resource stages; an empty list is therefore a real update and not a missing one.
    const auto list = [](std::initializer_list<int> ids) {
        pb::ext_info ext;
        ext.mutable_dungeon_info()->set_is_filled(1);
        for (int id : ids)
            ext.mutable_dungeon_info()->add_open_res_duns(id);
        return ext;
    };
    auto reply = snapshot({});
    reply.mutable_dungeon_info()->add_open_res_duns(103);
    test::applyDungeonSnapshot(reply);
    // Counts the requests since the start of the test, so the final 1 also shows that none of the
    // earlier steps asked.
    const auto asked = [this] { return sentOf<pb::res_dungeon_all_info_req>().size(); };
    EXPECT_EQ(asked(), 0u);  // the login list never asks
    ASSERT_NE(campaign().getResDunScheduleList(NORMAL, 1), nullptr);
    EXPECT_EQ(campaign().getResDunScheduleList(NORMAL, 1)->size(), 1u);
    EXPECT_EQ(campaign().getResDunScheduleList(HARD, 1), nullptr);

    // The same list again brings no new stage, so there are no holders to ask for.
    campaign().applyExtDungeon(list({103}));
    EXPECT_EQ(asked(), 0u);
    campaign().applyExtDungeon(list({}));  // empties the chapter lists, leaves the stage open
    EXPECT_EQ(campaign().getResDunScheduleList(NORMAL, 1), nullptr);
    EXPECT_NE(campaign().getScheduleDungeonData(103, NORMAL), nullptr);
    EXPECT_EQ(asked(), 0u);
    campaign().applyExtDungeon(list({103, 101}));  // 101 is no resource stage: passed over, yet the list grew
    EXPECT_EQ(asked(), 1u);
    EXPECT_EQ(campaign().getResDunScheduleList(NORMAL, 1)->size(), 1u);
}

TEST_F(DungeonProgressTest, TheDailyResetRestoresPurchasesAndTheAttemptsOfTheStagesItNames) {
    // Both HARD stages have used all three of their attempts, so any attempt that comes back must
    // be the work of the reset.
    test::applyDungeonSnapshot(snapshot({{101, 3, 0}}, {{101, 3, 3}, {102, 1, 3}}));
    campaign().getDungeonData(101, HARD)->_hasBeenBuyNum = 2;
    pb::ext_info_global_reset reset;
    auto* record = reset.mutable_dungeon();
    // Purchases are replaced as a whole: 102 gets the one named here, while 101, which is not
    // named, drops from 2 to 0.
    auto* bought = record->add_buy();
    bought->set_id(102);
    bought->set_diff(HARD);
    bought->set_num(1);
    auto* progress = record->add_progs_hard();
    // No battles today gives 101 its three attempts back. The entry carries no stars, yet the
    // three already earned stay, because the reset does not touch the score.
    progress->set_dunid(101);
    progress->set_num(0);
    campaign().applyResetDungeon(reset);
    EXPECT_EQ(campaign().getDungeonData(101, HARD)->_hasBeenBuyNum, 0);
    EXPECT_EQ(campaign().getDungeonData(102, HARD)->_hasBeenBuyNum, 1);
    EXPECT_EQ(campaign().getDungeonData(101, HARD)->_remainTimes, 3);
    EXPECT_EQ(campaign().getDungeonData(102, HARD)->_remainTimes, 0);  // not named: keeps its attempts
    EXPECT_EQ(campaign().getDungeonData(101, HARD)->_score, 3);
}

TEST_F(DungeonProgressTest, ASweepListsEachBattleAndARefusalForEnergyOffersThePurchase) {
    test::applyDungeonSnapshot(snapshot({{101, 3, 0}}));
    // The number of battles is remembered by the manager as well as sent, and can be read back
    // before the reply arrives.
    campaign().reqRaids(101, NORMAL, 3);
    ASSERT_EQ(sentOf<pb::dungeon_sweep_req>().size(), 1u);
    EXPECT_EQ(sentOf<pb::dungeon_sweep_req>()[0].sweep_number(), 3);
    EXPECT_EQ(campaign().getCurrentRaidsNum(), 3);

    pb::dungeon_sweep_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    auto* battle = reply.add_number_reward();
    battle->set_sweep_number(1);
    battle->set_mustcoin(150);
    // The 36 of item 50001 moves into the battle's experience and leaves the item list, which
    // keeps 40001 and 40002 in the order of the reply.
    for (auto [id, num] : {std::pair{50001, 36}, std::pair{40001, 1}, std::pair{40002, 2}}) {
        auto* item = battle->add_info();
        item->set_base_id(static_cast<std::uint32_t>(id));
        item->set_num(static_cast<std::uint32_t>(num));
    }
    // The assets hold the new total and not a gain: the role ends with 900 gold, whatever the
    // battle itself paid.
    reply.mutable_assets()->set_coin(900);
    EXPECT_EQ(test::deliver(reply), 1u);
    ASSERT_TRUE(raids);
    ASSERT_EQ(raids->rewardTbl.size(), 1u);
    EXPECT_EQ(raids->rewardTbl[0].exp, 36);
    EXPECT_EQ(raids->rewardTbl[0].coin, 150);
    EXPECT_EQ(raids->rewardTbl[0].itemTbl, (std::vector<std::pair<int, int>>{{40001, 1}, {40002, 2}}));
    EXPECT_EQ(model::CharacterManager::getInstance().getAssetData().getGold(), 900);

    // The handler is gone after its reply; the next sweep registers it again.
    campaign().reqRaids(101, NORMAL, 1);
    pb::dungeon_sweep_rsp tired;
    // Too little energy is handled apart from the other refusals: no toast appears, and the
    // purchase information is requested instead. The listeners still hear that the sweep was
    // refused.
    tired.set_ret(pb::msg_ret::err_not_physical);
    EXPECT_EQ(test::deliver(tired), 1u);
    EXPECT_EQ(heard.back(), "raids refused");
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(sentOf<pb::buy_physical_info_req>().size(), 1u);
    campaign().reqRaids(101, NORMAL, 1);
    pb::dungeon_sweep_rsp refused;
    // This code has no special handling, so its text is shown as the one toast of the test.
    refused.set_ret(pb::msg_ret::err_not_enough_num);
    EXPECT_EQ(test::deliver(refused), 1u);
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(DungeonProgressTest, AnAttemptPurchaseRefillsTheStageAndTheNextPriceFollowsItsCount) {
    test::applyDungeonSnapshot(snapshot({{101, 3, 0}}, {{101, 3, 3}}));
    // NORMAL stages cannot be bought at all; the other two limits come from the VIP row written by
    // the fixture.
    EXPECT_EQ(campaign().getScheduleDungeonDataBuyLimit(101, NORMAL), 0);
    EXPECT_EQ(campaign().getScheduleDungeonDataBuyLimit(101, HARD), 2);
    EXPECT_EQ(campaign().getScheduleDungeonDataBuyLimit(101, NIGHTMARE), 1);
    EXPECT_EQ(campaign().getBuyBattleCost(101, HARD), 20);
    EXPECT_EQ(campaign().getBuyBattleCost(102, HARD), std::nullopt);  // not reachable

    campaign().requestDungeonBuyBattleNum(101, HARD);
    pb::dungeon_buy_num_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    // The number in the reply is the count of purchases made and not of attempts gained. It picks
    // the next price: after one purchase the row for 1 applies, which costs 40.
    reply.set_num(1);
    EXPECT_EQ(test::deliver(reply), 2u) << "the purchase and its showing";
    EXPECT_EQ(toasts, std::vector<std::string>{"Purchased"});
    // The first two entries come from the snapshot. The purchase adds the other two, and by then
    // the stage is back at three attempts.
    EXPECT_EQ(heard, (std::vector<std::string>{"res", "init", "desc", "stage 101 3"}));
    EXPECT_EQ(campaign().getDungeonData(101, HARD)->_remainTimes, 3);
    EXPECT_EQ(campaign().getBuyBattleCost(101, HARD), 40);
    reply.set_num(2);
    // No second request was sent, yet both handlers hear this reply, so unlike the sweep's handler
    // they stay registered after the first one.
    EXPECT_EQ(test::deliver(reply), 2u);
    EXPECT_EQ(campaign().getBuyBattleCost(101, HARD), std::nullopt);  // no price row for a third
}

// A purchase is shown after its attached changes: with a day's reset in them, the stage shows the attempts and the
// price that the reset leaves.
TEST_F(DungeonProgressTest, AnAttemptPurchaseIsShownWithTheDaysResetThatCameWithIt) {
    test::applyDungeonSnapshot(snapshot({{101, 3, 0}}, {{101, 3, 3}}));
    // Connects the dungeon part of an attached daily reset to the manager, so that delivering the
    // reply below runs applyResetDungeon.
    framework::ComSender::getInstance().resetSteps().add(framework::ResetPlace::dungeon, "refreshDungeon",
                                                         {&campaign(), &model::DungeonManager::applyResetDungeon});
    campaign().requestDungeonBuyBattleNum(101, HARD);
    pb::dungeon_buy_num_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    reply.set_num(1);
    auto& day = *reply.mutable_ext()->mutable_global_info();
    day.set_is_filled(1);
    auto* progress = day.mutable_dungeon()->add_progs_hard();
    progress->set_dunid(101);
    // One battle counts after the reset, so the stage must show 3 - 1 = 2 attempts. Shown before
    // the attached changes, it would be 3 with a next price of 40.
    progress->set_num(1);
    heard.clear();
    test::deliver(reply);
    EXPECT_EQ(heard, (std::vector<std::string>{"desc", "stage 101 2"}));
    // The reset names no purchases, so the one just made is wiped as well and the price is that of
    // the first purchase again.
    EXPECT_EQ(campaign().getBuyBattleCost(101, HARD), 20) << "the day's purchases start again";
}

TEST_F(DungeonProgressTest, AClaimedChestIsRecordedOnceTheServerPaysIt) {
    test::applyDungeonSnapshot(snapshot({{101, 3, 0}}));
    heard.clear();
    campaign().requestDungeonBox(NORMAL, 1, model::DungeonBoxType::Perfect);
    pb::dungeon_chapter_clearance_reward_rsp refused;
    // A refusal leaves the chest unclaimed, shows one toast and raises no event, so an open window
    // is not closed by it.
    refused.set_ret(pb::msg_ret::err_dungeon_leapfrog);
    EXPECT_EQ(test::deliver(refused), 1u);
    EXPECT_FALSE(campaign().isHasGetBox(NORMAL, 1, model::DungeonBoxType::Perfect));
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(heard.empty());
    // The reply names neither chapter nor chest. What gets recorded comes from the request, which
    // is still remembered after the refusal.
    pb::dungeon_chapter_clearance_reward_rsp paid;
    paid.set_ret(pb::msg_ret::success);
    EXPECT_EQ(test::deliver(paid), 1u);
    EXPECT_TRUE(campaign().isHasGetBox(NORMAL, 1, model::DungeonBoxType::Perfect));
    EXPECT_EQ(heard, (std::vector<std::string>{"close box", "boxes"}));
}

// A chest claim and a paid draw pass their attached changes on after paying and before the events that show what
// they paid; a refusal applies none of them.
TEST_F(DungeonProgressTest, AChestClaimAndAPaidDrawApplyTheirAttachedChangesBeforeTheirEvents) {
    test::applyDungeonSnapshot(snapshot({{101, 3, 0}}));
    test::HeardOrder order;
    order.hearChanges();
    order.hear(CmdName::DUNGEON_CB_CLOSE_BOX, "close box");
    order.hear(CmdName::DUNGEON_UPDATE_REARDBOX, "boxes");
    order.hear(CmdName::DUNGEON_SHOW_LOTTERY, "lottery");
    // Sends the claim and delivers its answer in one step; returns how many handlers heard the
    // reply, which is one for a refusal as well as for a success.
    const auto chest = [](int ret) {
        campaign().requestDungeonBox(NORMAL, 1, model::DungeonBoxType::Perfect);
        pb::dungeon_chapter_clearance_reward_rsp reply;
        reply.set_ret(ret);
        return test::deliver(reply);
    };
    const auto draw = [](int ret) {
        campaign().requestRaidsPayCard(101, NORMAL);
        pb::dungeon_pay_card_rsp reply;
        reply.set_ret(ret);
        // The refused draw carries this item too, so the empty event list expected for it shows
        // that a refusal does not present the items in its reply.
        auto* item = reply.add_items();
        item->set_id(7);
        item->set_base_id(40001);
        item->set_quantity(1);
        return test::deliver(reply);
    };
    struct Case {
        const char* name;
        std::function<std::size_t(int)> arrive;
        int ret;
        std::vector<std::string> heard;
    };
    // The attached changes come first in both successful cases, so listeners to the later events
    // already find them applied.
    const Case cases[] = {
        {"a refused chest", chest, pb::msg_ret::err_dungeon_leapfrog, {}},
        {"a chest", chest, pb::msg_ret::success, {"changes", "close box", "boxes"}},
        {"a refused draw", draw, pb::msg_ret::err_not_enough_gold, {}},
        {"a draw", draw, pb::msg_ret::success, {"changes", "lottery"}},
    };
    for (const auto& c : cases) {
        order.heard.clear();
        EXPECT_EQ(c.arrive(c.ret), 1u) << c.name;
        EXPECT_EQ(order.heard, c.heard) << c.name;
    }
    EXPECT_EQ(toasts.size(), 2u) << "each refusal shows its code's text";
}

TEST_F(DungeonProgressTest, TheProgressRequestsThatNoWindowSendsAskForTheRecordAndApplyItsReply) {
    test::applyDungeonSnapshot(snapshot({}));
    heard.clear();
    campaign().reqCurrentOneSchedule();  // no stage handled yet: nothing to ask about
    EXPECT_TRUE(sentOf<pb::dungeon_schedule_one_req>().empty());
    // The handled stage is only remembered: HARD 102 is not reachable with this empty progress and
    // is still asked about, by its id together with its difficulty.
    campaign().setCurrentHandleDungeonData(campaign().getDungeonData(102, HARD));
    ASSERT_EQ(campaign().getCurrentHandleDungeonData(), campaign().getDungeonData(102, HARD));
    campaign().reqCurrentOneSchedule();
    campaign().reqOneSchedule(104, NORMAL);
    const auto asked = sentOf<pb::dungeon_schedule_one_req>();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].id_difficulty().dungeon_id(), 102);
    EXPECT_EQ(asked[0].id_difficulty().dungeon_difficulty(), HARD);
    EXPECT_EQ(asked[1].id_difficulty().dungeon_id(), 104);
    EXPECT_EQ(asked[1].id_difficulty().dungeon_difficulty(), NORMAL);
    campaign().reqScheduleInfo();
    EXPECT_EQ(sentOf<pb::dungeon_schedule_req>().size(), 1u);

    // The whole record replaces the progress; a refusal changes nothing.
    pb::dungeon_schedule_rsp refused;
    refused.set_ret(pb::msg_ret::failed);
    EXPECT_EQ(test::deliver(refused), 1u);
    EXPECT_TRUE(heard.empty());
    pb::dungeon_schedule_rsp record;
    record.set_ret(pb::msg_ret::success);
    // Two cleared NORMAL stages bring the furthest one to 104, past the resource stage. They also
    // allow two HARD stages, so clearing HARD 101 opens 102 there and 101 at NIGHTMARE.
    for (auto [id, grade] : {std::pair{101, 3}, std::pair{102, 2}}) {
        auto* entry = record.add_progs_normal();
        entry->set_dunid(id);
        entry->set_grade(grade);
    }
    record.add_progs_hard()->set_dunid(101);
    record.mutable_progs_hard(0)->set_grade(1);
    EXPECT_EQ(test::deliver(record), 1u);
    // Only the progress is announced; unlike the login snapshot, this record does not raise the
    // event of the resource list.
    EXPECT_EQ(heard, std::vector<std::string>{"init"});
    const auto& furthest = campaign().getScheduleDict();
    ASSERT_EQ(furthest.size(), 3u);  // one cleared HARD stage opens the first NIGHTMARE one
    EXPECT_EQ(furthest.at(NORMAL)._dungeonId, 104);
    EXPECT_EQ(furthest.at(HARD)._dungeonId, 102);
    EXPECT_EQ(furthest.at(NIGHTMARE)._dungeonId, 101);
    // Comparing addresses shows that the lookup returns a pointer into this map and not a copy.
    EXPECT_EQ(&furthest.at(NORMAL), campaign().getScheduleData(NORMAL));

    // One stage's record moves the furthest stage on.
    pb::dungeon_schedule_one_rsp one;
    one.set_ret(pb::msg_ret::success);
    one.mutable_base()->set_dungeon_id(104);
    one.mutable_base()->set_dungeon_difficulty(NORMAL);
    one.set_grade(2);
    // The single attempt of the treasure stage is spent, hence the 0 in the event, and its two
    // stars open 105.
    one.set_number(1);
    EXPECT_EQ(test::deliver(one), 1u);
    EXPECT_EQ(heard.back(), "stage 104 0");
    EXPECT_EQ(campaign().getScheduleDict().at(NORMAL)._dungeonId, 105);
    EXPECT_EQ(campaign().getDungeonData(104, NORMAL)->_score, 2);
}

TEST_F(DungeonProgressTest, TheKeptSweepListIsNeverFilledSoEveryIndexFindsNothing) {
    test::applyDungeonSnapshot(snapshot({{101, 3, 0}}));
    campaign().reqRaids(101, NORMAL, 1);
    pb::dungeon_sweep_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    reply.add_number_reward()->set_sweep_number(1);
    EXPECT_EQ(test::deliver(reply), 1u);
    ASSERT_TRUE(raids);
    ASSERT_EQ(raids->rewardTbl.size(), 1u);  // the sweep's own record holds the battle
    // The results of a sweep reach listeners through the event alone. Trying 0, 1 and 2 covers the
    // one battle whether counting starts at zero or at one.
    for (int index : {0, 1, 2})
        EXPECT_EQ(campaign().getRaidsRewardData(index), nullptr) << index;
}

}  // namespace
