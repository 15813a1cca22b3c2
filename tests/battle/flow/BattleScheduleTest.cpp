// The schedule of a battle: the order, delays and kinds of the entrances (a story before the battle changes
// them in every wave), the decision after a round, and what a guild boss battle reports of its boss.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "battle/flow/BattleSchedule.h"
#include "battle/flow/FlowFixture.h"
#include "battle/flow/HeadlessView.h"
#include "model/battle/BattleManager.h"

namespace {

using namespace flow_test;
namespace Join = model::BattleJoinType;
namespace Result = model::BattleResultType;

// Notes every entrance: who, how, with which delay or run, and in which wave.
class EntranceView : public battle::HeadlessView {
public:
    explicit EntranceView(battle::BattleClock& clock) : HeadlessView(clock), _clock(clock) {}

    // The play methods give the first six values in this order; note() fills in the rest from the
    // shared managers. A new field therefore belongs after toY-like coordinates only if it has a
    // default.
    struct Entrance {
        int id;
        int join;
        double delay;    // ms, for a jump or a blink
        double seconds;  // for a run
        double fromX;
        double toX;
        int wave = 0;
        int position = 0;
        bool ally = false;
        double at = 0;  // battle time of the request
    };
    std::vector<Entrance> entrances;
    std::vector<double> foeFalls;  // battle times at which a foe's fall began

    // The entrance is noted first and then passed on with its callback. HeadlessView has to
    // receive onDone, since the schedule waits for it; an override that only took notes would
    // stall the battle.
    void playStandEnterAction(int id, battle::Point at, battle::Done onDone) override {
        note({id, Join::STAND, 0, 0, at.x, at.x});
        HeadlessView::playStandEnterAction(id, at, std::move(onDone));
    }
    void playRunEnterAction(int id, double seconds, battle::Point from, battle::Point to,
                            battle::Done onDone) override {
        note({id, Join::RUN, 0, seconds, from.x, to.x});
        HeadlessView::playRunEnterAction(id, seconds, from, to, std::move(onDone));
    }
    void playJumpEnterAction(int id, double delayMs, battle::Point slot, battle::Done onDone) override {
        note({id, Join::JUMP, delayMs, 0, slot.x, slot.x});
        HeadlessView::playJumpEnterAction(id, delayMs, slot, std::move(onDone));
    }
    // Falls of both sides arrive here, but only strikers are kept. The time is taken before the
    // fall is passed on, so it marks the start of the fall, not its end.
    void playDeadMovement(int id, battle::Done onEnd) override {
        const auto* fighter = battle::EntityManager::getInstance().getEntityWithID(id);
        if (fighter != nullptr && fighter->getEntityType() == BT::STRIKER) foeFalls.push_back(_clock.now());
        HeadlessView::playDeadMovement(id, std::move(onEnd));
    }
    void playFlashEnterAction(int id, double delayMs, battle::Done onDone) override {
        // A blink is requested without a place, so both coordinates are noted as 0 and say nothing
        // about where the fighter stands.
        note({id, Join::FLASH, delayMs, 0, 0, 0});
        HeadlessView::playFlashEnterAction(id, delayMs, std::move(onDone));
    }

    [[nodiscard]] std::vector<Entrance> ofWave(int wave, bool allies) const {
        std::vector<Entrance> list;
        for (const auto& entrance : entrances) {
            if (entrance.wave == wave && entrance.ally == allies) list.push_back(entrance);
        }
        return list;
    }

private:
    // Wave, time, position and side are read at the moment of the request, because the wave index
    // moves on and fighters may be gone by the time a test looks. The fighter must already be
    // registered under its id.
    void note(Entrance entrance) {
        entrance.wave = model::BattleManager::getInstance().getWaveIndex();
        entrance.at = _clock.now();
        const auto* fighter = battle::EntityManager::getInstance().getEntityWithID(entrance.id);
        entrance.position = fighter->getBattleFieldPosition();
        entrance.ally = fighter->getEntityType() == BT::ATTACKER;
        entrances.push_back(entrance);
    }

    battle::BattleClock& _clock;
};

class BattleScheduleTest : public FlowFixture {
protected:
    // Six heroes strong enough to win, against six foes and then two.
    Team sixAgainstSix() const {
        Team team;
        // The fixed seed gives the same heroes on each run. Attack and health are overwritten
        // after the random draw, so the draw cannot decide who wins.
        base::Random random(21);
        for (int pos = 1; pos <= 6; ++pos) {
            team.heroes[pos] = randomHero(random, 20000 + pos);
            team.heroes[pos].attrs["atk"] = 3000;
            team.heroes[pos].attrs["hp"] = 50000;
        }
        std::map<int, int> six;
        for (int pos = 1; pos <= 6; ++pos)
            six[pos] = monsterIds[0];
        // The second wave fills only positions 2 and 5, one in the front row and one in the back,
        // so its entrance order can be told from the first wave's.
        team.waves = {six, {{2, monsterIds[1]}, {5, monsterIds[2]}}};
        return team;
    }
};

TEST_F(BattleScheduleTest, EachSideEntersFrontToBackTheSecondOfARowFirst) {
    battle::BattleOutcome outcome;
    auto setup = setupOf(sixAgainstSix(), 3, outcome);  // the heroes run in, the foes jump
    battle::Battle fight(std::move(setup));
    EntranceView view(fight.clock());
    // The view is set before begin(), because the entrances start from there and would otherwise
    // go unnoted.
    fight.setView(view);
    fight.begin();
    ASSERT_TRUE(fight.runToEnd());
    EXPECT_EQ(outcome.result, Result::VICTORY);

    // Positions pair up into rows 1-2, 3-4 and 5-6. Rows enter from the front, and within a row
    // the higher number goes first, hence 2, 1, 4, 3, 6, 5.
    const std::vector<int> order{2, 1, 4, 3, 6, 5};
    const auto allies = view.ofWave(1, true);
    ASSERT_EQ(allies.size(), 6u);
    for (std::size_t k = 0; k < allies.size(); ++k) {
        EXPECT_EQ(allies[k].join, Join::RUN);
        EXPECT_EQ(allies[k].position, order[k]);
        EXPECT_DOUBLE_EQ(allies[k].seconds, 2.5) << "heroes run in 2.5 s, without a delay";
        EXPECT_DOUBLE_EQ(allies[k].toX - allies[k].fromX, 960) << "from one screen width to the left";
    }
    const auto foes = view.ofWave(1, false);
    ASSERT_EQ(foes.size(), 6u);
    for (std::size_t k = 0; k < foes.size(); ++k) {
        EXPECT_EQ(foes[k].join, Join::JUMP);
        EXPECT_EQ(foes[k].position, order[k]);
        // The delay grows with the place in the entrance order, not with the position: position 2
        // jumps after 500 ms, position 1 after 700, and position 5, the last, after 1500.
        EXPECT_DOUBLE_EQ(foes[k].delay, 500 + 200 * static_cast<double>(k));
    }
    const auto later = view.ofWave(2, false);
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0].position, 2);
    // The count starts over in a new wave and skips empty places: position 2 gets 500 ms and
    // position 5 gets 700, not the 1500 it would have in a full side.
    EXPECT_DOUBLE_EQ(later[0].delay, 500);
    EXPECT_DOUBLE_EQ(later[1].delay, 700);
    EXPECT_TRUE(view.ofWave(2, true).empty()) << "the survivors stay in their places";
}

TEST_F(BattleScheduleTest, AStoryBeforeTheBattleChangesTheEntrancesOfEveryWave) {
    struct Case {
        const char* what;
        bool story;
        int plotJoin;
        int heroJoin;
        int foeJoin;
    };
    // The first case sets a story entrance without a story, so it must be ignored. The last has a
    // story but 0 as the story entrance, so the foes keep their usual jump while the heroes still
    // stand.
    const Case cases[] = {
        {"no story", false, Join::FLASH, Join::RUN, Join::JUMP},
        {"a story, the foes' story entrance", true, Join::FLASH, Join::STAND, Join::FLASH},
        {"a story, no story entrance", true, 0, Join::STAND, Join::JUMP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        battle::BattleOutcome outcome;
        auto setup = setupOf(sixAgainstSix(), 3, outcome);
        for (auto& wave : setup.waves)
            wave.monsterPlotJoinType = c.plotJoin;
        if (c.story) setup.guide.hasIntoPlot = [] { return true; };
        battle::Battle fight(std::move(setup));
        EntranceView view(fight.clock());
        fight.setView(view);
        fight.begin();
        // With a story the battle is held before the entrances until it is told that the story is
        // over; without this call runToEnd could not finish the fight.
        if (c.story) fight.schedule().storyComplete();
        ASSERT_TRUE(fight.runToEnd());
        ASSERT_EQ(outcome.waves, 2);
        for (const auto& entrance : view.ofWave(1, true))
            EXPECT_EQ(entrance.join, c.heroJoin);
        // The story plays once, before wave 1, yet the foes of wave 2 must also use the changed
        // entrance. Checking the first wave alone would miss a setting that is dropped between
        // waves.
        for (const int wave : {1, 2}) {
            const auto foes = view.ofWave(wave, false);
            ASSERT_FALSE(foes.empty());
            for (const auto& entrance : foes)
                EXPECT_EQ(entrance.join, c.foeJoin) << "wave " << wave;
        }
    }
}

// The wave ends once every fall of its last round has played, but waits no longer than 8000 ms for them: the end
// of a longer fall, when it comes, changes nothing.
TEST_F(BattleScheduleTest, AWaveEndWaitsForTheFallsAtMostEightSeconds) {
    // One fall is far shorter than the 8000 ms limit and one far longer, so the first wait ends by
    // the falls and the second by the limit.
    for (const double fall : {900.0, 20000.0}) {
        SCOPED_TRACE(fall);
        battle::BattleOutcome outcome;
        battle::Battle fight(setupOf(sixAgainstSix(), 3, outcome));
        EntranceView view(fight.clock());
        view.timings.dead = fall;
        fight.setView(view);
        fight.begin();
        ASSERT_TRUE(fight.runToEnd());
        EXPECT_EQ(outcome.result, Result::VICTORY);
        const auto next = view.ofWave(2, false);
        // The 20000 ms falls end after the next wave has begun. If their late end moved the
        // schedule on again, more than two entrances would be noted here.
        ASSERT_EQ(next.size(), 2u) << "the next wave is made once";
        double lastFall = 0;
        for (const double at : view.foeFalls)
            if (at < next.front().at) lastFall = at;
        const double waited = next.front().at - lastFall;
        if (fall < 8000) {
            EXPECT_LT(waited, 8000) << "the falls and fades over, the wave moves on";
        } else {
            EXPECT_GE(waited, 8000);
            // The measurement starts with the last fall, while the limit runs from the end of the
            // round, which comes a little later. The extra 2000 ms leave room for that gap.
            EXPECT_LT(waited, 8000 + 2000) << "no later than 8000 ms after the round's end";
        }
    }
}

TEST_F(BattleScheduleTest, TheRoundEndDecidesByWhoIsOutRevivalsAndTheRoundLimit) {
    struct Case {
        const char* what;
        bool heroesOut;
        bool foesOut;
        bool revival;
        int maxRound;
        int round;
        int result;
    };
    // The foes are judged first, so both sides out is a victory, also at the limit. Next comes the
    // limit: round 15 of 15 fails even with a revival pending, while 14 of 15 goes on. A maxRound
    // of 0 means no limit, so round 99 continues.
    const Case cases[] = {
        {"nobody out", false, false, false, 0, 99, Result::CONTINUE},
        {"the foes out", false, true, false, 0, 1, Result::VICTORY},
        {"the heroes out", true, false, false, 0, 1, Result::FAIL},
        {"both out", true, true, false, 0, 1, Result::VICTORY},
        {"the heroes out, one to revive", true, false, true, 0, 1, Result::CONTINUE},
        {"one to revive at the limit", true, false, true, 15, 15, Result::FAIL},
        {"under the limit", false, false, false, 15, 14, Result::CONTINUE},
        {"at the limit", false, false, false, 15, 15, Result::FAIL},
        {"the foes out at the limit", false, true, false, 15, 15, Result::VICTORY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        battle::BattleOutcome outcome;
        Team team = sixAgainstSix();
        auto setup = setupOf(team, 3, outcome);
        setup.maxRound = c.maxRound;
        // Holding the battle at the story keeps both sides built but not yet fighting, so the
        // states set by hand below are exactly what getBattleResult sees.
        setup.guide.hasIntoPlot = [] { return true; };  // held before the entrance
        battle::Battle fight(std::move(setup));
        fight.begin();
        const auto kill = [](const std::vector<int>& ids) {
            for (const int id : ids)
                battle::EntityManager::getInstance().getEntityWithID(id)->setCurrentHp(0, false, true);
        };
        if (c.heroesOut) kill(fight.schedule().allies());
        if (c.foesOut) kill(fight.schedule().enemies());
        // The revival is registered after the heroes are killed and names only the first of them.
        // One hero due to return is enough to keep the whole side in the battle.
        if (c.revival) fight.roundData().addReviveEntity(fight.schedule().allies().front(), 100);
        model::BattleManager::getInstance().setRoundIndex(c.round);
        EXPECT_EQ(fight.schedule().getBattleResult(), c.result);
    }
}

TEST_F(BattleScheduleTest, AGuildBossBattleReportsTheBossOfTheWaveBeingFought) {
    constexpr int kTreant = 300021;  // the guild's boss
    struct Case {
        const char* what;
        std::map<int, int> wave;
        double bossHp;
        double reported;
    };
    // The boss's health is reported rounded up, so 1234.2 becomes 1235 and a boss with a sliver of
    // health does not read as dead. A wave without the boss reports 0, the same as a fallen one.
    const Case cases[] = {
        {"beside another foe", {{1, monsterIds[0]}, {2, kTreant}}, 1234.2, 1235},
        {"fallen", {{2, kTreant}}, 0, 0},
        {"absent", {{1, monsterIds[0]}}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Team team = sixAgainstSix();
        team.waves = {c.wave};
        battle::BattleOutcome outcome;
        auto setup = setupOf(team, 3, outcome);
        setup.battleType = BT::GUILD_BOSS;
        setup.guide.hasIntoPlot = [] { return true; };
        battle::Battle fight(std::move(setup));
        fight.begin();
        for (const int id : fight.schedule().enemies()) {
            auto* foe = battle::EntityManager::getInstance().getEntityWithID(id);
            // Only the boss's health is changed. The other foe keeps its own, so a report that
            // took the wrong fighter would not give 1235.
            if (foe->getBaseInfo().baseId == kTreant) foe->setCurrentHp(c.bossHp, false);
        }
        // The result is requested directly, without a round being fought, so the reported health
        // is the value just set and not what some combat left over.
        fight.schedule().showBattleResult();
        ASSERT_TRUE(outcome.settled);
        EXPECT_DOUBLE_EQ(outcome.bossHpLeft, c.reported);
    }
}

}  // namespace
