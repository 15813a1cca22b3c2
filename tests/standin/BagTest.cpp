// The stand-in server's bag and forge: sales, use of potions, stones and packs of every validity, and the gear
// operations on worn pieces, each checked against what the role holds and the gem slots that its team level opens.
#include "ServerFixture.h"
#include "protocol/bag.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/hero.pb.h"

namespace test {
namespace {

// The trader: team level 45 with the leading hero at 40, 250000 gold, 800 diamonds, VIP 1, a bag of every kind of item
// and, on team position 5 (the leading hero 10000, who fights in the front row), a purple level-40 weapon 11043 at
// enhance 10 and enchant 2, a coat and boots.
class BagServerTest : public StandinTest {
protected:
    std::string role() const override { return "trader"; }
    const base::Clock* clock() const override { return &manual; }
    static const pb::item_info* held(const pb::role_info_rsp& role, int baseId) {
        for (const auto& item : role.bag_info().items())
            if (item.base_id() == baseId) return &item;
        return nullptr;
    }
    static const pb::item_info* worn(const pb::role_info_rsp& role, int slot) {
        for (const auto& stand : role.eqm_info().eqms())
            for (const auto& entry : stand.eqms())
                if (stand.pos() == 5 && entry.eqm_pos() == slot) return &entry.item();
        return nullptr;
    }
    static pb::bag_use_item_rsp use(WireClient& player, int id, int count, int target = 0) {
        pb::bag_use_item_req request;
        request.set_use_type(1);
        request.set_item_id(static_cast<std::uint32_t>(id));
        request.set_quantity(static_cast<std::uint32_t>(count));
        request.set_target_id(static_cast<std::uint32_t>(target));
        return player.call<pb::bag_use_item_rsp>(request);
    }
    base::ManualClock manual{1767225600000};
};

TEST_F(BagServerTest, SalesPayThePriceAndTakeNoMoreThanIsHeld) {
    auto player = newPlayer();
    const auto before = snapshot(*player);
    const auto* ingots = held(before, 40020);
    ASSERT_TRUE(ingots);
    pb::bag_sell_req request;
    auto* entry = request.add_items();
    entry->set_id(ingots->id());
    entry->set_quantity(ingots->quantity() + 1);
    EXPECT_EQ(player->call<pb::bag_sell_rsp>(request).ret(), pb::msg_ret::err_not_enough_item);
    entry->set_quantity(3);
    const auto sold = player->call<pb::bag_sell_rsp>(request);
    ASSERT_EQ(sold.ret(), pb::msg_ret::success);
    EXPECT_EQ(sold.items(0).quantity(), 3);  // the amount taken
    EXPECT_EQ(sold.assets().coin(), before.base_info().assets().coin() + 3 * 500);
    EXPECT_EQ(held(snapshot(*player), 40020)->quantity(), ingots->quantity() - 3);
}

TEST_F(BagServerTest, PacksOpenWhileValidAndGrantTheirContentsAsAmountsAdded) {
    auto player = newPlayer();
    const auto role = snapshot(*player);
    int forever = 0, running = 0, expired = 0, notYet = 0, vip = 0;
    for (const auto& item : role.bag_info().items()) {
        if (item.base_id() == 50101) forever = item.id();
        if (item.base_id() == 50102 && item.create_time() > 1) running = item.id();
        if (item.base_id() == 50102 && item.create_time() == 1) expired = item.id();
        if (item.base_id() == 50106) notYet = item.id();
        if (item.base_id() == 50105) vip = item.id();
    }
    const int tonics = held(role, 40001)->quantity();
    const auto opened = use(*player, forever, 2);
    ASSERT_EQ(opened.ret(), pb::msg_ret::success);
    EXPECT_EQ(opened.items(0).quantity(), 2);
    // Two packs of five tonics add ten to the held stack, named by its id with the amount added.
    bool tonicsAdded = false;
    for (const auto& gained : opened.gain_items())
        if (gained.base_id() == 40001) {
            tonicsAdded = true;
            EXPECT_EQ(gained.quantity(), 10);
            EXPECT_EQ(gained.id(), held(role, 40001)->id());
        }
    EXPECT_TRUE(tonicsAdded);
    EXPECT_EQ(held(snapshot(*player), 40001)->quantity(), tonics + 10);

    EXPECT_EQ(use(*player, running, 1).ret(), pb::msg_ret::success);
    EXPECT_EQ(use(*player, expired, 1).ret(), pb::msg_ret::failed);
    EXPECT_EQ(use(*player, notYet, 1).ret(), pb::msg_ret::failed);
    EXPECT_EQ(use(*player, vip, 1).ret(), pb::msg_ret::err_illegal_target);
    EXPECT_EQ(use(*player, forever, 5).ret(), pb::msg_ret::err_not_enough_item);
}

TEST_F(BagServerTest, PotionsLevelAHeroUpToTheTeamLevel) {
    auto player = newPlayer();
    const auto role = snapshot(*player);
    // Three Traveller's Tonics, 7500 experience from level 40: 2091, 2184 and 2279 reach level 43.
    const auto fed = use(*player, held(role, 40005)->id(), 3, 10000);
    ASSERT_EQ(fed.ret(), pb::msg_ret::success);
    EXPECT_EQ(fed.hero().lev(), 43);
    EXPECT_EQ(fed.hero().exp(), 7500 - 2091 - 2184 - 2279);
    // Eleven Dawnroot Tonics would reach beyond the team level: the hero stops at 45.
    const auto capped = use(*player, held(role, 40001)->id(), 11, 10000);
    ASSERT_EQ(capped.ret(), pb::msg_ret::success);
    EXPECT_EQ(capped.hero().lev(), 45);
    EXPECT_EQ(use(*player, held(role, 40001)->id(), 1, 10000).ret(), pb::msg_ret::err_not_enough_team_lev);
}

TEST_F(BagServerTest, AnAdvanceSpendsShardsAndGoldAndKeepsTheForgeState) {
    auto player = newPlayer();
    const auto role = snapshot(*player);
    const auto* weapon = worn(role, 4);
    ASSERT_TRUE(weapon);
    ASSERT_EQ(weapon->base_id(), 11043);
    pb::hero_eqm_upgrade_req request;
    request.set_hero_id(10001);  // not the hero on that position
    request.set_eqm_pos(4);
    request.set_item_id(weapon->id());
    EXPECT_EQ(player->call<pb::hero_eqm_upgrade_rsp>(request).ret(), pb::msg_ret::err_hero_not_found);
    request.set_hero_id(10000);
    const auto advanced = player->call<pb::hero_eqm_upgrade_rsp>(request);
    ASSERT_EQ(advanced.ret(), pb::msg_ret::success);
    EXPECT_EQ(advanced.item().base_id(), 11044);
    EXPECT_NE(advanced.item().id(), weapon->id());
    EXPECT_EQ(advanced.item().eqm_info().powered_lev(), 10);
    EXPECT_EQ(advanced.cost_items(0).quantity(), 5);
    EXPECT_EQ(advanced.assets().coin(), role.base_info().assets().coin() - 3000);
    const auto after = snapshot(*player);
    EXPECT_EQ(held(after, 46001)->quantity(), 1);
    EXPECT_EQ(worn(after, 4)->base_id(), 11044);
    // The advanced piece has no advance row of its own.
    request.set_item_id(advanced.item().id());
    EXPECT_EQ(player->call<pb::hero_eqm_upgrade_rsp>(request).ret(), pb::msg_ret::err_cfg_illegal);
}

TEST_F(BagServerTest, EnhanceEnchantAppraiseAndGemsOnAWornPiece) {
    auto player = newPlayer();
    const auto role = snapshot(*player);
    const int id = worn(role, 4)->id();
    pb::hero_eqm_powered_req enhance;
    enhance.set_hero_id(10000);
    enhance.set_eqm_pos(4);
    enhance.set_item_id(id);
    const auto enhanced = player->call<pb::hero_eqm_powered_rsp>(enhance);
    ASSERT_EQ(enhanced.ret(), pb::msg_ret::success);
    EXPECT_EQ(enhanced.item().eqm_info().powered_lev(), 11);
    EXPECT_EQ(enhanced.assets().coin(), role.base_info().assets().coin() - (40 * 11 + 60));

    pb::hero_eqm_enchant_req enchant;
    enchant.set_hero_id(10000);
    enchant.set_eqm_pos(4);
    enchant.set_item_id(id);
    auto* fed = enchant.add_items();
    fed->set_id(held(role, 40003)->id());
    fed->set_quantity(6);  // 6 x 50 energy: level 3 costs 300
    const auto enchanted = player->call<pb::hero_eqm_enchant_rsp>(enchant);
    ASSERT_EQ(enchanted.ret(), pb::msg_ret::success);
    EXPECT_EQ(enchanted.item().eqm_info().enchant_lev(), 3);
    EXPECT_EQ(enchanted.items(0).quantity(), 6);

    pb::hero_eqm_identify_req appraise;
    appraise.set_hero_id(10000);
    appraise.set_eqm_pos(4);
    appraise.set_item_id(id);
    const auto appraised = player->call<pb::hero_eqm_identify_rsp>(appraise);
    ASSERT_EQ(appraised.ret(), pb::msg_ret::success);
    EXPECT_EQ(appraised.item().eqm_info().identify_left_num(), 4);
    // One line for each appraisal done, five at most; a sixth is refused and costs nothing.
    EXPECT_EQ(appraised.item().eqm_info().identify_attrs_size(), 1);
    EXPECT_EQ(appraised.item().eqm_info().identify_lucky(), 1);
    pb::hero_eqm_identify_rsp last = appraised;
    for (int n = 2; n <= 5; ++n) {
        last = player->call<pb::hero_eqm_identify_rsp>(appraise);
        ASSERT_EQ(last.ret(), pb::msg_ret::success) << n;
        EXPECT_EQ(last.item().eqm_info().identify_attrs_size(), n);
    }
    EXPECT_EQ(last.item().eqm_info().identify_left_num(), 0);
    const auto sixth = player->call<pb::hero_eqm_identify_rsp>(appraise);
    EXPECT_EQ(sixth.ret(), pb::msg_ret::err_not_enough_num);

    pb::hero_eqm_embed_on_req insert;
    insert.set_hero_id(10000);
    insert.set_eqm_pos(4);
    insert.set_item_id(id);
    auto* gem = insert.add_gems();
    gem->set_pos(2);
    gem->set_item_base_id(41201);
    const auto inserted = player->call<pb::hero_eqm_embed_on_rsp>(insert);
    ASSERT_EQ(inserted.ret(), pb::msg_ret::success);
    ASSERT_EQ(inserted.item().eqm_info().gems_size(), 1);
    EXPECT_EQ(inserted.item().eqm_info().gems(0).pos(), 2);
    // One gem of each type: the second gem of that kind cannot go into another slot; the bag keeps it.
    insert.mutable_gems(0)->set_pos(3);
    EXPECT_EQ(player->call<pb::hero_eqm_embed_on_rsp>(insert).ret(), pb::msg_ret::failed);
    EXPECT_EQ(held(snapshot(*player), 41201)->quantity(), 1);

    // Only gear shards pay for an appraisal reset: tonics are refused and kept.
    pb::hero_reset_eqm_identify_req reset;
    reset.set_hero_id(10000);
    reset.set_eqm_pos(4);
    reset.set_item_id(id);
    auto* paid = reset.add_items();
    paid->set_id(held(role, 40001)->id());
    paid->set_quantity(5);
    EXPECT_EQ(player->call<pb::hero_reset_eqm_identify_rsp>(reset).ret(), pb::msg_ret::err_not_enough_item);
    EXPECT_EQ(held(snapshot(*player), 40001)->quantity(), held(role, 40001)->quantity());
    paid->set_id(held(role, 46001)->id());
    paid->set_quantity(3);
    EXPECT_EQ(player->call<pb::hero_reset_eqm_identify_rsp>(reset).ret(), pb::msg_ret::success);

    pb::hero_eqm_embed_off_req removal;
    removal.set_hero_id(10000);
    removal.set_eqm_pos(4);
    removal.set_item_id(id);
    removal.set_pos(1);
    EXPECT_EQ(player->call<pb::hero_eqm_embed_off_rsp>(removal).ret(), pb::msg_ret::failed);  // slot 1 is empty
    removal.set_pos(2);
    const auto removed = player->call<pb::hero_eqm_embed_off_rsp>(removal);
    ASSERT_EQ(removed.ret(), pb::msg_ret::success);
    EXPECT_EQ(removed.add_items(0).base_id(), 41201);
    EXPECT_EQ(removed.item().eqm_info().gems_size(), 0);
}

// The smith: team level 40, the hero 10001 wearing an outfit in each of its two slots (900011 at 100, 900012 at
// 101), gems of three types in the bag.
class SmithServerTest : public StandinTest {
protected:
    std::string role() const override { return "smith"; }
    static int heldOf(const pb::role_info_rsp& role, int baseId) {
        for (const auto& item : role.bag_info().items())
            if (item.base_id() == baseId) return item.quantity();
        return 0;
    }
    static pb::hero_eqm_embed_on_rsp insert(WireClient& player, int slot, int gemBaseId) {
        pb::hero_eqm_embed_on_req request;
        request.set_hero_id(10001);
        request.set_eqm_pos(101);
        request.set_item_id(900012);
        auto* gem = request.add_gems();
        gem->set_pos(slot);
        gem->set_item_base_id(gemBaseId);
        return player.call<pb::hero_eqm_embed_on_rsp>(request);
    }
};

TEST_F(SmithServerTest, GemSlotsOpenWithTheTeamLevelAndAnOutfitHasNoAdvance) {
    auto player = newPlayer();
    // Below level 35 only the first gem slot is open: the second and third are refused and the gems stay.
    ASSERT_EQ(developer(*player, "level 34").ret(), pb::msg_ret::success);
    EXPECT_EQ(insert(*player, 2, 41201).ret(), pb::msg_ret::err_not_enough_team_lev);
    EXPECT_EQ(insert(*player, 3, 41301).ret(), pb::msg_ret::err_not_enough_team_lev);
    auto role = snapshot(*player);
    EXPECT_EQ(heldOf(role, 41201), 2);
    EXPECT_EQ(heldOf(role, 41301), 4);
    const auto first = insert(*player, 1, 41101);
    ASSERT_EQ(first.ret(), pb::msg_ret::success);
    EXPECT_EQ(first.item().eqm_info().gems_size(), 1);
    // At 35 the second opens, the third still not.
    ASSERT_EQ(developer(*player, "level 35").ret(), pb::msg_ret::success);
    EXPECT_EQ(insert(*player, 2, 41201).ret(), pb::msg_ret::success);
    EXPECT_EQ(insert(*player, 3, 41301).ret(), pb::msg_ret::err_not_enough_team_lev);
    EXPECT_EQ(heldOf(snapshot(*player), 41301), 4);

    // An outfit slot has no next form: the advance is refused and costs nothing.
    role = snapshot(*player);
    pb::hero_eqm_upgrade_req advance;
    advance.set_hero_id(10001);
    advance.set_eqm_pos(101);
    advance.set_item_id(900012);
    EXPECT_EQ(player->call<pb::hero_eqm_upgrade_rsp>(advance).ret(), pb::msg_ret::err_cfg_illegal);
    const auto after = snapshot(*player);
    EXPECT_EQ(after.base_info().assets().coin(), role.base_info().assets().coin());
    EXPECT_EQ(after.bag_info().items_size(), role.bag_info().items_size());
}

}  // namespace
}  // namespace test
