// Heroes' own and final attributes and their combat power. Nothing is cached: every call works from the
// current catalogue, roster, outfits, gear, formations and bonuses.

#include "model/battle/SkillManager.h"
#include "model/guild/GuildDataProxy.h"
#include "model/hero/HeroManager.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"
#include "model/pet/PetDataProxy.h"
#include "model/rescontend/ResContendManager.h"

namespace model {
namespace {

struct Coefficient {
    int flag;
    double weight;
};
// The attributes that count towards combat power.
constexpr Coefficient kFcCoefficients[] = {
    {AttrHelper::hp, 1},     {AttrHelper::atk, 6.5},      {AttrHelper::pdef, 5},       {AttrHelper::crit, 5},
    {AttrHelper::block, 5},  {AttrHelper::fight_back, 5}, {AttrHelper::def_break, 3},  {AttrHelper::evasion, 6},
    {AttrHelper::tought, 5}, {AttrHelper::break_atk, 5},  {AttrHelper::real_harm, 13},
};
constexpr double kFcDivisor = 5;
constexpr int kActiveWeight = 5;
constexpr int kPassiveWeights[] = {5, 10, 20};

// Adds a bonus given by attribute key to the first attribute of `attrs`, in ascending flag order, whose key has a
// value above 0 in it: a passive or guild skill raises one attribute only.
void addToFirstPositive(AttrMap& attrs, const std::map<std::string, double, std::less<>>& bonus) {
    for (auto& [flag, value] : attrs) {
        const auto key = AttrHelper::getAttrStrFlag(flag);
        if (!key) continue;
        auto found = bonus.find(*key);
        if (found != bonus.end() && found->second > 0) {
            value += found->second;
            return;
        }
    }
}

}  // namespace

double HeroManager::getStarRatioOne(int stars) {
    const UpgradeCost* row = getUpgradeCost(stars);
    return row ? row->grow_ration_one : 1;
}

double HeroManager::getStarRatioTwo(int stars) {
    const UpgradeCost* row = getUpgradeCost(stars);
    return row ? row->grow_ration_two : 0;
}

AttrMap HeroManager::scaledOwnAttr(int baseId, int level, int stars) {
    AttrMap attrs;
    auto base = base_attr_Dic.find(baseId);
    if (base == base_attr_Dic.end()) return attrs;
    const HeroGrowAttr* grow = nullptr;
    if (auto found = grow_attr_Dic.find(baseId); found != grow_attr_Dic.end()) grow = &found->second;
    const double r1 = getStarRatioOne(stars);
    const double r2 = getStarRatioTwo(stars);
    const int levels = level - 1;
    for (const auto& [flag, b] : base->second.getAttrs()) {
        const double g = grow ? grow->getDataByType(flag) : 0;
        const double levelled = b + g * levels;
        attrs[flag] = AttrHelper::isSpecialAttr(flag) ? levelled : levelled * r1 + g * r2;
    }
    return attrs;
}

AttrMap HeroManager::getHeroSelfAttr(int baseId) {
    const HeroInfo* hero = getHeroInfoByBaseId(baseId);
    if (!hero || !base_attr_Dic.contains(baseId)) return {};
    AttrMap attrs = scaledOwnAttr(baseId, hero->cur_lev, hero->cur_stars);
    auto& skills = SkillManager::getInstance();
    skills.parseConfig();
    for (const auto& slot : hero->pas_skills) {
        if (!slot.isOpen()) continue;
        if (const SkillPassiveVO* data = skills.getPassiveSkillData(slot.getSkillId(), slot.getSkillLevel()))
            addToFirstPositive(attrs, data->attrs);
    }
    return attrs;
}

AttrMap HeroManager::getOtherHeroFinalAttr(const HeroInfo& hero) {
    readOnce();
    AttrMap attrs = scaledOwnAttr(hero.base_id, hero.cur_lev, hero.cur_stars);
    auto& items = ItemManager::getInstance();
    for (const auto& [slot, equip] : hero.getEquipList().getEquipList())
        if (equip.item)
            for (const auto& [flag, value] : items.getEqmFinalAttrById(equip.item->id))
                attrs[flag] += value;
    return attrs;
}

AttrNameMap HeroManager::transHeroAttrs(const AttrMap& attrs) {
    AttrNameMap named;
    for (const auto& [flag, value] : attrs)
        if (const auto key = AttrHelper::getAttrStrFlag(flag)) named.insert_or_assign(std::string(*key), value);
    return named;
}

void HeroManager::setHeroAtkAttr(int baseId, AttrNameMap& target, TeamType type) {
    for (auto& [key, value] : transHeroAttrs(getHeroFinalAttr(baseId, type)))
        target.insert_or_assign(key, value);
}

AttrMap HeroManager::getHeroFinalAttr(int baseId, TeamType type, bool withSprite) {
    AttrMap attrs = getHeroSelfAttr(baseId);
    const HeroInfo* hero = getHeroInfoByBaseId(baseId);
    if (!hero) return attrs;
    // Every owned outfit counts, worn or not; each entry carries its slot item's forge bonus.
    for (const auto& [slot, outfits] : hero->getFashionSlotEquipsList())
        for (const auto& outfit : outfits)
            if (outfit.mode)
                for (const auto& bonus : getFashionAddtion(outfit.mode->base_id, outfit.stars, baseId))
                    attrs[bonus.key] += bonus.value;
    if (TeamManager::getInstance().isHeroInBattle(baseId, type) > 0) {
        auto& items = ItemManager::getInstance();
        if (const EquipListVo* gear = getBattleHeroEqmList(baseId, type))
            for (const auto& [slot, equip] : gear->getEquipList())
                if (equip.item)
                    for (const auto& [flag, value] : items.getEqmFinalAttrById(equip.item->id))
                        attrs[flag] += value;
        const auto standby = TeamManager::getInstance().getStandbyData(type).getAttrAddition();
        const int standbyFlags[] = {AttrHelper::hp, AttrHelper::atk, AttrHelper::pdef};
        for (std::size_t i = 0; i < standby.size() && i < 3; ++i)
            attrs[standbyFlags[i]] += standby[i];
        if (withSprite) {
            const auto sprite = PetDataProxy::getInstance().getAttrAddition();
            attrs[AttrHelper::hp] += sprite.hp;
            attrs[AttrHelper::atk] += sprite.act;
            attrs[AttrHelper::pdef] += sprite.def;
        }
        auto& guild = GuildDataProxy::getInstance();
        for (const auto& skill : guild.getMeSkillVoList())
            if (const auto* passive = guild.getSkillPassiveVoByLev(skill.id, skill.lev))
                addToFirstPositive(attrs, *passive);
        for (const auto& album : ResContendManager::getInstance().getAcquireIsAttr())
            for (const auto& [flag, value] : album.getAttrs())
                attrs[flag] += value;
    }
    for (auto& [flag, value] : attrs)
        value = AttrHelper::ceilAttr(value);
    if (hero->isOwned()) setHeroAttrChange(baseId, false);
    return attrs;
}

int HeroManager::calHeroAttrFc(const AttrMap& attrs) {
    double sum = 0;
    for (const auto& [flag, weight] : kFcCoefficients) {
        auto found = attrs.find(flag);
        if (found != attrs.end()) sum += found->second * weight;
    }
    return static_cast<int>(AttrHelper::ceilAttr(sum / kFcDivisor));
}

int HeroManager::calHeroSkillFc(const HeroInfo& hero) {
    int power = 0;
    for (const auto& slot : hero.default_skills)
        power += kActiveWeight * slot.skill_lev;
    for (std::size_t i = 0; i < hero.pas_skills.size() && i < std::size(kPassiveWeights); ++i)
        power += kPassiveWeights[i] * hero.pas_skills[i].skill_lev;
    return power;
}

int HeroManager::calculateHeroFc(const HeroInfo& hero, const AttrMap& attrs) {
    return calHeroAttrFc(attrs) + calHeroSkillFc(hero);
}

int HeroManager::getFightCapacity(int baseId, TeamType type, bool withSprite) {
    const HeroInfo* hero = getHeroInfoByBaseId(baseId);
    if (!hero) return 0;
    return calculateHeroFc(*hero, getHeroFinalAttr(baseId, type, withSprite));
}

bool HeroManager::isHeroAttrChange(int baseId) {
    if (auto found = _attrChanged.find(baseId); found != _attrChanged.end() && found->second) return true;
    if (const EquipListVo* gear = getBattleHeroEqmList(baseId))
        for (const auto& [slot, equip] : gear->getEquipList())
            if (equip.item && ItemManager::getInstance().getEqmAttrIsChange(equip.item->id)) return true;
    return false;
}

}  // namespace model
