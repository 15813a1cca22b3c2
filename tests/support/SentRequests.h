#pragma once
// The requests that a model test catches at the sender's transport in place of the network, and those of one
// type among them, parsed, in the order they were sent.
//
//   sender.useTransport({owner, "wire", [this](std::uint32_t command, const std::string& bytes, int) {
//                            sent.push_back({command, bytes});
//                        }});
//   const auto sales = test::requestsOf<pb::bag_sell_req>(sent);

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/CommandOf.h"

namespace test {

struct SentRequest {
    std::uint32_t command = 0;
    std::string bytes;
};

template <class Message>
std::vector<Message> requestsOf(const std::vector<SentRequest>& sent) {
    std::vector<Message> found;
    for (const auto& [command, bytes] : sent) {
        if (command != static_cast<std::uint32_t>(pb::commandOf<Message>())) continue;
        Message message;
        message.ParseFromString(bytes);
        found.push_back(message);
    }
    return found;
}

}  // namespace test
