#pragma once
// The developer commands of mail and notices: send the role a mail of a kind, delete one of its mails as the
// server would, and post a notice on its board.
//
//   mail plain|gift|guild|auto     unmail NUMBER     post SECONDS [pop] [gift] TITLE...

#include <optional>
#include <string>
#include <vector>

namespace standin {

class Request;

// The answer text; nothing for a command that is not one of these, or not understood.
std::optional<std::string> mailDeveloperCommand(Request& request, const std::vector<std::string>& words);

}  // namespace standin
