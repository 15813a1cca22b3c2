#pragma once
// The developer commands of mail and notices: send the role a mail of a kind, delete one of its mails as the
// server would, and post a notice on its board.
//
//   mail plain|gift|guild|auto     unmail NUMBER     post SECONDS [pop] [gift] TITLE...

#include <optional>
#include <string>
#include <vector>

#include "protocol/mail.pb.h"
#include "standin/server/role/Role.h"

namespace standin {

class Request;

// Sends the mail to the role and tells it of new mail on its next reply (on this one when it is the requester's
// own); the mail as kept, with its id.
pb::mail_info deliverMail(Request& request, RoleKey to, const pb::mail_info& mail);

// The answer text; nothing for a command that is not one of these, or not understood.
std::optional<std::string> mailDeveloperCommand(Request& request, const std::vector<std::string>& words);

}  // namespace standin
