#pragma once
// The mailbox's requests: fetch the mails, claim a mail's attachments, send a guild mail back, delete read mails.
// The reply handlers are registered at the first use (the mailbox's first opening) and kept for the run.

#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

namespace framework {
class AttachedChanges;
}

namespace pb {
class mail_del_rsp;
class mail_feedback_rsp;
class mail_fetch_rsp;
class mail_pick_rsp;
}  // namespace pb

namespace model {

class MailNetTask : public base::Singleton<MailNetTask>, public base::Owner, public framework::IManager {
public:
    void requestLettleData();
    // Nothing is sent for a mail that the model does not hold.
    void requestReward(int id);
    void requestOrganizFeedBack(int id);
    void requestDeleteLettle(const std::vector<int>& ids);

private:
    friend base::Singleton<MailNetTask>;
    MailNetTask();

    // The replies, each bound to its command for the run when the task is made.
    void handleLettleData(const pb::mail_fetch_rsp& reply);
    void handleMailReward(const pb::mail_pick_rsp& reply);
    void handleDeleteLettle(const pb::mail_del_rsp& reply, framework::AttachedChanges& changes);
    void handleOrganizFeedBack(const pb::mail_feedback_rsp& reply);
};

}  // namespace model
