#pragma once
// A column of tab buttons with text labels, one per entry, on a menu node; exactly one tab is chosen. A tab not
// chosen shows "btn_down_8.png" with a dark label, the chosen one "btn_up_8.png" with a light label (each the
// other's pressed look). The strip is a menu: callers line it up and give it its touch priority.
//
//   auto tabs = widgets::CustomMenu::create();
//   tabs->setData({{"Gear"}, {"Consumable"}, {"Soul"}, {"Shard"}}, {this, &BagView::showTab});
//   tabs->alignItemsVerticallyWithPadding(12);

#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Run.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemToggle.h"

namespace widgets {

class CustomMenu : public engine::ui::Menu {
public:
    struct Entry {
        std::string txt;
    };
    using SelectCallback = base::Callback<void(int position)>;
    static constexpr int kLabelSize = 24;
    static constexpr engine::Color4 kLabelColor{118, 88, 80};
    static constexpr engine::Color4 kSelectedLabelColor{251, 241, 160};

    static std::shared_ptr<CustomMenu> create() { return std::make_shared<CustomMenu>(); }

    // Builds one tab per entry and chooses the first; a tap chooses a tab and then calls onSelect with its
    // position from 1. Style 1 is the only style.
    void setData(std::vector<Entry> entries, SelectCallback onSelect = {}, int style = 1);
    // Chooses a tab without calling onSelect; a position without a tab is logged and changes nothing.
    void setSelectedItem(int position);
    [[nodiscard]] int getSelectIdx() const { return cur_idx; }
    // Shows and enables every tab, then hides and disables the listed ones with their labels.
    void setHideByTbl(const std::vector<int>& positions);
    [[nodiscard]] std::shared_ptr<engine::ui::MenuItemToggle> getItemByIdx(int position) const;
    [[nodiscard]] std::shared_ptr<engine::ui::Label> labelOf(int position) const;
    void updateItemText(int position, std::string text);

    // One button scale for every strip, kept for callers; the strips leave their buttons at their frames' size.
    static void setBtnScalex(float scale);
    static void setBtnScaley(float scale);
    [[nodiscard]] static float btnScalex();
    [[nodiscard]] static float btnScaley();

private:
    void onTabTapped(engine::ui::MenuItemToggle& item);

    std::vector<std::shared_ptr<engine::ui::MenuItemToggle>> item_arr;
    std::vector<std::shared_ptr<engine::ui::Label>> label_arr;
    int cur_idx = 0;
    std::vector<Entry> _data;
    SelectCallback _onSelect;
};

}  // namespace widgets
