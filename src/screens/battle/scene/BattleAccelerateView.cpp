/*
 * Draws the speed button as two pictures in a row and turns a press into a call of the request
 * callback. The press does not change the picture itself; that waits until updateSpeed() is called
 * with the new speed.
 */
#include "screens/battle/scene/BattleAccelerateView.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/ui/ImageView.h"

namespace screens {

namespace {
constexpr engine::Size kSize{105, 30};
constexpr float kRowStart = -40;
}  // namespace

std::shared_ptr<BattleAccelerateView> BattleAccelerateView::create(int speed) {
    auto view = std::make_shared<BattleAccelerateView>();
    view->init(speed);
    return view;
}

void BattleAccelerateView::init(int speed) {
    setName("battle_speed_btn");
    setAnchorPoint({0.5F, 0.5F});
    setContentSize(kSize);
    setTouchEnabled(true);
    _word = engine::ui::ImageView::create("i18n_bui_play_speed.png");
    _multiplier = engine::ui::ImageView::create();
    for (const auto& image : {_word, _multiplier}) {
        // Anchored at the left middle, so that an image's x is its left edge, which the row
        // arithmetic in updateSpeed() relies on.
        image->setAnchorPoint({0, 0.5F});
        addChild(image);
    }
    addTouchEventListener({*this, "speed", [this](engine::ui::Widget&, engine::ui::TouchEventType type) {
                               // Reacts as the touch begins, not on release, and does nothing
                               // while no callback is set.
                               if (type == engine::ui::TouchEventType::Began && _request) _request();
                           }});
    updateSpeed(speed);
}

void BattleAccelerateView::updateSpeed(int speed) {
    // Keeps the number within the pictures used: 0 shows 1, and 5 shows 3.
    _shown = std::clamp(speed, 1, kMaxShown);
    _multiplier->loadTexture(base::formatText("bui_speed_%d.png", _shown));
    // A row from x -40 (of the widget's middle), each picture right after the one before.
    const float middleX = kSize.width / 2;
    const float middleY = kSize.height / 2;
    _word->setPosition(middleX + kRowStart, middleY);
    // With the middle at 52.5 the row starts at 12.5, so a word 40 wide puts the multiplier at
    // 52.5.
    _multiplier->setPosition(middleX + kRowStart + _word->contentSize().width, middleY);
}

}  // namespace screens
