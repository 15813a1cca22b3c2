#include "model/item/ItemManager.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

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
    if (end == text.c_str()) return std::nullopt;
    return value;
}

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

constexpr double kRatioScale = 10000;

std::string eqmAttrKey(int stand, int pos, int lev, int eqmQuality) {
    return fmt::format("{}_{}_{}_{}", stand, pos, lev, eqmQuality);
}

}  // namespace

void ItemManager::readItemData() {
    if (_itemDataRead) {
        framework::cclog("itemdata had already read,don't call this method again");
        return;
    }
    _itemDataRead = true;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_item_data>();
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
        m.eqm_quality = row.eqm_quality();
        store(std::move(m));
    }
    for (const auto& row : table.gift_data_rows()) {
        ItemModel m = commonColumns(row);
        m.limit_vip = row.limit_vip();
        m.expire_type = row.expire_type();
        m.expire_time = numberOf(row.expire_time());
        m.expire_beg = row.expire_beg();
        m.expire_end = row.expire_end();
        m.gain_cost = row.gain_cost();
        m.gain_currency = row.gain_currency();
        store(std::move(m));
    }
    for (const auto& row : table.gift_relation_rows()) {
        _giftRelationList[row.gift_id()].push_back({row.base_id(), row.quantity()});
    }
}

void ItemManager::readOnce() {
    if (!_itemDataRead) readItemData();
}

const ItemModel* ItemManager::getItemModelByBaseId(int baseId) {
    return getItemModel(baseId).get();
}

std::shared_ptr<const ItemModel> ItemManager::getItemModel(int baseId) {
    readOnce();
    auto it = _allItemDataTab.find(baseId);
    return it == _allItemDataTab.end() ? nullptr : it->second;
}

const std::vector<ItemManager::GiftContent>& ItemManager::getGiftRelationList(int giftBaseId) {
    readOnce();
    static const std::vector<GiftContent> kNone;
    auto it = _giftRelationList.find(giftBaseId);
    return it == _giftRelationList.end() ? kNone : it->second;
}

std::string ItemManager::giftRelationListStr(int giftBaseId) {
    std::string text;
    for (const GiftContent& content : getGiftRelationList(giftBaseId)) {
        const ItemModel* m = getItemModelByBaseId(content.base_id);
        text += (m ? m->name : std::string()) + "x" + std::to_string(content.quantity) + "\n";
    }
    return text;
}

void ItemManager::readGemData() {
    if (_gemDataRead) return;
    _gemDataRead = true;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_gem_data>();
    for (const auto& row : table.gem_info_rows()) {
        _gems[row.base_id()] = GemInfo{.baseId = row.base_id(),
                                       .gemLev = row.gem_lev(),
                                       .gemType = row.gem_type(),
                                       .attrType = row.attr_type(),
                                       .val = row.val(),
                                       .energy = row.enegry()};
    }
}

const ItemManager::GemInfo* ItemManager::getGemInfo(int baseId) {
    readGemData();
    const auto found = _gems.find(baseId);
    return found == _gems.end() ? nullptr : &found->second;
}

void ItemManager::readEqmData() {
    if (_eqmDataRead) {
        framework::cclog("eqmdata had already read,don't call this method again");
        return;
    }
    _eqmDataRead = true;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_eqm_data>();
    for (const auto& row : table.quality_ratio_rows())
        _qualityRatios[row.quality()] = row.ratio();
    for (const auto& row : table.base_attr_rows()) {
        _eqmBaseAttrs[eqmAttrKey(row.stand(), row.pos(), row.lev(), row.eqm_quality())] = AttrMap{
            {AttrHelper::hp, row.hp_max()},       {AttrHelper::atk, row.atk()},
            {AttrHelper::pdef, row.pdef()},       {AttrHelper::crit, row.crit()},
            {AttrHelper::block, row.block()},     {AttrHelper::def_break, row.def_break()},
            {AttrHelper::evasion, row.evasion()}, {AttrHelper::atk_speed, row.atk_speed()},
        };
    }
}

void ItemManager::readEqmOnce() {
    if (!_eqmDataRead) readEqmData();
}

std::optional<double> ItemManager::getQualityRatio(int quality) {
    readEqmOnce();
    auto it = _qualityRatios.find(quality);
    if (it == _qualityRatios.end()) return std::nullopt;
    return it->second / kRatioScale;
}

AttrMap ItemManager::getEqmBaseAttrAddQuality(int gearBaseId, bool round) {
    const ItemModel* gear = getItemModelByBaseId(gearBaseId);
    if (gear == nullptr) return {};
    readEqmOnce();
    auto row = _eqmBaseAttrs.find(eqmAttrKey(gear->limit_stand, gear->item_type, gear->limit_lev, gear->eqm_quality));
    if (row == _eqmBaseAttrs.end()) {
        framework::cclog("no gear base stats for the item %d", gearBaseId);
        return {};
    }
    // A quality without a ratio row leaves the stats as they are. The ratio multiplies first and divides last,
    // so that 120 at 12000 is exactly 144.
    auto ratio = _qualityRatios.find(gear->quality);
    const double scaled = ratio == _qualityRatios.end() ? kRatioScale : ratio->second;
    AttrMap stats;
    for (const auto& [flag, value] : row->second) {
        const double v = value * scaled / kRatioScale;
        stats[flag] = round ? std::ceil(v) : v;
    }
    return stats;
}

AttrMap ItemManager::getFashionEnchantAttr(int /*heroBaseId*/, int /*slotPos*/) {
    return {};
}

bool ItemManager::isEqm(int itemType) {
    return itemType >= ItemHelper::itemType::Weapon && itemType <= ItemHelper::itemType::Ring;
}

void ItemManager::loadItemIconPlist() {
    framework::ComResMgr::getInstance().loadRes(kItemIconPlist, kItemIconTexture);
}

}  // namespace model
