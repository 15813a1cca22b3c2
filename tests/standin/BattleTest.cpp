#include <algorithm>
#include <set>
#include <vector>

#include "Battles.h"
#include "ServerFixture.h"
#include "common/Masking.h"
#include "common/RecordCompression.h"
#include "protocol/combat.pb.h"
#include "protocol/error_code.pb.h"
#include "standin/server/battle/BattleKinds.h"

namespace test {
namespace {

// A fresh role (the lead hero on front position 5) fights the sample stages: 10001 costs 6 energy, 1 when lost.
class BattleTest : public StandinTest {
protected:
    static pb::combat_start_rsp start(WireClient& player, int id, int diff) {
        return player.call<pb::combat_start_rsp>(battleStart(pb::combat_info::normal_dungeon, id, diff));
    }
};

TEST_F(BattleTest, AStartSendsTheMaskedFormationAndBoardThatTheClientNeeds) {
    auto player = newPlayer();
    const auto started = start(*player, 10001, 1);
    ASSERT_EQ(started.ret(), pb::msg_ret::success);
    EXPECT_NE(started.rand_seed(), 0);
    ASSERT_EQ(started.self_info().heroes_size(), 1);
    const auto& hero = started.self_info().heroes(0);
    EXPECT_EQ(hero.hero_id(), 10000);
    std::set<int> flags;
    double hp = 0;
    double hpMax = 0;
    for (const auto& attr : hero.attrs()) {
        flags.insert(attr.name());
        const auto plain = common::unmaskValue(attr.val(), started.encrypt_mask());
        ASSERT_TRUE(plain) << attr.name();
        if (attr.name() == pb::hp) hp = *plain;
        if (attr.name() == pb::hp_max) hpMax = *plain;
    }
    EXPECT_TRUE(flags.contains(pb::hp)) << "without flag 23 the hero starts dead";
    EXPECT_GT(hp, 0);
    EXPECT_EQ(hp, hpMax);
    // 16 to 19 opening stones whose first three share a colour, backup ids 1 to n, groups above 0.
    ASSERT_GE(started.init_gems_size(), 16);
    ASSERT_LE(started.init_gems_size(), 19);
    EXPECT_EQ(started.init_gems(0).type(), started.init_gems(2).type());
    for (int i = 0; i < started.backup_gems_size(); ++i)
        EXPECT_EQ(started.backup_gems(i).id(), static_cast<std::uint32_t>(i + 1));
    ASSERT_GT(started.round_gems_size(), 0);
    for (const int size : started.round_gems()) {
        EXPECT_GE(size, 6);
        EXPECT_LE(size, 9);
    }
    EXPECT_EQ(start(*player, 4242, 1).ret(), pb::msg_ret::err_combat_start);
}

TEST_F(BattleTest, AFreshRefillQueueIsDealtOnlyInAnOpenBattle) {
    auto player = newPlayer();
    EXPECT_EQ(player->call<pb::combat_gem_rsp>(pb::combat_gem_req()).ret(), pb::msg_ret::err_combat_start);
    ASSERT_EQ(start(*player, 10001, 1).ret(), pb::msg_ret::success);
    const auto refill = player->call<pb::combat_gem_rsp>(pb::combat_gem_req());
    ASSERT_EQ(refill.ret(), pb::msg_ret::success);
    ASSERT_GT(refill.backup_gems_size(), 0);
    for (int i = 0; i < refill.backup_gems_size(); ++i)
        EXPECT_EQ(refill.backup_gems(i).id(), static_cast<std::uint32_t>(i + 1));
    int taken = 0;
    for (const int size : refill.round_gems()) {
        EXPECT_GE(size, 6);
        EXPECT_LE(size, 9);
        taken += size;
    }
    EXPECT_GE(taken, refill.backup_gems_size());
}

TEST_F(BattleTest, AResultIsCheckedChargedAndSettledOnce) {
    auto player = newPlayer();
    const auto energy = snapshot(*player).base_info().assets().physical();
    const auto started = start(*player, 10001, 1);
    ASSERT_EQ(started.ret(), pb::msg_ret::success);
    auto forged = battleResult(started.rand_seed(), 1, 0);
    forged.mutable_combat_result()->set_dead_nums(3);
    EXPECT_EQ(player->call<pb::combat_result_rsp>(forged).ret(), pb::msg_ret::failed);
    auto wrongSeed = battleResult(started.rand_seed() + 1, 1, 0);
    EXPECT_EQ(player->call<pb::combat_result_rsp>(wrongSeed).ret(), pb::msg_ret::failed);

    // The win's 36 team experience stays below level 2, so no level's energy comes with it.
    const auto won = player->call<pb::combat_result_rsp>(battleResult(started.rand_seed(), 1, 1));
    ASSERT_EQ(won.ret(), pb::msg_ret::success);
    EXPECT_EQ(won.stars_num(), 2);
    EXPECT_FALSE(won.record_key().empty());
    EXPECT_EQ(won.assets().physical(), energy - 6);
    EXPECT_GT(won.must_size(), 0);
    EXPECT_EQ(won.hero_upgrades_size(), 1);
    EXPECT_EQ(won.ext().dungeon_info().grade(), 2);
    int awards = 0;
    for (const auto& card : won.free_reward_info())
        awards += card.is_award();
    EXPECT_EQ(won.free_reward_info_size(), 4);
    EXPECT_EQ(awards, 1);
    // The free prize is also among the rewards, so that it reaches the bag.
    bool inRewards = false;
    for (const auto& entry : won.reward_info())
        inRewards = inRewards || entry.base_id() == won.free_reward_info(0).card_info().base_id();
    EXPECT_TRUE(inRewards);
    // The battle is closed: a second result is refused and charges nothing.
    EXPECT_EQ(player->call<pb::combat_result_rsp>(battleResult(started.rand_seed(), 1, 1)).ret(),
              pb::msg_ret::err_combat_start);
    EXPECT_EQ(snapshot(*player).base_info().assets().physical(), energy - 6);

    // A lost battle charges the failure cost and gives nothing.
    const auto again = start(*player, 10001, 1);
    const auto lost = player->call<pb::combat_result_rsp>(battleResult(again.rand_seed(), 0, 1));
    ASSERT_EQ(lost.ret(), pb::msg_ret::success);
    EXPECT_EQ(lost.stars_num(), 0);
    EXPECT_EQ(lost.assets().physical(), energy - 7);
    EXPECT_EQ(lost.free_reward_info_size(), 0);
}

// The cards only shown beside the prize are the stage's other rewards, in the amounts the battle gives: the
// Glimmer Vault's gold card holds the won gold, not a bigger made-up sum, and its items come one at a time.
TEST_F(BattleTest, TheShownCardsAreTheStagesOtherRewardsAtTheBattlesAmounts) {
    constexpr int kGold = 50002;
    const std::set<int> vault{kGold, 40001, 50003};
    auto player = newPlayer();
    const auto started = start(*player, 10004, 1);
    ASSERT_EQ(started.ret(), pb::msg_ret::success);
    const auto won = player->call<pb::combat_result_rsp>(battleResult(started.rand_seed(), 1, 0));
    ASSERT_EQ(won.ret(), pb::msg_ret::success);
    int gold = 0;
    for (const auto& item : won.must())
        if (item.base_id() == kGold) gold = static_cast<int>(item.quantity());
    ASSERT_GT(gold, 0);
    for (const auto* row : {&won.free_reward_info(), &won.pay_reward_info()}) {
        ASSERT_EQ(row->size(), 4);
        const int prize = row->Get(0).card_info().base_id();
        std::set<int> shown;
        for (int i = 1; i < row->size(); ++i) {
            const auto& card = row->Get(i).card_info();
            shown.insert(card.base_id());
            EXPECT_TRUE(vault.contains(card.base_id())) << card.base_id();
            EXPECT_NE(card.base_id(), prize);
            EXPECT_EQ(static_cast<int>(card.quantity()), card.base_id() == kGold ? gold : 1) << card.base_id();
        }
        EXPECT_EQ(shown.size(), 2U) << "both of the stage's other rewards are shown";
    }
}

// The guide's first campaign battle has no stage row to reward it: its free prize is the battle's gold, and the
// cards beside each prize show three different common finds rather than the prize again.
TEST_F(BattleTest, AStagelessCardBattleShowsDifferentFindsBesideItsPrize) {
    auto player = newPlayer();
    const auto started = start(*player, 10000, 1);
    ASSERT_EQ(started.ret(), pb::msg_ret::success);
    const auto won = player->call<pb::combat_result_rsp>(battleResult(started.rand_seed(), 1, 0));
    ASSERT_EQ(won.ret(), pb::msg_ret::success);
    for (const auto* row : {&won.free_reward_info(), &won.pay_reward_info()}) {
        ASSERT_EQ(row->size(), 4);
        const int prize = row->Get(0).card_info().base_id();
        std::set<int> shown;
        for (int i = 1; i < row->size(); ++i) {
            shown.insert(row->Get(i).card_info().base_id());
            EXPECT_NE(row->Get(i).card_info().base_id(), prize);
        }
        EXPECT_EQ(shown.size(), 3U);
    }
}

// The Broken Gate's after-battle story brings Brother Aldwin: he joins at the stage's first win, not at a defeat
// before it nor at a later win, and the reply names him as a new hero with his skills.
TEST_F(BattleTest, TheFirstWinGivesTheHeroesOfTheStagesClosingStory) {
    constexpr int kAldwin = 10010;
    auto player = newPlayer();
    const auto fight = [&](int outcome) {
        const auto started = start(*player, 10001, 1);
        return player->call<pb::combat_result_rsp>(battleResult(started.rand_seed(), outcome, 0));
    };
    const auto owned = [&] {
        const auto role = snapshot(*player);
        const auto& heroes = role.hero_info().heros();
        return std::count_if(heroes.begin(), heroes.end(), [](const auto& hero) { return hero.base_id() == kAldwin; });
    };
    const auto lost = fight(0);
    ASSERT_EQ(lost.ret(), pb::msg_ret::success);
    EXPECT_EQ(lost.ext().hero_info().add_heroes_size(), 0);
    EXPECT_EQ(owned(), 0);

    const auto won = fight(1);
    ASSERT_EQ(won.ret(), pb::msg_ret::success);
    ASSERT_EQ(won.ext().hero_info().add_heroes_size(), 1);
    const auto& joined = won.ext().hero_info().add_heroes(0);
    EXPECT_EQ(joined.base_id(), kAldwin);
    EXPECT_EQ(joined.id(), kAldwin);
    EXPECT_EQ(joined.lev(), 1);
    EXPECT_EQ(joined.stars(), 1);
    EXPECT_EQ(joined.skills_size(), 6);
    EXPECT_EQ(owned(), 1);

    EXPECT_EQ(fight(1).ext().hero_info().add_heroes_size(), 0);
    EXPECT_EQ(owned(), 1);
}

// A won battle's team experience raises the level as a quest's does, and the new level brings its energy with it.
TEST_F(BattleTest, ALevelRisenInBattleBringsItsEnergy) {
    auto player = newPlayer();
    // Each win of 10001 costs 6 energy and gives 36 team experience; the first falls short of the 50 of level 2,
    // the second passes it with 22 to spare, and the level adds 6 energy: 60 - 2 x 6 + 6.
    pb::combat_result_rsp won;
    for (int i = 0; i < 2; ++i) {
        const auto started = start(*player, 10001, 1);
        ASSERT_EQ(started.ret(), pb::msg_ret::success);
        won = player->call<pb::combat_result_rsp>(battleResult(started.rand_seed(), 1, 0));
        ASSERT_EQ(won.ret(), pb::msg_ret::success);
    }
    EXPECT_EQ(won.team_base().lev(), 2);
    EXPECT_EQ(won.team_base().exp(), 22);
    EXPECT_EQ(won.assets().physical(), 54U);
}

// The developer commands that set a test's battle up: the energy that a start needs, and the stones of the boards.
TEST_F(BattleTest, TheDeveloperSetsTheEnergyAndTheFirstStonesOfTheNextBattles) {
    auto player = newPlayer();
    ASSERT_EQ(developer(*player, "energy 5").ret(), pb::msg_ret::success);
    EXPECT_EQ(snapshot(*player).base_info().assets().physical(), 5u);
    EXPECT_EQ(start(*player, 10001, 1).ret(), pb::msg_ret::err_not_physical);
    ASSERT_EQ(developer(*player, "energy 60").ret(), pb::msg_ret::success);

    // The colours go to the opening stones and then to the backup queue, and drawn stones follow them; every
    // start of the role begins the colours again, until "stones" alone draws them all.
    ASSERT_EQ(developer(*player, "stones 2x20 6 3x2").ret(), pb::msg_ret::success);
    std::vector<int> expected(20, pb::combat_gem::blue);
    expected.insert(expected.end(), {pb::combat_gem::color, pb::combat_gem::purple, pb::combat_gem::purple});
    for (int battle = 0; battle < 2; ++battle) {
        const auto started = start(*player, 10001, 1);
        ASSERT_EQ(started.ret(), pb::msg_ret::success);
        std::vector<int> first;
        for (const auto& gem : started.init_gems())
            first.push_back(gem.type());
        for (const auto& gem : started.backup_gems())
            first.push_back(gem.type());
        first.resize(expected.size() + 40);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), first.begin())) << "battle " << battle;
        EXPECT_FALSE(std::all_of(first.begin() + static_cast<long>(expected.size()), first.end(), [](int type) {
            return type == pb::combat_gem::purple;
        })) << "the stones after the colours are drawn";
    }
    ASSERT_EQ(developer(*player, "stones").ret(), pb::msg_ret::success);
    const auto drawn = start(*player, 10001, 1);
    EXPECT_FALSE(std::all_of(drawn.init_gems().begin(), drawn.init_gems().end(),
                             [](const auto& gem) { return gem.type() == pb::combat_gem::blue; }));

    // What is not understood changes nothing.
    for (const char* line :
         {"stones 7", "stones 0", "stones 2x0", "stones 2x301", "stones blue", "energy -1", "energy", "energy 10000"})
        EXPECT_NE(developer(*player, line).ret(), pb::msg_ret::success) << line;
}

TEST_F(BattleTest, AStartWantsEnergyAndAttempts) {
    auto player = newPlayer();
    // The treasure stage allows one attempt a day.
    const auto treasure = start(*player, 10004, 1);
    ASSERT_EQ(treasure.ret(), pb::msg_ret::success);
    EXPECT_GT(treasure.info().items_size(), 0);
    ASSERT_EQ(player->call<pb::combat_result_rsp>(battleResult(treasure.rand_seed(), 1, 0)).ret(),
              pb::msg_ret::success);
    EXPECT_EQ(start(*player, 10004, 1).ret(), pb::msg_ret::err_not_enough_num);
    // Difficulty 3 costs 18 a win: at the top team level, where a win brings no new level's energy, the wins go on
    // until less than that is left.
    ASSERT_EQ(developer(*player, "level 40").ret(), pb::msg_ret::success);
    ASSERT_EQ(developer(*player, "energy 40").ret(), pb::msg_ret::success);
    int code = pb::msg_ret::success;
    for (int i = 0; i < 10 && code == pb::msg_ret::success; ++i) {
        const auto hard = start(*player, 10001, 3);
        code = hard.ret();
        if (code == pb::msg_ret::success) {
            ASSERT_EQ(player->call<pb::combat_result_rsp>(battleResult(hard.rand_seed(), 1, 0)).ret(),
                      pb::msg_ret::success);
        }
    }
    EXPECT_EQ(code, pb::msg_ret::err_not_physical);
    EXPECT_LT(snapshot(*player).base_info().assets().physical(), 18u);
}

TEST_F(BattleTest, APaidCardIsChargedOnceAndRecordsAreKeptByKey) {
    auto player = newPlayer();
    const auto started = start(*player, 10001, 1);
    const auto won = player->call<pb::combat_result_rsp>(battleResult(started.rand_seed(), 1, 0));
    ASSERT_EQ(won.ret(), pb::msg_ret::success);
    const auto price = static_cast<std::uint32_t>(won.pay_card_loss_info().loss_value());
    const auto diamonds = won.assets().gold();
    const auto paid = player->call<pb::combat_pay_card_rsp>(pb::combat_pay_card_req());
    ASSERT_EQ(paid.ret(), pb::msg_ret::success);
    EXPECT_EQ(paid.assets().gold(), diamonds - price);
    ASSERT_EQ(paid.reward_info_size(), 1);
    EXPECT_EQ(player->call<pb::combat_pay_card_rsp>(pb::combat_pay_card_req()).ret(), pb::msg_ret::failed);

    const std::string text = "reportData = {version=\"1.0\",id=10001,subId=1}; return reportData";
    const auto packed = common::compressRecord(text);
    pb::combat_record_req upload;
    upload.set_type(1);
    upload.set_record_key(won.record_key());
    upload.set_bin_content(packed->cs);
    upload.set_size_before_zip(static_cast<std::int32_t>(packed->sourceLen));
    upload.set_size_after_zip(static_cast<std::int32_t>(packed->compressLen));
    ASSERT_EQ(player->call<pb::combat_record_rsp>(upload).ret(), pb::msg_ret::success);

    // Another player downloads it by its key.
    auto other = newPlayer();
    pb::combat_record_req download;
    download.set_type(2);
    download.set_record_key(won.record_key());
    const auto record = other->call<pb::combat_record_rsp>(download);
    ASSERT_EQ(record.ret(), pb::msg_ret::success);
    EXPECT_EQ(record.type(), 2);
    EXPECT_EQ(record.bin_content(), packed->cs);
    EXPECT_EQ(record.size_before_zip(), static_cast<std::int32_t>(packed->sourceLen));
    EXPECT_EQ(record.size_after_zip(), static_cast<std::int32_t>(packed->compressLen));
    download.set_record_key("no-such-key");
    EXPECT_EQ(other->call<pb::combat_record_rsp>(download).ret(), pb::msg_ret::err_combat_record_expire);
}

}  // namespace
TEST(BattleKindsTest, EveryKindButTheCampaignsIsDeclaredByItsFeature) {
    const auto* kinds = pb::combat_info::combat_type_descriptor();
    for (int i = 0; i < kinds->value_count(); ++i) {
        const int kind = kinds->value(i)->number();
        EXPECT_EQ(standin::BattleKinds::find(kind) != nullptr, kind != pb::combat_info::normal_dungeon)
            << kinds->value(i)->name();
    }
    // The resource dungeons' stages keep no progress of the player's; the lines are each kind's own.
    EXPECT_FALSE(standin::BattleKinds::find(pb::combat_info::res_dungeon)->keepsProgress);
    EXPECT_EQ(standin::BattleKinds::find(pb::combat_info::arena)->team, 1);
    EXPECT_EQ(standin::BattleKinds::find(pb::combat_info::glory)->team, 3);
    EXPECT_EQ(standin::BattleKinds::find(pb::combat_info::guild_combat)->team, 5);
}

}  // namespace test
