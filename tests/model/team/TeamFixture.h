/*
 * Gives team tests their tables and the recorders they read results from. SetUp writes the table
 * files first and then puts hooks on the ComSender and ToastSink singletons. A test next gives the
 * player heroes through own(), builds formations with line(), and reads what happened from sent,
 * toasts or sentOf(). Requests end at the transport hook, so a test plays the server itself and
 * supplies the replies.
 */
#pragma once
// A run with a small hero table and team-sprite table of our own: four heroes (10000, 10001 and 10004 front,
// 10002 back, 10003 middle), a sprite with levels 0 to 3 and stars 0 to 2, and team skills whose Assist tiers open at
// levels 1, 4, 7 and 10. Requests sent and toasts shown are collected.

#include <cstdint>
#include <string>
#include <vector>

#include "../item/CatalogueFixture.h"
#include "base/Clock.h"
#include "base/Owner.h"
#include "framework/ComSender.h"
#include "framework/ToastSink.h"
#include "model/hero/HeroManager.h"
#include "protocol/CommandOf.h"
#include "protocol/common.pb.h"
#include "protocol/hero.pb.h"
#include "protocol/role.pb.h"
#include "support/SentRequests.h"
#include "tables/ziv_hero_data.pb.h"
#include "tables/ziv_pet_data.pb.h"
#include "tables/ziv_team_data.pb.h"

namespace test {

// These ids serve as base_id in the hero table and, through own(), also as the id of the owned
// hero.
inline constexpr int kLead = 10000;
inline constexpr int kBrann = 10001;
inline constexpr int kLyra = 10002;
inline constexpr int kOrin = 10003;
inline constexpr int kSera = 10004;

class TeamFixture : public CatalogueFixture {
protected:
    void SetUp() override {
        tbl::ziv_hero_data heroes;
        for (auto [id, stand] : {std::pair{kLead, 1}, std::pair{kBrann, 1}, std::pair{kLyra, 3}, std::pair{kOrin, 2},
                                 std::pair{10004, 1}}) {
            auto* row = heroes.add_hero_base_rows();
            row->set_base_id(id);
            row->set_name("Hero " + std::to_string(id));
            // 1 is the front, 2 the middle and 3 the back. Team slots run the other way: the
            // manager tests expect a front hero in slot 5 or 6, the first middle one in 3 and the
            // first back one in 1.
            row->set_pos(stand);
            auto* base = heroes.add_base_attr_rows();
            base->set_base_id(id);
            base->set_hp_max(1000);
            base->set_atk(100);
            base->set_pdef(50);
        }
        writeTable("ziv_hero_data.dat", heroes);
        tbl::ziv_team_data team;
        for (int lev = 2; lev <= 5; ++lev) {
            auto* row = team.add_upgrade_data_rows();
            row->set_lev(lev);
            row->set_exp(100 * lev);
        }
        writeTable("ziv_team_data.dat", team);
        writeTable("ziv_pet_data.dat", petTable());

        auto& sender = framework::ComSender::getInstance();
        sender.useClock(clock);
        // Each request leaves a second later, so that none is taken for a repeat of the one before.
        sender.useTransport({owner, "wire", [this](std::uint32_t command, const std::string& bytes, int) {
                                 sent.push_back({command, bytes});
                                 clock.advance(1000);
                             }});
        sender.setSteps({.isGameStarted = {owner, "started", [] { return true; }}});
        framework::ToastSink::getInstance().setShow(
            {owner, "toast", [this](const std::string& text) { toasts.push_back(text); }});
    }

    static tbl::ziv_pet_data petTable() {
        tbl::ziv_pet_data pet;
        const auto skill = [&](int id, int level, int sort, int petLevel, int gold, int fc, const std::string& desc) {
            auto* row = pet.add_base_data_rows();
            row->set_id(id);
            row->set_name("Skill " + std::to_string(id));
            row->set_desc(desc);
            row->set_short_desc(desc);
            row->set_view_sort(sort);
            row->set_level(level);
            row->set_pet_level(petLevel);
            row->set_gold_cost(gold);
            // A skill counts with the value of its current level alone: 10000 at level 2 adds 20,
            // not 10 + 20.
            row->set_team_fc_add(fc);
        };
        // Display order is by view_sort, not by row order: 10001 (sort 1), 10000 (sort 2), 11000 (sort 3).
        skill(10000, 1, 2, 1, 100, 10, "Storage one");
        skill(10000, 2, 2, 5, 200, 20, "Storage two");
        skill(10001, 1, 1, 5, 100, 30, "Charge");
        // Standby slots open at each level, read at lev - 1: level 5 reads numHero[4], which is 2,
        // and level 7 reads 3. The largest value, 4, becomes the hero limit of the bench.
        const int numHero[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4};
        for (int lev = 1; lev <= 10; ++lev) {
            // The level 1 text is the template for the ten levels. Its first %d and first %s get
            // filled; the later %x, %n, %s and %d must come out as they stand.
            skill(11000, lev, 3, 3, 500, 5, lev == 1 ? "Opens %d; gives %s, stray %x %n %s %d" : "ignored");
            auto* assist = pet.add_assist_rows();
            assist->set_id(11000);
            assist->set_level(lev);
            // Counted in ten-thousandths: 1500 is shown as 15.0% and 550 as 5.5%.
            assist->set_attr_percent(lev == 1 ? 1500 : 550);
            assist->set_num_hero(numHero[lev - 1]);
        }
        for (int lev = 0; lev <= 3; ++lev) {
            auto* row = pet.add_levup_cost_rows();
            row->set_lev(lev);
            row->set_exp(100 * lev);
            row->set_base_id(lev == 0 ? 0 : 40030);
            row->set_num(1);
            // Hit points run 0, 10, 300, 30, so that level 2 read alone (300) can be told from
            // levels 0 to 2 added up (310).
            row->set_hp(lev == 2 ? 300 : 10 * lev);
            row->set_atk(5 * lev);
            row->set_defense(2 * lev);
        }
        for (int star = 0; star <= 2; ++star) {
            auto* row = pet.add_upgrade_cost_rows();
            row->set_star(star);
            row->set_base_id(star == 0 ? 0 : 40031);
            row->set_num(1);
            row->set_hp(star == 1 ? 100 : 0);
            row->set_act(10);
            row->set_defense(4);
            row->set_lucky(100 * star);
            row->set_growup(star == 1 ? 150 : 100);
        }
        return pet;
    }

    // Makes the player own these heroes, as the roster push does.
    static void own(std::initializer_list<int> ids) {
        pb::role_info_hero records;
        for (int id : ids) {
            auto* hero = records.add_heros();
            hero->set_id(id);
            hero->set_base_id(id);
            hero->set_lev(1);
            hero->set_stars(1);
        }
        model::HeroManager::getInstance().initHeroList(records.heros(), 1);
    }

    template <class Message>
    std::vector<Message> sentOf() const {
        return test::requestsOf<Message>(sent);
    }

    // Each pair is a team slot and a hero id. The slot is not the combat position: {5, kLead}
    // fights at position 1.
    static pb::team_combat_info line(std::initializer_list<std::pair<int, int>> heroes) {
        pb::team_combat_info combat;
        for (auto [pos, id] : heroes) {
            auto* hero = combat.add_heroes();
            hero->set_pos(pos);
            hero->set_hero_id(id);
        }
        return combat;
    }

    // Stands still until the transport hook moves it.
    base::ManualClock clock;
    base::Owner owner;
    std::vector<test::SentRequest> sent;
    std::vector<std::string> toasts;
};

}  // namespace test
