#pragma once
// The mailbox's requests: fetch the mails, claim a mail's attachments, send a guild mail back, delete read mails.
// The reply handlers are registered at the first use (the mailbox's first opening) and kept for the run.

#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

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

    void handleLettleData(const std::string& bytes);
    void handleMailReward(const std::string& bytes);
    void handleDeleteLettle(const std::string& bytes);
    void handleOrganizFeedBack(const std::string& bytes);
};

}  // namespace model
