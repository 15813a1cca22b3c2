// Worn gear: its final stats worked out by hand, the forge's replies, and the comparisons and checks.
#include <gtest/gtest.h>

#include "BagFixture.h"
#include "protocol/error_code.pb.h"
#include "protocol/hero.pb.h"
#include "protocol/role.pb.h"
#include "support/Replies.h"

namespace test {
namespace {

using model::AttrHelper::atk;
using model::AttrHelper::crit;
namespace status = model::ItemHelper::exc_eqm_status;

class GearOps : public BagFixture {
protected:
    // A worn piece of gear on hero 10000.
    std::shared_ptr<model::Item> wear(int id, int baseId, int powered = 0, int enchant = 0, int hero = 10000) {
        pb::item_info record = info(id, baseId, 1);
        record.mutable_eqm_info()->set_powered_lev(powered);
        record.mutable_eqm_info()->set_enchant_lev(enchant);
        return items().addEqmItem(hero, record);
    }
};

TEST_F(GearOps, FinalStatsAddEnhanceThenEnchantThenAppraisalAndGems) {
    auto blade = wear(7, 20001, 10, 1);
    ASSERT_TRUE(blade);
    // 120 at Blue (x1.2) is 144; ten levels of 3 make 174; enchant 1 (x1.1) makes 191.4, not rounded.
    auto stats = items().getEqmFinalAttrById(7);
    EXPECT_DOUBLE_EQ(stats[atk], 191.4);
    EXPECT_DOUBLE_EQ(stats[crit], 0);  // no base, so neither enhance nor enchant gives any
    EXPECT_EQ(items().getEqmBaseAttrAddQuality(20001)[atk], 144);

    // The cache holds until the piece is flagged; an appraisal line and a gem come after the enchant.
    blade->setIdentifyAttrs(std::vector<model::IdentifyAttr>{{.flag = atk, .value = 20, .stars = 2},
                                                             {.flag = crit, .value = 5, .stars = 1}});
    blade->setGems(std::map<int, int>{{2, 41101}});
    EXPECT_DOUBLE_EQ(items().getEqmFinalAttrById(7)[atk], 191.4);
    items().setEqmAttrIsChange(7, true);
    stats = items().getEqmFinalAttrById(7);
    EXPECT_DOUBLE_EQ(stats[atk], 241.4);
    EXPECT_DOUBLE_EQ(stats[crit], 5);
    EXPECT_FALSE(items().getEqmAttrIsChange(7));

    // An enchant level without a ratio row (0) changes nothing.
    wear(8, 20001, 0, 0);
    EXPECT_DOUBLE_EQ(items().getEqmFinalAttrById(8)[atk], 144);
    EXPECT_FALSE(items().addEqmItem(10000, info(8, 20001, 1)));  // already stored
}

TEST_F(GearOps, RepliesApplyToTheWornPieceAndSkipIdsThatTheStoreLacks) {
    wear(7, 20001, 3);
    std::vector<model::EqmSlotRef> slots;
    framework::Notifier::getInstance().regist(
        CmdName::EqmInfoUpdate,
        framework::Notifier::Stays<model::EqmSlotRef>{owner, "slot", [&](const auto& s) { slots.push_back(s); }});

    items().sendPoweredReq(10000, 4, 7);
    pb::hero_eqm_powered_rsp enhanced;
    enhanced.set_ret(pb::msg_ret::err_not_enough_team_lev);
    EXPECT_EQ(test::deliver(enhanced), 1u);
    EXPECT_EQ(toasts.back(), "Unable to enhance; Gear's max level increases with the Team level");
    EXPECT_EQ(unlocked, 1);
    enhanced.set_ret(pb::msg_ret::success);
    enhanced.mutable_item()->set_id(7);
    enhanced.mutable_item()->mutable_eqm_info()->set_powered_lev(4);
    items().sendPoweredReq(10000, 4, 7);
    EXPECT_EQ(test::deliver(enhanced), 1u);
    EXPECT_EQ(items().getEquipInfoById(7)->powered_lev, 4);
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].hero_id, 10000);
    EXPECT_EQ(slots[0].location, 4);
    // A reply naming a piece that is not worn changes nothing and raises no slot update.
    enhanced.mutable_item()->set_id(99);
    items().sendPoweredReq(10000, 4, 99);
    EXPECT_EQ(test::deliver(enhanced), 1u);
    EXPECT_EQ(slots.size(), 1u);

    // An appraisal that gives the piece a new id moves it there.
    pb::hero_eqm_identify_rsp appraised;
    appraised.set_ret(pb::msg_ret::success);
    appraised.set_item_id(7);
    appraised.mutable_item()->set_id(70);
    appraised.mutable_item()->mutable_eqm_info()->set_identify_left_num(4);
    auto* line = appraised.mutable_item()->mutable_eqm_info()->add_identify_attrs();
    line->set_name(pb::attr_name::atk);
    line->set_val(12);
    line->set_stars(3);
    items().sendIdentifyReq(10000, 4, 7);
    EXPECT_EQ(test::deliver(appraised), 1u);
    EXPECT_FALSE(items().getEquipInfoById(7));
    ASSERT_TRUE(items().getEquipInfoById(70));
    EXPECT_EQ(items().getEquipInfoById(70)->total_identify_stars, 3);
    EXPECT_TRUE(items().getEqmAttrIsChange(70));

    // A gem insert listing slots 2 and 3 leaves slot 1 empty; the gem leaves the bag.
    items().initBackPackData(infos({info(1, 41101, 1), info(2, 40001, 4)}));
    pb::hero_eqm_embed_on_rsp inserted;
    inserted.set_ret(pb::msg_ret::success);
    inserted.mutable_item()->set_id(70);
    for (int slot : {2, 3}) {
        auto* gem = inserted.mutable_item()->mutable_eqm_info()->add_gems();
        gem->set_pos(slot);
        gem->set_item_base_id(41101);
    }
    *inserted.add_cost_items() = del(1, 1);
    EXPECT_EQ(test::deliver(inserted), 1u);
    EXPECT_EQ(*items().getEquipInfoById(70)->gems, (std::map<int, int>{{2, 41101}, {3, 41101}}));
    EXPECT_FALSE(items().isItemInBag(1));
    EXPECT_TRUE(items().eqmHasDoSth(model::HeroHelper::forgePanelType::gem));

    // An enchant that feeds part of a stack reduces it; energy without a new level updates no slot.
    const auto before = slots.size();
    pb::hero_eqm_enchant_rsp enchanted;
    enchanted.set_ret(pb::msg_ret::success);
    enchanted.mutable_item()->set_id(70);
    enchanted.mutable_item()->mutable_eqm_info()->set_enchant_energy(40);
    *enchanted.add_items() = del(2, 3);
    EXPECT_EQ(test::deliver(enchanted), 1u);
    EXPECT_EQ(items().getItemById(2)->quantity, 1);
    EXPECT_EQ(slots.size(), before);
}

// The outfit slots of a new hero stand in the store of worn items, empty ones under their slot number: they are
// not gear, so a hero who wears only those wears none, and the guide's first weapon can still ask to arm one.
TEST_F(GearOps, OnlyAPieceOfGearCountsAsWorn) {
    for (const int slot : {100, 101}) {
        auto empty = std::make_shared<model::Item>();
        empty->setItemInfo(slot, 0, 1);
        empty->setHeroId(10000);
        items().setEquipItem(empty);
        items().setFashionItemTab(slot, 10000, empty);
    }
    EXPECT_FALSE(items().hasEqm());
    wear(7001, 11000);
    EXPECT_TRUE(items().hasEqm());
}

TEST_F(GearOps, AnOutfitSlotsAppraisalsAreResetWhetherOrNotItsHeroStandsInTheTeam) {
    auto outfit = std::make_shared<model::Item>();
    outfit->setItemInfo(60016, 0, 1);
    outfit->identify_left_num = 2;
    items().setFashionItemTab(100, 10003, outfit);
    items().setHeroSteps({.holdsBattlePosition = {owner, "pos", [](int) { return false; }}});
    items().initBackPackData(infos({info(1, 46001, 3)}));
    items().sendEquipIdentifyReset({.hero_id = 10003, .eqm_pos = 100, .item_id = 60016, .cost_arr = {{1, 2}, {5, 0}}});
    ASSERT_EQ(sentOf<pb::hero_reset_eqm_identify_req>().size(), 1u);
    EXPECT_EQ(sentOf<pb::hero_reset_eqm_identify_req>()[0].items_size(), 1);  // counts above 0 only

    pb::hero_reset_eqm_identify_rsp reset;
    reset.set_ret(pb::msg_ret::success);
    reset.set_hero_id(10003);
    reset.set_eqm_pos(100);
    *reset.add_cost_items() = del(1, 2);
    EXPECT_EQ(test::deliver(reset), 1u);
    EXPECT_EQ(outfit->identify_left_num, 5);
    EXPECT_EQ(items().getItemById(1)->quantity, 1);
    EXPECT_EQ(toasts.back(), "Appraisal Reset");

    // A gear slot of a hero without a position only logs, and the costs stay.
    reset.set_eqm_pos(4);
    items().sendEquipIdentifyReset({.hero_id = 10003, .eqm_pos = 4, .item_id = 60016, .cost_arr = {{1, 2}}});
    EXPECT_EQ(test::deliver(reset), 1u);
    EXPECT_EQ(items().getItemById(1)->quantity, 1);
    EXPECT_EQ(unlocked, 0);  // this reply never unlocks the forge
}

TEST_F(GearOps, AnAdvanceReplacesTheWornPieceWithTheNewOne) {
    auto old = wear(7, 20002);
    items().initBackPackData(infos({info(1, 46001, 6)}));
    EXPECT_EQ(items().getOneEquipInfoByBaseId(20002), old);
    auto [can, conditions] = items().isCanEqmUpgradeByBaseId(20002);
    EXPECT_TRUE(can);
    teamLevel(30);
    std::tie(can, conditions) = items().isCanEqmUpgradeByBaseId(20002);
    EXPECT_FALSE(can);
    ASSERT_TRUE(conditions);
    EXPECT_FALSE(conditions->teamLev);
    EXPECT_TRUE(conditions->resNum);
    EXPECT_FALSE(items().isCanEqmUpgradeByBaseId(20001).second);  // no advance row
    teamLevel(45);
    items().checkHasCanUpgradeEqm();
    EXPECT_TRUE(items().isCanUpgradeByHeroId(10000));

    pb::hero_eqm_upgrade_rsp advanced;
    advanced.set_ret(pb::msg_ret::success);
    advanced.set_hero_id(10000);
    advanced.set_eqm_pos(4);
    *advanced.add_cost_items() = del(1, 5);
    *advanced.mutable_item() = info(8, 20003, 1);
    items().sendEquipUpgradeReq({.hero_id = 10000, .item_id = 7, .eqm_pos = 4});
    EXPECT_EQ(test::deliver(advanced), 1u);
    EXPECT_FALSE(items().getEquipInfoById(7));
    ASSERT_TRUE(items().getEquipInfoById(8));
    EXPECT_EQ(items().getEquipInfoById(8)->hero_id, 10000);
    EXPECT_EQ(items().getItemById(1)->quantity, 1);
    EXPECT_EQ(toasts.back(), "Gear Advanced");
    EXPECT_FALSE(items().isCanUpgradeByHeroId(10000));
}

TEST_F(GearOps, ComparisonsCandidatesAndEnhanceAllPlanning) {
    // Better: a higher level at no lower quality, or the same level at a higher quality.
    auto piece = [&](int id, int baseId) {
        auto item = std::make_shared<model::Item>();
        item->setItemInfo(id, baseId, 1);
        return item;
    };
    auto blue40 = piece(1, 20001), purple40 = piece(2, 20002), blue50 = piece(3, 20003), green40 = piece(4, 20004),
         green30 = piece(5, 20005);
    struct Case {
        std::shared_ptr<model::Item> candidate;
        std::shared_ptr<model::Item> worn;
        int team;
        int expected;
    };
    const Case cases[] = {
        {blue50, blue40, 50, status::up},       {purple40, blue40, 45, status::up},
        {blue50, purple40, 50, status::normal}, {blue50, blue40, 45, status::normal},  // above the team level
        {green40, nullptr, 45, status::add},    {blue40, blue40, 45, status::normal},
    };
    for (const auto& c : cases) {
        teamLevel(c.team);
        EXPECT_EQ(items().eqmComp(1, 4, *c.candidate, c.worn.get()), c.expected)
            << c.candidate->mode->base_id << " against " << (c.worn ? c.worn->mode->base_id : 0);
    }
    EXPECT_EQ(items().eqmComp(0, 4, *green40, nullptr), status::normal);  // the stand must match exactly

    teamLevel(45);
    items().initBackPackData(
        infos({info(1, 20001, 1), info(2, 20002, 1), info(3, 20003, 1), info(4, 20004, 1), info(5, 20005, 1)}));
    std::vector<int> order;
    for (const auto& item : items().findFitEquipFromBackPack(1, 4, false))
        order.push_back(item->mode->base_id);
    // Wearable first; the Purple piece before the Blue; the two Greens by their attack (120 before 60); the
    // level-50 piece last.
    EXPECT_EQ(order, (std::vector<int>{20002, 20001, 20004, 20005, 20003}));
    EXPECT_EQ(items().findCanExcEqm(1, 4, nullptr), status::add);

    // Enhance-all: pieces at 1 and 2, costs 100 x level. Level 3 costs 200 + 300 + 300; level 4 another 800,
    // which 1599 gold cannot pay.
    wear(11, 20001, 1);
    wear(12, 20002, 2);
    model::CharacterManager::getInstance().getAssetData()._gold = 1599;
    EXPECT_EQ(items().getMinPowerLv(), 1);
    const auto [lev, cost] = items().getFitMoneyPowered(6);
    EXPECT_EQ(lev, 3);
    EXPECT_EQ(cost, items().getAllEqmPoweredCost(3));
    EXPECT_EQ(cost, 200 + 300 * 2);
    model::CharacterManager::getInstance().getAssetData()._gold = 1600;
    EXPECT_EQ(items().getFitMoneyPowered(6), (std::pair<int, std::int64_t>{4, 1600}));
    // The lowest worn level at the highest: Max keeps it, at no cost.
    EXPECT_EQ(items().getFitMoneyPowered(1), (std::pair<int, std::int64_t>{1, 0}));
}

TEST_F(GearOps, GemEnergyNeverRaisesALevelTwentyGemNorOneWithoutANextLevel) {
    items().initBackPackData(infos({info(1, 41101, 3), info(2, 41120, 9)}));
    EXPECT_TRUE(items().isEnoughGemEnergy(41101));  // 40 - 10 needed, 30 held
    EXPECT_FALSE(items().isEnoughGemEnergy(41120));
    // Level 6 has no upgrade-energy row: the gem cannot be raised, however much the bag holds.
    EXPECT_FALSE(items().isEnoughGemEnergy(41105));
    auto gems = items().findGemItems({1});
    ASSERT_EQ(gems.size(), 2u);
    EXPECT_EQ(gems[0]->id, 2);  // the highest level first
}

}  // namespace
}  // namespace test
