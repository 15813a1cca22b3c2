#pragma once
// The attribute vocabulary that combat, heroes, gear and every attribute row share: the flags (the same numbers as
// the protocol's attr_name, so a number from a reply or a table row is a flag as it stands), their key names,
// their display names, the flat attributes and the words for attack speed.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/hero/HeroAttrRules.h"

namespace model {

// Attribute flag to value; a worn piece's stats, a hero's base and growth values, an outfit's bonuses.
using AttrMap = std::map<int, double>;
// Attribute key name ("atk") to value; other players' and the guide's heroes, fighter records.
using AttrNameMap = std::map<std::string, double, std::less<>>;

namespace AttrHelper {

enum attr_flag : int {
    hp = 1,  // maximum hit points
    atk_speed = 2,
    atk = 3,
    pdef = 4,
    crit = 5,
    block = 6,
    def_break = 7,
    evasion = 8,
    fight_back = 9,
    reduce_harm = 10,
    real_harm = 11,
    anti_stun = 12,
    anti_silent = 13,
    anti_chaos = 14,
    anti_stone = 15,
    anti_polymorph = 16,
    anti_taunt = 17,
    anti_sleep = 18,
    tought = 19,
    break_atk = 20,
    suck_blood = 21,
    stare = 22,
    hp_cur = 23,  // current hit points
    anti_breakarmour = 24,
    anti_poisoning = 25,
    anti_burn = 26,
    anti_bleed = 27,
};

inline constexpr int kFirstFlag = hp;
inline constexpr int kLastFlag = anti_bleed;

// The display name: "HP", "ATK", ...; "Unknown" for hp_cur and for any number that is no flag.
[[nodiscard]] std::string_view getAttrNameByFlag(int flag);

// The key text of a flag ("hp", "atk_speed", ..., "anti_bleed"), under which fighter records, skill data and
// other players' heroes keep their attributes; nothing for a number that is no flag.
[[nodiscard]] std::optional<std::string_view> getAttrStrFlag(int flag);

// The flag of a key text; the reverse of getAttrStrFlag.
[[nodiscard]] std::optional<int> getAttrFlagByStr(std::string_view key);

// The word that the hero panel shows in place of an attack speed: "Super Slow" below 10 ... "The Fastest" from 60.
[[nodiscard]] std::string_view getAtkSpeedDesc(double atkSpeed);

// The flat attributes, which star and upgrade ratios never multiply; anti_stun is not one of them.
inline constexpr std::array<int, 12> special_attr = common::hero::kFlatAttrs;

// True for the members of special_attr.
[[nodiscard]] bool isSpecialAttr(int flag);

// An attribute rounded up to the next whole number. Ratios kept as fractions leave the last bits of a product
// such as 900 x 1.1, which a double holds as 990.0000000000001: those do not count, so that it gives 990.
[[nodiscard]] double ceilAttr(double value);

}  // namespace AttrHelper
}  // namespace model
