#include "battle/flow/BattleSceneManager.h"

#include "battle/flow/BattleStatisticManager.h"
#include "framework/Log.h"
#include "model/battle/BattleManager.h"
#include "model/hero/HeroManager.h"
#include "model/item/AttrHelper.h"
#include "model/pet/PetDataProxy.h"
#include "model/role/CharacterManager.h"

namespace battle {

namespace BT = model::BattleType;

model::BattleEncryptHeroData BattleSceneManager::fromHeroRecord(const model::HeroInfo& hero) {
    model::BattleEncryptHeroData data;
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
    data.modelId = hero._modelId != 0 ? hero._modelId : hero.animat_res_id;
    std::map<std::string, double> attrs;
    if (hero.attrs) attrs.insert(hero.attrs->begin(), hero.attrs->end());
    // Full health: the record's hit points are the current ones too.
    if (attrs.count("hp_cur") == 0) attrs["hp_cur"] = attrs.count("hp") != 0 ? attrs["hp"] : 0;
    data.getEncryptAttrData().setIsEncrypt(false);
    data.getEncryptAttrData().setClientAttrs(attrs);
    return data;
}

std::vector<FighterSpec> BattleSceneManager::allySide(const BattleStartData& start) {
    auto& manager = model::BattleManager::getInstance();
    std::vector<FighterSpec> side;
    const auto& formation = model::TeamManager::getInstance().getBattleData(start.teamType).getHeroList();
    for (const auto& [position, slot] : formation) {
        std::optional<model::BattleEncryptHeroData> data;
        if (start.test) {
            if (const auto* hero = model::HeroManager::getInstance().getHeroInfoById(slot->heroId))
                data = fromHeroRecord(*hero);
        } else if (const auto found = start.selfRoleData.heroDict.find(slot->heroId);
                   found != start.selfRoleData.heroDict.end()) {
            data = found->second;
        }
        if (!data) continue;  // a hero that the battle was not given stays out
        data->pos = position;
        auto& attrs = data->getEncryptAttrData();
        const double hp = attrs.getAttr(model::AttrHelper::hp_cur).value_or(0);
        if (hp == 0)
            framework::cclog("////////////////////////////When acquiring hero %d, discovered HP was 0", slot->heroId);
        auto role = Role::create(BT::ATTACKER, *data);
        role->setBaseAttrData(attrs);
        role->setIsRole(true);
        role->setCurrentHp(hp, false, true);
        side.push_back({role, manager.generateFighterId(), position, BT::ROLE, data->id});
    }
    return side;
}

std::vector<FighterSpec> BattleSceneManager::enemySide(const BattleStartData& start, int wave) {
    auto& manager = model::BattleManager::getInstance();
    std::vector<FighterSpec> side;
    const auto& waves = start.definition.waveList;
    if (wave < 1 || wave > static_cast<int>(waves.size())) return side;
    for (const auto& [position, baseId] : waves[static_cast<std::size_t>(wave - 1)].monsterDict)
        side.push_back({Monster::create(BT::STRIKER, baseId), manager.generateFighterId(), position, BT::MONSTER, 0});
    return side;
}

BattleSetup BattleSceneManager::makeSetup(const BattleStartData& start, BattleOutcome* outcome) {
    BattleSetup setup;
    setup.battleType = start.battleType;
    setup.id = start.definition.id;
    setup.subId = start.definition.subId;
    setup.maxRound = start.definition.maxRound;
    setup.scrollScene = start.definition.sceneType == model::BattleSceneType::SCROLL;
    setup.seed = start.seed;
    setup.outcome = outcome;
    setup.allyRole = start.role;
    setup.guide = start.guide;
    setup.chain = start.chain;
    setup.beginPlay = start.beginPlay;
    setup.playerMale = model::CharacterManager::getInstance().getBaseData().getSex() != model::CharacterCfg::Female;
    setup.allies = allySide(start);
    const int sprite = model::PetDataProxy::getInstance().getCurPetVo().star;
    if (sprite > 0)
        setup.sprites.push_back({model::BattleType::ATTACKER, sprite,
                                 static_cast<double>(model::TeamManager::getInstance().getPetExtFc())});
    const bool againstPlayer =
        start.battleType == model::BattleType::GLORY_ROAD || start.battleType == model::BattleType::ARENA;
    if (againstPlayer && start.otherRoleInfo && start.otherRoleInfo->pet_star > 0)
        setup.sprites.push_back(
            {model::BattleType::STRIKER, start.otherRoleInfo->pet_star, start.otherRoleInfo->getPetExtFc()});
    for (std::size_t w = 0; w < start.definition.waveList.size(); ++w) {
        const auto& data = start.definition.waveList[w];
        WaveSetup wave;
        wave.enemies = enemySide(start, static_cast<int>(w) + 1);
        wave.ai = data.getAIDataWithLevel(start.teamLevel);
        wave.roleJoinType = data.roleJoinType;
        wave.monsterJoinType = data.monsterJoinType;
        wave.monsterPlotJoinType = data.monsterPlotJoinType;
        setup.waves.push_back(std::move(wave));
    }
    return setup;
}

void BattleInterface::beginBattle(const BattleStartData& start, BattleOutcome* outcome) {
    endBattle();
    _battle = std::make_unique<Battle>(BattleSceneManager::makeSetup(start, outcome));
    _battle->begin();
}

void BattleInterface::endBattle() {
    if (!_battle) return;
    _battle->terminate();
    _battle.reset();
    BattleStatisticManager::getInstance().clearData();
}

}  // namespace battle
