#pragma once
// The tower window (Tower_Scene): every floor of the climb's difficulty stacked from the foot to the top, the
// difficulty and the resets left, and the rules, reset and exchange buttons. Built once for the run: its rows and
// its listeners stay, so it follows the model while closed too. Its state comes with the first opening of the
// run (and again after an opening whose request failed); after that each opening draws at once.

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/WindowBase.h"

namespace screens {

// The name of a tower difficulty, 1 to 3, as the campaign shows it; empty for any other.
std::string towerDiffName(int difficulty);

class TowerScene : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;
    void open() override;
    void close() override;

    // Draws the window from the model; animate after a tower battle.
    void update(bool animate = false);

    [[nodiscard]] const std::shared_ptr<engine::ui::ListView>& list() const { return _list; }
    [[nodiscard]] bool isScrollLocked() const { return _scrollLocked; }

    // The partial list's scroll handler: at either end a floor is added. No list is given it.
    void onPartialScroll(engine::ui::ScrollView& view, engine::ui::ScrollEvent event);

private:
    void onDesc();
    void onReset();
    void onExchange();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ListView> _list;
    std::shared_ptr<engine::ui::Label> _resets;
    std::shared_ptr<engine::ui::Label> _diff;
    bool _scrollLocked = false;
};

}  // namespace screens
