#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "ServerFixture.h"

namespace test {
namespace {

using LoginTest = StandinTest;

TEST_F(LoginTest, ListsTwoRunningZonesAndOneStoppedWithPortsThatAnswer) {
    auto client = centre();
    const auto list = client->call<pb::zc_zone_list_rsp>(pb::zc_zone_list_req());
    ASSERT_EQ(list.ret(), pb::msg_ret::success);
    ASSERT_EQ(list.zones_size(), 3);
    int running = 0;
    for (const auto& zone : list.zones()) {
        EXPECT_EQ(zone.ip(), "127.0.0.1");
        EXPECT_FALSE(zone.zone_name().empty());
        // The stopped zone must still have an address and a name, since both checks come before
        // this skip; only its port goes unchecked.
        if (zone.real_status() == pb::st_stop) continue;
        ++running;
        // The centre must give the port that the fixture knows for this zone number, because a
        // client has nothing but the list to find the zone by.
        EXPECT_EQ(zone.port(), server->zonePort(static_cast<int>(zone.zone_id())));
    }
    EXPECT_EQ(running, 2);
    EXPECT_FALSE(list.has_ext());
}

TEST_F(LoginTest, QuickAccountLogsInToAZoneAndIsOfferedASession) {
    auto client = centre();
    common::net::Frame frame;
    const auto account = client->call<pb::acct_quick_register_rsp>(quickRequest(), &frame);
    ASSERT_EQ(account.ret(), pb::msg_ret::success);
    EXPECT_FALSE(account.acct_name().empty());
    EXPECT_FALSE(account.password().empty());
    EXPECT_FALSE(account.token().empty());
    // No reply holds the account number: the frame does.
    const std::uint64_t accountId = frame.account;
    EXPECT_NE(accountId, 0u);

    // The zone gets a connection of its own. The centre client stays open, as it is needed again
    // for the password login at the end.
    auto zone = std::make_unique<WireClient>(server->zonePort(kNewestZone));
    pb::zone_login_req login;
    login.set_token(account.token());
    // Kept from before the login: a reply under the client's own session offers nothing, while a
    // different, nonzero number is the session offered.
    const std::uint64_t ownSession = zone->session;
    const auto reply = zone->call<pb::zone_login_rsp>(login, &frame);
    EXPECT_EQ(reply.ret(), pb::msg_ret::success);
    EXPECT_EQ(frame.account, accountId);
    EXPECT_NE(frame.session, 0u);
    EXPECT_NE(frame.session, ownSession);

    // The generated password logs in again.
    pb::acct_login_req again;
    again.set_acct_name(account.acct_name());
    again.set_password(account.password());
    EXPECT_EQ(client->call<pb::acct_login_rsp>(again).ret(), pb::msg_ret::success);
}

TEST_F(LoginTest, NamedAccountsAnswerEachMistakeWithItsCode) {
    auto client = centre();
    pb::acct_manual_register_req registration;
    registration.set_channel_id(1);
    registration.set_device_id(1);
    registration.set_acct_name("mira");
    registration.set_password("lantern");
    common::net::Frame frame;
    const auto made = client->call<pb::acct_manual_register_rsp>(registration, &frame);
    ASSERT_EQ(made.ret(), pb::msg_ret::success);
    EXPECT_EQ(made.acct_name(), "mira");
    EXPECT_NE(frame.account, 0u);
    // The same request unchanged: the name is now taken, so even the right password does not turn
    // a registration into a login.
    EXPECT_EQ(client->call<pb::acct_manual_register_rsp>(registration).ret(), pb::msg_ret::err_user_acct_duplicated);

    struct Case {
        const char* name;
        const char* password;
        int code;
    };
    // The second row differs from the first only in one capital letter, so passwords are compared
    // with case. A wrong or empty password for a known name has one code, an unknown name another.
    for (const Case& c :
         {Case{"mira", "lantern", pb::msg_ret::success}, Case{"mira", "Lantern", pb::msg_ret::err_user_acct_wrong},
          Case{"mira", "", pb::msg_ret::err_user_acct_wrong},
          Case{"nobody", "lantern", pb::msg_ret::err_user_acct_not_exists}}) {
        pb::acct_login_req login;
        login.set_acct_name(c.name);
        login.set_password(c.password);
        const auto reply = client->call<pb::acct_login_rsp>(login);
        EXPECT_EQ(reply.ret(), c.code) << c.name << " / " << c.password;
        // A token comes exactly with success: for the first row both sides are false, for the
        // three refusals both are true.
        EXPECT_EQ(reply.token().empty(), c.code != pb::msg_ret::success);
    }

    // The password and the ids are still those of the earlier registration, so the empty name is
    // the only thing left to refuse.
    registration.set_acct_name("");
    EXPECT_NE(client->call<pb::acct_manual_register_rsp>(registration).ret(), pb::msg_ret::success);
}

TEST_F(LoginTest, ZoneLoginNeedsAnIssuedTokenAndTheZonesOwnPort) {
    for (const std::string token : {"", "made-up-token"}) {
        // A new client for each token, so that the first refusal cannot affect the second attempt.
        WireClient zone(server->zonePort(kNewestZone));
        pb::zone_login_req login;
        login.set_token(token);
        common::net::Frame frame;
        EXPECT_EQ(zone.call<pb::zone_login_rsp>(login, &frame).ret(), pb::msg_ret::err_user_acct_wrong) << token;
        EXPECT_EQ(frame.session, zone.session) << "no session is offered";
    }
    // The zone centre is no zone.
    WireClient wrongPlace(server->port());
    pb::zone_login_req login;
    // The token is a genuine one here, so the refusal can only come from the port. That is why the
    // code expected is err_zone_illegal and not the one for a bad token.
    login.set_token(quickAccount().token());
    EXPECT_EQ(wrongPlace.call<pb::zone_login_rsp>(login).ret(), pb::msg_ret::err_zone_illegal);
}

TEST_F(LoginTest, RefusesRoleRequestsWithoutAZoneLogin) {
    auto unknown = centre();
    EXPECT_EQ(snapshot(*unknown).ret(), pb::msg_ret::err_zone_role_not_login);
    EXPECT_EQ(heartbeat(*unknown).ret(), pb::msg_ret::err_zone_role_not_login);

    // A session number that the server did not issue is no login either, even on a zone's port.
    auto player = newPlayer();
    WireClient impostor(server->zonePort(kNewestZone));
    // One off a session that is in use, so the number looks plausible but belongs to no login. The
    // player's own snapshot afterwards shows that the attempt did not disturb the real session.
    impostor.session = player->session + 1;
    EXPECT_EQ(snapshot(impostor).ret(), pb::msg_ret::err_zone_role_not_login);
    EXPECT_EQ(snapshot(*player).ret(), pb::msg_ret::success);

    // The account's own two zones hold two roles.
    const auto account = quickAccount();
    // One token opens both zones, so entering the first must not use it up.
    auto first = enterZone(account.token(), 2);
    auto second = enterZone(account.token(), 3);
    // Only the role in zone 2 is raised. If the two zones shared a role, the second snapshot would
    // show 7 instead of 1.
    EXPECT_EQ(developer(*first, "level 7").ret(), pb::msg_ret::success);
    EXPECT_EQ(snapshot(*first).base_info().team_base().lev(), 7);
    EXPECT_EQ(snapshot(*second).base_info().team_base().lev(), 1);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// Passwords and tokens are answered, and answered again to a repeat, but never written to the server's state.
TEST(LoginSecrets, AreRepeatedFromMemoryAndNeverStored) {
    namespace fs = std::filesystem;
    // The process number keeps test programs that run at the same time out of each other's folder.
    const fs::path state = fs::temp_directory_path() / ("talsun-standin-secrets-" + std::to_string(::getpid()));
    // Process numbers come round again, so a folder left by an earlier run is removed before the
    // server could load it.
    fs::remove_all(state);
    std::string password, token;
    {
        // This scope ends the client and the server before the files are searched, so the search
        // sees what the server leaves behind.
        standin::ServerSettings settings;
        settings.stateDir = state;
        standin::Server server(settings);
        server.start();
        WireClient client(server.port());
        pb::acct_quick_register_req quick;
        quick.set_channel_id(1);
        quick.set_device_id(1);
        const auto request = client.send(pb::commandOf<pb::acct_quick_register_req>(), quick.SerializeAsString());
        const auto first = client.awaitReply<pb::acct_quick_register_rsp>(request);
        // Sent again under the request number of the first, which is what makes it a repeat. Under
        // a new number it would be a second registration.
        client.send(pb::commandOf<pb::acct_quick_register_req>(), quick.SerializeAsString(), true, request);
        const auto again = client.awaitReply<pb::acct_quick_register_rsp>(request);
        EXPECT_EQ(again.acct_name(), first.acct_name()) << "one account, not two";
        EXPECT_EQ(again.token(), first.token());
        password = first.password();
        token = first.token();

        pb::acct_login_req login;
        login.set_acct_name(first.acct_name());
        login.set_password(first.password());
        // Keeps both tokens in one string, the registration's and the login's, as "first|second";
        // the search below splits it at the first bar.
        token += "|" + client.call<pb::acct_login_rsp>(login).token();
    }
    for (const auto& entry : fs::directory_iterator(state)) {
        std::ifstream file(entry.path(), std::ios::binary);
        // The inner parentheses are needed: without them the line would declare a function instead
        // of a string. Binary mode leaves the bytes as they were written.
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(password), std::string::npos) << entry.path();
        for (const std::string& one : {token.substr(0, token.find('|')), token.substr(token.find('|') + 1)})
            EXPECT_EQ(bytes.find(one), std::string::npos) << entry.path();
    }
    fs::remove_all(state);
}

// Runs the fixture with another role template, one that brings a name. Only the template differs
// from the other login tests.
class LoginOfVeteransTest : public StandinTest {
protected:
    std::string role() const override { return "veteran"; }
};

// Two roles of one zone from one template never share its name: the second takes a name of the random-name
// table, and a third yet another.
TEST_F(LoginOfVeteransTest, ASecondRoleOfATemplateInAZoneTakesANameOfItsOwn) {
    std::set<std::string> names;
    for (int i = 0; i < 3; ++i) {
        // The client is destroyed at the end of each round, so a name must stay taken after its
        // player has disconnected.
        auto player = newPlayer();
        const auto name = snapshot(*player).base_info().base().name();
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
    }
    EXPECT_TRUE(names.contains("Veteran")) << "the first keeps the template's name";
}

// A template that leaves the name to the naming window leaves it empty for every role.
TEST_F(LoginTest, RolesThatNameThemselvesStartWithoutAName) {
    // Two roles are needed: the second shows that an empty name does not count as taken and is not
    // replaced from the random-name table.
    for (int i = 0; i < 2; ++i) {
        auto player = newPlayer();
        EXPECT_EQ(snapshot(*player).base_info().base().name(), "");
    }
}

}  // namespace
}  // namespace test
