#pragma once
// One day of the sign-in's widget grid: a cell of 140 by 140 with the day's item, its state's frame and its VIP
// badge, which applies the day-touch rule when a touch ends on it. Only the widget renderer, which nothing in the
// game calls, makes these cells.

#include <memory>

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "model/sign/SignDataProxy.h"

namespace widgets {
class ItemIcon;
}

namespace screens {

class SignGoodsItem : public engine::ui::Layout {
public:
    static constexpr int kEffectTag = 177;

    static std::shared_ptr<SignGoodsItem> create(const model::SignRewardVo& day, const engine::ui::Widget& cell);
    void update(const model::SignRewardVo& day);

    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& clickImage() const { return _click; }

private:
    void onTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);

    std::shared_ptr<engine::ui::Widget> _content;
    std::shared_ptr<engine::ui::ImageView> _click;
    std::shared_ptr<widgets::ItemIcon> _icon;
    std::shared_ptr<engine::Node> _vipDigits;
    std::shared_ptr<engine::Node> _multDigits;
};

}  // namespace screens
