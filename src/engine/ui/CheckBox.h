#pragma once
// A check box: a box picture and a mark picture over it; a tap turns it on or off and tells the listener.

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class CheckBox : public Widget {
public:
    using Listener = base::Callback<void(CheckBox&, bool checked)>;

    CheckBox();
    static std::shared_ptr<CheckBox> create(const std::string& box = {}, const std::string& mark = {});
    [[nodiscard]] WidgetKind kind() const override { return WidgetKind::CheckBox; }

    void loadTextures(const std::string& box, const std::string& mark);
    // Setting it from code does not call the listener.
    void setSelected(bool checked);
    [[nodiscard]] bool isSelected() const { return _checked; }
    // Replaces the listener set before.
    void addEventListener(Listener listener) { _listener = std::move(listener); }
    void touchEnded(const Touch& touch) override;
    void setContentSize(Size size) override;

protected:
    [[nodiscard]] std::shared_ptr<Widget> makeEmpty() const override { return std::make_shared<CheckBox>(); }
    void copyStateTo(Widget& copy) const override;
    void updateLook() override;

private:
    Picture _box, _mark;
    bool _checked = false;
    bool _sized = false;
    Listener _listener;
};

}  // namespace engine::ui
