#pragma once
// Ties buttons that a window's layout already holds into a group in which exactly one is chosen: a touch released
// on one chooses it and releases the one chosen before. The chosen radio shows focused and takes no touches.
//
//   auto difficulty = widgets::RadioGroup::create();
//   difficulty->addRadio({layout.get<ui::Button>("btn_normal"), layout.get<ui::Button>("btn_nightmare")});
//   difficulty->addChangeEventListener({this, &DungeonView::onDifficulty});
//   difficulty->setFocusedWithIndex(1);

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"
#include "engine/ui/Widget.h"

namespace widgets {

class RadioGroup : public base::Owner {
public:
    // The class's own name, as the group reports itself.
    static constexpr std::string_view kClassName = "RaidoGroup";
    using ChangeListener = base::Callback<void()>;
    using TouchListener = engine::ui::Widget::TouchCallback;
    using RadioPtr = std::shared_ptr<engine::ui::Widget>;

    static std::shared_ptr<RadioGroup> create() { return std::make_shared<RadioGroup>(); }

    // Appends each widget whose name the group does not hold yet, and listens to its touches.
    void addRadio(std::initializer_list<RadioPtr> radios);
    void addRadio(const RadioPtr& radio) { addRadio({radio}); }
    // Takes the radios of those names out of the group; a chosen one leaves the group unchosen.
    void removeRadio(std::initializer_list<RadioPtr> radios);

    // Chooses the radio of that name; a name the group lacks clears the choice. True when the choice changed.
    bool setFocused(std::string_view name);
    // Chooses the radio at a position from 1; nothing when there is none.
    void setFocusedWithIndex(int position);
    // Whether the radio at a position takes touches; the chosen one stays untouchable.
    void setRadioEnabled(int position, bool enabled);
    // Whether every radio takes touches, the chosen one too.
    void setEnabled(bool enabled);

    // Replaces the listener called after every change of the choice.
    void addChangeEventListener(ChangeListener listener) { _changeEventListener = std::move(listener); }
    // Replaces the listener that gets every touch event of every radio, after the group has handled it.
    void addTouchEventListener(TouchListener listener) { _touchEventListener = std::move(listener); }

    [[nodiscard]] RadioPtr getSelectedRadio() const { return _selectedRadio; }
    // The chosen radio's position from 1; 0 when none is chosen.
    [[nodiscard]] int getSelectedIndex() const { return _selectedIndex; }
    [[nodiscard]] RadioPtr getRadioWithIndex(int position) const;
    [[nodiscard]] const std::vector<RadioPtr>& radios() const { return _radioList; }

    // Drops both listeners and the radios.
    void dispose();

private:
    void _internalTouchFunc(engine::ui::Widget& sender, engine::ui::TouchEventType type);
    [[nodiscard]] int positionOf(std::string_view name) const;

    std::vector<RadioPtr> _radioList;
    TouchListener _touchEventListener;
    ChangeListener _changeEventListener;
    RadioPtr _selectedRadio;
    int _selectedIndex = 0;
};

}  // namespace widgets
