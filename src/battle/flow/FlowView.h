#pragma once
// What a battle shows, by fighter id: the scene of a battle as BattleController drives it. Every operation that
// takes time reports its end through a callback; the flow goes on only from those callbacks, never from a guess
// of how long a movement lasts. The battle scene answers with armatures and effects; HeadlessView answers from
// the battle's clock. Operations without a callback only show something, and do nothing by default. The
// controller has found the fighter in the registry before it asks; a fighter without a node shows nothing.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/core/BattleEnums.h"

namespace engine {
class Node;
}
namespace model {
struct BuffEffectVO;
}

namespace battle {

struct HurtSummary;
using Done = std::function<void()>;
using Point = model::BattlePoint;

class FlowView {
public:
    virtual ~FlowView() = default;

    // --- entrances, one for each way of joining -----------------------------------------------------------------
    // Shown at its place at once; onDone at once.
    virtual void playStandEnterAction(int fighterId, Point position, Done onDone) = 0;
    // Runs from one point to the other in that time; onDone on arrival.
    virtual void playRunEnterAction(int fighterId, double seconds, Point from, Point to, Done onDone) = 0;
    // After the delay, drops in on its slot with effect 25001; onDone at the end of "enter".
    virtual void playJumpEnterAction(int fighterId, double delayMs, Point slot, Done onDone) = 0;
    // After the delay, appears in effect 25000; onDone once the effect and the enter frames have ended.
    virtual void playFlashEnterAction(int fighterId, double delayMs, Done onDone) = 0;

    // --- movements -----------------------------------------------------------------------------------------------
    // The movement "attack0<index>" once, on the fighter or on its attack clone; onFrameEvent at its first frame
    // event (if it has one), onComplete at its end.
    virtual void playAttackAction(int fighterId, int index, Done onComplete, Done onFrameEvent, bool useClone) = 0;
    virtual void moveFighterToTarget(int fighterId, int targetId, double seconds, double distance, Done onDone) = 0;
    virtual void moveFighterToOriginalPos(int fighterId, double seconds, Done onDone) = 0;
    virtual void blinkEntityTo(int fighterId, int targetId, double distance, Done onDone) = 0;
    virtual void blinkEntityBack(int fighterId, Done onDone) = 0;
    // Runs off the screen.
    virtual void playFleeAction(int fighterId, Done onDone) = 0;
    // The dodge, there and back.
    virtual void playMissAction(int fighterId, Done onDone) = 0;
    // The body's knock-back goes in that time; onDone on arrival.
    virtual void resetHurtAction(int fighterId, double seconds, Done onDone) = 0;
    // "dead" once, with every effect on the fighter cleared; onEnd at its end.
    virtual void playDeadMovement(int fighterId, Done onEnd) = 0;
    // After the delay the body fades out in that time (seconds both); onDone after the fade.
    virtual void playEntityFade(int fighterId, double delay, double seconds, Done onDone) = 0;
    // A dead fighter's "revive" once.
    virtual void playReviveAction(int fighterId, Done onDone) = 0;

    virtual void playStandAction(int /*fighterId*/) {}
    // The second stance, "attack02_01".
    virtual void playStandAction2(int /*fighterId*/) {}
    // The fighter faces its own side's way: right for the player's, left for the opponent's.
    virtual void faceHome(int /*fighterId*/) {}
    virtual void playRunAction(int /*fighterId*/) {}
    virtual void playWinAction(int /*fighterId*/) {}
    virtual void playHurtAction(int /*fighterId*/, bool /*push*/) {}
    virtual void playHurtShakeAction(int /*fighterId*/, int /*kind*/) {}
    // The fighter faces the target: right when the target stands at or right of it.
    virtual void setAttackerDirection(int /*fighterId*/, int /*targetId*/) {}
    // The fighter is drawn over the target unless it already is.
    virtual void setAttackerFront(int /*fighterId*/, int /*targetId*/) {}
    virtual void setFighterDownDepth(int /*fighterId*/) {}
    virtual void resetFighterDepth(int /*fighterId*/) {}
    // The fighter's model has changed: its node takes the new body and stands.
    virtual void updateEntityModel(int /*fighterId*/) {}
    // A copy of the fighter's body that only swings, at a point with a draw order; and its removal.
    virtual void addCloneEntity(int /*fighterId*/, Point /*position*/, int /*zOrder*/) {}
    virtual void removeCloneEntity(int /*fighterId*/) {}
    [[nodiscard]] virtual bool hasCloneEntity(int /*fighterId*/) const { return false; }
    virtual void removeEntity(int /*fighterId*/) {}

    // --- effects -------------------------------------------------------------------------------------------------
    // Each effect on the fighter, playCount times (-1: as its record says, 0: for ever), at a point of its
    // container when given; onAllDone when all have ended (an id 0 ends at once).
    virtual void playEffectWithEntity(int fighterId, const std::vector<int>& effectIds, int playCount, Done onAllDone,
                                      std::optional<Point> position) = 0;
    virtual void removeEffectWithEntity(int /*fighterId*/, int /*effectId*/) {}
    // The effect for ever on the fighters' layer, where the fighter's node stands now and facing as it faces, so
    // that it stays behind when the fighter moves; and its removal.
    virtual void playEffectAtFighter(int /*fighterId*/, int /*effectId*/) {}
    virtual void removeEffectAtFighter(int /*fighterId*/, int /*effectId*/) {}
    // The effects once over the group; onAllDone when all have ended.
    virtual void playGroupEffect(const std::vector<int>& effectIds, const std::vector<int>& targetIds,
                                 Done onAllDone) = 0;
    // A projectile on a trace of EffectMoveTraceType; onLand when it reaches the target.
    virtual void playEffectFlyTo(int attackerId, int targetId, int effectId, int traceType, Done onLand) = 0;
    // The full-screen animation of the player's ultimate.
    virtual void playUpanisadEffect(Done onDone) = 0;
    // The team sprite of that model enters on the camp's side, and its power bonus floats there.
    virtual void playDemonEnter(int camp, int modelId, Done onDone) = 0;
    virtual void playDemonAddFC(int /*camp*/, double /*bonus*/) {}
    virtual void playPasSkillEffect(int /*fighterId*/, int /*scriptId*/) {}
    virtual void showUpanisadShadow(bool /*shown*/) {}
    virtual void shakeScreen(int /*shakeNum*/) {}
    virtual void playAudio(int /*soundId*/, double /*delayMs*/) {}

    // --- texts ---------------------------------------------------------------------------------------------------
    virtual void displayHurtNum(int /*fighterId*/, double /*amount*/, bool /*crit*/, bool /*total*/) {}
    // Kind 1 the miss label, kind 2 the block label.
    virtual void playTargetTriggerText(int /*fighterId*/, int /*kind*/) {}
    virtual void displayTreasureText(int /*fighterId*/, double /*amount*/) {}
    // The pop-up of a buff that the fighter takes.
    virtual void displayAddBuffEffect(int /*fighterId*/, const model::BuffEffectVO& /*buff*/) {}
    virtual void showHitsTimes(int /*hit*/, int /*hits*/) {}

    // --- the scene's own steps of a battle ----------------------------------------------------------------------
    // A fighter was made and registered (its camp and battle position are set), the story before the battle is
    // over, every fighter of a wave that goes on has entered, a later wave starts, and the battle is settled.
    virtual void addFighter(int /*fighterId*/) {}
    virtual void battleStarted() {}
    virtual void newPhaseAndPlay() {}
    virtual void updateRound(int /*round*/) {}
    virtual void setMapIndex(int /*wave*/) {}
    virtual void battleSettled(int /*result*/) {}
    // The damage window of the battle.
    virtual void showStatisticView(const HurtSummary& /*summary*/) {}

    // --- the map and the interface, for the guide's stories --------------------------------------------------
    // The scrolling scene moves to the next wave's background.
    virtual void moveMapToNext() {}
    virtual void showMapOnly(bool /*flag*/) {}
    virtual void moveMapBy(double distance, Done onDone, double seconds) = 0;
    virtual void jumpMapTo(double /*x*/) {}
    // A scene distance in map units.
    [[nodiscard]] virtual double calcMapMovePos(double x) const { return x; }
    virtual void addAnimationToMap(const std::shared_ptr<engine::Node>& /*node*/) {}
    // The portraits and the board slide in.
    virtual void moveUI() {}
    [[nodiscard]] virtual std::shared_ptr<engine::Node> getPlotLayer() const { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<engine::Node> getHeroAnimLayer() const { return nullptr; }
};

}  // namespace battle
