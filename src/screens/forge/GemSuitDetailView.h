#pragma once
// The gem set of a hero's gear (GemSuitDetailView): given the lowest gem level and the gem count, the set level
// reached with its bonus in per cent, the progress toward the next set and the attributes of both sets; any tap
// closes it. No window key opens it, and the game defines no gem sets: with none above it the set reached is the
// top one, at no bonus.

#include <memory>

#include "framework/WindowBase.h"

namespace engine::ui {
class DigitLabel;
class Label;
class LoadingBar;
}  // namespace engine::ui

namespace screens {

struct GemSuitParams {
    int min_gem_lv = 0;
    int gem_count = 0;
};

class GemSuitDetailView : public framework::WindowBase {
public:
    static constexpr const char* kLayout = "ui/equip/gem_suit_detail/gem_suit_detail.ExportJson";
    static constexpr int kAttrs = 4;
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GemSuitDetailView>(); }

    void init() override;
    void open() override;

    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& levelLabel() const { return lab_level; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& topLabel() const { return lab_top; }

private:
    void onAnyTap();

    std::shared_ptr<engine::ui::Widget> _layout, panel_next;
    std::shared_ptr<engine::ui::Label> lab_level, lab_progress, lab_num, lab_top;
    std::shared_ptr<engine::ui::LoadingBar> bar;
    std::shared_ptr<engine::ui::DigitLabel> _ratio;
};

}  // namespace screens
