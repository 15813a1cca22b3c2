#pragma once
// The base of every widget: a node with the five flags that windows switch, a touch listener that the touch
// group calls, and look-up of child widgets by name. A widget's child widgets and the plain nodes it holds (its
// pictures, or sprites a window adds) are two sets: widgets() and find() see only the first.
//
//   The five flags are independent:
//   - enabled off: neither drawn nor touched, and neither are its children;
//   - visible off: not drawn, but a touchable widget still takes touches; what lies below it takes none;
//   - touchable: whether the widget itself takes touches (its children decide for themselves);
//   - bright off: the dimmed look; it still takes touches;
//   - focused: the pressed look that a chosen tab keeps.
//
//   auto& layout = loadLayout("ui/backpack/sell/sell.ExportJson");
//   _count = layout.get<ui::Label>("count_label");   // a missing name is reported with layout and widget
//   layout.get<ui::Button>("max_btn")->onTap(this, &ItemSellView::selectAll);

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutSpec.h"

namespace engine::ui {

enum class TouchEventType { Began, Moved, Ended, Cancelled };

class Widget : public Node {
public:
    using TouchCallback = base::Callback<void(Widget&, TouchEventType)>;
    using TapCallback = base::Callback<void()>;

    Widget();
    static std::shared_ptr<Widget> create() { return std::make_shared<Widget>(); }
    // The kind of the widget's class: each class of the kit reports its own, and a widget of no such class
    // (a bare widget, a panel or row built on it) reports Widget.
    [[nodiscard]] virtual WidgetKind kind() const { return WidgetKind::Widget; }

    // --- the five flags --------------------------------------------------------------------------------------
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return _enabled; }
    // True when this widget and every widget above it are enabled.
    [[nodiscard]] bool isEnabledInTree() const;
    void setVisible(bool visible);
    [[nodiscard]] bool isVisible() const { return _shown; }
    // Whether the widget is drawn now: visible, enabled, and its node not hidden.
    [[nodiscard]] bool isDrawn() const { return drawsSubtree(); }
    void setTouchEnabled(bool touchable) { _touchable = touchable; }
    [[nodiscard]] bool isTouchEnabled() const { return _touchable; }
    void setBright(bool bright);
    [[nodiscard]] bool isBright() const { return _bright; }
    void setFocused(bool focused);
    [[nodiscard]] bool isFocused() const { return _focused; }
    // Held down by a finger that is still on it.
    [[nodiscard]] bool isHighlighted() const { return _highlighted; }

    // --- touches ---------------------------------------------------------------------------------------------
    // Each replaces the listener set before: a widget has one touch listener and one tap listener.
    void addTouchEventListener(TouchCallback callback) { _touchListener = std::move(callback); }
    template <class T>
    void addTouchEventListener(T* owner, void (T::*method)(Widget&, TouchEventType)) {
        _touchListener = TouchCallback(owner, method);
    }
    // A tap: a touch that began on the widget and ended on it, not taken over by a scroll view.
    void onTap(TapCallback callback) { _tapListener = std::move(callback); }
    template <class T>
    void onTap(T* owner, void (T::*method)()) {
        _tapListener = TapCallback(owner, method);
    }
    // Where the current (or last) touch began and where it is now or ended, in world space.
    [[nodiscard]] Vec2 touchStartPosition() const { return _touchStart; }
    [[nodiscard]] Vec2 touchEndPosition() const { return _touchEnd; }

    // Called by the touch group; a subclass extends them and calls the base.
    virtual void touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);
    // A view above the touched widget is asked on each move whether it takes the drag over; when it does, the
    // touched widget hears cancelled and the view is handed the touch from then on.
    [[nodiscard]] virtual bool wantsDrag(const Touch& /*touch*/) const { return false; }
    virtual void takeDrag(const Touch& /*touch*/) {}
    // A tap ended on a widget somewhere below this one (a list hears which of its rows was tapped).
    virtual void childTapped(Widget& /*child*/, const Touch& /*touch*/) {}
    // The mouse wheel over the widget; true when it scrolled.
    virtual bool scrollByWheel(Vec2 /*delta*/) { return false; }
    // Whether a touch that ends here is a tap: by default, when it ends on the widget.
    [[nodiscard]] virtual bool isTap(const Touch& touch) const { return hits(touch.location); }
    // Whether a world point falls on the widget (its box, through every transform and clip above it).
    [[nodiscard]] virtual bool hits(Vec2 world) const { return hitTest(world); }

    // --- child widgets ---------------------------------------------------------------------------------------
    // The direct children that are widgets, in drawing order; where a view keeps its content elsewhere, there.
    [[nodiscard]] virtual std::vector<std::shared_ptr<Widget>> widgets() const;
    // Adds a child widget where this widget keeps them: a view in its inner container, a list as its last item.
    virtual void addChildWidget(const std::shared_ptr<Widget>& child) {
        widgetParent().addChild(child, child->localZOrder());
    }
    // The first widget of that name anywhere below, depth first; nothing when there is none.
    [[nodiscard]] std::shared_ptr<Widget> find(std::string_view name) const;
    template <class T>
    [[nodiscard]] std::shared_ptr<T> find(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(find(name));
    }
    // The widget of that name and type below, which the caller counts on: a missing name or another type is
    // reported (naming the layout and the widget) and answered with a detached stand-in, so the window goes on.
    template <class T>
    std::shared_ptr<T> get(std::string_view name) const {
        auto found = find(name);
        if (auto typed = std::dynamic_pointer_cast<T>(found)) return typed;
        reportMissing(name, found != nullptr);
        return std::make_shared<T>();
    }

    // A widget that is a part of another (a button's title) is not one of its owner's child widgets.
    void setPartOfOwner(bool on) { _part = on; }
    [[nodiscard]] bool isPartOfOwner() const { return _part; }

    // The layout file this widget was built from, when it is the root of one.
    void setLayoutPath(std::string path) { _layoutPath = std::move(path); }
    [[nodiscard]] const std::string& layoutPath() const { return _layoutPath; }

    // A deep copy of this widget and its child widgets, with their state; plain child nodes that a window
    // added are not copied.
    [[nodiscard]] std::shared_ptr<Widget> clone() const;

protected:
    // A fresh widget of the same class, and the copying of this class's own state into it.
    [[nodiscard]] virtual std::shared_ptr<Widget> makeEmpty() const { return create(); }
    virtual void copyStateTo(Widget& copy) const;
    // The look changed (bright, focused, highlighted): redraw the pictures.
    virtual void updateLook() {}
    void setHighlighted(bool on);
    // The container that widget children join; a view answers its inner container.
    [[nodiscard]] virtual Node& widgetParent() { return *this; }

private:
    void reportMissing(std::string_view name, bool wrongType) const;
    [[nodiscard]] bool drawsSubtree() const override { return Node::isVisible() && _shown && _enabled; }
    void fire(TouchEventType type);

    bool _enabled = true;
    bool _shown = true;
    bool _touchable = false;
    bool _bright = true;
    bool _focused = false;
    bool _highlighted = false;
    bool _part = false;
    TouchCallback _touchListener;
    TapCallback _tapListener;
    Vec2 _touchStart, _touchEnd;
    std::string _layoutPath;
};

using WidgetPtr = std::shared_ptr<Widget>;

}  // namespace engine::ui
