#include <unistd.h>

#include <fstream>
#include <map>

#include "ServerFixture.h"
#include "common/Masking.h"
#include "protocol/combat.pb.h"
#include "tables/ziv_battle_data.pb.h"
#include "tables/ziv_eqm_data.pb.h"
#include "tables/ziv_hero_data.pb.h"
#include "tables/ziv_item_data.pb.h"

namespace test {
namespace {

namespace fs = std::filesystem;

struct Expected {
    const char* role;
    double hp;
    double atk;
    double pdef;
};

// The lead hero in tables of round numbers: base hp 1000, atk 100, pdef 50, growth 10, 2 and 1 a level, hit 1000
// and a burn resistance of 3 kept in tenths; one star leaves it as it is, three stars scale it by 1.2 and add half
// a level's growth. The trader's breastplate 11043 has hp 200 and atk 40 at base, quality 12000, 2 atk an
// enhancement level and 10 % at enchantment level 2; the trader's other two pieces have no rows here.
class BattleAttrsTest : public StandinTest, public ::testing::WithParamInterface<Expected> {
protected:
    ~BattleAttrsTest() override {
        std::error_code ignored;
        fs::remove_all(tables(), ignored);
    }
    std::string role() const override { return GetParam().role; }
    static fs::path tables() {
        return fs::temp_directory_path() / ("talsun-standin-battle-attrs-" + std::to_string(::getpid()));
    }
    template <class Table>
    static void write(const fs::path& folder, const char* name, const Table& table) {
        std::ofstream(folder / name, std::ios::binary) << table.SerializeAsString();
    }
    fs::path assetDir() const override {
        const fs::path folder = tables();
        fs::create_directories(folder);
        tbl::ziv_hero_data heroes;
        auto& lead = *heroes.add_hero_base_rows();
        lead.set_base_id(10000);
        lead.set_pos(1);
        auto& base = *heroes.add_base_attr_rows();
        base.set_base_id(10000);
        base.set_hp_max(1000);
        base.set_atk(100);
        base.set_pdef(50);
        base.set_stare(1000);
        base.set_anti_burn(3);
        auto& grow = *heroes.add_attr_grow_rows();
        grow.set_base_id(10000);
        grow.set_hp_max(10);
        grow.set_atk(2);
        grow.set_pdef(1);
        for (auto [star, one, two] : {std::tuple{1, 10000, 0}, std::tuple{3, 12000, 5000}}) {
            auto& cost = *heroes.add_upgrade_cost_rows();
            cost.set_star(star);
            cost.set_grow_ration_one(one);
            cost.set_grow_ration_two(two);
        }
        write(folder, "ziv_hero_data.dat", heroes);

        tbl::ziv_item_data items;
        auto& plate = *items.add_equip_item_rows();
        plate.set_base_id(11043);
        plate.set_item_type(4);
        plate.set_quality(3);
        plate.set_limit_stand(1);
        plate.set_limit_lev(1);
        plate.set_eqm_quality(1);
        write(folder, "ziv_item_data.dat", items);

        tbl::ziv_eqm_data gear;
        auto& stats = *gear.add_base_attr_rows();
        stats.set_stand(1);
        stats.set_pos(4);
        stats.set_lev(1);
        stats.set_eqm_quality(1);
        stats.set_hp_max(200);
        stats.set_atk(40);
        auto& quality = *gear.add_quality_ratio_rows();
        quality.set_quality(3);
        quality.set_ratio(12000);
        auto& powered = *gear.add_powered_attr_rows();
        powered.set_stand(1);
        powered.set_pos(4);
        powered.set_atk("2");
        auto& enchant = *gear.add_enchant_attr_rows();
        enchant.set_lev(2);
        enchant.set_ratio(1000);
        write(folder, "ziv_eqm_data.dat", gear);

        tbl::ziv_battle_data battles;
        auto& definition = *battles.add_init_data_rows();
        definition.set_id(1001);
        definition.set_sub_id(1);
        write(folder, "ziv_battle_data.dat", battles);
        return folder;
    }
};

TEST_P(BattleAttrsTest, TheStartSendsTheHerosFinalAttributes) {
    auto player = newPlayer();
    pb::combat_start_req request;
    request.mutable_info()->set_type(pb::combat_info::normal_dungeon);
    request.mutable_info()->set_dun_id(1001);
    request.mutable_info()->set_dun_difficulty(1);
    const auto started = player->call<pb::combat_start_rsp>(request);
    ASSERT_EQ(started.ret(), pb::msg_ret::success);
    ASSERT_EQ(started.self_info().heroes_size(), 1);
    std::map<int, double> attrs;
    for (const auto& attr : started.self_info().heroes(0).attrs())
        attrs[attr.name()] = common::unmaskValue(attr.val(), started.encrypt_mask()).value_or(-1);
    const Expected& expected = GetParam();
    EXPECT_EQ(attrs[pb::hp_max], expected.hp);
    EXPECT_EQ(attrs[pb::hp], expected.hp) << "full at the start";
    EXPECT_EQ(attrs[pb::atk], expected.atk);
    EXPECT_EQ(attrs[pb::def], expected.pdef);
    EXPECT_EQ(attrs[pb::hit_rate], 1000) << "flat: no star scales it";
    EXPECT_EQ(attrs[pb::attr_anti_burn], 30) << "kept in tenths";
}

// Bare, level 1 with one star: the base row. The trader's hero, level 40 with three stars and the breastplate:
//   hp   (1000 + 10 x 39) x 1.2 + 10 x 0.5 = 1673, plus 200 x 1.2 x 1.1 = 264: 1937
//   atk  (100 + 2 x 39) x 1.2 + 2 x 0.5 = 214.6, plus (40 x 1.2 + 2 x 10) x 1.1 = 74.8: 289.4, rounded up 290
//   pdef (50 + 1 x 39) x 1.2 + 1 x 0.5 = 107.3, rounded up 108
INSTANTIATE_TEST_SUITE_P(Heroes, BattleAttrsTest,
                         ::testing::Values(Expected{"fresh", 1000, 100, 50}, Expected{"trader", 1937, 290, 108}),
                         [](const auto& info) { return std::string(info.param.role); });

}  // namespace
}  // namespace test
