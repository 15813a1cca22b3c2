// A target's reaction to one hit, played on a battle that waits for its opening story so that nothing else acts:
// the damage in whole parts at the skill's hit times, what floats, the shield, a block's late first hit, the hit
// counter, the close of an ally's heal, and a reaction finished early by the next one.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "battle/flow/FighterStates.h"
#include "battle/flow/FlowFixture.h"
#include "battle/flow/HeadlessView.h"
#include "model/core/AttrHelper.h"

namespace {

using namespace flow_test;

// Notes what the reaction shows, with the battle time and the target's hit points after each hit.
class ReactionView : public battle::HeadlessView {
public:
    // The view is built on the battle's own clock, so the times it notes compare exactly with the
    // times at which the reaction's steps run.
    ReactionView(battle::BattleClock& clock) : HeadlessView(clock), _clock(clock) {}

    struct Number {
        double at;
        double amount;
        bool total;
    };
    // The hit points are read when the shake is asked for, and the tests rely on the loss having
    // been applied by then. The value is -1 when no fighter has the id.
    struct Shake {
        double at;
        double hp;
        int kind;
    };
    std::vector<Number> numbers;
    std::vector<Shake> shakes;
    // One pair for each call, the hit's number first and the number of hits second.
    std::vector<std::pair<int, int>> counters;
    std::vector<int> effects;
    std::vector<int> texts;

    void displayHurtNum(int, double amount, bool, bool total) override {
        numbers.push_back({_clock.now(), amount, total});
    }
    void playHurtShakeAction(int id, int kind) override {
        const auto* fighter = battle::EntityManager::getInstance().getEntityWithID(id);
        shakes.push_back({_clock.now(), fighter != nullptr ? fighter->getCurrentHp() : -1, kind});
    }
    void showHitsTimes(int hit, int hits) override { counters.emplace_back(hit, hits); }
    void playTargetTriggerText(int, int kind) override { texts.push_back(kind); }
    // The ids are noted before the call goes on to the headless view. It has to go on, because the
    // headless view is what answers the callback, and a heal with effects closes on that answer.
    void playEffectWithEntity(int id, const std::vector<int>& ids, int count, battle::Done done,
                              std::optional<battle::Point> at) override {
        effects.insert(effects.end(), ids.begin(), ids.end());
        HeadlessView::playEffectWithEntity(id, ids, count, std::move(done), at);
    }

private:
    battle::BattleClock& _clock;
};

// These are entity ids, not positions: both fighters stand at position 1 of their side, yet they
// answer to 1 and 2. A fighter added to the team in SetUp could shift them.
constexpr int kHero = 1;
constexpr int kMonster = 2;
constexpr int kHurtEffect = 25003;

class FighterReaction : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        Team team;
        base::Random random(4);
        team.heroes[1] = randomHero(random, 20001);
        // A fixed value with room for both kinds of test: the small hits do not kill the hero, and
        // a heal of 50 from 400 is not cut off at the maximum.
        team.heroes[1].attrs["hp"] = 1000;
        team.waves = {{{1, monsterIds[0]}}};
        auto setup = setupOf(team, 4, outcome);
        setup.guide.hasIntoPlot = [] { return true; };  // held before the entrance: only the test acts
        fight = std::make_unique<battle::Battle>(std::move(setup));
        view = std::make_unique<ReactionView>(fight->clock());
        // Set before the battle begins, so that whatever the battle shows goes to this view from
        // the start.
        fight->setView(*view);
        fight->begin();
        // With no timer pending, advancing the clock in a test runs nothing but what the reaction
        // itself has scheduled. If this fails, the times measured below mean nothing.
        ASSERT_FALSE(fight->clock().hasTimers());
    }

    void TearDown() override {
        // The battle goes first, while the view it was given and the outcome it was set up with
        // still exist, and before the base fixture cleans up.
        fight.reset();
        FlowFixture::TearDown();
    }

    // The result is dereferenced unchecked, so the id must belong to a fighter that the entity
    // manager still holds.
    battle::EntityBase& fighter(int id) { return *battle::EntityManager::getInstance().getEntityWithID(id); }

    // Starts a reaction of the target to a hit of the other side's fighter; the end's time goes to endedAt.
    std::shared_ptr<battle::FighterHurtState> react(int targetId, std::vector<double> times, battle::HitRecord hit,
                                                    int targetCamp = model::BattleType::SKILL_ENEMY) {
        auto param = std::make_shared<battle::AttackParam>();
        // The attacker is taken from the other side: a hit on the monster comes from the hero, and
        // a hit on the hero from the monster.
        param->attackerId = targetId == kHero ? kMonster : kHero;
        param->triggerTimeList = std::move(times);
        param->targetCamp = targetCamp;
        param->skillData.args.targetHurtEffectIds = {kHurtEffect};
        auto reaction = battle::FighterHurtState::create(*fight);
        reaction->setAttackParam(param);
        reaction->setTargetParam(hit);
        // Each end overwrites the time, and nothing here clears it. A test that plays several
        // reactions has to reset endedAt before each one, or it would read the previous end.
        reaction->setHurtEndFunc([this](int) { endedAt = fight->clock().now(); });
        // The change of state is what starts the reaction, so the parameters and the end callback
        // are set before it.
        fighter(targetId).getStateMachine().changeState(reaction);
        // Handed back so that a test can finish the reaction before its time.
        return reaction;
    }

    battle::BattleOutcome outcome;
    std::unique_ptr<battle::Battle> fight;
    std::unique_ptr<ReactionView> view;
    std::optional<double> endedAt;
};

TEST_F(FighterReaction, DamageLandsInWholePartsAtTheHitTimes) {
    struct Case {
        const char* what;
        int target;
        std::vector<double> times;  // s
        double hurt;
        double shield;
        bool block;
        std::vector<double> hitAt;    // ms of each hit step
        // Whole parts, with the remainder in the last: 10 over three hits is 3, 3 and 4. A shield
        // takes its share first: with 4 in the shield, two hits of 5 cost 1 and then 5.
        std::vector<double> lost;     // hit points lost by each hit step
        // Losses float as negative numbers, and unlike the hit points they need not be whole: 10
        // over three hits floats -10/3 twice and then -4. Behind a shield of 4 the 6 that get
        // through are shown as -3 and -3. Nothing floats when nothing gets through.
        std::vector<double> shown;    // the numbers floated at the hits
        // Floated for several hits that cost hit points; a single hit has no total.
        std::optional<double> total;  // the total floated at the close
        int counted;                  // the hit counter's total, 0 when not shown
        // The last hit's time plus 580: hits at 0, 100 and 200 end at 780. A block puts both hits
        // of {0, 0.1} at 200, which also ends at 780, while a first hit at 300 stays there and
        // ends at 880.
        double endAt;                 // ms
    };
    const Case cases[] = {
        {"three hits",
         kMonster,
         {0, 0.1, 0.2},
         10,
         0,
         false,
         {0, 100, 200},
         {3, 3, 4},
         {-10.0 / 3, -10.0 / 3, -4},
         -10,
         3,
         780},
        {"one hit", kMonster, {0.05}, 10, 0, false, {50}, {10}, {-10}, std::nullopt, 0, 630},
        {"through a shield of 4", kMonster, {0, 0.1}, 10, 4, false, {0, 100}, {1, 5}, {-3, -3}, -6, 2, 680},
        {"all in the shield", kMonster, {0}, 10, 20, false, {0}, {0}, {}, std::nullopt, 0, 580},
        {"a block moves an early first hit",
         kMonster,
         {0, 0.1},
         10,
         0,
         true,
         {200, 200},
         {5, 5},
         {-5, -5},
         -10,
         2,
         780},
        {"a block keeps a late first hit", kMonster, {0.3}, 10, 0, true, {300}, {10}, {-10}, std::nullopt, 0, 880},
        {"nothing taken", kMonster, {0, 0.1}, 0, 0, false, {0, 100}, {0, 0}, {}, std::nullopt, 0, 680},
        {"the player's side counts no hits", kHero, {0, 0.1}, 10, 0, false, {0, 100}, {5, 5}, {-5, -5}, -10, 0, 680},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view->numbers.clear();
        view->shakes.clear();
        view->counters.clear();
        view->effects.clear();
        view->texts.clear();
        endedAt.reset();
        // The same fighter serves each case that names it, so its shield is set afresh and its hit
        // points are noted to be given back at the end.
        auto& target = fighter(c.target);
        target.setShieldHp(c.shield);
        const double hp = target.getCurrentHp();
        // The clock runs on from case to case, so times are measured from here.
        const double start = fight->clock().now();
        battle::HitRecord hit;
        hit.hurtNumber = c.hurt;
        hit.isBlock = c.block;
        react(c.target, c.times, hit);
        // Well past the latest end in the table, 880 ms, so the reaction is over before anything
        // is checked.
        fight->clock().advance(2000);

        ASSERT_EQ(view->shakes.size(), c.hitAt.size());
        // Each step's loss is measured from the hit points left by the step before it, not from
        // the start.
        double before = hp;
        for (std::size_t i = 0; i < c.hitAt.size(); ++i) {
            EXPECT_DOUBLE_EQ(view->shakes[i].at - start, c.hitAt[i]) << "hit " << i;
            EXPECT_DOUBLE_EQ(before - view->shakes[i].hp, c.lost[i]) << "hit " << i;
            // The kind follows the damage dealt, not the hit points lost: a hit swallowed whole by
            // the shield still shakes with 0.
            EXPECT_EQ(view->shakes[i].kind, c.hurt > 0 ? 0 : 1) << "a loss shakes strongly";
            before = view->shakes[i].hp;
        }
        std::vector<double> shown;
        // Stays empty when no total floats, so that the comparison with the case also proves its
        // absence.
        std::optional<double> total;
        for (const auto& number : view->numbers) {
            if (number.total) {
                total = number.amount;
                EXPECT_DOUBLE_EQ(number.at - start, c.hitAt.back() + 500);
            } else {
                shown.push_back(number.amount);
            }
        }
        ASSERT_EQ(shown.size(), c.shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_DOUBLE_EQ(shown[i], c.shown[i]);
        EXPECT_EQ(total, c.total);
        if (c.counted > 0) {
            // The counter is told once for each hit, and the last call names the last hit, such as
            // 3 of 3.
            ASSERT_EQ(view->counters.size(), c.hitAt.size());
            EXPECT_EQ(view->counters.back(), std::make_pair(static_cast<int>(c.hitAt.size()), c.counted));
        } else {
            EXPECT_TRUE(view->counters.empty());
        }
        EXPECT_EQ(std::count(view->effects.begin(), view->effects.end(), kHurtEffect),
                  static_cast<long>(c.hitAt.size()))
            << "the skill's hurt effect plays at every hit";
        // Effect 23032 and text kind 2 come with a block, once for the whole reaction: the blocked
        // case with two hits still expects one of each.
        EXPECT_EQ(std::count(view->effects.begin(), view->effects.end(), 23032), c.block ? 1 : 0);
        EXPECT_EQ(std::count(view->texts.begin(), view->texts.end(), 2), c.block ? 1 : 0);
        ASSERT_TRUE(endedAt) << "the reaction ends";
        // The close comes 500 ms after the last hit, and the reaction ends once the body is back, 80 ms later.
        EXPECT_DOUBLE_EQ(*endedAt - start, c.endAt);
        // What the case left is undone for the next one: a shield of 20 that took 10 still holds
        // 10, and the lost hit points would add up.
        target.setShieldHp(0);
        target.setCurrentHp(hp, false, true);
    }
}

TEST_F(FighterReaction, AReactionFinishedEarlyLandsItsRestAtOnceAndEndsNoMore) {
    auto& target = fighter(kMonster);
    const double hp = target.getCurrentHp();
    battle::HitRecord hit;
    hit.hurtNumber = 10;
    auto first = react(kMonster, {0, 0.1, 0.2}, hit);
    // Between the first hit at 0 and the second at 100, so one part of 3 has landed and 7 are
    // still to come.
    fight->clock().advance(50);
    EXPECT_DOUBLE_EQ(hp - target.getCurrentHp(), 3);
    // Finishing the state by hand lands the remaining 7 in this call, without the clock moving.
    first->uninit();
    EXPECT_DOUBLE_EQ(hp - target.getCurrentHp(), 10) << "what was left lands at once";
    // Drops the first hit's number, so that the three counted below are those of the hits at 100
    // and 200 and the total.
    view->numbers.clear();
    fight->clock().advance(2000);
    EXPECT_DOUBLE_EQ(hp - target.getCurrentHp(), 10) << "the later hits take nothing more";
    EXPECT_EQ(view->numbers.size(), 3u) << "they still float their numbers and the total";
    // The time has been empty since the test began, so this also shows that finishing early did
    // not call the end callback.
    EXPECT_FALSE(endedAt) << "the reaction does not end again";
}

TEST_F(FighterReaction, AnAllysHealClosesAfterItsEffects) {
    struct Case {
        const char* what;
        std::vector<int> effects;
        int range;
        double endAt;
    };
    const Case cases[] = {
        {"without effects", {}, 0, 300},
        {"with effects on the target", {25003}, 0, 450},
        {"with a group effect", {25003}, model::BattleType::effectRange::GROUP, 1000},
    };
    // Longer than the 300 ms at which a heal without effects closes, so the second case can tell
    // that the close waited for the effect.
    view->timings.effect = 450;
    auto& hero = fighter(kHero);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Below the maximum of 1000, so that the whole heal of 50 can show.
        hero.setCurrentHp(400, false, true);
        endedAt.reset();
        view->numbers.clear();
        const double start = fight->clock().now();
        // A heal of the hero by another fighter: the reaction then hands the hero back to its stance.
        auto param = std::make_shared<battle::AttackParam>();
        param->attackerId = kMonster;
        param->triggerTimeList = {0};
        param->targetCamp = model::BattleType::SKILL_ALLY;
        param->skillData.args.targetEffectIds = c.effects;
        param->skillData.args.targetEffectRange = c.range;
        battle::HitRecord heal;
        heal.treatNumber = 50;
        auto reaction = battle::FighterHurtState::create(*fight);
        reaction->setAttackParam(param);
        reaction->setTargetParam(heal);
        reaction->setHurtEndFunc([this](int) { endedAt = fight->clock().now(); });
        hero.getStateMachine().changeState(reaction);
        // Read before the clock is advanced: the heal is applied within the change of state.
        EXPECT_DOUBLE_EQ(hero.getCurrentHp(), 450) << "the heal lands at once";
        ASSERT_FALSE(view->numbers.empty());
        EXPECT_DOUBLE_EQ(view->numbers.front().amount, 50);
        if (c.range == model::BattleType::effectRange::GROUP) {
            // A group effect is ended by an event, not by a time. At 1000 ms both other closes,
            // 300 and 450, would have passed, and the reaction must still be open; the event then
            // ends it at that same moment.
            fight->clock().advance(c.endAt);
            EXPECT_FALSE(endedAt) << "the group effect has not ended";
            fight->dispatch("GROUP_EFFECT_COMPLETE");
        } else {
            fight->clock().advance(2000);
        }
        ASSERT_TRUE(endedAt);
        EXPECT_DOUBLE_EQ(*endedAt - start, c.endAt);
    }
}

}  // namespace

namespace {

using namespace flow_test;

// Notes the hero's hit frames and the curved projectiles of its volleys.
class VolleyView : public battle::HeadlessView {
public:
    VolleyView(battle::BattleClock& clock, int shooter) : HeadlessView(clock), _clock(clock), _shooter(shooter) {}

    // A volley opens at the shooter's hit frame and gathers the shots that follow until the next
    // frame.
    struct Volley {
        double frameAt;
        std::vector<std::pair<double, int>> shots;  // time, target
    };
    std::vector<Volley> volleys;

    void playAttackAction(int id, int index, battle::Done onComplete, battle::Done onFrameEvent,
                          bool useClone) override {
        if (id == _shooter) {
            // The callback is wrapped so that the volley is opened before the battle hears of the
            // frame. The first shot is due at the very time of the frame, and opened later it
            // would be counted to the volley before or dropped.
            onFrameEvent = [this, frame = std::move(onFrameEvent)] {
                volleys.push_back({_clock.now(), {}});
                if (frame) frame();
            };
        }
        HeadlessView::playAttackAction(id, index, std::move(onComplete), std::move(onFrameEvent), useClone);
    }
    void playEffectFlyTo(int attacker, int target, int effect, int traceType, battle::Done onLand) override {
        // Projectiles of other fighters or of another trace type are left out, as is a shot before
        // the first hit frame, which has no volley to join. All of them still fly on through the
        // headless view.
        if (attacker == _shooter && traceType == model::EffectMoveTraceType::CURVE && !volleys.empty())
            volleys.back().shots.emplace_back(_clock.now(), target);
        HeadlessView::playEffectFlyTo(attacker, target, effect, traceType, std::move(onLand));
    }

private:
    battle::BattleClock& _clock;
    int _shooter;
};

class Volley : public FlowFixture {};

// A hero whose every skill looses five arrows at random foes, against three foes that never dodge.
TEST_F(Volley, ShotsComeEvery100MsAndSpareAFoeThatTheEarlierOnesWillFell) {
    constexpr int kArrowRain = 30022;  // five shots
    struct Case {
        const char* what;
        double foeHp;            // each foe's hit points at the start; 0 keeps its own
        std::size_t firstShots;  // shots of the first volley
        bool distinct;           // at as many foes
    };
    const Case cases[] = {
        {"sturdy foes", 0, 5, false},
        {"foes that one arrow fells", 1, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Team team;
        // Seeded anew in each case, so both cases fight with the same hero.
        base::Random random(8);
        team.heroes[1] = randomHero(random, 20001);
        // Enough hit points to outlast the foes, with a modest attack, so that sturdy foes are not
        // felled in the first volley.
        team.heroes[1].attrs["hp"] = 100000;
        team.heroes[1].attrs["atk"] = 100;
        // The same skill fills all three slots, so whichever is chosen looses this volley. The
        // passive skills are cleared to keep other effects out.
        team.heroes[1].record.activeSkills = {{kArrowRain, 1, true}, {kArrowRain, 1, true}, {kArrowRain, 1, true}};
        team.heroes[1].record.passiveSkills.clear();
        team.waves = {{{1, monsterIds[0]}, {3, monsterIds[0]}, {5, monsterIds[0]}}};
        battle::BattleOutcome outcome;
        auto setup = setupOf(team, 8, outcome);
        for (auto& spec : setup.waves.front().enemies) {
            // Changed in the setup, before the battle takes the fighters over. Without evasion an
            // arrow cannot be dodged, so a foe with 1 hit point is sure to fall to it.
            spec.fighter->getAttrData().setAttr(model::AttrHelper::evasion, 0);
            if (c.foeHp > 0) spec.fighter->setCurrentHp(c.foeHp, false, true);
        }
        battle::Battle fight(std::move(setup));
        VolleyView view(fight.clock(), 1);
        fight.setView(view);
        fight.begin();
        ASSERT_TRUE(fight.runToEnd());
        ASSERT_FALSE(view.volleys.empty());
        for (const auto& volley : view.volleys) {
            ASSERT_FALSE(volley.shots.empty());
            // An upper bound only, since later volleys may find fewer foes or weaker ones and stop
            // early.
            EXPECT_LE(volley.shots.size(), 5u);
            // The shots are timed from the hit frame: five of them come at 0, 100, 200, 300 and
            // 400 ms.
            for (std::size_t k = 0; k < volley.shots.size(); ++k)
                EXPECT_DOUBLE_EQ(volley.shots[k].first - volley.frameAt, 100 * static_cast<double>(k));
        }
        // The exact count is checked on the first volley alone, where the foes' hit points are
        // still those the case gave: three foes with 1 hit point draw three arrows, and sturdy
        // ones draw all five.
        const auto& first = view.volleys.front().shots;
        EXPECT_EQ(first.size(), c.firstShots);
        if (c.distinct) {
            // The set drops repeated targets, so equal sizes mean that no foe was shot at twice.
            // Sturdy foes are not checked, as five arrows at three foes must repeat.
            std::set<int> targets;
            for (const auto& [at, target] : first)
                targets.insert(target);
            EXPECT_EQ(targets.size(), first.size()) << "a foe that an arrow will fell is shot at no more";
        }
    }
}

}  // namespace
