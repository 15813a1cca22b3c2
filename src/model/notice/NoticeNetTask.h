#pragma once
// The notices' requests: claim a notice's attachments, mark a notice read. The reply handlers are registered at
// the first use and kept for the run.

#include <string>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

namespace pb {
class notice_get_rsp;
class notice_readed_rsp;
}  // namespace pb

namespace model {

class NoticeNetTask : public base::Singleton<NoticeNetTask>, public base::Owner, public framework::IManager {
public:
    void requestGetReward(int nid);
    void requestReadedNotice(int nid);

    // Drops a claimed notice's cached attachment icons; the notice window sets it.
    void setDropIcons(base::Callback<void(int)> drop) { _dropIcons = std::move(drop); }

private:
    friend base::Singleton<NoticeNetTask>;
    NoticeNetTask();

    // The replies, each bound to its command for the run when the task is made.
    void handleNoticeGetReward(const pb::notice_get_rsp& reply);
    void handleReadedNotice(const pb::notice_readed_rsp& reply);

    base::Callback<void(int)> _dropIcons;
};

}  // namespace model
