#pragma once
// Replies as a careless or hostile server sends them. From one reply of a command come the empty message, the
// bytes cut short, and the reply with each field in turn left out, set to the ends of its range or to an id that
// nothing knows, and each repeated field emptied or made huge; nested records are walked the same way, down to a
// few levels. Everything goes by the messages' own descriptors, so a new field is mutated with no edit here.
//
//   auto reply = test::replyOfCommand(pb::commandOf<pb::bag_sell_rsp>());
//   for (const auto& m : test::mutationsOf(*reply)) deliver(command, m.bytes);

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

namespace test {

struct Mutation {
    std::string what;  // "heroes[0].level = -1", for the failure message
    std::string bytes;
};

// An empty message of the type that travels under this command number; nothing when no message names it.
std::unique_ptr<google::protobuf::Message> replyOfCommand(std::uint32_t command);

// The name of the command, or its number when no command enum names it.
std::string commandName(std::uint32_t command);

// Sets every field, repeated ones to one element, nested records down to `depth` levels, with small plausible
// values: a stand-in for a reply that the play never brought.
void fillEveryField(google::protobuf::Message& message, int depth = 3);

// The record types in `walked` are mutated as a whole only, and those walked here are added: a record that many
// replies carry (the attached changes) has its fields mutated once in a run, not once for every reply.
std::vector<Mutation> mutationsOf(const google::protobuf::Message& reply,
                                  std::set<const google::protobuf::Descriptor*>& walked);

}  // namespace test
