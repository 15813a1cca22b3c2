#pragma once
// The window of a menu and a panel, which the holiday window and the reward centre both are: a title, a list of
// entries, and a panel that shows the picked entry's view; and the look of an entry of that list: its icon and
// title over a background that shows whether its view is the one shown, and a pulsing red dot while it has
// something to claim.

#include <memory>
#include <string_view>

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/WindowBase.h"
#include "screens/town/NewsTipPoint.h"

namespace screens {

class MenuPanelWindow : public framework::WindowBase {
public:
    [[nodiscard]] const std::shared_ptr<engine::ui::ListView>& menu() const { return _menu; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& panel() const { return _panel; }

protected:
    // Loads the entries' sheets and the layout, finds its menu "list_menu", title "lab_title" and panel
    // "panel_view", and lets its "btn_close" close the window of that key.
    void buildMenuPanel(const char* layout, std::string_view key);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ListView> _menu;
    std::shared_ptr<engine::ui::Label> _title;
    std::shared_ptr<engine::ui::Widget> _panel;
};

// An entry of a menu-and-panel window's menu, a cell of the kind that its window's cache keeps.
template <class Cell>
class MenuPanelItem : public Cell {
public:
    static constexpr int kTipTag = 2866;

    // true: the shown entry's background; false: the plain one.
    void setBright(bool picked) {
        img_bg->loadTexture(picked ? "bg_10.png" : "btn_up_7.png", engine::Insets{14, 14, 14, 14});
    }
    void showNewsTip() {
        auto tip = std::dynamic_pointer_cast<NewsTipPoint>(this->childByTag(kTipTag));
        if (!tip) {
            tip = NewsTipPoint::create();
            tip->setTag(kTipTag);
            tip->setPosition(engine::Vec2{210, 100});
            this->addChild(tip, 2);
        }
        tip->playAct();
    }
    void hideNewsTip() {
        if (auto tip = this->childByTag(kTipTag)) tip->removeFromParent();
    }
    [[nodiscard]] bool hasNewsTip() const { return this->childByTag(kTipTag) != nullptr; }

    int key = 0;
    bool is_init = false;

protected:
    // Builds the entry of that id from the menu's row template: it is named "<prefix>_menu_<id>", and its
    // background, "<prefix>_tab_<id>", takes the touches.
    void buildEntry(const engine::ui::Widget& rowTemplate, const char* prefix, int id) {
        key = id;
        this->setName(base::formatText("%s_menu_%d", prefix, id));
        this->setContentSize({230, 116});
        _content = rowTemplate.clone();
        _content->setPosition(0, 0);
        this->addChildWidget(_content);
        img_bg = _content->template get<engine::ui::ImageView>("img_bg");
        img_icon = _content->template get<engine::ui::ImageView>("img_icon");
        lab_title = _content->template get<engine::ui::Label>("lab_title");
        img_bg->setName(base::formatText("%s_tab_%d", prefix, id));
        img_bg->setTouchEnabled(true);
    }

    std::shared_ptr<engine::ui::Widget> _content;
    std::shared_ptr<engine::ui::ImageView> img_bg;
    std::shared_ptr<engine::ui::ImageView> img_icon;
    std::shared_ptr<engine::ui::Label> lab_title;
};

}  // namespace screens
