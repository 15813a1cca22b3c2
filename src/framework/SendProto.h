#pragma once
// The one way a request leaves the client: through the sender, under the command that the request's type names,
// so that no request can go out under another's number (a type that names none does not compile).
//
//   pb::task_pick_reward_req request;
//   request.set_id(id);
//   framework::sendProto(request);

#include "framework/ComSender.h"
#include "protocol/CommandOf.h"

namespace framework {

// Sends the request; flag 1 marks a resend. A request that the sender refuses is only logged, and gives false.
template <class Message>
bool sendProto(const Message& message, int flag = 0) {
    return ComSender::getInstance().send(pb::commandOf<Message>(), message, flag);
}

}  // namespace framework
