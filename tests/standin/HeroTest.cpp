// The stand-in server's heroes: unlocking and star-up paid in soul stones and gold, skill upgrades, the whole
// roster and the gear of the positions, and wearing gear and outfits, each checked against what the role holds.
#include <algorithm>

#include "ServerFixture.h"
#include "protocol/error_code.pb.h"
#include "protocol/hero.pb.h"

namespace test {
namespace {

constexpr int kCaptain = 10000;  // 5 stars, position 5, a Recruit's Sword 1010 at enhance 6 in slot 4
constexpr int kBrann = 10001;    // 3 stars, position 6, a Woodcutter's Axe 1011 at enhance 2; outfits 900011 worn
constexpr int kLyra = 10002;     // the back row
constexpr int kSera = 10004;     // not on the battle line
constexpr int kGrosk = 10005;    // not owned: 12 of his soul stones in the bag
constexpr int kBlade = 1001;     // front weapon, level 40
constexpr int kPlate = 1002;     // front coat, level 30
constexpr int kAxe = 1003;       // front weapon

// The champion: team level 60, 2000000 gold, 500 skill points, the heroes above.
class HeroServerTest : public StandinTest {
protected:
    std::string role() const override { return "champion"; }

    static pb::hero_eqm_on_rsp wear(WireClient& player, int heroId, int slot, int itemId) {
        pb::hero_eqm_on_req request;
        request.set_hero_id(heroId);
        request.set_eqm_pos(slot);
        request.set_item_id(itemId);
        return player.call<pb::hero_eqm_on_rsp>(request);
    }
    static pb::hero_stars_upgrade_rsp starUp(WireClient& player, int heroId) {
        pb::hero_stars_upgrade_req request;
        request.set_hero_id(heroId);
        return player.call<pb::hero_stars_upgrade_rsp>(request);
    }
    static const pb::item_info* worn(const pb::role_info_rsp& role, int pos, int slot) {
        for (const auto& stand : role.eqm_info().eqms())
            for (const auto& entry : stand.eqms())
                if (stand.pos() == pos && entry.eqm_pos() == slot) return &entry.item();
        return nullptr;
    }
    static const pb::item_info* inBag(const pb::role_info_rsp& role, int id) {
        for (const auto& item : role.bag_info().items())
            if (item.id() == id) return &item;
        return nullptr;
    }
    static const pb::hero_info* hero(const pb::role_info_rsp& role, int id) {
        for (const auto& entry : role.hero_info().heros())
            if (entry.id() == id) return &entry;
        return nullptr;
    }
};

TEST_F(HeroServerTest, UnlockingAndStarUpChargeTheNextStarsRowAndNameWhatWasSpent) {
    auto player = newPlayer();
    const auto before = snapshot(*player);
    // Grosk: the unlock is the row of star 1, ten soul stones and 1000 gold, from the stack of twelve.
    const auto unlocked = starUp(*player, kGrosk);
    ASSERT_EQ(unlocked.ret(), pb::msg_ret::success);
    EXPECT_EQ(unlocked.hero().id(), kGrosk);
    EXPECT_EQ(unlocked.hero().base_id(), kGrosk);
    EXPECT_EQ(unlocked.hero().stars(), 1);
    EXPECT_EQ(unlocked.hero().skills_size(), 6);
    std::vector<int> slots;
    for (const auto& slot : unlocked.hero().pos_models())
        slots.push_back(slot.pos());
    EXPECT_EQ(slots, (std::vector<int>{100, 101}));  // both outfit slots are named, with nothing owned
    ASSERT_EQ(unlocked.cost_items_size(), 1);
    EXPECT_EQ(unlocked.cost_items(0).id(), 5);
    EXPECT_EQ(unlocked.cost_items(0).quantity(), 10);  // the amount spent, not the amount left
    EXPECT_EQ(unlocked.assets().coin(), before.base_info().assets().coin() - 1000);
    EXPECT_EQ(inBag(snapshot(*player), 5)->quantity(), 2);

    // Brann from 3 to 4 stars: 80 of his 100 stones and 50000 gold; the fifth star needs 120.
    const auto raised = starUp(*player, kBrann);
    ASSERT_EQ(raised.ret(), pb::msg_ret::success);
    EXPECT_EQ(raised.hero().stars(), 4);
    EXPECT_EQ(raised.cost_items(0).quantity(), 80);
    EXPECT_EQ(raised.assets().coin(), before.base_info().assets().coin() - 1000 - 50000);
    EXPECT_EQ(starUp(*player, kBrann).ret(), pb::msg_ret::err_not_enough_item);
    EXPECT_EQ(starUp(*player, kCaptain).ret(), pb::msg_ret::err_lev_max);
    EXPECT_EQ(starUp(*player, 10099).ret(), pb::msg_ret::err_hero_not_found);
    const auto after = snapshot(*player);
    EXPECT_EQ(hero(after, kBrann)->stars(), 4);
    EXPECT_EQ(inBag(after, 3)->quantity(), 20);
}

TEST_F(HeroServerTest, ASkillRisesByOneLevelForAPointAndItsGold) {
    auto player = newPlayer();
    const auto before = snapshot(*player);
    const auto& skill = hero(before, kBrann)->skills(0);
    pb::hero_skill_upgrade_req request;
    request.set_hero_id(kBrann);
    request.set_skill_id(skill.id());
    const auto raised = player->call<pb::hero_skill_upgrade_rsp>(request);
    ASSERT_EQ(raised.ret(), pb::msg_ret::success);
    EXPECT_EQ(raised.hero_id(), kBrann);
    EXPECT_EQ(raised.skill_lev(), skill.lev() + 1);
    EXPECT_EQ(raised.assets().skill_point(), before.base_info().assets().skill_point() - 1);
    EXPECT_LE(raised.assets().coin(), before.base_info().assets().coin());
    request.set_skill_id(30041);  // a skill of another hero
    EXPECT_EQ(player->call<pb::hero_skill_upgrade_rsp>(request).ret(), pb::msg_ret::err_illegal_target);
    request.set_hero_id(kGrosk);
    EXPECT_EQ(player->call<pb::hero_skill_upgrade_rsp>(request).ret(), pb::msg_ret::err_hero_not_found);
}

// A new role's captain lists no skills: each is at level 1, so its first upgrade raises it to 2 for level 2's
// gold and hero level, as the client shows it, and not to 1 for level 1's.
class NewRoleHeroServerTest : public StandinTest {};

TEST_F(NewRoleHeroServerTest, AnUnlistedSkillStartsAtLevelOne) {
    constexpr int kValiantStrike = 30001;  // the captain's first skill: level 2 asks hero level 6 and 600 gold
    auto player = newPlayer();
    const auto before = snapshot(*player);
    ASSERT_EQ(before.hero_info().heros(0).skills_size(), 0);
    pb::hero_skill_upgrade_req request;
    request.set_hero_id(kCaptain);
    request.set_skill_id(kValiantStrike);
    // The captain is at hero level 1: level 2 of the skill is out of reach.
    EXPECT_EQ(player->call<pb::hero_skill_upgrade_rsp>(request).ret(), pb::msg_ret::err_not_enough_hero_lev);
    EXPECT_EQ(snapshot(*player).base_info().assets().coin(), before.base_info().assets().coin());
}

TEST_F(HeroServerTest, TheRosterAndThePositionGearAnswerAsTheSnapshotHoldsThem) {
    auto player = newPlayer();
    pb::hero_all_info_req roster;
    roster.set_type(1);
    const auto full = player->call<pb::hero_all_info_rsp>(roster);
    ASSERT_EQ(full.ret(), pb::msg_ret::success);
    EXPECT_EQ(full.type(), 1u);
    EXPECT_EQ(full.heros_size(), 6);
    EXPECT_GT(full.heros(1).skills_size(), 0);
    roster.set_type(2);
    const auto bare = player->call<pb::hero_all_info_rsp>(roster);
    EXPECT_EQ(bare.heros_size(), 6);
    EXPECT_EQ(bare.heros(1).skills_size(), 0);

    const auto gear = player->call<pb::hero_all_eqm_rsp>(pb::hero_all_eqm_req{});
    ASSERT_EQ(gear.ret(), pb::msg_ret::success);
    ASSERT_EQ(gear.eqms_size(), 6);  // every position named, the empty ones too
    EXPECT_EQ(gear.eqms(4).pos(), 5);
    EXPECT_EQ(gear.eqms(4).eqms(0).item().id(), 1010);

    const auto added = player->call<pb::hero_add_rsp>(pb::hero_add_req{});
    EXPECT_EQ(added.ret(), pb::msg_ret::success);
    EXPECT_EQ(added.heroes_size(), 0);
}

TEST_F(HeroServerTest, WearingKeepsTheForgeWithTheSlotAndTheAppraisalWithThePiece) {
    auto player = newPlayer();
    // An empty slot: nothing comes out.
    const auto onEmpty = wear(*player, kCaptain, 5, kPlate);
    ASSERT_EQ(onEmpty.ret(), pb::msg_ret::success);
    EXPECT_EQ(onEmpty.on_item_id(), kPlate);
    EXPECT_EQ(onEmpty.off_item_id(), 0);
    // Over the sword at enhance 6: the blade takes the enhancement, the sword comes back bare.
    const auto replaced = wear(*player, kCaptain, 4, kBlade);
    ASSERT_EQ(replaced.ret(), pb::msg_ret::success);
    EXPECT_EQ(replaced.off_item_id(), 1010);
    const auto role = snapshot(*player);
    EXPECT_EQ(worn(role, 5, 5)->id(), kPlate);
    EXPECT_EQ(worn(role, 5, 4)->id(), kBlade);
    EXPECT_EQ(worn(role, 5, 4)->eqm_info().powered_lev(), 6);
    EXPECT_FALSE(inBag(role, kBlade));
    ASSERT_TRUE(inBag(role, 1010));
    EXPECT_EQ(inBag(role, 1010)->eqm_info().powered_lev(), 0);
    EXPECT_EQ(inBag(role, 1010)->eqm_info().identify_left_num(), 5);

    struct Case {
        int hero, slot, item, code;
    };
    for (const auto& c : {Case{kCaptain, 5, kAxe, pb::msg_ret::err_illegal_target},  // a weapon in the coat slot
                          Case{kSera, 4, kAxe, pb::msg_ret::err_illegal_target},     // off the battle line
                          Case{kLyra, 4, kAxe, pb::msg_ret::err_illegal_target},     // a front piece at the back
                          Case{kCaptain, 4, 4444, pb::msg_ret::err_not_enough_item},
                          Case{kGrosk, 4, kAxe, pb::msg_ret::err_hero_not_found}})
        EXPECT_EQ(wear(*player, c.hero, c.slot, c.item).ret(), c.code) << c.hero << " " << c.item;
    EXPECT_TRUE(inBag(snapshot(*player), kAxe));
}

TEST_F(HeroServerTest, AnExchangeNamesWhatEachHeroWearsAfterwards) {
    auto player = newPlayer();
    pb::hero_eqm_switch_req request;
    request.set_hero_id_1(kBrann);  // takes the captain's sword
    request.set_eqm_pos_1(4);
    request.set_item_id_1(1011);
    request.set_hero_id_2(kCaptain);
    request.set_eqm_pos_2(4);
    request.set_item_id_2(1010);
    const auto swapped = player->call<pb::hero_eqm_switch_rsp>(request);
    ASSERT_EQ(swapped.ret(), pb::msg_ret::success);
    EXPECT_EQ(swapped.item_id_1(), 1010);
    EXPECT_EQ(swapped.item_id_2(), 1011);
    const auto role = snapshot(*player);
    EXPECT_EQ(worn(role, 6, 4)->id(), 1010);
    EXPECT_EQ(worn(role, 6, 4)->eqm_info().powered_lev(), 2);  // position 6 keeps its enhancement
    EXPECT_EQ(worn(role, 5, 4)->id(), 1011);
    EXPECT_EQ(worn(role, 5, 4)->eqm_info().powered_lev(), 6);
    // The request must name what each wears now.
    EXPECT_EQ(player->call<pb::hero_eqm_switch_rsp>(request).ret(), pb::msg_ret::err_illegal_target);
}

TEST_F(HeroServerTest, AnOutfitIsWornOnlyWhenOwnedAndZeroTakesItOff) {
    auto player = newPlayer();
    const auto changed = wear(*player, kBrann, 100, 900013);
    ASSERT_EQ(changed.ret(), pb::msg_ret::success);
    EXPECT_EQ(changed.on_item_id(), 900013);
    EXPECT_EQ(changed.off_item_id(), 900011);
    const auto off = wear(*player, kBrann, 100, 0);
    ASSERT_EQ(off.ret(), pb::msg_ret::success);
    EXPECT_EQ(off.on_item_id(), 0);
    EXPECT_EQ(off.off_item_id(), 900013);
    EXPECT_EQ(wear(*player, kBrann, 100, 900041).ret(), pb::msg_ret::err_illegal_target);  // Sera's outfit
    const auto role = snapshot(*player);
    for (const auto& slot : hero(role, kBrann)->pos_models())
        if (slot.pos() == 100) {
            EXPECT_EQ(slot.sel_model_id(), 0);
        }
}

// A new player: the template names no gear, yet the snapshot names every position and both outfit slots.
class NewHeroServerTest : public StandinTest {};

TEST_F(NewHeroServerTest, ASnapshotNamesEveryTeamPositionAndBothOutfitSlots) {
    auto player = newPlayer();
    const auto role = snapshot(*player);
    std::vector<int> positions;
    for (const auto& stand : role.eqm_info().eqms())
        positions.push_back(stand.pos());
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    ASSERT_GT(role.hero_info().heros_size(), 0);
    for (const auto& hero : role.hero_info().heros()) {
        EXPECT_EQ(hero.id(), hero.base_id());
        ASSERT_EQ(hero.pos_models_size(), 2);
        EXPECT_EQ(hero.pos_models(0).pos(), 100);
        EXPECT_EQ(hero.pos_models(1).pos(), 101);
    }
}

}  // namespace
}  // namespace test
