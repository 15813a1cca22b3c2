/*
 * Builds the fighters of both sides for a live or a replayed battle and manages the battle's start
 * and end. BattleInterface::beginBattle creates the scene manager, takes a setup from it, builds
 * the Battle from that setup and begins it. The allies are made once with the setup, but the
 * enemies are made wave by wave, through the setup's buildWave callback or on the
 * BATTLE_UPDATE_WAVE notification. A live battle's enemies come from the declared battle kind or
 * else from the wave's monsters, while a replay's fighters come from its record. The callbacks
 * point back into the scene manager, so it has to outlive the battle.
 */
#include "battle/flow/BattleSceneManager.h"

#include <algorithm>

#include "base/Diagnostics.h"
#include "battle/flow/BattleKinds.h"
#include "battle/flow/BattleReportManager.h"
#include "battle/flow/BattleStatisticManager.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattlePlayReportData.h"
#include "model/core/AttrHelper.h"
#include "model/guide/GuideDataProxy.h"
#include "model/hero/HeroManager.h"
#include "model/hero/OtherRoleInfo.h"
#include "model/pet/PetDataProxy.h"
#include "model/rescontend/ResContendManager.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamManager.h"

namespace battle {

namespace BT = model::BattleType;

namespace {

// The resource dungeon is held by another player: its guards fight as guards.
constexpr int kHeldByEnemy = 2;

model::BattleManager& manager() {
    return model::BattleManager::getInstance();
}

// A hero fighter of either camp from its battle data, with the data's current hit points (0: dead from the start).
FighterSpec heroSpec(int camp, const model::BattleEncryptHeroData& data, int position, int fighterId) {
    auto role = Role::create(camp, data);
    role->setBaseAttrData(data.getEncryptAttrData());
    role->setIsRole(true);
    role->setTeamIndex(data.teamIndex);
    // Data without current hit points counts as 0 here, so whoever fills the data must set hp_cur
    // for a living hero; fromHeroRecord does this when the record has hp.
    role->setCurrentHp(data.getEncryptAttrData().getAttr(model::AttrHelper::hp_cur).value_or(0), false, true);
    // The last value is the hero's id; monsters and guards leave it at 0.
    return {role, fighterId, position, BT::ROLE, data.id};
}

// A monster of the table; a guild boss's entry brings the hit points it starts with.
FighterSpec monsterSpec(int baseId, int position, int fighterId, std::optional<double> hp = std::nullopt) {
    auto monster = Monster::create(BT::STRIKER, baseId);
    monster->setIsRole(false);
    // Without a value the monster keeps what its creation gave it.
    if (hp) monster->setCurrentHp(*hp, false, true);
    return {monster, fighterId, position, BT::MONSTER, 0};
}

// A guard of a held resource dungeon, at full health: its holder of attributes, masked or not.
FighterSpec guardSpec(const model::ResGuardData& guard, int position, int fighterId) {
    auto fighter = BattleGuard::create(BT::STRIKER, guard);
    fighter->setIsRole(false);
    fighter->setCurrentHp(fighter->getTotalHp(), false, true);
    return {fighter, fighterId, position, BT::GUARD, 0};
}

// A recorded hero: a copy of the player's own record of its base id, with the recorded model and hit points.
std::optional<model::BattleEncryptHeroData> recordedHero(const model::RecordedFighter::BaseInfo& info) {
    // The recorded id is looked up as a base id. When the player has no hero with it there is
    // nothing to copy, and the callers leave the entry out.
    const auto* hero = model::HeroManager::getInstance().getHeroInfoByBaseId(info.id);
    if (hero == nullptr) return std::nullopt;
    auto data = BattleSceneManager::fromHeroRecord(*hero);
    // A recorded model of 0 means none was kept, so the record's own model stays.
    if (info.modelId != 0) data.modelId = info.modelId;
    auto& attrs = data.getEncryptAttrData();
    // Masking is switched off first because the recorded numbers are plain. With totalHp 1000 and
    // hp 400 the data ends with hp 1000 and hp_cur 400, and heroSpec starts the hero at 400.
    attrs.setIsEncrypt(false);
    attrs.setAttr(model::AttrHelper::hp, info.totalHp);
    attrs.setAttr(model::AttrHelper::hp_cur, info.hp);
    return data;
}

}  // namespace

model::BattleEncryptHeroData BattleSceneManager::fromHeroRecord(const model::HeroInfo& hero) {
    model::BattleEncryptHeroData data;
    // Both ids take the base id, so a fighter made from a hero record carries its base id as its
    // hero id.
    data.id = hero.base_id;
    data.base_id = hero.base_id;
    data.animat_res_id = hero.animat_res_id;
    data.icon_res_id = hero.icon_res_id;
    data.img_res_id = hero.img_res_id;
    data.race = hero.race;
    data.atk_type = hero.atk_type;
    data.cur_lev = hero.cur_lev;
    data.default_skills = hero.default_skills;
    data.pas_skills = hero.pas_skills;
    data.modelId = hero.getModelId();
    // Works on a copy, so the hero's record is not changed. With hp 1200 and no hp_cur, hp_cur
    // becomes 1200; an hp_cur of 300 stays 300; with neither it is 0.
    std::map<std::string, double> attrs;
    if (hero.attrs) attrs.insert(hero.attrs->begin(), hero.attrs->end());
    // Full health: the record's hit points are the current ones too.
    if (attrs.count("hp_cur") == 0) attrs["hp_cur"] = attrs.count("hp") != 0 ? attrs["hp"] : 0;
    data.getEncryptAttrData().setIsEncrypt(false);
    data.getEncryptAttrData().setClientAttrs(attrs);
    return data;
}

model::BattleEncryptHeroData BattleSceneManager::fromOtherHero(const model::HeroInfo& hero) {
    auto data = fromHeroRecord(hero);
    // Replaces the whole attribute holder, including the hp_cur that fromHeroRecord filled in.
    // Another player's hero thus starts with the hit points that its own holder gives.
    data.getEncryptAttrData() = hero.getEncryptAttrData();
    return data;
}

std::vector<FighterSpec> BattleSceneManager::allySide(const model::BattleStartData& start) {
    std::vector<FighterSpec> side;
    if (start.teamType == model::TeamType::PLOT) {
        // The prologue fights with the guide's heroes, whatever the player's formation holds.
        for (const auto& [position, hero] : model::GuideDataProxy::getInstance().getHeroes()) {
            auto data = fromHeroRecord(hero);
            data.pos = position;
            side.push_back(heroSpec(BT::ATTACKER, data, position, manager().generateFighterId()));
        }
        return side;
    }
    // A copy: the formation may change while the battle runs.
    const auto formation = model::TeamManager::getInstance().getBattleHeroList(start.teamType);
    for (const auto& [position, heroId] : formation) {
        // An id of 0 or below is an empty place in the formation.
        if (heroId <= 0) continue;
        std::optional<model::BattleEncryptHeroData> data;
        if (start.test) {
            // A developer's battle has no start reply: the player's own records, with the attributes that the
            // hero fights with in this formation, unmasked and at full health.
            auto& heroes = model::HeroManager::getInstance();
            if (const auto* hero = heroes.getHeroInfoByBaseId(heroId)) {
                // A copy again: the attributes are replaced below, and the manager's record must
                // keep its own.
                auto own = *hero;
                // An empty map has to be there before the next line dereferences it, and starting
                // empty keeps old attributes from mixing with those of this formation.
                own.attrs = model::AttrNameMap{};
                heroes.setHeroAtkAttr(heroId, *own.attrs, start.teamType);
                data = fromHeroRecord(own);
            }
        } else if (const auto found = start.selfRoleData.heroDict.find(heroId);
                   found != start.selfRoleData.heroDict.end()) {
            // Taken as the start reply gave it, so a hero that comes in wounded stays wounded.
            data = found->second;
        }
        if (!data) continue;  // a hero that the battle was not given stays out
        data->pos = position;
        // Only logged: the hero still joins the side, with no hit points.
        if (data->getEncryptAttrData().getAttr(model::AttrHelper::hp_cur).value_or(0) == 0)
            framework::cclog("////////////////////////////When acquiring hero %d, discovered HP was 0", heroId);
        side.push_back(heroSpec(BT::ATTACKER, *data, position, manager().generateFighterId()));
    }
    return side;
}

BattleKind BattleKinds::opponent(bool rivalSprite) {
    BattleKind kind;
    kind.rivalSprite = rivalSprite;
    kind.enemies = [](const model::BattleStartData& start, int /*wave*/) -> std::optional<std::vector<FighterSpec>> {
        std::vector<FighterSpec> side;
        // Without the rival's data the result is an empty side, not nothing. The difference
        // matters in enemySide, where nothing would bring in the wave's monsters instead.
        if (start.otherRoleInfo) {
            for (const auto& [position, hero] : start.otherRoleInfo->getBattleData()) {
                auto data = BattleSceneManager::fromOtherHero(hero);
                data.pos = position;
                side.push_back(heroSpec(BT::STRIKER, data, position, manager().generateFighterId()));
            }
        }
        return side;
    };
    return kind;
}

// Sets no enemies function, so enemySide goes through the wave's monsters and asks monsterHp about
// each one.
BattleKind BattleKinds::guildBoss() {
    BattleKind kind;
    kind.monsterHp = [](const model::BattleStartData& start, int baseId) -> std::optional<double> {
        // If the boss's id is 900 and the wave holds 900 and 901, only 900 gets the hit points of
        // the start reply; 901 gets nothing and keeps its own.
        if (!start.boss || baseId != start.boss->id) return std::nullopt;
        return manager().getDecryptValue(start.boss->encryptedHp);
    };
    return kind;
}

BattleKind BattleKinds::heldDungeon() {
    BattleKind kind;
    kind.enemies = [](const model::BattleStartData& start, int /*wave*/) -> std::optional<std::vector<FighterSpec>> {
        // A missing status counts as 0. Giving nothing, for no status or no guards, sends
        // enemySide on to the wave's monsters.
        if (start.resDungeonStatus.value_or(0) == 0 || start.guards.empty()) return std::nullopt;
        std::vector<FighterSpec> side;
        for (const auto& [position, guard] : start.guards) {
            const int id = manager().generateFighterId();
            // Only another player's guards fight as guards; others fight as the monster of their type.
            side.push_back(*start.resDungeonStatus == kHeldByEnemy ? guardSpec(*guard, position, id)
                                                                   : monsterSpec(guard->baseId, position, id));
        }
        return side;
    };
    // A missing status compares unequal to 2 and gives false. The guard list is not asked about,
    // because a replay takes its enemies from the record.
    kind.replaysGuards = [](const model::BattleStartData& start) { return start.resDungeonStatus == kHeldByEnemy; };
    return kind;
}

// The kind has the first word: if its enemies function returns a side, even an empty one, that
// side fights. Only when the kind is undeclared, has no such function or returns nothing do the
// wave's monsters follow.
std::vector<FighterSpec> BattleSceneManager::enemySide(const model::BattleStartData& start, int wave) {
    const auto* kind = BattleKinds::getInstance().find(start.battleType);
    if (kind != nullptr && kind->enemies) {
        if (auto side = kind->enemies(start, wave)) return std::move(*side);
    }
    std::vector<FighterSpec> side;
    const auto& waves = start.waveList;
    // Waves count from 1, so wave 1 reads index 0. Wave 0, or wave 4 of three, gives an empty
    // side.
    if (wave < 1 || wave > static_cast<int>(waves.size())) return side;
    for (const auto& [position, baseId] : waves[static_cast<std::size_t>(wave - 1)].monsterDict) {
        std::optional<double> hp;
        if (kind != nullptr && kind->monsterHp) hp = kind->monsterHp(start, baseId);
        side.push_back(monsterSpec(baseId, position, manager().generateFighterId(), hp));
    }
    return side;
}

std::vector<FighterSpec> BattleSceneManager::replayAllySide(const model::BattlePlayReportData& record) {
    std::vector<FighterSpec> side;
    for (const auto& entry : record.getAllyTeamList()) {
        if (!entry.baseInfo) continue;
        auto data = recordedHero(*entry.baseInfo);
        if (!data) continue;
        data->pos = entry.position;
        // Keeps the recorded fighter id instead of generating one, because the recorded actions
        // name their fighters by it.
        side.push_back(heroSpec(BT::ATTACKER, *data, entry.position, entry.id));
    }
    // The portrait slots: the heroes from the highest battle position down take slots 1, 2, ...
    std::vector<FighterSpec*> order;
    order.reserve(side.size());
    // The pointers lead into side, so nothing may be added to or removed from it until the slots
    // are given out.
    for (auto& spec : side)
        order.push_back(&spec);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto* a, const auto* b) { return a->position > b->position; });
    // Heroes at positions 2, 5 and 3 get slots 3, 1 and 2. Only the pointers were sorted; side
    // keeps the order of the record.
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k]->fighter->setTeamIndex(static_cast<int>(k) + 1);
    return side;
}

std::vector<FighterSpec> BattleSceneManager::replayEnemySide(const model::BattlePlayReportData& record,
                                                             const model::BattleStartData& start, int wave) {
    std::vector<FighterSpec> side;
    const auto recorded = record.getEnemyTeamList(wave);
    // A wave that the record does not hold has no enemies.
    if (!recorded) return side;
    // One rule holds for the whole wave and the order of the tests matters: a PVP record rebuilds
    // heroes, then a kind that replays guards rebuilds guards, and otherwise entries with a base
    // id become monsters. Entries that lack the data for their branch are skipped.
    const bool pvp = record.getPvType() == BT::PVP;
    const auto* kind = BattleKinds::getInstance().find(start.battleType);
    const bool guards = kind != nullptr && kind->replaysGuards && kind->replaysGuards(start);
    for (const auto& entry : *recorded) {
        if (pvp) {
            if (!entry.baseInfo) continue;
            if (auto data = recordedHero(*entry.baseInfo)) {
                data->pos = entry.position;
                side.push_back(heroSpec(BT::STRIKER, *data, entry.position, entry.id));
            }
        } else if (guards) {
            if (!entry.baseInfo) continue;
            const auto* guard = model::ResContendManager::getInstance().getGuardData(entry.baseInfo->baseId);
            if (guard == nullptr) continue;
            // The recorded position, model and hit points go into a copy, so the guard data held
            // by ResContendManager stays as it was.
            model::ResGuardData copy = *guard;
            copy.pos = entry.position;
            if (entry.baseInfo->modelId != 0) copy.setModelId(entry.baseInfo->modelId);
            auto& attrs = copy.getEncryptAttrData();
            attrs.setIsEncrypt(false);
            attrs.setAttr(model::AttrHelper::hp, entry.baseInfo->totalHp);
            attrs.setAttr(model::AttrHelper::hp_cur, entry.baseInfo->hp);
            auto spec = guardSpec(copy, entry.position, entry.id);
            // guardSpec always sets full health, so the recorded hit points have to be set after
            // it.
            spec.fighter->setCurrentHp(entry.baseInfo->hp, false, true);
            side.push_back(std::move(spec));
        } else if (entry.baseId) {
            // addFighter writes no hit points for a monster, so none are passed here.
            side.push_back(monsterSpec(*entry.baseId, entry.position, entry.id));
        }
    }
    return side;
}

BattleSceneManager::BattleSceneManager(BattleStartData start)
    : _bm(model::BattleManager::getInstance()),
      _startData(std::move(start)),
      _onUpdateWaveFunc(*this, "wave", [this] { onUpdateWave(); }) {
    // The listener calls into this object, so it has to be removed before the object goes;
    // _listening remembers that this is still to be done.
    framework::Notifier::getInstance().regist(CmdName::BATTLE_UPDATE_WAVE, _onUpdateWaveFunc);
    _listening = true;
}

// Covers a manager that is dropped without an explicit endBattle. After one, this second call
// finds _listening false and has nothing left to remove.
BattleSceneManager::~BattleSceneManager() {
    base::guarded("the battle scene manager's end", [this] { endBattle(); });
}

void BattleSceneManager::endBattle() {
    // Asks whether the notifier still exists, so that an end late in the shutdown does not call
    // getInstance on one that is gone.
    if (_listening && framework::Notifier::hasInstance())
        framework::Notifier::getInstance().remove(CmdName::BATTLE_UPDATE_WAVE, _onUpdateWaveFunc);
    _listening = false;
    // Only a borrowed pointer, as BattleInterface owns the battle. Clearing it makes onUpdateWave
    // do nothing from now on.
    _battle = nullptr;
    _allyDict.clear();
    _enemyDict.clear();
}

BattleSetup BattleSceneManager::makeSetup(BattleOutcome* outcome) {
    const auto& start = _startData.data;
    BattleSetup setup;
    setup.battleType = start.battleType;
    // A replay's own record decides its type, not the start data.
    setup.pvType = _startData.replay ? _startData.replay->getPvType() : _startData.pvType;
    setup.id = start.id;
    setup.subId = start.subId;
    setup.resDungeonStatus = start.resDungeonStatus;
    setup.fightArea = start.fightArea;
    setup.cheerPercent = start.cheerPercent;
    setup.allyAttackFirst = _startData.allyAttackFirst;
    setup.maxRound = start.maxRound;
    setup.scrollScene = start.sceneType == model::BattleSceneType::SCROLL;
    setup.seed = _startData.seed;
    setup.outcome = outcome;
    setup.replay = _startData.replay;
    setup.guide = _startData.guide;
    setup.chain = _startData.chain;
    setup.beginPlay = _startData.beginPlay;
    setup.playerMale = model::CharacterManager::getInstance().getBaseData().getSex() != model::CharacterCfg::Female;
    _allyDict = _startData.replay ? replayAllySide(*_startData.replay) : allySide(start);
    setup.allies = _allyDict;
    // The team sprites are added only to a live battle. A star of 0 means that the player has
    // none, and the rival's also needs a kind with rivalSprite and the rival's data.
    if (!_startData.replay) {
        const int sprite = model::PetDataProxy::getInstance().getCurPetVo().star;
        if (sprite > 0)
            setup.sprites.push_back(
                {BT::ATTACKER, sprite, static_cast<double>(model::TeamManager::getInstance().getPetExtFc())});
        const auto* kind = BattleKinds::getInstance().find(start.battleType);
        const bool againstPlayer = kind != nullptr && kind->rivalSprite;
        if (againstPlayer && start.otherRoleInfo && start.otherRoleInfo->pet_star > 0)
            setup.sprites.push_back({BT::STRIKER, start.otherRoleInfo->pet_star, start.otherRoleInfo->getPetExtFc()});
    }
    for (const auto& data : start.waveList) {
        WaveSetup wave;
        // A replay's enemies act as recorded.
        if (!_startData.replay) wave.ai = data.getAIDataWithLevel(_startData.teamLevel);
        wave.roleJoinType = data.roleJoinType;
        wave.monsterJoinType = data.monsterJoinType;
        wave.monsterPlotJoinType = data.monsterPlotJoinType;
        setup.waves.push_back(std::move(wave));
    }
    // Both callbacks hold this manager by a bare pointer and must not run after it is gone.
    // beginRecord has to run before the first live buildWave, because its reset would throw away
    // the wave that fightWave has just opened in the record.
    setup.buildWave = [this](int wave) { return fightWave(wave); };
    setup.beginRecord = [this] { beginRecord(); };
    return setup;
}

void BattleSceneManager::beginRecord() const {
    const auto& start = _startData.data;
    auto& record = BattleReportManager::getInstance();
    record.reset();
    record.setInitData({_startData.pvType, start.id, start.subId, start.resDungeonStatus});
    if (_startData.role) record.addRole(BT::ATTACKER, *_startData.role);
    // Only a PVP battle gets a second role card, and only when the rival's data is there.
    if (_startData.pvType == BT::PVP && start.otherRoleInfo) {
        const auto& rival = *start.otherRoleInfo;
        record.addRole(BT::STRIKER, {rival.role_name, rival.team_lev, rival.face_id});
    }
}

// Makes new fighters at each call and replaces the remembered enemies. Only a live battle moves
// the record to the wave; a replay leaves the report manager alone.
std::vector<FighterSpec> BattleSceneManager::fightWave(int wave) {
    if (_startData.replay) {
        _enemyDict = replayEnemySide(*_startData.replay, _startData.data, wave);
    } else {
        _enemyDict = enemySide(_startData.data, wave);
        BattleReportManager::getInstance().setCurrentWave(wave);
    }
    return _enemyDict;
}

void BattleSceneManager::onUpdateWave() {
    // There is no battle between the constructor and setBattle, nor after endBattle, and a
    // notification then is ignored.
    if (_battle == nullptr) return;
    // The wave number comes from the battle manager, so it has to be moved on before the
    // notification is sent.
    _battle->fightNextWave(fightWave(_bm.getWaveIndex()));
}

void BattleInterface::beginBattle(const BattleStartData& start, BattleOutcome* outcome) {
    // Ends a running battle first, so that two never listen for waves at once; with none running
    // this only clears the statistics.
    endBattle();
    _battleSceneManager = std::make_unique<BattleSceneManager>(start);
    _battle = std::make_unique<Battle>(_battleSceneManager->makeSetup(outcome));
    // The pointer is set before begin, so a wave notification sent while the battle begins already
    // finds it.
    _battleSceneManager->setBattle(_battle.get());
    _battle->begin();
}

// The order matters: the battle is terminated while the scene manager is still there, then the
// wave listener is removed, and the battle is destroyed before the manager that its callbacks
// point to. It can be called with no battle, as beginBattle does the first time.
void BattleInterface::endBattle() {
    if (_battle) _battle->terminate();
    if (_battleSceneManager) _battleSceneManager->endBattle();
    _battle.reset();
    _battleSceneManager.reset();
    BattleStatisticManager::getInstance().clearData();
}

}  // namespace battle
