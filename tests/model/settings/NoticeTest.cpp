// The local notices of the device settings: the two daily reminders and the seconds to the next one, the
// channel's wall-clock hour, the notices tied to the device's first start of play, the one-off notices that are
// handed over once per time, and the install label.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/Random.h"
#include "bridge/BridgeSettings.h"
#include "bridge/Global.h"
#include "bridge/SdkManager.h"
#include "framework/GameRandom.h"
#include "framework/LogCapture.h"
#include "model/core/SdkHelper.h"
#include "model/role/RoleFixture.h"
#include "model/settings/SysSettingMgr.h"
#include "support/ZoneScope.h"
#include "tables/ziv_channel_data.pb.h"

namespace test {
namespace {

using model::SysSettingMgr;
namespace Tips = model::TipsNameList;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;

using test::ZoneScope;

class NoticeTest : public RoleTest {
protected:
    // Moves the clock to the given seconds after the fixture's start, 2030-01-01 00:00 UTC.
    void at(std::int64_t seconds) { clock.setWall(kStartMs + seconds * 1000); }
    static std::int64_t nextAt(std::string_view name) { return bridge::Global::getInstance().notices().nextAt(name); }
};

TEST_F(NoticeTest, TheNextDailyReminderIsAtLeastASecondAndAtMostADayAway) {
    ZoneScope zone("UTC0");
    auto& settings = SysSettingMgr::getInstance();
    const struct {
        std::int64_t now;
        std::int64_t remaining;
    } cases[] = {{12 * kHour, kDay}, {12 * kHour - 60, 60}, {12 * kHour + 1, kDay - 1}, {0, 12 * kHour}};
    for (const auto& c : cases) {
        at(c.now);
        EXPECT_EQ(settings.setNoticeTimeDiff(12, 0, 0), c.remaining) << c.now;
    }
    // The device's own zone decides the date and hour: at UTC+8, 00:00 UTC is 08:00, four hours before noon.
    ZoneScope east("ZZZ-8");
    at(0);
    EXPECT_EQ(settings.setNoticeTimeDiff(12, 0, 0), 4 * kHour);
}

TEST_F(NoticeTest, OnTheBindingChannelTheRemindersKeepItsOwnWallClock) {
    ZoneScope zone("ZZZ-8");  // the device's zone plays no part
    bridge::BridgeSettings bridgeSettings;
    bridgeSettings.channel = model::SdkHelper::channel::quindle;
    bridge::Global::getInstance().configure(bridgeSettings);
    ASSERT_TRUE(SysSettingMgr::isQuindle());
    auto& settings = SysSettingMgr::getInstance();
    at(0);  // 20:00 of the day before on the channel's clock
    EXPECT_EQ(settings.setNoticeTimeDiff(12, 0, 0), 16 * kHour);
    at(15 * kHour + 59 * 60);  // 11:59 on its clock
    EXPECT_EQ(settings.setNoticeTimeDiff(12, 0, 0), 60);
    at(16 * kHour);
    EXPECT_EQ(settings.setNoticeTimeDiff(12, 0, 0), kDay);
}

TEST_F(NoticeTest, TheChannelsHourIsTheLocalHourAtWhichItsClockShowsIt) {
    const struct {
        const char* zone;
        int noon, evening;
    } cases[] = {{"ZZZ-8", 0, 6}, {"ZZZ5", 11, 17}, {"ZZZ-1", -7, -1}, {"UTC0", 16, 22}};
    for (const auto& c : cases) {
        ZoneScope zone(c.zone);
        const std::int64_t now = kStartMs / 1000 + 15 * kHour;
        EXPECT_EQ(SysSettingMgr::getTransformTime(12, now), c.noon) << c.zone;
        EXPECT_EQ(SysSettingMgr::getTransformTime(18, now), c.evening) << c.zone;
    }
}

TEST_F(NoticeTest, TheRemindersFollowTheirSwitchesAndTheInstallLabelIsMadeOnce) {
    ZoneScope zone("UTC0");
    framework::GameRandom::getInstance().seed(7);
    auto& settings = SysSettingMgr::getInstance();
    auto& global = bridge::Global::getInstance();
    at(9 * kHour);
    settings.initAllSetting();
    // The native side keeps the daily ones on its own clock.
    EXPECT_NE(nextAt(Tips::system_action_one), 0);
    EXPECT_NE(nextAt(Tips::system_action_two), 0);
    EXPECT_TRUE(global.screenUnlock());

    // The label: the device time, then ten numbers from 0 to 20 of the generator that the boot seeded.
    base::Random same(7);
    std::string expected = std::to_string(kStartMs / 1000 + 9 * kHour);
    for (int i = 0; i < 10; ++i)
        expected += std::to_string(same.between(0, 20));
    EXPECT_EQ(global.getStringForKey("wasteage_key"), expected);

    settings.setIsShowNoticeTwo(false);
    settings.setIsScreenUnclock(false);
    EXPECT_EQ(global.getStringForKey("isShowNoticeTwo"), "0");
    EXPECT_FALSE(global.screenUnlock());
    EXPECT_NE(nextAt(Tips::system_action_two), 0) << "a reminder changes only at the next start";
    at(10 * kHour);
    settings.initAllSetting();
    EXPECT_EQ(nextAt(Tips::system_action_two), 0);
    EXPECT_NE(nextAt(Tips::system_action_one), 0);
    EXPECT_EQ(global.getStringForKey("wasteage_key"), expected) << "later starts keep the label";
}

TEST_F(NoticeTest, TheDayAndWeekNoticesCountFromTheFirstStartOfPlay) {
    ZoneScope zone("UTC0");
    auto& settings = SysSettingMgr::getInstance();
    const std::int64_t first = kStartMs / 1000 + 21 * kHour;  // a first start at 21:00
    at(21 * kHour);
    settings.initSomeNoticeAfterLogin();
    EXPECT_EQ(nextAt(Tips::ONE_DAY_TIPS), first + kDay);
    // Six days on at 20:00: five days and 23 hours after that start.
    EXPECT_EQ(nextAt(Tips::ONE_WEEK_TIPS), first + 5 * kDay + 23 * kHour);

    at(21 * kHour + 23 * kHour);
    settings.initSomeNoticeAfterLogin();
    EXPECT_EQ(nextAt(Tips::ONE_DAY_TIPS), first + 23 * kHour + kDay);

    at(21 * kHour + 25 * kHour);
    settings.initSomeNoticeAfterLogin();
    EXPECT_EQ(nextAt(Tips::ONE_DAY_TIPS), 0);
    EXPECT_EQ(nextAt(Tips::ONE_WEEK_TIPS), first + 5 * kDay + 23 * kHour);

    at(21 * kHour + 5 * kDay + 23 * kHour + 1);
    settings.initSomeNoticeAfterLogin();
    EXPECT_EQ(nextAt(Tips::ONE_WEEK_TIPS), 0);
    EXPECT_EQ(bridge::Global::getInstance().getStringForKey("one_day_notice"), std::to_string(first));
}

TEST_F(NoticeTest, AOneOffNoticeReachesTheNativeSideOncePerTime) {
    auto& settings = SysSettingMgr::getInstance();
    auto& global = bridge::Global::getInstance();
    const std::int64_t when = kStartMs / 1000 + kHour;
    settings.addOneOffNoticeByUnixTime(Tips::LOTTERY_48H_TIPS, when);
    EXPECT_EQ(nextAt(Tips::LOTTERY_48H_TIPS), when);
    EXPECT_EQ(global.getStringForKey(Tips::LOTTERY_48H_TIPS), std::to_string(when));
    // Taken off natively: the same time is not handed over again, a changed one is.
    global.cancelOneNotice(Tips::LOTTERY_48H_TIPS);
    settings.addOneOffNoticeByUnixTime(Tips::LOTTERY_48H_TIPS, when);
    EXPECT_EQ(nextAt(Tips::LOTTERY_48H_TIPS), 0);
    settings.addOneOffNoticeByUnixTime(Tips::LOTTERY_48H_TIPS, when + 60);
    EXPECT_EQ(nextAt(Tips::LOTTERY_48H_TIPS), when + 60);
}

// The install-step report has no caller in this client; it goes once per step, and only where the channel has an
// address for it.
TEST_F(NoticeTest, TheInstallStepReportGoesOncePerStepToTheChannelsAddress) {
    auto& settings = SysSettingMgr::getInstance();
    auto& global = bridge::Global::getInstance();
    const int channel = bridge::SdkManager::getInstance().getSdkPlatform();
    const auto marker = [&](int step) { return global.getStringForKey("wasteage_part_" + std::to_string(step)); };
    global.setStringForKey("wasteage_key", "1893456000123");
    settings.sendWasteageCount(2);
    EXPECT_FALSE(marker(2)) << "the channel has no row";

    tbl::ziv_channel_data table;
    auto& row = *table.add_android_channel_rows();
    row.set_channel_id(channel);
    row.set_wasteage_addr("stats/install");
    settings.loadChannelData(table);
    {
        LogCapture log;
        settings.sendWasteageCount(2, "device=x");
        EXPECT_EQ(marker(2), "wasteage_part_2");
        const std::string sent =
            "stats/install#%#device=x&step=2&label=1893456000123&channel_id=" + std::to_string(channel);
        EXPECT_NE(log.text().find("native helper 1: this build has none (" + std::to_string(sent.size()) + " bytes)"),
                  std::string::npos)
            << log.text();
    }
    {
        LogCapture log;
        settings.sendWasteageCount(2);
        EXPECT_EQ(log.text().find("native helper"), std::string::npos) << "a step is reported once";
    }
    // Once an account is remembered, only steps 5 and 6 are reported.
    global.setStringForKey("username", "wren");
    settings.sendWasteageCount(3);
    EXPECT_FALSE(marker(3));
    settings.sendWasteageCount(5);
    EXPECT_TRUE(marker(5));
}

}  // namespace
}  // namespace test
