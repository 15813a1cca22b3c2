#pragma once
// The resource dungeons' new guards: a contract card, then each new guard.

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "framework/AbstView.h"

namespace engine {
class Armature;
}
namespace engine::ui {
class ImageView;
class Label;
}  // namespace engine::ui

namespace screens {

// RES_CONTEND_NG_VIEW: the guards just won, one a touch after the contract card.
class ResContendNGView : public framework::AbstView {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void close() override;
    // Shows the next guard, or closes the window after the last.
    void _showDetail();

    [[nodiscard]] int showIndex() const { return _showIndex; }
    [[nodiscard]] std::size_t starsShown() const { return _stars.size(); }

private:
    std::vector<int> _showIds;
    int _showIndex = 1;
    std::array<int, 3> _showAttrs{};
    std::vector<std::shared_ptr<engine::ui::ImageView>> _stars;
    std::array<std::shared_ptr<engine::ui::Label>, 3> _attrLines;
    std::shared_ptr<engine::ui::ImageView> _contract;
    std::shared_ptr<engine::ui::Widget> _detail;
    std::shared_ptr<engine::ui::Label> _name, _level, _fc;
    std::shared_ptr<engine::Armature> _guardArmature, _haloEffect;
};

}  // namespace screens
