#include "model/arena/ArenaManager.h"

#include "protocol/arena.pb.h"

namespace model {

void ArenaManager::sendArenaResetReq(ArenaHelper::Reset type) {
    pb::arena_reset_challenge_req request;
    request.set_type(static_cast<int>(type));
    sendProto(request);
}

}  // namespace model
