#pragma once
// The chat model: the player's own chat record, the automatic GM reply, one new-line flag per chat area, the
// receive queue of lines waiting for the chat window, and the queue of system notices that the next poll reply
// moves into the world list.
//
//   auto& chat = model::ChatDataProxy::getInstance();
//   chat.makeChatNewTips({1, 2});                       // world and guild have new lines
//   chat.getChatCacheList().push_back({1, line});       // the chat window drips it into the world list

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Run.h"
#include "model/chat/ChatVo.h"

namespace pb {
class chat_msg_info;
class chat_fb_msg_info;
}  // namespace pb

namespace model {

class ChatDataProxy : public base::Singleton<ChatDataProxy> {
public:
    static constexpr const char* kGmName = "Raz";
    static constexpr int kGmLevel = 100;
    static constexpr std::int64_t kGmFightValue = 1000000;
    static constexpr int kGmFaceId = 10001;
    static constexpr const char* kAutoReply =
        "Your question has been submitted, a GM will respond within two working days";

    // The record under the key; the player's own record is first refreshed from the role.
    [[nodiscard]] std::shared_ptr<ChatPlayerVo> getChatVoById(const std::string& key);
    [[nodiscard]] std::string ownKey() const;
    [[nodiscard]] std::shared_ptr<ChatPlayerVo> getOwnVo() { return getChatVoById(ownKey()); }

    [[nodiscard]] static std::shared_ptr<ChatPlayerVo> createChatVo();
    [[nodiscard]] static std::shared_ptr<ChatFreeBackVo> createGmFbVo();
    [[nodiscard]] static std::shared_ptr<ChatPlayerVo> createSystemChatVo(const std::string& text);
    // A chat line of the wire; the recruit flag follows the player's own team level.
    [[nodiscard]] static std::shared_ptr<ChatPlayerVo> createLineVo(const pb::chat_msg_info& info);
    // A GM answer of the wire.
    [[nodiscard]] static std::shared_ptr<ChatFreeBackVo> createGmAnswerVo(const pb::chat_fb_msg_info& info);

    [[nodiscard]] std::shared_ptr<ChatPlayerVo> gmAutoChatVo() const { return _gmAutoChatVo; }

    // True when a row of the chat window's GM list carries exactly the text. The window answers it.
    [[nodiscard]] bool isHasBeenSend(const std::string& text) const { return _gmListHas && _gmListHas(text); }
    void setGmListQuery(std::function<bool(const std::string&)> query) { _gmListHas = std::move(query); }

    // Replaces every flag by one per listed area; true when any flag is set.
    bool makeChatNewTips(const std::vector<int>& areas);
    [[nodiscard]] std::map<int, std::string>& getChatNews() { return _chatNewsArr; }
    [[nodiscard]] bool getChatNewsById(int area) const { return _chatNewsArr.contains(area); }

    [[nodiscard]] std::deque<ChatCacheEntry>& getChatCacheList() { return _chatCacheList; }
    [[nodiscard]] std::deque<std::shared_ptr<ChatPlayerVo>>& getSystemCacheList() { return _systemCacheList; }

    // Offered to the feedback list and the chat's reset; nothing in the running game calls them.
    [[nodiscard]] const std::map<std::string, std::shared_ptr<ChatPlayerVo>>& getChatVoList() const { return voList; }
    void setChatVo(std::shared_ptr<ChatPlayerVo> vo);
    void setGmFbVo(std::shared_ptr<ChatFreeBackVo> vo);
    [[nodiscard]] std::shared_ptr<ChatFreeBackVo> getGmFbById(const std::string& id) const;
    void clear() { voList.clear(); }
    // Raises the HUD's chat dot when any area has a flag, else takes it away.
    void isShowMainSceneTips() const;

    // The world-chat unlock notice, on a rise of the team level.
    void onTeamLevelUp(const std::vector<int>& levels);

private:
    friend base::Singleton<ChatDataProxy>;
    ChatDataProxy();

    std::map<std::string, std::shared_ptr<ChatPlayerVo>> voList;
    std::map<std::string, std::shared_ptr<ChatFreeBackVo>> gmFbVoList;
    std::shared_ptr<ChatPlayerVo> _gmAutoChatVo;
    std::map<int, std::string> _chatNewsArr;
    std::deque<ChatCacheEntry> _chatCacheList;
    std::deque<std::shared_ptr<ChatPlayerVo>> _systemCacheList;
    std::function<bool(const std::string&)> _gmListHas;
};

}  // namespace model
