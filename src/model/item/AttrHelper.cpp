#include "model/item/AttrHelper.h"

#include <array>

namespace model::AttrHelper {
namespace {

struct FlagRow {
    std::string_view key;
    std::string_view name;
    bool flat;
};

// By flag, from 1.
constexpr std::array<FlagRow, kLastFlag> kFlags{{
    {"hp", "HP", false},
    {"atk_speed", "ATK SPD", true},
    {"atk", "ATK", false},
    {"pdef", "DEF", false},
    {"crit", "Crit", false},
    {"block", "Block", false},
    {"def_break", "Ignore DEF", false},
    {"evasion", "Dodge", false},
    {"fight_back", "Counter", false},
    {"reduce_harm", "DMG Immunity", false},
    {"real_harm", "True DMG", false},
    {"anti_stun", "Stun RES", false},
    {"anti_silent", "Silence RES", true},
    {"anti_chaos", "Confusion RES", true},
    {"anti_stone", "Petrifaction RES", true},
    {"anti_polymorph", "Deformation RES", true},
    {"anti_taunt", "Taunt RES", true},
    {"anti_sleep", "Sleep RES", true},
    {"tought", "Tenacity", false},
    {"break_atk", "Pierce", false},
    {"suck_blood", "Drain", false},
    {"stare", "Hit", true},
    {"hp_cur", "Unknown", false},  // current hit points have no display name
    {"anti_breakarmour", "Pierce RES", true},
    {"anti_poisoning", "Poison RES", true},
    {"anti_burn", "Burning RES", true},
    {"anti_bleed", "Bleeding RES", true},
}};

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
    const FlagRow* r = row(flag);
    if (!r) return std::nullopt;
    return r->key;
}

std::optional<int> getAttrFlagByStr(std::string_view key) {
    for (int flag = kFirstFlag; flag <= kLastFlag; ++flag) {
        if (row(flag)->key == key) return flag;
    }
    return std::nullopt;
}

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
    const FlagRow* r = row(flag);
    return r && r->flat;
}

}  // namespace model::AttrHelper
