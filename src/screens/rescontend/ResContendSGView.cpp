/*
 * Shows a guard before and after a star-up in two columns, with arrows between them. The window
 * has no layout file: init builds the panel, halo, arrows, empty labels and button once, and open
 * fills them from the two guard states in its parameters. Stars and the standing figure differ in
 * number or model, so open removes the old ones and makes them anew. Closing removes the figure
 * and stops the halo, while the built frame stays for the next opening.
 */
#include "screens/rescontend/ResContendSGView.h"

#include <array>

#include "base/Format.h"
#include "engine/armature/Armature.h"
#include "engine/render/ColorLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/ComResMgr.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/EffectManager.h"
#include "model/core/AttrHelper.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/rescontend/ResContendManager.h"
#include "screens/rescontend/ResContendLook.h"
#include "screens/rescontend/ResContendPopupParts.h"
#include "widgets/OutlinedText.h"

namespace screens {

namespace {

namespace A = model::AttrHelper;
constexpr engine::Color4 kYellow{255, 228, 0};
constexpr float kSgModelY = 470;
constexpr float kSgTitleY = 360;
// Rows go down from here by kSgRowGap: stars at 310, growth at 270, then HP, ATK and DEF at 230,
// 190 and 150.
constexpr float kSgFirstRowY = 310;
constexpr float kSgRowGap = 40;
constexpr float kSgSide = 40;
constexpr float kSgStarGap = 30;
// The panel that holds the figure, the title and the rows, clear of the station's window behind.
constexpr engine::Size kSgPanelSize{460, 490};
// The panel's centre. With a height of 490 it reaches from 95 to 585, which takes in the lowest
// row at 150 and the title at 360.
constexpr float kSgPanelY = 340;
// Width of the border kept unstretched on all four sides when the panel texture is enlarged.
constexpr float kSgPanelRim = 22;

}  // namespace

std::shared_ptr<framework::WindowBase> ResContendSGView::create() {
    return std::make_shared<ResContendSGView>();
}

// Builds what does not depend on the guard. The labels made here stay empty until open writes
// them.
void ResContendSGView::init() {
    // Loaded first, because the images below are taken from sheets by name.
    framework::ComResMgr::getInstance().loadResWithPlist(contendpopup::kPopupSheet);
    if (shadow) shadow->setOpacity(210);
    _showAttrs = {A::pdef, A::atk, A::hp};
    _initLayer();
    _root = engine::ui::Widget::create();
    _root->setContentSize({960, 640});
    _root->setTouchEnabled(true);  // a tap beside the result stays with the window, short of the town below
    _widgetGroup->addWidget(_root);
    const float centre = 480;
    auto panel = engine::ui::ImageView::create();
    panel->loadTexture("panel.png", engine::Insets{kSgPanelRim, kSgPanelRim, kSgPanelRim, kSgPanelRim});
    panel->setContentSize(kSgPanelSize);
    panel->setPosition(centre, kSgPanelY);
    panel->setTouchEnabled(false);
    _root->addChildWidget(panel);
    _haloEffect = framework::EffectManager::getInstance().createUIAnimate("qiyueyaojingtexiao");
    _haloEffect->setPosition(centre, kSgModelY);
    // The halo lies at order 1 and the figure is later added at 2, so the guard stands in front of
    // its glow.
    _root->addChild(_haloEffect, 1);
    auto title = engine::ui::Label::create("Successful", widgets::outlinedText(26, kYellow, "title"));
    title->setPosition(centre, kSgTitleY);
    _root->addChildWidget(title);
    // One arrow for each of the five rows, stars included.
    for (int row = 0; row < 5; ++row) {
        auto arrow = engine::ui::ImageView::create("btn_up_12.png");
        arrow->setRotation(90);
        arrow->setScale(0.85F);
        arrow->setPosition(centre, kSgFirstRowY - kSgRowGap * static_cast<float>(row));
        _root->addChildWidget(arrow);
    }
    // Makes a label that grows away from the arrow: the left column ends at x 440 and the right
    // one starts at 520, so longer numbers never run into the middle.
    const auto sideLabel = [&](int row, bool right) {
        auto made = widgets::outlinedLabel(20, engine::Color4{251, 241, 160});
        made->setAnchorPoint({right ? 0.0F : 1.0F, 0.5F});
        made->setPosition(centre + (right ? kSgSide : -kSgSide), kSgFirstRowY - kSgRowGap * static_cast<float>(row));
        _root->addChildWidget(made);
        return made;
    };
    _lAttrLabel = sideLabel(1, false);
    _rAttrLabel = sideLabel(1, true);
    // Rows 2 to 4, after stars and growth. The list order must stay the same as topDown in open,
    // since the texts are matched to it by index.
    for (int k = 0; k < 3; ++k) {
        // From the top: HP, ATK, DEF.
        _attrLabelList.emplace_back(sideLabel(2 + k, false), sideLabel(2 + k, true));
    }
    auto ok = engine::ui::Button::create();
    dressResButton(*ok, "OK", {140, 52}, 20);
    ok->setName("button_ok");
    // Right of the guard window's own buttons, which show dimmed behind the result.
    ok->setPosition(centre + 380, 70);
    ok->onTap({*this, "ok", [] { framework::WindowCtrl::getInstance().close(CmdName::RES_CONTEND_SG_VIEW); }});
    _root->addChildWidget(ok);
}

// Does nothing when there is no figure, so open and close can both call it without checking. The
// animation is stopped before the figure leaves its parent.
void ResContendSGView::removeModel() {
    if (!_guardArmature) return;
    _guardArmature->getAnimation().stop();
    _guardArmature->removeFromParent();
    _guardArmature.reset();
}

// Can run again on the same window: the former figure and stars are taken away first, otherwise
// they would pile up under _root.
void ResContendSGView::open() {
    const auto params = paramsOr<model::ResContendShowGuardParams>();
    _guardData = params.gd;
    _lastData = params.lastGd;
    removeModel();
    _haloEffect->getAnimation().playWithIndex(0);
    // May come back null, in which case the result is shown without a figure.
    _guardArmature = contendpopup::standingModel(_guardData.modelId);
    if (_guardArmature) {
        _guardArmature->setPosition(480, kSgModelY - 60);
        _root->addChild(_guardArmature, 2);
    }
    // _stars holds both columns, so this loop clears the right-hand stars too; _afterStars only
    // needs emptying.
    for (const auto& star : _stars)
        star->removeFromParent();
    _stars.clear();
    _afterStars.clear();
    // Places stars outward from the arrow: three on the right stand at x 520, 550 and 580, three
    // on the left at 440, 410 and 380. A count of 0 leaves the side empty.
    const auto addStars = [&](int count, bool right) {
        for (int i = 0; i < count; ++i) {
            auto star = engine::ui::ImageView::create("golden_star.png");
            star->setScale(0.5F);
            const float offset = kSgSide + kSgStarGap * static_cast<float>(i);
            star->setPosition(480 + (right ? offset : -offset), kSgFirstRowY);
            _root->addChildWidget(star);
            _stars.push_back(star);
            if (right) _afterStars.push_back(star);
        }
    };
    addStars(_lastData.stars, false);
    addStars(_guardData.stars, true);
    auto& contend = model::ResContendManager::getInstance();
    // A star count without a growth entry reads as 0%. The doubled percent sign prints a single
    // one.
    const auto growth = [&](int stars) {
        return base::formatText("Growth:  %d%%", contend.growthPercent(stars).value_or(0));
    };
    _lAttrLabel->setText(growth(_lastData.stars));
    _rAttrLabel->setText(growth(_guardData.stars));
    // Top to bottom, in the order of the label pairs that init made.
    const std::array<int, 3> topDown{A::hp, A::atk, A::pdef};
    for (std::size_t k = 0; k < topDown.size(); ++k) {
        const std::string name(A::getAttrNameByFlag(topDown[k]));
        // The cast drops any fraction, so the row shows whole numbers.
        _attrLabelList[k].first->setText(
            base::formatText("%s: %d", name.c_str(), static_cast<int>(resGuardAttr(_lastData.attrData, topDown[k]))));
        _attrLabelList[k].second->setText(
            base::formatText("%s: %d", name.c_str(), static_cast<int>(resGuardAttr(_guardData.attrData, topDown[k]))));
    }
    addOpenAnim();
}

void ResContendSGView::close() {
    removeModel();
    _haloEffect->getAnimation().stop();
}

// Returns eight texts, left before right in each row: growth, HP, ATK and DEF. The stars are
// images and are counted by starsShown instead.
std::vector<std::string> ResContendSGView::rowTexts() const {
    std::vector<std::string> texts{_lAttrLabel->text(), _rAttrLabel->text()};
    for (const auto& [left, right] : _attrLabelList) {
        texts.push_back(left->text());
        texts.push_back(right->text());
    }
    return texts;
}

// The left count is what remains of the total: with 2 stars before and 3 after, _stars has 5
// entries and 5 - 3 gives 2.
int ResContendSGView::starsShown(bool after) const {
    return static_cast<int>(after ? _afterStars.size() : _stars.size() - _afterStars.size());
}

}  // namespace screens
