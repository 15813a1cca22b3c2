#pragma once
// The enhance-all dialog (EqmBatchPoweredView): a target level, from the lowest worn level + 1 up to the team
// level, with the gold it takes to raise every worn piece below it to it; minus, plus and Max move the target,
// OK asks the server. The target outlives the dialog and is worked out again at every opening.

#include <cstdint>
#include <memory>

#include "framework/WindowBase.h"

namespace engine::ui {
class Label;
}

namespace screens {

class EqmBatchPoweredView : public framework::WindowBase {
public:
    static constexpr const char* kLayout = "ui/equip/batch_powered/batch_powered.ExportJson";
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<EqmBatchPoweredView>(); }

    void init() override;
    void open() override;
    // Shows the target's cost: red above the player's gold, else yellow.
    void updateCostLabel();

    [[nodiscard]] static int target() { return _target; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& costLabel() const { return _cost; }

private:
    void onMinus();
    void onPlus();
    void onMax();
    void onOk();
    void onCancel();
    void showTarget();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Label> _level, _cost;
    std::int64_t _shownCost = 0;
    static inline int _target = 0;  // shared by the run
};

}  // namespace screens
