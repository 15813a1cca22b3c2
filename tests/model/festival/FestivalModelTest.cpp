// The holiday events' model: the table as the reader turns it into entries and records (pieces that name no item
// left out), the periods and countdowns by the server's clock, the claim test of each kind, the festival's icon
// and red dot, the energy bonus, the progress list, and the replies of the seven requests.

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../item/CatalogueFixture.h"
#include "base/Clock.h"
#include "base/Owner.h"
#include "engine/ui/Label.h"
#include "framework/Alert.h"
#include "framework/ComSender.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/ToastSink.h"
#include "model/festival/FestivalDataProxy.h"
#include "model/festival/FestivalKeys.h"
#include "model/festival/FestivalLocalReader.h"
#include "model/festival/FestivalNetTask.h"
#include "model/festival/FestivalTypeItemCfg.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterCfg.h"
#include "model/role/RoleKeys.h"
#include "protocol/activitie.pb.h"
#include "protocol/error_code.pb.h"
#include "support/HeardOrder.h"
#include "support/Replies.h"
#include "tables/ziv_holiday_data.pb.h"

namespace {

namespace FestivalKind = model::FestivalTypeItemCfg;
using model::FestivalDataProxy;
using model::FestivalNetTask;
using FestivalTable = tbl::ziv_holiday_data;
using test::HeardOrder;

// Seconds, as in the table's periods; the fixture multiplies it by 1000 for its clock, which
// counts milliseconds.
constexpr std::int64_t kFestivalNow = 1767225600;  // the test's server time
constexpr std::int64_t kFestivalDay = 86400;

// A local date-time text, as the table writes it.
std::string festivalAt(std::int64_t t) {
    // The text is written in the machine's local zone. Entries 8 and 9 have bounds at most one
    // second from the test's time, so their checks hold only when the reader turns the text back
    // in that same zone.
    const std::time_t time = t;
    std::tm fields{};
    localtime_r(&time, &fields);
    // The pattern gives 19 characters and a terminator, so 32 bytes hold it.
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &fields);
    return text;
}

// The row carries no id of its own. The tests look entries up by their place among the added rows,
// counted from 1 across all festivals, so inserting a call in the middle shifts the ids of the
// entries after it.
void festivalAddEntry(FestivalTable& table, int festival, int kind, int sort, std::int64_t from, std::int64_t to) {
    auto* row = table.add_all_holiday_cfg_rows();
    row->set_festival_id(festival);
    row->set_act_id(kind);
    row->set_view_sort(sort);
    row->set_title("entry " + std::to_string(kind));
    row->set_start_time(festivalAt(from));
    row->set_end_time(festivalAt(to));
}

// Puts the model on a clock that the test moves by hand and records what the model announces. A
// test calls load() first, then writes progress straight into the entries or delivers replies, and
// reads back the model, the toast and the two recorded lists.
class FestivalModelTest : public CatalogueFixture {
protected:
    FestivalModelTest() : clock(kFestivalNow * 1000) {
        // The model's periods are judged by this manager's time, so advancing the fixture's clock
        // is enough to begin or end an entry.
        framework::ServerTimerManager::getInstance().useClock(clock);
        // A refusal's text reaches the toast as in the game.
        framework::ToastSink::getInstance().setShow(
            {listener, "toast", [](const std::string& text) { framework::Alert::show(text); }});
        auto& bus = framework::Notifier::getInstance();
        for (const auto* event : {&CmdName::MAIN_SHOW_NEWS_ICON, &CmdName::MAIN_HIDE_NEWS_ICON,
                                  &CmdName::MAIN_SHOW_NEWS_TIP, &CmdName::MAIN_HIDE_NEWS_TIP})
            bus.regist(*event, {listener, std::string(event->name), [this, event](const std::string& key) {
                                    // The four events serve other news icons too and carry a key
                                    // that tells them apart; only the festival's are recorded, so
                                    // a test can compare the whole list.
                                    if (key == model::NewTipsEnum::festival) raised.emplace_back(event->name);
                                }});
        bus.regist(FestivalEvent::UPDATE_ITEM,
                   {listener, "row", [this](const model::FestivalItemRef& ref) { rows.push_back(ref); }});
    }

    // Festival 10000 with one running entry of each claimed kind, one entry that ended and one not yet begun;
    // festival 10001 with nothing running; festival 10002 without entries.
    static FestivalTable sample() {
        FestivalTable table;
        // All three festivals run from ten days before to ten days after the test's time. What
        // differs between them is their entries, so an icon or red dot that differs comes from the
        // entries alone.
        for (const int id : {10000, 10001, 10002}) {
            auto* festival = table.add_festival_cfg_rows();
            festival->set_f_id(id);
            festival->set_start_time(festivalAt(kFestivalNow - 10 * kFestivalDay));
            festival->set_end_time(festivalAt(kFestivalNow + 10 * kFestivalDay));
        }
        // The places fall from 9 to 3 while the ids rise from 1 to 7, so a menu ordered by place
        // cannot be mistaken for one in row order. The two entries added after them share place 2
        // and test the tie.
        int sort = 9;
        for (const int kind :
             {FestivalKind::FirstCharge, FestivalKind::Recharge, FestivalKind::CirculRecharge, FestivalKind::Recost,
              FestivalKind::Enchant, FestivalKind::Exchange, FestivalKind::Physical})
            festivalAddEntry(table, 10000, kind, sort--, kFestivalNow - kFestivalDay,
                             kFestivalNow + kFestivalDay);  // entries 1 to 7
        festivalAddEntry(table, 10000, FestivalKind::TowerReward2, 2, kFestivalNow - 2 * kFestivalDay,
                         kFestivalNow);  // 8: ended this very second
        festivalAddEntry(table, 10000, FestivalKind::ArenaReward2, 2, kFestivalNow + 1,
                         kFestivalNow + kFestivalDay);  // 9: begins a second from now
        festivalAddEntry(table, 10001, FestivalKind::Recharge, 1, kFestivalNow + kFestivalDay,
                         kFestivalNow + 2 * kFestivalDay);  // 10
        // The target 60 stands twice on purpose: records keyed by their target would merge into
        // two, records keyed by their place stay three.
        for (const int charge : {60, 300, 60}) {
            auto* row = table.add_charge_total_cfg_rows();
            row->set_charge(charge);
            row->set_reward("50003;10");
        }
        // Two steps without rewards. The smallest, 100, is the one that the claim test of the
        // repeated recharge measures against.
        auto* step = table.add_for_charge_cfg_rows();
        step->set_charge(100);
        step = table.add_for_charge_cfg_rows();
        step->set_charge(300);
        for (const int spend : {50, 200}) {
            auto* row = table.add_loss_gold_cfg_rows();
            row->set_loss_gold(spend);
            row->set_reward("50002;100");
        }
        for (const int lev : {3, 5}) {
            auto* row = table.add_enchant_cfg_rows();
            row->set_enchant_lev(lev);
        }
        // This first row differs from the one that follows in its cost and in the number of
        // exchanges allowed, and it has no title, so a check on the title or on two cost items
        // shows which row was kept.
        auto* trade = table.add_exchange_cfg_rows();
        trade->set_base_id(7);
        trade->set_cost("46001;3");
        trade->set_exchange_num(1);
        trade = table.add_exchange_cfg_rows();  // the same id again: the later row stands
        trade->set_base_id(7);
        trade->set_title("Shards for crystals");
        trade->set_cost("46001;3,40003;50");
        trade->set_reward("40003;2,46001;1");
        // The highlighted item is the first of the cost and the second of the reward, so the mark
        // has to be set by item id and not by position.
        trade->set_focus_base_id("46001");
        trade->set_exchange_num(2);
        auto* gift = table.add_first_charge_cfg_rows();
        gift->set_base_id(1);
        // An empty piece, a lone id, a pair that is not two numbers and an empty text give no entry.
        gift->set_reward("40001;2,,40002,x;3,40011;1,");
        // Of the two highlighted ids only 40011 is in the reward; 99999 matches nothing and must
        // do no harm.
        gift->set_focus_base_id("40011;99999");
        // A row without any reward text still has to give a record, with an empty list.
        auto* empty = table.add_first_charge_cfg_rows();
        empty->set_base_id(2);
        // Kind and sort id are the same as the key of the gem row added below, so the two sheets
        // compete for one record.
        auto* view = table.add_view_cfg_rows();
        view->set_act_id(FestivalKind::GemLevup);
        view->set_sort_id(41101);
        view->set_desc("from the view sheet");
        view = table.add_view_cfg_rows();
        view->set_act_id(77777);  // a kind that nothing names
        view->set_sort_id(1);
        auto* gem = table.add_gem_upgrade_cfg_rows();
        gem->set_gem_id(41101);
        gem->set_desc("from the gem sheet");
        // Two rows for a single value: the later one decides, so the bonus is 30 and neither 10
        // nor their sum of 40.
        for (const int addition : {10, 30})
            table.add_holiday_limit_physical_cfg_rows()->set_addition_phyiscal(addition);
        return table;
    }

    // The table file has to be written before the call that follows, because taking a progress
    // list, even an empty one, is what makes the reader run, and it runs only once.
    void load() {
        writeTable("ziv_holiday_data.dat", sample());
        festivals().saveRewardInfo({});
    }

    static FestivalDataProxy& festivals() { return FestivalDataProxy::getInstance(); }
    static FestivalNetTask& net() { return FestivalNetTask::getInstance(); }
    // Gives the entry's own progress by reference, so a test can write to it without a reply. The
    // lookup is not tested for null: the id must be one that sample() creates, 1 to 10.
    static model::FestivalRewardInfos& progress(int id) { return festivals().getMenuItemVoById(id)->rewardInfos; }

    // Works on a copy, so the message passed in keeps its own result code and can be used again.
    template <class Reply>
    static Reply ok(Reply reply) {
        reply.set_ret(pb::msg_ret::success);
        return reply;
    }
    // The last toast's text, read from the alert's label; toasts get there through the handler set
    // in the constructor.
    static std::string toast() { return framework::Alert::getInstance().label()->text(); }

    base::ManualClock clock;
    // Owns the handlers registered by the fixture and by the tests. The text given beside it names
    // the handler: "row" and "held" both listen to the row event, and both are expected to run.
    base::Owner listener;
    // Names of the festival's icon and tip events in the order raised. Loading can add to it, so a
    // test clears it before the step it measures.
    std::vector<std::string> raised;
    std::vector<model::FestivalItemRef> rows;
};

TEST_F(FestivalModelTest, TheTableMakesEntriesInRowOrderAndRecordsOfEveryKind) {
    load();
    EXPECT_EQ(festivals().getMenuItemVoById(1)->act_id, FestivalKind::FirstCharge);
    // Ids run on across festivals: the tenth row belongs to 10001 and is entry 10, not entry 1 of
    // its festival.
    EXPECT_EQ(festivals().getMenuItemVoById(10)->festival_id, 10001);
    EXPECT_EQ(festivals().getMenuItemVoByActId(10000, FestivalKind::Exchange)->id, 6);
    std::vector<int> menu;
    for (const auto& entry : festivals().getViewSortList(10000))
        menu.push_back(entry.idx);
    // Entries 8 and 9 share place 2 and so stand first, in id order; then come 7 at place 3, 6 at
    // place 4, and so on up to 1 at place 9. Entries that have ended or not begun are listed too.
    EXPECT_EQ(menu, (std::vector<int>{8, 9, 7, 6, 5, 4, 3, 2, 1}));  // by place, equal places by id
    // Recharge steps are keyed by their place, so two of one target stay two.
    EXPECT_EQ(festivals().getRewardListById(FestivalKind::Recharge).size(), 3U);
    // Exchange records have a type of their own because they carry a cost. The cast gives null
    // when the kind got a plain record, and the assertion below then stops the test before
    // anything is read from it.
    const auto trade = std::dynamic_pointer_cast<model::FestivalExchangeItemVo>(
        festivals().getRewardListItemById(FestivalKind::Exchange, 7));
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->title, "Shards for crystals");
    ASSERT_EQ(trade->cost.size(), 2U);
    EXPECT_EQ(trade->cost[0].focus, 1);  // one highlight text marks both lists
    EXPECT_EQ(trade->rewardList[1].focus, 1);
    EXPECT_EQ(trade->rewardList[0].focus, 0);
    const auto& gift = festivals().getRewardListItemById(FestivalKind::FirstCharge, 1)->rewardList;
    // The text splits into six pieces, and only "40001;2" and "40011;1" name an item with a
    // quantity. Asserting the size first keeps the indexing below within the list.
    ASSERT_EQ(gift.size(), 2U);
    EXPECT_EQ(gift[0].base_id, 40001);
    EXPECT_EQ(gift[1].base_id, 40011);
    EXPECT_EQ(gift[1].focus, 1);
    EXPECT_TRUE(festivals().getRewardListItemById(FestivalKind::FirstCharge, 2)->rewardList.empty());
    // The gem sheet replaces the view sheet's record of its key; an unknown kind gets a list of its own.
    EXPECT_EQ(festivals().getRewardListItemById(FestivalKind::GemLevup, 41101)->title, "from the gem sheet");
    // The single row of kind 77777 is kept under its number although no constant stands for it.
    EXPECT_EQ(festivals().getRewardListById(77777).size(), 1U);
    // The energy kind has no records; its bonus is a single value kept apart from the lists.
    EXPECT_TRUE(festivals().getRewardListById(FestivalKind::Physical).empty());
    EXPECT_EQ(festivals().getPhysicalAddition(), 30);  // the last row's
    // The reader runs once a run.
    festivals().getAllRewardList().clear();
    // The list was emptied just before, so a second reading would bring the three recharge steps
    // back; it has to stay empty.
    festivals().saveRewardInfo({});
    EXPECT_TRUE(festivals().getRewardListById(FestivalKind::Recharge).empty());
}

TEST_F(FestivalModelTest, AnEntryRunsFromItsStartToJustBeforeItsEnd) {
    load();
    EXPECT_TRUE(festivals().isValidFestival(1));
    // Entry 8 ends exactly at the test's time, and the end itself no longer belongs to the period.
    EXPECT_FALSE(festivals().isValidFestival(8));
    // The flag is false both after the end and before the start; only the text tells the two
    // apart.
    EXPECT_EQ(festivals().getMenuItemVoById(8)->getLeftTime(), (std::pair<std::string, bool>{"已过期", false}));
    EXPECT_EQ(festivals().getMenuItemVoById(9)->getLeftTime(), (std::pair<std::string, bool>{"未开始", false}));
    const auto running = festivals().getMenuItemVoById(1)->getLeftTime();
    EXPECT_TRUE(running.second);
    // Entry 1 ends one day from now, 86400 seconds, which leaves one day with no hours and no
    // minutes over. Hours and minutes are padded to two digits, the days are not.
    EXPECT_EQ(running.first, "1Days00Hrs00Mins");
    // One second in milliseconds, which brings the time exactly to the start of entry 9.
    clock.advance(1000);
    EXPECT_TRUE(festivals().isValidFestival(9));  // at its start
    // An id without an entry counts as not running instead of failing.
    EXPECT_FALSE(festivals().isValidFestival(99));
    // An entry with no period set gives an empty text, neither expired nor not yet begun.
    EXPECT_EQ(model::FestivalMenuVo{}.getLeftTime(), (std::pair<std::string, bool>{"", false}));
    EXPECT_TRUE(festivals().getFestivalVoList()[10000].isVaild());
}

TEST_F(FestivalModelTest, EachKindIsClaimableByItsOwnRule) {
    load();
    auto& bag = model::ItemManager::getInstance();
    // One row of the claim test: set fills in the entry's progress, and claimable is the answer
    // expected from it. A new kind's rule is covered by adding a row.
    struct Case {
        const char* what;
        int entry;
        std::function<void(model::FestivalRewardInfos&)> set;
        bool claimable;
    };
    const std::vector<Case> cases{
        {"first recharge not earned", 1, [](auto& p) { p.is_charge = 0; }, false},
        {"first recharge waiting", 1, [](auto& p) { p.is_charge = 1; }, true},
        {"first recharge claimed", 1, [](auto& p) { p.is_charge = 2; }, false},
        {"recharge short", 2, [](auto& p) { p.total_charge = 59; }, false},
        {"recharge reached", 2, [](auto& p) { p.total_charge = 60; }, true},
        {"recharge: the targets reached are claimed", 2,
         [](auto& p) {
             // The total passes both targets, and both are in the claimed list. The listed 60
             // answers for both rows of that target, since claims are noted by amount and not by
             // row.
             p.total_charge = 5000;
             p.finish_total_charge = {60, 300};
         },
         false},
        {"repeated recharge below the smallest step", 3, [](auto& p) { p.circle_charge = 99; }, false},
        {"repeated recharge at the smallest step", 3, [](auto& p) { p.circle_charge = 100; }, true},
        {"spending reached", 4, [](auto& p) { p.total_cost = 200; }, true},
        {"spending claimed", 4,
         [](auto& p) {
             // Spending of 200 reaches the targets 50 and 200, and both are claimed, so nothing is
             // left.
             p.total_cost = 200;
             p.total_cost_arr = {50, 200};
         },
         false},
        {"enchant nothing waiting", 5, [](auto& p) { p.enchant = {{.lev = 3, .num = 0}}; }, false},
        {"enchant waiting", 5,
         [](auto& p) {
             // Level 3 has nothing waiting but level 5 has two; one level with a waiting reward is
             // enough, wherever it stands in the list.
             p.enchant = {{.lev = 3, .num = 0}, {.lev = 5, .num = 2}};
         },
         true},
        {"energy never", 7, [](auto&) {}, false},
    };
    for (const auto& c : cases) {
        auto& p = progress(c.entry);
        // Several cases use the same entry, so its progress is wiped first; otherwise the claimed
        // targets of one case would decide the next.
        p = {};
        c.set(p);
        EXPECT_EQ(festivals().isCanGet(c.entry), c.claimable) << c.what;
    }
    // An exchange counts only its first cost item, and not once the entry has made every exchange allowed.
    pb::item_info shards;
    // 900 is this stack's own id in the bag, while 46001 names the kind of item that the cost asks
    // for.
    shards.set_id(900);
    shards.set_base_id(46001);
    // Exactly the quantity that the first cost item asks for.
    shards.set_quantity(3);
    EXPECT_FALSE(festivals().isCanGetExchange(6));
    google::protobuf::RepeatedPtrField<pb::item_info> added;
    *added.Add() = shards;
    bag.addMultiItem(added);
    EXPECT_TRUE(festivals().isCanGetExchange(6));  // no crystal held
    // The row that stands allows two exchanges, so with two made the shards still held no longer
    // matter.
    progress(6).exchange_num = 2;
    EXPECT_FALSE(festivals().isCanGetExchange(6));
    EXPECT_FALSE(festivals().isCanGet(42));
}

TEST_F(FestivalModelTest, TheIconAndRedDotFollowTheFestivalsEntries) {
    load();
    // Drops what loading raised, so that the list compared below holds the icon check's events
    // alone.
    raised.clear();
    festivals().isShowFestivalIcon();
    // 10001 runs nothing, 10002 has no entries at all: both count as over.
    EXPECT_EQ(festivals().getCurIconsTarget(), (std::map<int, int>{{10001, 1}, {10002, 1}}));
    // Two festivals are listed as over, yet a single hide event is raised.
    EXPECT_EQ(raised, (std::vector<std::string>{std::string(CmdName::MAIN_HIDE_NEWS_ICON.name)}));
    // 300 reaches every recharge target and none is claimed, so festival 10000 gets flag 1.
    // Festival 10002 is expected in the map with flag 0 although it has no entries.
    progress(2).total_charge = 300;
    festivals().isShowNewsTips();
    EXPECT_EQ(festivals().getCurTipsTarget(), (std::map<int, int>{{10000, 1}, {10001, 0}, {10002, 0}}));
    // A claim test does not look at the period: the recharge of 10001 has not begun.
    progress(10).total_charge = 60;
    // The progress was written directly into the entry, so the flags have to be worked out again
    // before they are read.
    festivals().isShowNewsTips();
    EXPECT_EQ(festivals().getCurTipsTarget().at(10001), 1);
    EXPECT_EQ(raised.back(), std::string(CmdName::MAIN_SHOW_NEWS_TIP.name));
}

TEST_F(FestivalModelTest, TheEnergyBonusHoldsWhileAnEnergyEntryRuns) {
    load();
    // The base amount of 60 plus the bonus of 30 from the table's last row.
    EXPECT_EQ(festivals().getFestivalGetPhysicalAddition(60), 90);
    // The amount is replaced at both places where the text names it, not just at the first.
    EXPECT_EQ(festivals().getFestivalGetPhysicalDesc("午间60点，晚间60点", 60), "午间90点，晚间90点");
    EXPECT_EQ(festivals().getFestivalGetPhysicalDesc("no bonus named", 60), "no bonus named");
    clock.advance(2 * kFestivalDay * 1000);  // the energy entry is over
    EXPECT_EQ(festivals().getFestivalGetPhysicalAddition(60), 60);
    EXPECT_EQ(festivals().getFestivalGetPhysicalDesc("60点", 60), "60点");
}

TEST_F(FestivalModelTest, TheProgressListReplacesTheEntriesItNames) {
    load();
    // A value that the reply does not mention; it shows later whether entries left out of the
    // reply keep their progress.
    progress(4).total_cost = 999;
    pb::activitie_holiday_entrance_rsp reply;
    auto* holiday = reply.add_holiday();
    holiday->set_holiday_id(10000);
    auto* son = holiday->add_son();
    son->set_son_id(FestivalKind::CirculRecharge);
    // The entry keeps what is not yet claimed: 750 recharged less 500 already rewarded leaves 250.
    son->set_for_charge(750);
    son->set_for_charge_finish_gold(500);
    son = holiday->add_son();
    son->set_son_id(FestivalKind::Recharge);
    son->set_total_charge(300);
    son->add_finish_total_charge()->set_charge(60);
    son = holiday->add_son();
    son->set_son_id(FestivalKind::Enchant);
    auto* waiting = son->add_enchant();
    waiting->set_enchant_lev(5);
    waiting->set_enchant_num(2);
    // Festival 10000 has no entry of this kind, so the item must be passed over without disturbing
    // the others.
    holiday->add_son()->set_son_id(FestivalKind::DungeonExp2);  // no such entry
    festivals().saveRewardInfo(reply.holiday());
    festivals().delayExcFestivalInfos();
    EXPECT_EQ(progress(3).circle_charge, 250);
    EXPECT_EQ(progress(2).finish_total_charge, (std::vector<int>{60}));
    ASSERT_EQ(progress(5).enchant.size(), 1U);
    EXPECT_EQ(progress(5).enchant[0].num, 2);
    EXPECT_EQ(progress(4).total_cost, 999);  // not named: kept
    // Three things from the reply would each raise the dot: the unclaimed target of 300, the 250
    // left of the repeated recharge against a step of 100, and the two enchant rewards waiting.
    EXPECT_EQ(festivals().getCurTipsTarget().at(10000), 1);
}

// The progress reply's attached changes come once the progress is taken and before the window opens; an exchange's
// and a spending claim's between their row's events and their toast, the other claims' after all their steps.
TEST_F(FestivalModelTest, EachReplysAttachedChangesComeAtItsOwnPlace) {
    load();
    net();  // binds the replies
    // Writes down changes, toasts and the two festival events as words in one common list, which
    // makes their order across the different channels comparable.
    HeardOrder order;
    order.hearChanges();
    order.hearToasts();
    order.hear(FestivalEvent::UPDATE_ITEM, std::string(FestivalEvent::UPDATE_ITEM.name));
    order.hear(FestivalEvent::UPDATE_SCENE, std::string(FestivalEvent::UPDATE_SCENE.name));
    std::vector<int> chargeWhenApplied;
    // This step runs when the reply's attached changes are applied and notes the progress at that
    // moment. It must see 250; a 0 would mean that the changes came before the progress was saved.
    framework::ComSender::getInstance().extSteps().add(
        framework::ExtPlace::notify_gift, "progress",
        {listener, "progress", [&](const pb::ext_info&) { chargeWhenApplied.push_back(progress(3).circle_charge); }});
    pb::activitie_holiday_entrance_rsp entrance;
    auto* son = entrance.add_holiday();
    son->set_holiday_id(10000);
    auto* circle = son->add_son();
    circle->set_son_id(FestivalKind::CirculRecharge);
    circle->set_for_charge(750);
    circle->set_for_charge_finish_gold(500);
    net().requestFestivalInfos(10000);
    EXPECT_EQ(test::deliver(ok(entrance)), 1U);
    EXPECT_EQ(chargeWhenApplied, std::vector<int>{250});

    // Prepares a successful reply for one entry and returns a function that delivers it. The
    // function holds its own copy of the message, so building the cases sends nothing and each
    // reply arrives only when its turn comes.
    const auto claim = [](auto reply, int kind) {
        reply.set_holiday_id(10000);
        reply.set_son_id(kind);
        return [reply]() { return test::deliver(ok(reply)); };
    };
    const std::string row(FestivalEvent::UPDATE_ITEM.name);
    const std::string scene(FestivalEvent::UPDATE_SCENE.name);
    const std::string claimed = "toast 领取成功";
    const struct {
        const char* reply;
        std::function<std::size_t()> deliver;
        std::vector<std::string> heard;
    } cases[] = {
        {"exchange",
         claim(pb::activitie_holiday_exchange_rsp{}, FestivalKind::Exchange),
         {row, scene, "changes", claimed}},
        {"spending",
         claim(pb::activitie_holiday_loss_gold_reward_rsp{}, FestivalKind::Recost),
         {row, scene, "changes", claimed}},
        {"recharge",
         claim(pb::activitie_holiday_total_charge_rsp{}, FestivalKind::Recharge),
         {claimed, row, scene, "changes"}},
    };
    for (const auto& c : cases) {
        // Removes what the entrance reply or the case before left in the list, so the words
        // compared belong to one reply.
        order.clear();
        EXPECT_EQ(c.deliver(), 1U) << c.reply;
        EXPECT_EQ(order.words(), c.heard) << c.reply;
    }
}

TEST_F(FestivalModelTest, ClaimRepliesChangeTheirEntryAndRefusalsNothing) {
    load();
    progress(2).total_charge = 300;
    // The reply does not carry the row. The request's last argument, 2, is kept by the client and
    // comes back in the row event once the claim succeeds.
    net().requestTotalChargeReward(10000, FestivalKind::Recharge, 300, 2);
    pb::activitie_holiday_total_charge_rsp refused;
    refused.set_ret(pb::msg_ret::err_not_enough_num);
    refused.set_holiday_id(10000);
    refused.set_son_id(FestivalKind::Recharge);
    refused.set_charge(300);
    // Empties the toast, so the text checked after the refusal can only come from this reply.
    framework::Alert::getInstance().setText("");
    EXPECT_EQ(test::deliver(refused), 1U);
    EXPECT_TRUE(progress(2).finish_total_charge.empty());
    EXPECT_TRUE(rows.empty());
    EXPECT_NE(toast(), "领取成功");
    EXPECT_FALSE(toast().empty());
    // The same message apart from its result code, so the different outcome rests on that code
    // alone.
    pb::activitie_holiday_total_charge_rsp claimed = refused;
    EXPECT_EQ(test::deliver(ok(claimed)), 1U);
    EXPECT_EQ(progress(2).finish_total_charge, (std::vector<int>{300}));
    EXPECT_EQ(toast(), "领取成功");
    // Exactly one row event after two replies: the refusal raised none.
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].id, 2);  // the row remembered from the request

    // The spending reply's target names the row.
    pb::activitie_holiday_loss_gold_reward_rsp spent;
    spent.set_holiday_id(10000);
    spent.set_son_id(FestivalKind::Recost);
    spent.set_gold(200);
    EXPECT_EQ(test::deliver(ok(spent)), 1U);
    EXPECT_EQ(progress(4).total_cost_arr, (std::vector<int>{200}));
    EXPECT_EQ(rows.back().id, 200);

    // The repeated recharge takes what the server reports; the enchant level's waiting count goes to 0.
    progress(3).circle_charge = 5000;
    pb::activitie_holiday_for_charge_reward_rsp circle;
    circle.set_holiday_id(10000);
    circle.set_son_id(FestivalKind::CirculRecharge);
    // 900 less 800 leaves 100, which replaces the 5000 held before; nothing is subtracted from the
    // old value.
    circle.set_for_charge(900);
    circle.set_for_charge_finish_gold(800);
    EXPECT_EQ(test::deliver(ok(circle)), 1U);
    EXPECT_EQ(progress(3).circle_charge, 100);
    // Two levels with rewards waiting, so that clearing the claimed one can be told from clearing
    // the whole list.
    progress(5).enchant = {{.lev = 5, .num = 2}, {.lev = 3, .num = 1}};
    pb::activitie_holiday_enchant_rsp enchant;
    enchant.set_holiday_id(10000);
    enchant.set_son_id(FestivalKind::Enchant);
    enchant.set_enchant_lev(5);
    EXPECT_EQ(test::deliver(ok(enchant)), 1U);
    EXPECT_EQ(progress(5).enchant[0].num, 0);
    EXPECT_EQ(progress(5).enchant[1].num, 1);

    // An exchange takes its items out of the bag before the row hears of it.
    pb::item_info shards;
    shards.set_id(900);
    shards.set_base_id(46001);
    shards.set_quantity(3);
    google::protobuf::RepeatedPtrField<pb::item_info> added;
    *added.Add() = shards;
    model::ItemManager::getInstance().addMultiItem(added);
    // Starts at -1, a quantity that cannot be held, so a handler that did not run is not mistaken
    // for an empty bag.
    int heldAtRow = -1;
    framework::Notifier::getInstance().regist(
        FestivalEvent::UPDATE_ITEM, {listener, "held", [&heldAtRow](const model::FestivalItemRef&) {
                                         heldAtRow = model::ItemManager::getInstance().getQuantityByBaseId(46001);
                                     }});
    // The last argument is the exchange record's id, 7, which the row event is expected to carry.
    net().requestExchangeReward(10000, FestivalKind::Exchange, 7);
    pb::activitie_holiday_exchange_rsp exchange;
    exchange.set_holiday_id(10000);
    exchange.set_son_id(FestivalKind::Exchange);
    exchange.set_exchange_num(1);
    // The removal names the stack by its own id, 900, and takes all 3 shards.
    auto* taken = exchange.add_del_items();
    taken->set_id(900);
    taken->set_quantity(3);
    EXPECT_EQ(test::deliver(ok(exchange)), 1U);
    // A 3 here would mean that the row was told before the items left the bag, and it would still
    // show the exchange as affordable.
    EXPECT_EQ(heldAtRow, 0);
    EXPECT_EQ(progress(6).exchange_num, 1);
    EXPECT_EQ(rows.back().id, 7);

    // A first-recharge claim for an entry that the client does not hold changes no entry.
    pb::activitie_holiday_charge_rsp stray;
    stray.set_holiday_id(10005);
    stray.set_son_id(FestivalKind::FirstCharge);
    stray.set_is_charge(2);
    EXPECT_EQ(test::deliver(ok(stray)), 1U);
    // Entry 1 is of the same kind but belongs to festival 10000, so an entry must be found by
    // festival and kind together.
    EXPECT_EQ(progress(1).is_charge, 0);
}

}  // namespace
