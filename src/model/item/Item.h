#pragma once
// One item instance: a stack in the bag, a worn gear piece, an outfit slot of a hero or an entry of a reward list.
// It points at its catalogue row and never changes it. Plain data with setters, and the validity queries of gift
// packs.
//
//   model::Item item;
//   item.setItemInfo(info.id(), info.base_id(), info.quantity());
//   item.setIdentifyAttrs(model::Item::identifyLinesOf(info.eqm_info()));
//   auto [left, state] = item.getLeftTime();

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Color.h"
#include "model/item/IdentifyAttr.h"
#include "model/item/ItemModel.h"

namespace pb {
class item_eqm_info;
class item_info;
}  // namespace pb

namespace model {

// The gift-pack part of an item instance.
struct ItemGiftInfo {
    std::int64_t create_time = 0;  // server seconds
};

class Item {
public:
    // The state of a gift pack's validity.
    enum GiftState : int { notStarted = -1, running = 0, expired = 1 };

    using GiftInfo = ItemGiftInfo;

    struct GiftBadge {
        std::string_view text;
        engine::Color3 colour;
    };

    static constexpr int kIdentifyTimes = 5;  // appraisals of a piece never appraised

    // The id of a hero's outfit slot while no outfit is worn there. The slot is forged like gear and stands in the
    // store of worn items beside every other hero's slots, so each hero's slot needs an id of its own; the server
    // gives only positive ids and outfits positive outfit ids, so these lie below zero.
    [[nodiscard]] static constexpr int emptyOutfitSlotId(int heroId, int slot) { return -(heroId * 1000 + slot); }

    int id = 0;  // the server's id; for an outfit slot the outfit id, or emptyOutfitSlotId while it is empty
    int quantity = 0;
    std::shared_ptr<const ItemModel> mode;  // the catalogue row; empty for a base id without one
    int powered_lev = 0;
    int enchant_lev = 0;
    int enchant_energy = 0;
    int hero_id = 0;                                          // base id of the hero who wears it
    bool is_eqm_on = false;                                   // exactly while hero_id is above 0
    std::optional<std::vector<IdentifyAttr>> identify_attrs;  // in server order; empty after setItemInfo
    int identify_left_num = kIdentifyTimes;
    int identify_lucky = 0;
    int total_identify_stars = 0;
    std::optional<std::map<int, int>> gems;  // gem slot 1 to 3 to gem base id; empty after setItemInfo
    std::optional<GiftInfo> gift;
    bool isViewFashionInfo = true;

    // Sets id and quantity, points mode at the catalogue row of the base id, and makes gems and appraisal lines
    // empty where they are still unset (lines and gems set in between are kept).
    void setItemInfo(int itemId, int baseId, int count);
    void setPoweredLev(int level) { powered_lev = level; }
    void setEnchantLev(int level) { enchant_lev = level; }
    void setEnchantEnergy(int energy) { enchant_energy = energy; }
    void setHeroId(int heroBaseId);
    void setViewFashionInfo(bool flag) { isViewFashionInfo = flag; }
    void setIdentifyInfo(int left, int lucky);
    // Replaces the lines and sums their stars; nothing gives no lines and 0 stars.
    void setIdentifyAttrs(std::optional<std::vector<IdentifyAttr>> lines);
    // The appraisal lines of a protocol record, in order.
    [[nodiscard]] static std::vector<IdentifyAttr> identifyLinesOf(const pb::item_eqm_info& eqm);
    // The gems of a protocol record by slot.
    [[nodiscard]] static std::map<int, int> gemsOf(const pb::item_eqm_info& eqm);
    void setGems(std::optional<std::map<int, int>> slots);
    void setGiftInfo(const pb::item_info& info);

    // Seconds left and the state, by the server's clock.
    [[nodiscard]] std::pair<std::int64_t, int> getLeftTime() const;
    [[nodiscard]] std::pair<std::int64_t, int> getLeftTime(std::int64_t now) const;
    // End of validity in server seconds, 0 for a pack that never ends.
    [[nodiscard]] std::int64_t getEndTime() const;
    // The badge of a gift pack: "Ineffective", "Expired", "Limited" or "".
    [[nodiscard]] GiftBadge getGiftStateStr() const;
    [[nodiscard]] GiftBadge getGiftStateStr(std::int64_t now) const;
};

}  // namespace model
