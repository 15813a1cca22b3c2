#pragma once
// The resource dungeons' album totals.

#include <array>
#include <memory>

#include "framework/AbstView.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace screens {

// RES_CONTEND_ATTR_VIEW: the summed album bonus; any touch closes it.
class ResContendAllISView : public framework::AbstView {
public:
    static constexpr int kLines = 13;
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    [[nodiscard]] const std::array<std::shared_ptr<engine::ui::Label>, kLines>& lines() const { return _lines; }

private:
    std::array<std::shared_ptr<engine::ui::Label>, kLines> _lines;
    std::shared_ptr<engine::ui::Label> _none;  // said when no line is written
};

}  // namespace screens
