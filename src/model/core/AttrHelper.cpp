/*
 * Answers questions about attribute flags from two sources: display names come from a table held
 * here, while key texts, the flat-attribute test and rounding are handed on to the shared hero
 * rules. Nothing here keeps state, so calls may come in any order.
 */
#include "model/core/AttrHelper.h"

#include <array>

#include "common/hero/HeroAttrRules.h"

namespace model::AttrHelper {
namespace {

struct FlagRow {
    std::string_view name;
};

// By flag, from 1.
constexpr std::array<FlagRow, kLastFlag> kFlags{{
    {"HP"},
    {"ATK SPD"},
    {"ATK"},
    {"DEF"},
    {"Crit"},
    {"Block"},
    {"Ignore DEF"},
    {"Dodge"},
    {"Counter"},
    {"DMG Immunity"},
    {"True DMG"},
    {"Stun RES"},
    {"Silence RES"},
    {"Confusion RES"},
    {"Petrifaction RES"},
    {"Deformation RES"},
    {"Taunt RES"},
    {"Sleep RES"},
    {"Tenacity"},
    {"Pierce"},
    {"Drain"},
    {"Hit"},
    {"Unknown"},  // current hit points have no display name
    {"Pierce RES"},
    {"Poison RES"},
    {"Burning RES"},
    {"Bleeding RES"},
}};

// Flags start at 1 and the table at 0, so flag 3 reads kFlags[2], "ATK". The range check comes
// first because a flag of 0 would wrap to a huge index once cast.
const FlagRow* row(int flag) {
    if (flag < kFirstFlag || flag > kLastFlag) return nullptr;
    return &kFlags[static_cast<std::size_t>(flag - kFirstFlag)];
}

}  // namespace

std::string_view getAttrNameByFlag(int flag) {
    const FlagRow* r = row(flag);
    return r ? r->name : "Unknown";
}

std::optional<std::string_view> getAttrStrFlag(int flag) {
    return common::hero::attrKey(flag);
}

std::optional<int> getAttrFlagByStr(std::string_view key) {
    return common::hero::attrFlagOf(key);
}

// Each bound belongs to the faster word: 29.9 gives "Slower", 30 gives "Faster".
std::string_view getAtkSpeedDesc(double atkSpeed) {
    if (atkSpeed < 10) return "Super Slow";
    if (atkSpeed < 20) return "Slow";
    if (atkSpeed < 30) return "Slower";
    if (atkSpeed < 40) return "Faster";
    if (atkSpeed < 50) return "Fast";
    if (atkSpeed < 60) return "Super Fast";
    return "The Fastest";
}

bool isSpecialAttr(int flag) {
    return common::hero::isFlatAttr(flag);
}

double ceilAttr(double value) {
    return common::hero::ceilAttr(value);
}

}  // namespace model::AttrHelper
