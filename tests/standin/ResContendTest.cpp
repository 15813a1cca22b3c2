// The resource dungeons on the server: a stage has one holder at a time, every player sees the same holder, the
// holder's store fills from its production rate up to a full store, and a gather empties it into the assets; the
// owned guards are listed, placed and raised; a plunder files both players' records and tells the one who lost; a
// made-up player takes back a stage held too long.

#include <vector>

#include "ServerFixture.h"
#include "base/Clock.h"
#include "common/BattleChecksum.h"
#include "protocol/combat.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/res_dungeon.pb.h"
#include "protocol/role.pb.h"
#include "standin/server/rescontend/ResContend.h"

namespace test {
namespace {

// The sample vault 90000 produces 3600 gold an hour and starts in a made-up player's hands; the mine 90001 starts
// with its guardians.
constexpr int kVault = 90000;
constexpr int kMine = 90001;

class ResContendServerTest : public StandinTest {
protected:
    const base::Clock* clock() const override { return &manual; }

    static pb::combat_result_rsp take(WireClient& player, int id) {
        pb::combat_start_req start;
        start.mutable_info()->set_type(pb::combat_info::res_dungeon);
        start.mutable_info()->set_dun_id(id);
        start.mutable_info()->set_dun_difficulty(1);
        const auto started = player.call<pb::combat_start_rsp>(start);
        EXPECT_EQ(started.ret(), pb::msg_ret::success);
        pb::combat_result_req result;
        auto& outcome = *result.mutable_combat_result();
        outcome.set_combat_result(1);
        outcome.set_dead_nums(0);
        outcome.set_rand_seed(started.rand_seed());
        outcome.set_checksum(common::battleResultChecksum(common::battleResultText(started.rand_seed(), 1, 0)));
        return player.call<pb::combat_result_rsp>(result);
    }
    static pb::res_dungeon_info state(WireClient& player, int id = kVault) {
        pb::res_dungeon_info_req request;
        request.set_base_id(id);
        const auto reply = player.call<pb::res_dungeon_info_rsp>(request);
        EXPECT_EQ(reply.ret(), pb::msg_ret::success);
        return reply.dun_info();
    }
    static pb::res_dungeon_pick_rsp gather(WireClient& player, int id = kVault) {
        pb::res_dungeon_pick_req request;
        request.set_base_id(id);
        return player.call<pb::res_dungeon_pick_rsp>(request);
    }
    mutable base::ManualClock manual{1767225600000};
};

TEST_F(ResContendServerTest, AStageHasOneHolderThatEveryPlayerSees) {
    auto first = newPlayer();
    auto second = newPlayer();
    const auto untaken = state(*first, kMine);
    EXPECT_EQ(untaken.status(), 0);
    EXPECT_EQ(untaken.lev(), 1);
    EXPECT_EQ(untaken.owner_id().uin(), 0);
    EXPECT_EQ(untaken.produce_rate(), 90);
    EXPECT_EQ(untaken.can_change_dun(), 0);
    const auto madeUp = state(*first);
    EXPECT_EQ(madeUp.status(), 2);
    EXPECT_EQ(madeUp.owner_name(), "Maren Ashgrove");
    EXPECT_EQ(madeUp.guards_size(), 3);

    ASSERT_EQ(take(*first, kVault).ret(), pb::msg_ret::success);
    const auto held = state(*first);
    EXPECT_EQ(held.status(), 1);
    EXPECT_EQ(held.lev(), 2);
    const auto seen = state(*second);
    EXPECT_EQ(seen.status(), 2);
    EXPECT_EQ(seen.owner_id().uin(), held.owner_id().uin());
    EXPECT_EQ(seen.owner_name(), snapshot(*first).base_info().base().name());
    EXPECT_EQ(seen.own_time(), 0);  // what the holder gathered is its own
    EXPECT_EQ(seen.can_pick_res(), 0);

    // The second player takes it: the first sees it lost, and its level rose again.
    const auto taken = take(*second, kVault);
    ASSERT_EQ(taken.ret(), pb::msg_ret::success);
    EXPECT_GT(taken.res_rob_info().res(), 0);
    // The one who lost, connected, is told at once how the stage now stands for him, for a window of it left open.
    const auto pushed = first->receive();
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->command, static_cast<std::uint32_t>(pb::commandOf<pb::role_notify_rsp>()));
    pb::role_notify_rsp push;
    ASSERT_TRUE(push.ParseFromString(pushed->body));
    EXPECT_EQ(push.ext().dungeon_info().res_dun_info().base_id(), kVault);
    EXPECT_EQ(push.ext().dungeon_info().res_dun_info().status(), 2);
    EXPECT_EQ(push.ext().dungeon_info().rob_res_duns_size(), 0) << "the plundered mark comes once, below";
    // He hears of the plunder with his next reply.
    pb::res_dungeon_info_req ask;
    ask.set_base_id(kVault);
    const auto lost = first->call<pb::res_dungeon_info_rsp>(ask);
    EXPECT_EQ(lost.dun_info().status(), 2);
    ASSERT_EQ(lost.ext().dungeon_info().rob_res_duns_size(), 1);
    EXPECT_EQ(lost.ext().dungeon_info().rob_res_duns(0), kVault);
    EXPECT_EQ(lost.ext().dungeon_info().res_dun_info().status(), 2);
    EXPECT_EQ(state(*second).status(), 1);
    EXPECT_EQ(state(*second).lev(), 3);
    EXPECT_EQ(gather(*first).ret(), pb::msg_ret::err_res_dungeon_not_held);
    // Both sides of the plunder are in the records.
    pb::res_dungeon_combat_req asked;
    asked.set_base_id(kVault);
    const auto records = first->call<pb::res_dungeon_combat_rsp>(asked);
    ASSERT_GE(records.combats_size(), 2);
    EXPECT_EQ(records.combats(0).side(), 0U);
    EXPECT_EQ(records.combats(0).combat_result(), 0);
    EXPECT_EQ(records.combats(0).res(), static_cast<std::uint32_t>(taken.res_rob_info().res()));
    EXPECT_EQ(records.combats(0).record_key(), taken.record_key());
    EXPECT_EQ(records.combats(1).side(), 1U);  // its own plunder of the made-up player
    EXPECT_EQ(records.combats(1).target().name(), "Maren Ashgrove");
}

TEST_F(ResContendServerTest, TheStoreFillsUpToFullAndAGatherEmptiesItIntoTheGold) {
    auto player = newPlayer();
    ASSERT_EQ(take(*player, kVault).ret(), pb::msg_ret::success);
    EXPECT_EQ(gather(*player).ret(), pb::msg_ret::err_in_cooldown);  // nothing produced yet

    manual.advance(900 * 1000);
    const auto quarter = state(*player);
    EXPECT_EQ(quarter.own_time(), 900);
    EXPECT_EQ(quarter.can_pick_res(), 900);
    EXPECT_EQ(quarter.left_produce_time(), standin::kMaxProduceSeconds - 900);

    const auto coin = snapshot(*player).base_info().assets().coin();
    const auto picked = gather(*player);
    ASSERT_EQ(picked.ret(), pb::msg_ret::success);
    EXPECT_EQ(picked.assets().coin(), coin + 900);
    EXPECT_EQ(picked.dun_info().can_pick_res(), 0);
    EXPECT_EQ(picked.dun_info().own_time(), 900);  // held on

    manual.advance(std::int64_t{standin::kMaxProduceSeconds + 3600} * 1000);
    const auto full = state(*player);
    EXPECT_EQ(full.left_produce_time(), 0);
    EXPECT_EQ(full.can_pick_res(), standin::kMaxProduceSeconds);

    // Held too long, the vault goes back to its made-up player, who plunders the store on the way.
    manual.advance(std::int64_t{standin::kRaidAfterSeconds} * 1000);
    pb::res_dungeon_info_req request;
    request.set_base_id(kVault);
    const auto raided = player->call<pb::res_dungeon_info_rsp>(request);
    ASSERT_EQ(raided.ret(), pb::msg_ret::success);
    EXPECT_EQ(raided.dun_info().status(), 2);
    EXPECT_EQ(raided.dun_info().owner_name(), "Maren Ashgrove");
    ASSERT_EQ(raided.ext().dungeon_info().rob_res_duns_size(), 1);
    EXPECT_EQ(raided.ext().dungeon_info().rob_res_duns(0), kVault);
    pb::res_dungeon_combat_req asked;
    asked.set_base_id(kVault);
    const auto records = player->call<pb::res_dungeon_combat_rsp>(asked);
    ASSERT_GE(records.combats_size(), 1);
    EXPECT_EQ(records.combats(0).side(), 0U);
    EXPECT_EQ(records.combats(0).combat_result(), 0);
    EXPECT_TRUE(records.combats(0).record_key().empty());  // nothing was fought that could be replayed
}

TEST_F(ResContendServerTest, AStageThatIsNoResourceDungeonIsRefused) {
    auto player = newPlayer();
    pb::res_dungeon_info_req request;
    request.set_base_id(10001);
    EXPECT_EQ(player->call<pb::res_dungeon_info_rsp>(request).ret(), pb::msg_ret::err_cfg_illegal);
    EXPECT_EQ(gather(*player, 10001).ret(), pb::msg_ret::err_illegal_target);
    pb::res_dungeon_change_req change;
    change.set_base_id(10001);
    EXPECT_EQ(player->call<pb::res_dungeon_change_rsp>(change).ret(), pb::msg_ret::err_illegal_target);
}

TEST_F(ResContendServerTest, AnotherOpponentIsOfferedOnlyWhileAMadeUpPlayerHoldsTheStage) {
    auto first = newPlayer();
    auto second = newPlayer();
    const auto change = [](WireClient& player, int id) {
        pb::res_dungeon_change_req request;
        request.set_base_id(id);
        return player.call<pb::res_dungeon_change_rsp>(request);
    };
    const auto guardTypes = [](const pb::res_dungeon_info& info) {
        std::vector<int> types;
        for (const auto& guard : info.guards())
            types.push_back(static_cast<int>(guard.base_id()));
        return types;
    };
    const auto before = state(*first);
    EXPECT_EQ(before.can_change_dun(), 1);
    const auto changed = change(*first, kVault);
    ASSERT_EQ(changed.ret(), pb::msg_ret::success);
    // The next made-up player takes the vault over with his own guards; its level stays, and everyone sees him.
    EXPECT_EQ(changed.dun_info().status(), 2);
    EXPECT_EQ(changed.dun_info().owner_name(), "Tobin Reedwater");
    EXPECT_EQ(changed.dun_info().lev(), before.lev());
    EXPECT_EQ(changed.dun_info().can_change_dun(), 1);
    EXPECT_EQ(changed.dun_info().guards_size(), 3);
    EXPECT_NE(guardTypes(changed.dun_info()), guardTypes(before));
    EXPECT_EQ(state(*second).owner_name(), "Tobin Reedwater");
    // The made-up player of the cellar holds another stage: the next change passes him by.
    EXPECT_EQ(state(*first, 90002).owner_name(), "Elsa of the Fen");
    EXPECT_EQ(change(*first, kVault).dun_info().owner_name(), "Grim Halloway");

    // Refused, with nothing changed: a stage that nobody holds, one that the player holds, one that another real
    // player holds.
    const auto untaken = state(*first, kMine);
    EXPECT_EQ(untaken.can_change_dun(), 0);
    EXPECT_EQ(change(*first, kMine).ret(), pb::msg_ret::err_illegal_target);
    EXPECT_EQ(state(*first, kMine).SerializeAsString(), untaken.SerializeAsString());
    ASSERT_EQ(take(*first, kVault).ret(), pb::msg_ret::success);
    const auto held = state(*first);
    EXPECT_EQ(held.can_change_dun(), 0);
    EXPECT_EQ(change(*first, kVault).ret(), pb::msg_ret::err_illegal_target);
    const auto seen = state(*second);
    EXPECT_EQ(seen.can_change_dun(), 0);
    EXPECT_EQ(change(*second, kVault).ret(), pb::msg_ret::err_res_dungeon_held_by_player);
    EXPECT_EQ(state(*second).SerializeAsString(), seen.SerializeAsString());
    EXPECT_EQ(state(*first).owner_id().uin(), held.owner_id().uin());
}

class VeteranContendTest : public ResContendServerTest {
protected:
    std::string role() const override { return "veteran"; }
    static pb::res_dungeon_idle_guards_rsp owned(WireClient& player, int id = 0) {
        pb::res_dungeon_idle_guards_req request;
        request.set_base_id(id);
        return player.call<pb::res_dungeon_idle_guards_rsp>(request);
    }
    static pb::res_dungeon_assign_guards_rsp assign(WireClient& player, int id,
                                                    std::initializer_list<std::pair<int, int>> guards) {
        pb::res_dungeon_assign_guards_req request;
        request.set_base_id(id);
        for (const auto& [guard, slot] : guards) {
            auto& entry = *request.add_guards();
            entry.set_base_id(guard);
            entry.set_pos(slot);
        }
        return player.call<pb::res_dungeon_assign_guards_rsp>(request);
    }
    static pb::res_dungeon_upgrade_rsp upgrade(WireClient& player, int guard) {
        pb::res_dungeon_upgrade_req request;
        request.set_base_id(guard);
        return player.call<pb::res_dungeon_upgrade_rsp>(request);
    }
};

TEST_F(VeteranContendTest, GuardsArePlacedOnlyOnAHeldStageAndRiseWithTheirCards) {
    auto player = newPlayer();
    const auto list = owned(*player);
    ASSERT_EQ(list.ret(), pb::msg_ret::success);
    ASSERT_EQ(list.all_guards_size(), 2);
    EXPECT_EQ(list.all_guards(0).exp(), 6);
    // Not the player's stage: refused.
    EXPECT_EQ(assign(*player, kVault, {{20000, 5}}).ret(), pb::msg_ret::err_illegal_target);
    const auto taken = take(*player, kVault);
    ASSERT_EQ(taken.ret(), pb::msg_ret::success);
    // The won battle brought a card of a type not owned yet.
    ASSERT_EQ(taken.ext().dungeon_info().new_res_dun_guard_base_ids_size(), 1);
    EXPECT_EQ(taken.ext().dungeon_info().new_res_dun_guard_base_ids(0), 20002);
    EXPECT_EQ(taken.ext().dungeon_info().res_dun_info().status(), 1);
    EXPECT_EQ(owned(*player).all_guards_size(), 3);
    // A guard not owned, a slot off the six, a slot given twice: refused, and nothing is placed.
    for (const auto& refused : {assign(*player, kVault, {{20003, 5}}), assign(*player, kVault, {{20000, 7}}),
                                assign(*player, kVault, {{20000, 5}, {20001, 5}})})
        EXPECT_EQ(refused.ret(), pb::msg_ret::err_illegal_target);
    EXPECT_EQ(owned(*player, kVault).guards_size(), 0);
    const auto placed = assign(*player, kVault, {{20000, 5}, {20000, 6}, {20001, 3}});
    ASSERT_EQ(placed.ret(), pb::msg_ret::success);
    EXPECT_EQ(placed.base_id(), kVault);
    const auto listed = owned(*player, kVault);
    EXPECT_EQ(listed.guards_size(), 3);
    EXPECT_EQ(listed.lev(), 2);
    EXPECT_EQ(state(*player).guards_size(), 3);

    // Short of cards: refused and nothing paid; with them, a star for five cards and 5000 gold.
    const auto coin = snapshot(*player).base_info().assets().coin();
    EXPECT_EQ(upgrade(*player, 20001).ret(), pb::msg_ret::err_not_enough_item);
    EXPECT_EQ(upgrade(*player, 20003).ret(), pb::msg_ret::err_illegal_target);
    const auto risen = upgrade(*player, 20000);
    ASSERT_EQ(risen.ret(), pb::msg_ret::success);
    EXPECT_EQ(risen.guard().stars(), 2);
    EXPECT_EQ(risen.guard().exp(), 1);
    EXPECT_EQ(risen.assets().coin(), coin - 5000);
    EXPECT_EQ(snapshot(*player).dungeon_info().res_dun_guard_base_ids_size(), 3);
}

TEST_F(VeteranContendTest, APlayersPlacedGuardsDefendItsStage) {
    auto holder = newPlayer();
    auto raider = newPlayer();
    ASSERT_EQ(take(*holder, kMine).ret(), pb::msg_ret::success);
    pb::combat_start_req start;
    start.mutable_info()->set_type(pb::combat_info::res_dungeon);
    start.mutable_info()->set_dun_id(kMine);
    start.mutable_info()->set_dun_difficulty(1);
    // No guard placed yet: the keepers defend it.
    auto started = raider->call<pb::combat_start_rsp>(start);
    EXPECT_EQ(started.info().res_dungeon_status(), 0);
    EXPECT_EQ(started.guards_size(), 0);
    ASSERT_EQ(assign(*holder, kMine, {{20000, 5}, {20001, 1}}).ret(), pb::msg_ret::success);
    started = raider->call<pb::combat_start_rsp>(start);
    EXPECT_EQ(started.info().res_dungeon_status(), 2);
    ASSERT_EQ(started.guards_size(), 2);
    EXPECT_EQ(started.guards(0).base_id(), 20000);
    EXPECT_EQ(started.guards(0).pos(), 5);
    EXPECT_GT(started.guards(0).attrs_size(), 0);
}

}  // namespace
}  // namespace test
