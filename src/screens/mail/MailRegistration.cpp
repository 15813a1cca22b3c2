// The mailbox: the mail dot at login, and the mailbox window.

#include "framework/WindowRegistry.h"
#include "model/mail/MailDataProxy.h"
#include "model/mail/MailKeys.h"
#include "model/role/CharacterManager.h"
#include "protocol/role.pb.h"
#include "screens/Registrations.h"
#include "screens/common/RegistrationOwner.h"
#include "screens/mail/MailScene.h"

namespace screens {

void registerMail(const Registration& /*r*/) {
    // The handler runs on the role's base data, so the dot can be decided without the mailbox
    // window having been built.
    model::CharacterManager::getInstance().setMailTip(
        {RegistrationOwner::getInstance(), "mailTip", [](const pb::role_info_base& base) {
             auto& mails = model::MailDataProxy::getInstance();
             // The mails go into the proxy first, since the unread check on the next line is
             // answered from what the proxy holds.
             mails.setInitMailList({base.green().mail().begin(), base.green().mail().end()});
             return mails.isHasUnreadLettle();
         }});
    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    framework::WindowRegistry::getInstance().add<MailScene>(CmdName::Mail_View, ContainerType::left,
                                                            WinType::second_full);
}

}  // namespace screens
