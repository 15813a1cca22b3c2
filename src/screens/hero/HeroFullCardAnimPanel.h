#pragma once
// The full card (HeroFullCardAnimPanel, opened with a hero's base id): over 0.3 s the hero card turns on its side
// and grows to fill the screen; once it has grown, a tap on it closes the window. Made anew at each opening.

#include <memory>

#include "framework/WindowBase.h"

namespace widgets {
class HeroImgView;
}  // namespace widgets

namespace screens {

class HeroFullCardAnimPanel : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<HeroFullCardAnimPanel>(); }

    static constexpr float kSeconds = 0.3F;
    static constexpr float kScale = 1.81F;
    static constexpr float kTurn = -90.0F;

    void init() override;
    void open() override;
    void dispose() override;
    [[nodiscard]] bool isGrown() const { return _grown; }

private:
    void onGrown();

    std::shared_ptr<engine::ui::Widget> _widget;
    std::shared_ptr<widgets::HeroImgView> imgCard;
    bool _grown = false;
};

}  // namespace screens
