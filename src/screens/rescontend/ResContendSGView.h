/*
 * Declares the window that sets two states of one guard side by side. Init makes the lasting
 * widgets, open copies both states and fills the columns, and close drops the figure; the two
 * const accessors read back what is on show.
 */
#pragma once
// The resource dungeons' star-up result: a guard before and after.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/AbstView.h"
#include "model/rescontend/ResGuardData.h"

namespace engine {
// Forward declarations are enough here, as the members only hold shared pointers to these types.
class Armature;
}
namespace engine::ui {
class ImageView;
class Label;
}  // namespace engine::ui

namespace screens {

// RES_CONTEND_SG_VIEW: the star-up result, built without a layout.
class ResContendSGView : public framework::AbstView {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void close() override;

    [[nodiscard]] std::vector<std::string> rowTexts() const;
    [[nodiscard]] int starsShown(bool after) const;

private:
    void removeModel();
    // The state after the star-up; _lastData is the one before.
    model::ResGuardData _guardData;
    model::ResGuardData _lastData;
    std::shared_ptr<engine::ui::Widget> _root;
    std::vector<std::shared_ptr<engine::ui::ImageView>> _stars;
    // The right-hand part of _stars, held a second time so that the sides can be counted apart.
    std::vector<std::shared_ptr<engine::ui::ImageView>> _afterStars;
    std::array<int, 3> _showAttrs{};
    // Left and right label per attribute row, from the top.
    std::vector<std::pair<std::shared_ptr<engine::ui::Label>, std::shared_ptr<engine::ui::Label>>> _attrLabelList;
    std::shared_ptr<engine::ui::Label> _lAttrLabel, _rAttrLabel;
    std::shared_ptr<engine::Armature> _haloEffect, _guardArmature;
};

}  // namespace screens
