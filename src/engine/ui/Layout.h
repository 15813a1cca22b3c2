#pragma once
// A container widget: it holds other widgets, may show a background picture (usually a nine-slice panel) and may
// clip what its children draw, and where they can be touched, to its box.

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Layout : public Widget {
public:
    static std::shared_ptr<Layout> create() { return std::make_shared<Layout>(); }
    [[nodiscard]] WidgetKind kind() const override { return WidgetKind::Layout; }

    void setBackgroundImage(const std::string& picture, std::optional<Insets> nine = std::nullopt);
    [[nodiscard]] const std::string& backgroundImage() const { return _background.name(); }
    void setClippingEnabled(bool on) { setClipsChildren(on); }
    [[nodiscard]] bool isClippingEnabled() const { return clipsChildren(); }
    void setContentSize(Size size) override;

protected:
    [[nodiscard]] std::shared_ptr<Widget> makeEmpty() const override { return create(); }
    void copyStateTo(Widget& copy) const override;
    // Not bright: the background dims; the children keep their own looks.
    void updateLook() override;

private:
    Picture _background;
    std::optional<Insets> _nine;
};

}  // namespace engine::ui
