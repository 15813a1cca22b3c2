#pragma once
// The chat's requests: saying a line in the world or guild area, asking the GM, and polling the areas. Every
// reply turns its lines into records of the receive queue, from which the chat window takes them; the handlers
// are registered once, when the task is made (when the town starts play), and kept for the run.
//
//   model::ChatNetTask::getInstance().requestWorldChat("hello /a01");

#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

namespace pb {
class chat_fb_info_rsp;
class chat_fb_rsp;
class chat_info_rsp;
class chat_say_rsp;
class ext_info_notify;
}  // namespace pb

namespace model {

class ChatNetTask : public base::Singleton<ChatNetTask>, public base::Owner, public framework::IManager {
public:
    // The last lines of a reply that are queued.
    static constexpr int kQueuedLines = 15;

    void requestWorldChat(const std::string& text);
    void requestOrganizChat(const std::string& text);
    // Private chat is not offered: nothing calls it.
    void requestPrivateChat(const std::string& text);
    void requestWorldChatCycle();
    void requestOrganizChatCycle();
    void requestGmChatCycle(int fbtype);
    void requestGmChat(int fbtype, const std::string& title, const std::string& content);
    // Forgets which areas have had their first reply, so the next polls ask for history again.
    void clear();

    // The news of an attached change: the areas with new lines, and a GM answer waiting.
    void applyExtChat(const pb::ext_info_notify& notify);
    void applyExtGm(const pb::ext_info_notify& notify);

    // Whether the area's history has been received this run.
    [[nodiscard]] bool hasHistory(int area) const;

private:
    friend base::Singleton<ChatNetTask>;
    ChatNetTask();

    // The replies, each bound to its command for the run when the task is made.
    void handleChatRoom(const pb::chat_say_rsp& reply);
    void handleChatCycle(const pb::chat_info_rsp& reply);
    void handleGmChatCycle(const pb::chat_fb_info_rsp& reply);
    void handleGmChat(const pb::chat_fb_rsp& reply);
    void requestCycle(int area, bool& flag);
    void markHistory(int area);

    // Set at an area's first successful reply: the first polls ask for history until one was answered.
    bool _hasGetHistoryWorld = false;
    bool _hasGetHistoryOrganiz = false;
    bool _hasGetHistoryGm = false;
};

}  // namespace model
