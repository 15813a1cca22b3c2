#pragma once
// Pages side by side, one filling the view at a time: a drag moves between them and the view settles on the
// nearest page (or the next one, after a quick flick), telling the listener when the page changes.

#include "engine/ui/ScrollView.h"

namespace engine::ui {

class PageView : public ScrollView {
public:
    using TurnListener = base::Callback<void(PageView&, int page)>;

    PageView();
    static std::shared_ptr<PageView> create() { return std::make_shared<PageView>(); }
    [[nodiscard]] WidgetKind kind() const override { return WidgetKind::PageView; }

    // A page takes the view's size.
    void addPage(const WidgetPtr& page);
    void insertPage(const WidgetPtr& page, int index);
    void removePage(int index);
    void removeAllPages();
    [[nodiscard]] const std::vector<WidgetPtr>& pages() const { return _pages; }
    [[nodiscard]] int currentPageIndex() const { return _current; }
    // At once, or over the turning time; indices are clamped to the pages there are.
    void setCurrentPageIndex(int index);
    void scrollToPage(int index);

    // Replaces the listener set before.
    void addTurnListener(TurnListener listener) { _turnListener = std::move(listener); }
    void addChildWidget(const WidgetPtr& child) override { addPage(child); }
    void touchEnded(const Touch& touch) override;
    void setContentSize(Size size) override;

    static constexpr float kTurnSeconds = 0.3F;

protected:
    [[nodiscard]] std::shared_ptr<Widget> makeEmpty() const override { return create(); }

private:
    void relayout();
    [[nodiscard]] float percentOf(int index) const;
    void turnedTo(int index);

    std::vector<WidgetPtr> _pages;
    int _current = 0;
    TurnListener _turnListener;
};

}  // namespace engine::ui
