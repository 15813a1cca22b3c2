// Outfits: the configuration lookups and bonuses of the hero manager, and a hero record's outfit state.

#include "common/hero/HeroAttrRules.h"
#include "framework/Log.h"
#include "model/hero/HeroManager.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "protocol/common.pb.h"

namespace model {
namespace {

// The lookups below try the row for the asked sex first and fall back to the row under this value,
// so an outfit with rows for 0 and 2 gives a male player (1) the row for 2.
constexpr int kEitherSex = 2;

// Joins id and sex into one dictionary key: outfit 305 for sex 1 becomes 305_1. The underscore
// keeps pairs apart that would otherwise run together, such as 1 with 12 and 11 with 2.
std::string keyOf(int id, int sex) {
    return std::to_string(id) + "_" + std::to_string(sex);
}

std::vector<FashionBonus> listOf(const AttrMap& values) {
    std::vector<FashionBonus> list;
    for (const auto& [flag, value] : values)
        list.push_back({flag, AttrHelper::ceilAttr(value)});
    return list;
}

}  // namespace

// --- the manager's lookups -----------------------------------------------------------------------------------

const HeroFashionData* HeroManager::getConfigFashionData(int heroId, int fashionId, std::optional<int> sex) {
    readOnce();
    auto hero = _fashionDataDict.find(heroId);
    if (hero == _fashionDataDict.end()) return nullptr;
    auto outfit = hero->second.find(fashionId);
    if (outfit == hero->second.end()) return nullptr;
    const auto& rows = outfit->second;
    if (auto found = rows.find(std::to_string(sex.value_or(playerSex()))); found != rows.end()) return &found->second;
    if (auto found = rows.find(std::to_string(kEitherSex)); found != rows.end()) return &found->second;
    return nullptr;
}

std::vector<const HeroFashionData*> HeroManager::getAllCfgFashionData(int heroId, std::optional<int> sex) {
    readOnce();
    std::vector<const HeroFashionData*> rows;
    auto hero = _fashionDataDict.find(heroId);
    if (hero == _fashionDataDict.end()) return rows;
    // Gives at most one row per outfit, even where the table has one for each sex; an outfit with
    // rows for the other sex only is left out.
    for (const auto& [fashionId, bySex] : hero->second)
        if (const HeroFashionData* row = getConfigFashionData(heroId, fashionId, sex)) rows.push_back(row);
    return rows;
}

const HeroFashionData* HeroManager::getCfgFashionDataByBaseId(int baseId, std::optional<int> sex) {
    readOnce();
    if (auto found = _fashionDataDict2.find(keyOf(baseId, sex.value_or(playerSex()))); found != _fashionDataDict2.end())
        return found->second;
    auto found = _fashionDataDict2.find(keyOf(baseId, kEitherSex));
    return found == _fashionDataDict2.end() ? nullptr : found->second;
}

std::optional<ItemManager::FashionSlot> HeroManager::fashionSlotOf(int fashionBaseId) {
    const HeroFashionData* fashion = getCfgFashionDataByBaseId(fashionBaseId);
    if (!fashion) return std::nullopt;
    return ItemManager::FashionSlot{.heroId = fashion->heroId, .pos = fashion->pos};
}

const HeroFashionData* HeroManager::getCfgFashionDataById(int fashionId, std::optional<int> sex) {
    readOnce();
    // The same two steps as for an item's base id, but keyed by the outfit id that the server
    // records carry; the two kinds of id are not interchangeable.
    if (auto found = _fashionDataDict3.find(keyOf(fashionId, sex.value_or(playerSex())));
        found != _fashionDataDict3.end())
        return found->second;
    auto found = _fashionDataDict3.find(keyOf(fashionId, kEitherSex));
    return found == _fashionDataDict3.end() ? nullptr : found->second;
}

// Null covers both an outfit without grade rows and a grade the outfit lacks.
// getFashionBaseAddtion then gives no bonus, while getFashionAddtion still goes on with the
// piece's default grading.
const FashionGrowData* HeroManager::getFashionGrowData(int fashionId, int grade) {
    readOnce();
    auto outfit = _fashionGrowDict.find(fashionId);
    if (outfit == _fashionGrowDict.end()) return nullptr;
    auto row = outfit->second.find(grade);
    return row == outfit->second.end() ? nullptr : &row->second;
}

const FashionGrowData* HeroManager::getFashionGrowDataByBaseId(int baseId, std::optional<int> sex, int grade) {
    const HeroFashionData* row = getCfgFashionDataByBaseId(baseId, sex);
    return row ? getFashionGrowData(row->fashionId, grade) : nullptr;
}

std::shared_ptr<Item> HeroManager::getFashionItemTab(int slot, int heroId) const {
    return ItemManager::getInstance().getFashionItemTab(slot, heroId);
}

void HeroManager::setFashionItemTab(int slot, int heroId, std::shared_ptr<Item> item) {
    ItemManager::getInstance().setFashionItemTab(slot, heroId, std::move(item));
}

std::vector<FashionBonus> HeroManager::getFashionBaseAddtion(int fashionBaseId, int grade, int heroId) {
    const HeroFashionData* row = getCfgFashionDataByBaseId(fashionBaseId);
    // The slot must hold an item for the hero, but nothing of its forge state is used: this is the
    // outfit's own graded share only.
    if (!row || !getFashionItemTab(row->pos, heroId)) return {};
    AttrMap values;
    if (const FashionGrowData* ratios = getFashionGrowData(row->fashionId, grade))
        for (int flag : row->getAttrKeys()) {
            // Own 200 with ratios 0.5 and 0.1 gives 100 + 20 = 120; the bare 200 is not added on
            // top. The flags come from getAttrKeys, so values of 0 or less drop out and at() finds
            // each flag.
            const double own = row->attrs.at(flag);
            values[flag] = own * ratios->grow_ration_one + own * ratios->grow_ration_two;
        }
    return listOf(values);
}

std::vector<FashionBonus> HeroManager::getFashionAddtion(int fashionBaseId, int grade, int heroId) {
    const HeroFashionData* row = getCfgFashionDataByBaseId(fashionBaseId);
    if (!row) return {};
    // Forge state belongs to the slot, not to the outfit: whichever outfit of the slot is asked
    // about, the same powered level, enchant level, appraisal lines and gems go in.
    const auto slotItem = getFashionItemTab(row->pos, heroId);
    if (!slotItem) return {};
    auto& items = ItemManager::getInstance();
    common::hero::OutfitPiece piece{.own = row->attrs,
                                    .powered = items.getFashionPoweredAttr(heroId, row->pos, slotItem->powered_lev),
                                    .enchantBase = items.getFashionEnchantAttr(heroId, row->pos),
                                    .enchantRatio = items.getEnchantRation(slotItem->enchant_lev)};
    if (const FashionGrowData* ratios = getFashionGrowData(row->fashionId, grade)) {
        piece.graded = true;
        piece.r1 = ratios->grow_ration_one;
        piece.r2 = ratios->grow_ration_two;
    }
    if (slotItem->identify_attrs)
        for (const auto& line : *slotItem->identify_attrs)
            piece.identify.emplace_back(line.flag, line.value);
    if (slotItem->gems)
        for (const auto& [socket, gemId] : *slotItem->gems)
            if (const auto* gem = items.getGemInfo(gemId)) piece.gems.emplace_back(gem->attrType, gem->val);
    return listOf(common::hero::outfitBonus(piece));
}

std::string HeroManager::getAttrDescById(int id) {
    readOnce();
    auto found = _attrDescDict.find(id);
    return found == _attrDescDict.end() ? "" : found->second;
}

// --- a hero's outfit state -----------------------------------------------------------------------------------

void HeroInfo::setFashionFromServer(const OutfitSlots* slots) {
    // Null keeps the present outfit state, whereas an empty list wipes it and then lists each
    // outfit with a fitting configuration row as not owned.
    if (!slots) return;
    auto& heroes = HeroManager::getInstance();
    auto& items = ItemManager::getInstance();
    _owned.clear();
    _unowned.clear();
    _worn.clear();
    // The id must be set before this runs, as it keys the slot items and the search for outfits
    // not owned; setExtData keeps that order.
    const int heroId = id;
    for (const auto& record : *slots) {
        auto& owned = _owned[record.pos()];
        for (const auto& model : record.models()) {
            OutfitEntry entry;
            entry.fashionId = model.id();
            entry.stars = model.stars();
            entry.fashionMode = heroes.getCfgFashionDataById(model.id());
            if (!entry.fashionMode) {
                framework::cclog("hero %d: no outfit row for %d", heroId, model.id());
                continue;
            }
            entry.mode = items.getItemModel(entry.fashionMode->baseId);
            owned.push_back(std::move(entry));
        }
        // An item already in the slot is updated in place, so whoever shares it sees the new
        // state; a new one is made only where the slot has none.
        auto item = heroes.getFashionItemTab(record.pos(), heroId);
        if (!item) item = std::make_shared<Item>();
        const HeroFashionData* worn =
            record.sel_model_id() > 0 ? heroes.getCfgFashionDataById(record.sel_model_id()) : nullptr;
        if (worn) {
            item->setItemInfo(record.sel_model_id(), worn->baseId, 1);
            _worn[record.pos()] = {record.sel_model_id(), 0, items.getItemModel(worn->baseId), worn};
        } else {
            // A slot with nothing worn still gets an item, because the forge state below has to be
            // kept without an outfit. Its id is derived from hero and slot, and its base id is 0.
            item->setItemInfo(Item::emptyOutfitSlotId(heroId, record.pos()), 0, 1);
            auto standOnly = std::make_shared<ItemModel>();
            // Here pos is the hero's battle stand, not the outfit slot, which is record.pos().
            standOnly->limit_stand = pos;
            item->mode = std::move(standOnly);
        }
        const auto& eqm = record.eqm_info();
        // A slot never appraised may leave the count out: it has all five appraisals, as a worn piece has.
        item->setIdentifyInfo(eqm.has_identify_left_num() ? eqm.identify_left_num() : Item::kIdentifyTimes,
                              eqm.identify_lucky());
        item->setIdentifyAttrs(Item::identifyLinesOf(eqm));
        item->setPoweredLev(eqm.powered_lev());
        item->setEnchantLev(eqm.enchant_lev());
        item->setEnchantEnergy(eqm.enchant_energy());
        item->setGems(Item::gemsOf(eqm));
        item->setHeroId(heroId);
        items.setEquipItem(item);
        heroes.setFashionItemTab(record.pos(), heroId, item);
        items.setEqmAttrIsChange(item->id, true);
    }
    makeFashionSkin();
    // Runs after all slots are read, since whatever _owned lacks by now counts as not owned; such
    // an entry is given grade 1.
    for (const HeroFashionData* row : heroes.getAllCfgFashionData(heroId)) {
        const bool has = getFashionSlotEquip(row->pos, row->fashionId) != nullptr;
        if (!has) _unowned[row->pos].push_back({row->fashionId, 1, items.getItemModel(row->baseId), row});
    }
}

void HeroInfo::setCurWear(const WornOutfits* worn) {
    if (!worn) return;
    auto& heroes = HeroManager::getInstance();
    for (const auto& pair : *worn) {
        if (pair.sel_model_id() <= 0) continue;
        const HeroFashionData* row = heroes.getCfgFashionDataById(pair.sel_model_id());
        if (!row) continue;
        _worn[pair.pos()] = {pair.sel_model_id(), 0, ItemManager::getInstance().getItemModel(row->baseId), row};
    }
    makeFashionSkin();
}

void HeroInfo::makeFashionSkin() {
    auto skin = _worn.find(ItemHelper::itemType::fashion_skin);
    _fashionId = skin == _worn.end() ? 0 : skin->second.fashionId;
    // Starts from the default and so drops a model set through setModelId. With default 500 and a
    // worn skin whose actionId is 620 the result is 620; without a skin, or without a row for it,
    // it stays 500.
    _modelId = animat_res_id;
    if (_fashionId != 0)
        if (const HeroFashionData* row = HeroManager::getInstance().getConfigFashionData(base_id, _fashionId))
            _modelId = row->actionId;
}

void HeroInfo::setFashionId(int slot, int fashionId) {
    if (fashionId > 0) {
        const HeroFashionData* row = HeroManager::getInstance().getCfgFashionDataById(fashionId);
        // The entry is stored even when the outfit has no row; its mode and fashionMode are then
        // null, and a skin without a row shows the default model.
        _worn[slot] = {fashionId, 0, row ? ItemManager::getInstance().getItemModel(row->baseId) : nullptr, row};
    } else {
        _worn.erase(slot);
    }
    makeFashionSkin();
    // After taking an outfit off, the slot is gone from _worn and the call returns null, so the
    // flag is set only when one is put on.
    if (auto item = getFashionCurWearItem(slot)) item->setViewFashionInfo(true);
}

const HeroInfo::OutfitEntry* HeroInfo::getFashionSlotEquip(int slot, int fashionId) const {
    auto found = _owned.find(slot);
    if (found == _owned.end()) return nullptr;
    for (const auto& entry : found->second)
        if (entry.fashionId == fashionId) return &entry;
    return nullptr;
}

const std::vector<HeroInfo::OutfitEntry>* HeroInfo::getUnGetFashionList(int slot) const {
    // A slot is entered only together with its first outfit, so a list that is returned is never
    // empty; a slot with nothing left to gain gives null.
    auto found = _unowned.find(slot);
    return found == _unowned.end() ? nullptr : &found->second;
}

std::vector<FashionBonus> HeroInfo::getFashionSlotEquipAddition(int slot) const {
    auto found = _owned.find(slot);
    if (found == _owned.end()) return {};
    // Counts every owned outfit of the slot that has an item row, worn or not, each at its own
    // grade. The values added are already rounded per outfit, so the sum can differ from rounding
    // the exact total.
    AttrMap sums;
    for (const auto& entry : found->second)
        if (entry.mode)
            for (const auto& bonus : HeroManager::getInstance().getFashionAddtion(entry.mode->base_id, entry.stars, id))
                sums[bonus.key] += bonus.value;
    std::vector<FashionBonus> list;
    for (const auto& [flag, value] : sums)
        list.push_back({flag, value});
    return list;
}

std::shared_ptr<Item> HeroInfo::getFashionCurWearItem(int slot) const {
    // The stored item alone does not show whether something is worn, as a bare slot has one too;
    // _worn decides.
    if (!_worn.contains(slot)) return nullptr;
    return HeroManager::getInstance().getFashionItemTab(slot, id);
}

}  // namespace model
