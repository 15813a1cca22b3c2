#pragma once
// The result window (Lottery_Result): what a draw brought, revealed one entry at a time on ten slots (a hero
// stops for its card), the draw's guaranteed item, OK, and a draw again at the price that it shows. The buttons
// wait for the reveal's end.

#include <memory>

#include "framework/WindowBase.h"
#include "widgets/guide/GuideHooks.h"
#include "widgets/list/EmptyListLine.h"

namespace engine::ui {
class Button;
class Widget;
}  // namespace engine::ui

namespace screens {

class LotteryResult : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;
    void close() override;

    void disableBtn();
    void ableBtn();
    // The draw kind that "Try again" or "Spin x10" sends.
    [[nodiscard]] int againBuyType() const { return _againBuyType; }
    // The chest kind that the window shows and draws again.
    [[nodiscard]] int boxType() const { return _boxType; }
    [[nodiscard]] bool buttonsOn() const;

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> btn_ok, btn_ten;
    int _boxType = 0;
    int _againBuyType = 0;
    widgets::GuideHooks _guide;
    widgets::EmptyListLine _nothingDrawn;
};

}  // namespace screens
