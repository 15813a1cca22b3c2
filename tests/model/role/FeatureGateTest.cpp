/*
 * Asks the feature gate whether a feature may open and checks the refusal texts, the opening
 * callback and the badges of newly unlocked features. The set-up loads one row per kind of
 * condition, then each test sets the role's level directly or hands the gate a list of recorded
 * ids. Those ids mix features and their view ids, which lie 90000 higher: a feature id opens the
 * feature, and its view id says that the badge has been seen.
 */
#include <gtest/gtest.h>

#include "RoleFixture.h"
#include "framework/Notifier.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/gate/ActivateLocalReader.h"
#include "model/role/RoleKeys.h"
#include "protocol/role.pb.h"
#include "tables/ziv_activate_data.pb.h"

namespace test {
namespace {

namespace ActivateCfg = model::ActivateCfg;
using model::ActivateDataProxy;

class FeatureGateTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        tbl::ziv_activate_data table;
        // The preview starts at level 12, but its text is filled with the 15 of the first
        // condition.
        row(table, ActivateCfg::Arena, "teamlev_15", "", "Unlocks at team Lv.%d", "teamlev_12", "Arena at Lv.%s");
        row(table, ActivateCfg::Guild, "teamlev_10", "herolev_5", "Team Lv.%s first");
        // Two team levels in one row let a role of level 5 meet the first condition and fail the
        // second.
        row(table, ActivateCfg::Tower, "teamlev_5", "teamlev_9", "Lv.%s");
        row(table, ActivateCfg::Diff2, "dungeonpass_19905_2", "", "Clear %s (%s) first");
        for (const int id : {ActivateCfg::Authenticate, ActivateCfg::Enchant, ActivateCfg::Inlay, ActivateCfg::Upgrade})
            row(table, id, "teamlev_30", "", "%s %s %d");  // one placeholder too many for the level
        model::ActivateLocalReader::getInstance().loadInProxy(table);
        framework::Notifier::getInstance().regist(CmdName::MAIN_SHOW_NEWS_IMG,
                                                  {owner, "img", [this](const int& id) { shownBadges.push_back(id); }});
    }
    static void row(tbl::ziv_activate_data& table, int id, const std::string& cond1, const std::string& cond2,
                    const std::string& forbid, const std::string& left = "", const std::string& preview = "") {
        auto& r = *table.add_activate_item_rows();
        r.set_id(id);
        r.set_view_id(id + 90000);
        r.set_cond1(cond1);
        r.set_cond2(cond2);
        r.set_forbid1(forbid);
        r.set_left_cond1(left);
        r.set_perpare_forbid(preview);
    }
    ActivateDataProxy& gate = ActivateDataProxy::getInstance();
    std::vector<int> shownBadges;
};

TEST_F(FeatureGateTest, TheTeamLevelMustReachTheConditionsLevel) {
    role(14, 0, 0);
    int opened = 0;
    const base::Callback<void()> onOpen{owner, "open", [&] { ++opened; }};
    // A refusal shows the text and leaves the callback alone, which is why opened is still 1 after
    // the successful call further down.
    EXPECT_FALSE(gate.isCanOpen(ActivateCfg::Arena, onOpen));
    EXPECT_EQ(toasts, std::vector<std::string>{"Unlocks at team Lv.15"});
    EXPECT_FALSE(gate.isCanOpen(ActivateCfg::Arena, onOpen, false));
    EXPECT_EQ(toasts.size(), 1u) << "showAlert false keeps the text back";
    role(15, 0, 0);
    EXPECT_TRUE(gate.isCanOpen(ActivateCfg::Arena, onOpen));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(gate.getEventVoById(ActivateCfg::Arena)->hasExecute, 0) << "passing the gate unlocks nothing";
    EXPECT_EQ(gate.getEventVoById(ActivateCfg::Arena)->leftCond->forbid, "Arena at Lv.15")
        << "the preview tells the level of the first condition";
}

TEST_F(FeatureGateTest, ARecordedFeatureOpensWhateverItsConditionsSay) {
    role(1, 0, 0);
    // Level 1 is far below the 15 that the row asks for, so the record alone opens the feature.
    gate.setHadBeenDoneList({ActivateCfg::Arena});
    EXPECT_TRUE(gate.isCanOpen(ActivateCfg::Arena));
    EXPECT_TRUE(toasts.empty());
}

TEST_F(FeatureGateTest, AnUnmetSecondConditionRefusesWithAnEmptyText) {
    role(5, 0, 0);
    EXPECT_FALSE(gate.isCanOpen(ActivateCfg::Tower));
    // The refusal still sends one toast, with no text in it: the list has one empty entry and is
    // not itself empty.
    EXPECT_EQ(toasts, std::vector<std::string>{""});
    // Level 10 meets the first condition of Guild. Its herolev_5 is not checked here, although the
    // test sets up no hero.
    role(10, 0, 0);
    EXPECT_TRUE(gate.isCanOpen(ActivateCfg::Guild)) << "a hero-level condition is not the gate's to guard";
}

TEST_F(FeatureGateTest, AStageNotPassedKeepsItsFeatureClosedAndTextsTolerateBadPlaceholders) {
    role(60, 0, 0);
    EXPECT_FALSE(gate.isCanOpen(ActivateCfg::Diff2));
    // The unknown stage name becomes an empty string, which leaves two spaces after "Clear", while
    // the 2 at the end of the condition becomes Nightmare.
    EXPECT_EQ(toasts.back(), "Clear  (Nightmare) first") << "a stage the campaign does not know has no name";
    // The level takes the first placeholder and the surplus ones stay as they are. The gate has
    // not been asked about Enchant, so this text does not depend on an isCanOpen call.
    EXPECT_EQ(gate.getEventVoById(ActivateCfg::Enchant)->condTbl[0].forbid, "30 %s %d");
    EXPECT_FALSE(gate.isCanOpen(12345)) << "a feature without a row stays closed";
}

TEST_F(FeatureGateTest, BadgesShowUntilSeenAndAreRecordedOnce) {
    role(1, 0, 0);
    // Arena comes with its view id, so its badge counts as seen. Guild comes without one, so its
    // badge is shown.
    gate.setHadBeenDoneList({ActivateCfg::Arena, ActivateCfg::Arena + 90000, ActivateCfg::Guild});
    EXPECT_EQ(shownBadges, std::vector<int>{ActivateCfg::Guild + 90000});

    std::vector<int> hidden;
    framework::Notifier::getInstance().regist(CmdName::MAIN_HIDE_NEWS_IMG,
                                              {owner, "hide", [&](const int& id) { hidden.push_back(id); }});
    gate.setEventVoDoneViewNew(ActivateCfg::Guild + 90000);
    // Time moves on so that the missing second request cannot be put down to two calls at the same
    // instant.
    clock.advance(200);
    gate.setEventVoDoneViewNew(ActivateCfg::Guild + 90000);
    // An id that belongs to no loaded feature sends no request and hides no badge.
    gate.setEventVoDoneViewNew(999999);
    const auto recorded = sentOf<pb::role_activate_req>();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].activate_id(), ActivateCfg::Guild + 90000);
    EXPECT_EQ(hidden, std::vector<int>{ActivateCfg::Guild + 90000});
}

TEST_F(FeatureGateTest, TheForgeKeepsItsMarkWhileOneOfItsBadgesIsPending) {
    role(1, 0, 0);
    // Level 1 is below the 30 of the four forge rows, so this list alone unlocks three of them.
    // Upgrade stays locked and must not hold the mark back.
    gate.setHadBeenDoneList({ActivateCfg::Enchant, ActivateCfg::Inlay, ActivateCfg::Authenticate});
    std::vector<int> pending;
    gate.showForgeNewImg({owner, "forge", [&](int badge) { pending.push_back(badge); }});
    EXPECT_EQ(pending, (std::vector<int>{100009, 100011, 100005}));
    gate.setEventVoDoneViewNew(100009);
    EXPECT_FALSE(gate.isCanHideForgetNew()) << "the gems badge is still pending";
    clock.advance(200);
    gate.setEventVoDoneViewNew(100011);
    clock.advance(200);
    gate.setEventVoDoneViewNew(100005);
    EXPECT_TRUE(gate.isCanHideForgetNew()) << "advance is locked, the others seen";
    EXPECT_EQ(gate.getForgeHideTbl(), std::vector<int>{5});
}

}  // namespace
}  // namespace test
