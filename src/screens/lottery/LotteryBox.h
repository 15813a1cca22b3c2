#pragma once
// One chest of the chest window's list: its backdrop, frame, title and chest, the first-purchase mark, the price
// or "Free", and the free draw's countdown (or that today's free draws are spent). Touching its backdrop selects
// it.

#include <memory>

#include "engine/ui/Widget.h"

namespace engine::ui {
class ImageView;
class Label;
}  // namespace engine::ui
namespace model {
struct LotteryBoxViewVo;
}

namespace screens {

class LotteryBox : public engine::ui::Widget {
public:
    static std::shared_ptr<LotteryBox> create(const model::LotteryBoxViewVo& record, const engine::ui::Widget& cell);

    void init(const model::LotteryBoxViewVo& record);
    void update(const model::LotteryBoxViewVo& record);
    // Shows the cell as the selected one, or not.
    void setSelected(bool selected);
    void playAnimInto();

    int viewId = 0;
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& content() const { return _content; }

private:
    std::shared_ptr<engine::ui::Widget> _content;
    std::shared_ptr<engine::ui::ImageView> img_bg, img_bgframe, img_title, img_box, img_first, img_rewardtype, img_unit;
    std::shared_ptr<engine::ui::Label> lab_price, lab_lasttime, lab_fixtime, lab_finish;
    std::shared_ptr<engine::ui::ImageView> img_mask, img_arrow;
};

}  // namespace screens
