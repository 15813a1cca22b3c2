#pragma once
// A battle's rules without a screen: the skill tables that a test names (buff rows and passive rows), a round
// state, a seeded generator and a listener that writes down what the rules report, set on the registry as the
// running battle's context. Fighters are guards, whose records a test writes as it likes.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/LiteralReader.h"
#include "battle/rules/EntityManager.h"
#include "battle/rules/RoundData.h"
#include "framework/FrameworkFixture.h"
#include "framework/PackagedFiles.h"
#include "model/core/SkillManager.h"
#include "tables/ziv_skill_argument.pb.h"
#include "tables/ziv_skill_data_convert_2.pb.h"

namespace rules_test {

namespace Buff = model::BuffType;
namespace Script = model::PassiveSkillScriptType;
using base::literal::Table;
using base::literal::Value;

inline Value list(std::initializer_list<Value> items) {
    auto table = Table::make();
    for (const auto& item : items)
        table->append(item);
    return Value(table);
}

// {buff id, {rate, rounds, value}}
inline Value row(int buff, double rate, int rounds, double value) {
    return list({Value(buff), list({Value(rate), Value(rounds), Value(value)})});
}

struct Recorder : battle::BattleListener {
    std::vector<int> dead;
    std::vector<std::pair<int, double>> lowHp;
    double hurt = 0;
    void onFighterDead(int id) override { dead.push_back(id); }
    void onLowHpPassive(int id, double hp, const battle::BuffResult&) override { lowHp.emplace_back(id, hp); }
    void onHurt(int, double amount) override { hurt += amount; }
};

// A passive row: its id, script and argument text.
struct Passive {
    int id;
    int script;
    std::string args;
};

class RulesFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        context = {&random, &round, &display, &recorder};
        battle::EntityManager::getInstance().setContext(context);
    }

    // The skill tables: every buff type (lowering ones malignant, ratios PERCENT, the overlays adding up) and these
    // passives at level 1.
    void tables(const std::vector<Passive>& passives = {}) {
        tbl::ziv_skill_data_convert_2 skills;
        for (const int id : Buff::all) {
            auto* buff = skills.add_buff_data_rows();
            buff->set_id(id);
            const bool lowering = (id < 190 && (id % 10 == 3 || id % 10 == 4)) || id == Buff::MINUS_STARE_PERCENT ||
                                  (id >= Buff::STUN && id <= Buff::SLEEP) || id >= Buff::KEEP_MINUS_HP;
            buff->set_nature(lowering ? model::BuffNatureType::MALIGNANT : model::BuffNatureType::BENIGN);
            const bool percent = (id < 180 && id % 2 == 0) || id == 182 || id == 184 || (id >= 185 && id <= 187) ||
                                 id == Buff::ADD_CRIT_PERCENT_ASSASSIN || id == Buff::MINUS_STARE_PERCENT;
            buff->set_arg_type(percent ? model::BuffArgType::PERCENT : model::BuffArgType::VALUE);
            const bool overlay =
                id == Buff::KEEP_MINUS_HP_OVERLAY || id == Buff::BURN_OVERLAY || id == Buff::POISONING_OVERLAY;
            buff->set_impact_value_type(overlay ? Buff::impactType::OVERLAY : 1);
        }
        for (const auto& passive : passives) {
            auto* unit = skills.add_pas_skill_rows();
            unit->set_id(passive.id);
            unit->set_name("passive");
            unit->set_lev(1);
            unit->set_script_id(passive.script);
            unit->set_script_args(passive.args);
        }
        files.write("ziv_skill_data_convert_2.dat", skills.SerializeAsString());
        files.write("ziv_skill_argument.dat", tbl::ziv_skill_argument().SerializeAsString());
        model::SkillManager::getInstance().parseConfig();
    }

    // A fighter of wave 1 with these attributes (1000 HP unless given), passive skills, level and race, registered.
    battle::EntityBase& fighter(int id, int camp, int pos, std::map<std::string, double> attrs,
                                std::vector<int> passives = {}, int level = 1, int race = 0) {
        battle::FighterRecord record;
        record.baseId = 100 + id;
        record.level = level;
        record.race = race;
        for (const int passive : passives)
            record.passiveSkills.push_back({passive, 1, true});
        auto guard = battle::BattleGuard::create(camp, std::move(record));
        if (attrs.count("hp") == 0) attrs["hp"] = 1000;
        model::BattleEncryptAttrData holder;
        holder.setClientAttrs(attrs);
        guard->setBaseAttrData(holder);
        guard->setFighterId(id);
        guard->setBattleFieldPosition(pos);
        guard->setPhaseIndex(1);
        battle::EntityBase& made = *guard;
        battle::EntityManager::getInstance().registerEntity(id, std::move(guard));
        made.setCurrentHp(attrs.count("hp_cur") ? attrs.at("hp_cur") : attrs.at("hp"), false, true);
        return made;
    }

    // A buff of the tables' definition.
    static model::BuffEffectVO buff(int id, int rounds, double value, int caster = 0) {
        model::BuffEffectVO made;
        made.assignFromRawData(*model::SkillManager::getInstance().getBattleBuffConfigData(id));
        made.round = rounds;
        made.attrArg = value;
        made.attackerId = caster;
        if (const auto attr = battle::BuffManager::getInstance().getAttrWithBuffId(id)) made.attrType = *attr;
        return made;
    }

    PackagedFiles files;
    base::Random random{7};
    battle::RoundData round;
    battle::NoFighterDisplay display;
    Recorder recorder;
    battle::BattleContext context;
};

}  // namespace rules_test
