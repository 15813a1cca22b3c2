// The guide's condition engine against small tables: keys of the battle's and the town's events mark the steps
// that carry them and launch those whose conditions all hold, main steps in ascending id with their parts
// announced a frame later, state conditions judged again on every marking, a won stage with a story after it
// recorded before it shows, the replay range of a battle left half-way, the speed-tip counter, and the town
// uncovered after a battle, a refused battle start and a broken connection.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Diagnostics.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "bridge/Global.h"
#include "engine/ui/TouchGroup.h"
#include "framework/ComSender.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameLayerMgr.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/TimerManager.h"
#include "framework/ToastSink.h"
#include "framework/WindowBase.h"
#include "framework/WindowCtrl.h"
#include "framework/WindowRegistry.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleManager.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideEventTask.h"
#include "model/guide/GuideLocalReader.h"
#include "model/guide/GuideNetTask.h"
#include "model/reward/RewardKeys.h"
#include "protocol/CommandOf.h"
#include "protocol/combat.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/guide.pb.h"
#include "tables/ziv_guide_data.pb.h"
#include "tables/ziv_nickname_data.pb.h"

namespace {

using framework::Notifier;
namespace GuideCondType = model::GuideCondType;
using model::GuideDataProxy;
using model::GuideEventTask;
using Table = tbl::ziv_guide_data;

class GuideDriverTest : public ::testing::Test, public base::Owner {
protected:
    void SetUp() override {
        base::Diagnostics::getInstance().setHandler(
            [](base::Problem p, std::string_view text) { ADD_FAILURE() << base::problemName(p) << ": " << text; });
        framework::TimerManager::getInstance().start();
        framework::ToastSink::getInstance().setShow({*this, "toast", [](const std::string&) {}});
        (void)GuideEventTask::getInstance();
        auto& bus = Notifier::getInstance();
        bus.regist(GuideEvent::ShowStepAnim, Notifier::Stays<model::GuideStepAnimMsg>{
                                                 *this, "anim", [this](const model::GuideStepAnimMsg& m) {
                                                     announced.push_back(m.target + "@" + std::to_string(m.id));
                                                 }});
        bus.regist(GuideEvent::ShowDungeon,
                   Notifier::Stays<int>{*this, "story", [this](const int& id) { shown.push_back(id); }});
        bus.regist(GuideEvent::DungeonTutorial,
                   Notifier::Stays<int>{*this, "tutorial", [this](const int& id) { shown.push_back(-id); }});
    }
    static GuideDataProxy& proxy() { return GuideDataProxy::getInstance(); }
    static GuideEventTask& driver() { return GuideEventTask::getInstance(); }
    static void load(const Table& table) { model::GuideLocalReader::getInstance().loadInProxy(table, {}); }
    static Table::ziv_guide_normal_unit& mainStep(Table& t, int id, int group, int type, const std::string& cond) {
        auto& row = *t.add_guide_normal_rows();
        row.set_id(id);
        row.set_group(group);
        row.set_step_type(type);
        row.set_cond1(cond);
        row.set_anim1("res_gongnengyindao_Animation1");
        row.set_anim1_p("10,20");
        row.set_target1("mainui_drop");
        row.set_cond_end("click_btnmenu");
        return row;
    }
    static void startBattle(int id, int subId) {
        model::BattleStartData start;
        start.id = id;
        start.subId = subId;
        model::BattleManager::getInstance().setStartData(start);
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i)
            framework::TimerManager::getInstance().onEnterFrame(0.016);
    }
    static void town(std::vector<int> payload) { Notifier::getInstance().dispatchCmd(GuideEvent::Main, payload); }
    static void battle(std::vector<int> payload) { Notifier::getInstance().dispatchCmd(GuideEvent::Dungeon, payload); }

    base::Run run;
    std::vector<std::string> announced;
    std::vector<int> shown;  // stories by id, battle tutorials by minus their id
};

// The team level rises from 3 to 5: each level's key is marked and followed by its own launch pass, so the steps
// of levels 3 and 5 both launch, the higher one current afterwards; their parts come a frame later, each naming
// its own step, and a step launches once.
TEST_F(GuideDriverTest, ATeamLevelRiseMarksEveryLevelAndLaunchesInAscendingOrder) {
    Table t;
    mainStep(t, 10101, 1, 1, "teamlev_3");
    mainStep(t, 10302, 3, 1, "teamlev_5").set_target1("mainui_btnbag");
    mainStep(t, 10402, 4, 1, "teamlev_6");
    load(t);
    town({GuideCondType::Team, 3, 5});
    EXPECT_EQ(proxy().nowMainTutroialEventId, 10302);
    EXPECT_EQ(proxy().getMainTutorialVoById(10101)->hasDispatchEvent, 1);
    EXPECT_EQ(proxy().getMainTutorialVoById(10402)->hasDispatchEvent, 0);
    EXPECT_TRUE(announced.empty());
    frames(2);
    EXPECT_EQ(announced, (std::vector<std::string>{"mainui_drop@10101", "mainui_btnbag@10302"}));
    town({GuideCondType::Team, 3, 5});
    town({GuideCondType::Team, 6, 5});  // a fall marks nothing
    frames(2);
    EXPECT_EQ(announced.size(), 2u);
    EXPECT_EQ(proxy().getMainTutorialVoById(10402)->hasDispatchEvent, 0);
}

// Chained main steps follow "triggered_<id>"; a state condition is judged on every marking, whatever the key,
// and an event kind that the town does not have changes nothing.
TEST_F(GuideDriverTest, TriggersChainMainStepsAndStateConditionsAreJudgedOnEveryMarking) {
    Table t;
    mainStep(t, 10101, 1, 1, "teamlev_2");
    auto& next = mainStep(t, 10102, 1, 0, "triggered_10101");
    next.set_cond2("has_item_40001");
    mainStep(t, 10103, 1, 0, "triggered_10101").set_cond2("no_guide");
    load(t);
    town({GuideCondType::Kill, 5});
    town({GuideCondType::Trigger, 10101});
    EXPECT_EQ(proxy().getMainTutorialVoById(10102)->hasDispatchEvent, 0);  // the bag holds no 40001
    EXPECT_EQ(proxy().getMainTutorialVoById(10103)->hasDispatchEvent, 1);
    EXPECT_EQ(proxy().nowMainTutroialEventId, 10103);
}

// Into marks stories before tutorials; Begin and Round reach tutorials; a step whose second condition is not met
// waits, and a step that was shown is not announced again.
TEST_F(GuideDriverTest, BattleEventsLaunchStoriesAndTutorialsOnce) {
    Table t;
    auto& intro = *t.add_guide_dungeon_rows();
    intro.set_id(1);
    intro.set_cond1("into_dungeon_50000_1");
    auto& later = *t.add_guide_dungeon_rows();
    later.set_id(2);
    later.set_cond1("triggered_1");
    later.set_cond2("round_1_2");
    auto& chain = *t.add_tutorial_dungeon_rows();
    chain.set_id(100001);
    chain.set_cond1("begin_dungeon_50000_1");
    chain.set_cond2("round_1_1");
    load(t);
    startBattle(50000, 1);
    battle({GuideCondType::Into});
    EXPECT_EQ(shown, (std::vector<int>{1}));
    proxy().getStoryEventVoById(1)->hasExecute = 1;  // the drawing took it
    battle({GuideCondType::Begin});
    battle({GuideCondType::Trigger, 1});
    EXPECT_EQ(shown, (std::vector<int>{1}));
    battle({GuideCondType::Round, 1, 1});
    EXPECT_EQ(shown, (std::vector<int>{1, -100001}));
    battle({GuideCondType::Round, 1, 2});
    EXPECT_EQ(shown, (std::vector<int>{1, -100001, -100001, 2}));  // the tutorial was not taken by a drawing
}

// The kinds that carry a text build their keys from it; the battle's guide layer is made before a story or a
// tutorial is announced, and only when one is.
TEST_F(GuideDriverTest, TextKindsBuildTheirKeysAndTheBattleGuideLayerIsMadeBeforeAnAnnouncement) {
    Table t;
    const std::vector<std::string> keys = {"task_boss_3", "hp_hero_10000_50", "fight_boar_2", "skill_fire_1"};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto& row = *t.add_guide_dungeon_rows();
        row.set_id(static_cast<int>(i) + 1);
        row.set_cond1(keys[i]);
    }
    mainStep(t, 10101, 1, 1, "begin_arena");
    mainStep(t, 10201, 2, 1, "open_shop").set_target1("mainui_btnbag");
    load(t);
    std::vector<std::size_t> made;  // how many announcements there were each time the layer was made
    proxy().setSteps({.makeBattleGuideLayer = {*this, "layer", [&] { made.push_back(shown.size()); }}});
    driver().event_dungeon_task("boss", 2);
    EXPECT_TRUE(made.empty());
    driver().event_dungeon_task("boss", 3);
    driver().event_dungeon_hp("hero", 10000, 50);
    driver().event_dungeon_fight("boar", 2);
    driver().event_dungeon_skill("fire", 1);
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 2, 1, 2, 3, 1, 2, 3, 4}));  // nothing took them: each is offered again
    EXPECT_EQ(made, (std::vector<std::size_t>{0, 1, 3, 6}));
    driver().event_main_into("arena");
    EXPECT_EQ(proxy().nowMainTutroialEventId, 10101);
    driver().event_main_open("shop");
    EXPECT_EQ(proxy().nowMainTutroialEventId, 10201);
    proxy().setSteps({});
}

// A group's first step ends the current step by force as it launches, a later step of the group does not; the
// console's forced step is current and announced at once, whatever its conditions, and stays launchable.
TEST_F(GuideDriverTest, AGroupsFirstStepEndsTheCurrentStepByForceAndTheConsoleAnnouncesAtOnce) {
    Table t;
    mainStep(t, 10101, 1, 1, "teamlev_2");
    mainStep(t, 10102, 1, 0, "triggered_10101").set_target1("mainui_btnbag");
    mainStep(t, 10201, 2, 1, "teamlev_9").set_target1("mainguide");
    load(t);
    std::vector<int> forcedWhile;  // the current step each time the current one is ended by force
    proxy().setSteps(
        {.forceFinishEvent = {*this, "force", [&] { forcedWhile.push_back(proxy().nowMainTutroialEventId); }}});
    town({GuideCondType::Team, 2, 2});
    town({GuideCondType::Trigger, 10101});
    EXPECT_EQ(forcedWhile, (std::vector<int>{0}));
    EXPECT_EQ(proxy().nowMainTutroialEventId, 10102);
    frames(2);
    announced.clear();

    driver().forceExecuteMainTurtuial(10201);
    EXPECT_EQ(proxy().nowMainTutroialEventId, 10201);
    EXPECT_EQ(announced, (std::vector<std::string>{"mainguide@10201"}));
    EXPECT_EQ(proxy().getMainTutorialVoById(10201)->hasDispatchEvent, 0);
    EXPECT_EQ(forcedWhile.size(), 1u);
    town({GuideCondType::Team, 9, 9});
    EXPECT_EQ(forcedWhile, (std::vector<int>{0, 10201}));
    driver().forceExecuteMainTurtuial(99999);  // a step the guide does not have
    EXPECT_EQ(proxy().nowMainTutroialEventId, 10201);
    proxy().setSteps({});
}

// A won stage with a story after it: the story's plot record goes out before the story is announced, and the
// result waits for the story; a won stage without one shows its result at once.
TEST_F(GuideDriverTest, AWonStageRecordsItsStoryAfterVictoryBeforeShowingItAndHoldsTheResult) {
    Table t;
    auto& after = *t.add_guide_dungeon_rows();
    after.set_id(51011);
    after.set_cond1("pass_dungeon_10001_2");
    load(t);
    std::vector<int> plots;
    auto& sender = framework::ComSender::getInstance();
    sender.useTransport({*this, "wire", [&plots](std::uint32_t command, const std::string& bytes, int) {
                             pb::guide_plot_req request;
                             if (command == static_cast<std::uint32_t>(pb::commandOf<pb::guide_plot_req>()) &&
                                 request.ParseFromString(bytes))
                                 plots.push_back(static_cast<int>(request.id()));
                         }});
    sender.setSteps({.isGameStarted = {*this, "started", [] { return true; }}});
    int results = 0;
    model::GuideNetTask::getInstance().setSteps({.showBattleResult = {*this, "result", [&results] { ++results; }}});
    std::vector<std::size_t> plotsWhenShown;
    Notifier::getInstance().regist(
        GuideEvent::ShowDungeon,
        Notifier::Stays<int>{*this, "order", [&](const int&) { plotsWhenShown.push_back(plots.size()); }});

    startBattle(10001, 2);
    battle({GuideCondType::Pass, 10001, 2});
    EXPECT_EQ(plots, (std::vector<int>{51011}));
    EXPECT_EQ(shown, (std::vector<int>{51011}));
    EXPECT_EQ(plotsWhenShown, (std::vector<std::size_t>{1}));
    EXPECT_EQ(results, 0);

    startBattle(10001, 1);
    battle({GuideCondType::Pass, 10001, 1});
    EXPECT_EQ(results, 1);
    EXPECT_EQ(plots.size(), 1u);
    model::GuideNetTask::getInstance().setSteps({});
}

// A battle left while its story lies inside a replay range plays the range again; the prologue's end covers the
// town and any other battle's end uncovers it.
TEST_F(GuideDriverTest, ABattleEndResetsAnUnfinishedReplayRangeAndCoversOrUncoversTheTown) {
    Table t;
    for (int id = 1; id <= 3; ++id) {
        auto& row = *t.add_guide_dungeon_rows();
        row.set_id(id);
        row.set_cond1(id == 1 ? "into_dungeon_10001_1" : "triggered_" + std::to_string(id - 1));
        if (id != 2) row.set_is_replay(1);
    }
    load(t);
    auto* second = proxy().getStoryEventVoById(2);
    ASSERT_EQ(second->isSkipRecord, 1);
    proxy().getStoryEventVoById(1)->hasExecute = 1;
    second->hasExecute = 1;
    second->cout = 2;
    proxy().nowEventId = 2;
    auto& layers = framework::GameLayerMgr::getInstance();
    startBattle(10001, 1);
    layers.darkMainScene();
    Notifier::getInstance().dispatchCmd(CmdName::BATTLE_RSP_END);
    EXPECT_EQ(proxy().getStoryEventVoById(1)->hasExecute, 0);
    EXPECT_EQ(second->hasExecute, 0);
    EXPECT_EQ(second->cout, 0);
    EXPECT_FALSE(layers.isDark());

    startBattle(50000, 1);
    proxy().nowEventId = 0;
    Notifier::getInstance().dispatchCmd(CmdName::BATTLE_RSP_END);
    EXPECT_TRUE(layers.isDark());
    Notifier::getInstance().dispatchCmd(CmdName::ERR_SERVER, std::string("lost"));
    EXPECT_FALSE(layers.isDark());
}

// The opening's end hands the player over to the campaign 2.5 s later: every window closes and the map opens. A
// waiting window (the first-recharge offer that the opening asked for) is never closed unseen: the hand-over
// waits until the last waiting window has closed, and then closes what else is open.
TEST_F(GuideDriverTest, TheOpeningsHandOverToTheMapWaitsForTheWaitingWindows) {
    class Plain : public framework::WindowBase {
    public:
        static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<Plain>(); }
        void init() override {
            uiLayer = engine::ui::TouchGroup::create();
            addChild(uiLayer);
        }
    };
    static constexpr framework::WindowKey<> kQuests{"Quests"};
    static constexpr framework::WindowKey<> kLevelUp{"LevelUp"};
    using framework::WindowHelper::ContainerType;
    using framework::WindowHelper::OpenType;
    using framework::WindowHelper::WinType;
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<Plain>(CmdName::Reward_FirstRechargeView, ContainerType::right, WinType::second_unfull, OpenType::wait);
    rows.add<Plain>(kLevelUp, ContainerType::right, WinType::second_unfull, OpenType::wait);
    rows.add<Plain>(kQuests, ContainerType::right, WinType::first_unfull);
    rows.add<Plain>(CmdName::Dungeon_View, ContainerType::left, WinType::third_unfull);
    auto& windows = framework::WindowCtrl::getInstance();
    const auto seconds = [](double s) {
        for (double t = 0; t < s; t += 0.1)
            framework::TimerManager::getInstance().onEnterFrame(0.1);
    };

    // Nothing waits: 2.5 s after the opening every window is closed and the map is open.
    windows.open(kQuests);
    startBattle(50000, 1);
    Notifier::getInstance().dispatchCmd(CmdName::BATTLE_RSP_END);
    seconds(2.3);
    EXPECT_EQ(windows.openWins(), std::vector<std::string>{"Quests"});
    seconds(0.4);
    EXPECT_EQ(windows.openWins(), std::vector<std::string>{"Dungeon_View"});
    windows.closeAllWin();

    // The offer waits, with a level-up queued behind it: the map comes once both have closed, the quests closed.
    windows.open(kQuests);
    windows.open(CmdName::Reward_FirstRechargeView);
    windows.open(kLevelUp);
    Notifier::getInstance().dispatchCmd(CmdName::BATTLE_RSP_END);
    seconds(10);
    EXPECT_EQ(windows.openWins(), (std::vector<std::string>{"Quests", "Reward_FirstRechargeView"}));
    windows.close(CmdName::Reward_FirstRechargeView);
    EXPECT_EQ(windows.openWins(), (std::vector<std::string>{"Quests", "LevelUp"}));
    windows.close(kLevelUp);
    EXPECT_EQ(windows.openWins(), std::vector<std::string>{"Dungeon_View"});
    // The hand-over came once: a later waiting window's close leaves the map as it is.
    windows.open(kLevelUp);
    windows.close(kLevelUp);
    EXPECT_EQ(windows.openWins(), std::vector<std::string>{"Dungeon_View"});
}

// The first campaign battle is asked for behind a covered town: a refused start, or one that gets no reply,
// uncovers it, so that the player can act again.
TEST_F(GuideDriverTest, ARefusedBattleStartUncoversTheTown) {
    (void)driver();
    auto& layers = framework::GameLayerMgr::getInstance();
    layers.darkMainScene();
    pb::combat_start_rsp refused;
    refused.set_ret(pb::msg_ret::failed);
    framework::AttachedChanges none{nullptr};
    model::BattleManager::getInstance().onBattleStartRsp(refused, none);
    EXPECT_FALSE(layers.isDark());
}

// The speed-tip counter stays absent until the hint first shows; then each battle start raises it, up to 10.
TEST_F(GuideDriverTest, TheSpeedTipCounterCountsBattleStartsUpToTen) {
    auto& store = bridge::Global::getInstance();
    store.removeStringForKey(GuideDataProxy::kSpeedTipKey);
    (void)driver();
    Notifier::getInstance().dispatchCmd(CmdName::BATTLE_RSP_START);
    EXPECT_FALSE(store.getStringForKey(GuideDataProxy::kSpeedTipKey));
    store.setStringForKey(GuideDataProxy::kSpeedTipKey, "8");
    for (int i = 0; i < 3; ++i)
        Notifier::getInstance().dispatchCmd(CmdName::BATTLE_RSP_START);
    EXPECT_EQ(store.getStringForKey(GuideDataProxy::kSpeedTipKey), "10");
}

}  // namespace
