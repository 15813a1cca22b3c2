#pragma once
// The buy dialog (Shop_View_GoodsInfo) over the shop window: the item on sale with its description, a quantity
// within the goods' personal limit (99 without one), the cost in the goods' currency (red while it is more than
// the player holds), and the purchase. A Black Market listing is bought whole, without the stepper. The dialog
// stays open until the purchase's reply closes it; a refusal leaves it with the chosen quantity.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"

namespace engine::ui {
class Label;
}
namespace widgets {
class ItemIcon;
}

namespace screens {

class ShopGoodsInfo : public framework::WindowBase {
public:
    static constexpr int kNoLimitMax = 99;

    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;

    [[nodiscard]] int quantity() const { return _quantity; }
    [[nodiscard]] int maxQuantity() const { return _max; }
    // The whole price, in 64 bits: 99 purchases at a price near the top of its column exceed an int.
    [[nodiscard]] std::int64_t cost() const { return static_cast<std::int64_t>(_quantity) * _price; }

private:
    void showDescription(int baseId);
    void setQuantity(int quantity);
    void colourCost();
    void step(int by);
    void onStepTouch(int by, engine::ui::TouchEventType type);
    void stopHold();
    void onMax();
    void onPay();

    std::string _area;
    int _goodsId = 0;
    int _column = 0;
    int _currency = 0;
    int _price = 0;
    int _quantity = 1;
    int _max = kNoLimitMax;
    int _holdBy = 0;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Label> lab_num, lab_cost;
    std::shared_ptr<widgets::ItemIcon> _icon;
};

}  // namespace screens
