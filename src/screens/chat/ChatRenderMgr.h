#pragma once
// The operations on the chat window's lists, and the keeper of the one emoticon panel. The GM list is trimmed to
// its newest rows; the world and guild lists keep every row for the run.

#include <memory>

#include "base/Run.h"
#include "engine/ui/ListView.h"
#include "model/chat/ChatVo.h"

namespace screens {

class ChatFacePanel;

class ChatRenderMgr : public base::Singleton<ChatRenderMgr> {
public:
    // The GM list's rows beyond which the oldest goes.
    static constexpr std::size_t kMostGmRows = 15;

    // Removes the oldest row of a full list, appends a row of the record and scrolls to the bottom.
    static void pushChatItem(engine::ui::ListView& list, const model::ChatPlayerVo& vo);
    // Appends the automatic GM reply, stamped now, without removing a row.
    static void pushGMAutoFbItem(engine::ui::ListView& list);
    static void checkRemoveItem(engine::ui::ListView& list);
    // Appends a row and scrolls to the bottom.
    static void appendRow(engine::ui::ListView& list, const model::ChatPlayerVo& vo);
    // Starts the faces of every row again.
    static void makeRefreshRtf(engine::ui::ListView& list);

    // Places the panel in the container on the first call only.
    void addFacePanel(engine::ui::Widget& container, float x, float y);
    void showFacePanel(engine::ui::Widget& container);
    void hideFacePanel(engine::ui::Widget& container);
    // Forgets the panel and empties the lists; nothing calls it.
    void clear(engine::ui::ListView& world, engine::ui::ListView& guild, engine::ui::ListView& gm);

    std::shared_ptr<ChatFacePanel> facePanel;

private:
    friend base::Singleton<ChatRenderMgr>;
    ChatRenderMgr() = default;

    bool _placed = false;
};

}  // namespace screens
