/*
 * Combines attribute maps, ordered by flag, into a hero's figures and rates them as combat power.
 * The results of ownAttrs, gearStats, outfitBonus, spriteBonus and standbyShare are inputs to
 * finalAttrs, whose sum attrPower then weighs; slotLevels prepares the levels for skillPower. The
 * functions keep no state between calls, but the order of steps inside them decides which bonuses
 * get multiplied, rounded or picked.
 */
#include "common/hero/HeroAttrRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace common::hero {
namespace {

// By flag, from 1.
constexpr std::array<std::string_view, kLastAttr> kKeys{
    "hp",
    "atk_speed",
    "atk",
    "pdef",
    "crit",
    "block",
    "def_break",
    "evasion",
    "fight_back",
    "reduce_harm",
    "real_harm",
    "anti_stun",
    "anti_silent",
    "anti_chaos",
    "anti_stone",
    "anti_polymorph",
    "anti_taunt",
    "anti_sleep",
    "tought",
    "break_atk",
    "suck_blood",
    "stare",
    "hp_cur",
    "anti_breakarmour",
    "anti_poisoning",
    "anti_burn",
    "anti_bleed",
};

// A weight applies before the division by kPowerDivisor, so one point of kAtk is worth 6.5 / 5 =
// 1.3 power.
struct Coefficient {
    int flag;
    double weight;
};
// The attributes that count towards combat power.
constexpr Coefficient kPowerCoefficients[] = {
    {kHp, 1},       {kAtk, 6.5},   {kPdef, 5},   {kCrit, 5},     {kBlock, 5},     {kFightBack, 5},
    {kDefBreak, 3}, {kEvasion, 6}, {kTought, 5}, {kBreakAtk, 5}, {kRealHarm, 13},
};
constexpr double kPowerDivisor = 5;
constexpr int kActiveWeight = 5;
constexpr int kPassiveWeights[] = {5, 10, 20};
constexpr double kRatioScale = 10000;  // ratios that tables write in ten-thousandths
constexpr double kGrowupScale = 100;   // the sprite's growth is a percent

// Indexing creates a missing flag at 0, so flags that only `from` holds are carried over too.
void addAll(Attrs& to, const Attrs& from) {
    for (const auto& [flag, value] : from)
        to[flag] += value;
}

void addPositive(Attrs& to, const Attrs& from) {
    for (const auto& [flag, value] : from)
        if (value > 0) to[flag] += value;
}

void addLines(Attrs& to, const std::vector<AttrLine>& lines) {
    for (const auto& [flag, value] : lines)
        to[flag] += value;
}

}  // namespace

std::optional<std::string_view> attrKey(int flag) {
    // Flags count from 1 and the table from 0, so flag 4 reads kKeys[3], "pdef"; the check keeps
    // the index inside the table.
    if (flag < kFirstAttr || flag > kLastAttr) return std::nullopt;
    return kKeys[static_cast<std::size_t>(flag - kFirstAttr)];
}

std::optional<int> attrFlagOf(std::string_view key) {
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i] == key) return static_cast<int>(i) + kFirstAttr;
    return std::nullopt;
}

double cellNumber(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod leaves `end` at the start when it converts nothing. Text after a leading number is
    // ignored: "12abc" gives 12.
    return end == text.c_str() ? 0 : value;
}

bool isFlatAttr(int flag) {
    return std::find(kFlatAttrs.begin(), kFlatAttrs.end(), flag) != kFlatAttrs.end();
}

double ceilAttr(double value) {
    // An excess of up to 1e-7 counts as noise: 990.00000005 gives 990, while 990.001 gives 991.
    constexpr double kNoise = 1e-7;
    return std::ceil(value - kNoise);
}

Attrs ownAttrs(const Attrs& base, const Attrs& grow, int level, double r1, double r2) {
    Attrs attrs;
    const int levels = level - 1;
    // Only flags in `base` reach the result; growth without a base entry is ignored. Base 100,
    // growth 10, level 5, r1 1.2 and r2 0.5 give 140 x 1.2 + 10 x 0.5 = 173, or 140 for a flat
    // attribute.
    for (const auto& [flag, b] : base) {
        const auto found = grow.find(flag);
        const double g = found == grow.end() ? 0 : found->second;
        const double levelled = b + g * levels;
        attrs[flag] = isFlatAttr(flag) ? levelled : levelled * r1 + g * r2;
    }
    return attrs;
}

void addToFirstPositive(Attrs& attrs, const NamedAttrs& bonus) {
    // A flag missing from `attrs` is passed over, even if the bonus names it. With hp and atk
    // present, a bonus of atk 50 and hp 20 raises hp by 20 and leaves atk alone.
    for (auto& [flag, value] : attrs) {
        const auto key = attrKey(flag);
        if (!key) continue;
        const auto found = bonus.find(*key);
        if (found != bonus.end() && found->second > 0) {
            value += found->second;
            return;
        }
    }
}

Attrs qualityScaled(const Attrs& base, std::optional<double> qualityRatio, bool round) {
    // The ratio multiplies first and divides last, so that 120 at 12000 is exactly 144.
    const double ratio = qualityRatio.value_or(kRatioScale);
    Attrs stats;
    for (const auto& [flag, value] : base) {
        const double v = value * ratio / kRatioScale;
        stats[flag] = round ? std::ceil(v) : v;
    }
    return stats;
}

Attrs gearStats(const GearPiece& piece) {
    // Left unrounded here, since finalAttrs rounds the whole sum. Base 100 at ratio 12000 gives
    // 120, four enhancement levels of 5 make 140, an enchantment of 0.1 makes 154, and a gem of 30
    // makes 184; lines and gems come last so that the enchantment does not multiply them.
    Attrs attrs = qualityScaled(piece.base, piece.qualityRatio, false);
    for (auto& [flag, value] : attrs) {
        const auto inc = piece.poweredRatio.find(flag);
        if (value > 0 && inc != piece.poweredRatio.end() && inc->second * piece.poweredLev > 0)
            value += inc->second * piece.poweredLev;
    }
    for (auto& [flag, value] : attrs)
        if (value > 0) value *= 1 + piece.enchantRatio;
    addLines(attrs, piece.identify);
    addLines(attrs, piece.gems);
    return attrs;
}

Attrs outfitBonus(const OutfitPiece& piece) {
    Attrs values;
    if (piece.graded)
        for (const auto& [flag, own] : piece.own)
            if (own > 0) values[flag] = own * piece.r1 + own * piece.r2;
    // The enhancement counts here unmultiplied and again below with the enchantment: an
    // enhancement of 20, enchantment attributes of 30 and a ratio of 0.1 add 20 + 50 x 1.1 = 75.
    addPositive(values, piece.powered);
    // The enchanted group holds the enchantment and, once more, the enhancement.
    Attrs enchanted = piece.enchantBase;
    addPositive(enchanted, piece.powered);
    for (const auto& [flag, value] : enchanted)
        if (value > 0) values[flag] += value * (1 + piece.enchantRatio);
    addLines(values, piece.identify);
    addLines(values, piece.gems);
    // Each outfit is rounded before finalAttrs adds it, so two outfits of 10.4 contribute 22, not
    // 21.
    for (auto& [flag, value] : values)
        value = ceilAttr(value);
    return values;
}

SpriteBonus spriteBonus(const SpriteRow& levelRow, const SpriteRow& gradeRow, int growup) {
    // The divisor is a double, so fractions survive: growup 150 gives 1.5, and rows of 40 and 20
    // hp yield 90.
    const double growth = growup / kGrowupScale;
    return {static_cast<double>(levelRow.hp + gradeRow.hp) * growth,
            static_cast<double>(levelRow.act + gradeRow.act) * growth,
            static_cast<double>(levelRow.def + gradeRow.def) * growth};
}

std::array<double, 3> standbyShare(const std::vector<Attrs>& standbyOwn, double attrPercent) {
    std::array<double, 3> sums{};
    // This order fixes the meaning of the result's indices, which finalAttrs reads as hp, atk and
    // pdef.
    const int flags[] = {kHp, kAtk, kPdef};
    for (const auto& attrs : standbyOwn) {
        if (attrs.empty()) continue;
        for (std::size_t i = 0; i < sums.size(); ++i)
            if (const auto found = attrs.find(flags[i]); found != attrs.end()) sums[i] += found->second;
    }
    const double share = attrPercent / kRatioScale;
    for (auto& sum : sums)
        sum *= share;
    return sums;
}

Attrs finalAttrs(const FinalAttrInputs& inputs) {
    Attrs attrs = inputs.own;
    for (const auto& outfit : inputs.outfits)
        addAll(attrs, outfit);
    if (inputs.onBattleLine) {
        for (const auto& piece : inputs.gear)
            addAll(attrs, piece);
        // Indexing makes sure that hp, atk and pdef exist from here on, even when their share is
        // 0, so a guild skill can find them below.
        attrs[kHp] += inputs.standby[0];
        attrs[kAtk] += inputs.standby[1];
        attrs[kPdef] += inputs.standby[2];
        if (inputs.sprite) {
            attrs[kHp] += inputs.sprite->hp;
            attrs[kAtk] += inputs.sprite->act;
            attrs[kPdef] += inputs.sprite->def;
        }
        // The position matters: addToFirstPositive sees flags brought in by outfits and gear, but
        // not those that only the album adds.
        for (const auto& skill : inputs.guildSkills)
            addToFirstPositive(attrs, skill);
        for (const auto& album : inputs.album)
            addAll(attrs, album);
    }
    for (auto& [flag, value] : attrs)
        value = ceilAttr(value);
    return attrs;
}

int attrPower(const Attrs& attrs) {
    double sum = 0;
    // An absent attribute adds nothing. With hp 1000 and atk 100 alone, (1000 + 650) / 5 = 330.
    for (const auto& [flag, weight] : kPowerCoefficients)
        if (const auto found = attrs.find(flag); found != attrs.end()) sum += found->second * weight;
    return static_cast<int>(ceilAttr(sum / kPowerDivisor));
}

int skillPower(const std::vector<int>& activeLevels, const std::vector<int>& passiveLevels) {
    int power = 0;
    for (const int level : activeLevels)
        power += kActiveWeight * level;
    // The slot's position picks the weight, and levels beyond the third are ignored. Active levels
    // 3, 1, 1 and passive levels 2, 1, 0 give 25 + 20 = 45.
    for (std::size_t i = 0; i < passiveLevels.size() && i < std::size(kPassiveWeights); ++i)
        power += kPassiveWeights[i] * passiveLevels[i];
    return power;
}

SkillLevels slotLevels(const SkillSlots& slots, const std::vector<SkillLine>& recorded) {
    SkillLevels levels{.active = std::vector<int>(slots.active.size(), kSkillStartLevel),
                       .passive = std::vector<int>(slots.passive.size(), kSkillStartLevel)};
    // If an id is recorded twice, the later line wins; if two slots hold the same id, both get its
    // level. Active slots 11, 12, 13 with skill 12 recorded at 4 give 1, 4, 1.
    for (const auto& [id, level] : recorded) {
        for (std::size_t i = 0; i < slots.active.size(); ++i)
            if (slots.active[i] == id) levels.active[i] = level;
        for (std::size_t i = 0; i < slots.passive.size(); ++i)
            if (slots.passive[i] == id) levels.passive[i] = level;
    }
    return levels;
}

}  // namespace common::hero
