#pragma once
// The item detail panel: one item's icon and name, the rows of its kind (gear stats, enhance, enchant, appraisal
// and gems; a gift pack's validity, VIP level, price and contents; a plain item's description), and four
// buttons. Mode 0 is the bag's panel, whose use button acts on the item by its function type and whose second
// button sells it; mode 1 is the worn-gear panel of the hero window ("Forge" and "Change"). A panel lives inside
// its host window, which may retitle and rebind apply_btn and sell_btn.
//
//   auto panel = screens::ItemInfoView::create(0);
//   panel->setItemData(stack);

#include <memory>
#include <optional>
#include <vector>

#include "framework/WidgetBase.h"
#include "widgets/ItemCellFwd.h"
#include "widgets/guide/GuideHooks.h"

namespace engine {
class Armature;
namespace ui {
class Button;
class ImageView;
class Label;
class Layout;
class ListView;
}  // namespace ui
}  // namespace engine

namespace screens {

class AttrLabel;

class ItemInfoView : public framework::WidgetBase {
public:
    static constexpr const char* kLayout = "ui/backpack/item_info/item_info.ExportJson";

    static std::shared_ptr<ItemInfoView> create(int mode = 0);

    void setItemData(const std::shared_ptr<model::Item>& item);
    // The shown item's id; 0 before any item was shown.
    [[nodiscard]] int getItemId() const;
    [[nodiscard]] const std::shared_ptr<model::Item>& itemData() const { return _item; }
    [[nodiscard]] int winType() const { return win_type; }

    std::shared_ptr<engine::ui::Button> apply_btn, sell_btn, btn_getbetter, btn_upgrade;
    std::shared_ptr<engine::ui::Label> name_label, lab_couttime;
    std::shared_ptr<engine::ui::ListView> attr_listview;
    std::shared_ptr<widgets::ItemIcon> icon;
    std::optional<int> attr_flag;

private:
    widgets::GuideHooks _guide;
    void build(int mode);
    void renderRows();
    void renderGift();
    void renderGear();
    void decideGearButtons();
    void onApply();
    void onSell();
    void onGetBetter();
    void onUpgrade();
    void push(const std::shared_ptr<engine::ui::Widget>& row);
    std::shared_ptr<AttrLabel> identifyRow(std::size_t index);

    int win_type = 0;
    std::shared_ptr<model::Item> _item;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<AttrLabel> lev_row, type_row, base_row, powered_row, powered_attr_row, enchant_row, identify_row,
        valid_row, vip_row, cost_row, gift_desc_row;
    std::vector<std::shared_ptr<AttrLabel>> gem_rows;
    std::vector<std::shared_ptr<AttrLabel>> identify_rows;
    std::shared_ptr<engine::ui::Layout> desc_box;
    std::shared_ptr<engine::ui::Label> desc_label, contents_label;
    std::shared_ptr<engine::ui::Layout> contents_box;
    std::shared_ptr<engine::Armature> _upgradeGlow;
    bool _upgradable = false;
};

}  // namespace screens
