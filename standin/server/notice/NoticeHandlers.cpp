// The notice board's requests: claiming a notice's attachments, once, and marking a notice read.

#include <algorithm>

#include "protocol/error_code.pb.h"
#include "protocol/notice.pb.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/bag/Bag.h"
#include "standin/server/role/Role.h"

namespace standin {
namespace {

// The pointer returned leads into the role's own snapshot, so what claimNotice and readNotice
// change through it changes the role. An id that no notice has gives null, which both callers
// handle.
pb::notice_struct* noticeOn(Role& role, std::uint32_t nid) {
    auto& board = *role.snapshot.mutable_notice_info()->mutable_notices();
    const auto found = std::find_if(board.begin(), board.end(),
                                    [nid](const pb::notice_struct& n) { return n.nid() == static_cast<int>(nid); });
    return found == board.end() ? nullptr : &*found;
}

pb::notice_get_rsp claimNotice(Request& request, Role& role, const pb::notice_get_req& message) {
    pb::notice_get_rsp response;
    response.set_nid(message.nid());
    pb::notice_struct* notice = noticeOn(role, message.nid());
    auto& claimed = role.state["noticesClaimed"];
    if (!claimed.is_array()) claimed = nlohmann::json::array();
    // This check comes before the one for items because a claim empties the notice. In the other
    // order a second claim would be answered with err_mail_not_found instead of already picked.
    if (std::find(claimed.begin(), claimed.end(), message.nid()) != claimed.end()) {
        response.set_ret(pb::msg_ret::err_mail_item_already_picked);
        return response;
    }
    // A notice without items is refused like an unknown one, before anything is given or recorded.
    if (notice == nullptr || notice->item_info().empty()) throw Refused(pb::msg_ret::err_mail_not_found);
    for (const auto& item : notice->item_info()) {
        for (auto& given : giveItems(request, role, item.base_id(), item.quantity()))
            *response.add_items() = std::move(given);
    }
    // The items go from the notice and its id stays in noticesClaimed, which is what a repeated
    // claim is recognised by.
    notice->clear_item_info();
    claimed.push_back(message.nid());
    *response.mutable_assets() = role.fullAssets();
    return response;
}

pb::notice_readed_rsp readNotice(Request& request, const pb::notice_readed_req& message) {
    // An unknown id is passed over, and the reply is the same empty one.
    if (pb::notice_struct* notice = noticeOn(request.role(), message.nid())) notice->set_showlight(0);
    pb::notice_readed_rsp response;
    return response;
}

const Handlers noticeHandlers([](Registry& r) {
    r.on(claimNotice);
    r.on(readNotice);
});

}  // namespace
}  // namespace standin
