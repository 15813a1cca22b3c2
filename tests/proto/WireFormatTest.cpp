// What the protoc command line makes from text, the client reads: enums, texts and the attached changes.
#include <gtest/gtest.h>

#include "Protoc.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "protocol/zone.pb.h"
#include "protocol/zone_center.pb.h"

namespace {

// The text names enum values and fields, protoc turns them into numbers by its schema, and the
// generated classes turn them back. A schema that differs between the two sides shows up as a
// wrong value or a failed parse.
TEST(Wire, TheClientReadsWhatProtocEncodes) {
    pb::zc_zone_list_rsp list;
    ASSERT_TRUE(list.ParseFromString(protoc::encode("pb.zc_zone_list_rsp", R"(
        ret: 0
        zones { zone_id: 2 ip: "127.0.0.1" port: 4100 show_status: st_old real_status: st_full
                zone_name: "Misty Vale" }
        zones { zone_id: 3 ip: "127.0.0.1" port: 4101 show_status: st_new real_status: st_stop zone_name: "Ember" }
        first_open_time: 1767000000)")));
    ASSERT_EQ(list.zones_size(), 2);
    EXPECT_EQ(list.zones(0).real_status(), pb::st_full);
    EXPECT_EQ(list.zones(0).zone_name(), "Misty Vale");
    EXPECT_EQ(list.zones(1).show_status(), pb::st_new);
    EXPECT_EQ(list.zones(1).real_status(), pb::st_stop);
    EXPECT_EQ(list.first_open_time(), 1767000000);

    pb::role_change_sexname_rsp reply;
    ASSERT_TRUE(reply.ParseFromString(protoc::encode("pb.role_change_sexname_rsp", R"(
        ret: 4015
        ext { vip_info { is_filled: 1 lev: 3 exp: 120 }
              global_info { is_filled: 1 physical { coin_num: 2 physical_num: 1 } } }
        type: 1 name: "Ardent")")));
    // The text gives the bare number 4015, so this line also pins the value of the enumerator.
    EXPECT_EQ(reply.ret(), pb::msg_ret::err_change_namesex_is_keyword);
    EXPECT_EQ(reply.ext().vip_info().lev(), 3);
    EXPECT_EQ(reply.ext().global_info().physical().coin_num(), 2);
    EXPECT_EQ(reply.name(), "Ardent");
    // A sub-record that the server left out reads as not filled.
    EXPECT_FALSE(reply.ext().has_task_info());
    // The getter of an absent sub-record returns its default instance, so is_filled can be read
    // without asking has_task_info() first.
    EXPECT_EQ(reply.ext().task_info().is_filled(), 0);
}

// ParseFromString returns false when a required field is missing, even if the bytes are otherwise
// well formed. The text here sets only an empty ext.
TEST(Wire, AResponseWithoutItsResultCodeDoesNotParse) {
    pb::zone_login_rsp reply;
    EXPECT_FALSE(reply.ParseFromString(protoc::encode("pb.zone_login_rsp", "ext { }")));
}

}  // namespace
