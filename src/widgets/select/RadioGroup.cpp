/*
 * Keeps the radios in a list and the choice as a pointer with its matching position, 0 standing
 * for none. Radios are told apart by name, so touches and calls by position both end in setFocused
 * with a name. That method moves focus and touchability from the old radio to the new one and then
 * tells the change listener.
 */
#include "widgets/select/RadioGroup.h"

namespace widgets {

void RadioGroup::addRadio(std::initializer_list<RadioPtr> radios) {
    for (const auto& radio : radios) {
        if (!radio || positionOf(radio->name()) > 0) continue;
        _radioList.push_back(radio);
        radio->addTouchEventListener(this, &RadioGroup::_internalTouchFunc);
    }
}

void RadioGroup::removeRadio(std::initializer_list<RadioPtr> radios) {
    for (const auto& radio : radios) {
        if (!radio) continue;
        const int position = positionOf(radio->name());
        if (position == 0) continue;
        // This copy keeps the radio alive past the erase, for the comparison below.
        auto leaving = _radioList[static_cast<std::size_t>(position - 1)];
        leaving->addTouchEventListener(TouchListener{});
        _radioList.erase(_radioList.begin() + position - 1);
        // The choice must be one of the group's radios, and its position follows the list.
        if (leaving == _selectedRadio) {
            _selectedRadio = nullptr;
            _selectedIndex = 0;
        } else if (_selectedRadio) {
            // With the third radio chosen, taking out the first moves the choice to position 2.
            _selectedIndex = positionOf(_selectedRadio->name());
        }
    }
}

int RadioGroup::positionOf(std::string_view name) const {
    for (std::size_t i = 0; i < _radioList.size(); ++i)
        if (_radioList[i]->name() == name) return static_cast<int>(i) + 1;
    return 0;
}

// The old choice is released before the new name is looked up, so an unknown name clears it and
// still counts as a change. Going from one radio to another calls the listener once, not twice.
bool RadioGroup::setFocused(std::string_view name) {
    bool changed = false;
    if (_selectedRadio) {
        if (_selectedRadio->name() == name) return false;
        _selectedRadio->setTouchEnabled(true);
        _selectedRadio->setFocused(false);
        _selectedRadio = nullptr;
        _selectedIndex = 0;
        changed = true;
    }
    if (const int position = positionOf(name); position > 0) {
        _selectedRadio = _radioList[static_cast<std::size_t>(position - 1)];
        _selectedRadio->setFocused(true);
        _selectedRadio->setTouchEnabled(false);
        _selectedIndex = position;
        changed = true;
    }
    // Called last, when pointer and position already agree, so the listener can read the new
    // choice.
    if (changed && _changeEventListener) _changeEventListener();
    return changed;
}

void RadioGroup::setFocusedWithIndex(int position) {
    if (auto radio = getRadioWithIndex(position)) setFocused(radio->name());
}

void RadioGroup::setRadioEnabled(int position, bool enabled) {
    auto radio = getRadioWithIndex(position);
    // Only enabling is refused for the chosen radio; disabling it goes through.
    if (!radio || (enabled && radio == _selectedRadio)) return;
    radio->setTouchEnabled(enabled);
}

void RadioGroup::setEnabled(bool enabled) {
    for (const auto& radio : _radioList)
        radio->setTouchEnabled(enabled);
}

RadioGroup::RadioPtr RadioGroup::getRadioWithIndex(int position) const {
    if (position < 1 || position > static_cast<int>(_radioList.size())) return nullptr;
    return _radioList[static_cast<std::size_t>(position - 1)];
}

void RadioGroup::_internalTouchFunc(engine::ui::Widget& sender, engine::ui::TouchEventType type) {
    // Only a finished touch chooses. The outer listener runs afterwards and so sees the group with
    // its new choice.
    if (type == engine::ui::TouchEventType::Ended) setFocused(sender.name());
    if (_touchEventListener) _touchEventListener(sender, type);
}

// Clears the choice without calling the change listener, which is dropped first.
void RadioGroup::dispose() {
    _touchEventListener = {};
    _changeEventListener = {};
    for (const auto& radio : _radioList)
        radio->addTouchEventListener(TouchListener{});
    _radioList.clear();
    _selectedRadio = nullptr;
    _selectedIndex = 0;
}

}  // namespace widgets
