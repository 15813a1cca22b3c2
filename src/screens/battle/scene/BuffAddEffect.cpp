/*
 * Builds and runs a pop-up that shows the direction of a change first and its picture only after
 * the move. init makes the sprites and hides the picture; play then starts one sequence that moves
 * the node, reveals the picture, waits and takes the node out of the scene.
 */
#include "screens/battle/scene/BuffAddEffect.h"

#include <cmath>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/DigitLabel.h"
#include "model/core/BattleEnums.h"

namespace screens {

namespace act = engine::action;

namespace {
constexpr engine::Size kValueCell{15, 26};
constexpr engine::Vec2 kValueAt{95, 35};
constexpr double kRateBase = 10000;
}  // namespace

std::shared_ptr<BuffAddEffect> BuffAddEffect::create(const model::BuffEffectVO& buff) {
    auto popup = std::make_shared<BuffAddEffect>();
    popup->init(buff);
    return popup;
}

double BuffAddEffect::reduceHarmValue(const model::BuffEffectVO& buff) {
    const double arg = buff.attrArg.value_or(0);
    if (buff.argType == model::BuffArgType::VALUE) return arg;
    // A rate of 1250 gives 12.5 and shows as 13.
    return std::ceil(arg * 100 / kRateBase);
}

void BuffAddEffect::init(const model::BuffEffectVO& buff) {
    _buffData = buff;
    _benign = buff.nature == model::BuffNatureType::BENIGN;
    _arrow = engine::Sprite::createWithFrame(_benign ? "bui_be_arrow_up.png" : "bui_be_arrow_down.png");
    _arrow->setAnchorPoint({0.5F, 0.5F});
    addChild(_arrow);
    _property = engine::Sprite::createWithFrame(base::formatText("i18n_bui_be_%d.png", buff.addEffectId));
    _property->setPosition(0, _benign ? -28 : 20);
    _property->setAnchorPoint({0.5F, 0.5F});
    _property->setVisible(false);
    addChild(_property);
    if (buff.attrType && *buff.attrType == model::BuffType::property::REDUCE_HARM) {
        // The cast cuts the fraction off a plain value; a rate is whole already.
        const auto shown = static_cast<long long>(reduceHarmValue(buff));
        _value = engine::ui::DigitLabel::create(
            std::to_string(shown), _benign ? "ui/digit/bui_buff_add_num.png" : "ui/digit/bui_buff_reduce_num.png",
            kValueCell);
        _value->setAnchorPoint({0.5F, 0.5F});
        _value->setPosition(kValueAt);
        // As a child of the picture the number is placed relative to it and needs no reveal of its
        // own.
        _property->addChild(_value);
    }
}

void BuffAddEffect::play(double bodyHeight) {
    const auto h = static_cast<float>(bodyHeight);
    const engine::Vec2 low{0, h};
    const engine::Vec2 high{0, h + kTravel};
    // At a body height of 200 a benign buff goes from 200 to 280, any other from 280 to 200.
    setPosition(_benign ? low : high);
    runAction(act::sequence({act::moveTo(kMove, _benign ? high : low), act::call([this] { showImpactProperty(); }),
                             act::delay(kShow), act::removeSelf()}));
}

void BuffAddEffect::showImpactProperty() {
    _property->setVisible(true);
}

}  // namespace screens
