#pragma once
// The item vocabulary that nearly every feature shares: item types, qualities, stands, function types and the
// other item enums, the shared text colours, and the lookups of names, colours, pictures and gear slots built on
// them. Enum members are plain numbers, because table cells and replies carry them as numbers.

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Color.h"
#include "model/core/TextColors.h"

namespace model {
struct ItemModel;
}

namespace model::ItemHelper {

// The item_type column. Gear is exactly Weapon to Ring, and the type is also the slot a worn piece sits in.
namespace itemType {
inline constexpr int Normal = 0;
inline constexpr int EquipUpgrade = 1;
inline constexpr int Inlay = 2;  // gems
inline constexpr int GemEnergy = 3;
inline constexpr int Weapon = 4;
inline constexpr int Clothes = 5;
inline constexpr int Trousers = 6;
inline constexpr int Jewelry = 7;
inline constexpr int Shoes = 8;
inline constexpr int Amulet = 9;
inline constexpr int Necklace = 10;
inline constexpr int Ring = 11;
inline constexpr int team_exp = 12;  // types 12 to 19 and 22 stand for rewards and never enter the bag
inline constexpr int hero_exp = 13;
inline constexpr int gold = 14;
inline constexpr int diamond = 15;
inline constexpr int phy = 16;
inline constexpr int point = 17;
inline constexpr int skill_point = 18;
inline constexpr int hero_card = 19;
inline constexpr int equip_fragment = 20;
inline constexpr int gift = 21;
inline constexpr int guard_card = 22;
inline constexpr int fashion_skin = 100;
inline constexpr int miracle = 101;
}  // namespace itemType

namespace equipType {
inline constexpr int none = 0;
inline constexpr int equip = 1;
inline constexpr int fashion = 2;
}  // namespace equipType

namespace itemQuality {
inline constexpr int White = 0;
inline constexpr int Green = 1;
inline constexpr int Blue = 2;
inline constexpr int Purple = 3;
inline constexpr int Orange = 4;
}  // namespace itemQuality

// The useway column; nothing in the client depends on it.
namespace useway {
inline constexpr int UnableUsedDirect = 0;
inline constexpr int Consume = 1;
inline constexpr int Unconsume = 2;
inline constexpr int Wear = 3;
}  // namespace useway

// A hero's stand, and the stand whose heroes may wear a piece of gear.
namespace limitStand {
inline constexpr int Unlimit = 0;
inline constexpr int Front = 1;
inline constexpr int Middle = 2;
inline constexpr int Midle = Middle;  // both spellings are in use
inline constexpr int Back = 3;
}  // namespace limitStand

namespace change_type {
inline constexpr int add = 1;
inline constexpr int sub = 2;
}  // namespace change_type

namespace gem_location {
inline constexpr int one = 1;
inline constexpr int two = 2;
inline constexpr int three = 3;
}  // namespace gem_location

namespace gem_type {
inline constexpr int hp = 0;
inline constexpr int atk = 1;
inline constexpr int pdef = 2;
}  // namespace gem_type

// A gift pack's validity: for ever, expire_time hours from its creation, or between two calendar times.
namespace expire_type {
inline constexpr int forever = 0;
inline constexpr int couttime = 1;
inline constexpr int interval = 2;
}  // namespace expire_type

namespace exc_eqm_status {
inline constexpr int normal = 0;
inline constexpr int add = 1;
inline constexpr int up = 2;
}  // namespace exc_eqm_status

// The modes of the where-to-obtain window.
namespace find_type {
inline constexpr int none_eqm = 0;
inline constexpr int better_eqm = 1;
inline constexpr int upgrade_res = 2;
inline constexpr int pet_res = 3;
inline constexpr int defguard = 4;
inline constexpr int fashion = 5;
}  // namespace find_type

// The currency of a sale price.
namespace moneyType {
inline constexpr int glodCoin = 1;
inline constexpr int diamon = 2;
}  // namespace moneyType

// What the detail panel's use button does with an item.
namespace func_type {
inline constexpr int normal = 0;
inline constexpr int exp_medicine = 1;
inline constexpr int get_skill_point = 2;
inline constexpr int enchant_energy = 3;
inline constexpr int gem_inlay = 4;
inline constexpr int hero_upgrade = 5;
inline constexpr int eqm_on = 6;
inline constexpr int money_card = 7;
inline constexpr int eqm_upgrade = 8;
inline constexpr int pet_levup = 9;
inline constexpr int pet_upgrade = 10;
inline constexpr int gift_card = 11;
inline constexpr int mystery_refresh = 12;
}  // namespace func_type

// "Weapon", "Coat", ...; "Undefined" for a number that is no item type.
[[nodiscard]] std::string_view getTypeName(int type);

// "Unlimited", "Front", "Central", "Back"; any other value reads "Unlimited".
[[nodiscard]] std::string_view getLimitStandName(int stand);

// "F", "C", "B" for the three stands, "" otherwise: the letter on a gear icon without a count.
[[nodiscard]] std::string_view getHeroPosShortName(int stand);

// The count under an item's picture: the count above 1; for gear and gear shards otherwise the letter of their
// stand; else "".
[[nodiscard]] std::string makeItemNumDesc(int count, const ItemModel* item);

// The frame of a stand's badge on hero icons and rows, "" for no stand.
[[nodiscard]] std::string_view getHeroPosImgName(int stand);

// The colour an item's name is drawn in; nothing for a number that is no quality.
[[nodiscard]] std::optional<engine::Color3> getColorByQuality(int quality);

// Enchant texts are purple at every level.
[[nodiscard]] engine::Color3 getEnchantColor(int enchantLev);

// The glow armature of an enchanted item ("lu", "lan", "zi", "cheng"); nothing below level 3.
[[nodiscard]] std::optional<std::string_view> getEnchentEffectName(int enchantLev);

// The main attribute flag of a gear slot (or of the outfit slot); nothing for any other type.
[[nodiscard]] std::optional<int> getAttrFlagByLocation(int type);

// equip for the gear types, fashion for the outfit slot, none (0) for every other type.
[[nodiscard]] int getEquipTypeWithItemType(int type);

// The main attribute flag of a wearable item by its base id: the slot's for gear, the first enchant attribute of
// the outfit's hero and slot for an outfit; nothing for other items and unknown ids.
[[nodiscard]] std::optional<int> getAttrFlagById(int baseId);

// The eighteen soul stones of the heroes, 44000 to 44017.
[[nodiscard]] bool isSoulStone(int baseId);

}  // namespace model::ItemHelper
