#pragma once
// The chat's requests. Chat is not in the game yet, so nothing is sent and no reply is heard; the town's start
// makes it at every login, as it will once chat comes.

#include "base/Run.h"

namespace model {

class ChatNetTask : public base::Singleton<ChatNetTask> {
private:
    friend base::Singleton<ChatNetTask>;
    ChatNetTask() = default;
};

}  // namespace model
