#include <unistd.h>

#include <fstream>

#include "ServerFixture.h"
#include "tables/ziv_physical_data.pb.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// Energy maxima of 62 at team level 1 and 100 at level 2; a fresh role starts with 60.
class EnergyTest : public StandinTest {
protected:
    ~EnergyTest() override {
        std::error_code ignored;
        fs::remove_all(tables(), ignored);
    }
    // A folder of this process's own: every checkout on the machine runs this test at times.
    static fs::path tables() {
        return fs::temp_directory_path() / ("talsun-standin-energy-" + std::to_string(::getpid()));
    }
    fs::path assetDir() const override {
        const fs::path folder = tables();
        fs::create_directories(folder);
        tbl::ziv_physical_data table;
        for (auto [level, maximum] : {std::pair{1, 62}, std::pair{2, 100}}) {
            auto& row = *table.add_lev_physical_limit_rows();
            row.set_lev(level);
            row.set_physical(maximum);
        }
        std::ofstream(folder / "ziv_physical_data.dat", std::ios::binary) << table.SerializeAsString();
        return folder;
    }
};

TEST_F(EnergyTest, ComesBackAPointEverySixMinutesUpToTheLevelsMaximum) {
    auto player = newPlayer();
    const auto start = snapshot(*player);
    ASSERT_EQ(start.base_info().assets().physical(), 60u);
    const std::int32_t since = start.physical_info().last_time();

    // The server's clock runs on with the real one between these steps, so a step is not checked to the second:
    // five minutes in is short of a step, six and a bit a whole one.
    ASSERT_EQ(developer(*player, "clock +300").ret(), pb::msg_ret::success);
    EXPECT_EQ(snapshot(*player).base_info().assets().physical(), 60u) << "no whole step yet";

    ASSERT_EQ(developer(*player, "clock +60").ret(), pb::msg_ret::success);
    auto role = snapshot(*player);
    EXPECT_EQ(role.base_info().assets().physical(), 61u);
    EXPECT_EQ(role.physical_info().last_time(), since + 360);

    // Three more steps and a part of one: capped at 62, the part kept for the next step.
    ASSERT_EQ(developer(*player, "clock +1180").ret(), pb::msg_ret::success);
    role = snapshot(*player);
    EXPECT_EQ(role.base_info().assets().physical(), 62u);
    EXPECT_EQ(role.physical_info().last_time(), since + 4 * 360);

    ASSERT_EQ(developer(*player, "level 2").ret(), pb::msg_ret::success);
    ASSERT_EQ(developer(*player, "clock +260").ret(), pb::msg_ret::success);
    EXPECT_EQ(snapshot(*player).base_info().assets().physical(), 63u) << "the new level's maximum";
}

}  // namespace
}  // namespace test
