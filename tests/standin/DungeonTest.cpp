#include "Battles.h"
#include "ServerFixture.h"
#include "protocol/combat.pb.h"
#include "protocol/dungeon.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/res_dungeon.pb.h"

namespace test {
namespace {

// A fresh role on the sample campaign: Broken Gate (10001) costs 6 energy at NORMAL and 12 at HARD, where it
// allows 10 battles a day.
class DungeonTest : public StandinTest {
protected:
    // Wins a stage without losing a hero: three stars.
    static pb::combat_result_rsp win(WireClient& player, int id, int diff) {
        const auto started = player.call<pb::combat_start_rsp>(battleStart(pb::combat_info::normal_dungeon, id, diff));
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_EQ(started.ret(), pb::msg_ret::success);
        return player.call<pb::combat_result_rsp>(battleResult(started.rand_seed(), 1));
    }
    // Passes the count on unchecked, so that a test can also send one that the server refuses.
    static pb::dungeon_sweep_rsp sweep(WireClient& player, int id, int diff, int count) {
        pb::dungeon_sweep_req request;
        request.set_id(id);
        request.set_difficulty(diff);
        request.set_sweep_number(count);
        return player.call<pb::dungeon_sweep_rsp>(request);
    }
};

TEST_F(DungeonTest, AWinIsAttachedWithTheWholeOpenResourceListAndKeptInTheSnapshot) {
    auto player = newPlayer();
    const auto won = win(*player, 10001, 1);
    ASSERT_EQ(won.ret(), pb::msg_ret::success);
    ASSERT_TRUE(won.ext().has_dungeon_info());
    const auto& record = won.ext().dungeon_info();
    EXPECT_EQ(record.is_filled(), 1);
    EXPECT_EQ(record.base().dungeon_id(), 10001);
    EXPECT_EQ(record.grade(), 3);
    EXPECT_EQ(record.number(), 1);
    const auto kept = snapshot(*player).dungeon_info();
    ASSERT_EQ(kept.progs_normal_size(), 1);
    EXPECT_EQ(kept.progs_normal(0).grade(), 3);
    const auto holders = player->call<pb::res_dungeon_all_info_rsp>(pb::res_dungeon_all_info_req{});
    EXPECT_EQ(holders.ret(), pb::msg_ret::success);
    // The separate list request and the snapshot must agree on how many resource dungeons are
    // open.
    EXPECT_EQ(holders.dun_infos_size(), kept.open_res_duns_size());
}

TEST_F(DungeonTest, ASweepWantsThreeStarsAttemptsAndEnergyAndItsDrawIsPaidOnce) {
    auto player = newPlayer();
    // Three is an allowed count, so the missing three-star win alone causes this refusal.
    EXPECT_EQ(sweep(*player, 10001, 1, 3).ret(), pb::msg_ret::err_dungeon_leapfrog);
    ASSERT_EQ(win(*player, 10001, 1).ret(), pb::msg_ret::success);
    EXPECT_EQ(sweep(*player, 10001, 1, 2).ret(), pb::msg_ret::err_cfg_illegal);  // 1, 3 or 10
    // At the top team level the sweep's experience brings no new level's energy.
    ASSERT_EQ(developer(*player, "level 40").ret(), pb::msg_ret::success);
    // The command sets the energy and does not add to it: the sums below start from exactly 20.
    ASSERT_EQ(developer(*player, "energy 20").ret(), pb::msg_ret::success);
    // Ten battles at 6 energy need 60, and the role has 20.
    EXPECT_EQ(sweep(*player, 10001, 1, 10).ret(), pb::msg_ret::err_not_physical);
    const auto swept = sweep(*player, 10001, 1, 3);
    ASSERT_EQ(swept.ret(), pb::msg_ret::success);
    ASSERT_EQ(swept.number_reward_size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(swept.number_reward(i).sweep_number(), static_cast<std::uint32_t>(i + 1));
    // Three battles cost 18 of the 20 energy.
    EXPECT_EQ(swept.assets().physical(), 2u);
    EXPECT_TRUE(swept.has_team_base());
    // One battle won by hand and three swept. The refused sweeps added nothing.
    EXPECT_EQ(swept.ext().dungeon_info().number(), 4);

    // The draw costs the stage's price times the sweep's count, once.
    pb::dungeon_pay_card_req draw;
    draw.set_id(10001);
    draw.set_difficulty(1);
    draw.set_sweep_number(3);
    const auto gold = swept.assets().coin();
    const auto drawn = player->call<pb::dungeon_pay_card_rsp>(draw);
    ASSERT_EQ(drawn.ret(), pb::msg_ret::success);
    EXPECT_EQ(drawn.items_size(), 3);
    EXPECT_EQ(drawn.assets().coin() + 600, gold);  // 200 gold a battle; the stage drops no gold
    // The same request fails now, as the first draw has used up what the sweep offered.
    EXPECT_EQ(player->call<pb::dungeon_pay_card_rsp>(draw).ret(), pb::msg_ret::failed);
}

TEST_F(DungeonTest, AttemptsAreBoughtBackOnlyWhenUsedUpAndChestsOnlyWhenEarned) {
    auto player = newPlayer();
    // Enough for the twenty HARD battles, which take 240, and for the NORMAL ones after them.
    ASSERT_EQ(developer(*player, "energy 999").ret(), pb::msg_ret::success);
    pb::dungeon_buy_num_rep buy;
    buy.set_id(10001);
    buy.set_diff(2);
    // No attempt has been used yet, so there is nothing to buy back.
    EXPECT_EQ(player->call<pb::dungeon_buy_num_rsp>(buy).ret(), pb::msg_ret::err_cfg_illegal);
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(win(*player, 10001, 2).ret(), pb::msg_ret::success) << i;
    // At VIP level 0 one purchase a day, for 40 of the role's 100 diamonds.
    const auto bought = player->call<pb::dungeon_buy_num_rsp>(buy);
    ASSERT_EQ(bought.ret(), pb::msg_ret::success);
    EXPECT_EQ(bought.num(), 1);
    EXPECT_EQ(bought.assets().gold(), 60u);
    // The purchase sets the day's count back to 0, which makes room for ten more battles.
    EXPECT_EQ(bought.ext().dungeon_info().number(), 0);
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(win(*player, 10001, 2).ret(), pb::msg_ret::success) << i;
    // The attempts are used up again, so this time it is the daily limit of one purchase that
    // refuses.
    EXPECT_EQ(player->call<pb::dungeon_buy_num_rsp>(buy).ret(), pb::msg_ret::err_not_enough_num);

    pb::dungeon_chapter_clearance_reward_req chest;
    chest.mutable_chapter_info()->set_chapter(1);
    chest.mutable_chapter_info()->set_difficulty(1);
    chest.mutable_chapter_info()->set_type(2);
    // The twenty wins so far were at HARD and do not earn the NORMAL chest.
    EXPECT_EQ(player->call<pb::dungeon_chapter_clearance_reward_rsp>(chest).ret(), pb::msg_ret::err_dungeon_leapfrog);
    // Stage 10004 is not among the wins, and the chest opens without it.
    for (int id : {10001, 10002, 10003, 10005, 10006, 10007, 10008})
        ASSERT_EQ(win(*player, id, 1).ret(), pb::msg_ret::success) << id;
    const auto claimed = player->call<pb::dungeon_chapter_clearance_reward_rsp>(chest);
    ASSERT_EQ(claimed.ret(), pb::msg_ret::success);
    EXPECT_GT(claimed.items_size(), 0);
    EXPECT_EQ(player->call<pb::dungeon_chapter_clearance_reward_rsp>(chest).ret(), pb::msg_ret::err_not_enough_num);
    // Only the paid claim leaves a chapter record; the two refused ones add none.
    EXPECT_EQ(snapshot(*player).dungeon_info().chapter_info_size(), 1);
}

}  // namespace
}  // namespace test
