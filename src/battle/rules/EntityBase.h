#pragma once
// A fighter of a battle: one of the player's heroes or another player's (Role), a monster (Monster) or a resource
// dungeon's guard (BattleGuard). It joins the battle's data (camp, position, wave, base record, attributes, hit
// points and shield) and owns its state machine, which the round driver advances every frame. It holds no nodes:
// what can be seen of it goes to the battle's FighterDisplay by fighter id.
//
//   auto hero = battle::Role::create(model::BattleType::ATTACKER, heroData);
//   hero->setFighterId(battles.generateFighterId());
//   hero->setCurrentHp(hp, false, true);   // the starting hit points: no shield, no low-HP passive
//   hero->updateCurrentHp(-120);           // a hit: the shield first, then HP; the low-HP passive may fire

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/StateMachine.h"
#include "model/battle/BattleEncryptHeroData.h"
#include "model/core/BattleEncryptAttrData.h"
#include "model/core/BattleEnums.h"
#include "model/core/MonsterInfo.h"
#include "model/rescontend/ResGuardData.h"

namespace battle {

class EntityBase;
using FighterStateMachine = StateMachine<EntityBase, std::string>;
using FighterState = StateBase<EntityBase, std::string>;

// One skill slot of a fighter's base record.
struct FighterSkillSlot {
    int skillId = 0;
    int level = 0;
    bool open = false;  // learned: passives use a slot only when it is open and names a skill
};

// What the battle reads of a fighter's base record, whichever kind it is: a hero's (the player's or another
// player's), a monster's or a guard's.
struct FighterRecord {
    int baseId = 0;
    int level = 1;
    int race = 0;
    int atkType = 0;  // near or far: the plain attack of a fighter that cannot use its skill
    int modelId = 0;
    int monsterType = 0;                          // a monster's or guard's monsterType of the helpers; 0 for heroes
    int deadAudioId = 0;                          // the sound of a monster's death; 0 for none
    std::array<int, 3> atkActions{};              // a monster's or guard's attack movement by colour; 0 for heroes
    std::vector<FighterSkillSlot> activeSkills;   // by stone colour: RED at index 0, BLUE, PURPLE
    std::vector<FighterSkillSlot> passiveSkills;  // in slot order

    [[nodiscard]] int getCurLevel() const { return level; }
    // A hero's record as the battle copied it, or a monster's (its passives all at level 1).
    static FighterRecord fromHero(const model::BattleEncryptHeroData& hero);
    static FighterRecord fromMonster(const model::MonsterInfo& monster);
    // A guard's copy: its passives at level 1.
    static FighterRecord fromGuard(const model::ResGuardData& guard);
};

// The extra attribute of the attack in progress: the damage adds value to the attacker's attribute of this flag.
struct AttackExtraArgs {
    int type = 0;  // an attribute flag
    double value = 0;
};

class EntityBase {
public:
    virtual ~EntityBase() = default;
    EntityBase(const EntityBase&) = delete;
    EntityBase& operator=(const EntityBase&) = delete;

    void setFighterId(int id) { entityId = id; }
    [[nodiscard]] int getEntityID() const { return entityId; }
    void setEntityType(int camp) { entityTypeId = camp; }
    [[nodiscard]] int getEntityType() const { return entityTypeId; }
    void setBattleFieldPosition(int pos) { battleFieldPosition = pos; }
    [[nodiscard]] int getBattleFieldPosition() const { return battleFieldPosition; }
    // The wave the fighter belongs to; set before registration.
    void setPhaseIndex(int wave) { _phaseIndex = wave; }
    [[nodiscard]] int getPhaseIndex() const { return _phaseIndex; }
    void setTeamIndex(int index) { _teamIndex = index; }
    [[nodiscard]] int getTeamIndex() const { return _teamIndex; }
    void setIsRole(bool role) { bIsRole = role; }
    [[nodiscard]] bool isRole() const { return bIsRole; }
    void setAvatorId(int id) { _avatorId = id; }
    [[nodiscard]] int getAvatorId() const { return _avatorId; }
    [[nodiscard]] int getFighterType() const { return _fighterType; }
    [[nodiscard]] const FighterRecord& getBaseInfo() const { return _baseInfo; }
    [[nodiscard]] int getModelId() const { return _modelId; }
    // Changes the body model; only heroes change theirs (the guide's transformation).
    virtual void setModel(int /*modelId*/) {}

    [[nodiscard]] model::BattleEncryptAttrData& getAttrData() { return _attrData; }
    [[nodiscard]] const model::BattleEncryptAttrData& getAttrData() const { return _attrData; }
    // The attack speed; the round orders its attacks by it.
    [[nodiscard]] double getAgility() const;
    void setCurAttackExtraArgs(std::optional<AttackExtraArgs> args) { _curAttackExtraArgs = args; }
    [[nodiscard]] const std::optional<AttackExtraArgs>& getCurAttackExtraArgs() const { return _curAttackExtraArgs; }

    void update() { stateMachine.update(); }
    bool handleMessage(const std::string& message) { return stateMachine.handleMessage(message); }
    [[nodiscard]] FighterStateMachine& getStateMachine() { return stateMachine; }

    // Sets the hit points. A dead fighter's do not change; outside the initial mode an unchanged value redraws
    // nothing. A loss goes to the shield first (useShield); HP never falls below the floor, reaching 0 kills, and
    // more than the maximum is cut. A living fighter's change may fire its low-HP passive (not in the initial
    // mode, in which the old value counts as 0).
    void setCurrentHp(double hp, bool useShield = true, bool initial = false);
    // Nothing for a change of 0.
    void updateCurrentHp(double delta, bool useShield = true);
    [[nodiscard]] double getCurrentHp() const;
    void setTotalHp(double hp);
    [[nodiscard]] double getTotalHp() const;
    // A new maximum (the bars are reset); the current HP is the caller's to set next.
    void updateTotalHp(double hp);
    // A shield of this size, full.
    void setShieldHp(double amount);
    [[nodiscard]] double getTotalShieldHp() const { return _shieldHp; }
    [[nodiscard]] double getCurrentShieldHp() const { return _currentShieldHp; }
    void setMinHp(double hp) { _minHp = hp; }

    void setIsDead(bool dead) { isDead = dead; }
    [[nodiscard]] bool getIsDead() const { return isDead; }
    void setIsFlee(bool flee) { _isFlee = flee; }
    [[nodiscard]] bool getIsFlee() const { return _isFlee; }
    [[nodiscard]] bool getIsOut() const { return isDead || _isFlee; }

    // Permissions from the buffs the fighter holds in the round state.
    [[nodiscard]] bool canAction() const;
    [[nodiscard]] bool canUseSkill() const;
    [[nodiscard]] bool getIsChaos() const;
    // Its only skill-barring buff is a silence: its passive may still let it use its skill.
    [[nodiscard]] bool getOnlyHasSilent() const;

    // The fighter that a taunt makes it attack.
    void setForceAttackTarget(std::optional<int> fighterId) { forceAttackEntityId = fighterId; }
    [[nodiscard]] std::optional<int> getForceAttackTarget() const { return forceAttackEntityId; }
    void setDirection(int direction) { _direction = direction; }
    [[nodiscard]] int getDirection() const { return _direction; }

    void showHpBar() const;
    void hideHpBar() const;
    // Takes the fighter off the scene, once.
    void clearDisplayNode();
    [[nodiscard]] bool isClearNode() const { return _isClearNode; }
    // The battle's end: the display lets go of it.
    void uninit();

protected:
    explicit EntityBase(int camp);
    // The start values of a fighter: no hit points yet, no shield, floor 0, alive, in the scene.
    void initBase();
    void setBaseInfo(FighterRecord record) { _baseInfo = std::move(record); }
    void setFighterType(int kind) { _fighterType = kind; }
    void setModelId(int id) { _modelId = id; }
    // Keeps the holder; the maximum HP is its hp attribute.
    void keepAttrs(model::BattleEncryptAttrData attrs);

private:
    // The low-HP passive after a change that leaves the fighter alive: rolled in a fought battle, read from the
    // record in a replay.
    void lowHpPassive(double hp);

    FighterStateMachine stateMachine;
    int entityId = 0;
    int entityTypeId = 0;
    int battleFieldPosition = 0;
    int _phaseIndex = 0;
    int _avatorId = 0;
    int _fighterType = 0;
    bool bIsRole = false;
    FighterRecord _baseInfo;
    int _modelId = 0;
    std::string _currentHp;  // masked with the battle's mask
    std::string _totalHp;    // masked
    double _shieldHp = 0;
    double _currentShieldHp = 0;
    double _minHp = 0;
    bool isDead = false;
    bool _isFlee = false;
    bool _isClearNode = false;
    std::optional<int> forceAttackEntityId;
    int _teamIndex = 0;
    int _direction = model::BattleType::directionType::RIGHT;
    model::BattleEncryptAttrData _attrData;
    std::optional<AttackExtraArgs> _curAttackExtraArgs;
};

// A hero of either camp.
class Role final : public EntityBase {
public:
    static std::shared_ptr<Role> create(int camp, const model::BattleEncryptHeroData& hero);
    // A model without animation data is logged; the scene gives the fighter its new body.
    void setModel(int modelId) override;
    // Keeps the holder; the maximum HP is its hp attribute.
    void setBaseAttrData(model::BattleEncryptAttrData attrs) { keepAttrs(std::move(attrs)); }

private:
    explicit Role(int camp) : EntityBase(camp) {}
};

// A monster of the monster table, with its attributes unmasked.
class Monster final : public EntityBase {
public:
    static std::shared_ptr<Monster> create(int camp, int baseId);
    // The monster's attributes from its table row; maximum and current HP from them.
    void setAttackBaseArgs();
    // Bosses are drawn larger.
    [[nodiscard]] double getArmatureScale() const;

private:
    explicit Monster(int camp) : EntityBase(camp) {}
};

// A guard of a resource dungeon.
class BattleGuard final : public EntityBase {
public:
    // From the guard's copy, with its attribute holder.
    static std::shared_ptr<BattleGuard> create(int camp, const model::ResGuardData& guard);
    // From a record already made (a guard's, or any fighter's as the battle sees it).
    static std::shared_ptr<BattleGuard> create(int camp, FighterRecord guard);
    void setBaseAttrData(model::BattleEncryptAttrData attrs) { keepAttrs(std::move(attrs)); }

private:
    explicit BattleGuard(int camp) : EntityBase(camp) {}
};

}  // namespace battle
