/*
 * Shows a running total that catches up with each gain only after its animation has flown in. A
 * gain joins the true total at once; when the animation completes, the way from the last target to
 * that total is queued as a few numbers, and a timer writes one of them to the label per tick. The
 * tick that finds the queue empty ends the timer and writes the exact total. dispose takes the
 * timer away before the view is dropped.
 */
#include "screens/battle/scene/BattleTreasureView.h"

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/render/NineSlice.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/MathUtil.h"
#include "framework/TimerManager.h"
#include "framework/effect/EffectManager.h"
#include "model/item/ItemHelper.h"

namespace screens {

namespace act = engine::action;

namespace {

constexpr engine::Size kSize{150, 60};
constexpr engine::Insets kInsets{25, 20, 15, 20};
constexpr engine::Vec2 kIconAt{-47, 0};
constexpr engine::Vec2 kLabelAt{15, 0};
constexpr engine::Vec2 kFlyAt{160, -30};
constexpr float kBattleTreasureViewPop = 2.5F;
constexpr double kBattleTreasureViewShrink = 0.2;
constexpr char kFlyAnimation[] = "baozangfeiru";

}  // namespace

std::shared_ptr<BattleTreasureView> BattleTreasureView::create() {
    auto view = std::make_shared<BattleTreasureView>();
    view->init();
    return view;
}

void BattleTreasureView::init() {
    auto background = engine::NineSlice::createWithFrame("bg_14.png", kInsets);
    background->setContentSize(kSize);
    background->setAnchorPoint({0.5F, 0.5F});
    addChild(background);
    _treasureIcon = engine::ui::ImageView::create();
    _treasureIcon->setPosition(kIconAt);
    addChild(_treasureIcon);
    engine::ui::TextLook look;
    look.size = 24;
    look.color = {245, 204, 85, 255};
    look.outline = engine::Color4{0x1b, 0x12, 0x20, 255};
    look.outlineWidth = 2;
    _treasureLabel = engine::ui::Label::create("0", look);
    _treasureLabel->setAnchorPoint({0.5F, 0.5F});
    _treasureLabel->setPosition(kLabelAt);
    addChild(_treasureLabel);
}

void BattleTreasureView::setTreasureType(int itemType) {
    namespace type = model::ItemHelper::itemType;
    // Each branch sets the scale as well, so a change from the half-size picture back to gold or
    // diamond does not keep the 0.5.
    if (itemType == type::gold) {
        _treasureIcon->loadTexture("gold.png");
        _treasureIcon->setScale(1);
    } else if (itemType == type::diamond) {
        _treasureIcon->loadTexture("diamond.png");
        _treasureIcon->setScale(1);
    } else {
        _treasureIcon->loadTexture("item_40000.png");
        _treasureIcon->setScale(0.5F);
    }
}

std::string BattleTreasureView::numberText(double value) {
    // 0.1 + 0.2 gives "0.3" and 12 gives "12", without trailing zeros; from 1e14 on the text turns
    // to exponent form.
    return base::formatText("%.14g", value);
}

void BattleTreasureView::addTreasure(double quantity) {
    _treasure += quantity;
    auto fly = framework::EffectManager::getInstance().createUIAnimate(kFlyAnimation);
    if (!fly) {
        onFlownIn();
        return;
    }
    fly->setPosition(kFlyAt);
    addChild(fly, 2);
    // The handler is kept by the armature's own animation, so a shared pointer in it would keep
    // the armature alive through itself.
    std::weak_ptr<engine::Armature> weak = fly;
    fly->getAnimation().setMovementHandler({*this, "fly", [this, weak](const engine::MovementEvent& event) {
                                                if (event.type != engine::MovementEventType::Complete) return;
                                                if (auto shown = weak.lock()) shown->removeFromParent();
                                                onFlownIn();
                                            }});
    fly->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

void BattleTreasureView::onFlownIn() {
    const auto steps = framework::MathUtil::getDiffNumList(_lastTreasure, _treasure, kSteps);
    // Taking the whole total as the next start keeps gains from counting twice: with 5 and 3 both
    // in flight, the first landing counts to 8 and the second goes from 8 to 8.
    _lastTreasure = _treasure;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        // Equal neighbours are dropped so that no tick is spent on an unchanged number: 1, 1, 2, 2
        // queues 1, 2.
        if (k == 0 || steps[k] != steps[k - 1]) _updateNumList.push_back(steps[k]);
    }
    if (!_isUpdating) {
        _isUpdating = true;
        framework::TimerManager::getInstance().addTimer(kTickMs, {*this, "count", [this] { tick(); }}, true);
    }
}

void BattleTreasureView::tick() {
    // The count ends one tick after its last queued number; only then does the label pop to 2.5
    // and shrink back to 1.
    if (_updateNumList.empty()) {
        _isUpdating = false;
        framework::TimerManager::getInstance().removeTimer({*this, "count", [this] { tick(); }});
        _treasureLabel->stopAllActions();
        _treasureLabel->setScale(kBattleTreasureViewPop);
        _treasureLabel->runAction(act::scaleTo(kBattleTreasureViewShrink, 1));
        _treasureLabel->setText(numberText(_treasure));
        return;
    }
    _treasureLabel->setText(numberText(_updateNumList.front()));
    _updateNumList.pop_front();
}

void BattleTreasureView::dispose() {
    framework::TimerManager::getInstance().removeTimer({*this, "count", [this] { tick(); }});
    _isUpdating = false;
}

}  // namespace screens
