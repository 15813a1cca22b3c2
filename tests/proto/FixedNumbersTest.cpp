// Messages whose field numbers are fixed by the protocol: the bytes that the protoc command line
// makes from text must be the bytes written out here by hand from those numbers, and the client
// must read them and write them back unchanged.

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "Protoc.h"
#include "protocol/arena.pb.h"
#include "protocol/bag.pb.h"
#include "protocol/climbing.pb.h"
#include "protocol/combat.pb.h"
#include "protocol/common.pb.h"
#include "protocol/common_2.pb.h"
#include "protocol/dungeon.pb.h"
#include "protocol/glory.pb.h"
#include "protocol/msg.pb.h"
#include "protocol/physical.pb.h"
#include "protocol/res_dungeon.pb.h"
#include "protocol/role.pb.h"
#include "protocol/sky_battle.pb.h"
#include "protocol/sp.pb.h"
#include "protocol/team.pb.h"
#include "protocol/zone.pb.h"
#include "protocol/zone_center.pb.h"

namespace {

// One row of the table: a message written twice, as text with field names and as wire bytes worked
// out by hand. A renumbered field changes what protoc makes from the text but not the expected
// bytes, so the case fails.
struct Case {
    const char* type;
    const char* text;
    // Must have the form that protoc::hex makes: lower case, one space between pairs. A field
    // starts with its number times 8 plus the wire type, 0 for a varint and 2 for a
    // length-delimited value. In pb.bag_use_item_req, hex 10 is field 2 as a varint, and cb b8 02
    // carries seven bits a byte, lowest first: 75 + 56 * 128 + 2 * 16384 = 40011. In
    // pb.clearance_record_base, 0a is field 1 with a length, 03 is that length and 41 6e 6e the
    // name.
    const char* bytes;  // by hand, from the fixed field numbers
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing parameter would be printed as the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.type;
}

// Negative int32 values travel as ten-byte varints; a required message left empty is an empty
// length-delimited field.
const Case kCases[] = {
    {"pb.bag_use_item_req", "use_type: 2 item_id: 40011 quantity: 3 target_id: 10001",
     "08 02 10 cb b8 02 18 03 20 91 4e"},
    {"pb.bag_info_req", "rid {}", "0a 00"},
    {"pb.team_info_rsp", "ret: -1 type: glory", "08 ff ff ff ff ff ff ff ff ff 01 18 03"},
    {"pb.combat_gem", "id: 1 type: color", "08 01 10 06"},
    {"pb.combat_info", "type: arena dun_id: 22000", "08 65 10 f0 ab 01"},
    {"pb.arena_combat_info", "time: 1700000000 combat_result: 1 rank_changed: -3 target {} record_key: 'r7'",
     "08 80 e2 cf aa 06 10 01 18 fd ff ff ff ff ff ff ff ff 01 22 00 2a 02 72 37"},
    {"pb.glory_info_rsp", "ret: 0 num: 1 now_pass: 4 clearance: 1", "08 00 18 01 20 04 40 01"},
    {"pb.team_formation", "id: 1 position: 2", "08 01 10 02"},
    {"pb.sky_battle_role_info", "section_id: 3 mark: 120 day_reward_coin: 5000 day_reward_battle_point: 30",
     "10 03 18 78 40 88 27 48 1e"},
    {"pb.now_climbing", "number: 3 id: 1003 diff: 2", "08 03 10 eb 07 18 02"},
    {"pb.clearance_record_base", "role_name: 'Ann' role_fc: 4200", "0a 03 41 6e 6e 10 e8 20"},
    {"pb.res_dungeon_combat_info", "side: 0 combat_result: 0 dun_base_id: 1005 res: 120", "10 00 18 00 30 ed 07 38 78"},
    {"pb.sweep_reward_items", "sweep_number: 1 info { base_id: 50002 num: 2 } mustcoin: 300",
     "08 01 12 06 08 d2 86 03 10 02 18 ac 02"},
    {"pb.shop_store_limit", "id: 7 quantity: 2", "08 07 10 02"},
    {"pb.box_type_info", "box_type: 5 type: 4", "08 05 10 04"},
    {"pb.boxdraw_icon_click_rsp", "ret: 0 bronze { num: 1 time: 100 } dead_state: 1 new_people_status: 0",
     "08 00 1a 04 08 01 10 64 28 01 38 00"},
    {"pb.get_vip_entrance_rsp", "ret: 0 id { lev: 3 id: 2 } exp: 120 lev: 3", "08 00 1a 04 08 03 10 02 20 78 28 03"},
    {"pb.get_goods_rsp", "ret: 0 goods_id: '6' added_vip_exp: 60 order_id: 'A1'", "08 00 1a 01 36 20 3c 2a 02 41 31"},
    {"pb.pay_zq_open_req", "gameid: 'xxxx'", "12 04 78 78 78 78"},  // the message has no field 1
    {"pb.task_pick_reward_rsp", "ret: 0 id: 90001", "08 00 18 91 bf 05"},
    {"pb.guide_info_rep", "id: 0", "08 00"},  // a required id is written even when 0
    {"pb.activitie_entrance_rsp", "ret: 0 days: 3 open_day: 7", "08 00 18 03 28 07"},
    {"pb.signin_click_rsp",
     "ret: 0 cumulative: 5 status: 2 lists { id: 50002 num: 1 vip: 3 multiple: 2 } now_time: 1700000000",
     "08 00 18 05 20 02 2a 0a 08 d2 86 03 10 01 18 03 20 02 30 80 e2 cf aa 06"},
    {"pb.signin_reward_req", "id: 50002", "08 d2 86 03"},
    {"pb.skill_lists_info", "skill_id: 3 skill_lev: 2", "08 03 10 02"},
    {"pb.guild_combat_world_rank_show",
     "id: 3 members_len: 20 lev: 5 combat_win_total: 0 quarter_top_rank: 1 name: 'Oak' now_rank: 2 combat_join_num: 4",
     "08 03 10 14 18 05 28 00 30 01 3a 03 4f 61 6b 40 02 48 04"},
    {"pb.chat_info_req", "type: 2 is_relogin: 1", "08 02 10 01"},
    {"pb.chat_blacklist_info", "target_id {} name: 'Bo' team_lev: 12 face_id: 3", "0a 00 12 02 42 6f 18 0c 20 03"},
    {"pb.mail_info",
     "id {} title: 'T' content: 'C' from_name: 'GM' send_time: 100 items { item_base_id: 47000 quantity: 1 } "
     "is_readed: 0",
     "0a 00 12 01 54 1a 01 43 22 02 47 4d 28 64 32 06 08 98 ef 02 10 01 38 00"},
    {"pb.mail_ext_info", "ext_type: 1 is_feedback: 1", "08 01 10 01"},
    {"pb.notice_get_rsp", "ret: 0 assets { coin: 5 } nid: 9", "08 00 22 02 08 05 28 09"},
    {"pb.notice_readed_req", "nid: 9", "08 09"},
    {"pb.role_assets",
     "coin: 1 gold: 2 physical: 3 skill_point: 4 arena_integral: 5 glory_integral: 6 climbing_integral: 7 "
     "guild_contribute: 8",
     "08 01 10 02 18 03 20 04 28 05 30 06 38 07 40 08"},
    {"pb.zone_info", "zone_id: 7 ip: '127.0.0.1' port: 4100 show_status: st_new real_status: st_stop zone_name: 'S7'",
     "08 07 12 09 31 32 37 2e 30 2e 30 2e 31 18 84 20 20 01 28 00 32 02 53 37"},
    {"pb.zone_login_req", "token: 'tk' ext_infos {}", "0a 02 74 6b 12 00"},
    {"pb.zone_logout_req", "zone_id: 3", "08 03"},
    {"pb.zone_logout_rsp", "ret: 0 ext {} zone_id: 3", "08 00 12 00 18 03"},
    {"pb.zone_system_time_req", "client_time: 1700000000", "08 80 e2 cf aa 06"},
    {"pb.zone_system_time_rsp", "ret: -1 time: 42", "08 ff ff ff ff ff ff ff ff ff 01 18 2a"},
    {"pb.sp_client_err_submit_req", "err: 'boom'", "0a 04 62 6f 6f 6d"},
    {"pb.sp_client_gm_req", "cmd: 'lev 30'", "0a 06 6c 65 76 20 33 30"},
    {"pb.sp_client_gm_rsp", "ret: 0 msg: 'ok'", "08 00 1a 02 6f 6b"},
    {"pb.item_short_info", "item_base_id: 47000 quantity: 2", "08 98 ef 02 10 02"},
    {"pb.vip_info", "lev: 15 exp: 900", "08 0f 10 84 07"},
    {"pb.box_type_time", "num: 1 time: 2 num_max: 3 state: 1", "08 01 10 02 18 03 20 01"},
    {"pb.buy_coin_lists", "gold: 10 coin: 2000", "08 0a 10 d0 0f"},
    {"pb.coin_reward_lists", "spend: 10 newcoin: 4000 coin: 2000", "08 0a 10 a0 1f 18 d0 0f"},
    {"pb.notify_info", "notify_reqs: activate_day_change notify_reqs: global_reset_all_base", "08 13 08 15"},
    {"pb.msg", "a { id: 1 }", "0a 02 08 01"},
};

// Makes an empty message of a type known only by name at run time, so that one test body can serve
// the whole table. The lookup goes to the pool of the generated code, so the result is the
// client's own class. Gives null when no linked schema declares the type.
std::unique_ptr<google::protobuf::Message> generatedMessage(const std::string& type) {
    const auto* descriptor = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(type);
    if (!descriptor) return nullptr;
    // The prototype stays with the factory; New makes a separate message on the heap, which the
    // unique_ptr has to own.
    return std::unique_ptr<google::protobuf::Message>(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
}

class FixedNumbers : public testing::TestWithParam<Case> {};

TEST_P(FixedNumbers, ProtocBytesAreTheFixedOnesAndTheClientKeepsThem) {
    const Case& c = GetParam();
    // encode throws when protoc refuses the type or the text; GoogleTest reports that as a failure
    // of this case and goes on with the others.
    std::string bytes = protoc::encode(c.type, c.text);
    // Not fatal, so the client is still tried on the same bytes when the hand-written ones
    // disagree.
    EXPECT_EQ(protoc::hex(bytes), c.bytes);

    auto message = generatedMessage(c.type);
    ASSERT_NE(message, nullptr) << c.type << " is not linked into the client";
    ASSERT_TRUE(message->ParseFromString(bytes));
    std::string again;
    ASSERT_TRUE(message->SerializeToString(&again));
    // The generated code writes fields in order of their numbers, as the hand-written bytes do, so
    // a field that the client dropped or encoded in another way shows up here.
    EXPECT_EQ(protoc::hex(again), c.bytes);
}

// substr(3) cuts off the package prefix, as a test name may hold only letters, digits and
// underscores: pb.combat_gem becomes combat_gem. The names must differ within the suite, so a type
// can have just one row in kCases.
INSTANTIATE_TEST_SUITE_P(Protocol, FixedNumbers, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.type).substr(3); });

// The battle start carries records of several schemas; the client reads what the battle needs.
TEST(ModeMessages, ClientReadsABattleStartMadeByProtoc) {
    // A repeated field is given by repeating its name, for submessages such as backup_gems and for
    // numbers such as round_gems alike.
    std::string bytes = protoc::encode("pb.combat_start_rsp", R"(
        ret: 0
        rand_seed: 77
        init_gems { id: 1 type: red_turbo }
        backup_gems { id: 1 type: blue } backup_gems { id: 2 type: color }
        round_gems: 3 round_gems: 2
        encrypt_mask: -5
        info { type: res_dungeon dun_id: 90000 dun_difficulty: 2 res_dungeon_status: 2
               items { id: 7 base_id: 50001 quantity: 500 } }
        guards { base_id: 3 pos: 5 stars: 2 }
    )");
    pb::combat_start_rsp reply;
    ASSERT_TRUE(reply.ParseFromString(bytes));
    EXPECT_EQ(reply.ret(), 0);
    EXPECT_EQ(reply.rand_seed(), 77);
    // Fatal, like the other size checks here, because reading element 0 of an empty repeated field
    // is out of range.
    ASSERT_EQ(reply.init_gems_size(), 1);
    EXPECT_EQ(reply.init_gems(0).type(), pb::combat_gem::red_turbo);
    ASSERT_EQ(reply.backup_gems_size(), 2);
    EXPECT_EQ(reply.backup_gems(1).type(), pb::combat_gem::color);
    // Order counts as well as content: 3 then 2, as in the text. The extra parentheses keep the
    // comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(std::vector<int>(reply.round_gems().begin(), reply.round_gems().end()), (std::vector<int>{3, 2}));
    EXPECT_EQ(reply.encrypt_mask(), -5);
    EXPECT_EQ(reply.info().type(), pb::combat_info::res_dungeon);
    EXPECT_EQ(reply.info().res_dungeon_status(), 2);
    ASSERT_EQ(reply.info().items_size(), 1);
    EXPECT_EQ(reply.info().items(0).quantity(), 500);
    ASSERT_EQ(reply.guards_size(), 1);
    EXPECT_EQ(reply.guards(0).pos(), 5);
    // Reading an absent submessage gives a default instance rather than an error, so presence
    // itself has to be asked for.
    EXPECT_FALSE(reply.has_target());
    EXPECT_FALSE(reply.has_boss());
}

// The reverse way: what the client writes, protoc reads as the same fields.
TEST(ModeMessages, ProtocReadsASkyAltarResultMadeByTheClient) {
    pb::combat_result_req request;
    // The mutable_ and add_ calls create the submessage inside request and return a pointer that
    // request owns, so nothing here is freed by hand.
    auto* result = request.mutable_combat_result();
    result->set_combat_result(1);
    result->set_dead_nums(1);
    auto* alive = result->add_self_heroes();
    alive->set_hero_id(10001);
    alive->set_molecular(350);
    alive->set_denominator(900);
    auto* fallen = result->add_target_heroes();
    fallen->set_hero_id(10014);
    // Setting a proto2 field marks it present even at its default value, so this 0 is written and
    // protoc prints it. Left unset, the line would be missing from the decoded text.
    fallen->set_molecular(0);  // a fallen fighter is listed too, with HP 0
    fallen->set_denominator(1200);
    result->set_att_num(9);
    result->set_checksum("0a1b2c3d");
    result->set_rand_seed(77);

    // The whole text is compared, so a field too many fails as well as one too few. A field number
    // unknown to protoc's schema would be printed as a bare number instead of a name.
    EXPECT_EQ(protoc::decode("pb.combat_result_req", request.SerializeAsString()),
              "combat_result {\n"
              "  combat_result: 1\n"
              "  dead_nums: 1\n"
              "  self_heroes {\n    hero_id: 10001\n    molecular: 350\n    denominator: 900\n  }\n"
              "  target_heroes {\n    hero_id: 10014\n    molecular: 0\n    denominator: 1200\n  }\n"
              "  att_num: 9\n"
              "  checksum: \"0a1b2c3d\"\n"
              "  rand_seed: 77\n"
              "}\n");
}

TEST(ModeMessages, ProtocReadsATeamSaveMadeByTheClient) {
    pb::team_update_req request;
    request.set_type(pb::guild_combat_atk);
    auto* hero = request.add_combat_heroes();
    // protoc prints fields by number, not in the order in which they were set: pos is set first
    // here, yet hero_id comes first in the decoded text.
    hero->set_pos(5);
    hero->set_hero_id(10003);
    // No standby heroes: the list stays empty rather than holding an empty entry.
    EXPECT_EQ(protoc::decode("pb.team_update_req", request.SerializeAsString()),
              "type: guild_combat_atk\ncombat_heroes {\n  hero_id: 10003\n  pos: 5\n}\n");
}

}  // namespace
