/*
 * Turns the plain numbers for item types, stands, qualities and enchant levels into texts,
 * colours, picture names and attribute flags. Most lookups are a switch or a row of thresholds
 * over their argument and keep no state. The stand lookups all go through one small table, so a
 * stand's name, letter and badge are kept together. getAttrFlagById is the exception: it reads the
 * item manager's model rows and outfit data, so its answer can change while the game runs.
 */
#include "model/item/ItemHelper.h"

#include <algorithm>
#include <array>

#include "model/core/AttrHelper.h"
#include "model/item/ItemManager.h"
#include "model/item/ItemModel.h"

namespace model::ItemHelper {

// The views point at string literals and stay valid for the whole run. A type without a case here,
// such as phy (16) or gift (21), also reads "Undefined".
std::string_view getTypeName(int type) {
    switch (type) {
        case itemType::Normal:
            return "Common Items";
        case itemType::EquipUpgrade:
            return "Enhancement item";
        case itemType::Inlay:
            return "Items for inserting";
        case itemType::GemEnergy:
            return "Gem Power";
        case itemType::Weapon:
            return "Weapon";
        case itemType::Clothes:
            return "Coat";
        case itemType::Trousers:
            return "Trousers";
        case itemType::Jewelry:
            return "Ornament";
        case itemType::Shoes:
            return "Shoes";
        case itemType::Amulet:
            return "Amulet";
        case itemType::Necklace:
            return "Necklace";
        case itemType::Ring:
            return "Ring";
        case itemType::team_exp:
        case itemType::hero_exp:
            return "EXP";
        case itemType::gold:
            return "Gold";
        case itemType::diamond:
            return "Diamond";
        case itemType::equip_fragment:
            return "Gear Shard";
        case itemType::fashion_skin:
            return "Outfit";
        case itemType::miracle:
            return "Artifact";
        default:
            return "Undefined";
    }
}

namespace {

// What each stand is called: its name, its letter and its badge's frame. Any other stand is "Unlimited", with
// neither letter nor badge.
struct StandNames {
    int stand;
    std::string_view name, letter, badge;
};
constexpr std::array<StandNames, 3> kStandNames{{
    {limitStand::Front, "Front", "F", "i18n_hero_front_txt.png"},
    {limitStand::Middle, "Central", "C", "i18n_hero_mid_txt.png"},
    {limitStand::Back, "Back", "B", "i18n_hero_back_txt.png"},
}};
constexpr StandNames kOtherStand{limitStand::Unlimit, "Unlimited", "", ""};

// Returns a reference into constant tables, so callers may keep views of its fields. Stand 2 gives
// the "Central" row; 0 and unknown values such as 7 match no row and give kOtherStand.
const StandNames& standNames(int stand) {
    const auto found = std::ranges::find(kStandNames, stand, &StandNames::stand);
    return found == kStandNames.end() ? kOtherStand : *found;
}

}  // namespace

std::string_view getLimitStandName(int stand) {
    return standNames(stand).name;
}

// The count wins over the letter. Five weapons read "5", while a single weapon for the front stand
// reads "F". Gear with no stand limit, other single items and a null item give an empty text.
std::string makeItemNumDesc(int count, const ItemModel* item) {
    if (count > 1) return std::to_string(count);
    if (item && (ItemManager::isEqm(item->item_type) || item->item_type == itemType::equip_fragment))
        return std::string(getHeroPosShortName(item->limit_stand));
    return {};
}

std::string_view getHeroPosShortName(int stand) {
    return standNames(stand).letter;
}

std::string_view getHeroPosImgName(int stand) {
    return standNames(stand).badge;
}

std::optional<engine::Color3> getColorByQuality(int quality) {
    switch (quality) {
        case itemQuality::White:
            return colors::white;
        case itemQuality::Green:
            return colors::green;
        case itemQuality::Blue:
            return colors::blue;
        case itemQuality::Purple:
            return colors::purple;
        case itemQuality::Orange:
            return colors::orange;
        default:
            return std::nullopt;
    }
}

engine::Color3 getEnchantColor(int /*enchantLev*/) {
    return colors::purple;
}

// Tested from the highest threshold down, so the first match is the right band: level 7 fails 12
// and 9, passes 6 and gives "lan". In the reverse order every level from 3 up would give "lu".
std::optional<std::string_view> getEnchentEffectName(int enchantLev) {
    if (enchantLev >= 12) return "cheng";
    if (enchantLev >= 9) return "zi";
    if (enchantLev >= 6) return "lan";
    if (enchantLev >= 3) return "lu";
    return std::nullopt;
}

std::optional<int> getAttrFlagByLocation(int type) {
    switch (type) {
        case itemType::Weapon:
        case itemType::Ring:
            return AttrHelper::atk;
        case itemType::Clothes:
        case itemType::Trousers:
            return AttrHelper::pdef;
        case itemType::Jewelry:
        case itemType::Shoes:
        case itemType::Necklace:
        case itemType::fashion_skin:
            return AttrHelper::hp;
        case itemType::Amulet:
            return AttrHelper::crit;
        default:
            return std::nullopt;
    }
}

// The range test relies on the gear types being consecutive, 4 to 11. A type number placed between
// them would count as gear.
int getEquipTypeWithItemType(int type) {
    if (type >= itemType::Weapon && type <= itemType::Ring) return equipType::equip;
    if (type == itemType::fashion_skin) return equipType::fashion;
    return equipType::none;
}

std::optional<int> getAttrFlagById(int baseId) {
    const ItemModel* model = ItemManager::getInstance().getItemModelByBaseId(baseId);
    if (!model) return std::nullopt;
    switch (getEquipTypeWithItemType(model->item_type)) {
        // Gear is answered from its type alone. An outfit depends on the hero and slot it belongs
        // to, so the flag that getAttrFlagByLocation gives for fashion_skin is not used here.
        case equipType::equip:
            return getAttrFlagByLocation(model->item_type);
        case equipType::fashion: {
            auto& items = ItemManager::getInstance();
            const auto slot = items.heroSteps().fashionSlotOf(baseId);
            // An outfit that no hero's slot is known for has no enchant rows to look at.
            if (!slot) return std::nullopt;
            // The rows in use give one attribute; with several, the lowest flag is reported.
            for (const auto& [flag, value] : items.getFashionEnchantAttr(slot->heroId, slot->pos)) {
                // Rows with value 0 are passed over: with flag 1 at 0 and flag 4 at 30 the answer
                // is 4. If no row is above 0, the outfit reports nothing.
                if (value > 0) return flag;
            }
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

bool isSoulStone(int baseId) {
    // Both ends are included.
    return baseId >= 44000 && baseId <= 44017;
}

}  // namespace model::ItemHelper
