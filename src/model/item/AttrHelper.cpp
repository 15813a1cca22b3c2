/*
 * Translates attribute flags to their text keys and display names and back, and holds small rules
 * for showing attribute values. One constant table serves the lookups in both directions, with a
 * row's place in it standing for its flag, so its order must follow the flag constants.
 */
#include "model/item/AttrHelper.h"

#include <array>
#include <cmath>

namespace model::AttrHelper {
namespace {

struct FlagRow {
    std::string_view key;
    std::string_view name;
};

// By flag, from 1.
constexpr std::array<FlagRow, kLastFlag> kFlags{{
    {"hp", "HP"},
    {"atk_speed", "ATK SPD"},
    {"atk", "ATK"},
    {"pdef", "DEF"},
    {"crit", "Crit"},
    {"block", "Block"},
    {"def_break", "Ignore DEF"},
    {"evasion", "Dodge"},
    {"fight_back", "Counter"},
    {"reduce_harm", "DMG Immunity"},
    {"real_harm", "True DMG"},
    {"anti_stun", "Stun RES"},
    {"anti_silent", "Silence RES"},
    {"anti_chaos", "Confusion RES"},
    {"anti_stone", "Petrifaction RES"},
    {"anti_polymorph", "Deformation RES"},
    {"anti_taunt", "Taunt RES"},
    {"anti_sleep", "Sleep RES"},
    {"tought", "Tenacity"},
    {"break_atk", "Pierce"},
    {"suck_blood", "Drain"},
    {"stare", "Hit"},
    {"hp_cur", "Unknown"},  // current hit points have no display name
    {"anti_breakarmour", "Pierce RES"},
    {"anti_poisoning", "Poison RES"},
    {"anti_burn", "Burning RES"},
    {"anti_bleed", "Bleeding RES"},
}};

// Flag 1 is the row at index 0. The range test protects the array from flags outside it, and
// callers must handle the null.
const FlagRow* row(int flag) {
    if (flag < kFirstFlag || flag > kLastFlag) return nullptr;
    return &kFlags[static_cast<std::size_t>(flag - kFirstFlag)];
}

}  // namespace

// Current hit points also read "Unknown", so this text does not prove that the flag is invalid.
std::string_view getAttrNameByFlag(int flag) {
    const FlagRow* r = row(flag);
    return r ? r->name : "Unknown";
}

std::optional<std::string_view> getAttrStrFlag(int flag) {
    const FlagRow* r = row(flag);
    if (!r) return std::nullopt;
    return r->key;
}

// Scans for an exact, case-sensitive match; the loop stays within the valid flags, so row() cannot
// return null here.
std::optional<int> getAttrFlagByStr(std::string_view key) {
    for (int flag = kFirstFlag; flag <= kLastFlag; ++flag) {
        if (row(flag)->key == key) return flag;
    }
    return std::nullopt;
}

// Each bound belongs to the faster band: 10 is already "Slow" and 60 "The Fastest".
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
    for (int member : special_attr) {
        if (member == flag) return true;
    }
    return false;
}

// Rounds up but forgives floating-point noise: 12.00000001 stays 12 instead of becoming 13, while
// 12.3 gives 13.
double ceilAttr(double value) {
    constexpr double kNoise = 1e-7;
    return std::ceil(value - kNoise);
}

}  // namespace model::AttrHelper
