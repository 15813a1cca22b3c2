// The reward centre's and the sign-in's models: the activity table, the snapshot's record, the claimable rules,
// the validity texts, the replies of the centre (claims, card flips, funds, the first-charge reward) and of the
// sign-in (its month and its claims), with the entries that name no record of the model skipped.

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "../item/CatalogueFixture.h"
#include "base/Owner.h"
#include "framework/ComSender.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/StepPlaces.h"
#include "model/lottery/LotteryDataProxy.h"
#include "model/reward/RewardDataProxy.h"
#include "model/reward/RewardKeys.h"
#include "model/reward/RewardLocalReader.h"
#include "model/reward/RewardNetTask.h"
#include "model/reward/RewardTypeCfg.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/sign/SignCfg.h"
#include "model/sign/SignDataProxy.h"
#include "model/sign/SignNetTask.h"
#include "protocol/activitie.pb.h"
#include "protocol/common.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/signin.pb.h"
#include "support/Replies.h"
#include "tables/ziv_activitie_data.pb.h"

namespace {

namespace Kind = model::RewardTypeCfg;
namespace Status = model::SignStatus;
using model::RewardDataProxy;
using model::RewardNetTask;

// Fixture for the reward centre: the constructor loads a small activity table into the proxy and
// registers listeners that write what they hear into the fields below. A test then applies a
// snapshot with login(), delivers replies with test::deliver and compares the proxy's rows with
// those fields. The table is the base for the expected numbers, so changing a row here changes
// what several tests must expect.
class RewardModelTest : public CatalogueFixture {
protected:
    RewardModelTest() {
        tbl::ziv_activitie_data table;
        // Given out of order on purpose: the pairs are kind and sort key, so the tabs must come
        // out as 1, 4, 2 and not in the order of the rows or of their ids.
        for (const auto& [kind, sort] : {std::pair{2, 3}, {1, 1}, {4, 2}}) {
            auto* view = table.add_activity_view_rows();
            view->set_id(kind);
            view->set_view_sort(sort);
            view->set_valid_time("1-10000");
        }
        // Login rewards exist for days 1 to 3. Day 40, which the tests use as an unknown day, has
        // to stay outside this range.
        for (int day = 1; day <= 3; ++day) {
            auto* row = table.add_login_reward_rows();
            row->set_day(day);
            row->set_base_id("50002;100");
        }
        for (int lev : {5, 10}) {
            auto* row = table.add_lev_reward_rows();
            row->set_lev(lev);
            row->set_base_id("50002;100");
        }
        auto* fund = table.add_fund_reward_rows();
        fund->set_lev(10);
        fund->set_gain_gold(100);
        auto* regist = table.add_regist_reward_rows();
        regist->set_id(1);
        // Empty pieces, a lone id and a piece that is not two numbers give no entry.
        regist->set_base_id("40001;2,,40002,x;3,40011;1,");
        // 40011 is among the rewards above and gets its focus mark; 99999 is not among them and
        // must add no entry.
        regist->set_focus_base_id("40011;99999");
        // The two rows differ in the deadline alone, so a deadline of 30 proves that the later row
        // replaced the earlier one.
        for (int last : {7, 30}) {
            auto* cfg = table.add_activity_cfg_rows();
            cfg->set_fund_cost(500);
            cfg->set_fund_vip(2);
            cfg->set_fund_deadline(last);
        }
        model::RewardLocalReader::loadInProxy(table);
        auto& bus = framework::Notifier::getInstance();
        // The tip events carry a key for the part of the town they concern. Both listeners ignore
        // other keys, so dot follows the reward centre's tip alone.
        bus.regist(CmdName::MAIN_SHOW_NEWS_TIP, {listener, "tip", [this](const std::string& key) {
                                                     if (key == model::NewTipsEnum::reward) dot = true;
                                                 }});
        bus.regist(CmdName::MAIN_HIDE_NEWS_TIP, {listener, "untip", [this](const std::string& key) {
                                                     if (key == model::NewTipsEnum::reward) dot = false;
                                                 }});
        bus.regist(RewardEvent::UPDATE_ITEM,
                   {listener, "item", [this](const model::RewardItemRef& ref) { items.push_back(ref); }});
        bus.regist(RewardEvent::SHOW_LOTTERY_COIN, {listener, "coin", [this](const int& total) { shower = total; }});
    }

    static RewardDataProxy& rewards() { return RewardDataProxy::getInstance(); }
    static RewardNetTask& net() { return RewardNetTask::getInstance(); }

    // The snapshot's record applied at the town's start.
    void login(int days, const std::vector<std::pair<int, int>>& cards = {}) {
        // Each record claims day 1, so a test that needs an open login reward has to pass at least
        // two days. A card is named by its decimal place: digit 1 is card 1, 1000 is card 4 and
        // 100000 is card 6.
        pb::activitie_info record;
        record.set_login_days(days);
        record.add_login()->set_day(1);
        record.add_login()->set_day(40);  // a day that the table lacks
        for (const auto& [digit, coin] : cards) {
            auto* card = record.add_luckdraw();
            card->set_digit(digit);
            card->set_coin(coin);
        }
        // makeRewardBySvr takes no argument and works from the record saved just before, so the
        // two calls must keep this order.
        rewards().saveRewardInfo(record);
        rewards().makeRewardBySvr();
    }

    template <class Reply>
    static Reply ok(Reply reply) {
        // The reply is taken by value: the caller's own message stays without the success code and
        // can be edited and sent again, as the login claim test does.
        reply.set_ret(pb::msg_ret::success);
        return reply;
    }

    // Every listener of the fixture is registered under this owner, and the lambdas capture the
    // fixture itself.
    base::Owner listener;
    bool dot = false;
    // One entry for each UPDATE_ITEM event, in the order heard. Its id is optional, since a claim
    // may match no row.
    std::vector<model::RewardItemRef> items;
    // Starts at -1 so that a shower that was never announced differs from one announced with a
    // total of 0.
    int shower = -1;
};

TEST_F(RewardModelTest, TheTableSkipsPiecesWithoutAnItemAndSortsTheTabs) {
    // The row's text splits into six pieces: "40001;2", an empty one, "40002", "x;3", "40011;1"
    // and an empty one after the last comma. Two of them are an id with a number, hence two
    // entries.
    const auto& list = rewards().getRegistRewardVoById(1)->rewardList;
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0].base_id, 40001);
    EXPECT_EQ(list[0].num, 2);
    EXPECT_EQ(list[0].focus, 0);
    EXPECT_EQ(list[1].base_id, 40011);
    EXPECT_EQ(list[1].focus, 1);
    std::vector<int> kinds;
    for (const auto& entry : rewards().getViewSortList())
        kinds.push_back(entry.id);
    EXPECT_EQ(kinds, (std::vector<int>{1, 4, 2}));
    EXPECT_EQ(rewards().getFundViewVo().deadLine, 30);  // the last settings row decides
    EXPECT_EQ(rewards().getFundViewVo().vipLimit, 2);
}

TEST_F(RewardModelTest, TheSnapshotMarksTheClaimedRowsItHasAndDealsTheCards) {
    // 100000 is the place of card 6, which takes 300000 as its coin. 7 is no decimal place, so
    // that entry must turn no card.
    login(1, {{100000, 300000}, {7, 5}});
    EXPECT_EQ(rewards().getLoginRewardVoById(1)->isGet, 1);
    EXPECT_EQ(rewards().getLoginRewardVoById(2)->isGet, 0);
    EXPECT_EQ(rewards().getLoginRewardVoById(40), nullptr);
    EXPECT_EQ(rewards().getLotteryRewardVoById(6)->coin, 300000);
    EXPECT_EQ(rewards().getLotteryRewardVoById(6)->isGet, 1);
    // A coin of -1 marks a card that is still closed; 0 is a different state, which a claimed card
    // holds.
    EXPECT_EQ(rewards().getLotteryRewardVoById(1)->coin, -1);
    EXPECT_EQ(rewards().getLotteryRewardVoById(1)->day, 3);
    // The one login day reached is already claimed in the record, so nothing is left to take.
    EXPECT_FALSE(rewards().isCanGetLogin());
    EXPECT_FALSE(rewards().isCanGetLottery());  // day 1 turns only card 6
}

TEST_F(RewardModelTest, TheCardFlipIsOpenByTheDaysOfItsCards) {
    struct Case {
        int days;
        std::vector<std::pair<int, int>> turned;
        bool open;
    };
    // Day 1 opens card 6 and day 2 opens cards 5 and 4, so on day 2 those three turned leave
    // nothing to do. From day 3 the total can be claimed. Six cards turned with a coin of 0 are
    // how a claimed flip looks in the record.
    const std::vector<Case> cases{
        {1, {}, true},
        {2, {{100000, 1}}, true},
        {2, {{100000, 1}, {10000, 1}, {1000, 1}}, false},
        {3, {{100000, 1}, {10000, 1}, {1000, 1}}, true},  // the claim is open whatever is turned
        {3, {{1, 0}, {10, 0}, {100, 0}, {1000, 0}, {10000, 0}, {100000, 0}}, false},  // claimed
    };
    // All cases run on the same proxy, one record over the other. Their order only ever adds
    // turned cards, so a case does not depend on an earlier card being closed again.
    for (const auto& c : cases) {
        login(c.days, c.turned);
        EXPECT_EQ(rewards().isCanGetLottery(), c.open) << c.days << " days, " << c.turned.size() << " turned";
    }
}

TEST_F(RewardModelTest, AClaimNamingADayWithoutARowChangesNoRowAndTakesTheRest) {
    // The three cards of days 1 and 2 are turned, so the card flip is not claimable and the tip
    // depends on day 2's login reward alone.
    login(2, {{100000, 1}, {10000, 1}, {1000, 1}});
    EXPECT_TRUE(dot);  // day 2 waits
    pb::activitie_reward_rsp reply;
    reply.set_type(Kind::Login);
    reply.set_login_days(40);
    reply.mutable_assets()->set_coin(7777);
    EXPECT_EQ(test::deliver(ok(reply)), 1U);
    // The assets attached to the reply are applied even though its day has no row, so the gold
    // still matches the server's.
    EXPECT_EQ(model::CharacterManager::getInstance().getAssetData().getGold(), 7777);
    ASSERT_EQ(items.size(), 1U);
    // The windows are told of the claim all the same, but with no id, because no row changed.
    EXPECT_FALSE(items[0].id.has_value());
    reply.set_login_days(2);
    EXPECT_EQ(test::deliver(ok(reply)), 1U);
    EXPECT_EQ(rewards().getLoginRewardVoById(2)->isGet, 1);
    EXPECT_EQ(items.back().id, 2);
    // Day 2 was the last open reward, so its claim must also take the tip away.
    EXPECT_FALSE(dot);
}

TEST_F(RewardModelTest, TheCardFlipClaimCountsAClosedCardAsNothing) {
    login(3, {{100000, 100000}, {10000, 20000}, {1000, 3000}, {100, 400}});
    // The reply is built in place because it needs nothing but its kind: the total comes from the
    // cards in the proxy, not from the server.
    EXPECT_EQ(test::deliver(ok([] {
                  pb::activitie_reward_rsp reply;
                  reply.set_type(Kind::Lottery);
                  return reply;
              }())),
              1U);
    // Coins are whole amounts and are not multiplied by their card's place: 100000 + 20000 + 3000
    // + 400 = 123400. Cards 1 and 2 are closed at -1; added as they stand they would give 123398.
    EXPECT_EQ(shower, 123400);
    // After the claim all six cards, the closed ones included, are at coin 0 and marked as got,
    // the same state that a claimed snapshot gives.
    for (int id = 1; id <= 6; ++id) {
        EXPECT_EQ(rewards().getLotteryRewardVoById(id)->coin, 0);
        EXPECT_EQ(rewards().getLotteryRewardVoById(id)->isGet, 1);
    }
    EXPECT_TRUE(rewards().hasGetLotteryReward());
}

TEST_F(RewardModelTest, AFlipTurnsTheCardsOfItsDigitsAndSkipsAnUnknownPlace) {
    login(2);
    // Cards 4 and 5 are the two of day 2. Their ids are kept as pending flips once the request is
    // made.
    net().requestGetLotteryNum({{.idx = 4, .day = 2}, {.idx = 5, .day = 2}});
    EXPECT_EQ(net().pendingFlips(), (std::vector<int>{4, 5}));
    pb::activitie_luckdraw_rsp reply;
    // 1000 and 10000 are the places of cards 4 and 5. 5 is no place, so its 9 coins must reach no
    // card.
    for (const auto& [digit, coin] : {std::pair{1000, 7000}, {10000, 20000}, {5, 9}}) {
        auto* card = reply.add_luckdraw();
        card->set_digit(digit);
        card->set_coin(coin);
    }
    EXPECT_EQ(test::deliver(ok(reply)), 1U);
    EXPECT_EQ(rewards().getLotteryRewardVoById(4)->coin, 7000);
    EXPECT_EQ(rewards().getLotteryRewardVoById(5)->showAnim, 1);
    // Card 1 was neither asked for nor answered, so it stays closed; a place read wrongly could
    // have turned it.
    EXPECT_EQ(rewards().getLotteryRewardVoById(1)->isGet, 0);
    // One event for each card that turned, in the reply's order, and none for the unknown place.
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].id, 4);
    EXPECT_EQ(items[1].id, 5);
}

TEST_F(RewardModelTest, AFirstChargeHeroThatTheTablesLackLosesOnlyItsReveal) {
    auto& lottery = model::LotteryDataProxy::getInstance();
    // Ties hero item 45001 to hero 10001, which lets the reply's item id be turned into a hero id
    // below.
    lottery.setLotteryHeroItemVo(model::LotteryDataProxy::createLotteryHeroItemVo(45001, 10001, 2));
    auto& base = model::CharacterManager::getInstance().getBaseData();
    // Set by hand to the state before the reward is taken; the accepted reply has to move it on to
    // 2.
    base._chargeStatus = 1;
    pb::activitie_charge_rsp reply;
    auto* known = reply.add_heroes_items();
    known->set_base_id(45001);
    known->set_quantity(1);
    reply.add_heroes_items()->set_base_id(49999);  // no hero item of that id
    auto* souls = reply.add_heroes_goods();
    souls->set_hero_id(45001);
    souls->set_num(10);
    reply.mutable_ext()->mutable_activitie_info()->set_is_filled(1);
    reply.mutable_ext()->mutable_activitie_info()->set_day(9);
    int attachedDays = 0;
    // This step stands in for the one that reads the attached login day. It shows that the
    // attached changes are still applied after a hero item was skipped.
    framework::ComSender::getInstance().extSteps().add(framework::ExtPlace::activitie_info, "_totalLoginDay",
                                                       {listener, "days", [&attachedDays](const pb::ext_info& ext) {
                                                            if (ext.activitie_info().is_filled() > 0)
                                                                attachedDays = ext.activitie_info().day();
                                                        }});
    bool changed = false;
    net();  // made at the town's start, which binds its replies
    framework::Notifier::getInstance().regist(RewardEvent::UPDATE_FIRST_CHARGE,
                                              {listener, "charged", [&changed] { changed = true; }});
    EXPECT_EQ(test::deliver(ok(reply)), 1U);
    const auto& heroes = rewards().getFirstChargeGetHeroList();
    // Item 45001 gives the "hero" entry and the goods give the "stone" entry; 49999 gives none.
    // For a stone, quality carries the amount, here 10.
    ASSERT_EQ(heroes.size(), 2U);
    EXPECT_EQ(heroes[0].t, "hero");
    EXPECT_EQ(heroes[0].heroId, 10001);
    EXPECT_EQ(heroes[1].t, "stone");
    EXPECT_EQ(heroes[1].quality, 10);
    EXPECT_EQ(base.getChargeStatus(), 2);
    EXPECT_TRUE(changed);
    EXPECT_EQ(attachedDays, 9);  // the attached changes still came
    expectNoProblems = false;    // the skipped reveal is logged, and the guide's window has no row here
}

TEST_F(RewardModelTest, ValidityTextsFollowTheOpenDayAndTheDates) {
    auto& clock = framework::ServerTimerManager::getInstance();
    // Read once, so that all date windows are built around the same moment. Their nearest edge is
    // 60 seconds away, which leaves room for the time the test itself takes.
    const std::int64_t now = clock.getCurTime();
    // Writes a moment as local date and time, the form that the validity text uses on both sides
    // of its underscore. The text has 19 characters, so the buffer is large enough.
    const auto at = [](std::int64_t t) {
        const std::time_t time = t;
        std::tm fields{};
        localtime_r(&time, &fields);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &fields);
        return std::string(text);
    };
    struct Case {
        int openDay;
        std::string valid;
        std::string text;  // empty: a countdown
        bool running;
    };
    // A validity is either a range of open days or two dates joined by an underscore. With "3-7",
    // day 2 is too early and gives an empty text, day 5 counts down and day 8 is over. The last
    // two rows, an empty text and a word, are neither form and must give an empty text and no
    // countdown.
    const std::vector<Case> cases{
        {5, "1-10000", "Permanent", false},
        {8, "3-7", "Claim and finish", false},
        {2, "3-7", "", false},
        {5, "3-7", "*", true},
        {5, at(now - 60) + "_" + at(now + 7200), "*", true},
        {5, at(now + 60) + "_" + at(now + 7200), "Event has not yet started", false},
        {5, at(now - 7200) + "_" + at(now - 60), "Event has already ended", false},
        {5, "", "", false},
        {5, "soon", "", false},
    };
    for (const auto& c : cases) {
        rewards().open_day = c.openDay;
        const auto [text, running] = rewards().makeValidLeftTime(c.valid);
        EXPECT_EQ(running, c.running) << c.valid;
        // "*" stands for a countdown, whose words change with the clock, so it is checked just for
        // being there. Any other text, the empty one included, must match exactly.
        if (c.text == "*")
            EXPECT_FALSE(text.empty()) << c.valid;
        else
            EXPECT_EQ(text, c.text) << c.valid;
    }
}

// --- the sign-in ------------------------------------------------------------------------------------------------

class SignModelTest : public CatalogueFixture {
protected:
    static model::SignDataProxy& sign() { return model::SignDataProxy::getInstance(); }
    static model::SignNetTask& net() { return model::SignNetTask::getInstance(); }

    // Builds an accepted month list as bytes for deliverBytes: cumulative is the count of signed
    // days, status the state of the latest claim, and days the number of entries. Entries carry no
    // day number; a day is known by its place in the list.
    static std::string list(int cumulative, int status, int days) {
        pb::signin_click_rsp reply;
        reply.set_ret(pb::msg_ret::success);
        reply.set_cumulative(static_cast<std::uint32_t>(cumulative));
        reply.set_status(static_cast<std::uint32_t>(status));
        for (int i = 1; i <= days; ++i) {
            auto* entry = reply.add_lists();
            entry->set_id(50002);
            entry->set_num(100);
            // Day 4 alone has a VIP level and a doubled reward. The claim test starts from a count
            // of 3 so that its next day is this one.
            entry->set_vip(i == 4 ? 1 : 0);
            entry->set_multiple(i == 4 ? 2 : 1);
        }
        return reply.SerializeAsString();
    }

    // Collects the days' states in the order in which the proxy's list is walked; the expected
    // vectors rely on that being the order of the days.
    static std::vector<int> states() {
        std::vector<int> all;
        for (const auto& [id, day] : sign().getRewardVoList())
            all.push_back(day.status);
        return all;
    }
};

TEST_F(SignModelTest, TheMonthsDaysTakeTheirStatesFromTheCount) {
    struct Case {
        int cumulative;
        int status;
        std::vector<int> firstFive;
    };
    // In the expected states 1 is a day that is done, 0 the day open now, 2 a day whose base part
    // alone is taken, and 3 a day still to come. With a count of 3, OK opens day 4, GET_BASE
    // leaves day 3 half taken, and FINISH_GET closes day 3 without opening day 4. A count of 5 in
    // a list of five leaves no day to open.
    const std::vector<Case> cases{
        {3, Status::OK, {1, 1, 1, 0, 3}},         {3, Status::GET_BASE, {1, 1, 2, 3, 3}},
        {3, Status::FINISH_GET, {1, 1, 1, 3, 3}}, {0, Status::OK, {0, 3, 3, 3, 3}},
        {0, Status::FINISH_GET, {3, 3, 3, 3, 3}}, {5, Status::OK, {1, 1, 1, 1, 1}},
    };
    net();  // made at the sign-in's first showing, which binds its replies
    for (const auto& c : cases) {
        EXPECT_EQ(test::deliverBytes<pb::signin_click_rsp>(list(c.cumulative, c.status, 5)), 1u);
        EXPECT_EQ(states(), c.firstFive) << c.cumulative << " " << c.status;
        // An accepted list clears the wish for a refresh.
        EXPECT_EQ(sign().isCanRefresh, 0);
    }
    // A second list replaces every day.
    EXPECT_EQ(test::deliverBytes<pb::signin_click_rsp>(list(0, Status::OK, 3)), 1u);
    EXPECT_EQ(sign().getRewardVoList().size(), 3U);
    // Day 4 came with the five-day lists; finding it here would mean that the shorter list was
    // laid over the old one.
    EXPECT_EQ(sign().getRewardVoById(4), nullptr);
}

TEST_F(SignModelTest, ABaseClaimCountsADayAndItsVipClaimDoesNot) {
    net();
    EXPECT_EQ(test::deliverBytes<pb::signin_click_rsp>(list(3, Status::OK, 30)), 1u);
    // Cleared first, so that the 1 found after the claim can come from the claim alone.
    sign().hasNewTips = 0;
    pb::signin_reward_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    reply.set_status(Status::GET_BASE);
    // The second argument is the day's state at the time of the claim: OK asks for the base part,
    // which raises the count from 3 to 4 and leaves day 4 at GET_BASE.
    net().requestGetReward(50002, Status::OK);
    EXPECT_EQ(test::deliver(reply), 1u);
    EXPECT_EQ(sign().coutSign, 4);
    EXPECT_EQ(sign().getRewardVoById(4)->status, Status::GET_BASE);
    EXPECT_EQ(sign().getHasNewsTips(), 1);
    reply.set_status(Status::FINISH_GET);
    // From GET_BASE the claim takes the VIP part of the same day. The count stays at 4, since
    // raising it again would mark day 5 as signed.
    net().requestGetReward(50002, Status::GET_BASE);
    EXPECT_EQ(test::deliver(reply), 1u);
    EXPECT_EQ(sign().coutSign, 4);
    EXPECT_EQ(sign().getRewardVoById(4)->status, Status::FINISH_GET);
    // A refused claim changes nothing; a refused list leaves the month to be asked again.
    sign().hasNewTips = 0;
    pb::signin_reward_rsp refused;
    refused.set_ret(pb::msg_ret::err_task_done);
    EXPECT_EQ(test::deliver(refused), 1u);
    EXPECT_EQ(sign().coutSign, 4);
    EXPECT_EQ(sign().getHasNewsTips(), 0);
    // Asks for the month again. The refused list below must leave this wish standing and keep the
    // 30 days already held, so the next showing can ask once more.
    sign().refreshSign();
    pb::signin_click_rsp failed;
    failed.set_ret(pb::msg_ret::failed);
    EXPECT_EQ(test::deliver(failed), 1u);
    EXPECT_EQ(sign().isCanRefresh, 1);
    EXPECT_EQ(sign().getRewardVoList().size(), 30U);
    expectNoProblems = false;  // the refusal's toast has no toast layer here
}

}  // namespace
