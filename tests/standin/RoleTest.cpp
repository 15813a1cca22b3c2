/*
 * Checks what a role looks like to its client: the full snapshot, the daily reset record, the
 * effect of developer commands, and the templates that new roles are made from. The tests on a
 * running server log a new player in and compare replies with each other, since a change may show
 * in the snapshot, in the ext part of a reply or in a push. The template tests need no server and
 * call makeRole directly.
 */
#include <google/protobuf/util/message_differencer.h>

#include "ServerFixture.h"
#include "standin/server/RoleTemplates.h"
#include "standin/server/ServerClock.h"
#include "standin/server/Tables.h"
#include "tables/ziv_vip_data.pb.h"

namespace test {
namespace {

using RoleTest = StandinTest;

// The has_ checks matter beside the value checks: a field that was left out would also read as 0,
// so only its presence shows that the server sent it.
TEST_F(RoleTest, SnapshotIsWholeAndCarriesNoExt) {
    auto player = newPlayer();
    const auto role = snapshot(*player);
    ASSERT_EQ(role.ret(), pb::msg_ret::success);
    EXPECT_FALSE(role.has_ext());
    const auto& base = role.base_info();
    // A fresh role has still to choose its gender and name; both flags are sent.
    EXPECT_TRUE(base.has_s_sex());
    EXPECT_TRUE(base.has_s_name());
    EXPECT_EQ(base.s_sex(), 0);
    EXPECT_EQ(base.s_name(), 0);
    EXPECT_EQ(base.base().acct_id(), std::to_string(player->account));
    EXPECT_GT(role.system_info().open_day(), 0);
    EXPECT_GT(role.system_info().time(), 0);
    EXPECT_GT(role.fetch_reset_info_time(), 0);
    EXPECT_TRUE(role.has_physical_info());
    EXPECT_TRUE(role.has_team_info());
    EXPECT_GT(role.hero_info().heros_size(), 0);
    // All ten balances travel, zeros too.
    const auto* descriptor = pb::role_assets::descriptor();
    // Walks the message's descriptor instead of naming the fields, so a balance added to
    // role_assets later is checked without a change here.
    for (int i = 0; i < descriptor->field_count(); ++i)
        EXPECT_TRUE(base.assets().GetReflection()->HasField(base.assets(), descriptor->field(i)))
            << descriptor->field(i)->name();
}

// An id that is one off the player's own account is refused. The same request object is then
// corrected: the zone id stays set, a channel id joins it, and the player's own uin makes it
// succeed.
TEST_F(RoleTest, SnapshotRefusesAnotherRolesId) {
    auto player = newPlayer();
    pb::role_info_req request;
    request.mutable_rid()->set_uin(static_cast<std::int32_t>(player->account) + 1);
    request.mutable_rid()->set_zone_id(kNewestZone);
    EXPECT_EQ(player->call<pb::role_info_rsp>(request).ret(), pb::msg_ret::err_illegal_target);
    request.mutable_rid()->set_uin(static_cast<std::int32_t>(player->account));
    request.mutable_rid()->set_channel_id(1);
    EXPECT_EQ(player->call<pb::role_info_rsp>(request).ret(), pb::msg_ret::success);
}

TEST_F(RoleTest, ResetsTheDayAtFiveOnceAndHoldsTheRecordBackFromTheSnapshot) {
    auto player = newPlayer();
    // Move to a minute before the next day begins, then past it.
    const auto first = heartbeat(*player);
    // The time below is worth reading only if this part of ext was filled; otherwise the sums
    // would start from 0.
    ASSERT_TRUE(first.ext().system_info().is_filled());
    const std::int64_t now = first.ext().system_info().time();
    // The start of the day that holds the moment 24 hours from now is the next boundary. With days
    // that begin at 05:00, 14:00 gives 15 hours (54000) and 03:00 gives 2 hours (7200).
    const std::int64_t toBoundary = standin::dayStart(now + 86400) - now;
    ASSERT_EQ(developer(*player, "clock +" + std::to_string(toBoundary - 60)).ret(), pb::msg_ret::success);
    EXPECT_FALSE(heartbeat(*player).ext().has_global_info()) << "the day has not ended yet";
    // From 60 seconds before the boundary, two minutes lead to 60 seconds after it.
    ASSERT_EQ(developer(*player, "clock +2m").ret(), pb::msg_ret::success);

    // The snapshot already shows the new day but carries no ext; the record waits for the next reply.
    const auto role = snapshot(*player);
    EXPECT_FALSE(role.has_ext());
    // The snapshot must come before this heartbeat: the record goes out once, with the first reply
    // that can carry it, and the test shows that the snapshot didn't use it up.
    const auto beat = heartbeat(*player);
    ASSERT_EQ(beat.ret(), pb::msg_ret::success);
    const auto& reset = beat.ext().global_info();
    EXPECT_EQ(reset.is_filled(), 1);
    EXPECT_TRUE(reset.has_physical());
    EXPECT_TRUE(reset.has_dungeon());
    EXPECT_TRUE(reset.has_boxdraw());
    EXPECT_TRUE(reset.has_guild());
    EXPECT_TRUE(reset.has_task());
    EXPECT_EQ(reset.arena().srv_left_num(), 5);
    // The server's clock runs on with the real one between the steps: a minute past the boundary, and a little.
    const std::int64_t told = beat.ext().system_info().time();
    // The two clock steps add toBoundary - 60 and 120 seconds, which makes toBoundary + 60; the
    // upper bound leaves five seconds for the test's own running time.
    EXPECT_GE(told, now + toBoundary + 60);
    EXPECT_LE(told, now + toBoundary + 65);

    EXPECT_FALSE(heartbeat(*player).ext().has_global_info()) << "one reset a day";

    // The query answers the same record at any time.
    const auto query = player->call<pb::role_reset_info_rsp>(pb::role_reset_info_req());
    // Compares field by field with the record that the heartbeat delivered, so asking for it
    // neither needs a pending reset nor alters what is told.
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(query.reset(), reset));
}

TEST_F(RoleTest, DeveloperCommandsChangeTheRoleAndTellTheClient) {
    auto player = newPlayer();
    const auto level = developer(*player, "level 12");
    ASSERT_EQ(level.ret(), pb::msg_ret::success);
    EXPECT_EQ(level.ext().team_info().is_filled(), 1);
    EXPECT_EQ(level.ext().team_info().base().lev(), 12);
    EXPECT_GT(level.ext().team_info().combat_info().heroes_size(), 0) << "a filled team is whole";

    // Drops whatever arrived earlier, so that the count below covers the two item commands alone.
    player->pushes.clear();
    ASSERT_EQ(developer(*player, "item 40011 3").ret(), pb::msg_ret::success);
    ASSERT_EQ(developer(*player, "item 40011 2").ret(), pb::msg_ret::success);
    heartbeat(*player);  // a push follows its reply: this brings the last one in
    ASSERT_EQ(player->pushes.size(), 2u);
    pb::role_transform_info_rsp holdings;
    ASSERT_TRUE(holdings.ParseFromString(player->pushes.back().body));
    // A push states the holding and not the change: after 3 and then 2 of the same item, the last
    // one lists a single entry of 5.
    ASSERT_EQ(holdings.items_size(), 1);
    EXPECT_EQ(holdings.items(0).quantity(), 5);
    EXPECT_TRUE(holdings.assets().has_guild_contribute_limit());

    // A line with an unknown word, a missing argument or a bad one gets an ordinary reply that
    // says failed, and the connection stays usable for the next line.
    for (const char* wrong : {"", "level", "level zero", "item", "item -4", "clock soon", "fly"})
        EXPECT_EQ(developer(*player, wrong).ret(), pb::msg_ret::failed) << wrong;

    // Two types are asked for and one is answered: the reply brings the bag, with the 5 items
    // given above, and leaves the other type out of its list.
    pb::role_fix_info_req repair;
    repair.add_types(2);
    repair.add_types(9);
    const auto repaired = player->call<pb::role_fix_info_rsp>(repair);
    ASSERT_EQ(repaired.types_size(), 1);
    EXPECT_EQ(repaired.bag_info().items(0).quantity(), 5);
    EXPECT_FALSE(repaired.has_ext());
}

// The account number and the time handed to makeRole must appear in the role, so a template can't
// keep fixed values of its own for them.
TEST(RoleTemplates, EveryTemplateMakesARole) {
    for (const std::string& name : standin::roleTemplateNames()) {
        const standin::Role role = standin::makeRole({42, 3}, name, 1767225600);
        EXPECT_EQ(role.snapshot.base_info().base().acct_id(), "42") << name;
        EXPECT_EQ(role.snapshot.physical_info().last_time(), 1767225600) << name;
        EXPECT_GE(role.snapshot.base_info().team_base().lev(), 1) << name;
    }
    // The veteran has its name already, unlike the fresh role above, whose flag is 0. An unknown
    // template name throws instead of falling back to some default.
    EXPECT_EQ(standin::makeRole({1, 1}, "veteran", 0).snapshot.base_info().s_name(), 1);
    EXPECT_THROW(standin::makeRole({1, 1}, "nobody", 0), std::runtime_error);
}

// A template's VIP level is the one that its VIP exp reaches in the VIP table, as a payment would make it.
TEST(RoleTemplates, EveryTemplatesVipLevelIsTheOneItsExpReaches) {
    const char* assets = std::getenv("TALSUN_ASSETS");
    // Without the tables' folder the test fails here and doesn't pass unchecked.
    ASSERT_NE(assets, nullptr);
    standin::Tables tables(assets);
    const auto& levels = tables.get<tbl::ziv_vip_data>().vip_privilege_rows();
    // Guards against a table that loaded empty or short, with which a level of 0 would match
    // without proof.
    ASSERT_GT(levels.size(), 5);
    for (const std::string& name : standin::roleTemplateNames()) {
        // The VIP part is copied out, as plain auto does; a reference would dangle once the
        // temporary role is gone at the end of this statement.
        const auto vip = standin::makeRole({42, 3}, name, 1767225600).snapshot.base_info().vip();
        // Starts at 0 for an exp below every row, and the maximum makes the order of rows
        // irrelevant. If level 1 needed 100 and level 2 needed 300, an exp of 250 would reach 1.
        int reached = 0;
        for (const auto& row : levels)
            if (row.vip_exp() <= static_cast<std::int64_t>(vip.exp())) reached = std::max(reached, row.lev());
        EXPECT_EQ(static_cast<int>(vip.lev()), reached) << name << " with " << vip.exp() << " VIP exp";
    }
}

}  // namespace
}  // namespace test
