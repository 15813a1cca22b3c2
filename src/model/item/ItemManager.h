#pragma once
// The item model of the run. For now it holds what the shared widgets and the records need of it: the item
// catalogue (one ItemModel per base id, read once from the item table), the gift-pack contents, the gear-type
// test and the item picture sheet. The bag, the worn gear and the gear tables join it with their features.
//
//   const model::ItemModel* sword = model::ItemManager::getInstance().getItemModelByBaseId(10001);

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Run.h"
#include "model/item/AttrHelper.h"
#include "model/item/ItemModel.h"

namespace model {

class ItemManager : public base::Singleton<ItemManager> {
public:
    struct GiftContent {
        int base_id = 0;
        int quantity = 0;
    };

    // Reads the item table once per run; a second call logs and changes nothing. The lookups below read it
    // on first use, so callers need not.
    void readItemData();

    // The catalogue row of a base id; nothing for an id that the item table lacks.
    [[nodiscard]] const ItemModel* getItemModelByBaseId(int baseId);
    // The same row, shared, for records that keep it.
    [[nodiscard]] std::shared_ptr<const ItemModel> getItemModel(int baseId);

    // The contents of a gift pack in row order, and as text: a line "<name>x<quantity>" per entry.
    [[nodiscard]] const std::vector<GiftContent>& getGiftRelationList(int giftBaseId);
    [[nodiscard]] std::string giftRelationListStr(int giftBaseId);

    // Reads the quality ratios and the gear base stats of the gear table once per run; a second call logs and
    // changes nothing. The gear lookups read it on first use.
    void readEqmData();
    // The base stats of a gear piece for its stand, slot, level and grade, times the ratio of its quality; each
    // value rounded up unless round is false. Empty for an id without an item row or without a base-stat row.
    [[nodiscard]] AttrMap getEqmBaseAttrAddQuality(int gearBaseId, bool round = true);
    // The ratio of a quality (10000 in the table is 1.0); nothing for a quality without a row.
    [[nodiscard]] std::optional<double> getQualityRatio(int quality);

    // A gem's row of the gem table.
    struct GemInfo {
        int baseId = 0;
        int gemLev = 0;
        int gemType = 0;   // hp 0, atk 1, pdef 2
        int attrType = 0;  // the attribute flag that the gem raises
        int val = 0;
        int energy = 0;  // what the gem is worth when spent on another of its kind
    };
    // Reads the gem table once per run; later calls change nothing.
    void readGemData();
    // The gem row of a base id; nothing for an id that the gem table lacks (the table is read on first use).
    [[nodiscard]] const GemInfo* getGemInfo(int baseId);

    // The enchant attributes above 0 of a hero's outfit slot. The gear tables are not read yet, so no outfit
    // slot has any.
    [[nodiscard]] AttrMap getFashionEnchantAttr(int heroBaseId, int slotPos);

    // Gear is exactly the item types Weapon (4) to Ring (11).
    [[nodiscard]] static bool isEqm(int itemType);

    // Loads the item picture sheet "ui/common/item_icon.plist" the first time in a run (the resource manager
    // keeps the once).
    void loadItemIconPlist();

    static constexpr const char* kItemIconPlist = "ui/common/item_icon.plist";
    static constexpr const char* kItemIconTexture = "ui/common/item_icon.pvr.ccz";

private:
    friend base::Singleton<ItemManager>;
    ItemManager() = default;

    void readOnce();

    void readEqmOnce();

    bool _itemDataRead = false;
    bool _eqmDataRead = false;
    bool _gemDataRead = false;
    std::unordered_map<int, GemInfo> _gems;
    std::unordered_map<int, double> _qualityRatios;          // as the table writes them: 10000 is 1.0
    std::unordered_map<std::string, AttrMap> _eqmBaseAttrs;  // "<stand>_<pos>_<lev>_<eqm_quality>"
    std::unordered_map<int, std::shared_ptr<const ItemModel>> _allItemDataTab;
    std::unordered_map<int, std::vector<GiftContent>> _giftRelationList;
};

}  // namespace model
