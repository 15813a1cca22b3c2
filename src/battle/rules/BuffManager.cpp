/*
 * Two jobs share one static table of buff types: reading the buff rows in script arguments, and
 * folding the buffs a fighter holds into its attributes. On the way in, the header's
 * handleBuffWithArgs takes rows from rowsOf, lowers a foe's rate by the flag from
 * getAntiAttrWithBuffId and stamps the key from getAttrWithBuffId on each buff that lands. On the
 * way out, calcBuffAttr groups buffs by that stamped key, so a type without a key in the table
 * changes no attribute unless its definition names one. Nothing is kept between calls.
 */
#include "battle/rules/BuffManager.h"

#include <deque>

#include "model/core/AttrHelper.h"

namespace battle {

namespace {

namespace Buff = model::BuffType;
namespace Attr = model::AttrHelper;
namespace SkillScript = model::SkillScriptType;

struct BuffRule {
    int buffId;
    // Must point to a string literal, because getAttrWithBuffId hands out a view of it that
    // outlives the call.
    const char* attr;  // the attribute it changes, or null
    // Since 0 stands for no resistance, an attribute flag that is itself 0 could not be used here.
    int anti;          // the attribute flag that resists it, or 0
};

// The catalogue of buff types: what each changes and what resists it.
constexpr BuffRule kRules[] = {
    {Buff::ADD_ATTACK, "atk", 0},
    {Buff::ADD_ATTACK_PERCENT, "atk", 0},
    {Buff::MINUS_ATTACK, "atk", 0},
    {Buff::MINUS_ATTACK_PERCENT, "atk", 0},
    {Buff::ADD_DEFENSE, "pdef", 0},
    {Buff::ADD_DEFENSE_PERCENT, "pdef", 0},
    {Buff::MINUS_DEFENSE, "pdef", 0},
    {Buff::MINUS_DEFENSE_PERCENT, "pdef", 0},
    {Buff::ADD_CRIT, "crit", 0},
    {Buff::ADD_CRIT_PERCENT, "crit", 0},
    {Buff::MINUS_CRIT, "crit", 0},
    {Buff::MINUS_CRIT_PERCENT, "crit", 0},
    {Buff::ADD_CRIT_PERCENT_ASSASSIN, "crit", 0},
    {Buff::ADD_BLOCK, "block", 0},
    {Buff::ADD_BLOCK_PERCENT, "block", 0},
    {Buff::MINUS_BLOCK, "block", 0},
    {Buff::MINUS_BLOCK_PERCENT, "block", 0},
    {Buff::ADD_BACK, "fight_back", 0},
    {Buff::ADD_BACK_PERCENT, "fight_back", 0},
    {Buff::MINUS_BACK, "fight_back", 0},
    {Buff::MINUS_BACK_PERCENT, "fight_back", 0},
    {Buff::ADD_MISS, "evasion", 0},
    {Buff::ADD_MISS_PERCENT, "evasion", 0},
    {Buff::MINUS_MISS, "evasion", 0},
    {Buff::MINUS_MISS_PERCENT, "evasion", 0},
    {Buff::ADD_IGNORE_DEFENSE, "def_break", 0},
    {Buff::ADD_IGNORE_DEFENSE_PERCENT, "def_break", 0},
    {Buff::MINUS_IGNORE_DEFENSE, "def_break", 0},
    {Buff::MINUS_IGNORE_DEFENSE_PERCENT, "def_break", 0},
    {Buff::ADD_SCARE_DAMAGE, "real_harm", 0},
    {Buff::ADD_SCARE_DAMAGE_PERCENT, "real_harm", 0},
    {Buff::MINUS_SCARE_DAMAGE, "real_harm", 0},
    {Buff::MINUS_SCARE_DAMAGE_PERCENT, "real_harm", 0},
    {Buff::ADD_EXEMPT_DAMAGE, "reduce_harm", 0},
    {Buff::ADD_EXEMPT_DAMAGE_PERCENT, "reduce_harm", 0},
    {Buff::ADD_EXEMPT_DAMAGE_PERCENT_2, "reduce_harm", 0},
    {Buff::ADD_EXEMPT_DAMAGE_PERCENT_3, "reduce_harm", 0},
    {Buff::ADD_EXEMPT_DAMAGE_PERCENT_4, "reduce_harm", 0},
    {Buff::MINUS_EXEMPT_DAMAGE, "reduce_harm", Attr::anti_breakarmour},
    {Buff::MINUS_EXEMPT_DAMAGE_PERCENT, "reduce_harm", Attr::anti_breakarmour},
    {Buff::ADD_SUCK_BLOOD, "suck_blood", 0},
    {Buff::MINUS_STARE_PERCENT, "stare", 0},
    {Buff::STUN, nullptr, Attr::anti_stun},
    {Buff::SILENCE, nullptr, Attr::anti_silent},
    {Buff::STONE, nullptr, Attr::anti_stone},
    {Buff::SLEEP, nullptr, Attr::anti_sleep},
    {Buff::CHAOS, nullptr, Attr::anti_chaos},
    {Buff::TAUNT, nullptr, Attr::anti_taunt},
    {Buff::DEFORM, nullptr, Attr::anti_polymorph},
    {Buff::KEEP_MINUS_HP, nullptr, Attr::anti_bleed},
    {Buff::KEEP_MINUS_HP_OVERLAY, nullptr, Attr::anti_bleed},
    {Buff::BURN, nullptr, Attr::anti_burn},
    {Buff::BURN_OVERLAY, nullptr, Attr::anti_burn},
    {Buff::POISONING, nullptr, Attr::anti_poisoning},
    {Buff::POISONING_OVERLAY, nullptr, Attr::anti_poisoning},
};

// A linear search in which the first row with the id wins, so a second row for the same type would
// have no effect.
const BuffRule* ruleOf(int buffId) {
    for (const auto& rule : kRules) {
        if (rule.buffId == buffId) return &rule;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string_view> BuffManager::getAttrWithBuffId(int buffId) const {
    const auto* rule = ruleOf(buffId);
    if (rule == nullptr || rule->attr == nullptr) return std::nullopt;
    return std::string_view(rule->attr);
}

// The flag names an attribute on the same scale as the rate: a foe holding 2000 of it turns a rate
// of 6000 into 4000. With nothing returned, the rate stays whole.
std::optional<int> BuffManager::getAntiAttrWithBuffId(int buffId) const {
    const auto* rule = ruleOf(buffId);
    if (rule == nullptr || rule->anti == 0) return std::nullopt;
    return rule->anti;
}

std::vector<BuffManager::Row> BuffManager::rowsOf(int scriptId, const std::vector<base::literal::Value>& args) {
    std::vector<const base::literal::Value*> rows;
    switch (scriptId) {
        case SkillScript::TREAT_AND_BUFF:  // the first argument is the heal
            // Starting at 1 also means that a script with only its heal, or with no arguments,
            // yields no rows.
            for (std::size_t i = 1; i < args.size(); ++i)
                rows.push_back(&args[i]);
            break;
        case SkillScript::DISPERSE_AND_BUFF:  // the first names the nature dispelled
            // Only the second argument is read as a row; later ones are ignored.
            if (args.size() > 1) rows.push_back(&args[1]);
            break;
        default:
            for (const auto& arg : args)
                rows.push_back(&arg);
            break;
    }
    // These scripts are handed one row as their arguments.
    const bool oneRow = takesOneRow(scriptId);
    // Declared outside the branch because rows points at it until the loop below has finished.
    base::literal::Value whole;
    if (oneRow) {
        // The arguments {id, params} are the cells of a row, not rows. Wrapping them in a table
        // lets the loop below read get(1) and get(2) as it does for the other scripts.
        auto table = base::literal::Table::make();
        for (const auto& arg : args)
            table->append(arg);
        whole = base::literal::Value(table);
        // Replaces the single cells that the switch gathered, which would not be rows by
        // themselves.
        rows = {&whole};
    }

    std::vector<Row> made;
    for (const auto* value : rows) {
        const auto* row = value->table();
        if (row == nullptr) continue;
        const auto id = row->get(1).integer();
        const auto* params = row->get(2).table();
        // The id and the parameter table are required, but a missing number inside the table
        // becomes 0. A row with rate 0 never lands, since the roll starts at 1.
        if (!id || params == nullptr) continue;
        // For example, {7, {5000, 2, -300}} becomes buff 7 with rate 5000, 2 rounds and value
        // -300. A fractional round count is cut to its whole part.
        made.push_back(Row{static_cast<int>(*id), params->get(1).number().value_or(0),
                           static_cast<int>(params->get(2).number().value_or(0)), params->get(3).number().value_or(0)});
    }
    return made;
}

// Worked example: base atk 1000 with a benign ratio of 1000 and flat 50, then a malignant flat
// -100 and ratio -2000, goes 1100, 1150, 1050, 840. A null list returns the base unchanged.
BuffedAttrs BuffManager::calcBuffAttr(const std::vector<model::BuffEffectVO>* buffs,
                                      const std::map<std::string, double>& base) const {
    BuffedAttrs out;
    out.attrs = base;
    if (buffs == nullptr) return out;

    // Per attribute, in arrival order within each rule: benign ratios in front of benign flat values, malignant
    // flat values in front of malignant ratios.
    std::map<std::string, std::deque<const model::BuffEffectVO*>> benign;
    std::map<std::string, std::deque<const model::BuffEffectVO*>> malignant;
    std::vector<const model::BuffEffectVO*> reductionAdd;
    std::vector<const model::BuffEffectVO*> reductionMinus;
    std::map<std::string, std::size_t> benignRatios;
    std::map<std::string, std::size_t> malignantValues;
    for (const auto& buff : *buffs) {
        if (!buff.attrType) continue;
        const std::string& attr = *buff.attrType;
        const bool percent = buff.argType == model::BuffArgType::PERCENT;
        // Damage reduction is kept apart and never written to attrs, so reduce_harm there stays at
        // its base value.
        if (attr == model::BuffType::property::REDUCE_HARM) {
            if (buff.nature == model::BuffNatureType::BENIGN) reductionAdd.push_back(&buff);
            if (buff.nature == model::BuffNatureType::MALIGNANT) reductionMinus.push_back(&buff);
        } else if (buff.nature == model::BuffNatureType::BENIGN) {
            auto& list = benign[attr];
            if (percent) {
                // The count of ratios so far is the index just behind the last one: with two
                // ratios in front, a third goes to index 2, before the flat values.
                list.insert(list.begin() + static_cast<std::ptrdiff_t>(benignRatios[attr]++), &buff);
            } else {
                list.push_back(&buff);
            }
        } else if (buff.nature == model::BuffNatureType::MALIGNANT) {
            auto& list = malignant[attr];
            if (percent) {
                list.push_back(&buff);
            } else {
                // The mirror case: the count of flat values places this one behind the earlier
                // flat values and before the ratios.
                list.insert(list.begin() + static_cast<std::ptrdiff_t>(malignantValues[attr]++), &buff);
            }
        }
    }

    const auto apply = [&](const std::map<std::string, std::deque<const model::BuffEffectVO*>>& lists) {
        for (const auto& [attr, list] : lists) {
            // An attribute missing from the base starts at 0, so a ratio alone leaves it at 0.
            double value = out.attrs.count(attr) ? out.attrs.at(attr) : 0;
            for (const auto* buff : list) {
                const double arg = buff->attrArg.value_or(0);
                // Ratios compound on the running value: two of 1000 on 100 give 121. The sign of
                // the argument decides the direction; the nature only decides the order.
                value += buff->argType == model::BuffArgType::PERCENT ? value * arg / kRateBase : arg;
            }
            out.attrs[attr] = value;
        }
    };
    apply(benign);
    // Has to follow the benign pass, because it starts from the values that pass wrote to
    // out.attrs.
    apply(malignant);

    const auto sum = [](const std::vector<const model::BuffEffectVO*>& list) {
        double total = 0;
        for (const auto* buff : list) {
            const double arg = buff->attrArg.value_or(0);
            // Shares are added, not compounded: ratios of 2000 and 1000 give 0.3. A flat argument
            // is taken as a share already.
            total += buff->argType == model::BuffArgType::PERCENT ? arg / kRateBase : arg;
        }
        return total;
    };
    out.reduce_harm_add = sum(reductionAdd);
    // Keeps the sign of its arguments, so lowering buffs with negative values make it negative,
    // and the damage formula adds it to the reduction.
    out.reduce_harm_minus = sum(reductionMinus);
    return out;
}

}  // namespace battle
