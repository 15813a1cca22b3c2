// The server program as a child process: killed without warning, it keeps everything that it had answered, and a
// second server on the same state is refused.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "WireClient.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "protocol/sp.pb.h"
#include "protocol/zone.pb.h"
#include "protocol/zone_center.pb.h"

// POSIX leaves the declaration of environ to the program. It goes to posix_spawn so that the
// server runs with this test's own environment.
extern char** environ;

namespace test {
namespace {

namespace fs = std::filesystem;

// Resolves the /proc link to the running test binary, then drops the file name and two folders:
// /b/tests/x/prog gives /b/talsun-server. The server must therefore sit two folders above the
// test's own.
fs::path serverProgram() {
    return fs::canonical("/proc/self/exe").parent_path().parent_path().parent_path() / "talsun-server";
}

// A running talsun-server; its first line tells the port.
class ServerProcess {
public:
    // Blocks until the child has printed a line or closed its output, so the port is known once
    // the object exists. Any other first line, or none, leaves the port at 0, which the tests
    // check.
    explicit ServerProcess(const fs::path& state) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Both output streams share one pipe, so a refusal reaches firstLine() whichever stream it
        // is written to.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string program = serverProgram().string();
        const std::string stateArg = state.string();
        // The array holds bare pointers into program and stateArg, so both strings have to live
        // until posix_spawn returns. The null ends the list.
        std::vector<char*> argv = {const_cast<char*>(program.c_str()),  const_cast<char*>("--state"),
                                   const_cast<char*>(stateArg.c_str()), const_cast<char*>("--log"),
                                   const_cast<char*>("warn"),           nullptr};
        if (posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("cannot start " + program);
        posix_spawn_file_actions_destroy(&actions);
        // While the parent held a write end, fgets would never see the end of output from a child
        // that dies without a word.
        close(out[1]);
        _output = fdopen(out[0], "r");
        char line[512];
        if (fgets(line, sizeof line, _output)) _firstLine = line;
        // The port follows the last colon: "talsun-server listening on host:4000" gives 4000, and
        // stoi stops at the line's end.
        const auto colon = _firstLine.rfind(':');
        if (_firstLine.rfind("talsun-server listening on ", 0) == 0 && colon != std::string::npos)
            _port = static_cast<std::uint16_t>(std::stoi(_firstLine.substr(colon + 1)));
    }
    ~ServerProcess() {
        if (_pid > 0) kill9();
        if (_output) fclose(_output);
    }
    // SIGKILL cannot be caught, so the server gets no chance to save anything on its way out.
    // Waiting for it here ensures that it is gone before the next one starts on the same state.
    void kill9() {
        kill(_pid, SIGKILL);
        int status = 0;
        waitpid(_pid, &status, 0);
        // Zero marks the child as reaped. The destructor tests for it, since kill() with pid 0
        // would signal the test's own process group.
        _pid = 0;
    }
    // The exit code, for a server that ends by itself.
    int wait() {
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = 0;
        // A server ended by a signal has no exit code and gives -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    [[nodiscard]] std::uint16_t port() const { return _port; }
    [[nodiscard]] const std::string& firstLine() const { return _firstLine; }

private:
    pid_t _pid = 0;
    FILE* _output = nullptr;
    std::string _firstLine;
    std::uint16_t _port = 0;
};

std::uint16_t zonePort(WireClient& centre) {
    const auto list = centre.call<pb::zc_zone_list_rsp>(pb::zc_zone_list_req());
    for (const auto& zone : list.zones())
        if (zone.real_status() != pb::st_stop) return static_cast<std::uint16_t>(zone.port());
    return 0;
}

// Logs in at the centre, then carries the token to the first zone that is not stopped. Without
// registerFirst the login succeeds only if the state already holds the account.
std::unique_ptr<WireClient> logIn(std::uint16_t port, bool registerFirst) {
    WireClient centre(port);
    if (registerFirst) {
        pb::acct_manual_register_req registration;
        registration.set_acct_name("keeper");
        registration.set_password("hearth");
        EXPECT_EQ(centre.call<pb::acct_manual_register_rsp>(registration).ret(), pb::msg_ret::success);
    }
    pb::acct_login_req login;
    login.set_acct_name("keeper");
    login.set_password("hearth");
    const auto account = centre.call<pb::acct_login_rsp>(login);
    EXPECT_EQ(account.ret(), pb::msg_ret::success);
    auto zone = std::make_unique<WireClient>(zonePort(centre));
    pb::zone_login_req enter;
    enter.set_token(account.token());
    common::net::Frame frame;
    EXPECT_EQ(zone->call<pb::zone_login_rsp>(enter, &frame).ret(), pb::msg_ret::success);
    // The session arrives in the reply's frame, not in its message, hence the extra argument to
    // call().
    zone->session = frame.session;
    return zone;
}

TEST(ServerProcessTest, KeepsEverythingItAnsweredWhenKilledAndRefusesASecondServer) {
    const fs::path state = fs::temp_directory_path() / ("talsun-standin-crash-" + std::to_string(getpid()));
    fs::remove_all(state);
    {
        ServerProcess first(state);
        ASSERT_NE(first.port(), 0) << first.firstLine();

        ServerProcess second(state);
        EXPECT_EQ(second.wait(), 1);
        EXPECT_NE(second.firstLine().find("another stand-in server"), std::string::npos) << second.firstLine();

        auto zone = logIn(first.port(), true);
        pb::sp_client_gm_req give;
        give.set_cmd("item 40011 6");
        ASSERT_EQ(zone->call<pb::sp_client_gm_rsp>(give).ret(), pb::msg_ret::success);
        // The kill follows the answer at once, so the gift survives only if it was stored before
        // the reply went out.
        first.kill9();
    }
    ServerProcess again(state);
    ASSERT_NE(again.port(), 0) << again.firstLine();
    auto zone = logIn(again.port(), false);
    pb::role_fix_info_req repair;
    repair.add_types(2);
    const auto bag = zone->call<pb::role_fix_info_rsp>(repair).bag_info();
    // One stack of 6 shows that the gift was neither lost nor applied twice.
    ASSERT_EQ(bag.items_size(), 1);
    EXPECT_EQ(bag.items(0).base_id(), 40011);
    EXPECT_EQ(bag.items(0).quantity(), 6);
    again.kill9();
    fs::remove_all(state);
}

}  // namespace
}  // namespace test
