#pragma once
// The bag window (BACKPACK_VIEW): the bag's items as a grid of icons, four to a row, under five tabs, beside the
// detail panel of the item tapped last. Icons are plain sprites in four sprite batches (backgrounds, pictures,
// borders, shard marks), a tap is found by cell arithmetic, one icon is kept per item id for the window's life, and
// count, pack and level labels are taken from pools that never shrink, only near the visible part of the grid.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/ScrollMotion.h"
#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"
#include "widgets/guide/GuideHooks.h"

namespace engine {
class Node;
class Sprite;
class SpriteBatch;
namespace ui {
class ImageView;
class Label;
class ScrollView;
}  // namespace ui
}  // namespace engine
namespace model {
class Item;
}
namespace widgets {
class CustomMenu;
}

namespace screens {

class BackpackIcon;
class ItemInfoView;

class BackPackView : public framework::WindowBase {
public:
    static constexpr int DefaultIconNum = 4;
    static constexpr float DefaultIconWidth = 105;
    static constexpr float DefaultIconHeight = 115;
    static constexpr float DefaultScrollHeight = 430;
    static constexpr const char* kLayout = "ui/backpack/backpack_base/backpack_base.ExportJson";

    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<BackPackView>(); }

    void init() override;
    void open() override;
    void close() override;
    void extTouch(bool enabled) override;
    void extTouchPriority(int priority) override;

    // Chooses a tab (1 All, 2 Gear, 3 Consumable, 4 Soul, 5 Shard) and lays it out.
    void showTab(int tab);
    void showNumLabel();
    [[nodiscard]] static std::string getIconPosKey(double row, double column);

    // For tests and the guide: the icon in a cell, the detail panel, the current tab and the grid.
    [[nodiscard]] std::shared_ptr<BackpackIcon> iconAt(int row, int column) const;
    [[nodiscard]] const std::shared_ptr<ItemInfoView>& infoView() const { return item_info_view; }
    [[nodiscard]] int currentTab() const { return _tab.value_or(1); }
    [[nodiscard]] const std::shared_ptr<engine::ui::ScrollView>& scrollView() const { return item_scroll_view; }
    [[nodiscard]] std::size_t labelsShown() const;
    [[nodiscard]] std::size_t iconsShown() const { return icon_pos_dic.size(); }
    // Taps the grid where the world point lies, as a finger lifted there would.
    void tapGridAt(engine::Vec2 world);

private:
    // Where the guide points at the first item of the guided kind in the grid, when it is laid out.
    [[nodiscard]] std::optional<widgets::GuideSpot> guidedItemSpot() const;
    widgets::GuideHooks _guide;
    void layoutIds(const std::vector<int>& ids, bool all);
    void onTab(int tab);
    void onGridTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    void onScroll(engine::ui::ScrollView& view, engine::ui::ScrollEvent event);
    void onBagInit();
    void onBagAdd(const std::map<int, std::shared_ptr<model::Item>>& added);
    void onBagUpdate(const std::vector<int>& ids);
    void onBagDel(const std::vector<int>& ids);
    std::shared_ptr<BackpackIcon> iconOf(const std::shared_ptr<model::Item>& item);
    std::shared_ptr<engine::ui::Label> poolLabel(std::vector<std::shared_ptr<engine::ui::Label>>& pool,
                                                 std::size_t& used);
    void removeInfoView();
    void setIconShown(BackpackIcon& icon, bool shown);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ScrollView> item_scroll_view;
    std::shared_ptr<engine::ui::ImageView> img_nothing;
    std::shared_ptr<engine::ui::Widget> lab_nothing;
    std::shared_ptr<widgets::CustomMenu> _menu;
    std::shared_ptr<engine::Node> _iconLayer;
    std::shared_ptr<engine::SpriteBatch> item_bg_batch_node, item_icon_batch_node, item_border_batch_node,
        ext_img_batch_node;
    std::shared_ptr<engine::Node> label_batch_node;
    std::shared_ptr<engine::Sprite> _select;
    std::shared_ptr<ItemInfoView> item_info_view;
    std::unordered_map<int, std::shared_ptr<BackpackIcon>> itemIconDic;
    std::unordered_map<std::string, std::shared_ptr<BackpackIcon>> icon_pos_dic;
    std::vector<std::shared_ptr<engine::ui::Label>> num_label_arr, gift_label_arr, eqm_lv_label_arr;
    std::vector<std::shared_ptr<BackpackIcon>> _placed;  // the icons laid out, in their places' order
    int _bandFirst = 0, _bandLast = 0;                   // the places drawn now
    std::optional<int> _tab;
    float _contentHeight = DefaultScrollHeight;
};

}  // namespace screens
