/*
 * Lays three digit labels over one header picture and rewrites their text when the round or the
 * wave changes. create() runs init(), which makes the labels that setRound() and setWave() use
 * without a null test; until those two are called, each label reads 1.
 */
#include "screens/battle/scene/BattleRoundView.h"

#include <string>

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/DigitLabel.h"

namespace screens {

namespace act = engine::action;

namespace {

constexpr char kBattleRoundViewDigits[] = "ui/digit/bui_round_num.png";
constexpr engine::Size kBattleRoundViewCell{18, 26};
constexpr float kPop = 3;
constexpr double kShrink = 0.2;

// Adds a label anchored at its middle, so x stays the number's centre when it grows from one digit
// to two.
std::shared_ptr<engine::ui::DigitLabel> number(engine::Node& parent, float x) {
    auto label = engine::ui::DigitLabel::create("1", kBattleRoundViewDigits, kBattleRoundViewCell);
    label->setAnchorPoint({0.5F, 0.5F});
    label->setPosition(x, -3);
    parent.addChild(label);
    return label;
}

}  // namespace

std::shared_ptr<BattleRoundView> BattleRoundView::create() {
    auto view = std::make_shared<BattleRoundView>();
    view->init();
    return view;
}

void BattleRoundView::init() {
    setCascadeOpacity(true);
    auto label = engine::Sprite::createWithFrame("i18n_bui_round_label.png");
    label->setAnchorPoint({0.5F, 0.5F});
    addChild(label);
    _round = number(*this, 110);
    _wave = number(*this, -53);
    _waveTotal = number(*this, -15);
}

void BattleRoundView::setRound(int round) {
    _round->setString(std::to_string(round));
    // A shrink left over from the previous round is stopped before the scale is set, or it would
    // go on changing the scale beside the new one.
    _round->stopAllActions();
    _round->setScale(kPop);
    _round->runAction(act::scaleTo(kShrink, 1));
}

void BattleRoundView::setWave(int wave, int total) {
    _wave->setString(std::to_string(wave));
    _waveTotal->setString(std::to_string(total));
}

}  // namespace screens
