// Bytes that the protoc command line makes from text parse in the client, and the client's bytes read back,
// field by number, as the messages with fixed field numbers define them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "protocol/common.pb.h"
#include "protocol/common_2.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/msg.pb.h"
#include "protocol/physical.pb.h"
#include "protocol/role.pb.h"
#include "protocol/sp.pb.h"
#include "protocol/zone.pb.h"
#include "protocol/zone_center.pb.h"

namespace {

namespace fs = std::filesystem;

class Protoc : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("talsun-proto-" + std::to_string(::getpid()));
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    // protoc --encode: the text form of `type`, turned into wire bytes with the schema of `file`.
    std::string encode(const std::string& type, const std::string& file, const std::string& text) {
        write(_dir / "in.txt", text);
        run("--encode=pb." + type + " " + file);
        return read(_dir / "out");
    }

    // protoc --decode_raw: the bytes as field numbers and values, without any schema.
    std::string decodeRaw(const std::string& bytes) {
        write(_dir / "in.txt", bytes);
        run("--decode_raw");
        return read(_dir / "out");
    }

private:
    void run(const std::string& args) {
        std::string command = std::string(TALSUN_PROTOC) + " -I" + TALSUN_PROTO_DIR + " " + args + " < " +
                              (_dir / "in.txt").string() + " > " + (_dir / "out").string();
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    static void write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    fs::path _dir;
};

TEST_F(Protoc, ItsBytesParseInTheClient) {
    pb::zone_info zone;
    ASSERT_TRUE(zone.ParseFromString(encode("zone_info", "protocol/zone_center.proto",
                                            R"(zone_id: 7 ip: "127.0.0.1" port: 4100 show_status: st_new
                                               real_status: st_stop zone_name: "Misty Vale")")));
    EXPECT_EQ(zone.zone_id(), 7u);
    EXPECT_EQ(zone.ip(), "127.0.0.1");
    EXPECT_EQ(zone.port(), 4100u);
    EXPECT_EQ(zone.show_status(), pb::st_new);
    EXPECT_EQ(zone.real_status(), pb::st_stop);
    EXPECT_EQ(zone.zone_name(), "Misty Vale");

    pb::role_change_sexname_rsp reply;
    ASSERT_TRUE(reply.ParseFromString(encode("role_change_sexname_rsp", "protocol/role.proto",
                                             R"(ret: 4015 ext { vip_info { is_filled: 1 lev: 3 exp: 120 } }
                                                type: 1 name: "Ardent")")));
    EXPECT_EQ(reply.ret(), pb::msg_ret::err_change_namesex_is_keyword);
    EXPECT_EQ(reply.ext().vip_info().lev(), 3);
    EXPECT_EQ(reply.name(), "Ardent");
    EXPECT_FALSE(reply.ext().has_task_info());  // an absent sub-record reads as empty
    EXPECT_EQ(reply.ext().task_info().is_filled(), 0);

    pb::msg test;
    ASSERT_TRUE(test.ParseFromString(encode("msg", "protocol/msg.proto", "a { id: -5 }")));
    EXPECT_EQ(test.a().id(), -5);
}

TEST_F(Protoc, AResponseWithoutItsResultCodeDoesNotParse) {
    pb::zone_login_rsp reply;
    EXPECT_FALSE(reply.ParseFromString(encode("zone_login_rsp", "protocol/zone.proto", "ext { }")));
}

struct Case {
    const char* label;
    std::string bytes;
    const char* raw;  // what protoc --decode_raw prints for them
};

Case fixedNumbers(const char* label, const google::protobuf::MessageLite& message, const char* raw) {
    return {label, message.SerializeAsString(), raw};
}

TEST_F(Protoc, TheClientsBytesCarryTheFixedFieldNumbers) {
    pb::role_assets assets;
    assets.set_coin(1);
    assets.set_gold(2);
    assets.set_physical(3);
    assets.set_skill_point(4);
    assets.set_arena_integral(5);
    assets.set_glory_integral(6);
    assets.set_climbing_integral(7);
    assets.set_guild_contribute(8);

    pb::zone_login_req login;
    login.set_token("tk");
    auto* pair = login.add_ext_infos();
    pair->set_key("uid");
    pair->set_value("9");

    pb::zone_logout_rsp logout;
    logout.set_ret(0);
    logout.mutable_ext();
    logout.set_zone_id(3);

    pb::zone_system_time_req timeReq;
    timeReq.set_client_time(1700000000);
    pb::zone_system_time_rsp timeRsp;
    timeRsp.set_ret(-1);
    timeRsp.set_time(42);

    pb::sp_client_err_submit_req err;
    err.set_err("boom");
    pb::sp_client_gm_req gm;
    gm.set_cmd("lev 30");
    pb::sp_client_gm_rsp gmRsp;
    gmRsp.set_ret(0);
    gmRsp.set_msg("ok");

    pb::item_short_info shortItem;
    shortItem.set_item_base_id(47000);
    shortItem.set_quantity(2);
    pb::vip_info vip;
    vip.set_lev(15);
    vip.set_exp(900);
    pb::box_type_time box;
    box.set_num(1);
    box.set_time(2);
    box.set_num_max(3);
    box.set_state(1);

    pb::buy_coin_lists bought;
    bought.set_gold(10);
    bought.set_coin(2000);
    pb::coin_reward_lists reward;
    reward.set_spend(10);
    reward.set_newcoin(4000);
    reward.set_coin(2000);

    pb::notify_info notify;
    notify.add_notify_reqs(pb::notify_info::activate_day_change);
    notify.add_notify_reqs(pb::notify_info::global_reset_all_base);

    pb::msg test;
    test.mutable_a()->set_id(1);

    const Case cases[] = {
        fixedNumbers("role_assets", assets, "1: 1\n2: 2\n3: 3\n4: 4\n5: 5\n6: 6\n7: 7\n8: 8\n"),
        fixedNumbers("zone_login_req", login, "1: \"tk\"\n2 {\n  1: \"uid\"\n  2: \"9\"\n}\n"),
        fixedNumbers("zone_logout_rsp", logout, "1: 0\n2: \"\"\n3: 3\n"),  // an empty ext
        fixedNumbers("zone_system_time_req", timeReq, "1: 1700000000\n"),
        fixedNumbers("zone_system_time_rsp", timeRsp, "1: 18446744073709551615\n3: 42\n"),
        fixedNumbers("sp_client_err_submit_req", err, "1: \"boom\"\n"),
        fixedNumbers("sp_client_gm_req", gm, "1: \"lev 30\"\n"),
        fixedNumbers("sp_client_gm_rsp", gmRsp, "1: 0\n3: \"ok\"\n"),
        fixedNumbers("item_short_info", shortItem, "1: 47000\n2: 2\n"),
        fixedNumbers("vip_info", vip, "1: 15\n2: 900\n"),
        fixedNumbers("box_type_time", box, "1: 1\n2: 2\n3: 3\n4: 1\n"),
        fixedNumbers("buy_coin_lists", bought, "1: 10\n2: 2000\n"),
        fixedNumbers("coin_reward_lists", reward, "1: 10\n2: 4000\n3: 2000\n"),
        fixedNumbers("notify_info", notify, "1: 19\n1: 21\n"),
        fixedNumbers("msg", test, "1 {\n  1: 1\n}\n"),
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeRaw(c.bytes), c.raw) << c.label;
}

}  // namespace
