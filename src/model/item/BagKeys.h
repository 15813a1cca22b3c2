#pragma once
// The bag's and the worn gear's events, and the bag's windows.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/EventKey.h"
#include "model/core/GearDotKeys.h"

namespace model {
class Item;

// A worn slot: the hero on its position and the slot (the gear's item type).
struct EqmSlotRef {
    int hero_id = 0;
    int location = 0;
};

// An advanced piece and its slot.
struct EqmUpgradeResult {
    std::shared_ptr<Item> item;
    int location = 0;
};

// A hero that gained experience from an item: play_type 1 when it rose a level, else 2.
struct HeroAddExp {
    int hero_id = 0;
    int play_type = 0;
};

// What the gear advance window acts on: a worn piece or a gear shard.
struct ItemUpgradeParams {
    std::shared_ptr<Item> item;
};

}  // namespace model

namespace CmdName {

// The bag has been filled from the role snapshot.
inline constexpr Event<> BACKPACK_INIT{"CmdName.BACKPACK_INIT"};
// Items joined the bag (item id to the bag's item); raised also when none did.
inline constexpr Event<std::map<int, std::shared_ptr<model::Item>>> BACKPACK_ADD{"CmdName.BACKPACK_ADD"};
// The quantities of these bag ids went down.
inline constexpr Event<std::vector<int>> BACKPACK_UPDATE{"CmdName.BACKPACK_UPDATE"};
// These bag ids left the bag.
inline constexpr Event<std::vector<int>> BACKPACK_DEL{"CmdName.BACKPACK_DEL"};
// A gear piece new to the bag, after the snapshot.
inline constexpr Event<std::shared_ptr<model::Item>> BagAddNewEqmItem{"CmdName.BagAddNewEqmItem"};
// An item was used, by its base id.
inline constexpr Event<int> UseItemSuccess{"CmdName.UseItemSuccess"};
inline constexpr Event<model::HeroAddExp> HeroAddExpSuc{"CmdName.HeroAddExpSuc"};

// The forge's buttons may take taps again.
inline constexpr Event<> Eqm_UnLocked{"CmdName.Eqm_UnLocked"};
// A worn slot's piece changed.
inline constexpr Event<model::EqmSlotRef> EqmInfoUpdate{"CmdName.EqmInfoUpdate"};
// The forge's successes, each with the worn item's id.
inline constexpr Event<int> EqmPoweredSuccess{"CmdName.EqmPoweredSuccess"};
inline constexpr Event<int> EnchantSuccess{"CmdName.EnchantSuccess"};
inline constexpr Event<int> IdentifySuccess{"CmdName.IdentifySuccess"};
inline constexpr Event<int> GemSuccess{"CmdName.GemSuccess"};
inline constexpr Event<int> IdentifyResesSuc{"CmdName.IdentifyResesSuc"};
inline constexpr Event<model::EqmUpgradeResult> EqmUpgradeSuc{"CmdName.EqmUpgradeSuc"};
inline constexpr Event<> EqmBatchPoweredSucc{"CmdName.EqmBatchPoweredSucc"};

// The bag window, the sale dialog, the batch dialog and the gear advance window.
inline constexpr framework::WindowKey<> BACKPACK_VIEW{"BACKPACK_VIEW"};
inline constexpr framework::WindowKey<std::shared_ptr<model::Item>> BACKPACK_SELL_VIEW{"BACKPACK_SELL_VIEW"};
inline constexpr framework::WindowKey<std::shared_ptr<model::Item>> BatchUseItemView{"BatchUseItemView"};
inline constexpr framework::WindowKey<model::ItemUpgradeParams> ItemUpgradeView{"ItemUpgradeView"};

}  // namespace CmdName

namespace PetEvent {
// The team sprite's feeding items changed in number.
inline constexpr framework::Event<> Update_items{"pet_update_items"};
}  // namespace PetEvent

namespace model {

// What the bag hands to the windows of other features that it opens by name.
struct RewardItemsParams {
    std::vector<std::shared_ptr<Item>> reward_list;  // the items gained
    std::string reward_title;
};
struct HeroListParams {
    int func_type = 0;  // 1: tapping a hero uses the potion use_item_id on it
    int use_item_id = 0;
};

}  // namespace model
