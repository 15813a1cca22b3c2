#pragma once
// The notice window (Notice_Scene): the server's notices one per page, newest first, with title, sender line,
// formatted text, signature, start time and up to five attachment icons with a claim button, arrows to turn the
// page and a close button. Showing a page marks its notice read; closing clears the pop-up flags, brings the
// HUD's marks up to date and drops auto-delete notices. Built at the first opening and kept for the run; while
// closed it follows the model without drawing or marking anything.

#include <map>
#include <memory>
#include <string>

#include "base/Run.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/WindowBase.h"
#include "widgets/ItemIcon.h"

namespace screens {

// The attachment icons of the notices, by "noticeitem<id>_<position>", built once and reused.
class NoticeRenderMgr : public base::Singleton<NoticeRenderMgr> {
public:
    std::map<std::string, std::shared_ptr<widgets::ItemIcon>> dic;

    // Draws one page into the page area: marks its notice read and asks the server to, lays out its text and
    // brings in its icons.
    void renderNoticeContent(engine::ui::ScrollView& area, int page);
    // Forgets the icons of a claimed notice.
    void dropIcons(int noticeId);

private:
    friend base::Singleton<NoticeRenderMgr>;
    NoticeRenderMgr() = default;
};

class NoticeScene : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<NoticeScene>(); }

    void init() override;
    void open() override;
    void close() override;

    // Shows a page and sets the arrows; a page outside the notices changes nothing.
    void turnPage(int page);

    [[nodiscard]] int nowPageIdx() const { return _nowPageIdx; }

private:
    void onReward(int page);
    void onRemoved(int page);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ScrollView> _area;
    std::shared_ptr<engine::ui::Button> _left, _right;
    int _nowPageIdx = 0;
};

}  // namespace screens
