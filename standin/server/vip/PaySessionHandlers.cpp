// The payment session that one channel asks for before each payment (and for its advert page): a fresh session id
// for the role, and the server time at which it was opened.

#include <sodium.h>

#include "protocol/error_code.pb.h"
#include "protocol/pay.pb.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"

namespace standin {

namespace {

constexpr std::size_t kSessionBytes = 12;

pb::pay_zq_open_rsp openPaySession(Request& request, const pb::pay_zq_open_req& message) {
    pb::pay_zq_open_rsp response;
    // A session is asked for by a game's id; the channel's own game and its account binding ask with theirs.
    if (message.gameid().empty()) {
        response.set_ret(pb::msg_ret::failed);
        return response;
    }
    unsigned char raw[kSessionBytes];
    randombytes_buf(raw, sizeof raw);
    char hex[kSessionBytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, raw, sizeof raw);
    response.set_ssionid(hex);
    response.set_unixtime(std::to_string(request.now()));
    return response;
}

// The client reads the session alone from this reply: what the role is owed waits for its next one.
const Handlers paySessionHandlers([](Registry& r) { r.on(openPaySession).secretReply().holdsExt(); });

}  // namespace

}  // namespace standin
