/*
 * Fills hero records and gives access to their skill slots. A record takes its configuration
 * through setBaseData, its six skills through setDefaultSkill and a player's state through
 * setExtData, which hands the outfits on to setFashionFromServer. A skill level finds its slot
 * from two parts joined in slotOf: skill_id_tab gives the place and the skill's kind gives the
 * list, so the default skills must be set first. setOtherHeroInfo runs the same steps in order
 * with values taken from the catalogue.
 */
#include "model/hero/HeroInfo.h"

#include <algorithm>

#include "common/hero/HeroAttrRules.h"
#include "framework/Log.h"
#include "model/core/AttrHelper.h"
#include "model/core/BattleMask.h"
#include "model/core/SkillManager.h"
#include "model/hero/HeroManager.h"
#include "protocol/common.pb.h"

namespace model {
namespace {

constexpr int kActiveStones = 3;  // active skills are looked up as a chain of three stones

}  // namespace

void HeroInfo::setBaseData(int baseId, int modelId, int iconId, int imgId, std::string heroName, int stand, int initLev,
                           int initStars, int heroRace, int attackType, std::string description, int soulGemId) {
    base_id = baseId;
    animat_res_id = modelId;
    icon_res_id = iconId;
    img_res_id = imgId;
    name = std::move(heroName);
    pos = stand;
    init_lev = initLev;
    init_stars = initStars;
    race = heroRace;
    atk_type = attackType;
    desc = std::move(description);
    soul_gem_id = soulGemId;
}

void HeroInfo::setDefaultSkill(int act1, int act2, int act3, int pas1, int pas2, int pas3) {
    auto add = [this](std::vector<HeroSkillInfo>& list, int skillId) {
        HeroSkillInfo slot = HeroSkillInfo::create();
        slot.setData(skillId, common::hero::kSkillStartLevel);
        list.push_back(std::move(slot));
        // The place counts from 1 within its own list, so the first active and the first passive
        // skill both map to 1 and only the kind tells them apart. Slots are appended, so a second
        // call on the same record would number its skills from 4.
        skill_id_tab[skillId] = static_cast<int>(list.size());
    };
    for (int skillId : {act1, act2, act3})
        add(default_skills, skillId);
    for (int skillId : {pas1, pas2, pas3})
        add(pas_skills, skillId);
}

void HeroInfo::setExtData(int heroId, int level, int stars, int experience, const OutfitSlots* outfitSlots) {
    id = heroId;
    cur_lev = level;
    cur_stars = stars;
    exp = experience;
    setFashionFromServer(outfitSlots);
}

std::optional<int> HeroInfo::getSkillIdx(int skillId) const {
    auto it = skill_id_tab.find(skillId);
    if (it == skill_id_tab.end()) return std::nullopt;
    return it->second;
}

HeroSkillInfo* HeroInfo::slotOf(int skillId, std::optional<int> kind) {
    const std::optional<int> index = getSkillIdx(skillId);
    std::vector<HeroSkillInfo>* list = nullptr;
    // A kind that is unknown, or neither active nor passive, leaves the list null and ends in the
    // log branch below.
    if (kind == static_cast<int>(SkillType::ITT)) list = &default_skills;
    if (kind == static_cast<int>(SkillType::PASS)) list = &pas_skills;
    if (!index || !list || *index < 1 || *index > static_cast<int>(list->size())) {
        framework::cclog("hero %d has no slot for skill %d", base_id, skillId);
        return nullptr;
    }
    return &(*list)[static_cast<std::size_t>(*index - 1)];
}

void HeroInfo::setSkillInfo(int skillId, int level) {
    // Level 0 (not learned) is looked up as level 1 to find the skill's kind.
    auto& skills = SkillManager::getInstance();
    skills.parseConfig();
    const auto data = skills.getSkillData(skillId, std::max(level, 1), kActiveStones);
    std::optional<int> kind;
    if (data) kind = static_cast<int>(data->kind());
    // The level itself is stored unchanged, so a 0 still reaches the slot as 0.
    if (HeroSkillInfo* slot = slotOf(skillId, kind)) slot->setData(skillId, level);
}

void HeroInfo::setEncryptSkillData(const std::string& maskedId, const std::string& maskedLevel) {
    const int skillId = static_cast<int>(BattleMask::getInstance().unmaskValue(maskedId));
    auto& skills = SkillManager::getInstance();
    skills.parseConfig();
    std::optional<int> kind;
    // Only the id is unmasked, to find the slot; the level stays masked and is stored as it came,
    // so the kind is looked up without a level.
    if (auto type = skills.getSkillType(skillId)) kind = static_cast<int>(*type);
    if (HeroSkillInfo* slot = slotOf(skillId, kind)) slot->setEncryptData(maskedId, maskedLevel);
}

std::optional<double> HeroInfo::getAttr(int flag) const {
    if (!attrs) return std::nullopt;
    const auto key = AttrHelper::getAttrStrFlag(flag);
    if (!key) return std::nullopt;
    auto it = attrs->find(*key);
    if (it == attrs->end()) return std::nullopt;
    return it->second;
}

bool HeroInfo::setOtherHeroInfo(int baseId, int level, int stars, const WornOutfits* worn) {
    const HeroInfo* catalogue = HeroManager::getInstance().getHeroInfoByBaseId(baseId);
    if (!catalogue) {
        framework::cclog("no hero %d in the hero table", baseId);
        return false;
    }
    setBaseData(catalogue->base_id, catalogue->animat_res_id, catalogue->icon_res_id, catalogue->img_res_id,
                catalogue->name, catalogue->pos, catalogue->init_lev, catalogue->init_stars, catalogue->race,
                catalogue->atk_type, "", 0);
    auto skillOf = [](const std::vector<HeroSkillInfo>& list, std::size_t i) {
        // A catalogue list with fewer than three skills is filled up with id 0.
        return i < list.size() ? list[i].skill_id : 0;
    };
    setDefaultSkill(skillOf(catalogue->default_skills, 0), skillOf(catalogue->default_skills, 1),
                    skillOf(catalogue->default_skills, 2), skillOf(catalogue->pas_skills, 0),
                    skillOf(catalogue->pas_skills, 1), skillOf(catalogue->pas_skills, 2));
    // Sets id to the base id, so isOwned() is true for such a copy as well. The outfits come after
    // the base data because makeFashionSkin reads base_id and animat_res_id.
    setExtData(baseId, level, stars, 0);
    setCurWear(worn);
    return true;
}

}  // namespace model
