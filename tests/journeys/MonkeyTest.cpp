// The whole client under a monkey, against a stand-in server that refuses, delays, drops and cuts at random: for
// the fresh and the veteran role, seeded random taps, holds and drags from the town, with a check every hundred
// actions that a way back to town is there. Nothing may crash, report a problem or leave a screen that cannot be
// left. Where the server only refuses and delays, what the client holds at the end (its assets but energy, its
// bag, its heroes and its saved teams) is what a new login is told.
//
// TALSUN_MONKEY_ACTIONS sets the actions of the whole test (shared among its runs) and TALSUN_MONKEY_SEED the
// seed of every run, so that a failure's seed can be run again: TALSUN_MONKEY_SEED=7 test_journeys
// --gtest_filter=Journey.Monkey; TALSUN_MONKEY_ECHO=1 prints every action, and TALSUN_MONKEY_RUN=2 plays only the
// second run (1 to 4: fresh, veteran, then both again with drops and cuts), with the share of actions it has in
// the whole test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "protocol/error_code.pb.h"
#include "screens/battle/BattleSceneRunner.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/Monkey.h"
#include "support/Player.h"
#include "support/SignIn.h"

#include "StoneChains.h"
#include "StoryReading.h"
#include "journeys/arena/ArenaPlay.h"

namespace {

constexpr int kDefaultActions = 1200;  // the whole test's, in the suite
// Chances in ten-thousandths a request.
constexpr int kRefuse = 800;
constexpr int kDelay = 1500;
constexpr int kDrop = 300;
constexpr int kCut = 200;

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::strtoull(text, nullptr, 10);
}

// The process's peak resident memory in MiB since the last reset, which starts each run's count afresh; 0 where
// the system does not tell.
void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
double peakMemoryMib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream words(line);
        std::string key;
        double kib = 0;
        if (words >> key >> kib && key == "VmHWM:") return kib / 1024;
    }
    return 0;
}

// What the client holds of the role that a new login must agree with, one fact a line; energy is left out,
// since it comes back with time.
std::string holdings() {
    std::string text;
    const auto line = [&text](const std::string& fact) { text += fact + "\n"; };
    auto& role = model::CharacterManager::getInstance();
    const auto& assets = role.getAssetData();
    line("gold " + std::to_string(assets.getGold()) + ", diamonds " + std::to_string(assets.getDiamond()) +
         ", skill points " + std::to_string(assets.getSkillPoint()) + ", arena " +
         std::to_string(assets.getArenaPoint()) + ", glory " + std::to_string(assets.getGloryPoint()) + ", tower " +
         std::to_string(assets.getTowerPoint()) + ", donated " + std::to_string(assets.getDonate()) + "/" +
         std::to_string(assets.getDonateTotal()));
    line("team level " + std::to_string(role.getTeamData().getLev()) + " exp " +
         std::to_string(role.getTeamData().getExp()));
    auto& items = model::ItemManager::getInstance();
    std::vector<int> ids;
    for (const auto& [id, item] : items.getAllBagItems())
        ids.push_back(id);
    std::ranges::sort(ids);
    for (int id : ids) {
        const auto& item = items.getAllBagItems().at(id);
        line("item " + std::to_string(id) + ": base " + std::to_string(item->mode ? item->mode->base_id : 0) + " x" +
             std::to_string(item->quantity) + ", enhanced " + std::to_string(item->powered_lev) + ", enchanted " +
             std::to_string(item->enchant_lev) + "/" + std::to_string(item->enchant_energy));
    }
    for (const auto& [baseId, hero] : model::HeroManager::getInstance().getHeroCatalogue()) {
        if (!hero.isOwned()) continue;
        std::string skills;
        for (const auto& skill : hero.default_skills)
            skills += " " + std::to_string(skill.skill_lev);
        for (const auto& skill : hero.pas_skills)
            skills += " " + std::to_string(skill.skill_lev);
        line("hero " + std::to_string(baseId) + ": level " + std::to_string(hero.cur_lev) + " exp " +
             std::to_string(hero.exp) + ", stars " + std::to_string(hero.cur_stars) + ", skills" + skills);
    }
    auto& teams = model::TeamManager::getInstance();
    for (auto type : model::kAllTeamTypes) {
        if (type == model::TeamType::PLOT) continue;
        std::string slots;
        for (const auto& [slot, heroId] : teams.transHero2posList(type))
            slots += " " + std::to_string(slot) + ":" + std::to_string(heroId);
        line("team " + std::to_string(static_cast<int>(type)) + ":" + slots);
    }
    return text;
}

// Every formation as the server keeps it: a formation that the client has not asked for yet (the arena's, the
// Sky Altar's) is known only once a window asks, so both sides of a comparison ask for all of them first.
void askTeams(test::Player& player) {
    auto& teams = model::TeamManager::getInstance();
    for (auto type : model::kAllTeamTypes) {
        if (type == model::TeamType::PLOT || type == model::TeamType::Normal) continue;
        teams.reqTeamAllInfo(type, true);
        player.advance(0.3);
    }
    player.advance(1);
}

// Where no control leads back, a person plays on: reads on through a story once its text has typed, and draws a
// chain when the battle waits for one, as in the opening battle, which cannot be left.
std::string playOn(test::Player& player) {
    if (journeys::storyOnScreen() != 0) {
        auto dialogue = player.find("img_clicklab");
        if (!journeys::storyTyped() || !dialogue || !dialogue->isTouchEnabled() || !player.touchPoint(*dialogue))
            return {};
        return player.tap(dialogue) ? "read on" : std::string();
    }
    if (!journeys::awaitsChain()) return {};
    const auto chain = journeys::reachableChain(*screens::BattleSceneRunner::getInstance().board());
    if (chain.size() < 3) return {};
    return player.dragThrough(chain) ? "draw a chain of " + std::to_string(chain.size()) : std::string();
}

struct MonkeyRun {
    const char* role;
    bool breaks;  // whether the server also drops answers and cuts connections
};

void monkeyRun(const MonkeyRun& run, std::uint64_t seed, int actions) {
    SCOPED_TRACE(std::string("role ") + run.role + (run.breaks ? ", drops and cuts" : ", refusals and delays") +
                 ", seed " + std::to_string(seed));
    const auto folder =
        std::filesystem::temp_directory_path() / ("talsun-monkey-" + std::to_string(getpid()) + "-" + run.role);
    std::filesystem::remove_all(folder);
    test::Account account;
    std::string held;
    std::string trail;
    resetPeakMemory();
    const auto started = std::chrono::steady_clock::now();
    {
        test::Player player({.role = run.role, .seed = seed, .dataDir = folder});
        ASSERT_TRUE(test::signIn(player, account));
        player.advance(2);
        auto& controls = player.server().controls();
        controls.setRandomFaults(standin::RandomFaults{
            .seed = seed,
            .refuse = kRefuse,
            .delay = kDelay,
            .drop = run.breaks ? kDrop : 0,
            .cut = run.breaks ? kCut : 0,
            // Plain refusals, and ones after which the client asks for its bag or quests again.
            .refuseCodes = {pb::msg_ret::failed, pb::msg_ret::err_not_enough_gold, pb::msg_ret::err_item_illegal,
                            pb::msg_ret::err_task_reward_picked},
        });
        test::Monkey monkey(player, {.seed = seed,
                                     .echo = envNumber("TALSUN_MONKEY_ECHO", 0) != 0,
                                     .playOn = [&player] { return playOn(player); }});
        const bool lasted = monkey.run(actions);
        const auto drawn = controls.drawn();
        controls.setRandomFaults(std::nullopt);
        std::cout << "[monkey] role " << run.role << " seed " << seed << ": " << monkey.actions() << " actions, "
                  << monkey.leaves() << " ways back, faults " << drawn.refused << " refused, " << drawn.delayed
                  << " delayed, " << drawn.dropped << " dropped, " << drawn.cut << " cut, "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() << " s, peak "
                  << peakMemoryMib() << " MiB\n";
        ASSERT_TRUE(lasted);
        ASSERT_TRUE(monkey.backToTown());
        // Every delayed answer arrives, and whatever a resend is still to fetch is fetched.
        player.advance(5);
        ASSERT_TRUE(monkey.backToTown());
        askTeams(player);
        held = holdings();
        trail = monkey.trail();
    }
    if (run.breaks) return;
    test::Player player({.role = run.role, .seed = seed, .dataDir = folder});
    ASSERT_TRUE(test::signIn(player, account));
    player.advance(2);
    askTeams(player);
    EXPECT_EQ(held, holdings()) << "what the client held differs from what a new login is told; " << trail;
    std::filesystem::remove_all(folder);
}

}  // namespace

TEST(Journey, Monkey) {
    const MonkeyRun runs[] = {{"fresh", false}, {"veteran", false}, {"fresh", true}, {"veteran", true}};
    const auto total = static_cast<int>(envNumber("TALSUN_MONKEY_ACTIONS", kDefaultActions));
    const auto seed = envNumber("TALSUN_MONKEY_SEED", 1);
    const auto only = envNumber("TALSUN_MONKEY_RUN", 0);
    // Each run on its own: a failure in one leaves the others to find theirs.
    for (std::size_t k = 0; k < std::size(runs); ++k)
        if (only == 0 || only == k + 1)
            monkeyRun(runs[k], seed, std::max(1, total / static_cast<int>(std::size(runs))));
}

// An arena battle has no pause button and no other way out: the monkey's way back plays it out, against a server
// that refuses and delays, until its result (or the refused result's box) leads back to town. A battle of ten rounds
// and more takes the way back more than its sixty taps, as the seed's run of the veteran met at action 43,900.
TEST(Journey, MonkeyArenaBattle) {
    const auto seed = envNumber("TALSUN_MONKEY_SEED", 1);
    test::Player player({.role = "veteran", .seed = seed});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(journeys::tapArenaBuilding(player));
    ASSERT_TRUE(journeys::arenaShowsOpponents(player));
    player.advance(1);
    ASSERT_TRUE(player.tap(journeys::arenaView()->enemyItems()[0]->challengeButton()));
    ASSERT_TRUE(
        player.waitFor([] { return framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Team_View.name); },
                       "the formation window"));
    player.advance(1);
    ASSERT_TRUE(player.tap("batlle_cfm_btn"));
    auto& battles = model::BattleManager::getInstance();
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle(); }, "the arena battle", 10));
    EXPECT_EQ(player.find("battle_pause_btn"), nullptr) << "an arena battle has no pause button";

    auto& controls = player.server().controls();
    controls.setRandomFaults(standin::RandomFaults{.seed = seed, .refuse = kRefuse, .delay = kDelay});
    test::Monkey monkey(player, {.seed = seed, .playOn = [&player] { return playOn(player); }});
    ASSERT_TRUE(monkey.backToTown());
    controls.setRandomFaults(std::nullopt);
    EXPECT_FALSE(battles.isBattle());
    EXPECT_GT(battles.getRoundIndex(), 1) << "the battle was played out, round after round";
}
