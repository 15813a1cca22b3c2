// The shop's model against a small table: level ranges, live offers, countdowns, the Black Market's refreshes
// left, and the replies' sold-out marks and listings.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>

#include "../role/RoleFixture.h"
#include "framework/ComSender.h"
#include "framework/Notifier.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/shop/ShopDataProxy.h"
#include "model/shop/ShopKeys.h"
#include "model/shop/ShopLocalReader.h"
#include "model/shop/ShopNetTask.h"
#include "model/vip/VipDataProxy.h"
#include "protocol/error_code.pb.h"
#include "protocol/shop.pb.h"
#include "support/HeardOrder.h"
#include "support/Replies.h"
#include "tables/ziv_shop_data.pb.h"

namespace test {
namespace {

using model::ShopDataProxy;
using model::VipPrivilegeType;

class ShopModelTest : public RoleTest {
protected:
    void SetUp() override {
        // The zone is fixed before the tests read the clock: the 05:00 day start, the restock
        // slots and the holiday row's text times are all expected in UTC. A changed TZ takes
        // effect for the C time functions once tzset has run.
        setenv("TZ", "UTC", 1);
        tzset();
        RoleTest::SetUp();
        tbl::ziv_shop_data table;
        const auto normal = [&table](int id, const char* limit, int personLimit) {
            auto& row = *table.add_normal_goods_rows();
            row.set_id(id);
            row.set_item_base_id(40001);
            row.set_price(100);
            row.set_currency(1);
            row.set_limit(limit);
            row.set_buy_num_limit(personLimit);
        };
        // One number gives only the lower end of the level range, two give both ends, so good 1
        // starts at level 12 and good 2 covers 1 to 20.
        normal(1, "{12}", 0);
        normal(2, "{1, 20}", 5);
        auto& tower = *table.add_climbing_goods_rows();
        tower.set_id(3);
        tower.set_limit_min(1);
        tower.set_limit_max(100);
        tower.set_buy_num_limit(2);
        const auto mystery = [&table](int id, const char* limitLev) {
            auto& row = *table.add_mysticism_goods_rows();
            row.set_id(id);
            row.set_base_id(44001);
            row.set_price(200);
            row.set_num(5);
            row.set_currency(2);
            row.set_limit_lev(limitLev);
        };
        // Six rows with a blank level limit, enough to fill the six columns of a Black Market
        // listing; row 17 has a bare number without braces.
        for (int id = 11; id <= 16; ++id)
            mystery(id, "");
        mystery(17, "12");
        const auto open = [&table](int id, int total, int person) {
            auto& row = *table.add_open_panic_buy_rows();
            row.set_id(id);
            row.set_total_num(total);
            row.set_person_limit(person);
            row.set_open_day(1);
            row.set_end_day(3);
        };
        open(21, 0, 3);
        open(22, 100, 3);
        auto& holiday = *table.add_holiday_panic_buy_rows();
        holiday.set_id(31);
        holiday.set_start_time("2030-01-01 10:00:00");
        holiday.set_end_time("2030-01-02 10:00:00");
        model::ShopLocalReader::loadInProxy(table);
        auto& vip = model::VipDataProxy::getInstance();
        // The daily refreshes by VIP level: 5 at level 0 and 8 at level 1, from which the replies'
        // test gets 5 - 2 = 3 left and then 3 + (8 - 5) = 6.
        vip.getVipLevelVoById(0)->privilegeTbl[VipPrivilegeType::MysteryShop] = {VipPrivilegeType::MysteryShop, 5};
        vip.getVipLevelVoById(1)->privilegeTbl[VipPrivilegeType::MysteryShop] = {VipPrivilegeType::MysteryShop, 8};
    }

    // 2030-01-01 (day 0) at that time, UTC.
    void at(int day, int hour, int minute = 0, int second = 0) {
        // Counts seconds from the fixture's start and turns them into the milliseconds that
        // setWall takes: at(0, 4, 59, 59) is 17999 seconds after midnight.
        clock.setWall((kStartMs / 1000 + day * 86400 + hour * 3600 + minute * 60 + second) * 1000);
    }

    static std::vector<int> ids(const std::vector<model::NormalItemVo*>& records) {
        std::vector<int> found;
        for (const auto* record : records)
            found.push_back(record->id);
        return found;
    }

    ShopDataProxy& shop = ShopDataProxy::getInstance();
};

TEST_F(ShopModelTest, LevelRangesFollowTheTeamLevelAtEveryCall) {
    // Good 1 needs 12 and good 2 ends at 20, so levels 11, 12, 20 and 21 stand on either side of
    // each bound. The table is not loaded again between them, so the filter must run at each call.
    role(11, 0, 0);
    EXPECT_EQ(ids(shop.getNormalItemVos()), std::vector<int>{2}) << "a range of one entry starts there";
    role(12, 0, 0);
    EXPECT_EQ(ids(shop.getNormalItemVos()), (std::vector<int>{1, 2}));
    role(20, 0, 0);
    EXPECT_EQ(ids(shop.getNormalItemVos()), (std::vector<int>{1, 2})) << "the highest level is inside";
    role(21, 0, 0);
    EXPECT_EQ(ids(shop.getNormalItemVos()), std::vector<int>{1});
    EXPECT_EQ(shop.getMysteryCfgVo(11)->limitMin, 0);
    EXPECT_EQ(shop.getMysteryCfgVo(11)->limitMax, 100);
    EXPECT_EQ(shop.getMysteryCfgVo(17)->limitMin, 12);
    EXPECT_EQ(shop.getMysteryCfgVo(17)->limitMax, 100);
}

TEST_F(ShopModelTest, LiveOffersCountWhatIsLeftForThePlayer) {
    // The last argument is what has been sold already: offer 22 has 100 - 40 = 60 left, and its
    // personal limit of 3 does not lower that. Offer 21 has a total of 0, so the 40 is not
    // subtracted and the personal limit of 3 stands.
    ASSERT_TRUE(shop.makeLiveOffer(model::ShopCfg::QuotaType::OpenServer, 21, 40));
    ASSERT_TRUE(shop.makeLiveOffer(model::ShopCfg::QuotaType::OpenServer, 22, 40));
    EXPECT_FALSE(shop.makeLiveOffer(model::ShopCfg::QuotaType::OpenServer, 99, 0));
    EXPECT_EQ(shop.getOpenQuotaItemVoById(21)->left_num, 3) << "no stock: the personal limit";
    EXPECT_EQ(shop.getOpenQuotaItemVoById(22)->left_num, 60);
}

TEST_F(ShopModelTest, CountdownsRunToTheirEnds) {
    struct Case {
        int day, hour, minute, second;
        const char* dayStart;  // the general goods: to the next 05:00
        const char* restock;   // the Black Market: to the next slot
    };
    // On a boundary the countdown is already for the next one: 05:00:00 gives a full day and, for
    // the Black Market, 7 hours to 12:00. One second before, the text drops its hours and reads
    // 00:01. From 22:00 both run to 05:00 of the next day.
    for (const auto& c : {Case{0, 5, 0, 0, "24:00:00", "07:00:00"}, Case{0, 4, 59, 59, "00:01", "00:01"},
                          Case{0, 22, 0, 0, "07:00:00", "07:00:00"}, Case{0, 11, 0, 0, "18:00:00", "01:00:00"}}) {
        SCOPED_TRACE(c.dayStart);
        at(c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(model::NormalItemVo{}.getLeftTime(), c.dayStart);
        EXPECT_EQ(shop.getNextRefreshTimeStr(), c.restock);
    }
    ASSERT_TRUE(shop.makeLiveOffer(model::ShopCfg::QuotaType::OpenServer, 21, 0));
    // The reference is held across the changes of clock and open day, so the text has to be worked
    // out at each call and not stored when the offer is made.
    const auto& offer = *shop.getOpenQuotaItemVoById(21);
    at(0, 12);
    shop.setOpenDay(3);
    EXPECT_EQ(offer.getLeftTime(), "11:59:59") << "the last day runs to 23:59:59";
    shop.setOpenDay(4);
    EXPECT_EQ(offer.getLeftTime(), "--:--:--");
    // The holiday window includes its start but not its end: 10:00:00 on the first day shows
    // 24:00:00, while 10:00:00 a day later shows dashes, as does the second before the start.
    ASSERT_TRUE(shop.makeLiveOffer(model::ShopCfg::QuotaType::Festival, 31, 0));
    const auto& holiday = *shop.getFestivalQuotaItemVoById(31);
    at(0, 9, 59, 59);
    EXPECT_EQ(holiday.getLeftTime(), "--:--:--");
    at(0, 10);
    EXPECT_EQ(holiday.getLeftTime(), "24:00:00");
    at(1, 10);
    EXPECT_EQ(holiday.getLeftTime(), "--:--:--");
}

TEST_F(ShopModelTest, RepliesMarkSoldOutGoodsAndListingsAndCountRefreshesLeft) {
    role(30, 0, 0);
    model::ShopNetTask::getInstance();  // binds the replies
    // Marked by hand so that the tower reply has something to clear in another shop.
    shop.getNormalItemVoById(2)->isSellOut = 1;
    pb::shop_store_entrance_rsp entrance;
    entrance.set_ret(pb::msg_ret::success);
    entrance.set_type(model::ShopCfg::shopType::tower);
    auto* limit = entrance.add_limit();
    limit->set_id(3);
    // Row 3 has a limit of 2: a quantity of 1 leaves it on sale, 2 marks it sold out. The pointer
    // belongs to the reply, so changing it alters the next delivery.
    limit->set_quantity(1);
    EXPECT_EQ(test::deliver(entrance), 1u);
    EXPECT_EQ(shop.getTowerItemVoById(3)->isSellOut, 0) << "below its limit";
    EXPECT_EQ(shop.getNormalItemVoById(2)->isSellOut, 0) << "a tower reply clears the other shops' marks too";
    limit->set_quantity(2);
    EXPECT_EQ(test::deliver(entrance), 1u);
    EXPECT_EQ(shop.getTowerItemVoById(3)->isSellOut, 1);

    pb::shop_mysticism_rsp market;
    market.set_ret(pb::msg_ret::success);
    auto& record = *market.mutable_mysticism_data();
    // Goods 11 to 16 go in columns 1 to 6. The model's listings are then looked up by column and
    // not by goods id, so column 3 holds good 13.
    for (int column = 1; column <= 6; ++column) {
        auto& shown = *record.add_show();
        shown.set_column(column);
        shown.set_id(10 + column);
    }
    record.add_buy()->set_column(2);
    record.add_buy()->set_column(5);
    record.set_refresh_num(2);
    EXPECT_EQ(test::deliver(market), 2u) << "the reply and its fetched mark";
    ASSERT_EQ(shop.getMysteryVos().size(), 6u);
    for (int column = 1; column <= 6; ++column)
        EXPECT_EQ(shop.getMysteryVoById(column)->isSellOut, column == 2 || column == 5 ? 1 : 0) << column;
    EXPECT_EQ(shop.getMysteryVoById(3)->good_id, 13);
    EXPECT_EQ(shop.getMysteryVoById(3)->buyNum, 5);
    EXPECT_EQ(shop.isCanFreshMystery, 0);
    EXPECT_EQ(shop.getShopSceneVo().leftReset, 3);

    // A VIP rise from level 0 (5 a day) to 1 (8 a day) adds the difference; an update without a rise only caps.
    role(30, 1, 0);
    // The role is raised first because the event is given only the old level; the new one has to
    // come from the role. In the second event old and new level are equal, and 6 lies under the
    // cap of 8, so nothing changes.
    framework::Notifier::getInstance().dispatchCmd(CmdName::VIP_INFO_UPDATE, model::VipChange{.oldVipLev = 0});
    EXPECT_EQ(shop.getShopSceneVo().leftReset, 6);
    framework::Notifier::getInstance().dispatchCmd(CmdName::VIP_INFO_UPDATE, model::VipChange{.oldVipLev = 1});
    EXPECT_EQ(shop.getShopSceneVo().leftReset, 6);

    // A refused purchase changes nothing and says why.
    pb::shop_buy_rsp refused;
    refused.set_ret(pb::msg_ret::err_shop_buy_exceed_limit);
    EXPECT_EQ(test::deliver(refused), 1u);
    EXPECT_EQ(shop.getTowerItemVoById(3)->isSellOut, 1);
    EXPECT_EQ(toasts, std::vector<std::string>{"Buying this item will exceed the max"});

    // A purchase or refresh reply that carries no assets leaves the balances as they were.
    auto& assets = model::CharacterManager::getInstance().getAssetData();
    assets._gold = 900;
    assets._diamond = 70;
    pb::shop_buy_rsp bought;
    // The assets are left unset here, which must be told apart from zero: reading them without a
    // presence check would empty both balances.
    bought.set_ret(pb::msg_ret::success);
    EXPECT_EQ(test::deliver(bought), 1u);
    pb::shop_mysticism_refresh_rsp refreshed;
    refreshed.set_ret(pb::msg_ret::success);
    EXPECT_EQ(test::deliver(refreshed), 1u);
    EXPECT_EQ(assets.getGold(), 900);
    EXPECT_EQ(assets.getDiamond(), 70);
    // The names are shifted between reply and model: coin fills the gold balance and gold the
    // diamond balance.
    bought.mutable_assets()->set_coin(800);
    bought.mutable_assets()->set_gold(60);
    EXPECT_EQ(test::deliver(bought), 1u);
    EXPECT_EQ(assets.getGold(), 800);
    EXPECT_EQ(assets.getDiamond(), 60);
}

// The limited offers are told of once the reply's attached changes are applied; the Black Market's listings and the
// store's sold-out marks are told of before them.
TEST_F(ShopModelTest, EachListTellsOfItsGoodsAtItsOwnPlaceAroundTheAttachedChanges) {
    model::ShopNetTask::getInstance();  // binds the replies
    const std::string goods(ShopEvent::CB_UPDATE_GOODS.name);
    // The replies hold no attached changes, yet the changes step is still heard, so its place in
    // the order shows without any being filled in.
    const auto marked = [](auto reply) {
        reply.set_ret(pb::msg_ret::success);
        return reply;
    };
    const struct {
        const char* reply;
        std::function<void()> deliver;
        std::vector<std::string> heard;
    } cases[] = {
        {"limited offers", [&] { test::deliver(marked(pb::shop_panic_item_rsp{})); }, {"changes", goods}},
        {"Black Market", [&] { test::deliver(marked(pb::shop_mysticism_rsp{})); }, {goods, "changes"}},
        {"store", [&] { test::deliver(marked(pb::shop_store_entrance_rsp{})); }, {goods, "changes"}},
    };
    HeardOrder order;
    order.hearChanges();
    order.hearToasts();
    order.hear(ShopEvent::CB_UPDATE_GOODS, std::string(ShopEvent::CB_UPDATE_GOODS.name));
    for (const auto& c : cases) {
        order.clear();
        c.deliver();
        EXPECT_EQ(order.words(), c.heard) << c.reply;
    }
}

// The Black Market's listings count as fetched once the reply's attached changes are applied: the merchant's notice
// that comes with them does not leave them marked stale, while a refresh keeps the mark as it stands.
TEST_F(ShopModelTest, TheMerchantsNoticeInABlackMarketReplyLeavesItsListingsFetched) {
    role(30, 0, 0);
    model::ShopNetTask::getInstance();  // binds the replies
    auto gate = model::ActivateDataProxy::createEventVo();
    gate.id = model::ActivateCfg::Mystery;
    gate.hasExecute = 1;
    model::ActivateDataProxy::getInstance().setEventVo(gate);
    // This step is what carries the notice to the flag; the refresh check at the end needs it to
    // go from 0 to 1.
    framework::ComSender::getInstance().extSteps().add(framework::ExtPlace::notify_mystery, "isCanFreshMystery",
                                                       {&shop, &ShopDataProxy::applyExtMystery});
    const auto notice = [](auto& reply) {
        reply.set_ret(pb::msg_ret::success);
        reply.mutable_ext()->mutable_notify_info()->set_is_filled(1);
        reply.mutable_ext()->mutable_notify_info()->set_mysticism(1);
    };
    pb::shop_mysticism_rsp market;
    notice(market);
    // Starts as stale, so the 0 afterwards shows that the fetch cleared the flag although the
    // notice came with it.
    shop.isCanFreshMystery = 1;
    test::deliver(market);
    EXPECT_EQ(shop.isCanFreshMystery, 0);
    pb::shop_mysticism_refresh_rsp refreshed;
    notice(refreshed);
    test::deliver(refreshed);
    EXPECT_EQ(shop.isCanFreshMystery, 1);
}

}  // namespace
}  // namespace test
