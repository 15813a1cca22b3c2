/*
 * Gives the bridge tests a run of their own, a scratch data folder and a record of the native
 * commands raised. A test calls start() to configure the bridge, makes its calls, and then pumps
 * frames, because queued commands reach their handlers only inside pump(). The handlers bound by
 * start() append "NAME:text" to commands, which the tests read back. start() can be called again
 * after run.clear() to imitate a restart on the same folder.
 */
#pragma once
// A fresh run with a configured bridge, a scratch data folder, and a pump loop with a deadline.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"
#include "bridge/Global.h"
#include "bridge/NativeCommands.h"

namespace test {

// The random suffix keeps test processes that run side by side out of each other's folders.
inline std::filesystem::path scratchFolder() {
    std::random_device seed;
    auto dir = std::filesystem::temp_directory_path() / ("talsun-bridge-" + std::to_string(seed()));
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::int64_t wallMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class BridgeTest : public ::testing::Test, public base::Owner {
protected:
    BridgeTest() : dataDir(scratchFolder()) {}
    ~BridgeTest() override {
        // The run goes first, so the bridge lets go of its files and folder lock before the folder
        // is deleted.
        run.clear();
        std::error_code ec;
        // The error_code overload does not throw on a file system error, which matters because an
        // exception leaving a destructor ends the process.
        std::filesystem::remove_all(dataDir, ec);
    }

    bridge::Global& global() { return bridge::Global::getInstance(); }

    // Configures the bridge against a server on loopback and records the native commands that it raises.
    void start(std::uint16_t port, std::function<void(bridge::BridgeSettings&)> adjust = {}) {
        bridge::BridgeSettings s;
        s.dataDir = dataDir;
        s.server = {"127.0.0.1", port};
        s.transport.timeout = std::chrono::milliseconds(400);
        s.passwords = bridge::RememberedPasswords::Backend::FileOnly;
        // Runs after the defaults are set and before configure(), so a test can override any of
        // them.
        if (adjust) adjust(s);
        global().configure(s);
        for (std::string_view name : {bridge::NativeCmd::ERR_SOCKET, bridge::NativeCmd::ShowLoadingStatus,
                                      bridge::NativeCmd::SDK_MANAGER_EVENT, bridge::NativeCmd::SCRIPT_ERROR_EVENT}) {
            global().RegisterCmdWithParas(name, {*this, std::string(name), [this, name](const std::string& text) {
                                                     commands.push_back(std::string(name) + ":" + text);
                                                 }});
        }
    }

    // Pumps frames until done() holds or the deadline passes; false on the deadline.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline = std::chrono::seconds(5)) {
        // The deadline uses the steady clock, so a change of the system time cannot stretch or cut
        // it; the frames themselves still get wall time.
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (std::chrono::steady_clock::now() < end) {
            global().pump(wallMs());
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    bool sawCommand(const std::string& entry) const {
        return std::find(commands.begin(), commands.end(), entry) != commands.end();
    }
    bool sawSocketError() const {
        return std::any_of(commands.begin(), commands.end(),
                           [](const std::string& c) { return c.rfind("ERR_SOCKET:", 0) == 0; });
    }

    base::Run run;
    std::filesystem::path dataDir;
    std::vector<std::string> commands;
};

}  // namespace test
