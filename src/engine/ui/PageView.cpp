/*
 * Lays pages out in a row inside the scroll view's inner container and turns page indices into
 * scroll percentages. Adding, removing or resizing goes through relayout, which gives the pages
 * the view's size and jumps back to the current index. Turning goes through turnedTo, which
 * records the page and tells the listener, whether a caller asked for it or a drag ended.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// A drag of this share of a page turns it, even if it did not reach halfway.
constexpr float kTurnShare = 0.2F;

}  // namespace

PageView::PageView() {
    setDirection(ScrollDirection::Horizontal);
    setBounceEnabled(true);
}

void PageView::addPage(const WidgetPtr& page) {
    insertPage(page, static_cast<int>(_pages.size()));
}

void PageView::insertPage(const WidgetPtr& page, int index) {
    if (!page) return;
    index = std::clamp(index, 0, static_cast<int>(_pages.size()));
    _pages.insert(_pages.begin() + index, page);
    innerContainer()->addChild(page);
    relayout();
}

void PageView::removePage(int index) {
    if (index < 0 || index >= static_cast<int>(_pages.size())) return;
    _pages[static_cast<std::size_t>(index)]->removeFromParent();
    _pages.erase(_pages.begin() + index);
    relayout();
    // If the last page was current and has gone, this moves to the new last one and tells the
    // listener: with 3 pages and index 2, it becomes 1.
    setCurrentPageIndex(std::min(_current, static_cast<int>(_pages.size()) - 1));
}

void PageView::removeAllPages() {
    for (auto& page : _pages)
        page->removeFromParent();
    _pages.clear();
    relayout();
    _current = 0;
}

void PageView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    relayout();
}

void PageView::relayout() {
    const Size view = contentSize();
    setInnerContainerSize({view.width * static_cast<float>(_pages.size()), view.height});
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        auto& page = _pages[i];
        page->setContentSize(view);
        const Vec2 a = page->anchorPoint();
        page->setPosition({view.width * static_cast<float>(i) + a.x * view.width, a.y * view.height});
    }
    jumpToPercentHorizontal(percentOf(_current));
}

float PageView::percentOf(int index) const {
    const int last = static_cast<int>(_pages.size()) - 1;
    // The scroll covers one page less than there are, so of 3 pages index 1 lies at 50 per cent
    // and index 2 at 100. With one page or none there is nothing to scroll, and the test also
    // keeps the division from having a zero below it.
    return last > 0 ? 100.0F * static_cast<float>(std::clamp(index, 0, last)) / static_cast<float>(last) : 0;
}

void PageView::setCurrentPageIndex(int index) {
    if (_pages.empty()) return;
    // The empty case has to return first, as clamp needs an upper bound that is not below the
    // lower one.
    index = std::clamp(index, 0, static_cast<int>(_pages.size()) - 1);
    jumpToPercentHorizontal(percentOf(index));
    turnedTo(index);
}

void PageView::scrollToPage(int index) {
    if (_pages.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(_pages.size()) - 1);
    scrollToPercentHorizontal(percentOf(index), kTurnSeconds);
    // Reported when the turn is requested, without waiting for the scrolling time to pass.
    turnedTo(index);
}

void PageView::turnedTo(int index) {
    // Settling back on the page already current is silent.
    if (index == _current) return;
    _current = index;
    if (_turnListener) _turnListener(*this, index);
}

void PageView::touchEnded(const Touch& touch) {
    const float width = contentSize().width;
    const float moved =
        width > 0 ? (convertToNodeSpace(touch.location).x - convertToNodeSpace(touch.start).x) / width : 0;
    ScrollView::touchEnded(touch);
    if (_pages.empty() || width <= 0) return;
    int target = static_cast<int>(std::lround(-innerContainerPosition().x / width));
    // Adds a step when rounding alone would stay on this page: in a view 400 wide on page 0, a
    // drag of 100 to the left gives -0.25 and rounds to page 0, so the target becomes 1. At either
    // end scrollToPage clamps the step away.
    if (std::abs(moved) >= kTurnShare && target == _current) target += moved < 0 ? 1 : -1;
    motion().hold();
    scrollToPage(target);
}

}  // namespace engine::ui
