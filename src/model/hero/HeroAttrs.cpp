// Heroes' own and final attributes and their combat power. Nothing is cached: every call works from the
// current catalogue, roster, outfits, gear, formations and bonuses.

#include "common/hero/HeroAttrRules.h"
#include "model/core/SkillManager.h"
#include "model/hero/HeroManager.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"
#include "model/pet/PetDataProxy.h"

namespace model {

// Builds a hero's attributes in layers and turns them into combat power. Catalogue values scaled
// by level and stars come first, then open passive skills, then outfits, and for a hero in the
// asked formation also gear, standby, sprite, guild skill and album bonuses. The combining and the
// power formulas live in common::hero; the methods here gather the inputs. The shared state is the
// change flag of each hero: working out an owned hero's final attributes clears it, so
// isHeroAttrChange has to be asked before that.
double HeroManager::getStarRatioOne(int stars) {
    const UpgradeCost* row = getUpgradeCost(stars);
    return row ? row->grow_ration_one : 1;
}

// A star count without an upgrade row gives 0 here, but 1 in getStarRatioOne.
double HeroManager::getStarRatioTwo(int stars) {
    const UpgradeCost* row = getUpgradeCost(stars);
    return row ? row->grow_ration_two : 0;
}

// Empty for a hero without a base holder; a missing growth holder only means that no growth is
// passed on.
AttrMap HeroManager::scaledOwnAttr(int baseId, int level, int stars) {
    auto base = base_attr_Dic.find(baseId);
    if (base == base_attr_Dic.end()) return {};
    auto grow = grow_attr_Dic.find(baseId);
    return common::hero::ownAttrs(base->second.getAttrs(),
                                  grow == grow_attr_Dic.end() ? AttrMap{} : grow->second.getAttrs(), level,
                                  getStarRatioOne(stars), getStarRatioTwo(stars));
}

// Needs both a hero record, for level and stars, and a base holder; without either the result is
// empty.
AttrMap HeroManager::getHeroSelfAttr(int baseId) {
    const HeroInfo* hero = getHeroInfoByBaseId(baseId);
    if (!hero || !base_attr_Dic.contains(baseId)) return {};
    AttrMap attrs = scaledOwnAttr(baseId, hero->cur_lev, hero->cur_stars);
    auto& skills = SkillManager::getInstance();
    // The skill tables are parsed before the loop looks up passive data in them.
    skills.parseConfig();
    for (const auto& slot : hero->pas_skills) {
        if (!slot.isOpen()) continue;
        if (const SkillPassiveVO* data = skills.getPassiveSkillData(slot.getSkillId(), slot.getSkillLevel()))
            common::hero::addToFirstPositive(attrs, data->attrs);
    }
    return attrs;
}

// Works from the record passed in, not from the roster, and leaves out passive skills, outfits and
// formation bonuses.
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

// Flags without a text name are dropped, so the result can be smaller than the input.
AttrNameMap HeroManager::transHeroAttrs(const AttrMap& attrs) {
    AttrNameMap named;
    for (const auto& [flag, value] : attrs)
        if (const auto key = AttrHelper::getAttrStrFlag(flag)) named.insert_or_assign(std::string(*key), value);
    return named;
}

// Overwrites matching keys and leaves the others in target as they were, so a reused target keeps
// old entries.
void HeroManager::setHeroAtkAttr(int baseId, AttrNameMap& target, TeamType type) {
    for (auto& [key, value] : transHeroAttrs(getHeroFinalAttr(baseId, type)))
        target.insert_or_assign(key, value);
}

AttrMap HeroManager::getHeroFinalAttr(int baseId, TeamType type, bool withSprite) {
    common::hero::FinalAttrInputs in{.own = getHeroSelfAttr(baseId)};
    const HeroInfo* hero = getHeroInfoByBaseId(baseId);
    if (!hero) return in.own;
    // Every owned outfit counts, worn or not; each entry carries its slot item's forge bonus.
    for (const auto& [slot, outfits] : hero->getFashionSlotEquipsList())
        for (const auto& outfit : outfits)
            if (outfit.mode) {
                // One map for each outfit; entries of the same outfit with the same key add up, so
                // 30 and 20 give 50.
                AttrMap& bonus = in.outfits.emplace_back();
                for (const auto& entry : getFashionAddtion(outfit.mode->base_id, outfit.stars, baseId))
                    bonus[entry.key] += entry.value;
            }
    in.onBattleLine = TeamManager::getInstance().isHeroInBattle(baseId, type) > 0;
    if (in.onBattleLine) {
        auto& items = ItemManager::getInstance();
        // While no gear list exists for the position the pointer is null, and the hero is counted
        // without gear.
        if (const EquipListVo* gear = getBattleHeroEqmList(baseId, type))
            for (const auto& [slot, equip] : gear->getEquipList())
                if (equip.item) in.gear.push_back(items.getEqmFinalAttrById(equip.item->id));
        const auto standby = TeamManager::getInstance().getStandbyData(type).getAttrAddition();
        // Bounded by both containers, so a difference in their sizes cannot read or write past
        // either end.
        for (std::size_t i = 0; i < standby.size() && i < in.standby.size(); ++i)
            in.standby[i] = standby[i];
        if (withSprite) {
            const auto sprite = PetDataProxy::getInstance().getAttrAddition();
            in.sprite = common::hero::SpriteBonus{sprite.hp, sprite.act, sprite.def};
        }
        in.guildSkills = _guildSkillAttrs();
        for (auto& album : _albumAttrs())
            in.album.push_back(std::move(album));
    }
    AttrMap attrs = common::hero::finalAttrs(in);
    if (hero->isOwned()) setHeroAttrChange(baseId, false);
    return attrs;
}

int HeroManager::calHeroAttrFc(const AttrMap& attrs) {
    return common::hero::attrPower(attrs);
}

int HeroManager::calHeroSkillFc(const HeroInfo& hero) {
    std::vector<int> actives;
    std::vector<int> passives;
    for (const auto& slot : hero.default_skills)
        actives.push_back(slot.skill_lev);
    for (const auto& slot : hero.pas_skills)
        passives.push_back(slot.skill_lev);
    return common::hero::skillPower(actives, passives);
}

int HeroManager::calculateHeroFc(const HeroInfo& hero, const AttrMap& attrs) {
    return calHeroAttrFc(attrs) + calHeroSkillFc(hero);
}

// Clears the change flag of an owned hero too, through getHeroFinalAttr.
int HeroManager::getFightCapacity(int baseId, TeamType type, bool withSprite) {
    const HeroInfo* hero = getHeroInfoByBaseId(baseId);
    if (!hero) return 0;
    return calculateHeroFc(*hero, getHeroFinalAttr(baseId, type, withSprite));
}

// A flag that is present but false does not settle the answer: the worn pieces are still asked.
bool HeroManager::isHeroAttrChange(int baseId) {
    if (auto found = _attrChanged.find(baseId); found != _attrChanged.end() && found->second) return true;
    if (const EquipListVo* gear = getBattleHeroEqmList(baseId))
        for (const auto& [slot, equip] : gear->getEquipList())
            if (equip.item && ItemManager::getInstance().getEqmAttrIsChange(equip.item->id)) return true;
    return false;
}

}  // namespace model
