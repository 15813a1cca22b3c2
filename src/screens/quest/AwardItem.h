#pragma once
// One reward of a quest as the quest windows show it: an item's icon, or the picture of gold, diamonds, team or
// hero experience or energy, followed by its quantity ("X20"). Rows of rewards are laid out by each award's
// size_width, which is the room the award takes.

#include <memory>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine::ui {
class ImageView;
class Label;
}  // namespace engine::ui
namespace model {
class TaskMode;
}
namespace widgets {
class ItemIcon;
}

namespace screens {

class AwardItem : public engine::ui::Widget {
public:
    static constexpr float kWidth = 90;
    static constexpr float kHeight = 50;
    // The space between the icon and the quantity, and between two awards of a row.
    static constexpr float kGap = 10;

    // An award of one type (an award_type); items show an item icon, the other types their picture.
    static std::shared_ptr<AwardItem> create(int awardType);
    // The item's base id for an item award (any value for the others) and the quantity.
    void setData(int baseIdOrType, int quantity);

    [[nodiscard]] int awardType() const { return _awardType; }
    // The icon's shown width, the gap and the quantity's width.
    float size_width = 0;

private:
    int _awardType = 0;
    std::shared_ptr<widgets::ItemIcon> _itemIcon;
    std::shared_ptr<engine::ui::ImageView> _picture;
    std::shared_ptr<engine::ui::Label> _label;
};

// The awards of a quest, reusing those already made: the items in the order of the definition, then gold,
// diamonds, team experience, hero experience and energy, each when its amount is above 0. Awards beyond the
// quest's are hidden; the shown ones are returned in order.
class AwardRow {
public:
    std::vector<std::shared_ptr<AwardItem>> fill(const model::TaskMode& mode, engine::ui::Widget& parent);

private:
    std::vector<std::shared_ptr<AwardItem>> item_awards;
    std::vector<std::shared_ptr<AwardItem>> other_awards;  // one per award type, made on first use
};

// Places the awards from x at height y, each advancing by its size_width plus the gap; returns the row's width.
float placeAwards(const std::vector<std::shared_ptr<AwardItem>>& awards, float x, float y);

}  // namespace screens
