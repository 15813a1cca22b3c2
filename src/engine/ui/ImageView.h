#pragma once
// A picture as a widget: a sprite frame or a picture file, stretched to the widget's size (as a nine-slice when it
// has cap insets) or, until a size is set, at its own size.

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class ImageView : public Widget {
public:
    ImageView() { setAnchorPoint({0.5F, 0.5F}); }
    static std::shared_ptr<ImageView> create(const std::string& picture = {}) {
        auto view = std::make_shared<ImageView>();
        view->loadTexture(picture);
        return view;
    }
    [[nodiscard]] WidgetKind kind() const override { return WidgetKind::ImageView; }

    // Shows another picture; keeps a size that was set, else takes the picture's.
    void loadTexture(const std::string& picture, std::optional<Insets> nine = std::nullopt);
    [[nodiscard]] const std::string& picture() const { return _picture.name(); }
    void setContentSize(Size size) override;

protected:
    [[nodiscard]] std::shared_ptr<Widget> makeEmpty() const override { return std::make_shared<ImageView>(); }
    void copyStateTo(Widget& copy) const override;
    void updateLook() override;

private:
    Picture _picture;
    std::optional<Insets> _nine;
    bool _sized = false;
};

}  // namespace engine::ui
