/*
 * Drives the unlocking of features from team level rises and stage passes, then reads the outcome
 * from three places: hasExecute on the gate's records, the requests sent, and the preview
 * notifications. A condition that is met leaves a mark, and a feature unlocks once its conditions
 * are all marked, so the order of level and stage events matters. The first team record after the
 * set-up only fixes the known level, so most tests send one level before the rise they study.
 */
#include <gtest/gtest.h>

#include "RoleFixture.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "model/battle/BattleManager.h"
#include "model/core/ActivateKeys.h"
#include "model/core/BattleEnums.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/gate/ActivateLocalReader.h"
#include "model/gate/ActivateNetTask.h"
#include "model/team/TeamManager.h"
#include "protocol/role.pb.h"
#include "tables/ziv_activate_data.pb.h"

namespace test {
namespace {

using model::ActivateDataProxy;

// Features at team levels 10 and 12, one with a preview from level 5, and one that also needs a stage.
class ActivateEventTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        tbl::ziv_activate_data table;
        row(table, 10003, "teamlev_10", "", "teamlev_5");
        row(table, 10004, "teamlev_12", "");
        row(table, 10008, "teamlev_11", "dungeonpass_10105_1");
        model::ActivateLocalReader::getInstance().loadInProxy(table);
        // The result is dropped: the call is there so that the task exists before a test raises a
        // level or ends a battle without naming it.
        model::ActivateEventTask::getInstance();
        auto& notifier = framework::Notifier::getInstance();
        notifier.regist(CmdName::MAIN_SHOW_ACTIVATE_ITEM,
                        {owner, "show", [this](const int& id) { preview.push_back(id); }});
        // Shows and hides share one list. A hide is stored as the negated id, so -10003 means that
        // 10003 was hidden.
        notifier.regist(CmdName::MAIN_HIDE_ACTIVATE_ITEM,
                        {owner, "hide", [this](const int& id) { preview.push_back(-id); }});
    }
    static void row(tbl::ziv_activate_data& table, int id, const std::string& cond1, const std::string& cond2,
                    const std::string& left = "") {
        auto& r = *table.add_activate_item_rows();
        r.set_id(id);
        r.set_view_id(id + 90000);
        r.set_cond1(cond1);
        r.set_cond2(cond2);
        r.set_left_cond1(left);
    }
    // Goes through the team manager's own record handling, so the rise is noticed. The fixture's
    // role() writes the fields directly and triggers no unlock.
    static void levelTo(int lev) {
        pb::team_base_info team;
        team.set_lev(lev);
        model::TeamManager::getInstance()._initBaseData(team);
    }
    ActivateDataProxy& gate = ActivateDataProxy::getInstance();
    std::vector<int> preview;
};

TEST_F(ActivateEventTest, ALevelRiseMarksEveryLevelBetweenAndUnlocksWhatItCompletes) {
    levelTo(9);  // the first record of the run is the known level: nothing unlocks
    EXPECT_EQ(gate.getEventVoById(10003)->hasExecute, 0);
    // The rise from 9 to 12 passes 10, 11 and 12 in one record. That completes 10003 and 10004,
    // while 10008 gets its level 11 mark and still lacks its stage.
    levelTo(12);
    EXPECT_EQ(gate.getEventVoById(10003)->hasExecute, 1);
    EXPECT_EQ(gate.getEventVoById(10004)->hasExecute, 1);
    EXPECT_EQ(gate.getEventVoById(10008)->hasExecute, 0) << "its stage is not passed";
    EXPECT_TRUE(sentOf<pb::role_activate_req>().empty()) << "the records go out after their delays";
    // The previewed feature is hidden once unlocked.
    EXPECT_NE(std::ranges::find(preview, -10003), preview.end());

    // The stage pass completes the third feature.
    // Each record waits 1000 ms times its feature's place in the whole table, not among those unlocked now.
    auto& timers = framework::TimerManager::getInstance();
    timers.start();
    // Collects every activation request since the start of the test, so each later expectation
    // lists the earlier ids again.
    auto sentIds = [&] {
        std::vector<int> ids;
        for (const auto& r : sentOf<pb::role_activate_req>())
            ids.push_back(static_cast<int>(r.activate_id()));
        return ids;
    };
    // Moves the clock and the frame time by the same 100 ms per turn, clock first, so that
    // wait(900) runs nine frames.
    auto wait = [&](int ms) {
        for (int t = 0; t < ms; t += 100) {
            clock.advance(100);
            timers.onEnterFrame(0.1);
        }
    };
    wait(900);
    EXPECT_TRUE(sentIds().empty());
    // Now 1100 ms have passed: beyond the 1000 ms of 10003, first in the table, and short of the
    // 2000 ms of 10004, second in it.
    wait(200);
    EXPECT_EQ(sentIds(), std::vector<int>{10003});
    wait(1000);
    EXPECT_EQ(sentIds(), (std::vector<int>{10003, 10004}));

    // No new level record is needed here, because the level 11 mark left by the earlier rise still
    // counts.
    model::ActivateEventTask::getInstance().event_dungeon_pass({10105, 1});
    EXPECT_EQ(gate.getEventVoById(10008)->hasExecute, 1);
}

TEST_F(ActivateEventTest, ClosingAFeatureWindowForgetsTheMarksOfLockedFeatures) {
    levelTo(10);
    // 10003 asks for level 10, which the first record had already reached. It still counts as
    // unlocked after this rise.
    levelTo(11);  // marks teamlev_11, the first half of 10008, and unlocks 10003
    EXPECT_EQ(gate.getEventVoById(10008)->hasExecute, 0);
    gate.cleanCond();  // what the new-feature window does as it closes
    EXPECT_EQ(gate.getEventVoById(10003)->hasExecute, 1) << "an unlocked feature keeps its state";
    // The same call unlocks 10008 in the first test. Here it supplies the stage half alone, since
    // cleanCond has removed the level half.
    model::ActivateEventTask::getInstance().event_dungeon_pass({10105, 1});
    EXPECT_EQ(gate.getEventVoById(10008)->hasExecute, 0) << "its level mark was cleared and is not marked again";
}

TEST_F(ActivateEventTest, OnlyAWonBattleThatIsNoReplayPassesItsStage) {
    levelTo(9);
    // Marks level 11 beforehand, so that the stage is the one thing 10008 still waits for in the
    // three battles below.
    levelTo(11);
    auto& battles = model::BattleManager::getInstance();
    const auto leave = [&](int result, bool observed) {
        battles.setStartData(model::BattleStartData{{.id = 10105, .subId = 1}});
        battles.setIsOB(observed);
        battles.setBattleResultData(model::BattleResultData{.resultType = result});
        battles.reqBattleEnd();
    };
    leave(model::BattleResultType::FAIL, false);
    EXPECT_EQ(gate.getEventVoById(10008)->hasExecute, 0) << "a lost battle";
    leave(model::BattleResultType::VICTORY, true);
    EXPECT_EQ(gate.getEventVoById(10008)->hasExecute, 0) << "a replay";
    // The win comes last because an unlocked feature keeps its state and would hide the result of
    // the other two cases. It differs from the replay in the observed flag alone.
    leave(model::BattleResultType::VICTORY, false);
    EXPECT_EQ(gate.getEventVoById(10008)->hasExecute, 1);
}

TEST_F(ActivateEventTest, TheStartShowsThePreviewOfAFeatureBetweenItsTwoLevels) {
    // Level 8 lies between the preview level 5 and the unlock level 10 of 10003. The other two
    // rows have no preview condition, so the list holds one id.
    role(8, 0, 0);
    model::ActivateEventTask::getInstance().initPerpareItem();
    EXPECT_EQ(preview, std::vector<int>{10003});
    preview.clear();
    role(10, 0, 0);
    // Clears the mark on the preview condition, so that the empty list below comes from level 10
    // being reached and not from a preview already done.
    gate.getEventVoById(10003)->leftCond->isDone = 0;
    model::ActivateEventTask::getInstance().initPerpareItem();
    EXPECT_TRUE(preview.empty());
}

}  // namespace
}  // namespace test
