// The item model's tables: the catalogue, gift contents, gear and gem tables, and the gear stat formula.

#include "model/item/ItemManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "common/hero/HeroAttrRules.h"
#include "framework/ComResMgr.h"
#include "framework/FileUtils.h"
#include "framework/Log.h"
#include "model/item/ItemHelper.h"
#include "tables/ziv_eqm_data.pb.h"
#include "tables/ziv_gem_data.pb.h"
#include "tables/ziv_item_data.pb.h"

namespace model {
namespace {

// A number written as text in a cell; nothing for an empty or unreadable cell.
std::optional<double> numberOf(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character that doesn't belong to the number, so "12abc" reads as
    // 12. Text with no leading number leaves end at the start, which tells a real "0" from an
    // unreadable cell.
    if (end == text.c_str()) return std::nullopt;
    return value;
}

// A template because the three row messages are separate types that share these column names. A
// row type that lacks one of them fails to compile. The columns that only one kind of row has stay
// at their defaults here and are filled in by readItemData.
template <class Row>
ItemModel commonColumns(const Row& row) {
    ItemModel m;
    m.base_id = row.base_id();
    m.name = row.name();
    m.icon_id = row.icon_id();
    m.item_type = row.item_type();
    m.quality = row.quality();
    m.useway = row.useway();
    m.desc = row.desc();
    m.limit_lev = row.limit_lev();
    m.limit_stand = row.limit_stand();
    m.sell_price = row.sell_price();
    m.money_type = row.money_type();
    m.enchant_energy = row.enchant_energy();
    m.func_type = row.func_type();
    return m;
}

// The gear table writes its ratios in ten-thousandths, so 12500 stands for 1.25.
constexpr double kRatioScale = 10000;

// Enchant energy that gear adds by the appraisals already done (0 to 5).
constexpr int kIdentifyEnergyBonus[] = {0, 0, 25, 75, 150, 250};

}  // namespace

// The read and the lookup both build their key here, so the order of the parts must be the same at
// both ends. The separators keep neighbours apart: slot 1 with level 12 gives "1_12", slot 11 with
// level 2 gives "11_2".
std::string ItemManager::getEqmAttrKey(int stand, int pos, int lev, int eqmQuality) {
    return fmt::format("{}_{}_{}_{}", stand, pos, lev, eqmQuality);
}

// The order of the two numbers depends on the map: some maps put the slot first and others the
// hero. A lookup with the numbers swapped finds no row, or the row of something else.
std::string ItemManager::getPoweredAttrKey(int a, int b) {
    return fmt::format("{}_{}", a, b);
}

void ItemManager::readItemData() {
    if (_itemDataRead) {
        framework::cclog("itemdata had already read,don't call this method again");
        return;
    }
    // The flag goes up before the load, so a lookup made from inside one of the row callbacks
    // below doesn't start a second load. It is answered from the rows stored so far.
    _itemDataRead = true;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_item_data>();
    // A base id that occurs more than once keeps the last row stored, so a gift row replaces a
    // gear row and a gear row replaces a normal one. The rows are const because records elsewhere
    // share them through getItemModel.
    auto store = [this](ItemModel m) {
        const int id = m.base_id;
        _allItemDataTab[id] = std::make_shared<const ItemModel>(std::move(m));
    };
    for (const auto& row : table.normal_item_rows()) {
        ItemModel m = commonColumns(row);
        m.script_args = numberOf(row.script_args());
        store(std::move(m));
    }
    for (const auto& row : table.equip_item_rows()) {
        ItemModel m = commonColumns(row);
        // This grade is a part of the base stats key. It is separate from quality, which picks the
        // ratio that scales those stats.
        m.eqm_quality = row.eqm_quality();
        store(std::move(m));
    }
    for (const auto& row : table.gift_data_rows()) {
        ItemModel m = commonColumns(row);
        m.limit_vip = row.limit_vip();
        m.expire_type = row.expire_type();
        // An empty cell stays apart from a written 0 here, since numberOf gives nothing for the
        // first.
        m.expire_time = numberOf(row.expire_time());
        m.expire_beg = row.expire_beg();
        m.expire_end = row.expire_end();
        m.gain_cost = row.gain_cost();
        m.gain_currency = row.gain_currency();
        store(std::move(m));
    }
    // These rows are handed over during this one read and are not kept here. A callback set after
    // the first item lookup therefore gets none of them.
    for (const auto& row : table.goods_relation_rows())
        _heroItemRows(row.base_id(), row.hero_id(), row.hero_star());
    for (const auto& row : table.goods_res_monster_rows())
        _guardGoodsRows(row.base_id(), row.guard_base_id(), row.stars());
    for (const auto& row : table.gift_relation_rows()) {
        // Rows are appended, so a gift that lists the same item twice keeps two entries; their
        // quantities are not added up.
        gift_relation_list[row.gift_id()].push_back({row.base_id(), row.quantity()});
    }
}

void ItemManager::readOnce() {
    // Checking the flag here keeps ordinary lookups from reaching the log line in readItemData.
    if (!_itemDataRead) readItemData();
}

const ItemModel* ItemManager::getItemModelByBaseId(int baseId) {
    // The table holds its own reference to the row, so the raw pointer stays good after the
    // temporary shared pointer is gone. A caller that must keep the row beyond the table's hold on
    // it takes getItemModel instead.
    return getItemModel(baseId).get();
}

std::shared_ptr<const ItemModel> ItemManager::getItemModel(int baseId) {
    readOnce();
    // find is used rather than the index operator, which would add an empty entry for each unknown
    // id asked for.
    auto it = _allItemDataTab.find(baseId);
    return it == _allItemDataTab.end() ? nullptr : it->second;
}

const std::vector<ItemManager::GiftContent>& ItemManager::giftRelationList(int giftBaseId) {
    readOnce();
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call. All misses share this one.
    static const std::vector<GiftContent> kNone;
    auto it = gift_relation_list.find(giftBaseId);
    return it == gift_relation_list.end() ? kNone : it->second;
}

std::string ItemManager::giftRelationListStr(int giftBaseId) {
    std::string text;
    for (const GiftContent& content : giftRelationList(giftBaseId)) {
        const ItemModel* m = getItemModelByBaseId(content.base_id);
        // Content without a catalogue row still gets its line, with an empty name: a quantity of 3
        // reads "x3". The last line ends in a line break too.
        text += (m ? m->name : std::string()) + "x" + std::to_string(content.quantity) + "\n";
    }
    return text;
}

// --- gems -----------------------------------------------------------------------------------------------------

void ItemManager::readGemData() {
    // This returns without a log line because both gem lookups call it each time.
    if (_gemDataRead) return;
    _gemDataRead = true;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_gem_data>();
    for (const auto& row : table.gem_info_rows()) {
        gem_info_tab[row.base_id()] = GemInfo{.baseId = row.base_id(),
                                              .gemLev = row.gem_lev(),
                                              .gemType = row.gem_type(),
                                              .attrType = row.attr_type(),
                                              .val = row.val(),
                                              .energy = row.enegry()};
    }
    for (const auto& row : table.gem_upgrade_rows())
        gem_upgrade_tab[row.gem_lev()] = row.energy();
}

const ItemManager::GemInfo* ItemManager::getGemInfo(int baseId) {
    readGemData();
    const auto found = gem_info_tab.find(baseId);
    // The pointer leads into the map itself. An unordered_map keeps its elements in place when it
    // grows, so the pointer holds until that row is erased.
    return found == gem_info_tab.end() ? nullptr : &found->second;
}

int ItemManager::getGemUpgradeEnergy(int gemLev) {
    readGemData();
    const auto found = gem_upgrade_tab.find(gemLev);
    return found == gem_upgrade_tab.end() ? 0 : found->second;
}

// --- gear tables ----------------------------------------------------------------------------------------------

void ItemManager::readEqmData() {
    if (_eqmDataRead) {
        framework::cclog("eqmdata had already read,don't call this method again");
        return;
    }
    _eqmDataRead = true;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_eqm_data>();
    for (const auto& row : table.quality_ratio_rows())
        quality_ratios[row.quality()] = row.ratio();
    for (const auto& row : table.base_attr_rows()) {
        eqm_base_attrs[getEqmAttrKey(row.stand(), row.pos(), row.lev(), row.eqm_quality())] =
            common::hero::gearColumnAttrs(row);
    }
    for (const auto& row : table.powered_attr_rows())
        eqm_powered_attrs[getPoweredAttrKey(row.stand(), row.pos())] = common::hero::gearTextAttrs(row);
    // The slot comes first in this key. The outfit enchant and reset maps below put the hero
    // first.
    for (const auto& row : table.f_powered_attr_rows())
        fashion_powered_attrs[getPoweredAttrKey(row.pos(), row.hero_id())] = common::hero::gearTextAttrs(row);
    // The base_id column of this table is matched against a hero's base id in
    // getFashionEnchantAttr, not against an item.
    for (const auto& row : table.f_enchant_base_attr_rows())
        fashion_enchant_attrs[getPoweredAttrKey(row.base_id(), row.pos())] = common::hero::gearTextAttrs(row);
    for (const auto& row : table.powered_cost_rows())
        eqm_powered_cost[row.lev()] = {row.team_lev(), row.cost_coin()};
    for (const auto& row : table.enchant_attr_rows())
        eqm_enchant_attr[row.lev()] = row.ratio();
    for (const auto& row : table.enchant_cost_rows())
        eqm_enchant_cost[row.lev()] = {row.team_lev(), row.cost_energy()};
    for (const auto& row : table.identify_cost_rows())
        eqm_identify_cost[row.time()] = {row.time(), row.cost_diamond(), row.cost_coin()};
    for (const auto& row : table.upgrade_cost_rows()) {
        const UpgradeInfo info{row.base_id(),      row.team_lev(), row.target_base_id(),
                               row.cost_base_id(), row.cost_num(), row.coin()};
        // Each advance row is stored twice: under the gear that advances, where a second row for
        // the same gear would replace the first, and under the material, which may serve many
        // gears. They are separate copies, so sorting the material's list leaves this map alone.
        eqm_upgrade_cost[info.base_id] = info;
        eqm_upgrade_cost_res[info.cost_base_id].push_back(info);
    }
    // Gear reset rows are known by item, so pos and hero_id stay 0. Outfit rows are the reverse:
    // they fill those two and leave base_id at 0.
    for (const auto& row : table.identify_reset_cost_rows())
        eqm_identify_reset_cost[row.base_id()] = {.base_id = row.base_id(), .piece_num = row.piece_num()};
    for (const auto& row : table.f_identify_reset_cost_rows())
        fashion_identify_reset_cost[getPoweredAttrKey(row.hero_id(), row.pos())] = {
            .pos = row.pos(), .hero_id = row.hero_id(), .piece_num = row.piece_num()};
    // Gear rows need both the lucky value and the item level, and leave max_stars at 0. Outfit
    // rows go by the lucky value alone, leave item_lev at 0 and do set max_stars.
    for (const auto& row : table.identify_lucky_rows())
        eqm_identify_lucky_list[row.lucky()][row.item_lev()] = {
            .lucky = row.lucky(), .item_lev = row.item_lev(), .min_stars = row.min_stars()};
    for (const auto& row : table.f_identify_lucky_rows())
        fashion_identify_lucky_list[row.lucky()] = {
            .lucky = row.lucky(), .min_stars = row.min_stars(), .max_stars = row.max_stars()};
}

void ItemManager::readEqmOnce() {
    if (!_eqmDataRead) readEqmData();
}

std::optional<double> ItemManager::getQualityRatio(int quality) {
    readEqmOnce();
    auto it = quality_ratios.find(quality);
    if (it == quality_ratios.end()) return std::nullopt;
    // This divides, so a table value of 12500 comes back as 1.25. qualityRatioOf returns the same
    // figure undivided, and the two can't be swapped without changing the result by a factor of
    // 10000.
    return it->second / kRatioScale;
}

AttrMap ItemManager::getEqmBaseAttr(int gearBaseId) {
    const ItemModel* gear = getItemModelByBaseId(gearBaseId);
    if (gear == nullptr) return {};
    // The item lookup above has read only the item table. The gear table has its own flag and must
    // be read before its maps are searched.
    readEqmOnce();
    // The item type doubles as the slot number. A piece of stand 2, type 4, level 30 and grade 1
    // looks for "2_4_30_1", and there is no fallback to a nearby level or grade.
    auto row =
        eqm_base_attrs.find(getEqmAttrKey(gear->limit_stand, gear->item_type, gear->limit_lev, gear->eqm_quality));
    if (row == eqm_base_attrs.end()) {
        framework::cclog("no gear base stats for the item %d", gearBaseId);
        return {};
    }
    return row->second;
}

std::optional<double> ItemManager::qualityRatioOf(int gearBaseId) {
    const ItemModel* gear = getItemModelByBaseId(gearBaseId);
    if (gear == nullptr) return std::nullopt;
    readEqmOnce();
    auto ratio = quality_ratios.find(gear->quality);
    if (ratio == quality_ratios.end()) return std::nullopt;
    // The ratio stays in the table's scale, which is how the stat code in this class passes it on.
    return ratio->second;
}

AttrMap ItemManager::getEqmBaseAttrAddQuality(int gearBaseId, bool round) {
    // A quality without a ratio row leaves the stats as they are.
    return common::hero::qualityScaled(getEqmBaseAttr(gearBaseId), qualityRatioOf(gearBaseId), round);
}

AttrMap ItemManager::getEqmPoweredRatio(int gearBaseId) {
    const ItemModel* gear = getItemModelByBaseId(gearBaseId);
    if (gear == nullptr) return {};
    readEqmOnce();
    // Level and grade are not in this key, so all pieces of one stand and slot share the same
    // increments.
    auto row = eqm_powered_attrs.find(getPoweredAttrKey(gear->limit_stand, gear->item_type));
    return row == eqm_powered_attrs.end() ? AttrMap{} : row->second;
}

AttrMap ItemManager::getEqmPoweredAttr(int gearBaseId, int poweredLev) {
    // This is a copy, so the multiplication leaves the table's increments untouched. Growth is
    // linear: an increment of 12 at level 5 gives 60. At level 0 the attributes stay in the map
    // with the value 0.
    AttrMap attrs = getEqmPoweredRatio(gearBaseId);
    for (auto& [flag, value] : attrs)
        value *= poweredLev;
    return attrs;
}

AttrMap ItemManager::getFashionPoweredRatio(int heroBaseId, int slotPos) {
    readEqmOnce();
    // The arguments arrive hero first, but this map is keyed slot first, so they are turned round
    // here.
    auto row = fashion_powered_attrs.find(getPoweredAttrKey(slotPos, heroBaseId));
    return row == fashion_powered_attrs.end() ? AttrMap{} : row->second;
}

AttrMap ItemManager::getFashionPoweredAttr(int heroBaseId, int slotPos, int poweredLev) {
    AttrMap attrs = getFashionPoweredRatio(heroBaseId, slotPos);
    for (auto& [flag, value] : attrs)
        value *= poweredLev;
    return attrs;
}

AttrMap ItemManager::getFashionEnchantAttr(int heroBaseId, int slotPos) {
    readEqmOnce();
    AttrMap above;
    auto row = fashion_enchant_attrs.find(getPoweredAttrKey(heroBaseId, slotPos));
    if (row == fashion_enchant_attrs.end()) return above;
    // An attribute written as 0 or below is left out altogether, so a row of 300 and 0 yields one
    // entry. Callers can take each entry they get as a real gain.
    for (const auto& [flag, value] : row->second)
        if (value > 0) above[flag] = value;
    return above;
}

int ItemManager::getPoweredCostCoin(int poweredLev) {
    readEqmOnce();
    auto row = eqm_powered_cost.find(poweredLev);
    return row == eqm_powered_cost.end() ? 0 : row->second.second;
}

int ItemManager::getPoweredTeamLv(int poweredLev) {
    readEqmOnce();
    auto row = eqm_powered_cost.find(poweredLev);
    // A level without a row gives the same 0 as a level that asks for no team level.
    // getEnchantTeamLv keeps those two cases apart by returning nothing.
    return row == eqm_powered_cost.end() ? 0 : row->second.first;
}

double ItemManager::getEnchantRation(int enchantLev) {
    readEqmOnce();
    auto row = eqm_enchant_attr.find(enchantLev);
    // A table value of 500 comes back as 0.05.
    return row == eqm_enchant_attr.end() ? 0 : row->second / kRatioScale;
}

int ItemManager::getEnchantEnergyCost(int enchantLev) {
    readEqmOnce();
    auto row = eqm_enchant_cost.find(enchantLev);
    return row == eqm_enchant_cost.end() ? 0 : row->second.second;
}

std::optional<int> ItemManager::getEnchantTeamLv(int enchantLev) {
    readEqmOnce();
    auto row = eqm_enchant_cost.find(enchantLev);
    if (row == eqm_enchant_cost.end()) return std::nullopt;
    return row->second.first;
}

std::optional<ItemManager::IdentifyCost> ItemManager::getIdentifyCostByTime(int n) {
    readEqmOnce();
    auto row = eqm_identify_cost.find(n);
    if (row == eqm_identify_cost.end()) return std::nullopt;
    return row->second;
}

std::optional<ItemManager::UpgradeInfo> ItemManager::getEqmUpgradeInfo(int gearBaseId) {
    readEqmOnce();
    auto row = eqm_upgrade_cost.find(gearBaseId);
    if (row == eqm_upgrade_cost.end()) return std::nullopt;
    return row->second;
}

std::vector<ItemManager::UpgradeInfo>& ItemManager::getEqmUpgradeInfoByResId(int costBaseId) {
    readEqmOnce();
    auto rows = eqm_upgrade_cost_res.find(costBaseId);
    // This reference leads into the table, so adding or removing entries through it changes what
    // later callers see. A std::map keeps its elements in place, so the reference isn't disturbed
    // by other keys.
    if (rows != eqm_upgrade_cost_res.end()) return rows->second;
    // A shard that advances nothing gets a list of its own, kept empty, so that no caller's sort reaches another's.
    none.clear();
    return none;
}

std::optional<ItemManager::IdentifyResetInfo> ItemManager::getEqmIdentifyResetInfo(int gearBaseId) {
    readEqmOnce();
    auto row = eqm_identify_reset_cost.find(gearBaseId);
    if (row == eqm_identify_reset_cost.end()) return std::nullopt;
    return row->second;
}

std::optional<ItemManager::IdentifyResetInfo> ItemManager::getFashionIdentifyResetInfo(int heroBaseId, int slotPos) {
    readEqmOnce();
    auto row = fashion_identify_reset_cost.find(getPoweredAttrKey(heroBaseId, slotPos));
    if (row == fashion_identify_reset_cost.end()) return std::nullopt;
    return row->second;
}

std::optional<ItemManager::IdentifyLucky> ItemManager::getEqmIdentifyLuckyInfo(int lucky, int itemLev, int itemType) {
    readEqmOnce();
    // The item type picks the table: gear needs an exact match of lucky value and item level,
    // outfits ignore the level, and other types have no row at all.
    if (isEqm(itemType)) {
        auto rows = eqm_identify_lucky_list.find(lucky);
        if (rows == eqm_identify_lucky_list.end()) return std::nullopt;
        auto row = rows->second.find(itemLev);
        if (row == rows->second.end()) return std::nullopt;
        return row->second;
    }
    if (itemType == ItemHelper::itemType::fashion_skin) {
        auto row = fashion_identify_lucky_list.find(lucky);
        if (row == fashion_identify_lucky_list.end()) return std::nullopt;
        return row->second;
    }
    return std::nullopt;
}

bool ItemManager::canIdentify(const Item& item) {
    // The comparison relies on the quality values rising in order, so a quality numbered above
    // Purple counts as well.
    return item.mode && item.mode->quality >= ItemHelper::itemQuality::Purple;
}

int ItemManager::getEnchantEnergy(int bagItemId) {
    const ItemPtr item = getItemById(bagItemId);
    if (!item || !item->mode) return 0;
    int energy = item->mode->enchant_energy;
    if (isEqm(item->mode->item_type) && canIdentify(*item)) {
        // The piece stores the appraisals left, so those done are the difference: with 5 in all
        // and 2 left, 3 are done and the bonus is 75. The clamp guards the array index against a
        // stored count below 0 or above the total. If kIdentifyTimes grows, kIdentifyEnergyBonus
        // needs an entry for each new count.
        const int done = std::clamp(Item::kIdentifyTimes - item->identify_left_num, 0, Item::kIdentifyTimes);
        energy += kIdentifyEnergyBonus[done];
    }
    return energy;
}

// --- gear stats -----------------------------------------------------------------------------------------------

AttrMap ItemManager::getEqmFinalAttrById(int wornItemId) {
    // The cached stats are used only if the piece has a flag, that flag is false and a result is
    // stored. A piece seen for the first time has no flag and is worked out.
    const auto flag = eqm_attr_ischange.find(wornItemId);
    const auto cached = eqm_final_attrs.find(wornItemId);
    if (flag != eqm_attr_ischange.end() && !flag->second && cached != eqm_final_attrs.end()) return cached->second;
    const ItemPtr item = getEquipInfoById(wornItemId);
    // Nothing is cached on this path, so the stats are worked out as usual once the piece is in
    // the worn store.
    if (!item || !item->mode) return {};
    const int baseId = item->mode->base_id;
    // The two ratios go in on different scales: qualityRatio as the table writes it, such as
    // 12500, and enchantRatio already divided, such as 0.05. An enchant level without a row gives
    // 0.
    common::hero::GearPiece piece{.base = getEqmBaseAttr(baseId),
                                  .qualityRatio = qualityRatioOf(baseId),
                                  .poweredRatio = getEqmPoweredRatio(baseId),
                                  .poweredLev = item->powered_lev,
                                  .enchantRatio = getEnchantRation(item->enchant_lev)};
    // Lines are appended and not merged, so two lines on the same attribute both reach the
    // formula. The gems below are handled the same way.
    if (item->identify_attrs)
        for (const IdentifyAttr& line : *item->identify_attrs)
            piece.identify.emplace_back(line.flag, line.value);
    if (item->gems)
        for (const auto& [slot, gemId] : *item->gems)
            if (const GemInfo* gem = getGemInfo(gemId)) piece.gems.emplace_back(gem->attrType, gem->val);
    AttrMap attrs = common::hero::gearStats(piece);
    // The result is stored and the flag lowered together, and later calls return this copy. Code
    // that changes the piece's enhance level, enchant level, appraisal lines or gems must raise
    // the flag, or the old stats stay in use.
    eqm_final_attrs[wornItemId] = attrs;
    eqm_attr_ischange[wornItemId] = false;
    return attrs;
}

void ItemManager::setEqmAttrIsChange(int itemId, bool flag) {
    // An id without an entry gets one. Setting false for a piece with no stored result does no
    // harm, since the cache check also looks for the result.
    eqm_attr_ischange[itemId] = flag;
}

void ItemManager::resetAllEqmAttrIsChange() {
    // Pieces without a flag are not touched and need no reset, because a missing flag already
    // leads to a fresh calculation.
    for (auto& [id, flag] : eqm_attr_ischange)
        flag = true;
}

bool ItemManager::getEqmAttrIsChange(int itemId) const {
    const auto flag = eqm_attr_ischange.find(itemId);
    // An id without a flag reports false although its stats have yet to be worked out, so false
    // alone doesn't mean that a cached result exists.
    return flag != eqm_attr_ischange.end() && flag->second;
}

bool ItemManager::isEqm(int itemType) {
    // Both ends count: types 4 and 11 are gear, 3 and 12 are not. A gear type numbered outside
    // this range would get no lucky row and no appraisal energy bonus.
    return itemType >= ItemHelper::itemType::Weapon && itemType <= ItemHelper::itemType::Ring;
}

void ItemManager::loadItemIconPlist() {
    framework::ComResMgr::getInstance().loadRes(kItemIconPlist, kItemIconTexture);
}

}  // namespace model
