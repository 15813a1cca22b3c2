#pragma once
// The notices' requests: claim a notice's attachments, mark a notice read. The reply handlers are registered at
// the first use and kept for the run.

#include <string>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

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

    void handleNoticeGetReward(const std::string& bytes);
    void handleReadedNotice(const std::string& bytes);

    base::Callback<void(int)> _dropIcons;
};

}  // namespace model
