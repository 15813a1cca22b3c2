/*
 * Shows a hero's figure on a slot tile and passes the tile's touches to one handler. setData
 * resolves the record to an armature path, then loads at once or through a timer, and loadHeroAnim
 * puts the figure on a layer inside the button. hero_anim_path is the state they share: it names
 * the wanted figure from the moment of the request and is empty when none is wanted.
 */
#include "screens/team/TeamSlotIcon.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "framework/TimerManager.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/EffectManager.h"
#include "model/hero/HeroManager.h"
#include "model/team/TeamVO.h"

namespace screens {

namespace {

constexpr float kFigureScale = 0.62F;
constexpr float kFigureFoot = 30;  // the lit ground of the plate
constexpr char kEnter[] = "enter";
constexpr char kStand[] = "stand";

}  // namespace

TeamSlotIcon::TeamSlotIcon() {
    setContentSize(kSize);
    setAnchorPoint({0.5F, 0.5F});
    _bg = std::make_shared<engine::ui::Button>();
    _bg->setContentSize(kSize);
    _bg->setPosition(kSize.width / 2, kSize.height / 2);
    addChildWidget(_bg);
    _animLayer = std::make_shared<engine::ui::Widget>();
    _animLayer->setContentSize(kSize);
    // The layer covers the whole button, so it has to leave the touches to it.
    _animLayer->setTouchEnabled(false);
    _bg->addChildWidget(_animLayer);
}

void TeamSlotIcon::addTouchEvent(SlotTouch handler) {
    _handler = std::move(handler);
    _bg->addTouchEventListener({*this, "slot", [this](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                    if (_handler) _handler(*this, type);
                                }});
}

void TeamSlotIcon::setData(model::TeamHeroVO* record, bool entrance) {
    _heroData = record;
    _entrance = entrance;
    if (!record || !mayShowHero()) {
        clearHeroAnim();
        return;
    }
    const auto* hero = model::HeroManager::getInstance().getHeroInfoByBaseId(record->heroId);
    if (!hero) {
        clearHeroAnim();
        return;
    }
    const auto* data = framework::EffectManager::getInstance().getActionData(hero->getModelId());
    if (!data) {
        clearHeroAnim();
        return;
    }
    // The figure shown, or already on its way, stays: no second load and no entrance.
    if (data->_fileFullPathName == hero_anim_path) return;
    // Clearing comes before the new path is stored, because it unloads the file named by the old
    // path, cancels the old timer and then empties the path.
    clearHeroAnim();
    hero_anim_path = data->_fileFullPathName;
    _animName = data->_fileName;
    if (delay_time <= 0)
        loadHeroAnim();
    else
        framework::TimerManager::getInstance().addTimer(delay_time, {this, &TeamSlotIcon::loadHeroAnim});
}

void TeamSlotIcon::loadHeroAnim() {
    if (hero_anim_path.empty()) return;
    _heroAnim = framework::AnimateManager::getInstance().getArmature(hero_anim_path, _animName);
    if (!_heroAnim) return;
    _heroAnim->setScale(-kFigureScale, kFigureScale);  // the formation faces right, towards the enemy
    _heroAnim->setPosition(kSize.width / 2, kFigureFoot);
    _animLayer->addChild(_heroAnim);
    auto& animation = _heroAnim->getAnimation();
    if (_entrance) {
        animation.setMovementHandler({this, &TeamSlotIcon::onMovement});
        animation.play(kEnter);
    } else {
        animation.play(kStand);
    }
}

void TeamSlotIcon::onMovement(const engine::MovementEvent& event) {
    if (event.type != engine::MovementEventType::Complete && event.type != engine::MovementEventType::LoopComplete)
        return;
    if (!_heroAnim) return;
    // The handler is dropped before the stand movement starts, so that the loops of that movement
    // do not restart it again and again.
    _heroAnim->getAnimation().setMovementHandler({});
    _heroAnim->getAnimation().play(kStand);
}

void TeamSlotIcon::clearHeroAnim() {
    if (_heroAnim) {
        auto& animation = _heroAnim->getAnimation();
        animation.stop();
        animation.setMovementHandler({});
        _heroAnim->removeFromParent();
        _heroAnim.reset();
        // The file is unloaded after this tile has let go of the armature, and while the path
        // still names it.
        framework::AnimateManager::getInstance().clear(hero_anim_path);
    }
    // Runs even without a figure, since a load may still be waiting.
    framework::TimerManager::getInstance().removeTimer({this, &TeamSlotIcon::loadHeroAnim});
    hero_anim_path.clear();
}

}  // namespace screens
