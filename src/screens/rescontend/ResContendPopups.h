#pragma once
// The small windows of the resource dungeons: the plunder result (what a won battle took, and on to placing
// guards), the star-up result (a guard before and after), the new guards (a contract card, then each new guard), the
// album totals, and the two rules windows.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/AbstView.h"
#include "model/rescontend/ResGuardData.h"

namespace screens {

// RES_CONTEND_OT_VIEW: the plunder result; its only way out leads to placing guards in the dungeon just taken.
class ResContendOTView : public framework::AbstView {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;

private:
    void onDispatch();
    int _dunId = 0;
    std::shared_ptr<engine::ui::ImageView> _image;
    std::shared_ptr<engine::ui::Label> _amount;
};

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
    model::ResGuardData _guardData;
    model::ResGuardData _lastData;
    std::shared_ptr<engine::ui::Widget> _root;
    std::vector<std::shared_ptr<engine::ui::ImageView>> _stars;
    std::vector<std::shared_ptr<engine::ui::ImageView>> _afterStars;
    std::array<int, 3> _showAttrs{};
    std::vector<std::pair<std::shared_ptr<engine::ui::Label>, std::shared_ptr<engine::ui::Label>>> _attrLabelList;
    std::shared_ptr<engine::ui::Label> _lAttrLabel, _rAttrLabel;
    std::shared_ptr<engine::Armature> _haloEffect, _guardArmature;
};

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

// RES_CONTEND_DF_RULE_VIEW and RES_CONTEND_RULE_VIEW: a fixed rules text.
class ResContendDFRuleView : public framework::AbstView {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
};
class ResContendRuleView : public framework::AbstView {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
};

// The guard rules and the contention rules, each a list of numbered points.
extern const char* const kGuardRulesText;
extern const char* const kContendRulesText;

}  // namespace screens
