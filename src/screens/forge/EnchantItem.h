#pragma once
// A material row of the enchant feed as a widget of its own: an item icon of 110 by 110 at scale 0.8 with a
// minus button and a count "%d/%d" (chosen, owned). A tap asks for one more unit unless every unit is chosen,
// the minus for one back; both raise EqmEnchantEnergy, and the tab moves the count (changeContent). The Enchant
// tab's grid does this work in shared sprites, so nothing makes this row.

#include <memory>

#include "engine/ui/Widget.h"
#include "widgets/ItemCellFwd.h"

namespace screens {

class EnchantItem : public engine::ui::Widget {
public:
    static constexpr float kSide = 110;
    static constexpr float kScale = 0.8F;

    static std::shared_ptr<EnchantItem> create();
    void setData(std::shared_ptr<model::Item> bagItem);
    // 1 one more, 2 one back; the minus hides at 0.
    void changeContent(int type);
    [[nodiscard]] bool isFeed() const { return _chosen > 0; }
    [[nodiscard]] int chosen() const { return _chosen; }
    [[nodiscard]] const std::shared_ptr<model::Item>& bagItem() const { return _item; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& countLabel() const { return _count; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& minusButton() const { return _minus; }
    void tapIcon();
    void tapMinus();

private:
    void build();
    void showCount();

    std::shared_ptr<model::Item> _item;
    int _chosen = 0;
    std::shared_ptr<widgets::ItemIcon> _icon;
    std::shared_ptr<engine::ui::Label> _count;
    std::shared_ptr<engine::ui::Button> _minus;
};

}  // namespace screens
