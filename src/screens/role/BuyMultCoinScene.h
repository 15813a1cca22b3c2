#pragma once
// The multiple gold purchase (Character_buyMultCoin): a count from 1 to the purchases left today, the total
// price of that many purchases in order and the gold they bring without criticals. The count confirmed last is
// offered again at the next opening, as long as that many purchases are left.

#include <memory>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/WindowBase.h"

namespace screens {

class BuyMultCoinScene : public framework::WindowBase {
public:
    static constexpr int kDefaultCount = 3;

    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<BuyMultCoinScene>(); }

    void init() override;
    void open() override;

    // Shows count n, its total price and its gold.
    void showCount(int n);
    [[nodiscard]] int count() const { return _count; }
    // The total price of the next n purchases: the prices of purchase counts hadBuyNum to hadBuyNum + n - 1.
    [[nodiscard]] static std::int64_t totalPrice(int hadBuyNum, int n);

private:
    void onMin();
    void onAdd();
    void onOk();
    void onCancel();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Label> lab_cout, lab_diamon, lab_coin;
    int _count = 0;
    std::optional<int> _confirmed;
};

}  // namespace screens
