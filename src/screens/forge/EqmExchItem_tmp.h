#pragma once
// The overview's older cell, a widget of its own: the piece's icon with its enhance level and name, its level and
// its appraisal. The overview draws its cells as shared sprites instead (EqmExchItem), so nothing makes this one.

#include <memory>

#include "engine/ui/Widget.h"

namespace engine::ui {
class Label;
}
namespace model {
class Item;
}
namespace widgets {
class ItemIcon;
}

namespace screens {

class EqmExchItem_tmp : public engine::ui::Widget {
public:
    static constexpr float kWidth = 320;
    static constexpr float kHeight = 140;

    static std::shared_ptr<EqmExchItem_tmp> create();
    void setData(std::shared_ptr<model::Item> piece, int pos, int viewType);
    [[nodiscard]] const std::shared_ptr<model::Item>& getItemData() const { return _piece; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& nameLabel() const { return _name; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& identifyLabel() const { return _identify; }

private:
    void build();

    std::shared_ptr<model::Item> _piece;
    int _pos = 0;
    int _viewType = 0;
    std::shared_ptr<widgets::ItemIcon> _icon;
    std::shared_ptr<engine::ui::Label> _name, _level, _identify;
};

}  // namespace screens
