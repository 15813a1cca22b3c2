/*
 * Assembles the wave banner once and replays it on demand. init builds the parts and leaves them
 * hidden, setPhase fills in the two numbers, and playAction shows the banner, slides it together
 * and hides it on a timer. Call setPhase before playAction, or the banner shows the earlier
 * numbers.
 */
#include "screens/battle/scene/BattlePhaseView.h"

#include <string>

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/DigitLabel.h"

namespace screens {

namespace act = engine::action;

namespace {

constexpr char kDigits[] = "ui/digit/bui_phase_num.png";
constexpr engine::Size kCell{40.1F, 56};  // the strip's glyphs are 40.1 wide, not 40
constexpr float kNumberX = 55;
constexpr float kSlideFrom = 110;
constexpr double kSlide = 0.1;
constexpr double kShown = 0.5;

std::shared_ptr<engine::ui::DigitLabel> number(const char* text) {
    auto label = engine::ui::DigitLabel::create(text, kDigits, kCell);
    label->setAnchorPoint({0.5F, 0.5F});
    return label;
}

}  // namespace

std::shared_ptr<BattlePhaseView> BattlePhaseView::create() {
    auto view = std::make_shared<BattlePhaseView>();
    view->init();
    return view;
}

void BattlePhaseView::init() {
    _container = engine::Node::create();
    addChild(_container);
    _background = engine::Sprite::createWithFrame("bui_phase_bg.png");
    _background->setAnchorPoint({0.5F, 0.5F});
    _container->addChild(_background);
    // "1" and "3" are placeholders until setPhase replaces them.
    _left = number("1");
    _left->setPosition(-kNumberX, 0);
    _container->addChild(_left);
    auto slash = engine::Sprite::createWithFrame("bui_phase_slash.png");
    slash->setAnchorPoint({0.5F, 0.5F});
    _container->addChild(slash);
    _right = number("3");
    _right->setPosition(kNumberX, 0);
    _container->addChild(_right);
    setVisible(false);
}

void BattlePhaseView::setPhase(int wave, int total) {
    _left->setString(std::to_string(wave));
    _right->setString(std::to_string(total));
}

void BattlePhaseView::playAction() {
    setVisible(true);
    // The background starts at double width and narrows to its normal size while the numbers close
    // in.
    _background->setScaleX(2);
    _background->runAction(act::scaleTo(kSlide, 1));
    // The start positions are set anew on each play, so the banner can be repeated: the numbers go
    // from 110 to 55 units off the centre in 0.1 s.
    _left->setPosition(-kSlideFrom, 0);
    _left->runAction(act::moveTo(kSlide, {-kNumberX, 0}));
    _right->setPosition(kSlideFrom, 0);
    _right->runAction(act::moveTo(kSlide, {kNumberX, 0}));
    // Dropping the old timer keeps an earlier play from hiding this one too soon. The 0.5 s counts
    // from the start of the slide, so the banner rests for about 0.4 s.
    _container->stopAllActions();
    _container->runAction(act::sequence({act::delay(kShown), act::call([this] { setVisible(false); })}));
}

}  // namespace screens
