#pragma once
// The item model of the run. For now it holds what the shared widgets and the records need of it: the item
// catalogue (one ItemModel per base id, read once from the item table), the gift-pack contents, the gear-type
// test and the item picture sheet. The bag, the worn gear and the gear tables join it with their features.
//
//   const model::ItemModel* sword = model::ItemManager::getInstance().getItemModelByBaseId(10001);

#include <memory>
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

    bool _itemDataRead = false;
    std::unordered_map<int, std::shared_ptr<const ItemModel>> _allItemDataTab;
    std::unordered_map<int, std::vector<GiftContent>> _giftRelationList;
};

}  // namespace model
