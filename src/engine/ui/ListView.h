#pragma once
// A scroll view whose items stand one after another, top to bottom (or left to right), the item margin apart; a
// negative margin lets them overlap. Inserting or removing an item lays the rest out again, and the inner size
// follows the items. A tap on an item, or on a button in it (not the end of a drag), selects it and tells the
// listener its index.

#include "engine/ui/ScrollView.h"

namespace engine::ui {

class ListView : public ScrollView {
public:
    using SelectListener = base::Callback<void(ListView&, int index)>;

    ListView();
    static std::shared_ptr<ListView> create() { return std::make_shared<ListView>(); }
    [[nodiscard]] WidgetKind kind() const override { return WidgetKind::ListView; }

    void pushBackItem(const WidgetPtr& item);
    // An index past the end appends.
    void insertItem(const WidgetPtr& item, int index);
    // Indices outside the list do nothing.
    void removeItem(int index);
    void removeLastItem();
    void removeAllItems();
    // The model that pushBackDefaultItem clones.
    void setItemModel(WidgetPtr model) { _model = std::move(model); }
    void pushBackDefaultItem();

    [[nodiscard]] const std::vector<WidgetPtr>& items() const { return _items; }
    [[nodiscard]] WidgetPtr item(int index) const;
    // The index of an item, or -1.
    [[nodiscard]] int index(const Widget& item) const;
    [[nodiscard]] int selectedIndex() const { return _selected; }

    void setItemsMargin(float margin);
    [[nodiscard]] float itemsMargin() const { return _margin; }
    // Where items stand across the list: left, centre or right in a vertical list (top, centre, bottom across a
    // horizontal one).
    void setGravity(Placement gravity);
    // Lays the items out again (done by every change above; for items that changed their own size).
    void refreshView();

    // Replaces the listener set before.
    void addSelectListener(SelectListener listener) { _selectListener = std::move(listener); }
    void addChildWidget(const WidgetPtr& child) override { pushBackItem(child); }
    void touchEnded(const Touch& touch) override;
    void childTapped(Widget& child, const Touch& touch) override;
    void setContentSize(Size size) override;

protected:
    [[nodiscard]] std::shared_ptr<Widget> makeEmpty() const override { return create(); }
    void copyStateTo(Widget& copy) const override;

private:
    void select(int index);

    std::vector<WidgetPtr> _items;
    WidgetPtr _model;
    float _margin = 0;
    Placement _gravity{HAlign::Center, VAlign::Center};
    int _selected = -1;
    SelectListener _selectListener;
};

}  // namespace engine::ui
