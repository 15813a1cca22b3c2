// Whole battles without a screen: sample teams, a thousand seeded random battles and their replays, and the
// battle's tear-down at any moment.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/flow/BattleSchedule.h"
#include "battle/flow/FlowFixture.h"
#include "battle/flow/HeadlessView.h"
#include "battle/flow/RoundDriver.h"
#include "battle/rules/EntityManager.h"
#include "battle/rules/SkillTargetScript.h"
#include "framework/Notifier.h"
#include "model/battle/BattleKeys.h"
#include "model/core/AttrHelper.h"
#include "model/core/GuideCfg.h"

namespace {

using namespace flow_test;
namespace Result = model::BattleResultType;
namespace Passive = model::PassiveSkillScriptType;

// The tests here combine three steps: fight plays a seeded battle and returns its outcome with the
// record as text, replay shows that text again with the same team, and beyondRecord tells whether
// differing hit points at the end are to be tolerated or count as a failure.
class BattleFlow : public FlowFixture {
protected:
    // Whether the battle of the team uses what a record cannot hold, so that its replay may end elsewhere.
    bool beyondRecord(const Team& team) {
        auto& skills = model::SkillManager::getInstance();
        // Counted through the reference capture over the heroes and all waves together, so one
        // hero and one monster with such a passive already make 2.
        int poisonCasters = 0;
        // A true answer settles the matter at once, while script 20017 only raises the count and
        // still answers false. Call it for each fighter, or the count compared at the end is too
        // low.
        const auto passives = [&](const battle::FighterRecord& record) {
            for (const auto& slot : record.passiveSkills) {
                // Level 1 is read whatever the level of the slot, as nothing but the script id is
                // used from the row.
                const auto* row = skills.getPassiveSkillData(slot.skillId, 1);
                if (row == nullptr) continue;
                if (row->scriptId == Passive::SCRIPT_TYPE_20025 || row->scriptId == Passive::SCRIPT_TYPE_20016)
                    return true;
                if (row->scriptId == Passive::SCRIPT_TYPE_20017) ++poisonCasters;
            }
            return false;
        };
        for (const auto& [pos, hero] : team.heroes) {
            if (passives(hero.record)) return true;
            for (const auto& slot : hero.record.activeSkills) {
                // The same skill at level 1 is compared between its tier 3 and its tiers 6 and 9.
                // Attack script arguments that differ put the team beyond the record. A tier
                // without a row counts as no difference.
                const auto low = skills.getInitiativeSkillData(slot.skillId, 1, 3);
                for (const int tier : {6, 9}) {
                    const auto high = skills.getInitiativeSkillData(slot.skillId, 1, tier);
                    if (low && high && !(low->_atkScriptArgs == high->_atkScriptArgs)) return true;
                }
            }
        }
        for (const auto& wave : team.waves) {
            for (const auto& [pos, baseId] : wave) {
                // A monster's passives are known only once its table row is turned into a fighter
                // record. An id without a row adds nothing to the answer.
                if (const auto* info = model::MonsterManager::getInstance().getBaseInfo(baseId);
                    info != nullptr && passives(battle::FighterRecord::fromMonster(*info))) {
                    return true;
                }
            }
        }
        // One poison passive alone is still within the record; from the second on the replay may
        // differ. Slots are counted, not fighters, so two of them on one hero give 2 as well.
        return poisonCasters > 1;
    }

    // The battle fills the outcome through the argument handed to setupOf, so the outcome is
    // declared first and outlives the battle. The same seed with the same team has to give the
    // same record again.
    battle::BattleOutcome fight(const Team& team, std::uint64_t seed) {
        battle::BattleOutcome outcome;
        battle::Battle fought(setupOf(team, seed, outcome));
        fought.begin();
        // A fatal assertion cannot be used in a function that returns a value, so a battle that
        // stops is only noted here. Callers check the settled flag before they rely on the rest.
        EXPECT_TRUE(fought.runToEnd()) << "seed " << seed << " stopped: " << fought.driver().waitingFor();
        return outcome;
    }

    // Runs the recorded battle with fighters built from the given team. The team must be the one
    // that fought, unless a test wants the replay to drift.
    battle::BattleOutcome replay(const Team& team, const std::string& text) {
        battle::BattleOutcome outcome;
        auto data = model::BattlePlayReportData::readRecord(text);
        EXPECT_TRUE(data.has_value());
        // The failure is already noted; leaving with an unsettled outcome avoids reading an empty
        // optional below.
        if (!data) return outcome;
        // Declared before the battle that is built from it, so it is destroyed after that battle.
        model::BattlePlayReportData reader;
        reader.setSeedData(*data);
        battle::Battle shown(replayOf(team, reader, outcome));
        shown.begin();
        EXPECT_TRUE(shown.runToEnd()) << "the replay stopped: " << shown.driver().waitingFor();
        return outcome;
    }
};

// Four heroes meet a wave of two monsters and a wave of one. The outcome is checked first, then
// the record is read back and must tell of the same camps, waves and result.
TEST_F(BattleFlow, ASampleTeamFightsToItsEndByScriptedChains) {
    Team team;
    base::Random random(5);
    for (const int pos : {1, 2, 3, 4})
        team.heroes[pos] = randomHero(random, 20000 + pos);
    // The random attack is replaced by a fixed 400, since the test demands a victory and not
    // merely an end.
    for (auto& [pos, hero] : team.heroes)
        hero.attrs["atk"] = 400;
    team.waves = {{{1, monsterIds[0]}, {2, monsterIds[1]}}, {{1, monsterIds[2]}}};
    const auto outcome = fight(team, 11);
    ASSERT_TRUE(outcome.settled);
    EXPECT_EQ(outcome.result, Result::VICTORY);
    EXPECT_EQ(outcome.waves, 2);
    // Hit points must be whole at the end: 37 equals its ceiling, while 37.5 would be compared
    // with 38 and fail.
    for (const auto& [id, hp] : outcome.hpLeft)
        EXPECT_EQ(hp, std::ceil(hp));
    const auto data = model::BattlePlayReportData::readRecord(outcome.record);
    ASSERT_TRUE(data);
    model::BattlePlayReportData reader;
    reader.setSeedData(*data);
    EXPECT_EQ(reader.getAllyTeamList().size(), 4u);
    // The list of the second wave is checked for presence first, because the next line
    // dereferences it.
    ASSERT_TRUE(reader.getEnemyTeamList(2));
    EXPECT_EQ(reader.getEnemyTeamList(2)->size(), 1u);
    EXPECT_TRUE(reader.getAttackerData(1, 1, 1));
    EXPECT_TRUE(reader.getAttackerData(2, 1, 1));
    EXPECT_EQ(reader.getResult(), Result::VICTORY);
}

// A headless screen that notes whom each attacker runs, blinks or shoots at; a skill aimed at the other camp
// must land there, for the player's heroes and the enemies alike.
struct AimView : battle::HeadlessView {
    using HeadlessView::HeadlessView;
    std::vector<std::pair<int, int>> aims;  // attacker id, target id
    void moveFighterToTarget(int fighterId, int targetId, double seconds, double distance,
                             battle::Done onDone) override {
        // Noted before the call is passed on. The base class must still get the callback, as the
        // battle goes on only when the movement reports its end.
        aims.emplace_back(fighterId, targetId);
        HeadlessView::moveFighterToTarget(fighterId, targetId, seconds, distance, std::move(onDone));
    }
    void blinkEntityTo(int fighterId, int targetId, double distance, battle::Done onDone) override {
        aims.emplace_back(fighterId, targetId);
        HeadlessView::blinkEntityTo(fighterId, targetId, distance, std::move(onDone));
    }
    void playEffectFlyTo(int attackerId, int targetId, int effectId, int traceType, battle::Done onLand) override {
        aims.emplace_back(attackerId, targetId);
        HeadlessView::playEffectFlyTo(attackerId, targetId, effectId, traceType, std::move(onLand));
    }
};

// The clock is stepped one timer at a time, so that each aim is checked against the skill and the
// fighters as they stand right after it was made. Running the whole battle first would leave only
// the state of the end to look at.
TEST_F(BattleFlow, BothCampsAimTheirAttacksAtTheOtherCamp) {
    Team team;
    base::Random random(9);
    for (const int pos : {1, 2})
        team.heroes[pos] = randomHero(random, 20000 + pos);
    team.waves = {{{1, monsterIds[0]}, {2, monsterIds[1]}, {3, monsterIds[2]}}};
    battle::BattleOutcome outcome;
    battle::Battle fought(setupOf(team, 4, outcome));
    AimView view(fought.clock());
    // The view is built on the battle's own clock and put in place before begin, so that no attack
    // goes to another view unseen.
    fought.setView(view);
    // Guards against an empty success: without it the test would pass if only the heroes attacked.
    int enemyAims = 0;
    fought.begin();
    while (!fought.settled() && fought.clock().runNext()) {
        // Emptied after each timer, from the back. The order does not matter, as every pair is
        // judged alone, but a pair left over would be looked up in a later state.
        for (; !view.aims.empty(); view.aims.pop_back()) {
            const auto [attacker, target] = view.aims.back();
            const auto* from = battle::EntityManager::getInstance().getEntityWithID(attacker);
            const auto* to = battle::EntityManager::getInstance().getEntityWithID(target);
            ASSERT_TRUE(from && to);
            const auto* skill = fought.roundData().getRoundAttackSkillData(attacker);
            ASSERT_NE(skill, nullptr);
            const auto camp = battle::getSkillTargetCamp(skill->cfg.atkTargetType);
            // Skills for another camp, such as one's own side, are left out, since for them
            // attacker and target may well be of the same type.
            if (camp != model::BattleType::SKILL_ENEMY) continue;
            if (from->getEntityType() == model::BattleType::STRIKER) ++enemyAims;
            // The enemy camp is meant from the attacker's side: a hero must aim at a striker, and
            // a striker at a hero.
            EXPECT_NE(from->getEntityType(), to->getEntityType()) << attacker << " aimed at " << target;
        }
    }
    EXPECT_TRUE(fought.settled());
    EXPECT_GT(enemyAims, 0) << "the enemies never attacked";
}

// Records the movement that each attack plays.
class MovementView : public battle::HeadlessView {
public:
    using HeadlessView::HeadlessView;
    void playAttackAction(int fighterId, int index, battle::Done onComplete, battle::Done onFrameEvent,
                          bool useClone) override {
        // The swing of a clone is passed on but not noted, so that only the fighter's own
        // movements are compared with its record.
        if (!useClone) movements.emplace_back(fighterId, index);
        HeadlessView::playAttackAction(fighterId, index, std::move(onComplete), std::move(onFrameEvent), useClone);
    }
    // Fighter id and movement index, in the order played.
    std::vector<std::pair<int, int>> movements;
};

// Three guards are built by hand and put into the setup in place of table monsters, each with the
// same record. Whenever one attacks with its skill, the movement seen must be the one that the
// record lists for the enemy's current colour.
TEST_F(BattleFlow, AnOpposingGuardPlaysTheMovementItsRecordGivesTheColour) {
    Team team;
    base::Random random(3);
    for (const int pos : {1, 2, 3})
        team.heroes[pos] = randomHero(random, 20000 + pos);
    // One wave without monsters, so that the setup has a first wave to which the guards can be
    // added.
    team.waves = {{}};
    battle::BattleOutcome outcome;
    auto setup = setupOf(team, 8, outcome);
    const auto* monster = model::MonsterManager::getInstance().getBaseInfo(monsterIds[0]);
    ASSERT_NE(monster, nullptr);
    auto record = battle::FighterRecord::fromMonster(*monster);
    record.atkActions = {3, 1, 2};  // by colour: red plays the third movement, blue the first, purple the second
    for (const int pos : {1, 2, 3}) {
        auto guard = battle::BattleGuard::create(BT::STRIKER, record);
        model::BattleEncryptAttrData attrs;
        attrs.setIsEncrypt(false);
        // The attributes are given in plain form, hence the encryption flag is cleared first. The
        // hit points here match the 5000 set as current ones below.
        attrs.setClientAttrs({{"hp", 5000}, {"atk", 60}, {"pdef", 20}, {"atk_speed", 50}, {"stare", 1000}});
        guard->setBaseAttrData(attrs);
        guard->setCurrentHp(5000, false, true);
        setup.waves[0].enemies.push_back({guard, 100 + pos, pos, BT::GUARD, 0});
    }
    battle::Battle fought(std::move(setup));
    MovementView view(fought.clock());
    fought.setView(view);
    fought.begin();
    std::map<int, int> seen;  // movement -> how often a guard played it with its skill
    while (!fought.settled() && fought.clock().runNext()) {
        for (; !view.movements.empty(); view.movements.pop_back()) {
            const auto [id, movement] = view.movements.back();
            const auto* fighter = battle::EntityManager::getInstance().getEntityWithID(id);
            ASSERT_NE(fighter, nullptr);
            // Heroes and guards that cannot use their skill at the moment are passed over, as the
            // expected movement applies only to a guard's skill.
            if (fighter->getEntityType() != BT::STRIKER || !fighter->canUseSkill()) continue;
            // Colours count from 1 and the list from 0. A value below 1 is raised to 1 so that the
            // index cannot turn negative: colour 0 reads entry 0 and expects movement 3, colour 2
            // reads entry 1 and expects movement 1.
            const int color = std::max(1, fought.roundData().getEnemyGemColor());
            EXPECT_EQ(movement, record.atkActions[static_cast<std::size_t>(color - 1)]) << "colour " << color;
            ++seen[movement];
        }
    }
    EXPECT_FALSE(seen.empty()) << "no guard attacked with its skill";
}

// Notes, by fighter, what its attacks show: a cloud left on the field, the run, the swing and its end, a clone.
class PhantomView : public battle::HeadlessView {
public:
    using HeadlessView::HeadlessView;
    void playEffectAtFighter(int fighterId, int effectId) override {
        // Only noted and not passed to the base class: the call carries no callback that the
        // battle could be waiting for.
        shown[fighterId].push_back("cloud " + std::to_string(effectId));
    }
    void removeEffectAtFighter(int fighterId, int effectId) override {
        shown[fighterId].push_back("cloud gone " + std::to_string(effectId));
    }
    void moveFighterToTarget(int fighterId, int targetId, double seconds, double distance,
                             battle::Done onDone) override {
        shown[fighterId].push_back("run");
        HeadlessView::moveFighterToTarget(fighterId, targetId, seconds, distance, std::move(onDone));
    }
    void addCloneEntity(int fighterId, battle::Point position, int zOrder) override {
        shown[fighterId].push_back("clone");
        HeadlessView::addCloneEntity(fighterId, position, zOrder);
    }
    void playAttackAction(int fighterId, int index, battle::Done onComplete, battle::Done onFrameEvent,
                          bool useClone) override {
        if (!useClone) {
            shown[fighterId].push_back("swing");
            // The note is made before the battle's own callback runs. That callback may itself
            // take the cloud away, and the other way round the list would show the cloud gone
            // before the swing had ended.
            onComplete = [this, fighterId, done = std::move(onComplete)] {
                shown[fighterId].push_back("swing end");
                // The callback may be empty, and calling an empty std::function throws.
                if (done) done();
            };
        }
        HeadlessView::playAttackAction(fighterId, index, std::move(onComplete), std::move(onFrameEvent), useClone);
    }
    std::map<int, std::vector<std::string>> shown;
};

// The view's notes form one list for each fighter. The test finds each placing of the cloud in the
// hero's list and compares the entries from there on with one of two fixed sequences, with or
// without a clone.
TEST_F(BattleFlow, APhantomStrikeLeavesItsCloudWhereTheAttackerStoodUntilItsSwingEnds) {
    // A hero whose every skill is the phantom strike on the front row, against two foes standing in it.
    Team team;
    base::Random random(9);
    team.heroes[1] = randomHero(random, 20001);
    auto& record = team.heroes[1].record;
    // All three slots hold the same skill, so whichever slot is used gives the same strike.
    record.activeSkills = {{30082, 1, true}, {30082, 1, true}, {30082, 1, true}};
    record.passiveSkills.clear();
    team.heroes[1].attrs["atk"] = 150;
    team.heroes[1].attrs["hp"] = 50000;
    // Both positions hold the same monster. A clone is expected at least once, so some strike has
    // to find the two still standing.
    team.waves = {{{1, monsterIds[0]}, {2, monsterIds[0]}}};
    battle::BattleOutcome outcome;
    battle::Battle fought(setupOf(team, 4, outcome));
    PhantomView view(fought.clock());
    fought.setView(view);
    fought.begin();
    ASSERT_TRUE(fought.runToEnd());
    // The hero at position 1 fights under the id 1.
    const auto& seen = view.shown[1];
    const std::vector<std::string> alone{"cloud 23062", "run", "swing", "swing end", "cloud gone 23062"};
    std::vector<std::string> paired = alone;
    // Inserted at index 3, the clone comes between the swing and its end: cloud, run, swing,
    // clone, swing end, cloud gone.
    paired.insert(paired.begin() + 3, "clone");
    int strikes = 0, clones = 0;
    for (std::size_t at = 0; at < seen.size(); ++at) {
        if (seen[at] != "cloud 23062") continue;
        ++strikes;
        // The fourth entry of a strike decides which sequence applies. For a strike starting at 0,
        // a clone at 3 calls for six entries, while anything else there is held against the five
        // of a lone strike.
        const bool withClone = at + 3 < seen.size() && seen[at + 3] == "clone";
        const auto& expected = withClone ? paired : alone;
        // Fatal on purpose: with fewer entries left than expected, the end iterator below would
        // lie outside the list.
        ASSERT_LE(at + expected.size(), seen.size()) << "strike " << strikes;
        EXPECT_EQ(std::vector<std::string>(seen.begin() + static_cast<std::ptrdiff_t>(at),
                                           seen.begin() + static_cast<std::ptrdiff_t>(at + expected.size())),
                  expected)
            << "strike " << strikes;
        clones += withClone ? 1 : 0;
    }
    EXPECT_GT(strikes, 0) << "the hero never struck";
    EXPECT_GT(clones, 0) << "no strike met both foes";
    // Compares the whole battle, so that a cloud taken away twice or outside a strike is found
    // too, which the loop above would pass over.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "cloud 23062"),
              std::count(seen.begin(), seen.end(), "cloud gone 23062"));
}

// A shot whose missile is still flying when its swing has ended (a slow missile, a short movement) deals the
// damage worked out for it, as one that lands first does.
TEST_F(BattleFlow, AMissileLandingAfterItsSwingHasEndedDealsItsHit) {
    Team team;
    base::Random random(6);
    for (const int pos : {1, 2, 3}) {
        team.heroes[pos] = randomHero(random, 20000 + pos);
        auto& record = team.heroes[pos].record;
        record.activeSkills = {{800031, 1, true}, {800031, 1, true}, {800031, 1, true}};  // a shot with a missile
        record.passiveSkills.clear();
        team.heroes[pos].attrs["atk"] = 300;
        team.heroes[pos].attrs["hp"] = 50000;
    }
    team.waves = {{{1, monsterIds[0]}}};
    // The same team and seed are fought twice and only the flight time differs: 1500 ms outlasts
    // the 700 ms movement, 100 ms is the quick shot to compare with.
    for (const double flight : {100.0, 1500.0}) {
        SCOPED_TRACE(flight);
        battle::BattleOutcome outcome;
        battle::Battle fought(setupOf(team, 3, outcome));
        battle::HeadlessView view(fought.clock());
        view.timings.projectile = flight;  // the attack movement lasts 700 ms
        fought.setView(view);
        fought.begin();
        ASSERT_TRUE(fought.runToEnd());
        EXPECT_EQ(outcome.result, Result::VICTORY) << "the shots landed without their damage";
        // Hits that lose their damage would draw the battle out, so the number of rounds is
        // limited as well as the result checked.
        EXPECT_LE(fought.roundIndex(), 5);
    }
}

// Records which fighters each darkening of the field sends behind the others.
class DepthView : public battle::HeadlessView {
public:
    using HeadlessView::HeadlessView;
    void showUpanisadShadow(bool shown) override {
        // Each darkening opens a new set, and the fighters sent down afterwards go into the newest
        // one. Lifting the shadow adds nothing.
        if (shown) downs.emplace_back();
    }
    void setFighterDownDepth(int fighterId) override {
        // A fighter sent down before the first darkening is ignored, since back() on an empty
        // vector is undefined. As sets are kept, the order of the calls within one darkening does
        // not count.
        if (!downs.empty()) downs.back().insert(fighterId);
    }
    void setAttackerFront(int attackerId, int targetId) override { fronts.emplace_back(attackerId, targetId); }
    std::vector<std::set<int>> downs;
    std::vector<std::pair<int, int>> fronts;  // a near attacker drawn above the target it runs to
};

// Each seed is fought live with one view and then shown from its record with a second one. Both
// views must have noted the same darkenings and the same attackers in front.
TEST_F(BattleFlow, ADarkenedFieldKeepsTheAttackerItsGroupAndItsSplashInFrontLiveAndInTheReplay) {
    int compared = 0;
    int runs = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const Team team = randomTeam(seed);
        // Teams whose replay may take another course are left out before any time is spent on
        // them.
        if (beyondRecord(team)) continue;
        battle::BattleOutcome outcome;
        battle::Battle fought(setupOf(team, seed, outcome));
        DepthView live(fought.clock());
        fought.setView(live);
        fought.begin();
        ASSERT_TRUE(fought.runToEnd());
        const auto data = model::BattlePlayReportData::readRecord(outcome.record);
        ASSERT_TRUE(data);
        model::BattlePlayReportData reader;
        reader.setSeedData(*data);
        battle::BattleOutcome replayed;
        battle::Battle shown(replayOf(team, reader, replayed));
        DepthView seen(shown.clock());
        shown.setView(seen);
        shown.begin();
        ASSERT_TRUE(shown.runToEnd());
        // Differing hit points mean that the two battles took different courses, so their screens
        // cannot be compared. Such drift is reported by the test of the thousand battles.
        if (replayed.hpLeft != outcome.hpLeft) continue;
        // The whole lists are compared, so the number and order of the darkenings must agree as
        // well as the fighters in each.
        EXPECT_EQ(seen.downs, live.downs) << "seed " << seed;
        EXPECT_EQ(seen.fronts, live.fronts) << "seed " << seed;
        runs += live.fronts.empty() ? 0 : 1;
        // Counts the darkenings that sent at least one fighter behind, while runs counts battles.
        // Both must end above zero, or the comparisons above might have matched nothing but empty
        // lists.
        for (const auto& downed : live.downs)
            compared += downed.empty() ? 0 : 1;
    }
    EXPECT_GT(compared, 0) << "no darkening sent anybody behind";
    EXPECT_GT(runs, 0) << "no attacker ran to its target";
}

TEST_F(BattleFlow, TheBoardsTurnHoldsTheRoundUntilItsChainComes) {
    Team team;
    base::Random random(5);
    for (const int pos : {1, 2, 3})
        team.heroes[pos] = randomHero(random, 20000 + pos);
    team.waves = {{{1, monsterIds[0]}}};
    battle::BattleOutcome outcome;
    auto setup = setupOf(team, 11, outcome);
    int turns = 0;
    // With this callback replaced by a counter, the test itself plays the board: the battle gets a
    // chain only when one is invoked below. It has to be set before the setup is moved into the
    // battle.
    setup.beginPlay = [&] { ++turns; };
    battle::Battle fought(std::move(setup));
    fought.invokeChain({model::BattleStoneType::colorType::RED, 3, 0});  // no turn yet: nothing
    fought.begin();
    // The round driver ticks every frame, so the clock always has a timer: the waits are bounded in battle time.
    const auto runUntil = [&](auto done) {
        const double limit = fought.clock().now() + 120000;
        while (!done() && fought.clock().now() < limit && fought.clock().runNext()) {
        }
    };
    runUntil([&] { return turns > 0; });
    ASSERT_EQ(turns, 1);
    EXPECT_TRUE(fought.awaitingChain());
    EXPECT_FALSE(fought.settled());
    // Held: a minute of battle time passes and no second turn comes without a chain.
    runUntil([&] { return turns > 1 || fought.clock().now() > 60000; });
    EXPECT_EQ(turns, 1);
    // The bound of 100 turns ends the loop even if the battle never settles, and the check after
    // it then fails.
    while (!fought.settled() && turns < 100) {
        const int before = turns;
        fought.invokeChain({model::BattleStoneType::colorType::RED, 6, 0});
        // The turn is closed as soon as its chain is taken, without any timer running in between,
        // which is why the second chain finds no turn to answer.
        EXPECT_FALSE(fought.awaitingChain());
        fought.invokeChain({model::BattleStoneType::colorType::BLUE, 9, 0});  // the same turn's second: ignored
        runUntil([&] { return fought.settled() || turns != before; });
        // Exactly one more turn is allowed: from 1 the count must go to 2. A jump to 3 would mean
        // that the ignored chain had opened a turn of its own.
        ASSERT_TRUE(fought.settled() || turns == before + 1) << "the round stopped: " << fought.driver().waitingFor();
    }
    EXPECT_TRUE(fought.settled());
}

// Every seed is fought, shown again from its record and sorted by how the hit points compare.
// Settling and the result must hold for all of them; only the hit points may differ, and only
// where the record cannot hold the battle.
TEST_F(BattleFlow, AThousandSeededBattlesEndRepeatAndReplay) {
    int same = 0;
    int beyond = 0;
    int drifted = 0;
    int victories = 0;
    double battleSeconds = 0;
    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
        const Team team = randomTeam(seed);
        const auto outcome = fight(team, seed);
        ASSERT_TRUE(outcome.settled) << "seed " << seed;
        victories += outcome.result == Result::VICTORY ? 1 : 0;
        battleSeconds += outcome.battleMs / 1000;
        // Each 25th seed, 40 battles in all, is fought a second time. The record texts must be
        // equal, which compares the whole recorded course and not just its end.
        if (seed % 25 == 0) {
            EXPECT_EQ(fight(team, seed).record, outcome.record) << "seed " << seed;
        }
        const auto shown = replay(team, outcome.record);
        ASSERT_TRUE(shown.settled) << "seed " << seed;
        EXPECT_EQ(shown.result, outcome.result) << "seed " << seed;
        const bool exception = beyondRecord(team);
        if (shown.hpLeft == outcome.hpLeft) {
            ++same;
        } else if (exception) {
            ++beyond;
        } else {
            // Not fatal, so the remaining seeds still run and the counts printed at the end cover
            // them all.
            ++drifted;
            ADD_FAILURE() << "the replay of seed " << seed << " ends with other hit points";
        }
    }
    // For reading only; no assertion rests on these figures.
    std::cout << "replays ending alike: " << same << ", beyond the record: " << beyond << ", drifted: " << drifted
              << ", victories: " << victories << ", battle seconds: " << battleSeconds << "\n";
}

// The result shown must come from the record even when the fighters on the field fare differently,
// so a replay cannot tell the player another ending than the battle had.
TEST_F(BattleFlow, AReplayThatDriftsStillEndsWithTheRecordedResult) {
    const Team team = randomTeam(42);
    const auto outcome = fight(team, 42);
    ASSERT_TRUE(outcome.settled);
    // The same record shown with much weaker heroes: they fall where the recorded ones stood.
    Team weak = team;
    for (auto& [pos, hero] : weak.heroes)
        hero.attrs["hp"] = 1;
    battle::BattleOutcome shownOutcome;
    auto data = model::BattlePlayReportData::readRecord(outcome.record);
    ASSERT_TRUE(data);
    model::BattlePlayReportData reader;
    reader.setSeedData(*data);
    auto setup = replayOf(weak, reader, shownOutcome);
    // The fighters in the setup are already built, so their current hit points are lowered here
    // too, before the setup is moved away.
    for (auto& spec : setup.allies)
        spec.fighter->setCurrentHp(1, false, true);
    battle::Battle shown(std::move(setup));
    shown.begin();
    ASSERT_TRUE(shown.runToEnd());
    EXPECT_EQ(shownOutcome.result, outcome.result);
}

// Stops 200 battles at moments drawn from a fixed seed, so a failure can be repeated. A battle
// that settles before its moment is torn down after its end, so that case is covered as well.
TEST_F(BattleFlow, TearDownAtAnyMomentCancelsEveryTimerAndListener) {
    base::Random moments(99);
    for (int i = 0; i < 200; ++i) {
        const Team team = randomTeam(static_cast<std::uint64_t>(i) + 5000);
        battle::BattleOutcome outcome;
        // Held by pointer so that the end of its life can be placed after the checks, within the
        // same pass.
        auto fought = std::make_unique<battle::Battle>(setupOf(team, static_cast<std::uint64_t>(i), outcome));
        fought->begin();
        const double stop = static_cast<double>(moments.between(0, 60000));
        // The clock moves from timer to timer, so the battle stops at the first one that reaches
        // or passes the chosen moment.
        while (!fought->settled() && fought->clock().now() < stop && fought->clock().runNext()) {
        }
        // The checks follow terminate directly and precede the destructor, so they show what
        // terminate itself clears away.
        fought->terminate();
        EXPECT_EQ(fought->clock().timerCount(), 0u);
        EXPECT_EQ(fought->listenerCount(), 0u);
        // The entity manager is one instance shared by all battles; a fighter left in it would
        // still be there when the next battle begins.
        EXPECT_TRUE(battle::EntityManager::getInstance().getEntityDict().empty());
        fought.reset();
    }
}

// Each case leaves out something that a battle might wait for. Team and seed are the same
// throughout, so only the switched detail can make a case stop.
TEST_F(BattleFlow, OpenEndsOfTheScreenDoNotHoldTheBattle) {
    struct Case {
        const char* what;
        bool frameEvent;
        bool silentEffects;
        bool emptyWave;
    };
    const Case cases[] = {
        {"attack movements without a frame event", false, false, false},
        {"effects that never report their end", true, true, false},
        {"an empty wave", true, false, true},
    };
    for (const auto& c : cases) {
        Team team = randomTeam(7);
        // The empty wave goes in front, so the battle has to get past it before it meets any
        // enemy.
        if (c.emptyWave) team.waves.insert(team.waves.begin(), std::map<int, int>{});
        battle::BattleOutcome outcome;
        battle::Battle fought(setupOf(team, 7, outcome));
        fought.headless()->attackFrameEvent = c.frameEvent;
        if (c.silentEffects) {
            // Silences the ids 1 to 99999 one by one, so the test need not know which effects the
            // team's skills use.
            for (int id = 1; id < 100000; ++id)
                fought.headless()->silentEffects.insert(id);
        }
        fought.begin();
        EXPECT_TRUE(fought.runToEnd()) << c.what << ": " << fought.driver().waitingFor();
        EXPECT_TRUE(outcome.settled) << c.what;
        if (c.emptyWave) {
            // The empty wave counts as one that was reached, so with the team's own the outcome
            // must show at least 2.
            EXPECT_GE(outcome.waves, 2) << c.what;
        }
    }
}

// A view that notes, at the start of each revival, whether the fighter is still among the dying.
class RevivalWatch : public battle::HeadlessView {
public:
    using HeadlessView::HeadlessView;
    void playReviveAction(int id, battle::Done onDone) override {
        ++revivals;
        // Looked up at the moment the revival starts, before the base class plays it: a fighter
        // still listed here would be dying and rising at once.
        const auto& dying = fight->roundData().getDeadProcessList();
        if (std::find(dying.begin(), dying.end(), id) != dying.end()) ++stillDying;
        HeadlessView::playReviveAction(id, std::move(onDone));
    }
    // Must be set before the battle begins, as the revival callback dereferences it unchecked.
    battle::Battle* fight = nullptr;
    int revivals = 0;
    int stillDying = 0;
};

TEST_F(BattleFlow, ARevivalBegunWhileTheFallStillPlaysLeavesTheDyingList) {
    // The passive is found by its script rather than by a fixed id, so the test does not depend on
    // the numbering of the sample skills. With several matches the last one is taken.
    int revivePassive = 0;
    for (const int id : passiveSkills) {
        const auto* row = model::SkillManager::getInstance().getPassiveSkillData(id, 1);
        if (row != nullptr && row->scriptId == Passive::SCRIPT_TYPE_20010) revivePassive = id;
    }
    ASSERT_NE(revivePassive, 0) << "the sample tables hold a revival passive";
    int revivals = 0;
    // Not every seed brings a fall that ends in a revival, so seeds are tried until one does, 60
    // at most.
    for (std::uint64_t seed = 1; seed <= 60 && revivals == 0; ++seed) {
        Team team = randomTeam(seed);
        for (auto& [pos, hero] : team.heroes) {
            hero.record.passiveSkills = {{revivePassive, 1, true}};
            // So few hit points make the heroes fall early, and the revival is their only passive.
            hero.attrs["hp"] = 200;
        }
        battle::BattleOutcome outcome;
        battle::Battle fought(setupOf(team, seed, outcome));
        RevivalWatch watch(fought.clock());
        watch.timings.dead = 30000;  // the fall outlasts the round
        watch.fight = &fought;
        fought.setView(watch);
        fought.begin();
        ASSERT_TRUE(fought.runToEnd());
        revivals += watch.revivals;
        EXPECT_EQ(watch.stillDying, 0);
        // No wave end waited out its 8000 ms for a fighter that had risen: the battle ends in time.
    }
    EXPECT_GT(revivals, 0);
}

// A view that notes every missile landing outside the action that sent it.
class MissileWatch : public battle::HeadlessView {
public:
    using HeadlessView::HeadlessView;
    void playEffectFlyTo(int attackerId, int targetId, int effectId, int traceType, battle::Done onLand) override {
        ++flights;
        // The landing is wrapped rather than the launch, since what matters is whose action is
        // current when the missile arrives. The battle's callback runs only after that check, as
        // it may move the battle on to another action.
        HeadlessView::playEffectFlyTo(attackerId, targetId, effectId, traceType, [this, attackerId, onLand] {
            if (fight->roundData().getCurrentActionId() != attackerId) ++late;
            if (onLand) onLand();
        });
    }
    // Must point to the battle before it begins; the landing callback reads the current action
    // through it.
    battle::Battle* fight = nullptr;
    int flights = 0;
    int late = 0;
};

// A far attack that swings again sends its second missile while the first swing's reaction runs. That target is
// not reported until the missile has landed, so the action does not close under it: on screen the late hit would
// start a reaction on the next action's attacker, whose stand then cuts off the swing that its action waits for.
TEST_F(BattleFlow, AMissileLandsWithinTheActionThatSentIt) {
    constexpr int kCrookedShot = 800031;  // a far single-target shot with a missile
    constexpr int kRelentless = 30065;    // strikes a single foe once more, 30 % of the time at level 10
    int flights = 0;
    // The second swing comes by chance, so several seeds are played to give it room to occur.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Team team = randomTeam(seed);
        for (auto& [pos, hero] : team.heroes) {
            // The same shot fills all three slots, so each skill attack of a hero sends a missile
            // whichever slot is used.
            hero.record.activeSkills = {{kCrookedShot, 1, true}, {kCrookedShot, 1, true}, {kCrookedShot, 1, true}};
            hero.record.passiveSkills = {{kRelentless, 10, true}};
        }
        battle::BattleOutcome outcome;
        battle::Battle fought(setupOf(team, seed, outcome));
        MissileWatch watch(fought.clock());
        watch.timings.projectile = 2000;  // longer than the rest of a swing and the first reaction together
        watch.fight = &fought;
        fought.setView(watch);
        fought.begin();
        ASSERT_TRUE(fought.runToEnd()) << "seed " << seed << ": " << fought.driver().waitingFor();
        // Checked for each seed, while the flights are summed over all of them to show that
        // missiles were sent at all.
        EXPECT_EQ(watch.late, 0) << "seed " << seed;
        flights += watch.flights;
    }
    EXPECT_GT(flights, 0);
}

}  // namespace

namespace {

using namespace flow_test;

// Uses the shared set-up unchanged; a name of its own lets these tests be run separately.
class ReplayBuffs : public FlowFixture {};

// Each hit of a recorded action lists every buff pending in the action so far; a replay hands each buff over once.
TEST_F(ReplayBuffs, EachRecordedBuffLandsOnceThoughEveryHitRepeatsTheEarlierOnes) {
    Team team;
    base::Random random(3);
    team.heroes[1] = randomHero(random, 20001);
    team.heroes[1].attrs["hp"] = 1000;
    team.waves = {{{1, monsterIds[0]}}};
    const double monsterHp = model::MonsterManager::getInstance().getBaseAttr(monsterIds[0])->at(model::AttrHelper::hp);

    auto& record = battle::BattleReportManager::getInstance();
    // The report manager is one shared instance, so what an earlier battle recorded has to be
    // cleared before the entries are made.
    record.reset();
    record.setInitData({BT::PVE, 50000, 1, std::nullopt});
    record.addFighter({BT::ATTACKER, 1, 1, BT::ROLE, 1, 20001, 20001, 1000, 1000, 0});
    record.setCurrentWave(1);
    record.addFighter({BT::STRIKER, 1, 2, BT::MONSTER, 1, monsterIds[0], 0, 0, 0, 0});
    record.addRoundAction(1, Color::RED, 3, Color::RED);
    record.addAttackerAction(1, model::SkillDataCfg::NEAR_NORMAL_ATTACK, 1, 1, {2, {2}});
    battle::HitRecord hit;
    hit.hurtNumber = 1;
    hit.treatNumber = 0;
    record.addHurtData(1, 2, hit);
    record.addHurtData(2, 2, hit);
    // A buff of three rounds that takes 10 hit points, cast by fighter 1. Only the id differs
    // between the poison and the burn.
    const auto tick = [](int id) {
        model::BuffEffectVO buff;
        buff.id = id;
        buff.round = 3;
        buff.attrArg = -10;
        buff.attackerId = 1;
        return buff;
    };
    record.addBuff({{2, {tick(model::BuffType::POISONING_OVERLAY)}}}, 1);
    // The second hit repeats the poison of the first and adds the burn, as a recorded battle would
    // list them.
    record.addBuff({{2, {tick(model::BuffType::POISONING_OVERLAY), tick(model::BuffType::BURN_OVERLAY)}}}, 2);
    record.addPassiveSkillRoundEnd({});
    record.addResult(model::BattleResultType::VICTORY);

    const auto data = record.getReportData();
    ASSERT_TRUE(data);
    model::BattlePlayReportData reader;
    reader.setSeedData(*data);
    battle::BattleOutcome outcome;
    battle::Battle shown(replayOf(team, reader, outcome));
    shown.begin();
    ASSERT_TRUE(shown.runToEnd());
    // Two hits of 1; the poison that the first hit left is handed over again with the burn at the second, as in
    // the battle recorded, so it stacks to 20; the burn ticks 10. Taking the second hit's list whole would stack
    // the poison a third time.
    EXPECT_EQ(outcome.hpLeft.at(2), std::ceil(monsterHp - 32));
    EXPECT_EQ(outcome.result, model::BattleResultType::VICTORY);
}

}  // namespace

namespace {

using namespace flow_test;

// Separate from the other suites in name only; the set-up is the shared one.
class BattleStories : public FlowFixture {};

// The guide's stories hold the battle where they come, and a pause holds the next round.
TEST_F(BattleStories, StoriesAndThePauseHoldTheBattleUntilTheyEnd) {
    Team team = randomTeam(3);
    battle::BattleOutcome outcome;
    auto setup = setupOf(team, 3, outcome);
    setup.battleType = BT::DUNGEON;
    std::vector<int> events;
    // Announces a story before the battle, so begin stops there until storyComplete is called.
    setup.guide.hasIntoPlot = [] { return true; };
    setup.guide.hasPosStory = [](int id, int subId) { return id == 50000 && subId == 1; };
    // Keeps just the condition of each event, in order, so that the first and the latest can be
    // compared below.
    setup.guide.dungeonEvent = [&events](int cond, int, int) { events.push_back(cond); };
    battle::Battle fought(std::move(setup));
    int hits = 0;
    base::Owner counter;
    // Counts the notices of enemies being hurt, which shows at the end that there was real
    // fighting between the stories.
    framework::Notifier::getInstance().regist(CmdName::BATTLE_UPDATE_ENEMY_HURT_TIMES,
                                              framework::Notifier::Stays<void>(counter, "hits", [&hits] { ++hits; }));
    fought.begin();
    // Before the story ends nothing enters: only the clock's idle.
    EXPECT_FALSE(fought.clock().hasTimers());
    fought.schedule().storyComplete();
    // The pause is set before the first round has run. That round may still play out; it is the
    // step to round 2 that has to be held.
    fought.schedule().setPause(true);
    // Leaves as soon as the round changes, so a pause that fails to hold is caught by the check
    // below. The limit is 600000 ms of battle time.
    while (fought.roundIndex() == 1 && fought.clock().now() < 600000 && !fought.settled() && fought.clock().runNext()) {
    }
    fought.clock().advance(60000);
    EXPECT_EQ(fought.roundIndex(), 1) << "the next round waits for the pause to lift";
    fought.schedule().setPause(false);
    while (!fought.settled() && fought.clock().now() < 3.6e6 && fought.clock().runNext()) {
        // After a victory the battle waits for its closing story and does not settle by itself, so
        // the loop has to end at this event.
        if (!events.empty() && events.back() == model::GuideCondType::Pass) break;  // the story after the battle
    }
    // A battle that settled by itself needs nothing more. Otherwise it must be waiting for the
    // closing story, and asking for the result stands for the end of that story.
    if (!fought.settled()) {
        ASSERT_EQ(events.back(), model::GuideCondType::Pass) << "a won campaign battle waits for its story";
        fought.schedule().showBattleResult();
    }
    EXPECT_TRUE(outcome.settled);
    EXPECT_EQ(events.front(), model::GuideCondType::Into);
    EXPECT_GT(hits, 0);
}

}  // namespace
