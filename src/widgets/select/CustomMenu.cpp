/*
 * Builds a toggle and a label for each entry and keeps them in two parallel lists, where position
 * p, counted from 1, is index p - 1. Taps and outside calls both choose through setSelectedItem,
 * which resets the old tab, marks the new one and records it in cur_idx. Until setData has run, no
 * position has a tab.
 */
#include "widgets/select/CustomMenu.h"

#include "framework/Log.h"

namespace widgets {

namespace {

// The frames of style 1: a tab not chosen, and the chosen one.
constexpr const char* kNotChosen = "btn_down_8.png";
constexpr const char* kChosen = "btn_up_8.png";

// The button scale shared by every strip of the run.
struct ButtonScale : base::Singleton<ButtonScale> {
    float x = 1;
    float y = 1;

private:
    friend base::Singleton<ButtonScale>;
    ButtonScale() = default;
};

}  // namespace

void CustomMenu::setData(std::vector<Entry> entries, SelectCallback onSelect, int /*style*/) {
    _data = std::move(entries);
    _onSelect = std::move(onSelect);
    for (std::size_t i = 0; i < _data.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        // State 0 is the look of a tab not chosen and state 1 that of the chosen one;
        // setSelectedItem relies on this order.
        auto toggle = engine::ui::MenuItemToggle::create({{kNotChosen, kChosen}, {kChosen, kNotChosen}},
                                                         {this, &CustomMenu::onTabTapped});
        auto label = engine::ui::Label::create(
            _data[i].txt, {.size = kLabelSize, .color = kLabelColor, .hAlign = engine::ui::HAlign::Center});
        label->setAnchorPoint({0.5F, 0.5F});
        label->setPosition(toggle->contentSize().width / 2, toggle->contentSize().height / 2);
        toggle->addChild(label, 1);
        // The position doubles as the item's tag, which onTabTapped reads back to learn which tab
        // was tapped.
        addItem(toggle, 1, position);
        item_arr.push_back(toggle);
        label_arr.push_back(label);
    }
    setSelectedItem(1);
}

void CustomMenu::onTabTapped(engine::ui::MenuItemToggle& item) {
    const int position = item.tag();
    // The choice is made before the callback runs, so a callback that asks getSelectIdx gets the
    // new position.
    setSelectedItem(position);
    if (_onSelect) _onSelect(position);
}

void CustomMenu::setSelectedItem(int position) {
    auto item = getItemByIdx(position);
    if (!item) {
        framework::cclog("Index button does not exist");
        return;
    }
    // On the first choice cur_idx is 0 and finds no tab. The old tab is reset before the new one
    // is marked; the other way round, choosing the current tab again would leave it looking
    // unchosen.
    if (auto chosen = getItemByIdx(cur_idx)) {
        chosen->setSelectedIndex(0);
        chosen->setEnabled(true);
        labelOf(cur_idx)->setTextColor(kLabelColor);
    }
    item->setSelectedIndex(1);
    // The chosen tab is disabled so that a tap cannot choose it a second time.
    item->setEnabled(false);
    labelOf(position)->setTextColor(kSelectedLabelColor);
    cur_idx = position;
}

// Every call starts from all tabs shown, so lists do not add up: {2} followed by {3} hides only
// the third tab, and an empty list hides none. Positions without a tab are passed over.
void CustomMenu::setHideByTbl(const std::vector<int>& positions) {
    for (std::size_t i = 0; i < item_arr.size(); ++i) {
        item_arr[i]->setVisible(true);
        item_arr[i]->setEnabled(true);
        label_arr[i]->setVisible(true);
    }
    for (int position : positions) {
        if (auto item = getItemByIdx(position)) {
            item->setVisible(false);
            item->setEnabled(false);
            labelOf(position)->setVisible(false);
        }
    }
}

// With four tabs, position 4 gives index 3, while 0 and 5 give null.
std::shared_ptr<engine::ui::MenuItemToggle> CustomMenu::getItemByIdx(int position) const {
    if (position < 1 || position > static_cast<int>(item_arr.size())) return nullptr;
    return item_arr[static_cast<std::size_t>(position - 1)];
}

std::shared_ptr<engine::ui::Label> CustomMenu::labelOf(int position) const {
    if (position < 1 || position > static_cast<int>(label_arr.size())) return nullptr;
    return label_arr[static_cast<std::size_t>(position - 1)];
}

void CustomMenu::updateItemText(int position, std::string text) {
    if (auto label = labelOf(position)) label->setText(std::move(text));
}

void CustomMenu::setBtnScalex(float scale) {
    ButtonScale::getInstance().x = scale;
}
void CustomMenu::setBtnScaley(float scale) {
    ButtonScale::getInstance().y = scale;
}
float CustomMenu::btnScalex() {
    return ButtonScale::getInstance().x;
}
float CustomMenu::btnScaley() {
    return ButtonScale::getInstance().y;
}

}  // namespace widgets
