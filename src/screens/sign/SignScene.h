#pragma once
// The stand-alone sign-in window (Sign_View): the month's grid with a slider beside it, the count of days signed
// and the month. It is registered under its own key, but nothing in the game opens it. Not destroyed at closing;
// its listeners stay for the run.

#include <memory>

#include "engine/ui/Label.h"
#include "framework/AdaptScrollView.h"
#include "framework/WindowBase.h"

namespace engine::ui {
class Slider;
}

namespace screens {

class SignScene : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void close() override;

    [[nodiscard]] const std::shared_ptr<framework::AdaptScrollView>& grid() const { return _grid; }
    [[nodiscard]] bool isMoving() const { return _moving; }

private:
    void update();
    void drawGrid();
    void track();
    void onGridTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<framework::AdaptScrollView> _grid;
    std::shared_ptr<engine::ui::Widget> _slider;
    float _lastOffset = 0;
    float _heightsAtOpen = 0;
    bool _moving = false;
};

}  // namespace screens
