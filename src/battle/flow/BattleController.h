#pragma once
// The one way by which the battle's flow, the battle manager and the guide's stories change what a battle shows:
// they name fighters by entity id, and the controller finds the fighter, applies what the battle decides of it
// (hit points, deaths, the guide's transformation, the halo of a camp's colour) and asks the battle's scene to
// play it. It keeps no state of a battle beyond its references to the running battle, its round driver and its
// scene; an operation on a fighter that is not registered does nothing and calls nothing back.
//
//   auto& controller = battle::BattleController::getInstance();
//   controller.playAttackAction(id, 1, onEnd, onHit);
//   controller.updateEntityHp(id, -120);          // floats the loss; a death starts its steps

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "battle/flow/FlowView.h"
#include "battle/rules/EntityManager.h"

namespace model {
struct SkillDetailCfg;
}

namespace battle {

class Battle;
class RoundDriver;
struct TargetGroup;

class BattleController : public base::Singleton<BattleController>, public base::Owner {
public:
    // Halos of the round's colours: red, blue, and any other.
    static constexpr int kHaloRed = 10001;
    static constexpr int kHaloBlue = 10002;
    static constexpr int kHaloOther = 10003;

    ~BattleController();

    // --- wiring and life cycle -----------------------------------------------------------------------------------
    void setBattleSche(Battle* battle) { _battleSche = battle; }
    void setBattleScene(FlowView* scene) { _battleScene = scene; }
    void setRoundManager(RoundDriver* roundManager) { _roundManager = roundManager; }
    // Forgets the battle, its scene and its round driver: the battle is being taken down.
    void clearBattle();
    // The statistic window opens on BATTLE_OPEN_STATISTIC_VIEW from the battle's start until the player leaves.
    void beginBattle();
    void endBattle();
    [[nodiscard]] FlowView* getBattleScene() const { return _battleScene; }
    [[nodiscard]] RoundDriver* getRoundManager() const { return _roundManager; }
    [[nodiscard]] Battle* getBattleSche() const { return _battleSche; }
    [[nodiscard]] std::shared_ptr<engine::Node> getPlotLayer() const;
    [[nodiscard]] std::shared_ptr<engine::Node> getHeroAnimLayer() const;
    // The guide ends a story battle this way.
    void showBattleResult();

    // --- the round state ---------------------------------------------------------------------------------------
    [[nodiscard]] const TargetGroup* getHurtGroup(int attackerId) const;
    [[nodiscard]] const model::SkillDetailCfg* getAttackSkillData(int attackerId) const;
    void addBuffToEntity(int fighterId);
    void removeBuff(int fighterId, int buffType);
    void addReviveEntity(int fighterId, double hp);
    [[nodiscard]] const std::vector<model::BuffEffectVO>* getEntityBuffList(int fighterId) const;
    [[nodiscard]] int getCurrentActionId() const;
    // The living candidates that the target type picks, at most count of them.
    [[nodiscard]] EntityMap getAccordTarget(int targetType, int count, const std::vector<int>& candidates,
                                            int attackerId);

    // --- draw order and facing ---------------------------------------------------------------------------------
    void setAttackerFront(int attackerId, int targetId);
    void resetFighterDepth(int fighterId);
    void setFighterDownDepth(int fighterId);
    void setAttackerDirection(int attackerId, int targetId);
    // Stands, facing its own side's way.
    void setStandState(int fighterId);

    // --- entrances ---------------------------------------------------------------------------------------------
    void playStandEnterAction(int fighterId, Point position, std::function<void(int)> onDone);
    void playRunEnterAction(int fighterId, double seconds, Point from, Point to, std::function<void(int)> onDone);
    void playJumpEnterAction(int fighterId, double delayMs, Point slot, std::function<void(int)> onDone);
    void playFlashEnterAction(int fighterId, double delayMs, std::function<void(int)> onDone);

    // --- movements ---------------------------------------------------------------------------------------------
    void playAttackAction(int fighterId, int skillIndex, Done onComplete, Done onHit, bool useClone = false);
    void playStandAction(int fighterId);
    void playStandAction2(int fighterId);
    void playRunAction(int fighterId);
    void playWinAction(int fighterId);
    void playHurtAction(int fighterId, bool push);
    void resetHurtAction(int fighterId, double seconds, std::function<void(int)> onDone = {});
    void playHurtShakeAction(int fighterId, int kind);
    void playMissAction(int fighterId, Done onDone);
    void moveFighterToTarget(int fighterId, int targetId, double seconds, double distance, Done onDone);
    void moveFighterToOriginalPos(int fighterId, double seconds, Done onDone);
    void blinkEntityTo(int fighterId, int targetId, double distance, Done onDone);
    void blinkEntityBack(int fighterId, Done onDone);
    void playFleeAction(int fighterId, std::function<void(int)> onDone);

    // --- death and revival -------------------------------------------------------------------------------------
    // The steps of a death (the battle's): its sound, the revive decision, buffs and halo gone, the dying list,
    // "dead", then the fade and the removal of a fighter that will not rise; onDone 500 ms after the call.
    void playDeadAction(int fighterId, std::function<void(int)> onDone = {});
    void playEntityFade(int fighterId, double delay, double seconds, Done onDone = {});
    void playReviveAction(int fighterId, std::function<void(int)> onDone = {});
    void removeEntity(int fighterId);

    // --- hit points and floating texts -------------------------------------------------------------------------
    // A living fighter's hit points change (the battle's rule); true when that started its death.
    bool updateEntityHp(int fighterId, double change, bool checkDeath = true, std::function<void(int)> onDeadDone = {},
                        bool useShield = true);
    void displayHurtNum(int fighterId, double hurtNum, bool isCrit = false, bool isTotalNum = false);
    void playTargetTriggerText(int fighterId, int kind);
    void displayTreasureText(int fighterId, double amount);
    void showHitsTimes(int hit, int hits);

    // --- models and clones -------------------------------------------------------------------------------------
    // The fighter of that kind and base id takes the model and stands.
    void updateEntityModel(int baseId, int modelId, int fighterType = model::BattleType::ROLE);
    // The guide's transformation (the battle's rule): attack and maximum HP doubled, the share of HP kept.
    void transformEntity(int heroBaseId, int modelId);
    void addCloneEntity(int fighterId, Point position, int zOrder);
    void removeCloneEntity(int fighterId);

    // --- the map, the banners and the interface ----------------------------------------------------------------
    void newPhaseAndPlay();
    void updateRound(int round);
    void showMapOnly(bool flag);
    void moveMapBy(double distance, Done onDone = {}, double seconds = kDefaultMapSeconds);
    void jumpMapTo(double x);
    void moveMapToNext();
    void setMapIndex(int wave);
    [[nodiscard]] double calcMapMovePos(double x) const;
    void addAnimationToMap(const std::shared_ptr<engine::Node>& node);
    void moveUI();
    void shakeScreen(int shakeNum);
    static constexpr double kDefaultMapSeconds = 2;

    // --- sound -------------------------------------------------------------------------------------------------
    void playAudio(int soundId, double delayMs = 0);

    // --- effects -----------------------------------------------------------------------------------------------
    void playEffectWithEntity(int fighterId, const std::vector<int>& effectIds, int playCount = -1, Done onAllDone = {},
                              std::optional<Point> position = std::nullopt);
    void removeEffectWithEntity(int fighterId, int effectId);
    // The effect for ever on the fighters' layer where the fighter stands now, facing its way; and its removal.
    void playEffectAtFighter(int fighterId, int effectId);
    void removeEffectAtFighter(int fighterId, int effectId);
    void playGroupEffect(const std::vector<int>& effectIds, const std::vector<int>& targetIds, Done onAllDone);
    void playPasSkillEffect(int fighterId, int scriptId);
    // The pop-ups of the buffs that the current action gives the fighter.
    void playEntityBuffAddEffect(int fighterId);
    // The halo of the camp's chain colour this round on each of its fighters, kept in the round state.
    void playCampSkillHonor(int camp);
    void stopCampSkillHonor(int camp);
    [[nodiscard]] static int haloFor(int color);
    void playEffectFlyTo(int attackerId, int targetId, int effectId, int traceType, Done onLand);
    void playUpanisadEffect(Done onDone = {});
    void showUpanisadShadow(bool flag);
    // The team sprite of that star enters on the camp's side; its power bonus floats 2.5 s later.
    void playDemonEnter(int camp, int star, Done onDone = {});
    void playDemonAddFC(int camp, double bonus);

    // --- the flow's own steps of a battle ----------------------------------------------------------------------
    void addFighter(int fighterId);
    void battleStarted();
    void battleSettled(int result);

private:
    friend base::Singleton<BattleController>;
    BattleController();

    [[nodiscard]] static EntityBase* fighter(int fighterId);
    void openStatistic();

    FlowView* _battleScene = nullptr;
    RoundDriver* _roundManager = nullptr;
    Battle* _battleSche = nullptr;
    base::Callback<void()> _openStatisticFunc;
    bool _statisticListening = false;
};

}  // namespace battle
