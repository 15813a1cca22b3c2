#pragma once
// How a reply handler reads the bytes that the transport hands it. Bytes that do not parse are logged with the
// message's name and leave the reply's result code at "failed", so that the handler takes its refusal path and
// nothing half-read is applied.
//
//   void TaskManager::onGetTaskAwardRsp(const std::string& bytes) {
//       pb::task_pick_reward_rsp reply;
//       framework::readReply(bytes, reply);
//       if (reply.ret() != pb::msg_ret::success) { ... }
//
// A handler that has nothing to show for unreadable bytes leaves at once: if (!framework::readReply(bytes, reply)).

#include <string>

#include "base/Log.h"
#include "protocol/error_code.pb.h"

namespace framework {

// Parses the reply; false, with the reply's code (where it has one) set to failed, when the bytes do not parse.
template <class Reply>
bool readReply(const std::string& bytes, Reply& reply) {
    if (reply.ParseFromString(bytes)) return true;
    base::log::warn("{} could not be read ({} bytes)", reply.GetTypeName(), bytes.size());
    if constexpr (requires { reply.set_ret(pb::msg_ret::failed); }) reply.set_ret(pb::msg_ret::failed);
    return false;
}

}  // namespace framework
