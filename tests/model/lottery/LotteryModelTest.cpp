// The chest draws' model and replies against a small table: the red dot's countdowns, the login state kept from
// the first snapshot, the daily reset, and each draw's reply applied to the draw that it answers.

#include <gtest/gtest.h>

#include "../role/RoleFixture.h"
#include "framework/ComSender.h"
#include "framework/Notifier.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/lottery/LotteryDataProxy.h"
#include "model/lottery/LotteryLocalReader.h"
#include "model/lottery/LotteryNetTask.h"
#include "model/role/RoleKeys.h"
#include "protocol/boxdraw.pb.h"
#include "protocol/common.pb.h"
#include "protocol/common_2.pb.h"
#include "protocol/error_code.pb.h"
#include "support/Replies.h"
#include "tables/ziv_boxdraw_data.pb.h"

namespace test {
namespace {

using model::LotteryDataProxy;
namespace Kind = model::LotteryBoxType;
namespace Buy = model::LotteryBuyType;

class LotteryModelTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        tbl::ziv_boxdraw_data table;
        const auto price = [&table](int id, int kind, int type, int currency, int coin, int gold) {
            auto& row = *table.add_reward_type_rows();
            row.set_id(id);
            row.set_box_type(kind);
            row.set_type(type);
            row.set_loss_type(currency);
            row.set_loss_coin(coin);
            row.set_loss_gold(gold);
        };
        price(101, Kind::Copper, Buy::BuyOne, 1, 10000, 999);
        price(103, Kind::Copper, Buy::BuyTen, 1, 90000, 0);
        price(201, Kind::Gold, Buy::BuyOne, 2, 999, 280);
        price(203, Kind::Gold, Buy::BuyTen, 0, 999, 999);
        for (const auto& [cell, box] : {std::pair{1, 101}, std::pair{2, 201}}) {
            auto& row = *table.add_view_box_rows();
            row.set_sort(cell);
            row.set_box_id(box);
            row.set_rewards("40001,40002");
        }
        auto& stone = *table.add_have_hero_id_rows();
        stone.set_base_id(45002);
        stone.set_goods_id(7);
        model::LotteryLocalReader::loadInProxy(table);
    }

    // A draw that brought nothing: only its bookkeeping shows.
    static std::string drawReply() {
        pb::boxdraw_get_rsp reply;
        reply.set_ret(pb::msg_ret::success);
        return reply.SerializeAsString();
    }

    LotteryDataProxy& lottery = LotteryDataProxy::getInstance();
};

TEST_F(LotteryModelTest, PricesTakeTheColumnOfTheirCurrency) {
    EXPECT_EQ(lottery.getBoxVoById(101)->cost, 10000);
    EXPECT_EQ(lottery.getBoxVoById(201)->cost, 280);
    EXPECT_EQ(lottery.getBoxVoById(203)->cost, 0) << "no currency costs nothing";
    EXPECT_TRUE(lottery.isCostDiamon(201));
    EXPECT_FALSE(lottery.isCostDiamon(101));
    EXPECT_EQ(lottery.getBoxViewVoById(1)->rewards, (std::vector<std::string>{"40001", "40002"}));
    // Read, though nothing in the game consults them.
    ASSERT_NE(lottery.getLotteryStoneHeroById(45002), nullptr);
    EXPECT_EQ(lottery.getLotteryStoneHeroById(45002)->goodsId, 7);
    EXPECT_EQ(lottery.getLotteryStoneHeroById(7), nullptr);
    EXPECT_EQ(model::LotteryBoxTypeName[2], "Undead Chest");
}

TEST_F(LotteryModelTest, TheLoginStateCountsOnceAndTheDailyResetRenewsTheDotsToo) {
    pb::box_type_time bronze;
    bronze.set_num(5);
    bronze.set_num_max(5);
    bronze.set_time(static_cast<std::uint32_t>(now() - 3600));
    pb::box_type_time gold;
    gold.set_num_max(1);
    lottery.setNewsTipBoxs(bronze, gold);
    bronze.set_num(0);
    lottery.setNewsTipBoxs(bronze, gold);
    EXPECT_EQ(lottery.getLotteryTipsBoxVoById(1)->freeUse, 5) << "a second snapshot changes nothing";

    pb::ext_info_global_reset reset;
    reset.mutable_boxdraw()->set_bronze_num(0);
    reset.mutable_boxdraw()->set_gold_num(0);
    lottery.refreshLottery(reset);
    EXPECT_EQ(lottery.getBoxViewVoById(1)->freeUse, 0);
    EXPECT_EQ(lottery.getLotteryTipsBoxVoById(1)->freeUse, 0) << "the used-up chest's dot can come back";
}

// The town's red dot over the chests: shown while a free draw is left and its period has run out, by more than the
// period itself; hidden otherwise; left alone while the chests are locked.
TEST_F(LotteryModelTest, TheRedDotShowsOnlyOnceAFreeDrawIsDueAndTheChestsAreOpen) {
    std::vector<std::string> dots;
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::MAIN_SHOW_NEWS_TIP, {owner, "show", [&](const std::string& k) { dots.push_back("+" + k); }});
    bus.regist(CmdName::MAIN_HIDE_NEWS_TIP, {owner, "hide", [&](const std::string& k) { dots.push_back("-" + k); }});
    // A record drawn free that many seconds ago (never, below 0), with its day's free draws used and allowed.
    struct Tip {
        std::int64_t since;
        int used;
        int most;
    };
    lottery.setNewsTipBoxs({}, {});
    const auto check = [&](Tip bronze, Tip gold) {
        for (const auto& [index, tip] : {std::pair{1, bronze}, std::pair{2, gold}}) {
            auto* record = lottery.getLotteryTipsBoxVoById(index);
            record->startFreeTime = tip.since < 0 ? 0 : now() - tip.since;
            record->freeUse = tip.used;
            record->freeMax = tip.most;
        }
        dots.clear();
        LotteryDataProxy::progressSchedule();
        return dots;
    };
    const auto state = [](std::int64_t since, int used, int most) { return Tip{since, used, most}; };
    const auto spent = state(model::kGoldFreePeriod - 100, 0, 1);  // a gold chest drawn lately
    // Locked: nothing is shown or hidden.
    EXPECT_TRUE(check(state(-1, 0, 5), spent).empty());

    auto altar = model::ActivateDataProxy::createEventVo();
    altar.id = model::ActivateCfg::Altar;
    altar.hasExecute = 1;
    model::ActivateDataProxy::getInstance().setEventVo(altar);
    const std::vector<std::string> shown{"+lottery"}, hidden{"-lottery"};
    EXPECT_EQ(check(state(-1, 0, 5), spent), shown) << "never drawn free";
    EXPECT_EQ(check(state(600, 1, 5), spent), hidden) << "exactly the period ago";
    EXPECT_EQ(check(state(601, 1, 5), spent), shown);
    EXPECT_EQ(check(state(-1, 5, 5), spent), hidden) << "the day's free draws used";
    EXPECT_EQ(check(state(3600, 5, 5), state(model::kGoldFreePeriod + 1, 1, 1)), hidden)
        << "a gold chest whose count is used shows no dot, though its window offers it free";
    EXPECT_EQ(check(state(3600, 5, 5), state(model::kGoldFreePeriod + 1, 0, 1)), shown);
    EXPECT_EQ(lottery.getLotteryTipsBoxVoById(2)->lastFreeTime, 0);
    check(state(100, 1, 5), spent);
    EXPECT_EQ(lottery.getLotteryTipsBoxVoById(1)->lastFreeTime, 500) << "the seconds left are kept";
}

TEST_F(LotteryModelTest, TheGoldReminderIsDueFortyEightHoursAfterItsFreeDraw) {
    pb::box_type_time bronze;
    pb::box_type_time gold;
    gold.set_time(static_cast<std::uint32_t>(now() - 47 * 3600));
    gold.set_num_max(1);
    lottery.setNewsTipBoxs(bronze, gold);
    EXPECT_EQ(lottery.getLottery48HTargetTime(), now() + 3600);
    clock.advance(2 * 3600 * 1000);
    EXPECT_EQ(lottery.getLottery48HTargetTime(), now()) << "free already";
}

TEST_F(LotteryModelTest, EachReplyIsAppliedToTheDrawThatItAnswers) {
    auto& tasks = model::LotteryNetTask::getInstance();
    auto* bronze = lottery.getBoxViewVoById(1);
    bronze->freeMax = 5;
    auto& assets = model::CharacterManager::getInstance().getAssetData();
    assets._gold = 5000;
    assets._diamond = 300;
    // A free bronze draw and then a paid gold one leave before either reply comes.
    tasks.requestBuyLotteryBox(Kind::Copper, Buy::BuyOneFree);
    clock.advance(200);
    tasks.requestBuyLotteryBox(Kind::Gold, Buy::BuyOne);
    ASSERT_EQ(tasks.pendingDraws().size(), 2u);
    EXPECT_EQ(test::deliverBytes<pb::boxdraw_get_rsp>(drawReply()), 2u) << "the draw and its red dot";
    EXPECT_EQ(bronze->freeUse, 1) << "the first reply is the free bronze draw's";
    EXPECT_EQ(lottery.getBoxViewVoById(2)->isFirstBuy, 0);
    EXPECT_EQ(test::deliverBytes<pb::boxdraw_get_rsp>(drawReply()), 2u);
    EXPECT_EQ(bronze->freeUse, 1);
    EXPECT_EQ(lottery.getBoxViewVoById(2)->isFirstBuy, 1) << "the second is the gold draw's";
    EXPECT_TRUE(tasks.pendingDraws().empty());
    // Replies that carry no assets leave the balances as they were.
    EXPECT_EQ(assets.getGold(), 5000);
    EXPECT_EQ(assets.getDiamond(), 300);

    // A refusal answers its draw too and changes nothing.
    clock.advance(200);
    tasks.requestBuyLotteryBox(Kind::Copper, Buy::BuyOneFree);
    ASSERT_EQ(tasks.pendingDraws().size(), 1u);
    pb::boxdraw_get_rsp refused;
    refused.set_ret(pb::msg_ret::err_in_cooldown);
    EXPECT_EQ(test::deliver(refused), 2u);
    EXPECT_EQ(bronze->freeUse, 1);
    EXPECT_TRUE(tasks.pendingDraws().empty());
}

// A draw's red dot is worked out after the reply's attached changes: a day's reset that comes with the draw gives
// back the used-up free draws, and the dot shows at once.
TEST_F(LotteryModelTest, ADrawsRedDotCountsTheDaysResetThatCameWithIt) {
    auto altar = model::ActivateDataProxy::createEventVo();
    altar.id = model::ActivateCfg::Altar;
    altar.hasExecute = 1;
    model::ActivateDataProxy::getInstance().setEventVo(altar);
    framework::ComSender::getInstance().resetSteps().add(framework::ResetPlace::lottery, "refreshLottery",
                                                         {&lottery, &LotteryDataProxy::refreshLottery});
    pb::box_type_time bronze;
    bronze.set_num(5);
    bronze.set_num_max(5);
    pb::box_type_time gold;
    gold.set_num(1);
    gold.set_num_max(1);
    gold.set_time(static_cast<std::uint32_t>(now()));
    lottery.setNewsTipBoxs(bronze, gold);
    std::vector<std::string> dots;
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::MAIN_SHOW_NEWS_TIP, {owner, "show", [&](const std::string& k) { dots.push_back("+" + k); }});
    bus.regist(CmdName::MAIN_HIDE_NEWS_TIP, {owner, "hide", [&](const std::string& k) { dots.push_back("-" + k); }});
    model::LotteryNetTask::getInstance().requestBuyLotteryBox(Kind::Gold, Buy::BuyOne);
    pb::boxdraw_get_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    auto& reset = *reply.mutable_ext()->mutable_global_info();
    reset.set_is_filled(1);
    reset.mutable_boxdraw()->set_bronze_num(0);
    reset.mutable_boxdraw()->set_gold_num(0);
    test::deliver(reply);
    EXPECT_EQ(lottery.getLotteryTipsBoxVoById(1)->freeUse, 0);
    EXPECT_EQ(dots, std::vector<std::string>{"+lottery"});
}

}  // namespace
}  // namespace test
