#pragma once
// Feeding the client a reply as the transport does: through the bridge to every handler bound to its command,
// on the reply road (framework/Replies.h) with its parse, refusal and attached changes.
//
//   sendArenaInfoReq();                       // binds the handler that awaits the answer
//   EXPECT_EQ(test::deliver(reply), 1u);      // the handlers that heard it

#include <cstddef>
#include <cstdint>
#include <string>

#include "bridge/Global.h"
#include "protocol/CommandOf.h"

namespace test {

// The bytes as the reply's command; the number of handlers that heard them.
template <class Reply>
std::size_t deliverBytes(const std::string& bytes) {
    return bridge::Global::getInstance().registry().deliverPacket(static_cast<std::uint32_t>(pb::commandOf<Reply>()),
                                                                  bytes);
}

template <class Reply>
std::size_t deliver(const Reply& reply) {
    return deliverBytes<Reply>(reply.SerializeAsString());
}

}  // namespace test
