#pragma once
// A button: a normal, a pressed and a dimmed picture (nine-slices when it has cap insets) and a title. It shows
// the pressed picture while a finger holds it and while it is focused (a chosen tab), and the dimmed one when it
// is not bright; a dimmed button still takes touches, so a window can explain why it cannot be used.

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Button : public Widget {
public:
    Button();
    static std::shared_ptr<Button> create(const std::string& normal = {}, const std::string& pressed = {},
                                          const std::string& disabled = {});
    [[nodiscard]] WidgetKind kind() const override { return WidgetKind::Button; }

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = {});
    void setCapInsets(std::optional<Insets> nine);
    [[nodiscard]] const Pictures& pictures() const { return _pictures; }
    // The picture that shows now: "normal", "pressed" or "disabled" (for tests and the viewer).
    [[nodiscard]] std::string shownState() const;

    void setTitleText(std::string text) { _title->setText(std::move(text)); }
    [[nodiscard]] const std::string& titleText() const { return _title->text(); }
    // The title is always centred in the button.
    void setTitleLook(TextLook look) {
        look.hAlign = HAlign::Center;
        look.vAlign = VAlign::Center;
        look.wrap = false;
        _title->setLook(look);
    }
    void setTitleColor(Color4 color) { _title->setTextColor(color); }
    [[nodiscard]] const std::shared_ptr<Label>& titleLabel() const { return _title; }

    void setContentSize(Size size) override;

protected:
    [[nodiscard]] std::shared_ptr<Widget> makeEmpty() const override { return std::make_shared<Button>(); }
    void copyStateTo(Widget& copy) const override;
    void updateLook() override;

private:
    void refit();

    Pictures _pictures;
    Picture _normal, _pressed, _disabled;
    std::shared_ptr<Label> _title;
    bool _sized = false;
};

}  // namespace engine::ui
