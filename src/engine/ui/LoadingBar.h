#pragma once
// A bar that shows a share of its picture: per cents may be fractional (a hit-point bar at 37.5), and a mirrored
// bar fills from the right. The picture is drawn whole and clipped, so a nine-slice bar keeps its round ends.

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class LoadingBar : public Widget {
public:
    LoadingBar();
    static std::shared_ptr<LoadingBar> create(const std::string& picture = {}, float percent = 100);
    [[nodiscard]] WidgetKind kind() const override { return WidgetKind::LoadingBar; }

    void loadTexture(const std::string& picture, std::optional<Insets> nine = std::nullopt);
    // Clamped to 0..100.
    void setPercent(float percent);
    [[nodiscard]] float percent() const { return _percent; }
    // Mirrored: fills from the right edge.
    void setMirrored(bool on);
    [[nodiscard]] bool isMirrored() const { return _mirrored; }
    // The part of the box that shows, in the bar's own space.
    [[nodiscard]] Rect filledRect() const;
    void setContentSize(Size size) override;

protected:
    [[nodiscard]] std::shared_ptr<Widget> makeEmpty() const override { return std::make_shared<LoadingBar>(); }
    void copyStateTo(Widget& copy) const override;

private:
    void refit();

    std::shared_ptr<Node> _clip;  // clips the picture to the filled part
    Picture _picture;
    std::optional<Insets> _nine;
    float _percent = 100;
    bool _mirrored = false;
    bool _sized = false;
};

}  // namespace engine::ui
