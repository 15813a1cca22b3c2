/*
 * Turns a seed into a battle of random heroes and monster waves, and turns a recorded battle into
 * a second one with the same fighters. randomTeam draws the team, setupOf wraps it in a seeded
 * setup with a fixed chain script, and replayOf takes ids, positions and hit points from the
 * record instead. The draws index id lists that SetUp fills from the tables, so it has to run
 * first. Both setups hold a plain pointer to the caller's outcome, which must outlive them.
 */
#pragma once
// Headless battles of the sample tables: heroes made from records that a test writes (skills and passives drawn
// from every row of the skill tables), monsters of the monster table, scripted chains, and the replay of a
// record with its fighters rebuilt from the same records, as the player's own heroes would be.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "base/Log.h"
#include "base/Random.h"
#include "battle/flow/Battle.h"
#include "battle/flow/BattleReportManager.h"
#include "battle/rules/AIManager.h"
#include "battle/rules/EntityManager.h"
#include "framework/FileUtils.h"
#include "framework/FrameworkFixture.h"
#include "model/battle/MonsterManager.h"
#include "model/core/BattleEnums.h"
#include "model/core/BattleStoneType.h"
#include "model/core/SkillManager.h"
#include "tables/ziv_monster_data.pb.h"
#include "tables/ziv_skill_data_convert_2.pb.h"

namespace flow_test {

namespace BT = model::BattleType;
namespace Color = model::BattleStoneType::colorType;

// A hero of a test: its record and attributes.
struct Hero {
    battle::FighterRecord record;
    std::map<std::string, double> attrs;
};

struct Team {
    std::map<int, Hero> heroes;             // by position
    std::vector<std::map<int, int>> waves;  // position -> monster base id
};

class FlowFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        expectNoScriptErrors = false;
        base::log::setLevel("warn");  // a battle logs every report of every action
        auto& skills = model::SkillManager::getInstance();
        skills.parseConfig();
        model::MonsterManager::getInstance().readData();
        battle::AIManager::getInstance().parseAIData();
        const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_skill_data_convert_2>();
        // The set sorts the ids and drops repeats, so a seed's picks do not depend on the order of
        // the table rows, and an id listed twice is no likelier than another.
        std::set<int> active;
        for (const auto& row : table.itt_skill_rows()) {
            // The bound is exclusive: 1004 is left out and 1005 can be drawn.
            if (row.skill_id() > 1004) active.insert(row.skill_id());
        }
        activeSkills.assign(active.begin(), active.end());
        std::set<int> passive;
        for (const auto& row : table.pas_skill_rows())
            passive.insert(row.id());
        passiveSkills.assign(passive.begin(), passive.end());
        const auto monsters = framework::FileUtils::loadConfigTable<tbl::ziv_monster_data>();
        // Unlike the skill lists, this one keeps table order and repeats, so reordering the
        // monster table changes which monsters a seed gives.
        for (const auto& row : monsters.base_info_rows())
            monsterIds.push_back(row.base_id());
    }

    void TearDown() override {
        // The log level outlives the fixture object, so it is set again here rather than left at
        // the quieter level.
        base::log::setLevel("info");
        FrameworkFixture::TearDown();
    }

    // A hero with three active skills and up to three passives drawn at random.
    Hero randomHero(base::Random& random, int baseId) const {
        // All heroes of a team share one generator. A draw added, removed or moved here changes
        // everything drawn after it for the same seed.
        Hero hero;
        hero.record.baseId = baseId;
        hero.record.level = static_cast<int>(random.between(1, 30));
        hero.record.atkType = static_cast<int>(random.between(1, 2));
        for (int i = 0; i < 3; ++i) {
            // The upper bound is the last valid index. An empty list would ask for 0 to -1, so the
            // table must give at least one id. Picks are independent, and a hero can get the same
            // skill twice.
            const auto pick = activeSkills[static_cast<std::size_t>(
                random.between(0, static_cast<std::int64_t>(activeSkills.size()) - 1))];
            hero.record.activeSkills.push_back({pick, 1, true});
        }
        const auto passives = random.between(0, 3);
        for (int i = 0; i < passives; ++i) {
            const auto pick = passiveSkills[static_cast<std::size_t>(
                random.between(0, static_cast<std::int64_t>(passiveSkills.size()) - 1))];
            hero.record.passiveSkills.push_back({pick, 1, true});
        }
        // Elements of a braced list are evaluated left to right, so the draws run from hp to
        // atk_speed in the order written, although the map then sorts by key. The last three
        // attributes are fixed and use no draw.
        hero.attrs = {{"hp", static_cast<double>(random.between(800, 3000))},
                      {"atk", static_cast<double>(random.between(80, 300))},
                      {"pdef", static_cast<double>(random.between(10, 120))},
                      {"crit", static_cast<double>(random.between(0, 300))},
                      {"block", static_cast<double>(random.between(0, 200))},
                      {"evasion", static_cast<double>(random.between(0, 200))},
                      {"atk_speed", static_cast<double>(random.between(10, 90))},
                      {"stare", 1000},
                      {"tought", 30},
                      {"break_atk", 20}};
        return hero;
    }

    // The same seed gives the same team. Seed 1 starts the generator at 1 * 7919 + 13 = 7932,
    // while setupOf hands the plain seed to the battle.
    Team randomTeam(std::uint64_t seed) const {
        base::Random random(seed * 7919 + 13);
        Team team;
        std::vector<int> positions{1, 2, 3, 4, 5, 6};
        const auto count = random.between(1, 6);
        for (int i = 0; i < count; ++i) {
            const auto at = random.between(0, static_cast<std::int64_t>(positions.size()) - 1);
            const int pos = positions[static_cast<std::size_t>(at)];
            // A used position is taken out of the list, so no two heroes share one. At most six
            // are drawn from six, so the list is never empty at a draw.
            positions.erase(positions.begin() + at);
            // Base ids run from 20001 to 20006 and are unique within a team, which lets replayOf
            // find a hero by base id alone.
            team.heroes[pos] = randomHero(random, 20000 + pos);
        }
        const auto waves = random.between(1, 3);
        for (int w = 0; w < waves; ++w) {
            std::map<int, int> wave;
            const auto foes = random.between(1, 6);
            for (int i = 0; i < foes; ++i) {
                // Positions can repeat here, and a later monster replaces an earlier one:
                // positions 2, 5, 2 leave two monsters. A wave therefore has at least one monster,
                // but maybe fewer than foes.
                wave[static_cast<int>(random.between(1, 6))] = monsterIds[static_cast<std::size_t>(
                    random.between(0, static_cast<std::int64_t>(monsterIds.size()) - 1))];
            }
            team.waves.push_back(wave);
        }
        return team;
    }

    static std::shared_ptr<battle::EntityBase> makeHero(const Hero& hero, std::optional<double> hp = {},
                                                        std::optional<double> total = {}) {
        auto fighter = battle::BattleGuard::create(BT::ATTACKER, hero.record);
        // Works on a copy, so a recorded total does not alter the team's own hero.
        auto attrs = hero.attrs;
        if (total) attrs["hp"] = *total;
        model::BattleEncryptAttrData holder;
        holder.setIsEncrypt(false);
        holder.setClientAttrs(attrs);
        fighter->setBaseAttrData(holder);
        // Read after the override above: with neither argument the hero starts at its full hp,
        // with a total of 2000 and hp of 1500 it starts at 1500 of 2000.
        fighter->setCurrentHp(hp.value_or(attrs["hp"]), false, true);
        return fighter;
    }

    // A fought battle of the team, its fighters numbered from 1.
    battle::BattleSetup setupOf(const Team& team, std::uint64_t seed, battle::BattleOutcome& outcome) const {
        battle::BattleSetup setup;
        setup.id = 50000;
        setup.subId = 1;
        setup.seed = seed;
        setup.maxRound = 30;
        setup.outcome = &outcome;
        setup.allyRole = battle::ReportRole{"Tester \"one\"", 10, 3};
        // Numbering runs over the heroes by position, then on through the waves without
        // restarting. With three heroes, the first monster of the first wave is 4.
        int next = 0;
        for (const auto& [pos, hero] : team.heroes)
            setup.allies.push_back({makeHero(hero), ++next, pos, BT::ROLE, hero.record.baseId});
        for (const auto& wave : team.waves) {
            battle::WaveSetup made;
            made.roleJoinType = model::BattleJoinType::RUN;
            made.monsterJoinType = model::BattleJoinType::JUMP;
            for (const auto& [pos, baseId] : wave)
                made.enemies.push_back({battle::Monster::create(BT::STRIKER, baseId), ++next, pos, BT::MONSTER, 0});
            setup.waves.push_back(std::move(made));
        }
        // Depends on nothing but wave and round, so it gives the same chains each time. Wave 1,
        // round 2 gives red (3 % 3 = 0), 3 stones (5 % 5 = 0) and 0; round 3 gives blue, 7 stones
        // and 10.
        setup.chain = [](int wave, int round) {
            static constexpr int colors[] = {Color::RED, Color::BLUE, Color::PURPLE};
            static constexpr int stones[] = {3, 7, 9, 4, 6};
            return battle::GemColorData{colors[(wave + round) % 3], stones[(wave * 3 + round) % 5],
                                        static_cast<double>(round % 3 == 0 ? 10 : 0)};
        };
        return setup;
    }

    // The replay of a record: the heroes from the team's records, the monsters by base id, ids as recorded.
    battle::BattleSetup replayOf(const Team& team, const model::BattlePlayReportData& reader,
                                 battle::BattleOutcome& outcome) const {
        battle::BattleSetup setup;
        setup.id = 50000;
        setup.subId = 1;
        setup.maxRound = 30;
        setup.replay = &reader;
        setup.outcome = &outcome;
        std::map<int, const Hero*> byBase;
        for (const auto& [pos, hero] : team.heroes)
            byBase[hero.record.baseId] = &hero;
        for (const auto& entry : reader.getAllyTeamList()) {
            // Besides dropping entries that match no hero, this keeps the byBase lookup below from
            // inserting a null pointer and dereferencing it.
            if (!entry.baseInfo || byBase.count(entry.baseInfo->id) == 0) continue;
            setup.allies.push_back({makeHero(*byBase[entry.baseInfo->id], entry.baseInfo->hp, entry.baseInfo->totalHp),
                                    entry.id, entry.position, BT::ROLE, entry.baseInfo->id});
        }
        // Just the number of waves is set. Their enemy lists stay empty, and buildWave makes the
        // fighters from the record.
        setup.waves.resize(team.waves.size());
        // Captures the reader by reference and runs after this method has returned, so the reader
        // must live as long as the setup. A wave without a recorded list gives an empty side.
        setup.buildWave = [&reader](int wave) {
            std::vector<battle::FighterSpec> side;
            for (const auto& entry : reader.getEnemyTeamList(wave).value_or(std::vector<model::RecordedFighter>{})) {
                if (entry.baseId)
                    side.push_back({battle::Monster::create(BT::STRIKER, *entry.baseId), entry.id, entry.position,
                                    BT::MONSTER, 0});
            }
            return side;
        };
        return setup;
    }

    std::vector<int> activeSkills;
    std::vector<int> passiveSkills;
    std::vector<int> monsterIds;
};

}  // namespace flow_test
