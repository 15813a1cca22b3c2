/*
 * Checks the fixed lookups for attributes, item types, stands, enchant levels, qualities and hero
 * stars, which need no loaded catalogue. Lists of inputs and expected results are walked in loops,
 * with values picked at the edges of a band and outside the known range. The attribute tests also
 * tie the flags to the numbers of the protocol's enum, because the two are used interchangeably.
 * No test leaves state for another, so they can run in any order.
 */
#include "model/item/ItemHelper.h"

#include <gtest/gtest.h>

#include <sstream>

#include "model/core/AttrHelper.h"
#include "model/item/HeroHelper.h"
#include "protocol/common_com.pb.h"

namespace {

using namespace model;

// Key and flag are checked in both directions, so a key must lead back to the number it came from.
// Flag 23 has the key hp_cur and yet the name "Unknown", so the display name can't tell whether a
// flag exists.
TEST(AttrHelper, FlagsNameTheirKeysAndDisplayNames) {
    struct Case {
        int flag;
        std::string_view key;
        std::string_view name;
        bool flat;
    };
    const Case cases[] = {
        {1, "hp", "HP", false},
        {2, "atk_speed", "ATK SPD", true},
        {4, "pdef", "DEF", false},
        {12, "anti_stun", "Stun RES", false},
        {13, "anti_silent", "Silence RES", true},
        {19, "tought", "Tenacity", false},
        {22, "stare", "Hit", true},
        {23, "hp_cur", "Unknown", false},
        {27, "anti_bleed", "Bleeding RES", true},
    };
    for (const Case& c : cases) {
        // Adds the flag to a failure message, since the four checks are shared by all rows.
        SCOPED_TRACE(c.flag);
        EXPECT_EQ(AttrHelper::getAttrStrFlag(c.flag), c.key);
        EXPECT_EQ(AttrHelper::getAttrFlagByStr(c.key), c.flag);
        EXPECT_EQ(AttrHelper::getAttrNameByFlag(c.flag), c.name);
        EXPECT_EQ(AttrHelper::isSpecialAttr(c.flag), c.flat);
    }
    // The rows above are a sample. The total of 12 out of 27 also notices a change of kind in a
    // flag that has no row.
    int flat = 0;
    for (int flag = 1; flag <= 27; ++flag)
        flat += AttrHelper::isSpecialAttr(flag) ? 1 : 0;
    EXPECT_EQ(flat, 12);
}

// A number from a reply is used as a flag as it stands: each flag is the protocol's attribute of the same number.
TEST(AttrHelper, FlagsAreTheProtocolsAttributeNumbers) {
    // The protocol's names of the attributes 1 to 27, in order.
    std::istringstream protocolNames(
        "hp_max atk_speed atk def crit block def_break evasion fight_back reduce_harm real_harm anti_stun "
        "anti_silent anti_chaos anti_stone anti_poly anti_taunt anti_sleep tenacity atk_break suck_blood hit_rate "
        "hp anti_arm_break anti_poison attr_anti_burn attr_anti_bleed");
    // Names and flags advance in step, so a name missing from the list or out of place shows up at
    // the first flag that no longer matches.
    int flag = AttrHelper::kFirstFlag;
    for (std::string name; protocolNames >> name;) {
        pb::attr_name number{};
        // Stops the test on a name the enum lacks, because number would still be 0 and the
        // comparison below would report a misleading mismatch.
        ASSERT_TRUE(pb::attr_name_Parse(name, &number)) << name;
        EXPECT_EQ(int(number), flag) << name;
        EXPECT_TRUE(AttrHelper::getAttrStrFlag(flag)) << flag;
        ++flag;
    }
    // The loop leaves flag one past the last name: 27 names counted from 1 end at 28, and 28 - 1
    // is the last flag.
    EXPECT_EQ(flag - 1, AttrHelper::kLastFlag);
    EXPECT_EQ(pb::attr_name_MAX, AttrHelper::kLastFlag) << "every protocol attribute is a flag";
}

// 0 and 28 lie directly outside the valid range. The name falls back to a text that can be shown,
// while the key is absent, so the key is the one to test for validity.
TEST(AttrHelper, NumbersThatAreNoFlagHaveNoKeyAndAnUnknownName) {
    for (int number : {0, -1, 28, 1000}) {
        EXPECT_FALSE(AttrHelper::getAttrStrFlag(number)) << number;
        EXPECT_EQ(AttrHelper::getAttrNameByFlag(number), "Unknown") << number;
        EXPECT_FALSE(AttrHelper::isSpecialAttr(number)) << number;
    }
    EXPECT_FALSE(AttrHelper::getAttrFlagByStr("mana"));
}

// A band includes its lower edge and excludes its upper one: 9.99 is still "Super Slow" and 10 is
// "Slow". The last band is open, so 400 reads the same as 60.
TEST(AttrHelper, AttackSpeedWordsChangeAtEachTen) {
    const std::pair<double, std::string_view> cases[] = {
        {9, "Super Slow"}, {9.99, "Super Slow"}, {10, "Slow"},        {29, "Slower"},       {30, "Faster"},
        {40, "Fast"},      {59, "Super Fast"},   {60, "The Fastest"}, {400, "The Fastest"},
    };
    for (const auto& [speed, word] : cases)
        EXPECT_EQ(AttrHelper::getAtkSpeedDesc(speed), word) << speed;
}

// The type numbers have gaps: 16, 21 and 23 are undefined although 20 and 100 are known, so a
// plain range check can't replace the lookup. Types 12 and 13 share one name.
TEST(ItemHelper, TypeNames) {
    const std::pair<int, std::string_view> cases[] = {
        {0, "Common Items"}, {2, "Items for inserting"},
        {4, "Weapon"},       {5, "Coat"},
        {11, "Ring"},        {12, "EXP"},
        {13, "EXP"},         {14, "Gold"},
        {16, "Undefined"},   {21, "Undefined"},
        {20, "Gear Shard"},  {100, "Outfit"},
        {101, "Artifact"},   {-3, "Undefined"},
        {23, "Undefined"},
    };
    for (const auto& [type, name] : cases)
        EXPECT_EQ(ItemHelper::getTypeName(type), name) << type;
}

// An unknown stand such as 7 is treated like 0: it reads "Unlimited" and has an empty letter and
// badge, which a caller must expect before loading an image.
TEST(ItemHelper, StandNamesLettersAndBadges) {
    struct Case {
        int stand;
        std::string_view name, letter, badge;
    };
    const Case cases[] = {
        {0, "Unlimited", "", ""},
        {1, "Front", "F", "i18n_hero_front_txt.png"},
        {2, "Central", "C", "i18n_hero_mid_txt.png"},
        {3, "Back", "B", "i18n_hero_back_txt.png"},
        {7, "Unlimited", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemHelper::getLimitStandName(c.stand), c.name);
        EXPECT_EQ(ItemHelper::getHeroPosShortName(c.stand), c.letter);
        EXPECT_EQ(ItemHelper::getHeroPosImgName(c.stand), c.badge);
    }
    // Both spellings must stay one value, as code may use either.
    EXPECT_EQ(ItemHelper::limitStand::Midle, ItemHelper::limitStand::Middle);
}

// The word changes at levels 3, 6, 9 and 12 and then stays. Below 3 there is no word at all, which
// differs from an empty one.
TEST(ItemHelper, EnchantGlowBands) {
    const std::pair<int, std::optional<std::string_view>> cases[] = {
        {0, std::nullopt}, {2, std::nullopt}, {3, "lu"},  {5, "lu"},     {6, "lan"},
        {8, "lan"},        {9, "zi"},         {11, "zi"}, {12, "cheng"}, {30, "cheng"},
    };
    for (const auto& [level, word] : cases)
        EXPECT_EQ(ItemHelper::getEnchentEffectName(level), word) << level;
    EXPECT_EQ(ItemHelper::getEnchantColor(1), ItemHelper::colors::purple);
    EXPECT_EQ(ItemHelper::getEnchantColor(15), ItemHelper::colors::purple);
}

TEST(ItemHelper, QualityColoursAndSlots) {
    EXPECT_EQ(ItemHelper::getColorByQuality(0), ItemHelper::colors::white);
    EXPECT_EQ(ItemHelper::getColorByQuality(4), ItemHelper::colors::orange);
    // Qualities run from 0 to 4, and a number past the end gives no colour instead of a default
    // one.
    EXPECT_FALSE(ItemHelper::getColorByQuality(5));
    EXPECT_EQ(ItemHelper::colors::yellow, (engine::Color3{251, 241, 160}));

    // The slot decides the main attribute. Type 100 has one although it lies outside the gear
    // range 4 to 11, while 101 and 3 have none.
    const std::pair<int, std::optional<int>> mains[] = {
        {4, AttrHelper::atk},  {5, AttrHelper::pdef}, {6, AttrHelper::pdef}, {7, AttrHelper::hp},
        {8, AttrHelper::hp},   {9, AttrHelper::crit}, {10, AttrHelper::hp},  {11, AttrHelper::atk},
        {100, AttrHelper::hp}, {101, std::nullopt},   {3, std::nullopt},
    };
    for (const auto& [type, flag] : mains)
        EXPECT_EQ(ItemHelper::getAttrFlagByLocation(type), flag) << type;

    // Tests both sides of each edge: 4 and 11 still count as gear, 3 and 12 do not, and of 100 and
    // 101 only the first is an outfit.
    EXPECT_EQ(ItemHelper::getEquipTypeWithItemType(3), ItemHelper::equipType::none);
    EXPECT_EQ(ItemHelper::getEquipTypeWithItemType(4), ItemHelper::equipType::equip);
    EXPECT_EQ(ItemHelper::getEquipTypeWithItemType(11), ItemHelper::equipType::equip);
    EXPECT_EQ(ItemHelper::getEquipTypeWithItemType(12), ItemHelper::equipType::none);
    EXPECT_EQ(ItemHelper::getEquipTypeWithItemType(100), ItemHelper::equipType::fashion);
    EXPECT_EQ(ItemHelper::getEquipTypeWithItemType(101), ItemHelper::equipType::none);
}

// Both ends belong to the range: 44017 - 44000 + 1 gives the 18 ids.
TEST(ItemHelper, SoulStonesAreTheEighteenHeroStones) {
    EXPECT_FALSE(ItemHelper::isSoulStone(43999));
    EXPECT_TRUE(ItemHelper::isSoulStone(44000));
    EXPECT_TRUE(ItemHelper::isSoulStone(44017));
    EXPECT_FALSE(ItemHelper::isSoulStone(44018));
}

// Counts outside 1 to 5 fall back to the image of one star, so 0 and 6 both still give a usable
// file name.
TEST(HeroHelper, StarImagesFollowTheStarCount) {
    const std::pair<int, std::string_view> cases[] = {
        {0, "white_star.png"},  {1, "white_star.png"},  {2, "green_star.png"}, {3, "blue_star.png"},
        {4, "purple_star.png"}, {5, "orange_star.png"}, {6, "white_star.png"},
    };
    for (const auto& [stars, frame] : cases)
        EXPECT_EQ(HeroHelper::getStarResPath(stars), frame) << stars;
    EXPECT_EQ(HeroHelper::MaxStar, 5);
}

}  // namespace
