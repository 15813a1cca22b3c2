/*
 * Sends the chat's requests and passes the replies on towards the chat window. World and guild
 * lines go into ChatDataProxy's receive queue and an event then announces them, while GM questions
 * and answers travel inside the events themselves. A history flag per area, set by a poll reply
 * and reset by clear, decides whether the next poll asks for history. Attached notifications set
 * the news flags and can start a guild poll.
 */
#include "model/chat/ChatNetTask.h"

#include "framework/ChatCfg.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/SendProto.h"
#include "framework/ServerTimerManager.h"
#include "framework/ToastSink.h"
#include "model/chat/ChatDataProxy.h"
#include "model/chat/ChatKeys.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/RoleKeys.h"
#include "protocol/chat.pb.h"
#include "protocol/common.pb.h"
#include "protocol/error_code.pb.h"

namespace model {

namespace {

using framework::ChatCfg::ChatArea;

constexpr int area(ChatArea a) {
    return static_cast<int>(a);
}

// The last kQueuedLines lines of a reply go to the receive queue, oldest first.
template <class Lines>
void queueLines(const Lines& msgs, int type) {
    auto& queue = ChatDataProxy::getInstance().getChatCacheList();
    // With 20 lines the loop starts at 5 and queues 15; with 4 lines the difference is -11, which
    // max lifts to 0. The count has to be signed for this to work.
    const int n = msgs.size();
    for (int i = std::max(0, n - ChatNetTask::kQueuedLines); i < n; ++i)
        queue.push_back({type, ChatDataProxy::createLineVo(msgs.Get(i))});
}

}  // namespace

ChatNetTask::ChatNetTask() : framework::IManager("Chat") {
    using framework::Ext;
    using framework::Refusal;
    // The attached changes come after each reply's steps. A refused line shows the code's text, a refused poll
    // says nothing, and a refused question's handler takes back the automatic reply too.
    framework::bindReply(this, &ChatNetTask::handleChatRoom, Ext::after, Refusal::toast);
    framework::bindReply(this, &ChatNetTask::handleChatCycle, Ext::after, Refusal::quiet);
    framework::bindReply(this, &ChatNetTask::handleGmChatCycle, Ext::after, Refusal::quiet);
    framework::bindReply(this, &ChatNetTask::handleGmChat, Ext::after, Refusal::handler);
    auto& chat = ChatDataProxy::getInstance();
    // The lambda refers to the singleton itself, not to the local name, so it stays valid after
    // the constructor returns.
    framework::Notifier::getInstance().regist(
        ChatEvent::LEVUP_TEAM,
        {*this, "levup", [&chat](const std::vector<int>& levels) { chat.onTeamLevelUp(levels); }});
}

void ChatNetTask::requestWorldChat(const std::string& text) {
    pb::chat_say_req request;
    request.set_content(text);
    request.set_type(area(ChatArea::WORLD));
    framework::sendProto(request);
}

void ChatNetTask::requestOrganizChat(const std::string& text) {
    pb::chat_say_req request;
    request.set_content(text);
    request.set_type(area(ChatArea::ORGANIZ));
    framework::sendProto(request);
}

void ChatNetTask::requestPrivateChat(const std::string& text) {
    pb::chat_say_req request;
    request.set_content(text);
    request.set_type(area(ChatArea::PRIVATE));
    framework::sendProto(request);
}

void ChatNetTask::requestCycle(int type, bool& flag) {
    pb::chat_info_req request;
    request.set_type(type);
    // The flag is only read here; markHistory sets it when a reply arrives. Two polls sent before
    // the first answer therefore both carry 1 and ask for history.
    request.set_is_relogin(flag ? 0 : 1);
    framework::sendProto(request);
}

void ChatNetTask::requestWorldChatCycle() {
    requestCycle(area(ChatArea::WORLD), _hasGetHistoryWorld);
}

void ChatNetTask::requestOrganizChatCycle() {
    requestCycle(area(ChatArea::ORGANIZ), _hasGetHistoryOrganiz);
}

void ChatNetTask::requestGmChatCycle(int fbtype) {
    pb::chat_fb_info_req request;
    request.set_is_relogin(_hasGetHistoryGm ? 0 : 1);
    request.set_fbtype(fbtype);
    framework::sendProto(request);
}

void ChatNetTask::requestGmChat(int fbtype, const std::string& title, const std::string& content) {
    pb::chat_fb_req request;
    request.set_fbtype(fbtype);
    request.set_title(title);
    request.set_content(content);
    framework::sendProto(request);
}

void ChatNetTask::clear() {
    // Polls already sent are not called back: a reply that arrives after this sets its area's flag
    // again.
    _hasGetHistoryWorld = false;
    _hasGetHistoryOrganiz = false;
    _hasGetHistoryGm = false;
}

bool ChatNetTask::hasHistory(int type) const {
    if (type == area(ChatArea::WORLD)) return _hasGetHistoryWorld;
    if (type == area(ChatArea::ORGANIZ)) return _hasGetHistoryOrganiz;
    if (type == area(ChatArea::GM)) return _hasGetHistoryGm;
    // The private area and unknown types have no flag, so they report no history.
    return false;
}

void ChatNetTask::markHistory(int type) {
    if (type == area(ChatArea::WORLD)) _hasGetHistoryWorld = true;
    if (type == area(ChatArea::ORGANIZ)) _hasGetHistoryOrganiz = true;
    if (type == area(ChatArea::GM)) _hasGetHistoryGm = true;
}

void ChatNetTask::applyExtChat(const pb::ext_info_notify& notify) {
    if (notify.new_chats().empty()) return;
    // This replaces the whole set of flags. A GM flag set earlier by applyExtGm is lost unless the
    // list names that area, so when one notification carries both kinds of news, applyExtGm has to
    // come second.
    ChatDataProxy::getInstance().makeChatNewTips({notify.new_chats().begin(), notify.new_chats().end()});
    framework::Notifier::getInstance().dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, std::string(NewTipsEnum::chat));
    for (const int a : notify.new_chats()) {
        if (a == area(ChatArea::ORGANIZ)) {
            requestOrganizChatCycle();
            // One guild poll is enough even if the area is listed twice. News of the world area
            // only sets its flag and sends nothing from here.
            break;
        }
    }
}

void ChatNetTask::applyExtGm(const pb::ext_info_notify& notify) {
    if (notify.has_new_gm() <= 0) return;
    // Adds the GM flag beside those already set, unlike applyExtChat, which starts from an empty
    // set.
    ChatDataProxy::getInstance().getChatNews()[area(ChatArea::GM)] = "done";
    framework::Notifier::getInstance().dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, std::string(NewTipsEnum::chat));
}

void ChatNetTask::handleChatRoom(const pb::chat_say_rsp& reply) {
    // The lines must be in the queue before UPDATE_CHAT_LIST announces them. The history flag is
    // left alone, so saying a line before the first poll was answered does not stop that poll from
    // asking for history.
    queueLines(reply.msgs(), reply.type());
    framework::Notifier::getInstance().dispatchCmd(ChatEvent::UPDATE_CHAT_LIST);
    framework::Notifier::getInstance().dispatchCmd(ChatEvent::SAY_ACCEPTED);
}

void ChatNetTask::handleChatCycle(const pb::chat_info_rsp& reply) {
    markHistory(reply.type());
    queueLines(reply.msgs(), reply.type());
    CharacterDataProxy::getInstance().makeGuildChatCacheList(reply.msgs(), reply.type());
    auto& chat = ChatDataProxy::getInstance();
    auto& system = chat.getSystemCacheList();
    const auto now = framework::ServerTimerManager::getInstance().getCurTime();
    int place = 0;
    // Waiting notices follow the reply's own lines and go to the world list whatever area was
    // polled. Two notices get the ids 1001 and 1002, and the numbering starts over at the next
    // reply. Their time is the server time of this reply, not the moment they were raised.
    for (auto& vo : system) {
        vo->id = std::to_string(1000 + ++place);
        vo->time = now;
        chat.getChatCacheList().push_back({area(ChatArea::WORLD), vo});
    }
    // Without this the same notices would be queued again at the next poll reply. The records live
    // on through the queue's shared pointers.
    system.clear();
    framework::Notifier::getInstance().dispatchCmd(ChatEvent::UPDATE_CHAT_LIST);
}

void ChatNetTask::handleGmChatCycle(const pb::chat_fb_info_rsp& reply) {
    markHistory(area(ChatArea::GM));
    auto& chat = ChatDataProxy::getInstance();
    auto& bus = framework::Notifier::getInstance();
    for (const auto& entry : reply.msgs()) {
        auto answer = ChatDataProxy::createGmAnswerVo(entry);
        // A question whose exact text is already in the window's GM list is not added again. With
        // no query installed the answer is false, and the question is pushed ahead of its answer.
        if (!chat.isHasBeenSend(entry.content())) {
            // Null once the proxy's records were cleared; the GM's answer is still shown then.
            if (auto own = chat.getOwnVo()) {
                own->txt = entry.content();
                own->time = entry.time();
                bus.dispatchCmd(ChatEvent::PUSH_CHATITEM, ChatCacheEntry{area(ChatArea::GM), own});
            }
        }
        bus.dispatchCmd(ChatEvent::PUSH_CHATITEM, ChatCacheEntry{area(ChatArea::GM), answer});
    }
    bus.dispatchCmd(ChatEvent::UPDATE_CHAT_LIST);
}

void ChatNetTask::handleGmChat(const pb::chat_fb_rsp& reply) {
    // An accepted question needs no step here.
    if (reply.ret() != pb::msg_ret::success) {
        // The window showed the automatic reply when it sent the question; a refusal takes it back.
        framework::ToastSink::getInstance().show(framework::Helper::getErrStr(reply.ret()));
        framework::Notifier::getInstance().dispatchCmd(ChatEvent::GM_QUESTION_REFUSED);
    }
}

}  // namespace model
