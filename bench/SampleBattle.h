/*
 * Turns table rows into repeatable battle setups. A caller runs loadSample once to fill a Pools,
 * then hands that to sixAgainstSix with a new seed for each battle. One generator makes every draw
 * there, so adding, removing or reordering a draw changes the battles that all seeds give. The
 * setup keeps a pointer to the caller's outcome, which has to live as long as the battle does.
 */
#pragma once
// The benchmarks' sample battle: six heroes of random skills and passives against six monsters of the sample tables,
// one wave, with a fixed chain for every round.

#include <cstdlib>
#include <set>
#include <vector>

#include "base/Log.h"
#include "base/Random.h"
#include "battle/flow/Battle.h"
#include "battle/rules/AIManager.h"
#include "engine/Assets.h"
#include "framework/FileUtils.h"
#include "model/battle/MonsterManager.h"
#include "model/core/BattleEnums.h"
#include "model/core/BattleStoneType.h"
#include "model/core/SkillManager.h"
#include "tables/ziv_monster_data.pb.h"
#include "tables/ziv_skill_data_convert_2.pb.h"

namespace bench_battle {

namespace BT = model::BattleType;

// Both bounds count, hence the size less one. The list must not be empty, and the result refers
// into it, so it holds only while the list is unchanged.
template <class T>
inline const T& pick(base::Random& random, const std::vector<T>& from) {
    return from[static_cast<std::size_t>(random.between(0, static_cast<std::int64_t>(from.size()) - 1))];
}

// Ids to draw from. The active ones are distinct and ascending; the other two lists follow their
// tables row by row, so table order also decides what a seed picks.
struct Pools {
    std::vector<int> active;
    std::vector<int> passive;
    std::vector<int> monsters;
};

// models: the heroes' bodies by position (0 for none: a headless battle needs none).
inline battle::BattleSetup sixAgainstSix(const Pools& pools, std::uint64_t seed, battle::BattleOutcome& outcome,
                                         const std::vector<int>& models = {}) {
    base::Random random(seed);
    battle::BattleSetup setup;
    setup.id = 50000;
    setup.subId = 1;
    setup.seed = seed;
    setup.maxRound = 30;
    setup.outcome = &outcome;
    int next = 0;
    for (int pos = 1; pos <= 6; ++pos) {
        battle::FighterRecord record;
        record.baseId = 20000 + pos;
        record.level = 20;
        record.atkType = static_cast<int>(random.between(1, 2));
        // The list may be shorter than six: with two entries, positions 1 and 2 get bodies and the
        // others keep the record's default.
        if (static_cast<std::size_t>(pos) <= models.size()) record.modelId = models[static_cast<std::size_t>(pos - 1)];
        for (int i = 0; i < 3; ++i)
            record.activeSkills.push_back({pick(random, pools.active), 1, true});
        for (int i = 0; i < 2; ++i)
            record.passiveSkills.push_back({pick(random, pools.passive), 1, true});
        auto hero = battle::BattleGuard::create(BT::ATTACKER, record);
        model::BattleEncryptAttrData attrs;
        attrs.setIsEncrypt(false);
        attrs.setClientAttrs({{"hp", 2500},
                              {"atk", 160},
                              {"pdef", 60},
                              {"crit", 150},
                              {"block", 80},
                              {"evasion", 80},
                              {"atk_speed", static_cast<double>(random.between(10, 90))},
                              {"stare", 1000}});
        hero->setBaseAttrData(attrs);
        // Equal to the hp attribute above, so the hero enters at full health; change the two
        // together.
        hero->setCurrentHp(2500, false, true);
        setup.allies.push_back({hero, ++next, pos, BT::ROLE, record.baseId});
    }
    battle::WaveSetup wave;
    for (int pos = 1; pos <= 6; ++pos)
        wave.enemies.push_back(
            {battle::Monster::create(BT::STRIKER, pick(random, pools.monsters)), ++next, pos, BT::MONSTER, 0});
    setup.waves.push_back(std::move(wave));
    // The round picks both colour and length: round 1 gives blue with 6, round 2 purple with 9,
    // round 3 red with 3, and then it repeats.
    setup.chain = [](int, int round) {
        namespace Color = model::BattleStoneType::colorType;
        static constexpr int colors[] = {Color::RED, Color::BLUE, Color::PURPLE};
        return battle::GemColorData{colors[round % 3], 3 + 3 * (round % 3), 0};
    };
    return setup;
}

// Reads the sample tables that a battle needs and the pools that sixAgainstSix draws from; false without tables.
inline bool loadSample(Pools& pools) {
    if (const char* assets = std::getenv("TALSUN_ASSETS"); assets == nullptr || *assets == 0)
        engine::Assets::getInstance().setRoots(engine::Assets::programDir().parent_path() / "assets", std::nullopt);
    base::log::setLevel("warn");
    model::SkillManager::getInstance().parseConfig();
    model::MonsterManager::getInstance().readData();
    battle::AIManager::getInstance().parseAIData();
    const auto skills = framework::FileUtils::loadConfigTable<tbl::ziv_skill_data_convert_2>();
    // A set, so that an id found in several rows is no likelier to be drawn than another.
    std::set<int> active;
    for (const auto& row : skills.itt_skill_rows()) {
        if (row.skill_id() > 1004) active.insert(row.skill_id());
    }
    // This replaces the list, while the passives and monsters are appended to theirs, so Pools
    // should come in empty.
    pools.active.assign(active.begin(), active.end());
    for (const auto& row : skills.pas_skill_rows())
        pools.passive.push_back(row.id());
    const auto monsters = framework::FileUtils::loadConfigTable<tbl::ziv_monster_data>();
    for (const auto& row : monsters.base_info_rows())
        pools.monsters.push_back(row.base_id());
    return !pools.active.empty() && !pools.monsters.empty();
}

}  // namespace bench_battle
