/*
 * Drives a battle by callbacks instead of a loop: a step starts something and returns, and the
 * next runs when an entrance, a story, a round or a timer reports back. Fighters are handed to the
 * entity manager by makeFighter and afterwards known here by id alone, in one list per side. Both
 * teams must be made before begin, which leads through storyComplete to the entrances; their
 * countdown in _numEnterFighter starts the round driver. A reported round end then leads to
 * another round, the next wave or the settlement, which _settling lets happen once.
 */
#include "battle/flow/BattleSchedule.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/flow/Battle.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleReportManager.h"
#include "battle/flow/BattleStatisticManager.h"
#include "battle/flow/FighterStates.h"
#include "battle/flow/RoundDriver.h"
#include "battle/rules/AIManager.h"
#include "battle/rules/PassiveSkillManager.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"

namespace battle {

namespace BT = model::BattleType;
namespace Result = model::BattleResultType;
namespace Join = model::BattleJoinType;

namespace {

EntityManager& entities() {
    return EntityManager::getInstance();
}

// Fighters of a side enter front to back, the second of each row first.
int entranceRank(int position) {
    // Position 2 enters first, then 1, 4, 3, 6, 5. Index 0 only fills the array, as positions
    // count from 1, and a position outside 1 to 6 gets rank 7 and enters last.
    static constexpr std::array<int, 7> rank{0, 2, 1, 4, 3, 6, 5};
    return position >= 1 && position <= 6 ? rank[static_cast<std::size_t>(position)] : 7;
}

// The field's width in design units: the screen's, which runs in from beyond it start from.
constexpr double kFieldWidth = 960;

// The schedule's wait for the story before the battle, on the game's event bus.
framework::Notifier::MayLeave<void> storyListener(BattleSchedule& schedule) {
    // Built anew for registering and for removing, so the owner and the key "story" must stay the
    // same in both uses.
    return {schedule, "story", [&schedule] {
                schedule.storyComplete();
                return true;
            }};
}

}  // namespace

// Only the address is kept, so the wave must outlive its use here. A wave without an AI list sets
// an empty one, or the previous wave's list would stay in force.
void BattleSchedule::setWaveData(const WaveSetup& wave) {
    _waveData = &wave;
    if (wave.ai)
        AIManager::getInstance().setAIList(*wave.ai);
    else
        AIManager::getInstance().setAIList({});
}

// Brings one fighter into the battle; a spec without a fighter is skipped and leaves no id behind.
// Id, position and phase are set before registration, so whoever looks the fighter up finds them
// filled in.
void BattleSchedule::makeFighter(const FighterSpec& spec, int camp) {
    auto fighter = spec.fighter;
    if (!fighter) return;
    const int id = spec.fighterId;
    fighter->setFighterId(id);
    fighter->setBattleFieldPosition(spec.position);
    fighter->setPhaseIndex(_battle.waveIndex());
    EntityBase& made = *fighter;
    entities().registerEntity(id, std::move(fighter));
    _battle.controller().addFighter(id);
    _battle.roundData().addHalo(id, PassiveSkillManager::getInstance().generate20021(made));
    (camp == BT::ATTACKER ? _allyFighterList : _enemyFighterList).push_back(id);
    // A replay reads its fighters from a record, so it adds none to one.
    if (_battle.isReplay()) return;
    ReportFighter entry;
    entry.camp = camp;
    // The player's side is made once and stays through the waves, so it is recorded under wave 1;
    // enemies are recorded under the wave they belong to.
    entry.waveIndex = camp == BT::ATTACKER ? 1 : _battle.waveIndex();
    entry.id = id;
    entry.fighterType = spec.kind;
    entry.position = spec.position;
    entry.baseId = made.getBaseInfo().baseId;
    entry.heroId = spec.heroId;
    entry.hp = made.getCurrentHp();
    entry.totalHp = made.getTotalHp();
    entry.modelId = made.getModelId();
    BattleReportManager::getInstance().addFighter(entry);
}

void BattleSchedule::createAllyTeam(const std::vector<FighterSpec>& side) {
    for (const auto& spec : side)
        makeFighter(spec, BT::ATTACKER);
}

void BattleSchedule::createEnemyTeam(const std::vector<FighterSpec>& side) {
    // Only the enemy list starts over with a wave. The player's list is left alone, so survivors
    // and fallen fighters keep their ids in it.
    _enemyFighterList.clear();
    for (const auto& spec : side)
        makeFighter(spec, BT::STRIKER);
}

void BattleSchedule::begin() {
    const auto& guide = _battle.setup().guide;
    // The Into event goes out before the guide is asked for a story, and it goes out whether or
    // not there is one.
    if (guide.dungeonEvent) guide.dungeonEvent(model::GuideCondType::Into, 0, 0);
    if (guide.hasIntoPlot && guide.hasIntoPlot()) {
        _hasIntoPlot = true;
        _waitingStory = true;
        model::BattleManager::getInstance().pauseAccelerate();
        framework::Notifier::getInstance().regist(GuideEvent::PerStoryComplete, storyListener(*this));
        // Nothing else moves the battle on from here: the entrances wait until storyComplete is
        // called.
        return;
    }
    storyComplete();
}

void BattleSchedule::storyComplete() {
    // Runs on the direct path from begin too, where no listener was registered. A battle that was
    // settled during the story stops at the next line and plays no entrance.
    framework::Notifier::getInstance().remove(GuideEvent::PerStoryComplete, storyListener(*this));
    if (_settling) return;
    _waitingStory = false;
    _battle.controller().battleStarted();
    const int roleJoin = _hasIntoPlot ? Join::STAND : (_waveData ? _waveData->roleJoinType : Join::STAND);
    const int monsterJoin = monsterJoinType();
    // Both sides are counted before anyone enters. With 3 allies and 2 enemies the count is 5, and
    // 3 standing allies bring it to 2; counting side by side would reach 0 after the allies and
    // start the round without the enemies.
    _numEnterFighter = static_cast<int>(_allyFighterList.size() + _enemyFighterList.size());
    // A standing entrance ends at once, inside enter(): nobody to enter is decided here, and only here.
    if (_numEnterFighter == 0) {
        entranceCheck();
        return;
    }
    enter(_allyFighterList, roleJoin, true);
    enter(_enemyFighterList, monsterJoin, true);
    // The team sprites come after both sides, in a fought battle only; nobody waits for them.
    if (_battle.isReplay()) return;
    for (const auto& sprite : _battle.setup().sprites) {
        _battle.controller().playDemonEnter(sprite.camp, sprite.star);
        _battle.controller().playDemonAddFC(sprite.camp, sprite.power);
    }
}

// Used for the first wave and the later ones alike. Without wave data the enemies simply stand in
// place.
int BattleSchedule::monsterJoinType() const {
    if (_waveData == nullptr) return Join::STAND;
    // A battle that opened with a story brings every wave's enemies in by their story entrance, where one is set.
    if (_hasIntoPlot && _waveData->monsterPlotJoinType > 0) return _waveData->monsterPlotJoinType;
    return _waveData->monsterJoinType;
}

// Plays the entrances of one side, sorting a copy so that the side's own list keeps its order.
// Every id must still be registered, as the sort and the loop use the fighters unchecked.
// _numEnterFighter must already include these fighters, because an entrance may finish before this
// method returns.
void BattleSchedule::enter(const std::vector<int>& ids, int joinType, bool firstWave) {
    std::vector<int> order = ids;
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        return entranceRank(entities().getEntityWithID(a)->getBattleFieldPosition()) <
               entranceRank(entities().getEntityWithID(b)->getBattleFieldPosition());
    });
    auto& controller = _battle.controller();
    for (std::size_t k = 0; k < order.size(); ++k) {
        const int id = order[k];
        const EntityBase* fighter = entities().getEntityWithID(id);
        const bool ally = fighter->getEntityType() == BT::ATTACKER;
        const auto slot = static_cast<std::size_t>(std::clamp(fighter->getBattleFieldPosition(), 1, 6));
        const Point target = ally ? model::ROLE_POSITION[slot] : model::MONSTER_POSITION[slot];
        // Starts are staggered by rank: the first fighter waits 500, the second 700, the third
        // 900. Only the jump and flash entrances use the delay.
        const double delay = 500 + static_cast<double>(k) * 200;
        const auto onEntered = [this](int entered) {
            // A fighter that is gone by now is not put into its standing state but is still
            // counted, or the countdown would never end. The state changes before the count, since
            // the last arrival starts the round.
            if (EntityBase* shown = entities().getEntityWithID(entered))
                shown->getStateMachine().changeState(FighterStandState::create(_battle));
            this->entered();
        };
        switch (joinType) {
            case Join::JUMP:
                controller.playJumpEnterAction(id, delay, target, onEntered);
                break;
            case Join::FLASH:
                controller.playFlashEnterAction(id, delay, onEntered);
                break;
            case Join::RUN: {
                // The player's side runs in from one screen's width to the left; the enemies from one width to
                // the right in the first wave and from one and a half, a little faster, in the later ones.
                const double from = ally ? -kFieldWidth : (firstWave ? kFieldWidth : 1.5 * kFieldWidth);
                // The first wave covers 960 units in 2.5 seconds, 384 a second; later enemies
                // cover 1440 in 2 seconds, 720 a second.
                const double seconds = ally || firstWave ? 2.5 : 2;
                controller.playRunEnterAction(id, seconds, {target.x + from, target.y}, target, onEntered);
                break;
            }
            default:
                controller.playStandEnterAction(id, target, onEntered);
                break;
        }
    }
}

void BattleSchedule::entered() {
    --_numEnterFighter;
    entranceCheck();
}

// The gate between entrances and fighting, passed when the last awaited fighter has arrived and
// the battle is not settled.
void BattleSchedule::entranceCheck() {
    if (_numEnterFighter > 0 || _settling) return;
    if (_battle.waveIndex() == 1) {
        if (const auto& event = _battle.setup().guide.dungeonEvent) event(model::GuideCondType::Begin, 0, 0);
    }
    // A side may have nobody standing at this point. With no enemies the result is VICTORY before
    // a single round, and the wave goes straight to its end.
    _battleResultType = getBattleResult();
    if (_battleResultType == Result::CONTINUE) {
        // Rounds count from 1 again in every wave that is fought, and the index is set before the
        // driver starts.
        model::BattleManager::getInstance().setRoundIndex(1);
        _battle.controller().newPhaseAndPlay();
        _battle.driver().roundSchedule();
        return;
    }
    checkWaveEnd();
}

// Survivors lose their buffs between waves. Where the scene scrolls, they also run while the map
// moves, and the round waits for them as well as for the enemies.
void BattleSchedule::beginNextFight() {
    for (const int id : _allyFighterList) {
        const EntityBase* fighter = entities().getEntityWithID(id);
        if (fighter != nullptr && !fighter->getIsOut()) _battle.roundData().clearEntityBuff(id);
    }
    int running = 0;
    if (_battle.setup().scrollScene) {
        _battle.controller().moveMapToNext();
        for (const int id : _allyFighterList) {
            const EntityBase* fighter = entities().getEntityWithID(id);
            if (fighter != nullptr && !fighter->getIsOut()) {
                _battle.controller().playRunAction(id);
                ++running;
            }
        }
        // The runners are taken off the count together when the scroll ends. With 2 survivors and
        // 3 enemies the count starts at 5; if the enemies arrive first it stands at 2, and this
        // timer brings it to 0. The number is captured because the survivors were counted before
        // the run began.
        _battle.clock().after(2000, [this, running] {
            _battle.controller().setMapIndex(_battle.waveIndex());
            _numEnterFighter -= running;
            for (const int id : _allyFighterList) {
                EntityBase* fighter = entities().getEntityWithID(id);
                if (fighter == nullptr || fighter->getIsOut()) continue;
                fighter->getStateMachine().setCurState(nullptr);
                fighter->getStateMachine().changeState(FighterStandState::create(_battle));
            }
            entranceCheck();
        });
    }
    // Set after the timer is started but before the enemies enter, since a standing entrance
    // counts down at once.
    _numEnterFighter = running + static_cast<int>(_enemyFighterList.size());
    if (_numEnterFighter == 0) {
        entranceCheck();
        return;
    }
    enter(_enemyFighterList, monsterJoinType(), false);
}

// Judges the battle as it stands and stores nothing; callers keep the result. An id with no
// fighter counts as out, and so does an empty side. If both sides are out, the enemy side is
// tested first and the result is VICTORY.
int BattleSchedule::getBattleResult() const {
    const auto out = [](const std::vector<int>& ids) {
        for (const int id : ids) {
            const EntityBase* fighter = entities().getEntityWithID(id);
            if (fighter != nullptr && !fighter->getIsOut()) return false;
        }
        return true;
    };
    const bool allyOut = out(_allyFighterList);
    const bool enemyOut = out(_enemyFighterList);
    const int maxRound = _battle.setup().maxRound;
    // A limit of 0 or less means no limit. With a limit of 20, round 20 is still fought in full,
    // as the index is raised only after this check.
    const bool limit = maxRound > 0 && _battle.roundIndex() >= maxRound;
    int result = Result::CONTINUE;
    // While someone waits to be revived, a side with nobody standing has not lost yet.
    if (!_battle.roundData().getReviveEntityList().empty()) {
        result = Result::CONTINUE;
    } else if (enemyOut) {
        result = Result::VICTORY;
    } else if (allyOut) {
        result = Result::FAIL;
    }
    // The limit applies last and only to an undecided battle: enemies beaten in the final round
    // still give VICTORY, while a pending revival does not save the player from FAIL.
    if (result == Result::CONTINUE && limit) result = Result::FAIL;
    return result;
}

// A round that ends during a pause is remembered in the flag, and setPause(false) then runs the
// check that was held back.
void BattleSchedule::reqRoundEnd() {
    _isRequestRoundEnd = true;
    if (_paused) return;
    roundEndCheck();
}

void BattleSchedule::setPause(bool paused) {
    _paused = paused;
    if (!paused && _isRequestRoundEnd) roundEndCheck();
}

void BattleSchedule::roundEndCheck() {
    framework::cclog("Request next round");
    // Cleared first, so that a later pause and resume does not end the same round twice.
    _isRequestRoundEnd = false;
    _isRequestNextWave = false;
    _battleResultType = getBattleResult();
    if (_battleResultType == Result::CONTINUE) {
        auto& manager = model::BattleManager::getInstance();
        manager.setRoundIndex(manager.getRoundIndex() + 1);
        _battle.driver().beginRound();
        return;
    }
    checkWaveEnd();
}

// Holds the wave's decision until the deaths in progress have played out. Further calls are
// ignored while a decision is pending.
void BattleSchedule::checkWaveEnd() {
    if (_isRequestNextWave) return;
    _isRequestNextWave = true;
    _waveDecided = false;
    if (_battle.roundData().getDeadProcessList().empty()) {
        waveDecision();
        return;
    }
    // Shared by the event and the timer; whichever comes first withdraws the other, and
    // _waveDecided stops a second decision.
    const auto decide = [this] {
        if (_waveDecided) return;
        _battle.clock().cancel(_deadWait);
        _battle.removeListeners("BATTLE_HANDLE_DEAD_PROCESS_END");
        waveDecision();
    };
    _battle.listenOnce("BATTLE_HANDLE_DEAD_PROCESS_END", decide);
    // The longest wait for the deaths, so a missing end event cannot hold up the battle for good.
    _deadWait = _battle.clock().after(8000, decide);
}

void BattleSchedule::waveDecision() {
    _waveDecided = true;
    // Cleared before moving on, so the next wave can ask for its own end.
    _isRequestNextWave = false;
    const int waves = static_cast<int>(_battle.setup().waves.size());
    // With 3 waves, a victory in wave 1 or 2 brings the next wave and one in wave 3 goes to the
    // closing story check. A defeat in any wave settles at once.
    if (_battleResultType == Result::VICTORY && _battle.waveIndex() < waves) {
        _battle.nextWave();
        return;
    }
    if (_battleResultType == Result::VICTORY) {
        posStoryCheck();
        return;
    }
    showBattleResult();
}

// Reached only when the last wave is won. Where the guide has a story for this dungeon, the method
// returns unsettled and showBattleResult has to be called from outside.
void BattleSchedule::posStoryCheck() {
    const auto& setup = _battle.setup();
    if (setup.battleType == BT::DUNGEON && setup.guide.hasPosStory && setup.guide.hasPosStory(setup.id, setup.subId)) {
        model::BattleManager::getInstance().pauseAccelerate();
        if (setup.guide.dungeonEvent) setup.guide.dungeonEvent(model::GuideCondType::Pass, setup.id, setup.subId);
        return;  // the guide plays its story and then asks for the settlement
    }
    showBattleResult();
}

void BattleSchedule::startGemClearSys() {
    _battle.startChain();
}

// Valid only in a replay, as the record is used unchecked. Without a recorded result, the state of
// the field decides.
void BattleSchedule::recordExhausted() {
    const auto recorded = _battle.context().replay->getResult();
    _battleResultType = recorded.value_or(getBattleResult());
    showBattleResult();
}

// Settles the battle once; later calls return at the flag, which also keeps a late story or
// entrance from starting a round.
void BattleSchedule::showBattleResult() {
    if (_settling) return;
    _settling = true;
    auto& round = _battle.roundData();
    for (const int id : _allyFighterList) {
        EntityBase* fighter = entities().getEntityWithID(id);
        if (fighter == nullptr || fighter->getIsOut()) continue;
        round.clearEntityBuff(id);
        if (_battleResultType == Result::VICTORY)
            fighter->getStateMachine().changeState(FighterCelebrateState::create(_battle));
    }
    for (const int id : _enemyFighterList) {
        const EntityBase* fighter = entities().getEntityWithID(id);
        if (fighter != nullptr && !fighter->getIsOut()) round.clearEntityBuff(id);
    }
    auto& stats = BattleStatisticManager::getInstance();
    if (const auto* replay = _battle.context().replay) {
        for (const auto& [id, hurt] : replay->getHurtDict())
            stats.addHurt(id, hurt);
        // A replay shows the result that was recorded, even where it drifted from the battle recorded.
        _battleResultType = replay->getResult().value_or(_battleResultType);
        // A replay leaves here, so nothing is written to the report below.
        _battle.settle(_battleResultType);
        return;
    }
    auto& record = BattleReportManager::getInstance();
    // The hurt totals and the result go into the record before settle is called, so they are there
    // for whatever the settlement reads.
    record.addHurtStatistic(stats.getHurtDict());
    record.addResult(_battleResultType);
    _battle.settle(_battleResultType);
}

// Withdraws the death wait and the story listener, whose callbacks point to this schedule and must
// not fire after it is gone. The notifier is asked for only if it still exists, as teardown can
// come after it.
void BattleSchedule::terminateBattle() {
    _battle.clock().cancel(_deadWait);
    _battle.removeListeners("BATTLE_HANDLE_DEAD_PROCESS_END");
    if (framework::Notifier::hasInstance())
        framework::Notifier::getInstance().remove(GuideEvent::PerStoryComplete, storyListener(*this));
}

}  // namespace battle
