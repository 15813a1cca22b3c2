/*
 * Adds chat rows to lists and moves the emoticon panel in and out of its container. The list
 * methods hold no state and work on the list they are given, while the panel methods share
 * facePanel and _placed. Hiding only detaches the panel; facePanel keeps it alive for the next
 * showing.
 */
#include "screens/chat/ChatRenderMgr.h"

#include "framework/ServerTimerManager.h"
#include "model/chat/ChatDataProxy.h"
#include "model/chat/ChatNetTask.h"
#include "screens/chat/ChatFacePanel.h"
#include "screens/chat/ChatItemGrid.h"

namespace screens {

namespace {

constexpr float kScrollSeconds = 0.2F;
constexpr int kFacePanelZ = 10;

}  // namespace

void ChatRenderMgr::appendRow(engine::ui::ListView& list, const model::ChatPlayerVo& vo) {
    list.pushBackItem(ChatItemGrid::create(vo));
    list.refreshView();
    list.scrollToBottom(kScrollSeconds);
}

void ChatRenderMgr::checkRemoveItem(engine::ui::ListView& list) {
    // One row at most goes per call: at 15 rows none does, at 16 the one at index 0.
    if (list.items().size() > kMostGmRows) list.removeItem(0);
}

void ChatRenderMgr::pushChatItem(engine::ui::ListView& list, const model::ChatPlayerVo& vo) {
    checkRemoveItem(list);
    appendRow(list, vo);
}

void ChatRenderMgr::pushGMAutoFbItem(engine::ui::ListView& list) {
    auto reply = model::ChatDataProxy::getInstance().gmAutoChatVo();
    // Stamped before the row is built, because a row formats its time once.
    reply->time = framework::ServerTimerManager::getInstance().getCurTime();
    appendRow(list, *reply);
}

void ChatRenderMgr::makeRefreshRtf(engine::ui::ListView& list) {
    for (const auto& item : list.items())
        if (auto row = std::dynamic_pointer_cast<ChatItemGrid>(item)) row->refresh();
}

void ChatRenderMgr::addFacePanel(engine::ui::Widget& /*container*/, float x, float y) {
    if (_placed) return;
    _placed = true;
    ChatFacePanel::getInstance()->setPosition(x, y);
}

void ChatRenderMgr::showFacePanel(engine::ui::Widget& container) {
    auto panel = ChatFacePanel::getInstance();
    // A panel that already has a parent stays there, so it is not added twice.
    if (panel->parent() != nullptr) return;
    container.addChild(panel, kFacePanelZ);
}

void ChatRenderMgr::hideFacePanel(engine::ui::Widget& /*container*/) {
    // Reads facePanel and not getInstance, which would build a panel just to hide it.
    if (facePanel && facePanel->parent() != nullptr) facePanel->removeFromParent();
}

void ChatRenderMgr::clear(engine::ui::ListView& world, engine::ui::ListView& guild, engine::ui::ListView& gm) {
    if (facePanel && facePanel->parent() != nullptr) facePanel->removeFromParent();
    facePanel.reset();
    _placed = false;
    world.removeAllItems();
    guild.removeAllItems();
    gm.removeAllItems();
    model::ChatNetTask::getInstance().clear();
}

}  // namespace screens
