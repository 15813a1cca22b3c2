// The guide's reader and model against small tables worked out by hand: parts, labels and completion counts,
// replay ranges, the opening battle's stones and heroes, groups, the server's records at login, the battle's
// questions, the offer to a late window, random names and the VIP speed hint.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Diagnostics.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "bridge/Global.h"
#include "engine/scene/Node.h"
#include "model/battle/BattleManager.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideLocalReader.h"
#include "model/guide/GuideStepReport.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "protocol/bag.pb.h"
#include "protocol/error_code.pb.h"
#include "support/Replies.h"
#include "tables/ziv_guide_data.pb.h"
#include "tables/ziv_nickname_data.pb.h"

namespace {

using model::GuideDataProxy;
using model::GuideEventVo;
using Table = tbl::ziv_guide_data;

// Shared ground for the guide's model tests. Being an Owner, the fixture can stand as the owner of
// the callbacks that a test hands to the proxy. What a test puts into the role data counts as the
// server's login state, so it must be written before load() reads it.
class GuideModelTest : public ::testing::Test, public base::Owner {
protected:
    void SetUp() override {
        base::Diagnostics::getInstance().setHandler(
            [](base::Problem p, std::string_view text) { ADD_FAILURE() << base::problemName(p) << ": " << text; });
        // Zero stands for a player who has not chosen a name yet, and only then does a load take
        // over the nickname rows. The names test sets it to 1 and finds the lists empty.
        base_()._hasCreateName = 0;
        // The features below the guide read its progress, as the guide's registration hands it over.
        model::GuideProgress::getInstance().setSteps(model::guide::progressSteps(*this));
    }
    static model::RoleBaseData& base_() { return model::CharacterManager::getInstance().getBaseData(); }
    static GuideDataProxy& proxy() { return GuideDataProxy::getInstance(); }
    // Goes through the real reader into the proxy, so the tests see parsed rows and not hand-made
    // objects. Only the first load of a run has an effect, so a test that needs a second table
    // must open another base::Run first.
    static void load(const Table& table, const tbl::ziv_nickname_data& names = {}) {
        model::GuideLocalReader::getInstance().loadInProxy(table, names);
    }
    // Adds a main step with one condition, one placed part with its target, and an end condition.
    // The returned reference points into the table, so a test can add or replace columns, but must
    // do so before load().
    static Table::ziv_guide_normal_unit& mainStep(Table& t, int id, int group, int type) {
        auto& row = *t.add_guide_normal_rows();
        row.set_id(id);
        row.set_group(group);
        row.set_step_type(type);
        row.set_cond1("teamlev_3");
        row.set_anim1("res_gongnengyindao_Animation1");
        row.set_anim1_p("10,20");
        row.set_target1("mainui_drop");
        row.set_cond_end("click_btnmenu");
        return row;
    }
    // Adds a story with nothing but its id and first condition. Parts, labels, the screen action
    // and the end condition stay unset, so whatever a test counts comes from the columns it sets
    // itself.
    static Table::ziv_guide_dungeon_unit& story(Table& t, int id, const std::string& cond) {
        auto& row = *t.add_guide_dungeon_rows();
        row.set_id(id);
        row.set_cond1(cond);
        return row;
    }

    // As a member it is built before SetUp() touches the singletons, and since gtest builds a new
    // fixture for each test, no test sees the guide progress of another.
    base::Run run;
};

// Follows the text columns of two stories through the reader. Underscores separate the pieces of
// conditions, animations and labels, while commas separate the numbers of a position.
TEST_F(GuideModelTest, AStoryRowGivesItsPartsLabelsAndCount) {
    Table t;
    auto& walker = story(t, 1, "into_dungeon_10001_1");
    walker.set_anim1("res_walker_run");
    // Five numbers make the part walk: it starts at 100,200 and goes to 300,200 with a move time
    // of 1.5. The walk counts as an action of its own in the total.
    walker.set_anim1_p("100,200,300,200,1.5");
    walker.set_anim1_repeat(1);
    walker.set_lab1("Knight_Hello hero");
    walker.set_cond_end("time_500");
    auto& two = story(t, 2, "triggered_1");
    two.set_cond2("round_1_1");
    two.set_lab1("A_first");
    // Both label columns are filled on purpose: the text kept is that of the later column, yet
    // each of them counts. With the screen action this gives 1 + 1 + 1 = 3.
    two.set_lab3("B_second_her words");
    two.set_screen("right,200,1");
    two.set_anim2("story_10001");  // no position: the slot is not used
    load(t);

    const auto* s1 = proxy().getStoryEventVoById(1);
    // An ASSERT and not an EXPECT, because the lines below go through the pointer and a missing
    // story would crash the whole test program.
    ASSERT_NE(s1, nullptr);
    ASSERT_EQ(s1->animTbl.size(), 1U);
    const auto& part = s1->animTbl.front();
    EXPECT_EQ(part.type, "res");
    EXPECT_EQ(part.path, "ui/guide/walker.ExportJson");
    EXPECT_EQ(part.name, "walker");
    EXPECT_EQ(part.play, "run");
    EXPECT_EQ(part.x, 100);
    EXPECT_EQ(part.y, 200);
    EXPECT_EQ(part.x2, 300);
    EXPECT_EQ(part.y2, 200);
    EXPECT_EQ(part.moveTime, 1.5);
    EXPECT_EQ(part.rep, 1);
    EXPECT_EQ(s1->labTbl, (std::vector<std::string>{"Knight", "Hello hero"}));
    EXPECT_EQ(s1->total, 3);  // the slot, its walk, the label
    EXPECT_EQ(s1->endCond.type, "time");
    EXPECT_EQ(s1->endCond.number(0), 500);
    ASSERT_EQ(s1->condTbl.size(), 1U);
    EXPECT_EQ(s1->condTbl[0].type, "into");
    EXPECT_EQ(s1->condTbl[0].params, (std::vector<std::string>{"dungeon", "10001", "1"}));

    const auto* s2 = proxy().getStoryEventVoById(2);
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(s2->condTbl.size(), 2U);
    EXPECT_EQ(s2->labTbl, (std::vector<std::string>{"B", "second", "her words"}));  // the last label column
    EXPECT_EQ(s2->total, 3);                                                        // two labels and the screen action
    EXPECT_TRUE(s2->animTbl.empty());
}

// One row uses all six animation slots, each for another kind or way, to show which piece of the
// text ends up in which field.
TEST_F(GuideModelTest, WaysAndKindsFillTheirFields) {
    Table t;
    auto& row = story(t, 5, "into_dungeon_1_1");
    // The fourth piece is the scale, here 0.5. The second slot leaves it out and gets 1.
    row.set_anim1("res_elf_attack_0.5");
    row.set_anim1_p("1,2");
    // Two ways in one text: "turn" mirrors the part, giving flip -1, and "gap" takes the two
    // numbers after it as from 5 and to 1.
    row.set_anim1_way("x_turn_gap_5_1");
    row.set_anim2("res_elf_stand");
    row.set_anim2_p("3,4");
    row.set_anim3("finger_01");
    // For a finger the numbers are read in pairs as the points of its path, 10,20 and 30,40, and
    // the odd one left over, 0.8, is the move time.
    row.set_anim3_p("10,20,30,40,0.8");
    row.set_anim4("dark");
    row.set_anim4_p("480,320");
    row.set_anim4_way("shake_x_x_0.3");
    row.set_anim5("close_all");
    row.set_anim5_p("0,0");
    row.set_anim5_delay("till_x_12");
    row.set_anim6("spin_x");  // a kind outside the table: counted, not drawn
    row.set_anim6_p("0,0");
    load(t);
    const auto* s = proxy().getStoryEventVoById(5);
    ASSERT_NE(s, nullptr);
    // The unknown kind is left out of the list but still counted in the total. It sits in the last
    // slot, so the indexes below still match the slots: index 0 is slot 1 and index 4 is slot 5.
    ASSERT_EQ(s->animTbl.size(), 5U);
    const auto& gap = s->animTbl[0];
    EXPECT_EQ(gap.flip, -1);
    EXPECT_EQ(gap.scale, 0.5);
    EXPECT_EQ(gap.gap, "gap");
    EXPECT_EQ(gap.from, 5);
    EXPECT_EQ(gap.to, 1);
    EXPECT_EQ(s->animTbl[1].flip, 1);
    EXPECT_EQ(s->animTbl[1].scale, 1);
    EXPECT_FALSE(s->animTbl[1].gap);
    const auto& finger = s->animTbl[2];
    EXPECT_EQ(finger.path, "ui/guide/guide/guide_01.png");
    EXPECT_EQ(finger.moveTbl, (std::vector<model::GuidePoint>{{10, 20}, {30, 40}}));
    EXPECT_EQ(finger.moveTime, 0.8);
    EXPECT_EQ(s->animTbl[3].play, "shake");
    EXPECT_EQ(s->animTbl[3].delay, 0.3);
    // No column of the row holds 50, so this value comes from the reader and not from the table.
    EXPECT_EQ(s->animTbl[3].scale, 50);
    EXPECT_EQ(s->animTbl[4].where, "all");
    EXPECT_EQ(s->animTbl[4].delayWay, (std::vector<std::string>{"till", "x", "12"}));
    EXPECT_EQ(s->total, 7);  // six used slots, one of them a trace with three or more pieces
}

// The flag stands only on the two ends of a range: 31 opens it and 34 closes it. Stories 30 and 35
// lie just outside and show that the range does not spill over on either side.
TEST_F(GuideModelTest, AReplayPairMarksItsStories) {
    Table t;
    for (const int id : {30, 31, 32, 33, 34, 35}) {
        auto& row = story(t, id, "triggered_" + std::to_string(id - 1));
        row.set_is_replay(id == 31 || id == 34 ? 1 : 0);
    }
    load(t);
    // The opening story and those inside the range point forward to its end. The closing story is
    // not among them: it alone is the recorded one and carries the way back and the full list.
    for (const int id : {31, 32, 33}) {
        const auto* s = proxy().getStoryEventVoById(id);
        EXPECT_EQ(s->isSkipRecord, 1) << id;
        EXPECT_EQ(s->replayEndId, 34) << id;
    }
    const auto* last = proxy().getStoryEventVoById(34);
    EXPECT_EQ(last->isRecord, 1);
    EXPECT_EQ(last->isSkipRecord, 0);
    EXPECT_EQ(last->replayBeginId, 31);
    EXPECT_EQ(last->replayTbl, (std::vector<int>{31, 32, 33, 34}));
    for (const int id : {30, 35}) {
        EXPECT_EQ(proxy().getStoryEventVoById(id)->isSkipRecord, 0) << id;
        EXPECT_TRUE(proxy().getStoryEventVoById(id)->replayTbl.empty()) << id;
    }
}

// The first ten rows fill the board and the rest are cut into threes. Of 17 rows 7 are left,
// giving 3, 3 and 1; of 16 rows 6 are left, giving 3 and 3 with no empty batch at the end.
TEST_F(GuideModelTest, StonesComeAsTenThenBatchesOfThree) {
    for (const auto& [rows, batches] :
         {std::pair{17, std::vector<int>{3, 3, 1}}, std::pair{16, std::vector<int>{3, 3}}}) {
        // Without a run of its own the second table would be ignored, since a load after the first
        // changes nothing, and the checks would see the 17 rows again.
        base::Run fresh;  // a new model for each table
        Table t;
        for (int i = 1; i <= rows; ++i)
            t.add_guide_stone_rows()->set_gem_type(1 + i % 6);
        load(t);
        const auto& init = proxy().getInitGemList();
        ASSERT_EQ(init.size(), 10U);
        EXPECT_EQ(init.front().id, 1);
        EXPECT_EQ(init.back().id, 10);
        // Row 2 has the gem type 1 + 2 % 6 = 3, which shows that the stones keep the order of
        // their rows.
        EXPECT_EQ(init[1].gemType, 3);
        const auto& refill = proxy().getWaitGemList();
        ASSERT_EQ(refill.size(), static_cast<std::size_t>(rows - 10));
        // Numbering starts again at 1 for the refill stones, so an id alone does not tell a refill
        // stone from one of the first ten.
        EXPECT_EQ(refill.front().id, 1);
        EXPECT_EQ(refill.back().id, rows - 10);
        EXPECT_EQ(proxy().getWaitGemNumList(), batches);
    }
}

TEST_F(GuideModelTest, OpeningHeroesKeepTheirAttributesByBattleSlot) {
    Table t;
    auto& hero = *t.add_guide_hero_rows();
    hero.set_base_id(10001);
    hero.set_lev(5);
    hero.set_stars(2);
    hero.set_hp_max(1200);
    hero.set_atk(150);
    hero.set_suck_blood(7);
    hero.set_act_skill1(101);
    hero.set_hurt_audio_id(30);
    hero.set_battle_pos(3);
    // A copy and not a reference, so changing the base id leaves the first row as it was and the
    // two rows differ in nothing but that id.
    auto later = hero;
    later.set_base_id(10002);
    *t.add_guide_hero_rows() = later;  // the same slot: the later row wins
    t.add_dungeon_tips_rows()->set_speed_tips("speed_10020_2");
    load(t);
    const auto& heroes = proxy().getHeroes();
    ASSERT_EQ(heroes.size(), 1U);
    const auto& h = heroes.at(3);
    EXPECT_EQ(h.base_id, 10002);
    EXPECT_EQ(h.id, 10002);
    EXPECT_EQ(h.cur_lev, 5);
    EXPECT_EQ(h.cur_stars, 2);
    EXPECT_EQ(h.hurt_audio_id, 30);
    ASSERT_TRUE(h.attrs);
    // The single hp_max column fills both entries, so an opening hero enters the fight with full
    // health.
    EXPECT_EQ(h.attrs->at("hp"), 1200);
    EXPECT_EQ(h.attrs->at("hp_cur"), 1200);
    EXPECT_EQ(h.attrs->at("atk"), 150);
    EXPECT_EQ(h.attrs->at("suck_blood"), 7);
    // Most of these columns were never set in the row. They are entered all the same, so a lookup
    // of any of them with at() finds a value.
    EXPECT_EQ(h.attrs->size(), 23U);  // hp, hp_cur and the 21 other columns
    EXPECT_EQ(proxy().speedTips.dungeonId, 10020);
    EXPECT_EQ(proxy().speedTips.diff, 2);
}

// The server may know just one step of a group. Here 10302 is recorded, and 10301 before it and
// 10303 after it count as done too, while group 4 stays open.
TEST_F(GuideModelTest, OneRecordedStepMarksItsWholeGroupAtLogin) {
    Table t;
    mainStep(t, 10301, 3, 1).set_cond2("triggered_1");
    mainStep(t, 10302, 3, 0);
    mainStep(t, 10303, 3, 2);
    mainStep(t, 10401, 4, 1);
    story(t, 77, "into_dungeon_1_1");
    auto& tutorial = *t.add_tutorial_dungeon_rows();
    tutorial.set_id(77);
    tutorial.set_cond1("begin_dungeon_1_1");
    // 99999 belongs to no row of the table. A record of an unknown step has to be passed over
    // without a problem report, which would fail the test.
    base_()._guideList = {10302, 99999};
    // One plot record covers both tables: the story and the battle tutorial share the id 77 and
    // both come out as done.
    base_()._plotList = {77};
    load(t);

    const auto& group = proxy().getMainGroupVoById(3);
    EXPECT_EQ(group.beginId, 10301);
    EXPECT_EQ(group.memberTbl, (std::vector<int>{10301, 10302, 10303}));
    for (const int id : {10301, 10302, 10303}) {
        const auto* step = proxy().getMainTutorialVoById(id);
        EXPECT_EQ(step->hasExecute, 1) << id;
        EXPECT_EQ(step->hasDispatchEvent, 1) << id;
        // A finished step keeps its place in the order and its conditions, but has no parts left
        // to draw.
        EXPECT_TRUE(step->animTbl.empty()) << id;
    }
    const auto* other = proxy().getMainTutorialVoById(10401);
    EXPECT_EQ(other->hasExecute, 0);
    ASSERT_EQ(other->animTbl.size(), 1U);
    EXPECT_EQ(other->animTbl[0].target, "mainui_drop");
    EXPECT_EQ(proxy().getMainTutorialVoById(10301)->condTbl.size(), 2U);
    EXPECT_EQ(proxy().getStoryEventVoById(77)->hasExecute, 1);
    EXPECT_EQ(proxy().getDungeonTutorialVoById(77)->hasExecute, 1);
    EXPECT_EQ(proxy().getDungeonTutorialVoById(77)->hasEndExecute, 1);
    std::vector<int> order;
    for (const auto* step : proxy().getMainTutorialVoArr())
        order.push_back(step->id);
    EXPECT_EQ(order, (std::vector<int>{10301, 10302, 10303, 10401}));
    // With no current step the answer is an empty optional and not group 0. Once 10401 is current,
    // its group 4 comes back.
    EXPECT_EQ(proxy().getNowGroupId(), std::nullopt);
    proxy().nowMainTutroialEventId = 10401;
    EXPECT_EQ(proxy().getNowGroupId(), 4);
}

// The questions take a stage and its difficulty, and both must match the numbers in the condition.
// The story questions answer with the story's id, the tutorial ones with yes or no.
TEST_F(GuideModelTest, TheBattleAsksForStoriesAndTutorialsOfItsStage) {
    Table t;
    story(t, 1, "into_dungeon_10001_1");
    story(t, 2, "pass_dungeon_10001_2");
    story(t, 3, "into_dungeon_10002_1").set_cond2("triggered_9");  // two conditions: not a story before the fight
    auto& tutorial = *t.add_tutorial_dungeon_rows();
    tutorial.set_id(40);
    tutorial.set_cond1("begin_dungeon_10001_1");
    tutorial.set_cond2("round_1_2");
    auto& lone = *t.add_tutorial_dungeon_rows();
    lone.set_id(41);
    lone.set_cond1("begin_dungeon_10003_1");
    load(t);

    EXPECT_EQ(proxy().isHasPerStoryDungeon(10001, 1), 1);
    EXPECT_EQ(proxy().isHasPerStoryDungeon(10001, 2), std::nullopt);
    EXPECT_EQ(proxy().isHasPerStoryDungeon(10002, 1), std::nullopt);
    EXPECT_EQ(proxy().isHasPosStoryDungeon(10001, 2), 2);
    proxy().getStoryEventVoById(2)->hasExecute = 1;
    EXPECT_EQ(proxy().isHasPosStoryDungeon(10001, 2), std::nullopt);

    auto& battles = model::BattleManager::getInstance();
    // "round_1_2" names the wave first and then the round, so the stones are under control only at
    // wave 1, round 2. One round later, or once the tutorial has ended, they are free again.
    battles.setWaveIndex(1);
    battles.setRoundIndex(2);
    EXPECT_TRUE(proxy().isControlStoneByTutorial(10001, 1));
    battles.setRoundIndex(3);
    EXPECT_FALSE(proxy().isControlStoneByTutorial(10001, 1));
    battles.setRoundIndex(2);
    proxy().getDungeonTutorialVoById(40)->hasEndExecute = 1;
    EXPECT_FALSE(proxy().isControlStoneByTutorial(10001, 1));
    battles.setRoundIndex(1);
    EXPECT_FALSE(proxy().isControlStoneByTutorial(10003, 1));  // no round condition
    EXPECT_TRUE(proxy().isHasPerTutorialDungeon(10003, 1));
    EXPECT_FALSE(proxy().isHasPerTutorialDungeon(10004, 1));

    // A battle's start clears the conditions of what was not shown yet.
    proxy().getStoryEventVoById(1)->condTbl[0].isDone = 1;
    // Story 2 was marked as executed above, so its condition keeps its mark, while that of the
    // unseen story 1 goes back to 0 and must be met anew.
    proxy().getStoryEventVoById(2)->condTbl[0].isDone = 1;
    proxy().cleanDungeonStoryCond();
    EXPECT_EQ(proxy().getStoryEventVoById(1)->condTbl[0].isDone, 0);
    EXPECT_EQ(proxy().getStoryEventVoById(2)->condTbl[0].isDone, 1);
}

// A window that opens after its step was announced offers its targets, and the proxy draws the
// parts of the current step that belong to them.
TEST_F(GuideModelTest, ALateWindowGetsTheCurrentStepsPartsForItsTargets) {
    Table t;
    auto& row = mainStep(t, 10501, 5, 1);
    row.set_anim2("res_gongnengyindao_Animation1");
    row.set_anim2_p("0,0");
    row.set_target2("mainui_btnhero");
    load(t);
    struct Drawn {
        int step;
        std::string target;
        engine::Node* container;
    };
    std::vector<Drawn> drawn;
    proxy().setSteps({.renderMainFlag = {*this, "draw",
                                         [&drawn](const std::shared_ptr<engine::Node>& c, int id,
                                                  const std::string& target, std::optional<engine::Vec2>) {
                                             drawn.push_back({id, target, c.get()});
                                         }}});
    auto menu = std::make_shared<engine::Node>();
    auto hero = std::make_shared<engine::Node>();
    // The offer lists the targets in the reverse order of the step's parts and adds one that the
    // step does not use. Neither may show in the result.
    const std::vector<model::GuideLazyTarget> targets{{"mainui_btnhero", hero}, {"mainui_drop", menu}, {"other", menu}};
    proxy().checkGuideLazyShowAnim(targets);
    EXPECT_TRUE(drawn.empty());  // no step is current
    proxy().nowMainTutroialEventId = 10501;
    proxy().checkGuideLazyShowAnim(targets);
    ASSERT_EQ(drawn.size(), 2U);  // in the order of the step's parts
    EXPECT_EQ(drawn[0].target, "mainui_drop");
    EXPECT_EQ(drawn[0].container, menu.get());
    EXPECT_EQ(drawn[1].target, "mainui_btnhero");
    EXPECT_EQ(drawn[1].container, hero.get());
    EXPECT_EQ(drawn[1].step, 10501);
}

// Each of the four name columns goes into a list of its own and empty cells are skipped, so two
// rows leave just one entry per list. That makes the random choice certain: "Ela" from one row and
// "ria" from the other.
TEST_F(GuideModelTest, NamesFollowTheSexAndAreReadOnlyWithoutAName) {
    tbl::ziv_nickname_data names;
    auto& a = *names.add_random_name_rows();
    a.set_male_pre("Bran");
    a.set_male_suf("don");
    a.set_female_pre("Ela");
    auto& b = *names.add_random_name_rows();
    b.set_female_suf("ria");
    load({}, names);
    EXPECT_EQ(proxy().nicknameTbl1, (std::vector<std::string>{"Bran"}));
    EXPECT_EQ(proxy().nicknameTbl4, (std::vector<std::string>{"ria"}));
    base_()._sex = model::CharacterCfg::Female;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(proxy().getRandomName(), "Elaria");
    base_()._sex = model::CharacterCfg::Male;
    EXPECT_EQ(proxy().getRandomName(), "Brandon");

    // A second load in the run changes nothing.
    Table more;
    mainStep(more, 1, 1, 1);
    load(more, names);
    EXPECT_EQ(proxy().getMainTutorialVoById(1), nullptr);
    EXPECT_EQ(proxy().nicknameTbl1.size(), 1U);

    // The flag has to be set after the new run begins and before the load, because the reader
    // looks at it only while loading.
    base::Run named;
    base_()._hasCreateName = 1;
    load({}, names);
    EXPECT_TRUE(proxy().nicknameTbl1.empty());
    EXPECT_TRUE(proxy().nicknameTbl3.empty());
}

// The stored counter has three states: absent before the first hint, below 10 while battles are
// being counted, and 10 when the hint is due again. Showing the hint sets it back to "0".
TEST_F(GuideModelTest, TheSpeedHintShowsAtTheFirstEligibleBattleAndThenEveryTenth) {
    int shown = 0;
    proxy().setSteps({.showVipSpeedTips = {*this, "hint", [&shown] { ++shown; }}});
    auto& store = bridge::Global::getInstance();
    auto& battles = model::BattleManager::getInstance();
    base_()._vip_lv = 0;
    // No battle has started: nothing.
    proxy().isCanShowVipSpeepTips(true);
    EXPECT_EQ(shown, 0);
    battles.setShowAccelerate(true);
    struct Case {
        int stage, diff;
        std::optional<bool> noStory;
        bool hint;
    };
    // Each of these battles must leave the hint unshown: stage 50000, a battle whose argument is
    // false, stage 10007 and difficulty 0. Stage 10009 with difficulty 1 and a true argument then
    // shows it.
    for (const Case c : {Case{50000, 1, true, false}, Case{10008, 1, false, false}, Case{10007, 1, true, false},
                         Case{10008, 0, true, false}}) {
        battles.setStartData(model::BattleStartData{{.id = c.stage, .subId = c.diff}});
        proxy().isCanShowVipSpeepTips(c.noStory);
        EXPECT_EQ(shown, 0) << c.stage;
    }
    // A refused hint must not create the key, since its presence marks that the first hint has
    // been shown.
    EXPECT_FALSE(store.getStringForKey(GuideDataProxy::kSpeedTipKey));
    battles.setStartData(model::BattleStartData{{.id = 10009, .subId = 1}});
    proxy().isCanShowVipSpeepTips(true);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(store.getStringForKey(GuideDataProxy::kSpeedTipKey), "0");
    // Battle starts raise the count; only 10 shows the hint again.
    for (const char* count : {"1", "9"}) {
        store.setStringForKey(GuideDataProxy::kSpeedTipKey, count);
        proxy().isCanShowVipSpeepTips();
        EXPECT_EQ(shown, 1) << count;
    }
    store.setStringForKey(GuideDataProxy::kSpeedTipKey, "10");
    proxy().isCanShowVipSpeepTips();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(store.getStringForKey(GuideDataProxy::kSpeedTipKey), "0");
    base_()._vip_lv = 1;
    // Removing the key brings back the state in which the first hint appeared, so the VIP level is
    // the only thing that changed and the only thing that can hold it back.
    store.removeStringForKey(GuideDataProxy::kSpeedTipKey);
    proxy().isCanShowVipSpeepTips(true);
    EXPECT_EQ(shown, 2);
}

TEST_F(GuideModelTest, ASaleDuringTheFirstGuidedGroupsEndsTheCurrentStepByForce) {
    Table t;
    mainStep(t, 10201, 2, 1);
    mainStep(t, 10301, 3, 1);
    load(t);
    int forced = 0;
    proxy().setSteps({.forceFinishEvent = {*this, "force", [&forced] { ++forced; }}});
    pb::bag_sell_rsp sold;
    sold.set_ret(pb::msg_ret::success);
    // The second number is the running total, not the count for that step. The sale during 10201
    // of group 2 raises it to 1; the sales during 10301 of group 3 and with no current step leave
    // it there.
    for (const auto& [step, expected] : {std::pair{10201, 1}, std::pair{10301, 1}, std::pair{0, 1}}) {
        proxy().nowMainTutroialEventId = step;
        model::ItemManager::getInstance().sendSellItemReq(1, 1);
        EXPECT_EQ(test::deliver(sold), 1u);
        EXPECT_EQ(forced, expected) << step;
    }
}

}  // namespace
