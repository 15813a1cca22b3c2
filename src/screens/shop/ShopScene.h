#pragma once
// The shop window (Shop_View): one area at a time, a horizontally scrolling grid of goods three rows high, the
// balance that the area pays with, and in the Black Market the time to the next restock, the coupons held and
// the refresh button. The area (model::BuyArea) decides the title, the place among the other windows and what
// is asked of the server on opening. The window is kept between openings.

#include <memory>
#include <string>

#include "framework/WindowBase.h"
#include "widgets/list/EmptyListLine.h"

namespace engine::ui {
class Label;
class ScrollView;
class Widget;
}  // namespace engine::ui

namespace screens {

class ShopScene : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;
    void close() override;

    // Shows the area's balances again.
    void update();
    [[nodiscard]] const std::string& area() const { return _area; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ScrollView>& goodsView() const { return scroll_goods; }

private:
    void onUpdateGoods();
    void onRefresh();
    void scrollBy(float distance);
    void tickRefreshTime();

    std::string _area;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Label> lab_title, lab_time, lab_ticket;
    std::shared_ptr<engine::ui::Widget> panel_money1, panel_money2, panel_refresh;
    std::shared_ptr<engine::ui::ScrollView> scroll_goods;
    widgets::EmptyListLine _noGoods;
    float _scrollTop = 0;
};

}  // namespace screens
