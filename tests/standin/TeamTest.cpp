#include "ServerFixture.h"
#include "protocol/hero.pb.h"
#include "protocol/team.pb.h"

namespace test {
namespace {

// The champion: heroes 10000 to 10004 and 10006, team level 60, Assist at level 3, and a sprite at level 10, star 2.
class TeamServerTest : public StandinTest {
protected:
    std::string role() const override { return "champion"; }

    // Each pair is a position and a hero id, in that order, so {5, 10000} puts hero 10000 at
    // position 5. Leaving `standby` out sends an empty standby list. The reply comes back
    // unjudged, because callers test refusals as well as successes.
    static pb::team_update_rsp save(WireClient& client, int type, std::initializer_list<std::pair<int, int>> combat,
                                    std::initializer_list<std::pair<int, int>> standby = {}) {
        pb::team_update_req request;
        // Kinds are plain ints in these tests so that they can be looped over; the cast does not
        // check that the number is a known kind.
        request.set_type(static_cast<pb::team_info_type>(type));
        for (auto [pos, id] : combat) {
            auto* hero = request.add_combat_heroes();
            hero->set_pos(pos);
            hero->set_hero_id(id);
        }
        for (auto [pos, id] : standby) {
            auto* hero = request.add_standby_heroes();
            hero->set_pos(pos);
            hero->set_hero_id(id);
        }
        return client.call<pb::team_update_rsp>(request);
    }

    // Reads back what the server has stored for one kind, which shows the effect of a save apart
    // from what the save's own reply said.
    static pb::team_info_rsp ask(WireClient& client, int type) {
        pb::team_info_req request;
        request.set_type(static_cast<pb::team_info_type>(type));
        return client.call<pb::team_info_rsp>(request);
    }
};

// The power that other players read of a role is kept as its client works it out, after whatever changed it: the
// normal formation's battle line with its standby heroes counts, another kind's formation does not.
TEST_F(TeamServerTest, ThePowerThatOthersReadFollowsTheNormalFormation) {
    auto player = newPlayer();
    // Takes a new snapshot at each call. `whole` and `alone` keep earlier results as the values to
    // compare with.
    const auto power = [&] { return snapshot(*player).base_info().team_base().fc(); };
    heartbeat(*player);
    const int whole = power();
    EXPECT_GT(whole, 0);
    EXPECT_EQ(snapshot(*player).team_info().base().fc(), whole) << "both team records tell one power";
    ASSERT_EQ(save(*player, 0, {{5, 10000}}).ret(), pb::msg_ret::success);
    const int alone = power();
    EXPECT_GT(alone, 0);
    EXPECT_LT(alone, whole) << "the captain alone";
    // This line has one hero more than the normal formation now has, so a power worked out from
    // the wrong kind would rise here and break the equality.
    ASSERT_EQ(save(*player, 4, {{5, 10000}, {1, 10002}}).ret(), pb::msg_ret::success);
    EXPECT_EQ(power(), alone) << "the guild war's defence is not the team";
    // The battle line is the one that gave `alone`; only the standby hero is new, so the rise can
    // be put down to him.
    ASSERT_EQ(save(*player, 0, {{5, 10000}}, {{1, 10002}}).ret(), pb::msg_ret::success);
    EXPECT_GT(power(), alone) << "a standby hero shares his attributes through Assist";
}

TEST_F(TeamServerTest, KeepsAFormationPerKindAndRefusesOneThatCannotStand) {
    auto player = newPlayer();
    // Runs before any save, so it sees the formations that the role starts with.
    for (int type = 0; type <= 5; ++type) {
        const auto record = ask(*player, type);
        ASSERT_EQ(record.ret(), pb::msg_ret::success);
        EXPECT_GT(record.combat_info().heroes_size(), 0) << "every kind starts with heroes: " << type;
    }
    // The refused saves below must leave this formation standing: 10000 at position 5 and 10002 at
    // position 1.
    ASSERT_EQ(save(*player, 4, {{5, 10000}, {1, 10002}}).ret(), pb::msg_ret::success);
    ASSERT_EQ(save(*player, 1, {{6, 10001}}).ret(), pb::msg_ret::success) << "the arena may leave the main hero out";

    struct Case {
        std::initializer_list<std::pair<int, int>> combat;
        int code;
    };
    // Each row breaks one rule for kind 4. Hero 10011 is not among the champion's heroes, so the
    // fourth row fails for the hero and not for where he is put.
    for (const auto& c : {Case{{{6, 10001}}, pb::msg_ret::err_cfg_illegal},              // no main hero
                          Case{{{5, 10000}, {3, 10002}}, pb::msg_ret::err_cfg_illegal},  // a back hero in the middle
                          Case{{{5, 10000}, {6, 10000}}, pb::msg_ret::err_hero_duplicated},
                          Case{{{5, 10000}, {6, 10011}}, pb::msg_ret::err_hero_not_found},
                          Case{{}, pb::msg_ret::err_combat_no_hero_set}}) {
        const auto refused = save(*player, 4, c.combat);
        EXPECT_EQ(refused.ret(), c.code);
        // The refusal brings the formation that stands.
        ASSERT_EQ(refused.ext().team_info().is_filled(), 1);
        EXPECT_EQ(refused.ext().team_info().type(), pb::guild_combat_def);
        // Two heroes are the formation saved before the loop. Any other count would mean that a
        // refused line had replaced it.
        EXPECT_EQ(refused.ext().team_info().combat_info().heroes_size(), 2);
    }
    // The battle line is the one accepted elsewhere for kind 0, so the refusal comes from the
    // standby hero: position 4 is one past the three open slots.
    EXPECT_EQ(save(*player, 0, {{5, 10000}}, {{4, 10001}}).ret(), pb::msg_ret::err_cfg_illegal)
        << "Assist 3 opens three standby slots";
    // The empty line that kind 4 refused above is accepted for kinds 3 and 5.
    for (int kind : {3, 5})
        EXPECT_EQ(save(*player, kind, {}).ret(), pb::msg_ret::success) << "a line whose heroes all fell: " << kind;
    EXPECT_EQ(ask(*player, 3).combat_info().heroes_size(), 0);
    // Kinds 3 and 5 were emptied after kinds 4 and 1 were saved, yet both still hold their own
    // heroes, so the kinds are stored apart. Heroes come back in the order sent and not by
    // position: index 1 is 10002, the second pair of the save, although he stands at position 1.
    const auto guild = ask(*player, 4);
    ASSERT_EQ(guild.combat_info().heroes_size(), 2);
    EXPECT_EQ(guild.combat_info().heroes(1).hero_id(), 10002);
    EXPECT_EQ(ask(*player, 1).combat_info().heroes(0).hero_id(), 10001);
}

TEST_F(TeamServerTest, TeamSkillsNeedTheSpritesLevelAndGold) {
    auto player = newPlayer();
    pb::team_skill_upgrade_req request;
    request.set_id(11000);
    // The request names the skill but no level, so the same message is sent twice and each success
    // adds one: 3 to 4, then 4 to 5.
    for (int lev = 4; lev <= 5; ++lev) {  // from the champion's Assist 3
        const auto learned = player->call<pb::team_skill_upgrade_rsp>(request);
        ASSERT_EQ(learned.ret(), pb::msg_ret::success) << lev;
        EXPECT_EQ(learned.lev(), lev);
    }
    EXPECT_EQ(player->call<pb::team_skill_upgrade_rsp>(request).ret(), pb::msg_ret::err_lev_max)
        << "Assist 6 needs a level-12 sprite";
    // Assist 5 opens five standby slots; the record carries every skill.
    EXPECT_EQ(save(*player, 0, {{5, 10000}}, {{1, 10001}, {5, 10002}}).ret(), pb::msg_ret::success);
    // Read after the refused third upgrade, so level 5 also shows that the refusal changed
    // nothing. The standby count is of heroes placed, 2 at positions 1 and 5, and not of the slots
    // up to the last one.
    const auto record = ask(*player, 0);
    ASSERT_EQ(record.skills_size(), 1);
    EXPECT_EQ(record.skills(0).lev(), 5);
    EXPECT_EQ(record.standby_info().heroes_size(), 2);
}

TEST_F(TeamServerTest, FeedsEvolvesAndRenamesTheSprite) {
    auto player = newPlayer();
    EXPECT_EQ(player->call<pb::team_sprite_active_rsp>(pb::team_sprite_active_req{}).ret(),
              pb::msg_ret::err_cfg_illegal)
        << "already active";
    pb::team_sprite_levup_req feed;
    feed.set_item_id(40030);
    // The role has too few of this item at the start; the developer command on the next line
    // grants the 40 that the feeding below uses up.
    EXPECT_EQ(player->call<pb::team_sprite_levup_rsp>(feed).ret(), pb::msg_ret::err_not_enough_item);
    ASSERT_EQ(developer(*player, "item 40030 40").ret(), pb::msg_ret::success);
    // Without auto_feed a request uses a single portion, here 2 of the 40 biscuits. That leaves
    // the 38 that the automatic feed has to report.
    const auto one = player->call<pb::team_sprite_levup_rsp>(feed);
    ASSERT_EQ(one.ret(), pb::msg_ret::success);
    ASSERT_EQ(one.items_size(), 1);
    EXPECT_EQ(one.items(0).quantity(), 2) << "level 11 takes two biscuits a portion";
    EXPECT_EQ(one.exp(), 120);
    feed.set_auto_feed(1);
    const auto all = player->call<pb::team_sprite_levup_rsp>(feed);
    ASSERT_EQ(all.ret(), pb::msg_ret::success);
    EXPECT_EQ(all.auto_feed(), 1);
    // The exact level is left open here; the end of the test compares it with the snapshot.
    EXPECT_GT(all.lev(), 10);
    EXPECT_EQ(all.items(0).quantity(), 38) << "every portion left";

    // Type 1 fills the luck and leaves the star alone; type 2 turns full luck into the next star.
    // So type 2 is refused at first, one request of type 1 brings the luck to 200 at star 2, and
    // type 2 then gives star 3 and sets the luck back to 0.
    pb::team_sprite_upgrade_req evolve;
    evolve.set_upgrade_type(2);
    EXPECT_EQ(player->call<pb::team_sprite_upgrade_rsp>(evolve).ret(), pb::msg_ret::err_cfg_illegal)
        << "the luck is not full";
    ASSERT_EQ(developer(*player, "item 40031 30").ret(), pb::msg_ret::success);
    evolve.set_upgrade_type(1);
    const auto lucky = player->call<pb::team_sprite_upgrade_rsp>(evolve);
    ASSERT_EQ(lucky.ret(), pb::msg_ret::success);
    EXPECT_EQ(lucky.lucky(), 200) << "the luck of star 3";
    EXPECT_EQ(lucky.star(), 2);
    evolve.set_upgrade_type(2);
    const auto star = player->call<pb::team_sprite_upgrade_rsp>(evolve);
    ASSERT_EQ(star.ret(), pb::msg_ret::success);
    EXPECT_EQ(star.star(), 3);
    EXPECT_EQ(star.lucky(), 0);
    EXPECT_EQ(star.items_size(), 0);

    pb::team_sprite_rename_req rename;
    rename.set_sprite_name("Bolt");
    EXPECT_EQ(player->call<pb::team_sprite_rename_rsp>(rename).sprite_name(), "Bolt");
    // The empty name must not replace the one just set, which the snapshot below still shows.
    rename.set_sprite_name("");
    EXPECT_EQ(player->call<pb::team_sprite_rename_rsp>(rename).ret(), pb::msg_ret::err_change_namesex_size);
    const auto sprite = snapshot(*player).team_info().sprite();
    EXPECT_EQ(sprite.sprite_name(), "Bolt");
    EXPECT_EQ(sprite.star(), 3);
    EXPECT_EQ(sprite.lev(), all.lev());
}

// The veteran's captain lists no skills. The power that others read counts each of his six at level 1, as his own
// client does: raising an active skill to level 2 adds one level's 5, not a whole skill's 10.
class VeteranTeamServerTest : public StandinTest {
protected:
    std::string role() const override { return "veteran"; }
};

TEST_F(VeteranTeamServerTest, ThePowerCountsTheSkillsThatTheHeroRecordDoesNotName) {
    constexpr int kCaptain = 10000;
    constexpr int kValiantStrike = 30001;  // the captain's first active skill
    auto player = newPlayer();
    heartbeat(*player);
    const auto before = snapshot(*player);
    // Guards the premise of the test: if the record listed the captain's skills, the power check
    // below would say nothing about unlisted ones.
    ASSERT_EQ(before.hero_info().heros(0).skills_size(), 0);
    const int power = before.base_info().team_base().fc();
    pb::hero_skill_upgrade_req request;
    request.set_hero_id(kCaptain);
    request.set_skill_id(kValiantStrike);
    ASSERT_EQ(player->call<pb::hero_skill_upgrade_rsp>(request).ret(), pb::msg_ret::success);
    EXPECT_EQ(snapshot(*player).base_info().team_base().fc(), power + 5);
}

}  // namespace
}  // namespace test
