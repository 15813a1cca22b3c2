#pragma once
// The guard window's rows of guards: a guard of the Guard tab's list, and a guard of the Evolve and Album lists.

#include <array>
#include <functional>
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "model/rescontend/ResContendKeys.h"

namespace screens {

class ResContendGuardIcon;

// A guard of the Guard tab's list.
class GuardDefenseItem : public engine::ui::Widget {
public:
    GuardDefenseItem();
    static std::shared_ptr<GuardDefenseItem> create();
    void setData(const model::ResGuardData& guard);
    [[nodiscard]] const model::ResGuardData& getData() const { return _data; }
    // Kept for the window's calls; the mark stays hidden.
    void select(bool flag);
    [[nodiscard]] bool isSelected() const;
    [[nodiscard]] const std::shared_ptr<ResContendGuardIcon>& icon() const { return _icon; }

private:
    model::ResGuardData _data;
    std::shared_ptr<ResContendGuardIcon> _icon;
    std::shared_ptr<engine::ui::ImageView> _mark;
};

// A guard of the Evolve and Album lists: its plate, icon, name, and its grade with the card bar or its album lines.
class GuardListItem : public engine::ui::Widget {
public:
    explicit GuardListItem(bool album);
    void setData(const model::ResGuardData& guard);
    [[nodiscard]] const model::ResGuardData& getData() const { return _data; }
    void addTouchEvent(std::function<void(GuardListItem&)> fn) { _onTouch = std::move(fn); }
    void select(bool flag);
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& plate() const { return _plate; }
    [[nodiscard]] const std::shared_ptr<engine::ui::LoadingBar>& bar() const { return _bar; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& barText() const { return _barText; }

private:
    bool _album;
    model::ResGuardData _data;
    std::shared_ptr<engine::ui::Button> _plate;
    std::shared_ptr<ResContendGuardIcon> _icon;
    std::shared_ptr<engine::ui::Label> _name, _grade, _barText;
    std::shared_ptr<engine::ui::LoadingBar> _bar;
    std::array<std::shared_ptr<engine::ui::Label>, 2> _lines;
    std::function<void(GuardListItem&)> _onTouch;
};

// The rows of the Evolve list (with the grade and card bar) and of the Album list (with the album lines).
class GuardAdvanceItem : public GuardListItem {
public:
    GuardAdvanceItem() : GuardListItem(false) {}
    static std::shared_ptr<GuardAdvanceItem> create() { return std::make_shared<GuardAdvanceItem>(); }
};
class GuardIllustrateItem : public GuardListItem {
public:
    GuardIllustrateItem() : GuardListItem(true) {}
    static std::shared_ptr<GuardIllustrateItem> create() { return std::make_shared<GuardIllustrateItem>(); }
};

// The percent of a card bar: the cards held of the next star's, at most 100; a full bar when the next star costs
// no cards.
[[nodiscard]] double guardCardPercent(int currentExp, int totalExp);

}  // namespace screens
