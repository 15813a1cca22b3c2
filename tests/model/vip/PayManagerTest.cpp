// The purchase model against a small pay table: the month card's days and its renewal limit, the offered goods
// in the login channel's table by priority, the delivery's retries while the server waits for the channel (each
// retry resending the order that was answered, counted per order), the delivery's toasts, and the store's
// receipt codes kept in the user defaults.

#include <gtest/gtest.h>

#include <vector>

#include "../role/RoleFixture.h"
#include "bridge/SdkManager.h"
#include "bridge/UserDefault.h"
#include "framework/ComSender.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "model/core/LoginDataProxy.h"
#include "model/vip/PayManager.h"
#include "protocol/error_code.pb.h"
#include "protocol/pay.pb.h"
#include "support/Replies.h"
#include "tables/ziv_pay_data.pb.h"

namespace test {
namespace {

using model::PayManager;

class PayTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        tbl::ziv_pay_data table;
        const auto row = [&table](int channel, const char* id, int priority, int type, int money) {
            auto& r = *table.add_pay_info_rows();
            r.set_channel_id(channel);
            r.set_goods_id(id);
            r.set_display_prior_lv(priority);
            r.set_goods_type(type);
            r.set_goods_name(std::string("goods ") + id);
            r.set_pay_money(money);
            r.set_money_unit("USD");
        };
        row(1, "007", 1, 1, 600);  // read as 7
        row(1, "8.0", 5, 1, 99);   // read as 8
        row(1, "10", 3, model::PayGoodsType::MonthCard, 499);
        row(2, "7", 9, 1, 100);
        pay().loadPayTable(table);
        framework::TimerManager::getInstance().start();
    }

    static PayManager& pay() { return PayManager::getInstance(); }

    void card(std::int64_t endIn) {
        auto& base = model::CharacterManager::getInstance().getBaseData();
        base._pay_goods_type = model::PayGoodsType::MonthCard;
        base._pay_end_day = now() + endIn;
    }

    static pb::get_goods_rsp reply(int ret, const std::string& goods = {}, int vipExp = 0,
                                   const std::string& order = {}) {
        pb::get_goods_rsp r;
        r.set_ret(ret);
        if (!goods.empty()) r.set_goods_id(goods);
        r.set_added_vip_exp(vipExp);
        if (!order.empty()) r.set_order_id(order);
        return r;
    }

    void waitMs(int ms) {
        auto& timers = framework::TimerManager::getInstance();
        for (int t = 0; t < ms; t += 100) {
            clock.advance(100);
            timers.onEnterFrame(0.1);
        }
    }

    std::vector<pb::get_goods_req> deliveries() const { return sentOf<pb::get_goods_req>(); }
};

TEST_F(PayTest, TheMonthCardsDaysAndItsRenewalLimit) {
    constexpr std::int64_t kDay = 86400;
    constexpr std::int64_t kShift = 16200;
    const struct {
        std::int64_t endIn;
        int days;
        bool canPay;
    } cases[] = {
        {0, 0, true},
        {-100, 0, true},
        {1, 1, true},
        {kShift, 1, true},
        {kDay + kShift, 1, true},
        {kDay + kShift + 1, 2, true},
        {5 * kDay + kShift, 5, true},
        {5 * kDay + kShift + 1, 6, false},
    };
    for (const auto& c : cases) {
        card(c.endIn);
        EXPECT_EQ(pay().getMonthCardRemaind(), c.days) << c.endIn;
        EXPECT_EQ(pay().isCanPayMonthCard(), c.canPay) << c.endIn;
    }
}

TEST_F(PayTest, TheOfferedGoodsAreThoseOfTheChosenTableByPriority) {
    int redraws = 0;
    framework::Notifier::getInstance().regist(PayEvent::UPDATE_PAY_VIEW, {owner, "redraw", [&] { ++redraws; }});
    pay().updatePayGoodsList({"7", "8", "99", "10"});
    EXPECT_EQ(pay().getShowGoodList(), (std::vector<std::string>{"8", "10", "7"}));
    EXPECT_EQ(redraws, 1);
    ASSERT_NE(pay().getPayInfoByGoodsId("8"), nullptr);
    EXPECT_EQ(pay().getPayInfoByGoodsId("8")->priceText(), "0.99USD");
    EXPECT_EQ(pay().getPayInfoByGoodsId("7")->priceText(), "6USD");
    // A channel without goods of its own is offered channel 1's.
    model::LoginDataProxy::getInstance().channelId = 100;
    EXPECT_EQ(pay().getPayInfoByGoodsId("7")->display_prior_lv, 1);
    model::LoginDataProxy::getInstance().channelId = 2;
    EXPECT_EQ(pay().getPayInfoByGoodsId("7")->display_prior_lv, 9);
    EXPECT_EQ(pay().getPayInfoByGoodsId("8"), nullptr);

    // Once the list has come, the pay page only redraws.
    model::LoginDataProxy::getInstance().channelId = 1;
    pay().reqPayGoodsList();
    ASSERT_EQ(sentOf<pb::goods_info_req>().size(), 1u);
    pb::goods_info_rsp refused;
    refused.set_ret(pb::msg_ret::failed);
    EXPECT_EQ(test::deliver(refused), 1u);
    EXPECT_FALSE(pay().hasGoodsList());
    clock.advance(2000);  // past the sender's repeat window
    pay().reqPayGoodsList();
    pb::goods_info_rsp listed;
    listed.set_ret(pb::msg_ret::success);
    EXPECT_EQ(test::deliver(listed), 1u);
    EXPECT_TRUE(pay().hasGoodsList());
    const int before = redraws;
    pay().reqPayGoodsList();
    EXPECT_EQ(sentOf<pb::goods_info_req>().size(), 2u);
    EXPECT_EQ(redraws, before + 1);
}

// The goods list counts as received once its attached changes, which name the goods on offer, are applied.
TEST_F(PayTest, TheGoodsListIsReceivedAfterItsAttachedChanges) {
    std::vector<bool> receivedWhenApplied;
    framework::ComSender::getInstance().extSteps().add(framework::ExtPlace::charge_goods, "updatePayGoodsList",
                                                       {owner, "goods", [&](const pb::ext_info& ext) {
                                                            if (ext.charge_info().is_filled() > 0)
                                                                receivedWhenApplied.push_back(pay().hasGoodsList());
                                                        }});
    pb::goods_info_rsp listed;
    listed.set_ret(pb::msg_ret::success);
    listed.mutable_ext()->mutable_charge_info()->set_is_filled(1);
    pay().reqPayGoodsList();
    EXPECT_EQ(test::deliver(listed), 1u);
    EXPECT_EQ(receivedWhenApplied, std::vector<bool>{false});
    EXPECT_TRUE(pay().hasGoodsList());
}

TEST_F(PayTest, ARetryResendsTheAnsweredOrderAtMostFiveTimesAndCountsPerOrder) {
    auto& sdk = bridge::SdkManager::getInstance();
    sdk.setOrderId("order-a");
    pay().sendPayGoodsReq("8");
    // Another purchase starts while the first waits: its ids must not move the first one's retries.
    sdk.setOrderId("order-b");
    pay().setCurGoodsId("7");
    for (int round = 1; round <= 5; ++round) {
        test::deliver(reply(pb::msg_ret::ret_charge_dealing));
        waitMs(3000);
        const auto sent = deliveries();
        ASSERT_EQ(sent.size(), static_cast<std::size_t>(round + 1));
        EXPECT_EQ(sent.back().order_id(), "order-a");
        EXPECT_EQ(sent.back().goods_id(), "8");
    }
    // The sixth "dealing" in a row sends nothing and gives the order up.
    test::deliver(reply(pb::msg_ret::ret_charge_dealing));
    waitMs(4000);
    EXPECT_EQ(deliveries().size(), 6u);
    EXPECT_EQ(pay().retriesOf("order-a"), 0);

    // The second order gets its five retries from the start; a "done" for it ends them.
    clock.advance(2000);
    pay().sendPayGoodsReq("7");
    test::deliver(reply(pb::msg_ret::ret_charge_dealing));
    EXPECT_EQ(pay().retriesOf("order-b"), 1);
    waitMs(3000);
    EXPECT_EQ(deliveries().back().order_id(), "order-b");
    test::deliver(reply(pb::msg_ret::ret_charge_done));
    EXPECT_EQ(pay().retriesOf("order-b"), 0);
    EXPECT_TRUE(toasts.empty()) << "neither charge code shows a text";

    // Two orders wait at once: a reply that names the later one answers it, and the retry resends that order.
    clock.advance(2000);
    sdk.setOrderId("order-c");
    pay().sendPayGoodsReq("8");
    clock.advance(200);
    sdk.setOrderId("order-d");
    pay().sendPayGoodsReq("7");
    test::deliver(reply(pb::msg_ret::ret_charge_dealing, {}, 0, "order-d"));
    EXPECT_EQ(pay().retriesOf("order-d"), 1);
    EXPECT_EQ(pay().retriesOf("order-c"), 0);
    waitMs(3000);
    EXPECT_EQ(deliveries().back().order_id(), "order-d");
    EXPECT_EQ(deliveries().back().goods_id(), "7");
    // One that names no order answers the oldest still waiting.
    test::deliver(reply(pb::msg_ret::ret_charge_dealing));
    EXPECT_EQ(pay().retriesOf("order-c"), 1);
    test::deliver(reply(pb::msg_ret::ret_charge_done, {}, 0, "order-d"));
    EXPECT_EQ(pay().retriesOf("order-d"), 0);
    EXPECT_EQ(pay().retriesOf("order-c"), 1) << "the other order keeps its count";

    // The renewal refusal and any other failure are told.
    clock.advance(2000);
    pay().sendPayGoodsReq("10");
    test::deliver(reply(pb::msg_ret::err_in_cooldown));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts.back(), "M Cards can only be renewed up to 5 days in advance");
}

TEST_F(PayTest, ADeliveryTellsTheDiamondsGainedOrTheCardsDays) {
    auto& assets = model::CharacterManager::getInstance().getAssetData();
    assets._diamond = 100;
    pb::get_goods_rsp delivered;
    delivered.set_ret(pb::msg_ret::success);
    delivered.set_goods_id("8");
    delivered.set_added_vip_exp(60);
    auto& charge = *delivered.mutable_ext()->mutable_charge_info();
    charge.set_is_filled(1);
    charge.mutable_assets()->set_gold(160);
    // The registrations are not run here: the assets step is the role's.
    framework::ComSender::getInstance().extSteps().add(
        framework::ExtPlace::charge_assets, "updateRoleAssets",
        {owner, "assets", [](const pb::ext_info& ext) {
             model::CharacterManager::getInstance().updateRoleAssets(ext.charge_info().assets());
         }});
    pay().sendPayGoodsReq("8");
    test::deliver(delivered);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts.back(), "You've bought 60 diamonds and 60 VIP Exp");

    card(30 * 86400);
    clock.advance(2000);  // past the sender's repeat window
    pay().sendPayGoodsReq("10");
    test::deliver(reply(pb::msg_ret::success, "10", 300));
    EXPECT_EQ(toasts.back(), "M Card purchased, expires in 30 days");

    // Goods the table lacks: told only when diamonds came.
    const auto told = toasts.size();
    test::deliver(reply(pb::msg_ret::success, "99", 10));
    EXPECT_EQ(toasts.size(), told);
}

TEST_F(PayTest, StoreCodesKeepTheirIndicesUntilConfirmed) {
    const auto list = [] { return bridge::UserDefault::getStringForKey("pay_code_idx_str"); };
    EXPECT_FALSE(pay().hasIosPayCodeUncheck());
    pay().saveIosPayCode("code-1");
    pay().saveIosPayCode("code-2");
    EXPECT_EQ(list(), "[1]=1,[2]=2");
    EXPECT_EQ(pay().getRadomIosPatCode(), "code-2");
    pay().delIosPayCode("code-1");
    EXPECT_EQ(list(), "[2]=2");
    EXPECT_EQ(bridge::UserDefault::getStringForKey("pay_code_key_1"), "");
    pay().saveIosPayCode("code-3");
    EXPECT_EQ(list(), "[2]=2,[3]=3");
    pay().delIosPayCode("code-3");
    pay().saveIosPayCode("code-4");
    EXPECT_EQ(bridge::UserDefault::getStringForKey("pay_code_key_3"), "code-4");
    pay().delIosPayCode("code-2");
    pay().delIosPayCode("code-4");
    EXPECT_EQ(list(), "");
    EXPECT_FALSE(pay().hasIosPayCodeUncheck());
    // A kept code is resent only on the store's platform; this one is not it.
    pay().saveIosPayCode("code-5");
    pay().dealUnckPayCode();
    EXPECT_TRUE(deliveries().empty());
}

}  // namespace
}  // namespace test
