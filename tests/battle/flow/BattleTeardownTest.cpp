// A battle torn down in the middle of each of its waits (the story before it, the scroll to the next wave, a wave
// end waiting on a fall, a death's callback, the hit count of a multi-hit attack, a volley, a reaction that the
// attacker waits on, a swing, the settled result), and seeded battles fought and replayed that are quit at random
// moments: every timer and listener of a battle is gone with it, and what the screen still holds of it (a
// movement's end, a projectile's landing) reaches nothing, not even the next battle.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/FlowFixture.h"
#include "battle/flow/RoundDriver.h"
#include "framework/Notifier.h"
#include "model/core/GuideKeys.h"

namespace {

using namespace flow_test;

// A headless screen that also keeps a copy of every callback the battle hands it, to report it again once the
// battle is gone, as a screen whose nodes outlive their battle would.
class HoldingView : public battle::HeadlessView {
public:
    using HeadlessView::HeadlessView;

    std::vector<battle::Done> held;
    int swings = 0;         // attack movements that have not ended
    int falls = 0;          // death movements begun
    int volleys = 0;        // curved projectiles of a volley
    int mapMoves = 0;       // scrolls to the next background
    bool counting = false;  // a multi-hit attack's counter is between its first and last hit

    void playRunEnterAction(int id, double seconds, battle::Point from, battle::Point to,
                            battle::Done onDone) override {
        HeadlessView::playRunEnterAction(id, seconds, from, to, hold(std::move(onDone)));
    }
    void playJumpEnterAction(int id, double delayMs, battle::Point slot, battle::Done onDone) override {
        HeadlessView::playJumpEnterAction(id, delayMs, slot, hold(std::move(onDone)));
    }
    void playFlashEnterAction(int id, double delayMs, battle::Done onDone) override {
        HeadlessView::playFlashEnterAction(id, delayMs, hold(std::move(onDone)));
    }
    void playAttackAction(int id, int index, battle::Done onComplete, battle::Done onFrameEvent,
                          bool useClone) override {
        ++swings;
        auto end = hold(std::move(onComplete));
        HeadlessView::playAttackAction(
            id, index,
            [this, end] {
                --swings;
                if (end) end();
            },
            hold(std::move(onFrameEvent)), useClone);
    }
    void playEffectWithEntity(int id, const std::vector<int>& effects, int playCount, battle::Done onAllDone,
                              std::optional<battle::Point> position) override {
        HeadlessView::playEffectWithEntity(id, effects, playCount, hold(std::move(onAllDone)), position);
    }
    void playGroupEffect(const std::vector<int>& effects, const std::vector<int>& targets,
                         battle::Done onAllDone) override {
        HeadlessView::playGroupEffect(effects, targets, hold(std::move(onAllDone)));
    }
    void moveFighterToTarget(int id, int target, double seconds, double distance, battle::Done onDone) override {
        HeadlessView::moveFighterToTarget(id, target, seconds, distance, hold(std::move(onDone)));
    }
    void moveFighterToOriginalPos(int id, double seconds, battle::Done onDone) override {
        HeadlessView::moveFighterToOriginalPos(id, seconds, hold(std::move(onDone)));
    }
    void playEffectFlyTo(int attacker, int target, int effect, int traceType, battle::Done onLand) override {
        volleys += traceType == model::EffectMoveTraceType::CURVE ? 1 : 0;
        HeadlessView::playEffectFlyTo(attacker, target, effect, traceType, hold(std::move(onLand)));
    }
    void playDeadMovement(int id, battle::Done onEnd) override {
        ++falls;
        HeadlessView::playDeadMovement(id, hold(std::move(onEnd)));
    }
    void playEntityFade(int id, double delay, double seconds, battle::Done onDone) override {
        HeadlessView::playEntityFade(id, delay, seconds, hold(std::move(onDone)));
    }
    void resetHurtAction(int id, double seconds, battle::Done onDone) override {
        HeadlessView::resetHurtAction(id, seconds, hold(std::move(onDone)));
    }
    void playReviveAction(int id, battle::Done onDone) override {
        HeadlessView::playReviveAction(id, hold(std::move(onDone)));
    }
    void playFleeAction(int id, battle::Done onDone) override {
        HeadlessView::playFleeAction(id, hold(std::move(onDone)));
    }
    void playMissAction(int id, battle::Done onDone) override {
        HeadlessView::playMissAction(id, hold(std::move(onDone)));
    }
    void playUpanisadEffect(battle::Done onDone) override { HeadlessView::playUpanisadEffect(hold(std::move(onDone))); }
    void moveMapToNext() override { ++mapMoves; }
    void showHitsTimes(int hit, int hits) override { counting = hit < hits; }

    // Every callback kept, reported again.
    void reportLate() {
        const auto late = held;
        for (const auto& done : late)
            if (done) done();
    }
    // Requests that take time, so far.
    int requests = 0;

private:
    battle::Done hold(battle::Done done) {
        ++requests;
        if (done) held.push_back(done);
        return done;
    }
};

struct Moment {
    const char* what;
    std::function<bool(battle::Battle&, const HoldingView&)> reached;
    std::function<void(battle::BattleSetup&)> setup = {};
    std::function<void(HoldingView&)> view = {};
};

std::size_t storyListeners() {
    return framework::Notifier::getInstance().listenerCount(GuideEvent::PerStoryComplete.name);
}

class BattleTeardown : public FlowFixture {};

// Of the battles quit at random moments, those quit without a screen; the rest are quit on the battle scene (the
// journeys).
constexpr int kHeadlessQuits = 170;

TEST_F(BattleTeardown, EveryWaitOfABattleEndsWithItAndReachesNothingAfterwards) {
    const Moment moments[] = {
        {"the story before the battle", [](battle::Battle&, const HoldingView&) { return storyListeners() == 1; },
         [](battle::BattleSetup& setup) { setup.guide.hasIntoPlot = [] { return true; }; }},
        {"the scroll to the next wave", [](battle::Battle&, const HoldingView& view) { return view.mapMoves > 0; },
         [](battle::BattleSetup& setup) { setup.scrollScene = true; }},
        {"a wave end waiting on a fall",
         [](battle::Battle& fight, const HoldingView&) {
             return fight.listenerCount("BATTLE_HANDLE_DEAD_PROCESS_END") > 0;
         },
         {},
         [](HoldingView& view) { view.timings.dead = 30000; }},
        {"a death's callback", [](battle::Battle&, const HoldingView& view) { return view.falls > 0; }},
        {"a multi-hit attack's count", [](battle::Battle&, const HoldingView& view) { return view.counting; }},
        {"a volley", [](battle::Battle&, const HoldingView& view) { return view.volleys > 0; }},
        {"a reaction the attacker waits on",
         [](battle::Battle& fight, const HoldingView&) {
             return fight.listenerCount("ATTACKER_REACTION_COMPLETE") > 0;
         }},
        {"a swing", [](battle::Battle&, const HoldingView& view) { return view.swings > 0; }},
        {"the settled result", [](battle::Battle& fight, const HoldingView&) { return fight.settled(); }},
    };
    // The battle that the run goes on with, and what it comes to undisturbed.
    const Team next = randomTeam(77);
    battle::BattleOutcome expected;
    {
        battle::Battle fight(setupOf(next, 77, expected));
        fight.begin();
        ASSERT_TRUE(fight.runToEnd());
    }
    for (const auto& moment : moments) {
        bool reached = false;
        for (std::uint64_t seed = 1; seed <= 200 && !reached; ++seed) {
            const Team team = randomTeam(seed);
            battle::BattleOutcome outcome;
            auto setup = setupOf(team, seed, outcome);
            if (moment.setup) moment.setup(setup);
            auto fight = std::make_unique<battle::Battle>(std::move(setup));
            // The screen answers from the battle's own clock.
            auto view = std::make_unique<HoldingView>(fight->clock());
            if (moment.view) moment.view(*view);
            fight->setView(*view);
            fight->begin();
            while (!moment.reached(*fight, *view) && !fight->settled() && fight->clock().now() < 600000 &&
                   fight->clock().runNext()) {
            }
            if (!moment.reached(*fight, *view)) continue;
            reached = true;
            fight->terminate();
            // The screen reports what it holds while the torn-down battle is still there: it starts nothing.
            const int asked = view->requests;
            view->reportLate();
            framework::Notifier::getInstance().dispatchCmd(GuideEvent::PerStoryComplete);
            EXPECT_EQ(view->requests, asked) << moment.what;
            EXPECT_EQ(fight->clock().timerCount(), 0u) << moment.what;
            EXPECT_EQ(fight->listenerCount(), 0u) << moment.what;
            EXPECT_EQ(storyListeners(), 0u) << moment.what;
            EXPECT_TRUE(battle::EntityManager::getInstance().getEntityDict().empty()) << moment.what;
            fight.reset();
            // The run goes on: the next battle begins, and everything the screen kept of the last one is reported
            // in its midst; the story's end is told too. None of it reaches the new battle.
            battle::BattleOutcome outcomeNext;
            battle::Battle after(setupOf(next, 77, outcomeNext));
            after.begin();
            after.clock().advance(3000);
            view->reportLate();
            framework::Notifier::getInstance().dispatchCmd(GuideEvent::PerStoryComplete);
            ASSERT_TRUE(after.runToEnd()) << moment.what;
            EXPECT_EQ(outcomeNext.result, expected.result) << moment.what;
            EXPECT_EQ(outcomeNext.hpLeft, expected.hpLeft) << moment.what;
            EXPECT_EQ(outcomeNext.record, expected.record) << moment.what;
        }
        EXPECT_TRUE(reached) << "no battle reached " << moment.what;
    }
}

// Battles of random teams, fought (some on the board's turns) and replayed, each quit at a seeded moment:
// while the board waits for its chain, in mid-swing, during a death, at the settled result or at any time. Each
// leaves nothing behind, and the battle that comes after it ends as it would have.
TEST_F(BattleTeardown, SeededBattlesQuitAtRandomMomentsLeaveTheRunAsItWas) {
    enum Kind { kChain, kSwing, kDeath, kResult, kAnyTime, kKinds };
    const Team next = randomTeam(77);
    battle::BattleOutcome expected;
    {
        battle::Battle fight(setupOf(next, 77, expected));
        fight.begin();
        ASSERT_TRUE(fight.runToEnd());
    }
    base::Random moments(2027);
    int quits[kKinds] = {};
    for (int i = 0; i < kHeadlessQuits; ++i) {
        const auto seed = static_cast<std::uint64_t>(i) + 9000;
        const Team team = randomTeam(seed);
        // The moments in turn; the board's turn only in a fought battle.
        const auto kind = static_cast<Kind>(i % kKinds);
        const bool replayed = kind != kChain && moments.between(0, 2) == 0;
        const double anyTime = static_cast<double>(moments.between(0, 90000));
        battle::BattleOutcome outcome;
        std::optional<model::BattlePlayReportData> reader;
        battle::BattleSetup setup;
        if (replayed) {
            battle::BattleOutcome fought;
            {
                battle::Battle first(setupOf(team, seed, fought));
                first.begin();
                ASSERT_TRUE(first.runToEnd());
            }
            const auto data = model::BattlePlayReportData::readRecord(fought.record);
            ASSERT_TRUE(data);
            reader.emplace();
            reader->setSeedData(*data);
            setup = replayOf(team, *reader, outcome);
        } else {
            setup = setupOf(team, seed, outcome);
            // The board's turn: the chain comes a random while after the turn begins, unless the quit comes first.
            if (kind == kChain) setup.beginPlay = [] {};
        }
        auto fight = std::make_unique<battle::Battle>(std::move(setup));
        auto view = std::make_unique<HoldingView>(fight->clock());
        fight->setView(*view);
        fight->begin();
        const auto reached = [&] {
            switch (kind) {
                case kChain:
                    return fight->awaitingChain();
                case kSwing:
                    return view->swings > 0;
                case kDeath:
                    return !fight->roundData().getDeadProcessList().empty();
                case kResult:
                    return fight->settled();
                default:
                    return fight->clock().now() >= anyTime;
            }
        };
        while (!reached() && !fight->settled() && fight->clock().now() < 600000 && fight->clock().runNext()) {
        }
        quits[reached() ? kind : kResult] += 1;
        fight->terminate();
        const int asked = view->requests;
        view->reportLate();
        EXPECT_EQ(view->requests, asked) << "battle " << i;
        EXPECT_EQ(fight->clock().timerCount(), 0u) << "battle " << i;
        EXPECT_EQ(fight->listenerCount(), 0u) << "battle " << i;
        EXPECT_TRUE(battle::EntityManager::getInstance().getEntityDict().empty()) << "battle " << i;
        fight.reset();
        // Every tenth time the run goes on with the same battle, into which the quit battle's screen reports late.
        if (i % 10 != 0) {
            view->reportLate();
            continue;
        }
        battle::BattleOutcome outcomeNext;
        battle::Battle after(setupOf(next, 77, outcomeNext));
        after.begin();
        after.clock().advance(static_cast<double>(moments.between(0, 5000)));
        view->reportLate();
        ASSERT_TRUE(after.runToEnd()) << "after battle " << i;
        EXPECT_EQ(outcomeNext.hpLeft, expected.hpLeft) << "after battle " << i;
        EXPECT_EQ(outcomeNext.record, expected.record) << "after battle " << i;
    }
    for (int k = 0; k < kKinds; ++k)
        EXPECT_GT(quits[k], 0) << "no battle was quit at moment " << k;
}

}  // namespace
