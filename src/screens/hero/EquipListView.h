#pragma once
// The gear candidates of a hero's slot (EquipListView, a side panel of the hero window): the bag's pieces of the
// hero's stand and the slot and, when the hero wears a piece there, the pieces of that stand and slot that any
// hero wears, best first. Rows are added eleven every 100 ms and pooled; the first row is marked as recommended
// when a better piece waits in the bag. A tap on a row opens the wear confirmation, or, for the hero's own piece,
// its details. Without a candidate the panel says where such gear is earned.

#include <memory>
#include <vector>

#include "framework/WidgetBase.h"
#include "widgets/guide/GuideHooks.h"

namespace engine {
class Armature;
}
namespace engine::ui {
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

class EquipListOneItem : public engine::ui::Widget {
public:
    static std::shared_ptr<EquipListOneItem> create(const engine::ui::Widget& templ);
    ~EquipListOneItem() override;

    void setItem(const std::shared_ptr<model::Item>& item, int location, int heroId);
    void setClickItem(TouchCallback fn);
    // The recommended mark: its effect is made on first use and kept.
    void setGreenBgVisible(bool visible);
    [[nodiscard]] bool isRecommended() const { return _recommended; }
    [[nodiscard]] const std::shared_ptr<model::Item>& item() const { return _item; }

private:
    std::shared_ptr<model::Item> _item;
    int location = 0;
    int hero_id = 0;
    bool _recommended = false;
    std::shared_ptr<engine::ui::Widget> _content;
    std::shared_ptr<widgets::ItemIcon> item_icon;
    std::shared_ptr<engine::Armature> recom_effect;
};

class EquipListView : public framework::WidgetBase {
public:
    static constexpr int kPerTick = 11;
    static constexpr int kTickMs = 100;

    static std::shared_ptr<EquipListView> create();
    ~EquipListView() override;

    void setData(int heroBaseId, int location, int limitStand);
    void refreshData();
    void setItemList(std::vector<std::shared_ptr<model::Item>> list, int location);
    void close() override;

    [[nodiscard]] const std::vector<std::shared_ptr<EquipListOneItem>>& rows() const { return _rows; }
    [[nodiscard]] std::size_t pooled() const { return itemArr.size(); }
    [[nodiscard]] bool isFilling() const { return _filling; }
    [[nodiscard]] const engine::ui::Label& tips() const { return *tips_label; }

    // The 1-based place of the next candidate to add, shared by every list; 1 while no fill runs.
    static int fillIndex;
    // Whether the last refreshData found a better piece in the bag, shared by every list.
    static bool betterFound;

private:
    void onTick();
    void stopFill();
    void onSelect(EquipListOneItem& row);

    int cur_hero_id = 0;
    int location = 0;
    int limitStand = 0;
    bool _filling = false;
    std::vector<std::shared_ptr<model::Item>> _candidates;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ListView> listview;
    std::shared_ptr<engine::ui::Widget> list_item_widget;
    std::shared_ptr<engine::ui::Label> tips_label;
    std::vector<std::shared_ptr<EquipListOneItem>> _rows;
    std::vector<std::shared_ptr<EquipListOneItem>> itemArr;
    widgets::GuideHooks _guide;
};

}  // namespace screens
