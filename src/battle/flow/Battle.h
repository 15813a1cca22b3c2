#pragma once
// One battle without drawing: its clock, its two random generators (the rules' and the screen's), its round state
// and context, the screen it talks to, the round driver and the schedule. It also applies what the rules decide
// and the screen must not: hit-point changes with their deaths, the steps of a death and of a revival, the choice
// of special targets and the guide's transformation. Destroying it (or terminate()) cancels every timer and
// callback of the battle.
//
//   battle::BattleSetup setup = ...;            // both sides, the waves, the kind, the seed, a result slot
//   battle::Battle fight(setup);                // headless unless a view is given
//   fight.begin();
//   while (!fight.settled() && fight.clock().runNext()) {}
//   setup.outcome->result;                      // VICTORY or FAIL, hit points left, the record's text

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Random.h"
#include "battle/flow/BattleClock.h"
#include "battle/flow/BattleReportManager.h"
#include "battle/flow/FlowView.h"
#include "battle/flow/GuardedView.h"
#include "battle/flow/HeadlessView.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/EntityManager.h"
#include "battle/rules/RoundData.h"
#include "model/battle/BattlePlayReportData.h"
#include "model/battle/CombatInitData.h"

namespace battle {

class RoundDriver;
class BattleSchedule;
class BattleController;

// A fighter made by whoever builds the sides, with what the record keeps of it.
struct FighterSpec {
    std::shared_ptr<EntityBase> fighter;  // camp and base record set; id, position and wave are set here
    int fighterId = 0;
    int position = 0;
    int kind = 0;    // ROLE, MONSTER or GUARD of BattleType
    int heroId = 0;  // a hero's id in the start data
};

struct WaveSetup {
    std::vector<FighterSpec> enemies;
    std::optional<model::CombatAIList> ai;
    int roleJoinType = 0;
    int monsterJoinType = 0;
    int monsterPlotJoinType = 0;  // the enemies' entry in a battle that opened with a story; 0: monsterJoinType
};

// The guide's part in a battle. Every hook is optional.
struct GuideHooks {
    std::function<bool()> hasIntoPlot;                   // a story before the battle
    std::function<bool(int id, int subId)> hasPosStory;  // a story after a won campaign battle
    // Dungeon of GuideEvent: a GuideCondType and its two values ({Round, wave, round}, {Pass, id, sub id}).
    std::function<void(int cond, int first, int second)> dungeonEvent;
};

// What a settled battle leaves for the battle manager.
struct BattleOutcome {
    bool settled = false;
    int result = 0;                // VICTORY or FAIL of BattleResultType
    std::map<int, double> hpLeft;  // fighter id -> hit points left, rounded up
    std::string record;            // the text of a fought battle's record
    double battleMs = 0;           // battle time at the settlement
    int waves = 0;
    double bossHpLeft = 0;  // a guild boss battle: the boss's hit points left, 0 when it is not in the wave
};

// A team sprite that enters with the first wave of a fought battle: its side, its stars and its power bonus.
struct SpriteEntry {
    int camp = 0;
    int star = 0;
    double power = 0;
};

struct BattleSetup {
    int battleType = model::BattleType::DUNGEON;
    int pvType = model::BattleType::PVE;
    int id = 0;
    int subId = 0;
    std::optional<int> resDungeonStatus;
    model::GuildFightArea fightArea = model::GuildFightArea::Common;
    double cheerPercent = 0;
    bool allyAttackFirst = true;
    bool scrollScene = false;
    int maxRound = 0;
    std::uint64_t seed = 1;
    std::uint64_t viewSeed = 2;  // shake, arcs, music and cards
    std::vector<FighterSpec> allies;
    std::vector<WaveSetup> waves;
    // The record replayed; fighters of a replay carry the recorded ids.
    const model::BattlePlayReportData* replay = nullptr;
    // The enemy side of each wave, built as the wave begins (the life cycle's writes the wave into the record),
    // and the head of the record with the players' cards. A life cycle that hears BATTLE_UPDATE_WAVE builds the
    // next waves itself, through fightNextWave. Without them the battle fights the enemies of `waves` and writes
    // the head from this setup.
    std::function<std::vector<FighterSpec>(int wave)> buildWave;
    std::function<void()> beginRecord;
    GuideHooks guide;
    BattleOutcome* outcome = nullptr;
    // The player's chain of each round, when no board is played: answered after chainMs.
    std::function<GemColorData(int wave, int round)> chain;
    // The player's turn on the stone board: the board hands its chain back through Battle::invokeChain.
    std::function<void()> beginPlay;
    // The player's card, and in a battle against another player the opponent's, for the record.
    std::optional<ReportRole> allyRole;
    std::optional<ReportRole> enemyRole;
    // The team sprites of both sides, in the order they enter.
    std::vector<SpriteEntry> sprites;
    // The player's sex picks the cry of the leading hero's death.
    bool playerMale = true;
    // Battle time that the player takes to drag a chain.
    double chainMs = 800;
    // Called once the battle is settled (the result request of the battle manager).
    std::function<void(const BattleOutcome&)> onSettled;
};

class Battle {
public:
    explicit Battle(BattleSetup setup, FlowView* view = nullptr);
    ~Battle();
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    // Another screen for the battle, before it begins (one that answers from this battle's clock, say).
    void setView(FlowView& view) { _view->setView(view); }
    // What the rules show of the fighters (bars, buffs, leaving the scene), before the battle begins.
    void setDisplay(FighterDisplay& display) { _context.display = &display; }
    void begin();
    // Tears the battle down: every timer, listener and fighter of it is gone.
    void terminate();
    [[nodiscard]] bool settled() const { return _settled; }
    // Runs the clock until the battle is settled or nothing is left to wait for; false when it hung.
    bool runToEnd(double maxBattleMs = 3.6e6);

    [[nodiscard]] BattleClock& clock() { return _clock; }
    // The screen, through a guard: what the screen reports after the battle's tear-down reaches nothing.
    [[nodiscard]] FlowView& view() { return *_view; }
    // The way to the screen while this battle runs: the controller, wired to this battle's view when it begins.
    [[nodiscard]] BattleController& controller() { return *_controller; }
    [[nodiscard]] HeadlessView* headless() { return _headless.get(); }
    [[nodiscard]] base::Random& random() { return _random; }
    [[nodiscard]] base::Random& viewRandom() { return _viewRandom; }
    [[nodiscard]] RoundData& roundData() { return _roundData; }
    [[nodiscard]] const BattleContext& context() const { return _context; }
    [[nodiscard]] const BattleSetup& setup() const { return _setup; }
    [[nodiscard]] bool isReplay() const { return _setup.replay != nullptr; }
    [[nodiscard]] RoundDriver& driver() { return *_driver; }
    [[nodiscard]] BattleSchedule& schedule() { return *_schedule; }
    [[nodiscard]] int waveIndex() const;
    [[nodiscard]] int roundIndex() const;

    // A living fighter's hit points change by delta (nothing for 0, a missing or a dead fighter); a loss goes to
    // the shield first unless useShield is false. With checkDeath a death starts its steps at once; true then.
    bool updateEntityHp(int fighterId, double delta, bool checkDeath = true, std::function<void(int)> onDeadDone = {},
                        bool useShield = true);
    // The cries of the player's leading hero as it falls.
    static constexpr int kLeaderCryMale = 10012;
    static constexpr int kLeaderCryFemale = 10013;
    // A body that will not rise waits this long after "dead" and then fades out in the second span (seconds).
    static constexpr double kDeadFadeDelay = 0.3;
    static constexpr double kDeadFade = 0.5;
    // The steps of a death: its sound, the revive decision, buffs and halo gone, the dying list, onDone 500 ms
    // later.
    void playDeadAction(int fighterId, std::function<void(int)> onDone);
    // A dead fighter's revive animation, then onDone; a living fighter only calls back (on the clock).
    void playReviveAction(int fighterId, Done onDone);
    // The living fighters among the candidates that the target type picks, at most count of them.
    [[nodiscard]] EntityMap getAccordTarget(int targetType, int count, const std::vector<int>& candidates,
                                            int attackerId);
    // The guide's transformation of the player's hero of that base id: attack and maximum HP doubled, the share of
    // HP kept (rounded down), the new model.
    void transformEntity(int heroBaseId, int modelId);

    // Waits for the callback or the deadline, whichever comes first, and runs it once: an effect that never
    // reports its end does not hold the battle.
    Done guarded(Done done, double ms = 3000);

    // The battle's own events: a listener hears every dispatch until removed (once: the first only).
    void listen(const std::string& event, Done fn) { _listeners[event].push_back({false, std::move(fn)}); }
    void listenOnce(const std::string& event, Done fn) { _listeners[event].push_back({true, std::move(fn)}); }
    void removeListeners(const std::string& event) { _listeners.erase(event); }
    void dispatch(const std::string& event);
    [[nodiscard]] std::size_t listenerCount() const;
    [[nodiscard]] std::size_t listenerCount(const std::string& event) const;

    // The schedule's steps that reach outside it: the next wave's enemies, the player's chain, the settlement.
    void nextWave();
    // The manager's current wave begins with these enemies: they are made and enter.
    void fightNextWave(const std::vector<FighterSpec>& enemies);
    void startChain();
    // The stone board's chain of the turn under way; ignored while the round waits for none.
    void invokeChain(const GemColorData& chain);
    [[nodiscard]] bool awaitingChain() const { return _awaitingChain; }
    void settle(int result);

private:
    // The sound of the fighter's death: the leading hero's cry by the player's sex, else its record's; 0 for none.
    [[nodiscard]] int deathSound(const EntityBase& fighter) const;
    // The setup of a wave, from 1; an empty one past the last.
    [[nodiscard]] const WaveSetup& waveSetup(int wave) const;

    BattleSetup _setup;
    BattleController* _controller = nullptr;
    BattleClock _clock;
    std::unique_ptr<HeadlessView> _headless;
    std::unique_ptr<GuardedView> _view;
    base::Random _random;
    base::Random _viewRandom;
    RoundData _roundData;
    NoFighterDisplay _display;
    std::unique_ptr<BattleListener> _listener;
    BattleContext _context;
    std::unique_ptr<RoundDriver> _driver;
    std::unique_ptr<BattleSchedule> _schedule;
    struct Listener {
        bool once = false;
        Done fn;
    };
    std::map<std::string, std::vector<Listener>> _listeners;
    std::set<int> _deathStarted;
    bool _settled = false;
    bool _terminated = false;
    bool _awaitingChain = false;
    int _wavesEntered = 0;  // waves after the first that have begun
};

}  // namespace battle
