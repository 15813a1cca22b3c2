#pragma once
// The notice board of a role: the server's notices, kept in the role's snapshot as the client receives them at
// login. A role's board is posted once with the town's notices; later notices reach it as attached changes.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "protocol/common.pb.h"

namespace pb {
class role_info_rsp;
}

namespace standin {

class Request;
class Role;

struct NoticeDraft {
    std::string title;
    std::string from;
    std::vector<std::string> lines;  // one rich-text line each
    std::int64_t start = 0;
    std::int64_t end = 0;                    // 0: expires at once
    std::vector<std::pair<int, int>> items;  // {base id, quantity}
    bool pop = false;
    bool autoDelete = false;
};

// The notice as the client receives it, under a new id of the role's board.
pb::notice_struct noticeOf(Role& role, const NoticeDraft& draft);
// Posts the town's notices on a board that has none yet, and takes expired notices off it.
void tendBoard(Request& request, Role& role);
// The login news of the snapshot: the mails and the chat areas with lines not yet sent.
void loginNews(Request& request, const Role& role, pb::role_info_rsp& snapshot);

}  // namespace standin
