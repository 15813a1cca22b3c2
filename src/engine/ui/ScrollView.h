#pragma once
// A window onto a larger inner container that a finger drags (and the mouse wheel scrolls): it clips its content,
// bounces at the edges when asked, glides after a fling, and jumps or scrolls over time to a per cent, 0 being the
// top (or the left). When a drag that began on a button inside goes far enough, the view takes it over: the button
// hears cancelled, and the view's own listener hears the moves and the end.
//
//   auto list = layout.get<ui::ScrollView>("item_scroll_view");
//   list->setInnerContainerSize({list->contentSize().width, rows * kRowHeight});
//   list->jumpToPercentVertical(0);

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollMotion.h"

namespace engine::ui {

class ScrollView : public Layout {
public:
    using EventListener = base::Callback<void(ScrollView&, ScrollEvent)>;

    ScrollView();
    static std::shared_ptr<ScrollView> create() { return std::make_shared<ScrollView>(); }
    [[nodiscard]] WidgetKind kind() const override { return WidgetKind::ScrollView; }

    // The container that the content goes into; its lower-left corner moves as the view scrolls.
    [[nodiscard]] const std::shared_ptr<Layout>& innerContainer() const { return _inner; }
    // Never smaller than the view; keeps the content's top edge where it was.
    void setInnerContainerSize(Size size);
    [[nodiscard]] Size innerContainerSize() const { return _motion.innerSize(); }
    [[nodiscard]] Vec2 innerContainerPosition() const { return _motion.position(); }
    void setInnerContainerPosition(Vec2 position);

    void setDirection(ScrollDirection direction) { _motion.setDirection(direction); }
    [[nodiscard]] ScrollDirection direction() const { return _motion.direction(); }
    void setBounceEnabled(bool on) { _motion.setBounce(on); }
    [[nodiscard]] bool isBounceEnabled() const { return _motion.bounces(); }

    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(Vec2 percent);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated = true);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated = true);
    void scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated = true);
    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    void scrollToTop(float seconds, bool attenuated = true) { scrollToPercentVertical(0, seconds, attenuated); }
    void scrollToBottom(float seconds, bool attenuated = true) { scrollToPercentVertical(100, seconds, attenuated); }
    [[nodiscard]] float percentVertical() const { return _motion.percentVertical(); }
    [[nodiscard]] float percentHorizontal() const { return _motion.percentHorizontal(); }
    // True while a finger drags the content, or it glides or scrolls by itself.
    [[nodiscard]] bool isScrolling() const { return _dragging || _motion.moving(); }

    // Replaces the listener set before.
    void addEventListener(EventListener listener) { _events = std::move(listener); }

    void setContentSize(Size size) override;
    [[nodiscard]] std::vector<std::shared_ptr<Widget>> widgets() const override;

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    [[nodiscard]] bool isTap(const Touch& touch) const override;
    [[nodiscard]] bool wantsDrag(const Touch& touch) const override;
    void takeDrag(const Touch& touch) override;
    bool scrollByWheel(Vec2 delta) override;

    // How far a finger must move before a drag is a scroll, in design units.
    static constexpr float kDragThreshold = 10;

protected:
    [[nodiscard]] std::shared_ptr<Widget> makeEmpty() const override { return create(); }
    void copyStateTo(Widget& copy) const override;
    [[nodiscard]] Node& widgetParent() override { return *_inner; }
    void onEnter() override;
    virtual void onScrollEvent(ScrollEvent event);
    void stepMotion(double seconds);
    ScrollMotion& motion() { return _motion; }
    void syncInner();

private:
    [[nodiscard]] Vec2 localDelta(const Touch& touch) const;

    std::shared_ptr<Layout> _inner;
    ScrollMotion _motion;
    EventListener _events;
    bool _dragging = false;
    bool _dragged = false;  // the touch that ended last had dragged the content
    Vec2 _velocity;
};

}  // namespace engine::ui
