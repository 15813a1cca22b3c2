/*
 * Guards the numbering of the protocol's commands by walking the descriptors of both command
 * enums. The first tests check rules over all the commands: unique numbers, odd requests with
 * their response right after, and blocks of 256 that keep to one enum. Others pin chosen numbers
 * as literals and check that commandOf finds a message type's number, partly while compiling.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "protocol/CommandOf.h"
#include "protocol/proto_cmd.pb.h"
#include "protocol/proto_cmd_2.pb.h"
#include "protocol/role.pb.h"
#include "protocol/sp.pb.h"
#include "protocol/zone.pb.h"
#include "protocol/zone_center.pb.h"

namespace {

struct Command {
    std::string name;
    int number;
    int enumeration;  // 1 for msg_cmd, 2 for msg_cmd2
};

// The enums are read through their descriptors, so a command added to either is covered without
// touching this test.
std::vector<Command> allCommands() {
    std::vector<Command> out;
    int which = 1;
    for (const auto* e : {pb::msg_cmd::cmd_descriptor(), pb::msg_cmd2::cmd_descriptor()}) {
        for (int i = 0; i < e->value_count(); ++i)
            out.push_back({e->value(i)->name(), e->value(i)->number(), which});
        ++which;
    }
    return out;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The three endings _req, _rep and _rsp are all four characters long. Callers check the ending
// with endsWith first, so the name is never shorter than that.
std::string stem(const std::string& name) {
    return name.substr(0, name.size() - 4);
}

// Numbers start at 1, so 1 to 256 are block 0 and 257 opens block 1. Without the subtraction, 256
// would fall into the next block.
int blockOf(int number) {
    return (number - 1) / 256;
}

TEST(CommandNumbers, EveryNumberNamesOneCommandAcrossBothEnums) {
    std::map<int, std::string> byNumber;
    for (const auto& c : allCommands()) {
        // emplace leaves an existing entry alone, so on a clash it->second is still the first
        // command's name and the message can name both.
        auto [it, fresh] = byNumber.emplace(c.number, c.name);
        EXPECT_TRUE(fresh) << c.name << " and " << it->second << " share " << c.number;
    }
}

TEST(CommandNumbers, RequestsAreOddAndEachResponseIsItsRequestPlusOne) {
    std::map<std::string, int> byName;
    for (const auto& c : allCommands())
        byName[c.name] = c.number;
    for (const auto& [name, number] : byName) {
        ASSERT_GT(number, 0) << name;
        if (endsWith(name, "_req") || endsWith(name, "_rep")) {
            EXPECT_EQ(number % 2, 1) << name;
            // A request without a response is accepted; only a response that exists must have the
            // next number, as 1029 and 1030 do.
            if (auto rsp = byName.find(stem(name) + "_rsp"); rsp != byName.end()) {
                EXPECT_EQ(rsp->second, number + 1) << name;
            }
        } else {
            ASSERT_TRUE(endsWith(name, "_rsp")) << name << " is neither a request nor a response";
            EXPECT_EQ(number % 2, 0) << name;
            // No request at all is fine, so a response may stand alone. Having both a _req and a
            // _rep would make it unclear which one it answers.
            int requests = byName.count(stem(name) + "_req") + byName.count(stem(name) + "_rep");
            EXPECT_LE(requests, 1) << name;
        }
    }
}

TEST(CommandNumbers, EachBlockOf256BelongsToOneEnumAndOneGroup) {
    std::map<int, std::set<int>> enumsOfBlock;
    std::map<int, std::set<std::string>> prefixesOfBlock;
    for (const auto& c : allCommands()) {
        enumsOfBlock[blockOf(c.number)].insert(c.enumeration);
        // The group is the part before the first underscore: zc_zone_list_req belongs to "zc".
        prefixesOfBlock[blockOf(c.number)].insert(c.name.substr(0, c.name.find('_')));
    }
    for (const auto& [block, enums] : enumsOfBlock)
        EXPECT_EQ(enums.size(), 1u) << "block " << block;
    // A group keeps to its block, so a prefix met in two blocks is a command filed in the wrong one. The
    // campaign and puzzle dungeons share "dungeon", guild and guild war "guild", activities and holiday events
    // "activitie", payment and VIP "get".
    std::map<std::string, std::set<int>> blocksOfPrefix;
    // Turns the map around, from the prefixes of each block to the blocks of each prefix, so that
    // the limit can be checked by prefix.
    for (const auto& [block, prefixes] : prefixesOfBlock)
        for (const auto& p : prefixes)
            blocksOfPrefix[p].insert(block);
    const std::map<std::string, size_t> shared = {{"dungeon", 2}, {"guild", 2}, {"activitie", 2}, {"get", 2}};
    for (const auto& [prefix, blocks] : blocksOfPrefix) {
        auto allowed = shared.count(prefix) ? shared.at(prefix) : 1u;
        EXPECT_LE(blocks.size(), allowed) << prefix;
    }
}

TEST(CommandNumbers, FixedNumbersAreKept) {
    // The other rules hold even if a whole group moves to another block, so these literals are
    // what catches such a shift.
    const std::map<std::string, int> fixed = {
        {"sp_client_err_submit_req", 1},   {"sp_client_gm_rsp", 4},           {"zc_zone_list_req", 257},
        {"zc_zone_list_rsp", 258},         {"acct_quick_register_req", 513},  {"acct_sdk_login_rsp", 520},
        {"zone_login_req", 769},           {"zone_system_time_rsp", 774},     {"role_info_req", 1025},
        {"role_notify_req", 1029},         {"role_notify_rsp", 1030},         {"role_change_sexname_rsp", 1032},
        {"role_activate_req", 1033},       {"chat_info_req", 3073},           {"chat_blacklist_rsp", 3082},
        {"signin_click_req", 3841},        {"signin_reward_rsp", 3844},       {"climbing_icon_click_req", 4353},
        {"climbing_door_click_rsp", 4356}, {"climbing_resetting_req", 4359},  {"climbing_resetting_rsp", 4360},
        {"climbing_box_reward_req", 4363}, {"climbing_box_reward_rsp", 4364}, {"glory_info_req", 4609},
        {"glory_combat_over_rsp", 4614},   {"glory_rank_info_req", 4615},
    };
    std::map<std::string, int> byName;
    std::set<int> numbers;
    for (const auto& c : allCommands()) {
        byName[c.name] = c.number;
        numbers.insert(c.number);
    }
    // A command that is gone reads as 0 from byName, which matches none of the fixed numbers and
    // so fails too.
    for (const auto& [name, number] : fixed)
        EXPECT_EQ(byName[name], number) << name;
    // These two pairs lie unused between climbing commands, after 4356 and after 4360. Closing the
    // gaps would shift the commands behind them.
    for (int gap : {4357, 4358, 4361, 4362})
        EXPECT_FALSE(numbers.count(gap)) << gap;
    EXPECT_EQ(pb::msg_cmd::role_notify_req + 1, pb::msg_cmd::role_notify_rsp);
    EXPECT_EQ(pb::msg_cmd2::chat_info_req, 3073);
}

// The mapping is a compile-time constant.
static_assert(pb::commandOf<pb::role_notify_req>() == 1029);
// A wrong number here stops the build before any test runs.
static_assert(pb::commandOf<pb::role_notify_rsp>() == 1030);
static_assert(pb::commandOf<pb::zone_login_req>() == pb::msg_cmd::zone_login_req);

// Covers a message from each of several protocol headers. Some are compared with literals and the
// others with the enum's own constant, which ties the type's name to the command of the same name.
TEST(CommandOf, FindsTheNumberFromTheType) {
    EXPECT_EQ(pb::commandOf<pb::sp_client_gm_req>(), 3);
    EXPECT_EQ(pb::commandOf<pb::zc_zone_list_rsp>(), 258);
    EXPECT_EQ(pb::commandOf<pb::role_reset_info_rsp>(), pb::msg_cmd::role_reset_info_rsp);
    EXPECT_EQ(pb::commandOf<pb::role_transform_info_rsp>(), pb::msg_cmd::role_transform_info_rsp);
}

}  // namespace
