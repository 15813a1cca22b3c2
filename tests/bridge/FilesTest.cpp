// Packaged files, the registry of handlers, the channel SDK and the local notices.

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>

#include "Fixture.h"
#include "bridge/SdkManager.h"
#include "bridge/notice/NoticeSchedule.h"

namespace {

namespace fs = std::filesystem;

// Creates the missing parent folders first, because opening an ofstream does not. The temporary
// stream is closed at the end of the statement, so the text is on file before the caller goes on.
void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class Files : public test::BridgeTest {};

TEST_F(Files, UpdatedFilesWinAndNoPathLeavesTheAssetFolders) {
    const fs::path assets = dataDir / "assets";
    write(assets / "ziv_arena_data.dat", "packaged");
    write(assets / "ui/login/login.plist", "login sheet");
    // Same name as the packaged file but under the data folder's update directory; this copy has
    // to win.
    write(dataDir / "update/ziv_arena_data.dat", "updated");
    write(dataDir / "secret.txt", "outside");
    // The link's own name is harmless and lies inside the assets, so only following it shows that
    // the target is outside.
    fs::create_symlink(dataDir / "secret.txt", assets / "link.dat");
    start(1, [&](bridge::BridgeSettings& s) { s.assetDir = assets; });

    EXPECT_EQ(global().getAssetFileData("ziv_arena_data.dat", "rb"), "updated");
    EXPECT_EQ(global().getAssetFileData("ui/login/login.plist", "r"), "login sheet");
    EXPECT_EQ(global().getAssetFileData("./ui//login/login.plist"), "login sheet");
    EXPECT_TRUE(global().isFileExist("ui/login/login.plist"));
    // A folder does not count as a file, even though the path exists.
    EXPECT_FALSE(global().isFileExist("ui/login"));
    EXPECT_EQ(global().getAssetFileData("missing.dat"), std::nullopt);

    // Each name tries another way out: parent steps, absolute paths, backslashes, a link, an
    // embedded zero byte and no name at all. The explicit length of 11 keeps the zero byte and the
    // "../x" behind it; without it the string would end at "ok.dat".
    const std::vector<std::string> refused = {"../secret.txt",
                                              "ui/../../secret.txt",
                                              "/etc/passwd",
                                              (dataDir / "secret.txt").string(),
                                              "ui\\..\\..\\secret.txt",
                                              "link.dat",
                                              std::string("ok.dat\0../x", 11),
                                              ""};
    for (const std::string& name : refused) {
        EXPECT_EQ(global().getAssetFileData(name), std::nullopt) << name;
        // The existence check has to refuse as well, or it would reveal which files lie outside
        // the folders.
        EXPECT_FALSE(global().isFileExist(name)) << name;
    }
}

TEST_F(Files, HandlersAreCalledOncePerRegistrationBetweenFrames) {
    start(1);
    // Deriving from base::Owner ties a binding to the listener's life, which lets the bridge skip
    // it once the listener is destroyed.
    struct Listener : base::Owner {
        std::vector<std::string> heard;
        void onText(const std::string& t) { heard.push_back(t); }
    };
    Listener a, b;
    auto listenerB = std::make_unique<Listener>();
    global().RegisterCmdWithParas("update_comp", {&a, &Listener::onText});
    global().RegisterCmdWithParas("update_comp", {&a, &Listener::onText});  // again: no change
    global().RegisterCmdWithParas("update_comp", {&b, &Listener::onText});
    global().RegisterCmdWithParas("update_comp", {listenerB.get(), &Listener::onText});
    // A handler that unregisters a later one: that one is not called for this delivery.
    global().RegisterCmdWithParas("unzip_prog",
                                  {*this, "first", [&](const std::string&) {
                                       // Runs in the middle of a delivery of unzip_prog, before
                                       // b's turn, so b must not hear the "50" posted below.
                                       global().UnregisterCmdWithParas("unzip_prog", {&b, &Listener::onText});
                                   }});
    global().RegisterCmdWithParas("unzip_prog", {&b, &Listener::onText});

    // Posting only queues the command; handlers run in the next pump().
    global().postNativeCommand("update_comp", "ok");
    EXPECT_TRUE(a.heard.empty()) << "nothing runs inside a call into the bridge";
    listenerB.reset();  // its owner is gone: skipped
    global().postNativeCommand("unzip_prog", "50");
    global().pump(test::wallMs());
    EXPECT_EQ(a.heard, std::vector<std::string>{"ok"});
    // One entry shows both rules: "ok" arrived once, and "50" was held back by the handler that
    // ran first.
    EXPECT_EQ(b.heard, std::vector<std::string>{"ok"});

    // One call is enough, since registering a twice left a single binding. b stays bound and hears
    // "again".
    global().UnregisterCmdWithParas("update_comp", {&a, &Listener::onText});
    global().postNativeCommand("update_comp", "again");
    global().pump(test::wallMs());
    EXPECT_EQ(a.heard.size(), 1u);
    EXPECT_EQ(b.heard.size(), 2u);

    // The module preloader's form: every module is built in, so the report comes with the next frame.
    global().RegisterCmd("modules_ready", {&a, &Listener::onText});
    // The report lists the requested names in order, quoted and joined by commas, and goes to
    // whoever is bound to the given command.
    global().requireLoad({"login", "mainscene"}, "modules_ready");
    global().pump(test::wallMs());
    EXPECT_EQ(a.heard.back(), R"("login","mainscene")");
    global().UnregistCmd("modules_ready", {&a, &Listener::onText});

    // CleanAllCmd drops every binding, and reply handlers by number work alike.
    global().RegisterNetworkCmd(1030, {&a, &Listener::onText});
    global().CleanAllCmd();
    // b was still bound to update_comp until the clean, so its count staying at 2 proves that the
    // binding is gone.
    global().postNativeCommand("update_comp", "after clean");
    global().pump(test::wallMs());
    EXPECT_EQ(b.heard.size(), 2u);
    EXPECT_EQ(a.heard.size(), 2u);
}

TEST_F(Files, AThrowingHandlerIsReportedAndTheOthersStillRun) {
    start(1);
    int calls = 0;
    global().RegisterCmdWithParas(
        "update_comp", {*this, "throws", [](const std::string&) -> void { throw std::runtime_error("bad reply"); }});
    global().RegisterCmdWithParas("update_comp", {*this, "counts", [&](const std::string&) { ++calls; }});
    global().postNativeCommand("update_comp", "x");
    global().pump(test::wallMs());
    // The error report is itself a native command raised while a frame is being delivered, so a
    // second frame gives it time to arrive. calls staying at 1 also shows that the failed command
    // is not delivered again.
    global().pump(test::wallMs());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sawCommand("SCRIPT_ERROR_EVENT:handler of update_comp failed: bad reply"));
}

TEST_F(Files, UnconfiguredChannelAnswersThroughTheCallback) {
    start(1);
    auto& sdk = bridge::SdkManager::getInstance();
    EXPECT_EQ(sdk.getSdkPlatform(), bridge::kChannelCp);
    EXPECT_FALSE(sdk.isSdkInit());
    sdk.initSdk();
    sdk.login();
    sdk.pay("6001", 6, 1, "Ayla", 2);
    // None of the three calls above returns a result; their answers arrive as SDK_MANAGER_EVENT
    // commands in this frame, in the order of the calls.
    global().pump(test::wallMs());
    EXPECT_TRUE(sdk.isSdkInit());
    EXPECT_FALSE(sdk.isSdkLogin());
    // The whole list is compared, so this also shows that no socket error, loading status or
    // script error was raised. Callback types 1, 2 and 5 answer initSdk, login and pay in turn.
    EXPECT_EQ(commands, (std::vector<std::string>{
                            R"(SDK_MANAGER_EVENT:callBackType="1",code="0",msg="")",
                            R"(SDK_MANAGER_EVENT:callBackType="2",code="-11",msg="No channel account is signed in")",
                            R"(SDK_MANAGER_EVENT:callBackType="5",code="-2",msg="This channel takes no payments")",
                        }));
    sdk.setSid("account-token");
    EXPECT_EQ(sdk.getSid(), "account-token");
    sdk.setOrderId("r-17");
    EXPECT_EQ(sdk.getOrderId(), "r-17");
    // Quotes and backslashes in the message are escaped so that it cannot end its own quoted field
    // early.
    EXPECT_EQ(bridge::sdkCallbackText("5", "0", R"(say "hi" \ bye)"),
              R"(callBackType="5",code="0",msg="say \"hi\" \\ bye")");
}

TEST_F(Files, BuildFactsAndModuleNames) {
    start(1, [](bridge::BridgeSettings& s) { s.channel = 104; });
    EXPECT_EQ(global().getTargetPlatform(), 2);
    EXPECT_FALSE(global().isNeedUpdate());
    EXPECT_FALSE(global().getAssetsMgr().checkUpdate());
    EXPECT_EQ(bridge::SdkManager::getInstance().getSdkPlatform(), 104);
    EXPECT_NE(global().getLoadedModuleNames().find("\"bridge::Global\""), std::string::npos);
    EXPECT_NE(global().getLoadedModuleNames().find("\"bridge::SdkManager\""), std::string::npos);

    const double hp = 1250.75;
    const std::string masked = global().simpleEncrypt(hp, 0);
    // The comparison is exact, with no tolerance: masking must give back the very same double.
    EXPECT_EQ(global().simpleDecrypt(masked, 0), hp);
    EXPECT_EQ(global().simpleDecrypt("", 0), 0);

    auto record = bridge::Global::SCompressStrData();
    ASSERT_TRUE(global().compressStr("{wave=1}", record));
    EXPECT_EQ(global().uncompressStr(record), "{wave=1}");
}

// Turns a local calendar time into Unix seconds. tm counts years from 1900 and months from 0, so
// March 2026 becomes 126 and 2. A tm_isdst of -1 leaves it to mktime to work out whether daylight
// saving applies, which keeps the results right in any time zone.
std::int64_t localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

TEST(NoticeSchedule, DailyAndOneOffNoticesFallDueInOrder) {
    bridge::NoticeSchedule schedule;
    // The schedule is handed the current time on each call, so the test can move through days
    // without waiting.
    const std::int64_t morning = localTime(2026, 3, 10, 9, 0, 0);
    schedule.addDaily("noon", 12, 0, 0, morning);
    schedule.addDaily("evening", 18, 0, 0, morning);
    schedule.addOnce("energy", morning + 600, morning);
    schedule.addOnce("past", morning - 1, morning);
    EXPECT_EQ(schedule.nextAt("noon"), localTime(2026, 3, 10, 12, 0, 0));
    // A one-off time that has already gone by is not scheduled, and 0 means that nothing is
    // pending under that name.
    EXPECT_EQ(schedule.nextAt("past"), 0);

    // One second before the energy notice, which is due at 9:10.
    EXPECT_TRUE(schedule.tick(morning + 599).empty());
    // All three are overdue by 19:00 and come out by due time, 9:10, 12:00, 18:00, although energy
    // was added last.
    EXPECT_EQ(schedule.tick(localTime(2026, 3, 10, 19, 0, 0)), (std::vector<std::string>{"energy", "noon", "evening"}));
    EXPECT_EQ(schedule.nextAt("noon"), localTime(2026, 3, 11, 12, 0, 0)) << "a daily notice waits for the next day";
    EXPECT_EQ(schedule.nextAt("energy"), 0);

    // Scheduled again under its name, a notice replaces the earlier one; cancelled, it is gone.
    schedule.addDaily("noon", 12, 0, 0, localTime(2026, 3, 10, 12, 0, 0));
    EXPECT_EQ(schedule.nextAt("noon"), localTime(2026, 3, 11, 12, 0, 0)) << "exactly at the time: the next day";
    schedule.cancel("evening");
    // Noon of the 11th has passed by midnight of the 12th. The evening notice would be due too, at
    // 18:00 on the 11th, had it not been cancelled.
    EXPECT_EQ(schedule.tick(localTime(2026, 3, 12, 0, 0, 0)), std::vector<std::string>{"noon"});
}

}  // namespace
