#pragma once
// One row of the Gem tab's list: a stack of gems of the bag with its count, level and attribute, which can be
// marked selected.

#include <memory>

#include "engine/ui/Widget.h"
#include "widgets/ItemCellFwd.h"

namespace screens {

class GemItemIcon : public engine::ui::Widget {
public:
    static constexpr float kWidth = 250;
    static constexpr float kHeight = 96;

    static std::shared_ptr<GemItemIcon> create();
    void setData(std::shared_ptr<model::Item> bagItem);
    void setTouchEvent(TapCallback fn);
    void setSelect(bool selected);

    [[nodiscard]] const std::shared_ptr<model::Item>& bagItem() const { return _item; }
    [[nodiscard]] bool selected() const { return _selected; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& attrLabel() const { return lab_attr; }

private:
    void build();

    std::shared_ptr<model::Item> _item;
    bool _selected = false;
    std::shared_ptr<engine::ui::ImageView> img_bg, img_select;
    std::shared_ptr<widgets::ItemIcon> _icon;
    std::shared_ptr<engine::ui::Label> lab_lev, lab_attr;
};

}  // namespace screens
