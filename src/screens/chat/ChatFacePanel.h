#pragma once
// The emoticon panel of the chat input: a page of ordinary faces, a page of VIP faces, two tab images to switch
// between them and a delete key. It never edits the input: it raises INSERT_FACE with a face's code and
// DELETE_TXT for the delete key, and the chat window places and shows it. One panel lives for the run.

#include <map>
#include <memory>
#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Widget.h"

namespace screens {

class ChatFacePanel : public engine::ui::Widget {
public:
    static constexpr int kOrdinary = 1;
    static constexpr int kVip = 2;

    // The panel, made and filled at the first call.
    static std::shared_ptr<ChatFacePanel> getInstance();

    // Fills a kind of page once; later calls change nothing.
    void initPage(int kind);
    // Back to the ordinary page; nothing calls it.
    void forcePage();
    void showOrdinary();
    void showVip();

    std::shared_ptr<engine::ui::PageView> pageFace;
    std::shared_ptr<engine::ui::PageView> pageVip;
    std::shared_ptr<engine::ui::ImageView> btnNormal;
    std::shared_ptr<engine::ui::ImageView> btnVip;
    std::map<int, std::string> initPageTbl;

    [[nodiscard]] const std::shared_ptr<engine::ui::PageView>& currentPage() const { return _curPage; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& currentTab() const { return _curTab; }

private:
    void init();
    void switchTo(const std::shared_ptr<engine::ui::ImageView>& tab, const std::shared_ptr<engine::ui::PageView>& page);
    void onTurn(engine::ui::PageView& view, int page);
    void showOnlyFirstIndicator();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ImageView> _curTab;
    std::shared_ptr<engine::ui::PageView> _curPage;
    std::shared_ptr<engine::ui::ImageView> _curIdx;
};

}  // namespace screens
