#pragma once
// The wear confirmation (EqmOnConfirmView, opened with the hero, the piece and its slot): when the hero wears a
// piece in that slot, two cards compare the worn piece with the candidate, which is shown with the slot's
// enhancement, enchantment and gems, since these stay with the slot; on an empty slot the candidate's detail
// panel. "Equip" asks the hero model to wear it, after a question when another hero wears the candidate.

#include <map>
#include <memory>

#include "framework/WidgetBase.h"
#include "framework/WindowBase.h"
#include "widgets/guide/GuideHooks.h"

namespace engine::ui {
class Button;
class Label;
class ListView;
}  // namespace engine::ui
namespace model {
class Item;
}
namespace widgets {
class ItemIcon;
}

namespace screens {

class AttrLabel;
class ItemInfoView;

// A comparison card: a piece's level, type, main attribute (with an arrow against the piece it would replace),
// enhancement, enchantment, appraisal, gems and description.
class EqmOnCfmItem : public framework::WidgetBase {
public:
    static std::shared_ptr<EqmOnCfmItem> create();
    void setItemData(std::shared_ptr<model::Item> itemData, std::shared_ptr<model::Item> cur_item = nullptr);
    void changeContent();
    // The rows shown, in order.
    [[nodiscard]] std::vector<std::shared_ptr<AttrLabel>> rows() const;

private:
    std::shared_ptr<AttrLabel> row(std::size_t& next);
    std::shared_ptr<AttrLabel> identifyRow(std::size_t line);

    std::shared_ptr<model::Item> itemData;
    std::shared_ptr<model::Item> cur_item;
    int attr_flag = 0;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Label> name_label;
    std::shared_ptr<engine::ui::ListView> attr_listview;
    std::shared_ptr<widgets::ItemIcon> _icon;
    std::vector<std::shared_ptr<AttrLabel>> _rows;
    std::map<std::size_t, std::shared_ptr<AttrLabel>> _identifyRows;
    std::shared_ptr<engine::ui::Widget> _desc;
};

class EquipOnConfirmView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<EquipOnConfirmView>(); }

    void init() override;
    void open() override;
    void setItemData(int heroId, std::shared_ptr<model::Item> item);
    void changeContent() {}

    [[nodiscard]] bool comparing() const;
    [[nodiscard]] EqmOnCfmItem& left() const { return *widget_left; }
    [[nodiscard]] EqmOnCfmItem& right() const { return *widget_right; }

private:
    void onCancel();
    void onEquip();
    void sendWear();

    int hero_id = 0;
    std::shared_ptr<model::Item> itemData;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<EqmOnCfmItem> widget_left;
    std::shared_ptr<EqmOnCfmItem> widget_right;
    std::shared_ptr<ItemInfoView> widget_middle;
    std::shared_ptr<engine::ui::Button> canelBtn;
    std::shared_ptr<engine::ui::Button> cfmBtn;
    widgets::GuideHooks _guide;
};

}  // namespace screens
