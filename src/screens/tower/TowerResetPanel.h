#pragma once
// The reset window (Tower_Scene_ResetPanel): the choice of the difficulty at which the new climb starts, among
// those unlocked. The choice made last stays selected at the next opening of the run.

#include <array>
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/WindowBase.h"

namespace screens {

class TowerResetPanel : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();

    void init() override;

    [[nodiscard]] int selected() const { return _selected; }

private:
    void onDiff(int difficulty);
    void onOk();

    int _selected = 1;
    std::array<std::shared_ptr<engine::ui::Button>, 3> _buttons;
    std::array<std::shared_ptr<engine::ui::ImageView>, 3> _marks;
};

}  // namespace screens
