#include "framework/Alert.h"

#include <algorithm>
#include <cmath>

#include "base/Run.h"
#include "engine/action/Action.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/TouchGroup.h"
#include "framework/GameLayerMgr.h"
#include "framework/MsgBoxParams.h"
#include "framework/WindowCtrl.h"

namespace framework {

namespace {

constexpr float kPopFrom = 0.3F;
constexpr float kPopOver = 1.1F;
constexpr double kPopUpSeconds = 0.12;
constexpr double kSettleSeconds = 0.1;
constexpr double kHoldSeconds = 1;
constexpr float kShrinkTo = 0.01F;
constexpr double kShrinkSeconds = 0.1;
// A created toast goes a second after it is shown, before the shared animation would shrink it.
constexpr double kCreatedLifeSeconds = 1;
// Room enough for any toast's lines while they are measured.
constexpr float kTallestWrap = 400;
// How much wider than the text's even share a line's box starts, and grows by while the text takes more lines.
constexpr float kWrapSlack = 16;

// The run's shared toast.
class SharedAlert : public base::Singleton<SharedAlert> {
    friend base::Singleton<SharedAlert>;
    SharedAlert() = default;

public:
    // Built on first use, so that setting the steps loads nothing.
    Alert& shared() {
        if (!toast) toast = engine::Node::create<Alert>(Alert::kSharedLayout);
        return *toast;
    }
    std::shared_ptr<Alert> toast;
    Alert::Steps steps;
};

constexpr const char* kInsufficientDiamonds = "Insufficient diamonds";

// Scales a node so that what is laid out for the design keeps its proportions on a stretched screen.
void fitToScreen(engine::Node& node) {
    const auto& screen = engine::Director::getInstance().screen();
    node.setScale(screen.minScale() / screen.scaleX, screen.minScale() / screen.scaleY);
}

}  // namespace

Alert::Alert(const char* layout) {
    _uiLayer = engine::ui::TouchGroup::create();
    addChild(_uiLayer);
    _widget = engine::ui::loadLayout(layout);
    // The layout is drawn for the design space; its middle stands on this node's origin.
    _widget->setAnchorPoint({0.5F, 0.5F});
    _widget->setPosition({0, 0});
    _uiLayer->addWidget(_widget);
    _background = _widget->get<engine::ui::ImageView>("img_bgaleart");
    _txt = _widget->get<engine::ui::Label>("lab_title");
    _shade = _background->find<engine::ui::ImageView>("img_shade");
}

Alert& Alert::getInstance() {
    return SharedAlert::getInstance().shared();
}

void Alert::setSteps(Steps steps) {
    SharedAlert::getInstance().steps = std::move(steps);
}

bool Alert::checkCostDiamond(std::int64_t cost) {
    if (SharedAlert::getInstance().steps.getDiamond() >= cost) return true;
    WindowCtrl::getInstance().open(CmdName::Comm_MsgBox, {.txt = kInsufficientDiamonds});
    return false;
}

void Alert::show(const std::string& text, engine::Color3 color, float rotation) {
    Alert& toast = getInstance();
    const auto layer = GameLayerMgr::getInstance().getMsgLayer();
    // Off whatever layer it was left on: a battle may have started or ended while it showed.
    if (toast.parent() != nullptr) toast.removeFromParent(false);
    fitToScreen(toast);
    toast.setPosition({engine::kDesignSize.width / 2, engine::kDesignSize.height / 2});
    toast.setTag(kToastTag);
    toast.setText(text, color);
    toast._widget->setRotation(rotation);
    toast.animate();
    layer->addChild(toast.shared());
}

std::shared_ptr<Alert> Alert::create(const std::string& text) {
    auto toast = engine::Node::create<Alert>(kCreatedLayout);
    toast->setText(text);
    fitToScreen(*toast);
    using namespace engine::action;
    toast->runAction(sequence({delay(kCreatedLifeSeconds), removeSelf()}));
    return toast;
}

void Alert::setText(const std::string& text, engine::Color3 color) {
    _txt->setTextAreaSize({0, 0});
    _txt->setText(text);
    _txt->setTextColor(engine::Color4(color, 255));
    engine::Size measured = _txt->measuredSize();
    if (measured.width > kLongestLine) {
        // Lines of about even length, as few as the longest line allows, so that no word is left alone on the
        // last one: the box narrows to the text's share of each line and widens until it takes no more lines.
        const float lineHeight = measured.height;
        const float lines = std::ceil(measured.width / kLongestLine);
        float width = std::min(kLongestLine, std::ceil(measured.width / lines) + kWrapSlack);
        for (;; width = std::min(kLongestLine, width + kWrapSlack)) {
            _txt->setTextAreaSize({width, kTallestWrap});
            if (width >= kLongestLine || _txt->measuredSize().height < (lines + 0.5F) * lineHeight) break;
        }
        measured = _txt->measuredSize();
        _txt->setTextAreaSize({std::ceil(measured.width), std::ceil(measured.height)});
        measured = _txt->textAreaSize();
    }
    // Whole units, so that the text stands on whole pixels and its glyphs draw crisp.
    const engine::Size size{std::ceil(measured.width) + kPadding.width, std::ceil(measured.height) + kPadding.height};
    _background->setContentSize(size);
    // The shade follows the background, a little larger all round, so that the toast stands clear of what it
    // crosses: the lines that its edge cuts sink into the shade instead of showing half-covered.
    if (_shade) {
        _shade->setContentSize({size.width + 2 * kShadeReach, size.height + 2 * kShadeReach});
        _shade->setAnchorPoint({0.5F, 0.5F});
        _shade->setPosition({size.width / 2, size.height / 2});
    }
    _txt->setAnchorPoint({0, 0});
    _txt->setPosition({std::floor((size.width - measured.width) / 2), std::floor((size.height - measured.height) / 2)});
}

void Alert::animate() {
    using namespace engine::action;
    _background->stopAllActions();
    _background->setScale(kPopFrom);
    std::weak_ptr<Node> self = weak_from_this();
    _pop = _background->runAction(sequence({scaleTo(kPopUpSeconds, kPopOver), scaleTo(kSettleSeconds, 1.0F),
                                            delay(kHoldSeconds), scaleTo(kShrinkSeconds, kShrinkTo), call([self] {
                                                if (auto toast = self.lock(); toast && toast->parent() != nullptr)
                                                    toast->removeFromParent(false);
                                            })}));
}

bool Alert::growing() {
    const auto& toast = SharedAlert::getInstance().toast;
    if (!toast || toast->parent() == nullptr || !toast->_pop || toast->_pop->isDone()) return false;
    return toast->_pop->elapsed() < kPopUpSeconds + kSettleSeconds;
}

bool Alert::going() {
    const auto& toast = SharedAlert::getInstance().toast;
    if (!toast || toast->parent() == nullptr || !toast->_pop || toast->_pop->isDone()) return false;
    return toast->_pop->elapsed() >= kPopUpSeconds + kSettleSeconds + kHoldSeconds;
}

double Alert::wholeLeft() {
    const auto& toast = SharedAlert::getInstance().toast;
    if (!toast || toast->parent() == nullptr || !toast->_pop || toast->_pop->isDone() || growing()) return 0;
    return std::max(0.0, kPopUpSeconds + kSettleSeconds + kHoldSeconds - toast->_pop->elapsed());
}

}  // namespace framework
