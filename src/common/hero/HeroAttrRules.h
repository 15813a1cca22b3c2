#pragma once
// The arithmetic of a hero's attributes and combat power, shared by the client, which shows them, and the server,
// which sends them at a battle's start: one hero fights with exactly the figures that its panels show. The callers
// look up the rows; these functions only combine them.
//
//   auto own = common::hero::ownAttrs(base, grow, level, r1, r2);  // base + growth, scaled by the stars
//   common::hero::FinalAttrInputs in{.own = own, .onBattleLine = true, .gear = {...}};
//   auto final = common::hero::finalAttrs(in);                     // every value rounded up
//   auto skills = common::hero::slotLevels(catalogueSlots, recordedSkills);  // unnamed skills at level 1
//   int power = common::hero::attrPower(final) + common::hero::skillPower(skills.active, skills.passive);

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common::hero {

// Attribute flag (the protocol's attr_name numbers, 1 to 27) to value.
using Attrs = std::map<int, double>;
// Attribute key name ("atk") to value, as skill rows and other players' heroes hold them.
using NamedAttrs = std::map<std::string, double, std::less<>>;

enum AttrFlag : int {
    kHp = 1,  // maximum hit points
    kAtkSpeed = 2,
    kAtk = 3,
    kPdef = 4,
    kCrit = 5,
    kBlock = 6,
    kDefBreak = 7,
    kEvasion = 8,
    kFightBack = 9,
    kReduceHarm = 10,
    kRealHarm = 11,
    kAntiStun = 12,
    kAntiSilent = 13,
    kAntiChaos = 14,
    kAntiStone = 15,
    kAntiPolymorph = 16,
    kAntiTaunt = 17,
    kAntiSleep = 18,
    kTought = 19,
    kBreakAtk = 20,
    kSuckBlood = 21,
    kStare = 22,
    kHpCur = 23,  // current hit points
    kAntiBreakarmour = 24,
    kAntiPoisoning = 25,
    kAntiBurn = 26,
    kAntiBleed = 27,
};
inline constexpr int kFirstAttr = kHp;
inline constexpr int kLastAttr = kAntiBleed;

// The key text of a flag ("hp", "atk_speed", ..., "anti_bleed"); nothing for a number that is no flag.
[[nodiscard]] std::optional<std::string_view> attrKey(int flag);
// The flag of a key text; the reverse of attrKey.
[[nodiscard]] std::optional<int> attrFlagOf(std::string_view key);

// The flat attributes, which star and upgrade ratios never multiply; anti_stun is not one of them.
inline constexpr std::array<int, 12> kFlatAttrs{kAtkSpeed,        kAntiSilent,    kAntiChaos, kAntiStone,
                                                kAntiPolymorph,   kAntiTaunt,     kAntiSleep, kStare,
                                                kAntiBreakarmour, kAntiPoisoning, kAntiBurn,  kAntiBleed};
[[nodiscard]] bool isFlatAttr(int flag);

// A value rounded up to the next whole number. Ratios kept as fractions leave the last bits of a product such as
// 900 x 1.1, which a double holds as 990.0000000000001: those do not count, so that it gives 990.
[[nodiscard]] double ceilAttr(double value);

// The four resistances that the hero base sheet keeps in tenths.
inline constexpr double kBaseResistanceScale = 10;

// The 22 attribute columns that hero base, growth, outfit and guard album rows share, by flag: every column of a
// hero row but the four resistances.
template <class Row>
Attrs sharedColumnAttrs(const Row& row) {
    return {
        {kHp, row.hp_max()},
        {kAtk, row.atk()},
        {kPdef, row.pdef()},
        {kCrit, row.crit()},
        {kBlock, row.block()},
        {kDefBreak, row.def_break()},
        {kEvasion, row.evasion()},
        {kAtkSpeed, row.atk_speed()},
        {kFightBack, row.fight_back()},
        {kReduceHarm, row.reduce_harm()},
        {kRealHarm, row.real_harm()},
        {kAntiStun, row.anti_stun()},
        {kAntiSilent, row.anti_silent()},
        {kAntiChaos, row.anti_chaos()},
        {kAntiStone, row.anti_stone()},
        {kAntiPolymorph, row.anti_polymorph()},
        {kAntiTaunt, row.anti_taunt()},
        {kAntiSleep, row.anti_sleep()},
        {kTought, row.tought()},
        {kBreakAtk, row.break_atk()},
        {kSuckBlood, row.suck_blood()},
        {kStare, row.stare()},
    };
}

// The 26 attribute columns of a hero base, growth or outfit row, by flag. The last four are multiplied by
// `resistanceScale` (10 for the base sheet, 1 elsewhere).
template <class Row>
Attrs columnAttrs(const Row& row, double resistanceScale) {
    Attrs attrs = sharedColumnAttrs(row);
    attrs.emplace(kAntiBreakarmour, row.anti_breakarmour() * resistanceScale);
    attrs.emplace(kAntiPoisoning, row.anti_poisoning() * resistanceScale);
    attrs.emplace(kAntiBurn, row.anti_burn() * resistanceScale);
    attrs.emplace(kAntiBleed, row.anti_bleed() * resistanceScale);
    return attrs;
}

// The eight attributes of a gear base row: hp, atk, pdef, crit, block, def_break, evasion and atk_speed.
template <class Row>
Attrs gearColumnAttrs(const Row& row) {
    return {{kHp, row.hp_max()},       {kAtk, row.atk()},           {kPdef, row.pdef()},
            {kCrit, row.crit()},       {kBlock, row.block()},       {kDefBreak, row.def_break()},
            {kEvasion, row.evasion()}, {kAtkSpeed, row.atk_speed()}};
}

// A number written as text in a table cell; 0 for an empty cell or one that does not start with a number.
[[nodiscard]] double cellNumber(const std::string& text);

// The same eight attributes of a row that writes them as text (the enhancement and outfit enchantment rows).
template <class Row>
Attrs gearTextAttrs(const Row& row) {
    return {{kHp, cellNumber(row.hp_max())},       {kAtk, cellNumber(row.atk())},
            {kPdef, cellNumber(row.pdef())},       {kCrit, cellNumber(row.crit())},
            {kBlock, cellNumber(row.block())},     {kDefBreak, cellNumber(row.def_break())},
            {kEvasion, cellNumber(row.evasion())}, {kAtkSpeed, cellNumber(row.atk_speed())}};
}

// Calls visit(key, cell) for each attribute column that passive skill rows and guild skill level rows both have,
// by key name.
template <class Row, class Visit>
void visitSkillColumns(const Row& row, Visit&& visit) {
    visit("hp", row.hp());
    visit("atk", row.atk());
    visit("pdef", row.pdef());
    visit("crit", row.crit());
    visit("block", row.block());
    visit("break_atk", row.break_atk());
    visit("evasion", row.evasion());
    visit("fight_back", row.fight_back());
    visit("def_break", row.def_break());
    visit("real_harm", row.real_harm());
    visit("tought", row.tought());
    visit("anti_stun", row.anti_stun());
    visit("anti_silent", row.anti_silent());
    visit("anti_chaos", row.anti_chaos());
    visit("anti_stone", row.anti_stone());
    visit("anti_polymorph", row.anti_polymorph());
    visit("anti_taunt", row.anti_taunt());
    visit("anti_sleep", row.anti_sleep());
    visit("suck_blood", row.suck_blood());
}

// The attribute bonus of a passive skill row, by key name: the columns that such a row has.
template <class Row>
NamedAttrs passiveBonus(const Row& row) {
    NamedAttrs bonus;
    visitSkillColumns(row, [&bonus](const char* key, double value) { bonus.emplace(key, value); });
    bonus.emplace("stare", row.stare());
    return bonus;
}

// The bonus of a guild skill level's row, by key name: the attribute cells that hold a number other than 0.
template <class Row>
NamedAttrs guildSkillBonus(const Row& row) {
    NamedAttrs bonus;
    visitSkillColumns(row, [&bonus](const char* key, const std::string& cell) {
        if (const double value = cellNumber(cell); value != 0) bonus.emplace(key, value);
    });
    return bonus;
}

// The attribute columns of a guard album row, by flag: every column of a hero row but the four resistances.
template <class Row>
Attrs albumColumnAttrs(const Row& row) {
    return sharedColumnAttrs(row);
}

// A hero's own attributes before its passive skills: base + growth x (level - 1), and for every flag that is not
// flat, that times r1 plus growth x r2 (r1 and r2 the star ratios as fractions; 1 and 0 without stars).
[[nodiscard]] Attrs ownAttrs(const Attrs& base, const Attrs& grow, int level, double r1, double r2);

// Adds a bonus given by key name to the first attribute of `attrs`, in ascending flag order, whose key has a value
// above 0 in it: a passive or guild skill raises one attribute only.
void addToFirstPositive(Attrs& attrs, const NamedAttrs& bonus);

// One numbered line of a forged piece: an appraisal line or a gem, flag and value.
using AttrLine = std::pair<int, double>;

// What a worn gear piece's stats are made of, as its rows give them.
struct GearPiece {
    Attrs base;                          // the base row of its stand, slot, level and quality
    std::optional<double> qualityRatio;  // the quality's ratio in ten-thousandths; none leaves the base as it is
    Attrs poweredRatio;                  // what each enhancement level adds
    int poweredLev = 0;
    double enchantRatio = 0;  // the enchantment level's ratio as a fraction
    std::vector<AttrLine> identify;
    std::vector<AttrLine> gems;
};

// The base stats times the quality ratio, each rounded up when asked.
[[nodiscard]] Attrs qualityScaled(const Attrs& base, std::optional<double> qualityRatio, bool round);
// A gear piece's final stats: base with quality; the enhancement raises only attributes that the piece has at
// base; the enchantment multiplies every positive value by 1 + ratio; then the appraisal lines and gems.
[[nodiscard]] Attrs gearStats(const GearPiece& piece);

// What an owned outfit's bonus is made of: its row's attributes at its grade, and its slot's forged item.
struct OutfitPiece {
    Attrs own;            // the outfit row's positive attributes
    bool graded = false;  // whether the outfit's grade has a row; without one the row's attributes give nothing
    double r1 = 0;        // the grade's two ratios as fractions
    double r2 = 0;
    Attrs powered;      // the slot's enhancement: ratio row x enhancement level
    Attrs enchantBase;  // the slot's positive enchantment attributes
    double enchantRatio = 0;
    std::vector<AttrLine> identify;
    std::vector<AttrLine> gems;
};
// own x r1 + own x r2 for each of the row's attributes; the positive enhancement; the enchantment group (its
// attributes and the enhancement once more) times 1 + ratio; the appraisal lines and gems; each value rounded up.
[[nodiscard]] Attrs outfitBonus(const OutfitPiece& piece);

// The team sprite's bonus at its level and grade: (level row + grade row) x growup / 100 for each of the three.
struct SpriteBonus {
    double hp = 0;
    double act = 0;
    double def = 0;
};
struct SpriteRow {
    int hp = 0;
    int act = 0;
    int def = 0;
};
[[nodiscard]] SpriteBonus spriteBonus(const SpriteRow& levelRow, const SpriteRow& gradeRow, int growup);

// The standby share: the sums of the standby heroes' own hp, atk and pdef times the Assist level's percent in
// ten-thousandths, in that order.
[[nodiscard]] std::array<double, 3> standbyShare(const std::vector<Attrs>& standbyOwn, double attrPercent);

// Everything that a hero's final attributes add to its own ones.
struct FinalAttrInputs {
    Attrs own;                   // own attributes with the passive skills' bonuses
    std::vector<Attrs> outfits;  // each owned outfit's bonus
    bool onBattleLine = false;   // only a hero on the formation's battle line gets what follows
    std::vector<Attrs> gear;     // the stats of each piece on its team position
    std::array<double, 3> standby{};
    std::optional<SpriteBonus> sprite;    // none when the sprite does not count
    std::vector<NamedAttrs> guildSkills;  // each learned guild skill's passive record
    std::vector<Attrs> album;
};
// Own, outfits, and on the battle line gear, standby (hp, atk, pdef), sprite (hp, act to atk, def to pdef), guild
// skills (one attribute each) and album; every value rounded up.
[[nodiscard]] Attrs finalAttrs(const FinalAttrInputs& inputs);

// The attribute part of combat power: the weighted sum of eleven attributes divided by 5, rounded up.
[[nodiscard]] int attrPower(const Attrs& attrs);
// The skill part: 5 for each level of the active skills, and 5, 10 and 20 for each level of the three passive
// slots in order; a closed slot has level 0.
[[nodiscard]] int skillPower(const std::vector<int>& activeLevels, const std::vector<int>& passiveLevels);

// The level at which each of a hero's six skills starts. A hero's record names only the skills that it holds at
// some other level (raised, or closed at 0), so a skill that it does not name stands here.
inline constexpr int kSkillStartLevel = 1;

// A hero's skill slots as its catalogue row names them: three active skills and three passive ones, in slot order.
struct SkillSlots {
    std::array<int, 3> active{};
    std::array<int, 3> passive{};
};
// The level of each of those slots, in the same order: what skillPower and the passive bonuses read.
struct SkillLevels {
    std::vector<int> active;
    std::vector<int> passive;
};
// One skill of a hero's record: skill id and level.
using SkillLine = std::pair<int, int>;
// Every slot at the start level, then each recorded skill sets the level of the slot that holds it; a recorded
// skill that is none of the six changes nothing.
[[nodiscard]] SkillLevels slotLevels(const SkillSlots& slots, const std::vector<SkillLine>& recorded);

}  // namespace common::hero
