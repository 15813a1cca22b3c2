/*
 * Draws one board stone from two stacked armatures and turns status changes into movements, tints
 * and opacities on them. Vanishing and crushing both run through playOnce, which keeps one pending
 * callback and calls it when the body's movement completes. Travel is separate: a tagged action
 * with its own callback, so a stone can move while a movement plays. Once the status is DISAPPEAR
 * it stays so, and dispose() drops whatever is still pending without calling it.
 */
#include "screens/battle/board/Stone.h"

#include <utility>

#include "engine/action/Actions.h"
#include "framework/effect/EffectManager.h"
#include "model/core/BattleStoneType.h"

namespace screens {

namespace {
using namespace model::BattleStoneType;
namespace act = engine::action;

// The tag of the stone's travel, so that a new move replaces the one under way.
constexpr int kMoveTag = 0x570e;

engine::Color3 tint(selectedColor::Tint t) {
    return {t.r, t.g, t.b};
}
}  // namespace

std::shared_ptr<Stone> Stone::create(int gemType) {
    return engine::Node::create<Stone>(gemType);
}

// The gem type is fixed for the stone's life, so the skill type and the addition percent are
// looked up once here and the getters only return them.
Stone::Stone(int gemType)
    : _type(gemType),
      _forSkillType(model::BattleStoneType::forSkillType(gemType)),
      _additionPercent(model::BattleStoneType::getAdditionPercent(gemType)) {
    auto& effects = framework::EffectManager::getInstance();
    const EnergyNames names = energyNameDict(gemType);
    _largeEnergyArmature = effects.createUIAnimate(std::string(names.body));
    _litterEnergyArmature = effects.createUIAnimate(std::string(names.icon));
    // The icon has the higher order, so it is drawn over the body.
    addChild(_largeEnergyArmature, 0);
    addChild(_litterEnergyArmature, 1);
    setContentSize({stoneSize::WIDTH, stoneSize::HEIGHT});
    setAnchorPoint({0.5F, 0.5F});
    // The armatures stand at the stone's centre.
    _largeEnergyArmature->setPosition(stoneSize::WIDTH / 2.0F, stoneSize::HEIGHT / 2.0F);
    _litterEnergyArmature->setPosition(stoneSize::WIDTH / 2.0F, stoneSize::HEIGHT / 2.0F);
    setStatus(stoneStatus::NORMAL);
}

// Sets the look of both armatures for the status. Only the body is ever tinted; the icon changes
// by opacity, movement and visibility.
void Stone::setStatus(int status) {
    // A repeated status returns early, so the running movement is not started again from its
    // beginning. DISAPPEAR is final, which keeps a late board update from cutting off the
    // vanishing.
    if (status == _status || _status == stoneStatus::DISAPPEAR) return;
    _status = status;
    auto& body = *_largeEnergyArmature;
    auto& icon = *_litterEnergyArmature;
    switch (status) {
        case stoneStatus::NORMAL:
            body.getAnimation().play(actionType::DAI_JI);
            body.setOpacity(selectedColor::NORMAL_ALPHA);
            body.setColor(tint(selectedColor::NORMAL));
            icon.getAnimation().play(actionType::XUAN_ZHONG);
            icon.setOpacity(selectedColor::NORMAL_ALPHA);
            icon.setVisible(true);
            break;
        // The body and the icon swap the movements they play in NORMAL.
        case stoneStatus::WAIT_SELECTED:
            body.getAnimation().play(actionType::XUAN_ZHONG);
            body.setOpacity(selectedColor::NORMAL_ALPHA);
            body.setColor(tint(selectedColor::NORMAL));
            icon.getAnimation().play(actionType::DAI_JI);
            icon.setOpacity(selectedColor::NORMAL_ALPHA);
            icon.setVisible(true);
            break;
        case stoneStatus::SELECTED:
            body.getAnimation().play(actionType::XUAN_ZHONG);
            body.setColor(tint(selectedColor::SELECTED));
            icon.getAnimation().play(actionType::DAI_JI);
            icon.setVisible(true);
            break;
        // Both armatures are halted and dimmed, while the body's tint and the icon's visibility
        // stay as the previous status left them.
        case stoneStatus::STOP:
            body.getAnimation().stop();
            body.setOpacity(selectedColor::STOP_ALPHA);
            icon.getAnimation().stop();
            icon.setOpacity(selectedColor::STOP_ALPHA);
            break;
        case stoneStatus::DISABLE:
            body.getAnimation().play(actionType::BU_KE_XUAN_ZE);
            body.setOpacity(selectedColor::NORMAL_ALPHA);
            body.setColor(tint(selectedColor::NORMAL));
            icon.setVisible(false);
            break;
        // Only clears dimming and tint, so that a stopped or selected stone vanishes in its normal
        // look. The movement itself is started by disappear().
        case stoneStatus::DISAPPEAR:
            body.setOpacity(selectedColor::NORMAL_ALPHA);
            body.setColor(tint(selectedColor::NORMAL));
            icon.setOpacity(selectedColor::NORMAL_ALPHA);
            break;
        default:
            break;
    }
}

// Plays a body movement a single time and then calls onDone. The callback slot is shared, so
// starting a second movement before the first completes replaces the first callback, which is then
// not called.
void Stone::playOnce(std::string_view movement, Done onDone) {
    auto& animation = _largeEnergyArmature->getAnimation();
    disappearCallback = std::move(onDone);
    animation.setMovementHandler({*this, "once", [this](const engine::MovementEvent& e) {
                                      if (e.type != engine::MovementEventType::Complete) return;
                                      _largeEnergyArmature->getAnimation().setMovementHandler({});
                                      // The callback is moved out and the slot emptied before the
                                      // call, so onDone may itself start another movement;
                                      // clearing the slot afterwards would wipe the callback it
                                      // had just stored.
                                      auto done = std::move(disappearCallback);
                                      disappearCallback = nullptr;
                                      if (done) done();
                                  }});
    animation.play(movement, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

// The status goes first: it restores the normal look and blocks later status changes before the
// movement begins.
void Stone::disappear(DisappearDone callback, int param) {
    setStatus(stoneStatus::DISAPPEAR);
    _litterEnergyArmature->setVisible(false);
    disappearCallbackParam = param;
    playOnce(actionType::XIAO_CHU, [this, callback = std::move(callback)] {
        if (callback) callback(*this, disappearCallbackParam);
    });
}

// Unlike disappear(), this leaves the status alone. The key is read when the movement ends, so a
// setKey() in between is what the callback sees.
void Stone::playCrush(CrushDone callback) {
    _litterEnergyArmature->setVisible(false);
    playOnce(actionType::PO_SUI, [this, callback = std::move(callback)] {
        if (callback) callback(_key);
    });
}

// A new move stops the tagged one, whose closing call goes with it, so the replaced move's
// onArrive is dropped and only the latest is called. The new move starts from wherever the stone
// is at that moment.
void Stone::moveTo(engine::Vec2 to, double seconds, Done onArrive) {
    stopActionsByTag(kMoveTag);
    moveToCallback = std::move(onArrive);
    auto travel = act::sequence({act::backOut(act::moveTo(seconds, to)), act::call([this] {
                                     // Emptied before the call for the same reason as in playOnce:
                                     // onArrive may start the next move and store a new callback.
                                     auto done = std::move(moveToCallback);
                                     moveToCallback = nullptr;
                                     if (done) done();
                                 })});
    travel->setTag(kMoveTag);
    runAction(travel);
}

// Neither callback is called. The movement handler is removed as well, so a movement that ends
// later reports to nobody.
void Stone::dispose() {
    moveToCallback = nullptr;
    disappearCallback = nullptr;
    _largeEnergyArmature->getAnimation().setMovementHandler({});
    stopAllActions();
}

}  // namespace screens
