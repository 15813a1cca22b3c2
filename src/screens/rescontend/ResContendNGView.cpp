/*
 * Shows newly won guards one at a time behind a contract card. init() builds the widgets and touch
 * handlers, open() queues the guard ids from the window's parameters and puts the card in front,
 * and the first touch swaps the card for the detail panel. From then on each touch runs
 * _showDetail(), which draws the guard at _showIndex and moves the index on, until it passes the
 * end of _showIds and the window is closed. close() puts the index and queue back for the next
 * opening.
 */
#include "screens/rescontend/ResContendNGView.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/ComResMgr.h"
#include "framework/HelperLayout.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/EffectManager.h"
#include "model/core/AttrHelper.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/hero/HeroManager.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/rescontend/ResContendManager.h"
#include "screens/rescontend/ResContendLook.h"
#include "screens/rescontend/ResContendPopupParts.h"
#include "widgets/OutlinedText.h"

namespace screens {

namespace {

namespace A = model::AttrHelper;
constexpr engine::Color4 kBrown{118, 74, 40};

}  // namespace

std::shared_ptr<framework::WindowBase> ResContendNGView::create() {
    return std::make_shared<ResContendNGView>();
}

void ResContendNGView::init() {
    framework::ComResMgr::getInstance().loadResWithPlist(contendpopup::kPopupSheet);
    // Order of the attribute lines from the top; _showDetail() pairs _showAttrs[k] with
    // _attrLines[k], so both arrays must keep the same length.
    _showAttrs = {A::hp, A::atk, A::pdef};
    _initWidget("ui/res_contend/res_contend_ng.json");
    _contract = _getWidget<engine::ui::ImageView>("image_contract");
    _detail = _getWidget<engine::ui::Widget>("image_detail");
    _name = _getWidget<engine::ui::Label>("label_name");
    _level = _getWidget<engine::ui::Label>("label_level");
    _fc = _getWidget<engine::ui::Label>("label_fc");
    for (std::size_t k = 0; k < _attrLines.size(); ++k) {
        auto line = widgets::outlinedLabel(24, kBrown);
        line->setTextColor(engine::Color4{251, 241, 160});
        line->setAnchorPoint({0, 0.5F});
        // Lines run downwards 36 apart: y is 210, 174 and 138 for k = 0, 1 and 2.
        line->setPosition(70, 210 - 36 * static_cast<float>(k));
        _detail->addChildWidget(line);
        _attrLines[k] = line;
    }
    _haloEffect = framework::EffectManager::getInstance().createUIAnimate("qiyueyaojingtexiao");
    _haloEffect->setPosition(260, 350);
    // Child order 1 here and 2 for the figure in _showDetail() keep the halo behind the guard.
    _detail->addChild(_haloEffect, 1);
    // Both act at the start of the touch.
    _contract->addTouchEventListener({*this, "contract", [this](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                          if (type != engine::ui::TouchEventType::Began) return;
                                          _contract->setVisible(false);
                                          _contract->setTouchEnabled(false);
                                          _detail->setVisible(true);
                                          _detail->setTouchEnabled(true);
                                          _showDetail();
                                      }});
    _detail->addTouchEventListener({*this, "detail", [this](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                        if (type == engine::ui::TouchEventType::Began) _showDetail();
                                    }});
}

void ResContendNGView::open() {
    const auto params = paramsOr<model::ResContendNewGuardParams>();
    // Ids are appended, so a second open() without a close() between them queues its guards behind
    // those still waiting.
    _showIds.insert(_showIds.end(), params.guardIds.begin(), params.guardIds.end());
    _contract->setVisible(true);
    _contract->setTouchEnabled(true);
    _detail->setVisible(false);
    _detail->setTouchEnabled(false);
    framework::Helper::adjustPosX({_level, _name}, _level->position().x, 10);
    framework::Notifier::getInstance().dispatchCmd(GuideEvent::Main, std::vector<int>{model::GuideCondType::Get});
}

// Draws one guard per call. The old stars and figure are taken off before new ones are added,
// since both are created afresh each time.
void ResContendNGView::_showDetail() {
    // _showIndex counts from 1. With two guards it is 3 after the second has been shown, so the
    // next touch closes the window; an empty queue closes on the first touch.
    if (_showIndex < 1 || _showIndex > static_cast<int>(_showIds.size())) {
        framework::WindowCtrl::getInstance().close(CmdName::RES_CONTEND_NG_VIEW);
        return;
    }
    const int guardId = _showIds[static_cast<std::size_t>(_showIndex - 1)];
    const auto* guard = model::ResContendManager::getInstance().getGuardData(guardId);
    for (const auto& star : _stars)
        star->removeFromParent();
    _stars.clear();
    if (!guard) {
        base::log::warn("ResContend >> new guard {} has no template: shown without its record", guardId);
        _name->setText("");
        // Advancing here as well lets the next touch reach the following guard instead of meeting
        // the same id again.
        ++_showIndex;
        return;
    }
    for (int i = 0; i < guard->stars; ++i) {
        auto star = engine::ui::ImageView::create("golden_star.png");
        star->setScale(0.6F);
        // Centres the row on x = 260 with stars 40 apart: three stars stand at 220, 260 and 300, a
        // single one at 260.
        star->setPosition(260 - 20 * static_cast<float>(guard->stars - 1) + 40 * static_cast<float>(i), 470);
        _detail->addChildWidget(star);
        _stars.push_back(std::move(star));
    }
    for (std::size_t k = 0; k < _attrLines.size(); ++k) {
        const std::string name(A::getAttrNameByFlag(_showAttrs[k]));
        _attrLines[k]->setText(
            base::formatText("%s: %d", name.c_str(), static_cast<int>(resGuardAttr(guard->attrData, _showAttrs[k]))));
    }
    _name->setText(guard->name);
    _level->setText(base::formatText("Lv.%d", guard->level));
    _fc->setText(base::formatText("Power:  %d", model::HeroManager::calHeroAttrFc(guard->attrData)));
    framework::Helper::adjustPosX({_level, _name}, _level->position().x, 10);
    if (_guardArmature) {
        _guardArmature->getAnimation().stop();
        _guardArmature->removeFromParent();
    }
    _haloEffect->getAnimation().playWithIndex(0);
    // May be null for a model without a figure; the halo then plays alone.
    _guardArmature = contendpopup::standingModel(guard->modelId);
    if (_guardArmature) {
        _guardArmature->setPosition(260, 270);
        _detail->addChild(_guardArmature, 2);
    }
    ++_showIndex;
}

// The stars may stay: open() hides the panel and the next _showDetail() removes them.
void ResContendNGView::close() {
    _showIndex = 1;
    _showIds.clear();
    if (_guardArmature) {
        _guardArmature->getAnimation().stop();
        _guardArmature->removeFromParent();
        _guardArmature.reset();
    }
    _haloEffect->getAnimation().stop();
}

}  // namespace screens
