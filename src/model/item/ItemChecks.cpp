// The item model's questions over the bag and the worn-gear store: better gear, candidates, feed items and gems,
// the forge shortcuts, enhance-all planning, advance and reset checks, and the advance list behind red dots.

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/Log.h"
#include "framework/Notifier.h"
#include "model/item/BagKeys.h"
#include "model/item/HeroHelper.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"

namespace model {
namespace {

namespace status = ItemHelper::exc_eqm_status;

int levOf(const Item& item) {
    // 0 for a missing row puts the piece below any real level, so it passes each level limit;
    // callers that must not accept such a piece test mode themselves, as fitsSlot does.
    return item.mode ? item.mode->limit_lev : 0;
}

int qualityOf(const Item& item) {
    return item.mode ? item.mode->quality : 0;
}

// A piece that the forge works on: gear, or an outfit worn in its slot. An outfit slot with nothing worn stands in
// the store too (it keeps the slot's forge state), but its model names only the hero's stand and no slot, and the
// shortcuts into the forge pass it by.
bool isForgeable(const Item& item) {
    return item.mode && item.mode->item_type > 0;
}

bool fitsSlot(const Item& item, int stand, int slot) {
    // The stand and the slot type must both match.
    return item.mode && item.mode->limit_stand == stand && item.mode->item_type == slot;
}

// c is better than w: a higher level at no lower quality, or the same level at a higher quality.
bool betterThan(const Item& c, const Item& w) {
    // A level 40 piece of quality 3 beats a level 30 piece of quality 3 but not one of quality 4,
    // since a higher level does not make up for lower quality.
    if (levOf(c) > levOf(w)) return qualityOf(c) >= qualityOf(w);
    return levOf(c) == levOf(w) && qualityOf(c) > qualityOf(w);
}

}  // namespace

int ItemManager::eqmComp(int stand, int slot, const Item& candidate, const Item* worn) const {
    // A piece that does not fit, or that the team level does not allow yet, counts as no
    // improvement, even for an empty slot.
    if (!fitsSlot(candidate, stand, slot) || levOf(candidate) > teamLev()) return status::normal;
    // With nothing worn, any usable piece is a gain, so quality and level are not compared.
    if (!worn) return status::add;
    return betterThan(candidate, *worn) ? status::up : status::normal;
}

int ItemManager::findCanExcEqm(int stand, int slot, const Item* worn) const {
    int best = status::normal;
    // Taking the maximum relies on the status values rising with their importance, with normal as
    // the lowest; a new status has to fit into that order.
    for (const auto& [id, item] : backpackItemTab)
        best = std::max(best, eqmComp(stand, slot, *item, worn));
    return best;
}

std::vector<ItemManager::ItemPtr> ItemManager::findFitEquipFromBackPack(int stand, int slot, bool includeWorn) {
    std::vector<ItemPtr> list;
    for (const auto& [id, item] : backpackItemTab)
        if (fitsSlot(*item, stand, slot)) list.push_back(item);
    if (includeWorn)
        for (const auto& [id, item] : equipItemTab)
            if (item->hero_id > 0 && fitsSlot(*item, stand, slot)) list.push_back(item);
    const int t = teamLev();
    const int mainFlag = ItemHelper::getAttrFlagByLocation(slot).value_or(0);
    // The main attribute of each piece is worked out once before sorting, because the comparison
    // runs many times. A piece that lacks the slot's main attribute counts as 0.
    std::unordered_map<int, double> v;
    for (const ItemPtr& item : list) {
        const AttrMap base = getEqmBaseAttrAddQuality(item->mode->base_id);
        const auto found = base.find(mainFlag);
        v[item->id] = found == base.end() ? 0 : found->second;
    }
    std::sort(list.begin(), list.end(), [&](const ItemPtr& a, const ItemPtr& b) {
        const bool aFits = levOf(*a) <= t;
        const bool bFits = levOf(*b) <= t;
        // Exactly one of the two is within the team level here, so the lower level is the usable
        // piece, and pieces still out of reach go to the end. At team level 50, a level 45 piece
        // comes before a level 60 one.
        if (aFits != bFits) return levOf(*a) < levOf(*b);
        const bool aWorn = a->hero_id > 0;
        const bool bWorn = b->hero_id > 0;
        // Pieces from the bag normally have hero id 0 and so come before those worn by a hero,
        // which would have to be taken off first.
        if (aWorn != bWorn) return a->hero_id < b->hero_id;
        if (qualityOf(*a) != qualityOf(*b)) {
            // Pieces that can be appraised go ahead of those that cannot. Quality decides between
            // two that can; otherwise the main attribute does.
            const bool aIdent = canIdentify(*a);
            const bool bIdent = canIdentify(*b);
            if (aIdent != bIdent) return aIdent;
            if (aIdent) return qualityOf(*a) > qualityOf(*b);
        }
        return v[a->id] > v[b->id];
    });
    return list;
}

std::vector<ItemManager::ItemPtr> ItemManager::findEnchantItem() const {
    std::vector<ItemPtr> list;
    // Gear is taken whatever its energy, other items only when their row gives some. After this
    // filter mode is set for each entry, so the sort can read it directly.
    for (const auto& [id, item] : backpackItemTab)
        if (item->mode && (isEqm(item->mode->item_type) || item->mode->enchant_energy > 0)) list.push_back(item);
    std::sort(list.begin(), list.end(), [](const ItemPtr& a, const ItemPtr& b) {
        // The least valuable feed comes first: lower quality, then lower energy within one
        // quality.
        if (qualityOf(*a) != qualityOf(*b)) return qualityOf(*a) < qualityOf(*b);
        return a->mode->enchant_energy < b->mode->enchant_energy;
    });
    framework::cclog("Enchantable Items--------%d", static_cast<int>(list.size()));
    return list;
}

std::vector<ItemManager::ItemPtr> ItemManager::findGemItems(const std::vector<int>& types) {
    std::vector<ItemPtr> list;
    for (const auto& [id, item] : backpackItemTab) {
        if (!item->mode || item->mode->item_type != ItemHelper::itemType::Inlay) continue;
        const GemInfo* gem = getGemInfo(item->mode->base_id);
        // Gems without a gem row are left out, which is what lets the sort below use getGemInfo
        // without testing for null. Higher gem levels come first.
        if (gem && std::find(types.begin(), types.end(), gem->gemType) != types.end()) list.push_back(item);
    }
    std::sort(list.begin(), list.end(), [this](const ItemPtr& a, const ItemPtr& b) {
        return getGemInfo(a->mode->base_id)->gemLev > getGemInfo(b->mode->base_id)->gemLev;
    });
    return list;
}

bool ItemManager::isEnoughGemEnergy(int gemBaseId) {
    const GemInfo* g = getGemInfo(gemBaseId);
    if (!g || g->gemLev >= kMaxGemLev) return false;
    // A next level without an upgrade-energy row cannot be reached: no energy is enough for it.
    const int next = getGemUpgradeEnergy(g->gemLev + 1);
    if (next <= 0) return false;
    // The energy already in the gem counts towards the next level. If that level needs 100 and the
    // gem has 40, then 60 is missing, and three gems of 20 are just enough.
    const int need = next - g->energy;
    long long supply = 0;
    for (const auto& [id, item] : backpackItemTab) {
        if (!item->mode || item->mode->item_type != ItemHelper::itemType::Inlay) continue;
        const GemInfo* other = getGemInfo(item->mode->base_id);
        // Gems of the same type count as feed up to this gem's own level, so a higher one is not
        // counted. The product is computed in 64 bits, so large stacks do not overflow.
        if (other && other->gemType == g->gemType && other->gemLev <= g->gemLev)
            supply += static_cast<long long>(other->energy) * item->quantity;
    }
    return supply >= need;
}

ItemManager::ItemPtr ItemManager::getFitEqmToPowered() const {
    ItemPtr best;
    // The least enhanced worn piece below level 100 wins, and the first one met wins a tie. Null
    // means that nothing is left to enhance.
    for (const auto& [id, item] : equipItemTab)
        if (item->hero_id > 0 && isForgeable(*item) && item->powered_lev < 100 &&
            (!best || item->powered_lev < best->powered_lev))
            best = item;
    return best;
}

ItemManager::ItemPtr ItemManager::getFitEqmToEnchant() const {
    ItemPtr best;
    // The same search by enchant level, but without asking for a wearer, so any forgeable piece in
    // the store can be chosen.
    for (const auto& [id, item] : equipItemTab)
        if (isForgeable(*item) && item->enchant_lev < 100 && (!best || item->enchant_lev < best->enchant_lev))
            best = item;
    return best;
}

ItemManager::ItemPtr ItemManager::getFitEqmToIdentity() const {
    ItemPtr best;
    for (const auto& [id, item] : equipItemTab)
        if (canIdentify(*item) && (!best || item->identify_left_num > best->identify_left_num)) best = item;
    return best;
}

ItemManager::ItemPtr ItemManager::getFitEqmToGem(int gemBaseId) {
    const GemInfo* gem = getGemInfo(gemBaseId);
    if (!gem) return nullptr;
    ItemPtr lowest;
    int lowestLev = std::numeric_limits<int>::max();
    for (const auto& [id, item] : equipItemTab) {
        if (!isForgeable(*item)) continue;
        // -1 means that no gem of this type was found in the piece; otherwise this is the lowest
        // level among those it holds.
        int levOfType = -1;
        if (item->gems)
            for (const auto& [slot, gemId] : *item->gems)
                if (const GemInfo* held = getGemInfo(gemId); held && held->gemType == gem->gemType)
                    levOfType = levOfType < 0 ? held->gemLev : std::min(levOfType, held->gemLev);
        // A piece without this gem type is the best target and ends the search. Only when all
        // forgeable pieces hold one does the lowest level decide: pieces whose lowest is 5 and 3
        // give the second.
        if (levOfType < 0) return item;
        if (levOfType < lowestLev) {
            lowestLev = levOfType;
            lowest = item;
        }
    }
    return lowest;
}

int ItemManager::getMinPowerLv() const {
    // With nothing worn this start value is returned. It is far above the enhance levels, so
    // getFitMoneyPowered finds no level to raise and returns at no cost.
    int m = 99999;
    for (const auto& [id, item] : equipItemTab)
        if (item->hero_id > 0) m = std::min(m, item->powered_lev);
    return m;
}

std::int64_t ItemManager::getAllEqmPoweredCost(int destLev) {
    std::int64_t total = 0;
    for (const auto& [id, item] : equipItemTab) {
        if (item->hero_id <= 0) continue;
        // The cost is paid level by level, with the target included: from 3 to 5 the prices of
        // levels 4 and 5 are added. A piece already at or above the target adds nothing.
        for (int l = item->powered_lev + 1; l <= destLev; ++l)
            total += getPoweredCostCoin(l);
    }
    return total;
}

std::pair<int, std::int64_t> ItemManager::getFitMoneyPowered(int highest) {
    const int m = getMinPowerLv();
    // At the highest level already, the lowest worn level stays, at no cost.
    if (m + 1 > highest) return {m, 0};
    const std::int64_t gold = CharacterManager::getInstance().getAssetData().getGold();
    std::int64_t total = 0;
    // All worn pieces are raised together, one level at a time, and those below a level pay for
    // it. With pieces at 2 and 4, levels 3 and 4 are paid once and level 5 twice.
    for (int level = m + 1; level <= highest; ++level) {
        std::int64_t next = total;
        for (const auto& [id, item] : equipItemTab)
            if (item->hero_id > 0 && item->powered_lev < level) next += getPoweredCostCoin(level);
        // A level counts only if all pieces can pay for it. Otherwise the level before it is
        // returned with the sum up to there, so a partly affordable level costs nothing.
        if (next > gold) return {level - 1, total};
        total = next;
    }
    return {highest, total};
}

std::pair<bool, std::optional<ItemManager::UpgradeConditions>> ItemManager::isCanEqmUpgradeByBaseId(int gearBaseId) {
    const auto row = getEqmUpgradeInfo(gearBaseId);
    // No row means that this gear cannot be advanced at all. The empty conditions let a caller
    // tell that from conditions that are not met.
    if (!row) return {false, std::nullopt};
    // Both conditions are kept apart as well as joined, so a caller can tell which one is missing.
    const UpgradeConditions c{.teamLev = row->team_lev <= teamLev(),
                              .resNum = row->cost_num <= getQuantityByBaseId(row->cost_base_id)};
    return {c.teamLev && c.resNum, c};
}

bool ItemManager::isCanEqmUpgrade(const Item* item) {
    if (!item || !item->mode) return false;
    return isCanEqmUpgradeByBaseId(item->mode->base_id).first;
}

void ItemManager::checkHasCanUpgradeEqm() {
    // The list is rebuilt from scratch, so a hero drops out once no piece qualifies. A hero with
    // two ready pieces appears twice, which does not matter to the lookup.
    _canUpgradeHeroList.clear();
    for (const auto& [id, item] : equipItemTab)
        if (isCanEqmUpgrade(item.get())) _canUpgradeHeroList.push_back(item->hero_id);
    framework::Notifier::getInstance().dispatchCmd(CmdName::UpdateGreenTipsPoint, std::vector<int>{});
}

bool ItemManager::isCanUpgradeByHeroId(int heroBaseId) const {
    // Answers from the list of the last checkHasCanUpgradeEqm and does not compute anew, so a
    // change to gear, shards or team level must trigger that check first.
    return std::find(_canUpgradeHeroList.begin(), _canUpgradeHeroList.end(), heroBaseId) != _canUpgradeHeroList.end();
}

std::optional<ItemManager::IdentifyResetInfo> ItemManager::isCanResetIdentify(const Item& item) {
    // A piece with all 5 appraisals left has used none, so there is nothing to reset; 4 or fewer
    // left goes on to the reset row.
    if (item.identify_left_num > Item::kIdentifyTimes - 1 || !item.mode) return std::nullopt;
    return getEqmIdentifyResetInfo(item.mode->base_id);
}

std::optional<ItemManager::IdentifyResetInfo> ItemManager::isCanFashionResetIdentify(const Item& item) {
    if (item.identify_left_num > Item::kIdentifyTimes - 1 || !item.mode) return std::nullopt;
    // An outfit's reset row is found by its hero and slot instead of its base id, so hero_id must
    // be set on the item.
    return getFashionIdentifyResetInfo(item.hero_id, item.mode->item_type);
}

bool ItemManager::eqmHasDoSth(int forgeTab) const {
    // One piece with progress of the asked kind is enough, so the loop stops at the first. The
    // wearer is not looked at: stored pieces without one count as well.
    for (const auto& [id, item] : equipItemTab) {
        switch (forgeTab) {
            case HeroHelper::forgePanelType::powered:
                if (item->powered_lev > 0) return true;
                break;
            case HeroHelper::forgePanelType::enchant:
                if (item->enchant_lev > 0) return true;
                break;
            case HeroHelper::forgePanelType::identify:
                if (item->identify_attrs && !item->identify_attrs->empty()) return true;
                break;
            case HeroHelper::forgePanelType::gem:
                if (item->gems && !item->gems->empty()) return true;
                break;
            default:
                // An unknown tab has no kind of progress to look for, so the first piece already
                // settles the answer.
                return false;
        }
    }
    return false;
}

}  // namespace model
