#pragma once
// One goods cell of the shop's grid: the item with its count, its name, its price in its currency (red while the
// player cannot pay it), the limit banner with its countdown, and the sold-out stamp, which takes the touches
// while it stands. Touching the cell opens the buy dialog with the record as it stands.

#include <memory>
#include <string>
#include <variant>

#include "engine/ui/Widget.h"
#include "model/shop/ShopVo.h"

namespace engine::ui {
class Button;
class ImageView;
class Label;
}  // namespace engine::ui
namespace widgets {
class ItemIcon;
}

namespace screens {

class ShopNormalGoods : public engine::ui::Widget {
public:
    // A cell of the Black Market's layout or the ordinary one, a copy of the given template.
    static std::shared_ptr<ShopNormalGoods> create(const std::string& area, const engine::ui::Widget& cellTemplate);

    void update(const model::NormalItemVo& record, const std::string& area);
    void update(const model::ShopQuotaItemVo& record, const std::string& area);

    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& showButton() const { return btn_show; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& costLabel() const { return lab_cost; }
    [[nodiscard]] bool isSellOutShown() const;
    [[nodiscard]] bool isBannerShown() const;
    [[nodiscard]] int goodsId() const;

private:
    void onShow();
    // The parts that both kinds of record show.
    void showCommon(int bid, int count, const std::string& name, int currency, int price);
    void showBanner(bool shown, const std::string& caption, const char* titleImage, const std::string& countdown);
    void showSellOut(bool soldOut);

    std::string _area;
    std::variant<model::NormalItemVo, model::ShopQuotaItemVo> _record;
    int _currency = 0;
    int _price = 0;
    std::shared_ptr<engine::ui::Widget> _content;
    std::shared_ptr<engine::ui::Label> lab_title, lab_cost, lab_limit, lab_left_time;
    std::shared_ptr<engine::ui::ImageView> img_unit, img_limit_title;
    std::shared_ptr<engine::ui::Button> btn_show;
    std::shared_ptr<engine::ui::Widget> panel_limit, panel_sellout;
    std::shared_ptr<widgets::ItemIcon> _icon;
};

// The currency's picture: diamonds, gold, or the exchange shops' own points.
[[nodiscard]] std::string currencyImage(int currency);
// The player's balance of a currency; 0 for none.
[[nodiscard]] std::int64_t currencyBalance(int currency);

}  // namespace screens
