// The hero manager against a small hero table of our own: attributes and combat power worked out by hand, the
// roster's order, the experience preview, red dots, outfits, and the gear of the team positions with the wear
// replies.

#include "model/hero/HeroManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "base/Clock.h"
#include "base/Owner.h"
#include "framework/ComSender.h"
#include "framework/LogCapture.h"
#include "framework/Notifier.h"
#include "framework/ToastSink.h"
#include "model/core/AttrHelper.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/OtherRoleInfo.h"
#include "model/item/CatalogueFixture.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/pet/PetDataProxy.h"
#include "model/pet/PetLocalReader.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "protocol/CommandOf.h"
#include "protocol/common.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/hero.pb.h"
#include "protocol/role.pb.h"
#include "support/Replies.h"
#include "support/SnapshotSteps.h"
#include "tables/ziv_eqm_data.pb.h"
#include "tables/ziv_hero_data.pb.h"
#include "tables/ziv_item_data.pb.h"
#include "tables/ziv_pet_data.pb.h"
#include "tables/ziv_skill_argument.pb.h"
#include "tables/ziv_skill_data_convert_2.pb.h"
#include "tables/ziv_team_data.pb.h"

namespace {

using namespace model;
namespace f = AttrHelper;

constexpr int kBrann = 10001;  // front
constexpr int kSera = 10004;   // front
constexpr int kLyra = 10002;   // back
constexpr int kOrin = 10003;   // middle
constexpr int kHeroManagerTestBulwark = 30014;
constexpr int kSword = 10000;      // weapon, front, level 1, white
constexpr int kBlade = 10001;      // weapon, front, level 40, orange
constexpr int kHighBlade = 10010;  // weapon, front, level 90
constexpr int kBow = 10020;        // weapon, back, level 1
constexpr int kOutfit = 60016;
constexpr int kOutfitId = 900001;
constexpr int kSecondSkin = 60017;  // a row for each sex
constexpr int kSecondSkinId = 900002;
constexpr int kArtifact = 60018;  // the artifact slot
constexpr int kArtifactId = 900003;

// Shared ground for the manager's tests: SetUp writes a hero table of four heroes with the skills,
// outfits, gear and upgrade costs they need, then sets the team level and the gold. It gives the
// player no heroes; a test that needs some calls signIn with its own roster, formation, bag and
// gear. The expected figures in the tests are worked out from the numbers written here, so
// changing one table value moves several of them.
class HeroManagerTest : public CatalogueFixture {
protected:
    void SetUp() override {
        tbl::ziv_skill_data_convert_2 skills;
        auto* strike = skills.add_itt_skill_rows();  // Brann's second active skill, two levels
        strike->set_skill_id(30012);
        strike->set_num_clear(3);
        strike->set_skill_info(
            "return {30012,'Shield Bash',3,0,2,5,3,1,10006,'Bashes the foe.','Deals %s of attack.'},"
            "{{1,1,100,12000,50,{},{}},{2,5,800,13000,80,{},{}}}");
        auto* bulwark = skills.add_pas_skill_rows();
        bulwark->set_id(kHeroManagerTestBulwark);
        bulwark->set_name("Bulwark");
        bulwark->set_lev(1);
        bulwark->set_pdef(30);
        writeTable("ziv_skill_data_convert_2.dat", skills);
        writeTable("ziv_skill_argument.dat", tbl::ziv_skill_argument{});

        tbl::ziv_hero_data heroes;
        // All four heroes get the same base and growth numbers, so a difference in attributes
        // comes from what a test adds, such as level, stars or gear, or from Brann's Bulwark.
        const auto hero = [&](int id, int stand, int soul) {
            auto* row = heroes.add_hero_base_rows();
            row->set_base_id(id);
            row->set_name("Hero " + std::to_string(id));
            row->set_pos(stand);
            row->set_soul_gem_id(soul);
            row->set_animat_res_id(30000 + id % 100);
            // Each hero has a block of ten skill ids: Brann, 10001, starts at 30000 + 1 x 10 + 1 =
            // 30011 and Lyra, 10002, at 30021. The first three are active and the next three
            // passive, which puts Bulwark's 30014 in Brann's first passive slot.
            const int first = 30000 + (id - 10000) * 10 + 1;
            row->set_act_skill1(first);
            row->set_act_skill2(first + 1);
            row->set_act_skill3(first + 2);
            row->set_pas_skill1(id == kBrann ? kHeroManagerTestBulwark : first + 3);
            row->set_pas_skill2(first + 4);
            row->set_pas_skill3(first + 5);
            auto* base = heroes.add_base_attr_rows();
            base->set_base_id(id);
            base->set_hp_max(1000);
            base->set_atk(100);
            base->set_pdef(50);
            base->set_crit(10);
            base->set_atk_speed(20);
            base->set_anti_breakarmour(3);  // kept in tenths: 30
            auto* grow = heroes.add_attr_grow_rows();
            grow->set_base_id(id);
            grow->set_hp_max(100);
            grow->set_atk(10);
            grow->set_pdef(5);
            grow->set_crit(1);
            grow->set_atk_speed(2);
            grow->set_anti_breakarmour(1);
        };
        hero(kBrann, 1, 44001);
        hero(kLyra, 3, 44002);
        hero(kOrin, 2, 44003);
        hero(kSera, 1, 44004);
        // Per row: star, soul stones, gold and the two growth ratios in ten-thousandths, so 11000
        // is r1 1.1 and 5000 is r2 0.5. A row prices the step up to its star: going from two stars
        // to three costs the 20000 of row 3, and the ten stones of row 1 unlock a hero.
        const int costs[][5] = {{1, 10, 1000, 10000, 0}, {2, 20, 5000, 11000, 5000}, {3, 40, 20000, 12000, 10000}};
        for (const auto& c : costs) {
            auto* row = heroes.add_upgrade_cost_rows();
            row->set_star(c[0]);
            row->set_soul_gem(c[1]);
            row->set_cost_coin(c[2]);
            row->set_grow_ration_one(c[3]);
            row->set_grow_ration_two(c[4]);
        }
        // exp is what it takes to reach lev from the level below: 200 from 10 to 11, then 300 to
        // 12 and 400 to 13.
        for (const auto& [lev, exp] : std::vector<std::pair<int, int>>{{11, 200}, {12, 300}, {13, 400}}) {
            auto* row = heroes.add_lev_up_rows();
            row->set_lev(lev);
            row->set_exp(exp);
        }
        // The second step gives a movement only, so the list also covers a step without the two
        // numbers.
        auto* act = heroes.add_hero_act_list_rows();
        act->set_hero_id(kBrann);
        act->set_act_list("{'attack01',3001,0},{'celebrate01'}");
        auto* outfit = heroes.add_fashion_base_rows();
        outfit->set_base_id(kBrann);
        // Sex 2 marks a row that serves both sexes; the 0 and 1 in the second skin's rows below
        // are for one sex each.
        outfit->set_sex(2);
        outfit->set_fashion_id(kOutfitId);
        outfit->set_action_id(30099);
        outfit->set_item_base(kOutfit);
        outfit->set_pos(100);
        outfit->set_atk(100);
        auto* grade = heroes.add_fashion_grow_rows();
        grade->set_fashion_id(kOutfitId);
        grade->set_star(1);
        // Grade 1 gives 100 x (0.5 + 0.1) = 60 atk, and the grade 2 row further down, with no
        // second ratio, 100 x 1.1 = 110.
        grade->set_grow_ration_one(5000);
        grade->set_grow_ration_two(1000);
        // Apart from the sex, the two rows differ in action_id alone, so the figure a hero shows
        // tells which row was picked.
        for (const auto& [sex, action] : std::vector<std::pair<int, int>>{{0, 30097}, {1, 30098}}) {
            auto* row = heroes.add_fashion_base_rows();
            row->set_base_id(kBrann);
            row->set_sex(sex);
            row->set_fashion_id(kSecondSkinId);
            row->set_action_id(action);
            row->set_item_base(kSecondSkin);
            row->set_pos(100);
            row->set_hp_max(50);
        }
        auto* artifact = heroes.add_fashion_base_rows();
        artifact->set_base_id(kBrann);
        artifact->set_sex(2);
        artifact->set_fashion_id(kArtifactId);
        artifact->set_item_base(kArtifact);
        artifact->set_pos(101);
        artifact->set_crit(5);
        auto* desc = heroes.add_attr_desc_rows();
        desc->set_attr_id(7);
        desc->set_attr_content("Hardened by old oaths.");
        auto* second = heroes.add_fashion_grow_rows();
        second->set_fashion_id(kOutfitId);
        second->set_star(2);
        second->set_grow_ration_one(11000);
        writeTable("ziv_hero_data.dat", heroes);

        tbl::ziv_item_data items;
        // stand ties a piece to a row of the formation: 1 for front, 3 for back, 0 for the outfits
        // and the artifact. lev and grade have to agree with a stats row below for a piece to have
        // base stats; the sword and the blade do, while the level-90 blade and the bow have no
        // such row.
        const auto gear = [&](int id, int slot, int quality, int lev, int stand, int grade) {
            auto* row = items.add_equip_item_rows();
            row->set_base_id(id);
            row->set_name("Gear " + std::to_string(id));
            row->set_item_type(slot);
            row->set_quality(quality);
            row->set_limit_lev(lev);
            row->set_limit_stand(stand);
            row->set_eqm_quality(grade);
        };
        gear(kSword, 4, 0, 1, 1, 1);
        gear(kBlade, 4, 4, 40, 1, 5);
        gear(kHighBlade, 4, 4, 90, 1, 5);
        gear(kBow, 4, 0, 1, 3, 1);
        gear(kOutfit, 100, 3, 1, 0, 0);
        gear(kSecondSkin, 100, 3, 1, 0, 0);
        gear(kArtifact, 101, 3, 1, 0, 0);
        for (int soulId : {44001, 44002, 44003, 44004}) {
            auto* soul = items.add_normal_item_rows();
            soul->set_base_id(soulId);
            soul->set_name("Soul Stone");
        }
        writeTable("ziv_item_data.dat", items);
        // The gear's base stats: the sword 40 atk, the blade 120 atk and 11 crit, orange 1.5 times.
        tbl::ziv_eqm_data eqm;
        // Ratios are in ten-thousandths: orange turns the blade's 120 atk into 180 and its 11 crit
        // into 16.5, rounded up to 17 where whole numbers are given.
        for (const auto& [quality, ratio] : std::vector<std::pair<int, int>>{{0, 10000}, {4, 15000}}) {
            auto* row = eqm.add_quality_ratio_rows();
            row->set_quality(quality);
            row->set_ratio(ratio);
        }
        const auto stats = [&](int lev, int grade, int atk, int crit) {
            auto* row = eqm.add_base_attr_rows();
            row->set_stand(1);
            row->set_pos(4);
            row->set_lev(lev);
            row->set_eqm_quality(grade);
            row->set_atk(atk);
            row->set_crit(crit);
        };
        stats(1, 1, 40, 0);
        stats(40, 5, 120, 11);
        // Brann's skin slot: 10 atk an enhance level; enchant level 1 multiplies by 1.2.
        auto* slotEnhance = eqm.add_f_powered_attr_rows();
        slotEnhance->set_pos(100);
        slotEnhance->set_hero_id(kBrann);
        slotEnhance->set_atk("10");
        auto* enchant = eqm.add_enchant_attr_rows();
        enchant->set_lev(1);
        enchant->set_ratio(2000);
        writeTable("ziv_eqm_data.dat", eqm);
        writeTable("ziv_team_data.dat", tbl::ziv_team_data{});

        // Team level 50 lies between the two blades: the level-40 one can be worn and the level-90
        // one cannot. The gear status checks depend on that gap.
        CharacterManager::getInstance().getTeamData()._lev = 50;
        CharacterManager::getInstance().getAssetData()._gold = 100000;
    }

    static HeroManager& heroes() { return HeroManager::getInstance(); }

    // Uses one number for id and base_id and sets the level and the stars even when they are 0. A
    // test that needs a record without stars has to build it by hand.
    static pb::hero_info record(int id, int lev, int stars) {
        pb::hero_info info;
        info.set_id(id);
        info.set_base_id(id);
        info.set_lev(lev);
        info.set_stars(stars);
        return info;
    }

    // A snapshot: owned heroes, the normal formation and the position gear, as the role's reply applies them.
    static void signIn(const std::vector<pb::hero_info>& owned, const std::vector<std::pair<int, int>>& team,
                       const std::vector<pb::item_info>& bag = {}, const std::vector<pb::stand_eqm>& gear = {}) {
        pb::role_info_rsp snapshot;
        snapshot.mutable_base_info()->mutable_team_base()->set_lev(50);
        snapshot.mutable_hero_info()->set_type(1);
        for (const auto& hero : owned)
            *snapshot.mutable_hero_info()->add_heros() = hero;
        for (const auto& [heroId, slot] : team) {
            auto* entry = snapshot.mutable_team_info()->mutable_combat_info()->add_heroes();
            entry->set_hero_id(heroId);
            entry->set_pos(slot);
        }
        for (const auto& item : bag)
            *snapshot.mutable_bag_info()->add_items() = item;
        for (const auto& stand : gear)
            *snapshot.mutable_eqm_info()->add_eqms() = stand;
        // The gear comes last: a worn piece belongs to a position, and its hero_id is the hero who
        // stands there, so the roster and the formation have to be known by then.
        ItemManager::getInstance().applySnapshotBag(snapshot);
        heroes().applySnapshotHeroes(snapshot);
        TeamManager::getInstance().applySnapshotTeam(snapshot);
        test::applyGearSnapshot(snapshot);
    }

    static pb::item_info piece(int id, int baseId, int powered = 0) {
        pb::item_info info;
        info.set_id(id);
        info.set_base_id(baseId);
        info.set_quantity(1);
        info.mutable_eqm_info()->set_powered_lev(powered);
        return info;
    }

    // pos is the position in the formation and each pair is a gear slot with its piece. An empty
    // list makes a position that is known but wears nothing, which tests use for free slots.
    static pb::stand_eqm stand(int pos, std::vector<std::pair<int, pb::item_info>> slots) {
        pb::stand_eqm entry;
        entry.set_pos(pos);
        for (auto& [slot, item] : slots) {
            auto* eqm = entry.add_eqms();
            eqm->set_eqm_pos(slot);
            *eqm->mutable_item() = item;
        }
        return entry;
    }

    // The team sprite's rows at level 10 (hp 60, attack and defence 6) and grade 2 (hp 40, attack and defence 4),
    // their sums taken at `growth` per cent.
    static tbl::ziv_pet_data spriteRows(int growth) {
        tbl::ziv_pet_data pet;
        auto* level = pet.add_levup_cost_rows();
        level->set_lev(10);
        level->set_hp(60);
        level->set_atk(6);
        level->set_defense(6);
        auto* grade = pet.add_upgrade_cost_rows();
        grade->set_star(2);
        grade->set_hp(40);
        grade->set_act(4);
        grade->set_defense(4);
        grade->set_growup(growth);
        return pet;
    }
    static void wearReply(int heroId, int slot, int on, int off, int ret = pb::msg_ret::success) {
        pb::hero_eqm_on_rsp reply;
        reply.set_ret(ret);
        reply.set_hero_id(heroId);
        reply.set_eqm_pos(slot);
        reply.set_on_item_id(on);
        reply.set_off_item_id(off);
        // The item carries no hero_id, so the request is a plain wear. An item that names another
        // hero as its wearer makes sendHeroEqmOnReq ask for an exchange, whose reply is
        // hero_eqm_switch_rsp. An on of 0 takes the slot's piece off and an off of 0 replaces
        // nothing.
        model::Item worn;
        worn.id = on;
        heroes().sendHeroEqmOnReq(heroId, slot, worn);
        // One receiver must have taken the reply, whether it reports success or not; the callers
        // then check what it changed.
        EXPECT_EQ(test::deliver(reply), 1u);
    }
};

TEST_F(HeroManagerTest, OwnAndFinalAttributesAndPowerMatchTheFiguresWorkedOutByHand) {
    signIn({record(kBrann, 11, 2), record(kLyra, 1, 0)}, {});
    // Level 11 at two stars: r1 1.1, r2 0.5; ten levels of growth.
    const AttrMap own = heroes().getHeroSelfAttr(kBrann);
    // The scaled attributes follow (base + growth x (level - 1)) x r1 + growth x r2, for hp (1000
    // + 100 x 10) x 1.1 + 100 x 0.5. Passive bonuses join after that, and atk_speed and
    // anti_breakarmour take no star ratio.
    EXPECT_DOUBLE_EQ(own.at(f::hp), (1000 + 1000) * 1.1 + 100 * 0.5);   // 2250
    EXPECT_DOUBLE_EQ(own.at(f::atk), (100 + 100) * 1.1 + 10 * 0.5);     // 225
    EXPECT_DOUBLE_EQ(own.at(f::pdef), (50 + 50) * 1.1 + 5 * 0.5 + 30);  // 142.5: Bulwark's 30 after scaling
    EXPECT_DOUBLE_EQ(own.at(f::crit), (10 + 10) * 1.1 + 1 * 0.5);       // 22.5
    EXPECT_DOUBLE_EQ(own.at(f::atk_speed), 20 + 2 * 10);                // flat
    EXPECT_DOUBLE_EQ(own.at(f::anti_breakarmour), 30 + 1 * 10);         // flat, the base in tenths

    // The final map holds whole numbers, fractions rounded up: 142.5 to 143 and 22.5 to 23. Power
    // is worked out from these, not from the unrounded own attributes.
    const AttrMap final = heroes().getHeroFinalAttr(kBrann);
    EXPECT_EQ(final.at(f::pdef), 143);
    EXPECT_EQ(final.at(f::crit), 23);
    // (2250 + 225 x 6.5 + 143 x 5 + 23 x 5) / 5 = 908.5, up to 909; six skills at level 1 add 50.
    EXPECT_EQ(HeroManager::calHeroAttrFc(final), 909);
    EXPECT_EQ(heroes().getFightCapacity(kBrann), 959);

    // No stars: r1 1 and r2 0, so only base and growth.
    const AttrMap plain = heroes().getHeroSelfAttr(kLyra);
    EXPECT_DOUBLE_EQ(plain.at(f::hp), 1000);
    EXPECT_DOUBLE_EQ(plain.at(f::pdef), 50);

    // Weights before the division by 5 are hp 1, atk 6.5, pdef 5 and crit 5: (1000 + 650 + 250 +
    // 50) / 5 = 390. One point of real_harm adds 3 to the rounded result, anti_stun has no weight
    // and an empty map gives 0.
    EXPECT_EQ(HeroManager::calHeroAttrFc({{f::hp, 1000}, {f::atk, 100}, {f::pdef, 50}, {f::crit, 10}}), 390);
    EXPECT_EQ(
        HeroManager::calHeroAttrFc({{f::hp, 1000}, {f::atk, 100}, {f::pdef, 50}, {f::crit, 10}, {f::real_harm, 1}}),
        393);
    EXPECT_EQ(HeroManager::calHeroAttrFc({}), 0);
    EXPECT_EQ(HeroManager::calHeroAttrFc({{f::anti_stun, 500}}), 0);
}

TEST_F(HeroManagerTest, FinalAttributesAddOwnedOutfitsAndOnTheLineGearAndSpriteWorkedOutByHand) {
    auto pet = spriteRows(150);
    writeTable("ziv_pet_data.dat", pet);
    // The loader reads the table just written, and the sprite's level 10 and grade 2 pick their
    // rows from it, so the file has to be there before the load.
    PetLocalReader::getInstance().loadInProxy();
    pb::team_sprite_info sprite;
    sprite.set_is_active(1);
    sprite.set_lev(10);
    sprite.set_star(2);
    PetDataProxy::getInstance().makeRefreshPet(sprite);

    // Brann owns the skin at grade 1 without wearing it; its slot is at enhance 2 and enchant 1.
    auto brann = record(kBrann, 11, 2);
    auto* skin = brann.add_pos_models();
    skin->set_pos(100);
    auto* owned = skin->add_models();
    owned->set_id(kOutfitId);
    owned->set_stars(1);
    skin->mutable_eqm_info()->set_powered_lev(2);
    skin->mutable_eqm_info()->set_enchant_lev(1);
    signIn({brann}, {{kBrann, 5}}, {}, {stand(5, {{4, piece(500, kBlade)}})});

    // The outfit: 100 x (0.5 + 0.1) + 20 + 20 x 1.2 = 104 atk.
    const auto bonus = heroes().getFashionAddtion(kOutfit, 1, kBrann);
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0].value, 104);
    // Grade 2 at 1.1: 110 exactly, though 100 x 1.1 is a hair above 110 in a double; 110 + 20 + 24 = 154.
    EXPECT_EQ(heroes().getFashionAddtion(kOutfit, 2, kBrann)[0].value, 154);
    // The base share leaves out what the slot's enhance and enchant levels give, 20 + 24 = 44 of
    // the 154 above.
    EXPECT_EQ(heroes().getFashionBaseAddtion(kOutfit, 2, kBrann)[0].value, 110);

    // Own atk 225 (level 11 at two stars), + 104 from the outfit, + 180 from the blade, + the sprite's
    // (6 + 4) x 1.5 = 15: 524. hp 2250 + (60 + 40) x 1.5 = 2400; pdef 142.5 + 15, up to 158; crit 22.5 + 16.5 = 39.
    const AttrMap final = heroes().getHeroFinalAttr(kBrann);
    EXPECT_EQ(final.at(f::atk), 524);
    EXPECT_EQ(final.at(f::hp), 2400);
    EXPECT_EQ(final.at(f::pdef), 158);
    EXPECT_EQ(final.at(f::crit), 39);
    // (2400 + 524 x 6.5 + 158 x 5 + 39 x 5) / 5 = 1358.2, up to 1359; the six skills at level 1 add 50.
    EXPECT_EQ(heroes().getFightCapacity(kBrann), 1409);
    // Without the sprite, and off the line of the arena formation, where only the outfit counts.
    EXPECT_EQ(heroes().getHeroFinalAttr(kBrann, TeamType::Normal, false).at(f::atk), 509);
    // Dropping the sprite took 15 off: 524 - 15 = 509. Brann has no place in the arena formation,
    // so here the blade's 180 goes as well and 225 + 104 = 329 is left.
    EXPECT_EQ(heroes().getHeroFinalAttr(kBrann, TeamType::Arena_atk).at(f::atk), 329);
}

TEST_F(HeroManagerTest, AStarUpIsAskedForOnlyBelowFiveStarsWithTheGoldAndItsReplyNamesTheGain) {
    base::Owner owner;
    base::ManualClock clock{1000};
    std::vector<std::uint32_t> sent;
    std::vector<std::string> toasts;
    auto& sender = framework::ComSender::getInstance();
    sender.useClock(clock);
    // The transport records each command instead of sending it and moves the clock on by 1000, so
    // no two requests fall on the same moment.
    sender.useTransport({owner, "wire", [&](std::uint32_t command, const std::string&, int) {
                             sent.push_back(command);
                             clock.advance(1000);
                         }});
    sender.setSteps({.isGameStarted = {owner, "started", [] { return true; }}});
    framework::ToastSink::getInstance().setShow(
        {owner, "toast", [&](const std::string& text) { toasts.push_back(text); }});
    signIn({record(kBrann, 1, 1), record(kOrin, 1, 5), record(kLyra, 1, 2)}, {});
    auto& gold = CharacterManager::getInstance().getAssetData()._gold;

    // Orin has five stars, so the request stops at the toast and nothing reaches the wire.
    heroes().sendHeroUpgrade(kOrin);
    EXPECT_EQ(toasts, std::vector<std::string>{"Evolve after awakening"});
    gold = 19999;  // Lyra's third star costs 20000
    heroes().sendHeroUpgrade(kLyra);
    // The toast names the full price, not the single gold that is lacking.
    EXPECT_EQ(toasts.back(), "Lacking 20000 Gold");
    EXPECT_TRUE(sent.empty());
    gold = 20000;
    // Exactly the price is enough. The bag holds no soul stones, yet the request goes out: a lack
    // of them is left to the server's err_not_enough_item below.
    heroes().sendHeroUpgrade(kLyra);
    EXPECT_EQ(sent, std::vector<std::uint32_t>{pb::commandOf<pb::hero_stars_upgrade_req>()});

    struct Refusal {
        int code;
        const char* text;
    };
    for (const auto& r : {Refusal{pb::msg_ret::err_not_enough_coin, "Insufficient gold"},
                          Refusal{pb::msg_ret::err_not_enough_item, "Insufficient Souls"}}) {
        pb::hero_stars_upgrade_rsp refused;
        refused.set_ret(r.code);
        heroes().sendHeroUpgrade(kLyra);
        EXPECT_EQ(test::deliver(refused), 1u);
        EXPECT_EQ(toasts.back(), r.text);
    }
    EXPECT_EQ(heroes().getHeroInfoByBaseId(kLyra)->cur_stars, 2);

    // Brann from one star to two: r1 1.1 and r2 0.5 at level 1; hp 1000 to 1150, atk 100 to 115, pdef 80 to 88
    // (87.5 up, with Bulwark's 30).
    HeroUpgradePayload heard;
    framework::Notifier::getInstance().regist(
        CmdName::HeroUpgradeSuccess,
        framework::Notifier::Stays<HeroUpgradePayload>{owner, "up", [&](const HeroUpgradePayload& p) { heard = p; }});
    pb::hero_stars_upgrade_rsp raised;
    raised.set_ret(pb::msg_ret::success);
    *raised.mutable_hero() = record(kBrann, 1, 2);
    raised.mutable_assets()->set_coin(95000);
    // The request is for Lyra although the reply prepared above names Brann: the hero raised and
    // the gain are taken from the reply's record.
    heroes().sendHeroUpgrade(kLyra);
    EXPECT_EQ(test::deliver(raised), 1u);
    EXPECT_EQ(heroes().getHeroInfoByBaseId(kBrann)->cur_stars, 2);
    EXPECT_EQ(heard.hero_id, kBrann);
    // The gains are differences of the rounded final attributes, for pdef 88 - 80 = 8. crit rises
    // too, from 10 to 12, but the payload carries only hp, atk and pdef.
    EXPECT_EQ(heard.attr, (AttrMap{{f::hp, 150}, {f::atk, 15}, {f::pdef, 8}}));
    // Gold is set to the total in the reply, not reduced by the price.
    EXPECT_EQ(CharacterManager::getInstance().getAssetData().getGold(), 95000);
}

TEST_F(HeroManagerTest, ASkillReplySetsTheLevelAndARefusalChangesNothing) {
    base::Owner owner;
    std::vector<std::string> toasts;
    framework::ToastSink::getInstance().setShow(
        {owner, "toast", [&](const std::string& text) { toasts.push_back(text); }});
    signIn({record(kBrann, 10, 1)}, {});
    auto* brann = heroes().getHeroInfoByBaseId(kBrann);
    // Index 1 is the second active slot, 30012, the one with two levels in the skill table.
    const int skill = brann->default_skills[1].skill_id;
    EXPECT_FALSE(heroes().isHeroLearnSkill());
    std::vector<HeroSkillUpgradePayload> heard;
    framework::Notifier::getInstance().regist(CmdName::HeroSkillUpgradeSuccess,
                                              framework::Notifier::Stays<HeroSkillUpgradePayload>{
                                                  owner, "skill", [&](const auto& p) { heard.push_back(p); }});
    // The same reply is delivered twice with only ret changed. Refused, it still names level 2, so
    // a handler that ignored ret would raise the skill.
    pb::hero_skill_upgrade_rsp reply;
    reply.set_ret(pb::msg_ret::err_not_enough_skill_point);
    reply.set_hero_id(kBrann);
    reply.set_skill_id(skill);
    reply.set_skill_lev(2);
    EXPECT_EQ(test::deliver(reply), 1u);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(brann->default_skills[1].skill_lev, 1);
    EXPECT_TRUE(heard.empty());

    const int before = heroes().getFightCapacity(kBrann);
    reply.set_ret(pb::msg_ret::success);
    EXPECT_EQ(test::deliver(reply), 1u);
    EXPECT_EQ(brann->default_skills[1].skill_lev, 2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].skill_id, skill);
    EXPECT_EQ(heard[0].lev, 2);
    // With all six skills at level 1 this was false; one skill at level 2 is enough to turn it.
    EXPECT_TRUE(heroes().isHeroLearnSkill());
    EXPECT_EQ(heroes().getFightCapacity(kBrann), before + 5);  // an active skill's level weighs 5
}

TEST_F(HeroManagerTest, GearCountsOnlyOnTheBattleLineOfTheFormationAsked) {
    signIn({record(kBrann, 1, 1)}, {{kBrann, 5}}, {}, {stand(5, {{4, piece(500, kBlade)}})});
    // Blade: 120 atk and 11 crit, 1.5 times for orange: 180 and 17 (16.5 up).
    const auto withGear = heroes().getHeroFinalAttr(kBrann);
    const auto base = ItemManager::getInstance().getEqmBaseAttrAddQuality(kBlade);
    const auto offLine = heroes().getHeroFinalAttr(kBrann, TeamType::Arena_atk);
    ASSERT_FALSE(base.empty());
    EXPECT_EQ(base.at(f::atk), 180);
    EXPECT_EQ(base.at(f::crit), 17);
    // Both figures are for the same hero, so own attributes cancel out and the difference is the
    // blade alone. For crit, 10 + 16.5 rounds up to 27, and 27 - 10 = 17 agrees with the rounded
    // base stat.
    EXPECT_EQ(withGear.at(f::atk) - offLine.at(f::atk), 180);
    EXPECT_EQ(withGear.at(f::crit) - offLine.at(f::crit), 17);
    // On sign-in the worn piece is stamped with the hero who holds its position in the normal
    // formation.
    EXPECT_EQ(ItemManager::getInstance().getEquipInfoById(500)->hero_id, kBrann);
}

TEST_F(HeroManagerTest, TheRosterSortsOwnedHeroesAndThenTheOnesNearestToUnlocking) {
    pb::item_info stones;
    stones.set_id(7);
    stones.set_base_id(44004);
    stones.set_quantity(6);
    // Six stones are short of the ten Sera needs, so she stays locked and the order rests on who
    // is nearest. Orin and Brann are equal in level and stars, which leaves the battle line to
    // decide between them.
    signIn({record(kBrann, 10, 1), record(kOrin, 10, 1)}, {{kOrin, 3}}, {stones});
    auto [owned, others] = heroes().getHeroArrByPos();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0]->base_id, kOrin);  // on the battle line first
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(others[0]->base_id, kSera);  // more soul stones, though neither can be unlocked
    EXPECT_EQ(others[1]->base_id, kLyra);
    // With row 1 asked for, Brann remains among the owned and Sera among the others; Orin and Lyra
    // stand in other rows.
    auto [front, frontOthers] = heroes().getHeroArrByPos(1);
    EXPECT_EQ(front.size() + frontOthers.size(), 2u);
    EXPECT_EQ(heroes().findHeroByGemId(44004), kSera);
    EXPECT_FALSE(heroes().findHeroByGemId(1));
    const auto* steps = heroes().getHeroActListById(kBrann);
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->size(), 2u);
    EXPECT_EQ((*steps)[0].movement, "attack01");
    EXPECT_EQ((*steps)[0].front, 3001);
}

TEST_F(HeroManagerTest, TheExperiencePreviewStopsAtTheTeamLevel) {
    auto& team = CharacterManager::getInstance().getTeamData();
    team._lev = 30;
    // 50 + 500 = 550; 200 reach level 11 and 300 level 12, which leaves 50, short of the 400 for
    // 13.
    EXPECT_EQ(heroes().getVirualLvExp(10, 50, 500), (HeroManager::VirtualLevel{12, 50, false}));
    team._lev = 11;
    // The team level caps the result: level 11 takes 200 and the other 350 are dropped, so the bar
    // reads 0 and the flag is set. A hero already at the cap keeps the 70 it had and gains
    // nothing.
    EXPECT_EQ(heroes().getVirualLvExp(10, 50, 500), (HeroManager::VirtualLevel{11, 0, true}));
    EXPECT_EQ(heroes().getVirualLvExp(11, 70, 500), (HeroManager::VirtualLevel{11, 70, true}));
    // A level the table has no row for gives 1, not 0.
    EXPECT_EQ(heroes().getLevExp(98), 1);
}

TEST_F(HeroManagerTest, RosterUpdatesKeepSkillsAndStarsAsThePartsSay) {
    signIn({record(kBrann, 5, 1)}, {});
    auto* brann = heroes().getHeroInfoByBaseId(kBrann);
    // Bulwark is closed first so that the level 1 in the pushed record would show if it were taken
    // over.
    brann->setSkillInfo(kHeroManagerTestBulwark, 0);
    pb::hero_add_rsp push;
    auto again = record(kBrann, 6, 2);
    auto* skill = again.add_skills();
    skill->set_id(kHeroManagerTestBulwark);
    skill->set_lev(1);
    push.mutable_heroes()->Add()->CopyFrom(again);
    heroes().addHerosBySrv(push.heroes());
    // The pointer taken before the push still reads the new level: an owned hero's record is
    // updated in place.
    EXPECT_EQ(brann->cur_lev, 6);
    EXPECT_EQ(brann->pas_skills[0].skill_lev, 0);  // an owned hero keeps its skill levels
    heroes().updateHeroInfoByClient(kBrann, 7, 10);
    EXPECT_EQ(brann->cur_stars, 2);  // stars not given stay
    int heard = 0;
    base::Owner listener;
    framework::Notifier::getInstance().regist(
        CmdName::UpdateHeroInfo, framework::Notifier::Stays<int>{listener, "count", [&](const int&) { ++heard; }});
    heroes().updateHeroInfoByClient(kSera, 3, 0);
    EXPECT_EQ(heard, 0);  // a hero not owned is left alone
    EXPECT_FALSE(heroes().getHeroInfoByBaseId(kSera)->isOwned());
}

TEST_F(HeroManagerTest, RedDotsComeFromSoulStonesAndFromBetterGearOnTheBattleLine) {
    pb::item_info stones;
    stones.set_id(7);
    stones.set_base_id(44004);
    stones.set_quantity(10);
    // Bag piece 600 beats the sword at position 5; 601 is above team level 50 and does not count.
    signIn({record(kBrann, 1, 1)}, {{kBrann, 5}}, {stones, piece(600, kBlade), piece(601, kHighBlade)},
           {stand(5, {{4, piece(500, kSword)}})});
    EXPECT_TRUE(heroes().isHeroCanUpgrade(kSera));  // ten stones unlock it
    // A dot has two sources here: Sera can be unlocked, and Brann has better gear in the bag. Lyra
    // has neither.
    EXPECT_TRUE(heroes().isShowTipsPoint(kSera));
    EXPECT_EQ(heroes().getEqmStatus().at(5).at(4), ItemHelper::exc_eqm_status::up);
    EXPECT_TRUE(heroes().isShowTipsPoint(kBrann));
    EXPECT_FALSE(heroes().isShowTipsPoint(kLyra));
    EXPECT_EQ(heroes().getEqmStatus().at(6).count(4), 0u);  // no one-position-only entry for an empty row slot
}

TEST_F(HeroManagerTest, NewBagPiecesRaiseTheStatusAndATeamLevelRiseCountsPiecesNowInReach) {
    signIn({record(kBrann, 1, 1), record(kSera, 1, 1)}, {{kBrann, 5}, {kSera, 6}}, {piece(600, kHighBlade)},
           {stand(5, {{4, piece(500, kSword)}}), stand(6, {})});
    // Gives no value when the slot has no entry, which the checks tell apart from an entry of
    // normal. An unknown position throws from at().
    const auto status = [&](int pos, int slot) -> std::optional<int> {
        const auto& entries = heroes().getEqmStatus().at(pos);
        const auto found = entries.find(slot);
        if (found == entries.end()) return std::nullopt;
        return found->second;
    };
    namespace st = ItemHelper::exc_eqm_status;
    // Team level 50: the level-90 blade counts for neither position; no coat lies in the bag at all.
    EXPECT_EQ(status(5, 4), st::normal);
    EXPECT_EQ(status(6, 4), st::normal);
    EXPECT_EQ(status(6, 5), std::nullopt);
    EXPECT_FALSE(heroes().isShowTipsPoint(kSera));

    base::Owner owner;
    std::vector<int> told;
    framework::Notifier::getInstance().regist(
        CmdName::UpdateGreenTipsPoint,
        framework::Notifier::Stays<std::vector<int>>{owner, "dots", [&](const std::vector<int>& ids) { told = ids; }});
    // Adding the piece updates the table at once and sends out the ids of the heroes concerned,
    // without a new sign-in.
    ItemManager::getInstance().addSingleItem(601, kBlade, 1);
    EXPECT_EQ(status(5, 4), st::up);   // over the sword
    EXPECT_EQ(status(6, 4), st::add);  // into the empty slot
    // The order of the ids in the message is not part of the check, so they are sorted first.
    std::sort(told.begin(), told.end());
    EXPECT_EQ(told, (std::vector<int>{kBrann, kSera}));
    EXPECT_TRUE(heroes().isShowTipsPoint(kSera));

    // Worn at 6, the row's weapon entries are worked out again from the bag: only the level-90 blade is left.
    wearReply(kSera, 4, 601, 0);
    EXPECT_EQ(status(5, 4), st::normal);
    EXPECT_EQ(status(6, 4), st::normal);
    // A rise of the team level to 90 builds the table again: the high blade now beats both.
    CharacterManager::getInstance().getTeamData()._lev = 90;
    // The level was written straight into the data, so the test asks for the rebuild itself
    // instead of waiting for an announced rise.
    heroes().initInitBattleEqmStatus();
    EXPECT_EQ(status(5, 4), st::up);
    EXPECT_EQ(status(6, 4), st::up);
}

TEST_F(HeroManagerTest, AnotherFormationBorrowsTheGearOfThePositionItsHeroHolds) {
    // Position 4 holds the blade but no hero of the normal formation, so the piece has no wearer
    // and can still serve a hero of another formation.
    signIn({record(kBrann, 1, 1), record(kOrin, 1, 1)}, {{kBrann, 5}, {kOrin, 3}}, {},
           {stand(3, {}), stand(4, {{4, piece(540, kBlade)}}), stand(5, {})});
    // In the arena Orin stands on position 4, whose blade no one wears in the normal formation.
    pb::team_combat_info arena;
    auto* entry = arena.add_heroes();
    entry->set_hero_id(kOrin);
    entry->set_pos(4);
    pb::team_base_info base;
    base.set_lev(50);
    TeamManager::getInstance()._freshTeamInfoBySrv(TeamType::Arena_atk, base, arena, {}, {});
    EXPECT_EQ(ItemManager::getInstance().getEquipInfoById(540)->hero_id, 0);
    // Both calls leave out the sprite, so the difference is the blade's 120 x 1.5 = 180 alone.
    const auto inArena = heroes().getHeroFinalAttr(kOrin, TeamType::Arena_atk, false);
    EXPECT_EQ(inArena.at(f::atk) - heroes().getHeroFinalAttr(kOrin, TeamType::Normal, false).at(f::atk), 180);
    // Gear is looked up by the position the hero holds in the formation asked for: 4 in the arena,
    // 3 in the normal one.
    EXPECT_EQ(heroes().getBattleHeroEqmList(kOrin, TeamType::Arena_atk)->getTeamPos(), 4);
    EXPECT_EQ(heroes().getBattleHeroEqmList(kOrin)->getTeamPos(), 3);
}

TEST_F(HeroManagerTest, WearingOnAnEmptySlotReplacesNothingEvenWhenTheStoreHoldsAnItemUnderZero) {
    signIn({record(kBrann, 1, 1)}, {{kBrann, 5}}, {piece(600, kBlade)}, {stand(5, {})});
    auto& items = ItemManager::getInstance();
    // An empty outfit slot's item kept under 0, with its enhancement.
    ASSERT_TRUE(items.addEqmItem(kBrann, piece(0, kSword, 7)));

    // The off id of 0 means that no piece was replaced. Looking 0 up in the store would find the
    // sword put there above, hand its enhance level 7 to the new blade and return it to the bag,
    // which the checks below rule out.
    wearReply(kBrann, 4, 600, 0);
    const auto worn = heroes().getPosEqmList(5)->getItem(4);
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->id, 600);
    EXPECT_EQ(worn->powered_lev, 0);  // the outfit slot's enhancement is not taken
    EXPECT_FALSE(items.isItemInBag(600));
    EXPECT_FALSE(items.isItemInBag(0));
    EXPECT_EQ(heroes().getPosEqmList(5)->getEqmsCount(), 1);
}

TEST_F(HeroManagerTest, ReplacingAPieceMovesTheSlotsForgeProgressAndABadReplyChangesNothing) {
    signIn({record(kBrann, 1, 1)}, {{kBrann, 5}}, {piece(600, kBlade)}, {stand(5, {{4, piece(500, kSword, 5)}})});
    auto& items = ItemManager::getInstance();
    // A refused wear is logged as a problem, so the fixture's check that none was logged is
    // switched off for this test.
    expectNoProblems = false;
    wearReply(kBrann, 4, 600, 500, pb::msg_ret::err_illegal_target);
    EXPECT_EQ(heroes().getPosEqmList(5)->getItem(4)->id, 500);
    EXPECT_TRUE(items.isItemInBag(600));

    // Enhance levels belong to the slot: the sword's 5 passes to the blade, and the sword returns
    // to the bag at 0, without a wearer and gone from the store of worn pieces.
    wearReply(kBrann, 4, 600, 500);
    const auto worn = heroes().getPosEqmList(5)->getItem(4);
    EXPECT_EQ(worn->id, 600);
    EXPECT_EQ(worn->powered_lev, 5);
    EXPECT_EQ(worn->hero_id, kBrann);
    const auto back = items.getItemById(500);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->powered_lev, 0);
    EXPECT_EQ(back->hero_id, 0);
    EXPECT_FALSE(items.getEquipInfoById(500));
}

// Each refused gear reply writes its own line to the log; a refused wear or exchange shows the code's text too.
TEST_F(HeroManagerTest, EachRefusedGearReplyIsLoggedWithItsOwnLine) {
    expectNoProblems = false;
    base::Owner listener;
    std::vector<std::string> shown;
    framework::ToastSink::getInstance().setShow(
        {listener, "toast", [&shown](const std::string& text) { shown.push_back(text); }});
    // Takes a reply of whichever type the case names, fills in the same refusal code and returns
    // how many receivers it reached, so the cases below need to give only the type.
    const auto refused = []<class Reply>(Reply reply) {
        reply.set_ret(pb::msg_ret::err_cfg_illegal);
        return test::deliver(reply);
    };
    model::Item worn;
    worn.id = 600;
    model::Item theirs;
    theirs.id = 500;
    theirs.hero_id = kSera;
    const struct {
        std::function<void()> send;
        std::function<std::size_t()> refuse;
        const char* line;
        bool toasted;
    } cases[] = {
        {[] { heroes().sendHeroAllEqmReq(); }, [&] { return refused(pb::hero_all_eqm_rsp{}); },
         "Check Active Hero's Gear Data Failed ~~", false},
        {[&] { heroes().sendHeroEqmOnReq(kBrann, 4, worn); }, [&] { return refused(pb::hero_eqm_on_rsp{}); },
         "hero dress eqm fail,i don't know why.error_code_id:", true},
        {[&] { heroes().sendHeroEqmOnReq(kBrann, 4, theirs); }, [&] { return refused(pb::hero_eqm_switch_rsp{}); },
         "eqm switch fail,i don't know why-----", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        c.send();
        // Toasts are cleared and the log is captured after the request has gone, so that output of
        // the send itself is not counted as the reply's.
        shown.clear();
        test::LogCapture log;
        EXPECT_EQ(c.refuse(), 1u);
        EXPECT_NE(log.text().find(std::string(c.line) + std::to_string(pb::msg_ret::err_cfg_illegal)),
                  std::string::npos)
            << log.text();
        EXPECT_EQ(shown.size(), c.toasted ? 1u : 0u);
    }
}

TEST_F(HeroManagerTest, ExchangingAPieceKeepsEachPositionsForgeAndSwapsTheStatus) {
    // The two levels differ, 3 at position 5 and 9 at position 6, so a level that travelled with
    // its piece would show.
    signIn({record(kBrann, 1, 1), record(kSera, 1, 1)}, {{kBrann, 5}, {kSera, 6}}, {},
           {stand(5, {{4, piece(500, kSword, 3)}}), stand(6, {{4, piece(501, kBlade, 9)}})});
    pb::hero_eqm_switch_rsp reply;
    reply.set_ret(pb::msg_ret::success);
    reply.set_hero_id_1(kBrann);
    reply.set_eqm_pos_1(4);
    // item_id_1 is the piece hero 1 ends up with: Brann had 500 and gets 501, while Sera gets 500.
    reply.set_item_id_1(501);
    reply.set_hero_id_2(kSera);
    reply.set_eqm_pos_2(4);
    reply.set_item_id_2(500);
    model::Item theirs;
    theirs.id = 500;
    theirs.hero_id = kSera;
    heroes().sendHeroEqmOnReq(kBrann, 4, theirs);
    EXPECT_EQ(test::deliver(reply), 1u);
    const auto atFive = heroes().getPosEqmList(5)->getItem(4);
    const auto atSix = heroes().getPosEqmList(6)->getItem(4);
    EXPECT_EQ(atFive->id, 501);
    EXPECT_EQ(atFive->powered_lev, 3);
    EXPECT_EQ(atFive->hero_id, kBrann);
    EXPECT_EQ(atSix->id, 500);
    EXPECT_EQ(atSix->powered_lev, 9);
}

TEST_F(HeroManagerTest, AReloadDropsPiecesNoLongerListedAndKeepsAWornOutfitsSlotItem) {
    auto brann = record(kBrann, 1, 1);
    auto* skin = brann.add_pos_models();
    skin->set_pos(100);
    // sel_model_id makes the outfit worn, not merely owned, and changes the figure to the row's
    // action_id, 30099.
    skin->set_sel_model_id(kOutfitId);
    auto* owned = skin->add_models();
    owned->set_id(kOutfitId);
    owned->set_stars(1);
    signIn({brann}, {{kBrann, 5}}, {piece(600, kBlade)},
           {stand(5, {{4, piece(500, kBlade)}, {5, piece(502, kBlade)}})});
    // The bag's blade is no better than the blade worn, so the status starts at normal. It can
    // read up at the end only if the table is worked out again against the sword of the push.
    EXPECT_EQ(heroes().getEqmStatus().at(5).at(4), ItemHelper::exc_eqm_status::normal);
    auto* hero = heroes().getHeroInfoByBaseId(kBrann);
    EXPECT_EQ(hero->getModelId(), 30099);
    // The outfit: 100 x (0.5 + 0.1) at grade 1.
    const auto bonus = heroes().getFashionAddtion(kOutfit, 1, kBrann);
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0].key, f::atk);
    EXPECT_EQ(bonus[0].value, 60);

    pb::role_transform_info_rsp push;
    *push.add_heroes() = brann;
    *push.add_eqms() = stand(5, {{4, piece(503, kSword)}});
    // Roster first, then gear. The gear list names one piece for position 5, so 502 in slot 5 has
    // to go with the old 500.
    heroes().initHeroList(push.heroes(), HeroHelper::hero_info_req_type::all);
    heroes().reloadHeroAllEqms(push.eqms());
    const auto* list = heroes().getPosEqmList(5);
    EXPECT_TRUE(list->getItem(4));
    EXPECT_FALSE(list->getItem(5));  // the position was emptied before the new data
    // The push's gear list does not mention the outfit's item. It belongs to the hero's slot, so
    // emptying the positions must leave it in the store.
    EXPECT_TRUE(ItemManager::getInstance().getEquipInfoById(kOutfitId));
    EXPECT_TRUE(hero->getFashionCurWearItem(100));
    EXPECT_EQ(heroes().getEqmStatus().at(5).at(4), ItemHelper::exc_eqm_status::up);  // the table was rebuilt
}

// Enhance-all plans for every worn piece of the store, outfit slots included; each hero's slot must stand there
// once, under an id of its own, whatever it wears and however the holdings are reloaded.
TEST_F(HeroManagerTest, EveryHerosOutfitSlotsStandInTheStoreOnceUnderTheirOwnIds) {
    // Gives a hero both outfit slots with nothing worn. Each slot in the test gets its own enhance
    // level, 3 to 8, which serves below as its name.
    const auto slotted = [](int id, int skinLev, int artifactLev) {
        auto hero = record(id, 1, 1);
        for (const auto& [slot, lev] : {std::pair{100, skinLev}, std::pair{101, artifactLev}}) {
            auto* entry = hero.add_pos_models();
            entry->set_pos(slot);
            entry->set_sel_model_id(0);
            entry->mutable_eqm_info()->set_powered_lev(lev);
        }
        return hero;
    };
    auto brann = slotted(kBrann, 3, 4);
    // Owned but not worn: the slot stays empty and under its own id until the wear reply further
    // down.
    brann.mutable_pos_models(0)->add_models()->set_id(kOutfitId);
    auto sera = slotted(kSera, 5, 6);
    sera.mutable_pos_models(1)->mutable_eqm_info()->set_identify_left_num(2);
    signIn({brann, sera, slotted(kLyra, 7, 8)}, {{kBrann, 5}, {kSera, 6}});
    auto& items = ItemManager::getInstance();
    // A slot's record that leaves the appraisals out has all five; one that names them keeps its own.
    EXPECT_EQ(heroes().getFashionItemTab(100, kSera)->identify_left_num, 5);
    EXPECT_EQ(heroes().getFashionItemTab(101, kSera)->identify_left_num, 2);
    // Slot and hero by enhance level, as each slot's record holds it.
    const auto outfitSlots = [&] {
        // Keyed by enhance level, so six entries mean three heroes with two slots each. Two slots
        // sharing an id would overwrite one another in the store and leave fewer than six. The id
        // in the item must also agree with the key it is stored under.
        std::map<int, std::pair<int, int>> byLev;
        for (const auto& [id, item] : items.getAllEquipItems()) {
            EXPECT_EQ(id, item->id);
            if (item->hero_id > 0) byLev[item->powered_lev] = {item->hero_id, id};
        }
        return byLev;
    };
    auto slots = outfitSlots();
    ASSERT_EQ(slots.size(), 6u);
    EXPECT_EQ(slots.at(3).first, kBrann);
    EXPECT_EQ(slots.at(6).first, kSera);
    EXPECT_EQ(slots.at(8).first, kLyra);  // a hero off the battle line keeps its slots too
    EXPECT_EQ(items.getMinPowerLv(), 3);
    EXPECT_EQ(slots.at(3).second, Item::emptyOutfitSlotId(kBrann, 100));
    // The store, asked by the empty slot's id, and the hero's slot lookup must give the same item.
    EXPECT_EQ(items.getEquipInfoById(slots.at(3).second), heroes().getFashionItemTab(100, kBrann));
    // The forge's shortcuts pass empty slots by: there is nothing in them to open the forge on.
    EXPECT_FALSE(items.getFitEqmToPowered());
    EXPECT_FALSE(items.getFitEqmToEnchant());

    // Wearing an outfit moves the slot to the outfit's id; its old entry goes.
    wearReply(kBrann, 100, kOutfitId, 0);
    slots = outfitSlots();
    ASSERT_EQ(slots.size(), 6u);
    EXPECT_EQ(slots.at(3).second, kOutfitId);
    EXPECT_FALSE(items.getEquipInfoById(Item::emptyOutfitSlotId(kBrann, 100)));
    // The enhance level 3 stays with the slot through the change of id.
    EXPECT_EQ(items.getEquipInfoById(kOutfitId)->powered_lev, 3);
    // Now that the slot holds an outfit, the enchant shortcut offers it; with empty slots alone it
    // found nothing.
    EXPECT_EQ(items.getFitEqmToEnchant(), items.getEquipInfoById(kOutfitId));

    // The holdings reloaded, with the gear alone: every slot stays, worn or empty.
    heroes().reloadHeroAllEqms({});
    EXPECT_EQ(outfitSlots().size(), 6u);
}

TEST_F(HeroManagerTest, OutfitRowsFollowThePlayersSexAndEachOutfitIsOwnedOrNotNeverBoth) {
    auto brann = record(kBrann, 1, 1);
    auto* skin = brann.add_pos_models();
    skin->set_pos(100);
    skin->set_sel_model_id(kSecondSkinId);
    auto* owned = skin->add_models();
    owned->set_id(kOutfitId);
    owned->set_stars(2);
    skin->add_models()->set_id(kSecondSkinId);
    // Sex decides which of the second skin's rows applies, so it is set before the snapshot puts
    // the skin on.
    CharacterManager::getInstance().getBaseData()._sex = 0;
    signIn({brann}, {{kBrann, 5}});
    auto& h = heroes();
    EXPECT_EQ(h.getConfigFashionData(kBrann, kSecondSkinId, 0)->actionId, 30097);
    EXPECT_EQ(h.getConfigFashionData(kBrann, kSecondSkinId, 1)->actionId, 30098);
    // An outfit with only a row for either sex gives that row to both.
    for (int sex : {0, 1}) {
        EXPECT_EQ(h.getConfigFashionData(kBrann, kOutfitId, sex)->sex, 2);
        EXPECT_EQ(h.getCfgFashionDataById(kOutfitId, sex)->sex, 2);
        EXPECT_EQ(h.getCfgFashionDataByBaseId(kOutfit, sex)->fashionId, kOutfitId);
    }
    EXPECT_FALSE(h.getConfigFashionData(kBrann, 123456));
    EXPECT_FALSE(h.getConfigFashionData(kSera, kOutfitId));
    // Four rows are written for Brann, but the second skin's two count as one outfit, which makes
    // three.
    EXPECT_EQ(h.getAllCfgFashionData(kBrann).size(), 3u);
    EXPECT_DOUBLE_EQ(h.getFashionGrowDataByBaseId(kOutfit, std::nullopt, 2)->grow_ration_one, 1.1);
    EXPECT_EQ(h.getAttrDescById(7), "Hardened by old oaths.");
    EXPECT_EQ(h.getAttrDescById(8), "");

    // The player's sex chooses the worn skin's figure; the slot item carries the worn outfit's id.
    auto* hero = h.getHeroInfoByBaseId(kBrann);
    EXPECT_EQ(hero->getModelId(), 30097);
    CharacterManager::getInstance().getBaseData()._sex = 1;
    // The outfits are applied again after the change of sex, and the same worn skin now gives the
    // figure of the other row.
    h.updateHeroInfoByClient(kBrann, 1, 0, 1, &brann.pos_models());
    EXPECT_EQ(hero->getModelId(), 30098);
    EXPECT_EQ(hero->getFashionSlotEquip(100, kOutfitId)->stars, 2);
    const auto ids = [](const std::vector<HeroInfo::OutfitEntry>* list) {
        std::vector<int> out;
        if (list)
            for (const auto& entry : *list)
                out.push_back(entry.fashionId);
        return out;
    };
    EXPECT_EQ(ids(&hero->getFashionSlotEquipsList().at(100)), (std::vector<int>{kOutfitId, kSecondSkinId}));
    // Both skins of slot 100 are owned, so none is left to earn there, while the artifact of slot
    // 101 still is, listed at grade 1.
    EXPECT_EQ(ids(hero->getUnGetFashionList(100)), std::vector<int>{});
    EXPECT_EQ(ids(hero->getUnGetFashionList(101)), std::vector<int>{kArtifactId});
    EXPECT_EQ(hero->getUnGetFashionList(101)->front().stars, 1);
    const auto slotItem = h.getFashionItemTab(100, kBrann);
    ASSERT_TRUE(slotItem);
    EXPECT_EQ(slotItem->id, kSecondSkinId);
    // Sera has no slot item: her outfits bring nothing.
    EXPECT_TRUE(h.getFashionAddtion(kOutfit, 1, kSera).empty());
    EXPECT_TRUE(h.getFashionBaseAddtion(kOutfit, 1, kSera).empty());

    // An empty list, as opposed to none: nothing owned or worn, every outfit to earn, the default figure; the
    // slot item stays registered.
    const pb::hero_info bare = record(kBrann, 2, 1);
    // pos_models() of a record without any is an empty list, but its address is not null, and that
    // is the difference between clearing the outfits and leaving them alone.
    h.updateHeroInfoByClient(kBrann, 2, 0, 1, &bare.pos_models());
    EXPECT_TRUE(hero->getFashionSlotEquipsList().empty());
    EXPECT_EQ(hero->getFashionCurWearCout(), 0);
    EXPECT_EQ(ids(hero->getUnGetFashionList(100)).size(), 2u);
    EXPECT_EQ(hero->getModelId(), hero->animat_res_id);
    EXPECT_EQ(h.getFashionItemTab(100, kBrann), slotItem);
    // No list at all leaves the outfits as they are.
    h.updateHeroInfoByClient(kBrann, 3, 0);
    EXPECT_EQ(ids(hero->getUnGetFashionList(100)).size(), 2u);
}

TEST_F(HeroManagerTest, TakingAnOutfitOffRestoresTheModelAndNamesBothOutfits) {
    auto brann = record(kBrann, 1, 1);
    auto* skin = brann.add_pos_models();
    skin->set_pos(100);
    skin->set_sel_model_id(kOutfitId);
    skin->add_models()->set_id(kOutfitId);
    signIn({brann}, {{kBrann, 5}});
    FashionSkinPayload heard;
    auto* hero = heroes().getHeroInfoByBaseId(kBrann);
    base::Owner listener;
    framework::Notifier::getInstance().regist(CmdName::Upadate_Fashion_Skin,
                                              framework::Notifier::Stays<FashionSkinPayload>{
                                                  listener, "skin", [&](const FashionSkinPayload& p) { heard = p; }});
    // An on of 0 with the outfit as the off id takes it off. The worn count falls to 0, but the
    // outfit is still owned, as the last check shows.
    wearReply(kBrann, 100, 0, kOutfitId);
    EXPECT_EQ(heard.on, 0);
    EXPECT_EQ(heard.off, kOutfitId);
    EXPECT_EQ(hero->getModelId(), hero->animat_res_id);
    EXPECT_EQ(hero->getFashionCurWearCout(), 0);
    EXPECT_TRUE(hero->getFashionSlotEquip(100, kOutfitId));
}

TEST_F(HeroManagerTest, TheHeroToWearAPieceIsTheWeakerOneUnlessOnlyItWearsOne) {
    // Sera is the stronger, with level 30 and three stars against Brann's level 1 and one star;
    // position 5 is Brann's and 6 is hers.
    signIn({record(kBrann, 1, 1), record(kSera, 30, 3)}, {{kBrann, 5}, {kSera, 6}}, {piece(600, kBlade)},
           {stand(5, {}), stand(6, {})});
    Item candidate;
    candidate.setItemInfo(600, kBlade, 1);
    EXPECT_EQ(heroes().findFitHeroToEqmOn(candidate), kBrann);  // neither wears one: the weaker
    // weaker is the gear of Brann's position and stronger that of Sera's. A hero with nothing in
    // the slot goes before one who wears a piece, and with two pieces the hero with the poorer one
    // is chosen.
    struct Case {
        std::vector<std::pair<int, pb::item_info>> weaker, stronger;
        int expected;
        const char* why;
    };
    // Each case wears pieces of its own ids: a snapshot's gear joins the store of worn items.
    for (const auto& c : {Case{{{4, piece(500, kSword)}}, {}, kSera, "only the weaker wears one: the stronger"},
                          Case{{}, {{4, piece(511, kSword)}}, kBrann, "only the stronger wears one: the weaker"},
                          Case{{{4, piece(520, kBlade)}},
                               {{4, piece(521, kSword)}},
                               kSera,
                               "the weaker's piece is the better: the stronger"},
                          Case{{{4, piece(530, kSword)}},
                               {{4, piece(531, kBlade)}},
                               kBrann,
                               "the stronger's piece is the better: the weaker"}}) {
        signIn({record(kBrann, 1, 1), record(kSera, 30, 3)}, {{kBrann, 5}, {kSera, 6}}, {piece(600, kBlade)},
               {stand(5, c.weaker), stand(6, c.stronger)});
        EXPECT_EQ(heroes().findFitHeroToEqmOn(candidate), c.expected) << c.why;
    }
    signIn({record(kBrann, 1, 1)}, {{kBrann, 5}}, {piece(600, kBlade)}, {stand(5, {}), stand(6, {})});
    EXPECT_EQ(heroes().findFitHeroToEqmOn(candidate), kBrann);  // the only hero of the row
    Item back;
    // The bow is for the back row, where no one stands, so the answer is 0 rather than a hero of
    // another row.
    back.setItemInfo(601, kBow, 1);  // nobody stands on the back row
    EXPECT_EQ(heroes().findFitHeroToEqmOn(back), 0);
}

TEST_F(HeroManagerTest, ASavedNormalFormationStampsTheWearersAgainAndOtherFormationsDoNot) {
    signIn({record(kBrann, 1, 1), record(kSera, 1, 1)}, {{kBrann, 5}, {kSera, 6}}, {},
           {stand(5, {{4, piece(500, kSword)}})});
    auto& items = ItemManager::getInstance();
    ASSERT_EQ(items.getEquipInfoById(500)->hero_id, kBrann);
    // Brann leaves the line in the team window; the piece stays with position 5.
    TeamManager::getInstance().reqLocalHandleHeroBattle(kBrann, false, TeamType::Normal);
    auto& bus = framework::Notifier::getInstance();
    // Leaving the line changed the local formation only; the wearer's stamp on the piece is redone
    // when a save is announced, and the payload says which formation was saved.
    bus.dispatchCmd(CmdName::TEAM_UPGRADE_HERO_SUCCESS, static_cast<int>(TeamType::Arena_atk));
    EXPECT_EQ(items.getEquipInfoById(500)->hero_id, kBrann);  // another formation's save changes no wearer
    bus.dispatchCmd(CmdName::TEAM_UPGRADE_HERO_SUCCESS, static_cast<int>(TeamType::Normal));
    EXPECT_EQ(items.getEquipInfoById(500)->hero_id, 0);
    EXPECT_FALSE(heroes().getBattleHeroEqmList(kBrann));
}

TEST_F(HeroManagerTest, ARecordThatLeavesTheStarsOutKeepsThem) {
    signIn({record(kBrann, 5, 3)}, {});
    pb::hero_add_rsp push;
    // The record is built by hand because record() sets the stars; here the field is absent, which
    // must not be read as zero stars.
    auto* again = push.add_heroes();
    again->set_id(kBrann);
    again->set_base_id(kBrann);
    again->set_lev(6);
    heroes().addHerosBySrv(push.heroes());
    const auto* brann = heroes().getHeroInfoByBaseId(kBrann);
    EXPECT_EQ(brann->cur_lev, 6);
    EXPECT_EQ(brann->cur_stars, 3);
}

// The hero record of a reply's attached changes counts only when the server marked it filled, as every other
// attached record; filled, the added heroes come first and then the changed ones.
TEST_F(HeroManagerTest, AttachedHeroesApplyOnlyWhenTheirRecordIsFilled) {
    signIn({record(kBrann, 5, 1)}, {});
    pb::ext_info ext;
    *ext.mutable_hero_info()->add_add_heroes() = record(kSera, 1, 1);
    *ext.mutable_hero_info()->add_hero_bases() = record(kBrann, 9, 2);
    // The message is the same both times and only the flag changes, so the first call shows that
    // unmarked content is passed over.
    heroes().applyExtHeroes(ext);
    EXPECT_FALSE(heroes().getHeroInfoByBaseId(kSera)->isOwned());
    EXPECT_EQ(heroes().getHeroInfoByBaseId(kBrann)->cur_lev, 5);

    ext.mutable_hero_info()->set_is_filled(1);
    heroes().applyExtHeroes(ext);
    EXPECT_TRUE(heroes().getHeroInfoByBaseId(kSera)->isOwned());
    EXPECT_EQ(heroes().getHeroInfoByBaseId(kBrann)->cur_lev, 9);
    EXPECT_EQ(heroes().getHeroInfoByBaseId(kBrann)->cur_stars, 2);
}

TEST_F(HeroManagerTest, ACopysOwnGearAndTheAttributesByKeyName) {
    signIn({record(kBrann, 11, 2)}, {{kBrann, 5}}, {}, {stand(5, {{4, piece(500, kBlade)}})});
    // The record's own container: nothing fills it for the roster.
    auto* brann = heroes().getHeroInfoByBaseId(kBrann);
    EXPECT_FALSE(brann->hasEquip(4));
    EXPECT_EQ(brann->getEquipList().getEqmsCount(), 0);

    HeroInfo copy;
    ASSERT_TRUE(copy.setOtherHeroInfo(kBrann, 11, 2));
    // The copy has a gear container of its own, filled here with the store's blade; for a copy,
    // gear counts from there and not from the position.
    copy.getEquipList().setSingleEquip(EquipVo::create(4, ItemManager::getInstance().getEquipInfoById(500)));
    EXPECT_TRUE(copy.hasEquip(4));
    // Level 11 at two stars without Bulwark's 30 and unrounded: pdef (50 + 50) x 1.1 + 5 x 0.5 = 112.5; the
    // blade adds 180 atk and 16.5 crit to atk 225 and crit 22.5.
    const AttrMap other = heroes().getOtherHeroFinalAttr(copy);
    EXPECT_DOUBLE_EQ(other.at(f::pdef), 112.5);
    EXPECT_DOUBLE_EQ(other.at(f::atk), 405);
    EXPECT_DOUBLE_EQ(other.at(f::crit), 39);

    // hp starts at 1 and is overwritten; kept is no attribute name and stays as it is, which
    // accounts for the one entry more than the final map has.
    AttrNameMap named{{"hp", 1}, {"kept", 2}};
    heroes().setHeroAtkAttr(kBrann, named);
    const AttrMap final = heroes().getHeroFinalAttr(kBrann);
    EXPECT_EQ(named.size(), final.size() + 1);
    for (const auto& [flag, value] : final)
        EXPECT_EQ(named.at(std::string(*f::getAttrStrFlag(flag))), value) << flag;
    EXPECT_EQ(named.at("crit"), 39);  // 22.5 + 16.5 from the blade
    EXPECT_EQ(named.at("kept"), 2);
}

TEST_F(HeroManagerTest, AnotherPlayersAgilityAndSpritePowerComeFromTheTeamSkillTable) {
    // A growth of 100 per cent leaves the sums as they are: hp 60 + 40 = 100, attack and defence
    // 10 each.
    auto pet = spriteRows(100);
    // One row per team skill and level; power is what the skill adds at that level as a whole, so
    // 12000 at level 2 gives 9, not 7 + 9.
    const auto skill = [&](int id, int lev, int power) {
        auto* row = pet.add_base_data_rows();
        row->set_id(id);
        row->set_level(lev);
        row->set_team_fc_add(power);
    };
    skill(12000, 1, 7);
    skill(12000, 2, 9);
    skill(10000, 1, 30);
    skill(10001, 1, 40);
    auto* agility = pet.add_agility_rows();
    agility->set_id(12000);
    agility->set_level(2);
    agility->set_agility(55);
    writeTable("ziv_pet_data.dat", pet);
    PetLocalReader::getInstance().loadInProxy();

    pb::other_role_info info;
    for (int id : {kBrann, kSera, kLyra}) {
        auto* hero = info.add_heroes();
        hero->set_base_id(id);
        hero->set_lev(20);
    }
    auto rival = OtherRoleInfo::create();
    // The number of heroes matters to the power below, because the sprite's share is counted once
    // for each: 3 x 43 = 129.
    rival.setHeros(info.heroes());
    pb::other_role_info skills;
    // Level 0 stands for a skill not learned: 10001 has a row at level 1, and its 40 must not be
    // counted.
    for (const auto& [id, lev] : std::vector<std::pair<int, int>>{{12000, 2}, {10000, 1}, {10001, 0}}) {
        auto* entry = skills.add_team_skills();
        entry->set_id(id);
        entry->set_lev(lev);
    }
    rival.setTeamSkills(skills.team_skills());
    rival.setPetAttr(10, 2);
    EXPECT_EQ(rival.agility, 55);
    // Sprite bonus hp 100, act 10, def 10 for three heroes: 3 x (100 + 65 + 50) / 5 = 129; the learned team
    // skills add 9 and 30, the unlearned one nothing.
    EXPECT_DOUBLE_EQ(rival.getPetExtFc(), 129 + 9 + 30);
}

}  // namespace

namespace {

TEST_F(HeroManagerTest, AnotherPlayersRoleCopiesItsHeroesByBattlePosition) {
    pb::other_role_info info;
    // Gives each hero the same hp of 5000 and a current hp of its own; isDealAllHero below goes by
    // the second.
    const auto add = [&](int id, int lev, int slot, int hpCur) {
        auto* hero = info.add_heroes();
        hero->set_base_id(id);
        hero->set_lev(lev);
        hero->set_stars(2);
        hero->set_pos(slot);
        auto* hp = hero->add_attrs();
        hp->set_name(static_cast<pb::attr_name>(f::hp));
        hp->set_val(5000);
        auto* cur = hero->add_attrs();
        cur->set_name(static_cast<pb::attr_name>(f::hp_cur));
        cur->set_val(hpCur);
    };
    add(kBrann, 30, 1, 0);
    add(kSera, 30, 6, 0);
    auto rival = OtherRoleInfo::create();
    rival.setBaseInfo(info.id(), "Tobin Reedwater", 35, 9000, 10002, 4, 12, "", 1);
    rival.setHeros(info.heroes());
    EXPECT_EQ(rival.hero_num, 2);
    ASSERT_EQ(rival.getBattleData().size(), 2u);
    EXPECT_EQ(rival.getBattleData().at(5).base_id, kBrann);  // team slot 1 stands at the back
    EXPECT_EQ(rival.getBattleData().at(2).base_id, kSera);   // team slot 6 at the front
    ASSERT_TRUE(rival.getHeroById(kSera));
    EXPECT_EQ(rival.getHeroById(kSera)->getAttr(f::hp), 5000);
    EXPECT_EQ(rival.getHeroById(kSera)->cur_lev, 30);
    // Both heroes have hp_cur 0; one hero left with a single point is enough to make this false.
    EXPECT_TRUE(rival.isDealAllHero());
    rival.heros[1].attrs->insert_or_assign("hp_cur", 1);
    EXPECT_FALSE(rival.isDealAllHero());
    // heros still stands in the order the heroes were added: 0 is Brann and 1 is Sera.
    rival.heros[0].charm = 5;
    rival.heros[1].charm = 8;
    // At equal levels the higher charm decides, 8 over 5.
    EXPECT_EQ(rival.getMaxCharmHero(), kSera);
    for (auto& hero : rival.heros)
        if (hero.base_id == kBrann) hero.cur_lev = 31;
    EXPECT_EQ(rival.getMaxCharmHero(), kBrann);  // the higher level wins whatever the charm
    // The Sky Altar's order: level, then stars, then base id, each ascending.
    rival.heros[0].cur_lev = 30;
    rival.heros[0].cur_stars = 2;
    rival.heros[1].cur_lev = 30;
    rival.heros[1].cur_stars = 2;
    rival.sortHeros();
    // Level and stars are equal, so the base id puts 10001 before 10004.
    EXPECT_EQ(rival.heros[0].base_id, kBrann);
    rival.heros[0].cur_stars = 3;
    rival.sortHeros();
    // Ascending order moves the hero with more stars to the back: Brann's three behind Sera's two.
    EXPECT_EQ(rival.heros[0].base_id, kSera);
    rival.setTeamSkills({});
    EXPECT_EQ(rival.agility, 0);
    EXPECT_FALSE(HeroManager::getInstance().getHeroInfoByBaseId(kSera)->isOwned());  // the catalogue is untouched
}

}  // namespace
