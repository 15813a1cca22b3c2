/*
 * Keeps one counter node that is reused from attack to attack. setHitTimes does the work: the
 * first call builds the digits and the word, a call while hidden pops the view in, and the call
 * for the last hit starts the timer that hides it again. _isShow carries that state between calls.
 */
#include "screens/battle/scene/BattleHitsView.h"

#include <string>

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/DigitLabel.h"

namespace screens {

namespace act = engine::action;

std::shared_ptr<BattleHitsView> BattleHitsView::create() {
    auto view = std::make_shared<BattleHitsView>();
    view->init();
    return view;
}

void BattleHitsView::init() {
    auto background = engine::Sprite::createWithFrame("bui_hits_bg.png");
    background->setAnchorPoint({0.5F, 0.5F});
    addChild(background);
}

void BattleHitsView::setHitTimes(int current, int total) {
    if (!_label) {
        _label = engine::ui::DigitLabel::create(std::to_string(current), "ui/digit/bui_batter_hits_num.png", {54, 57});
        _label->setAnchorPoint({0.5F, 0.5F});
        _label->setPosition(-50, 0);
        addChild(_label);
        auto word = engine::Sprite::createWithFrame("bui_hits_label.png");
        word->setAnchorPoint({0.5F, 0.5F});
        word->setPosition(50, 0);
        addChild(word);
    }
    setVisible(true);
    // Later hits of the same attack skip the pop and just change the number.
    if (!_isShow) {
        _isShow = true;
        setScale(0);
        runAction(act::scaleTo(kPop, 1));
    }
    _currentTimes = current;
    _totalTimes = total;
    _label->setString(std::to_string(current));
    if (current >= total) {
        // The timer runs on the label, apart from the pop on the view itself, so stopping the old
        // timer leaves the pop running.
        _label->stopAllActions();
        _label->runAction(act::sequence({act::delay(kHideAfter), act::call([this] {
                                             setVisible(false);
                                             _isShow = false;
                                         })}));
    }
}

}  // namespace screens
