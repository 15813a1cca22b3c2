/*
 * Both state pictures are stacked in the middle of one widget, and setAutoPlay alone picks the
 * visible one, so neither shows until its first call.
 */
#include "screens/battle/scene/BattleAutoPlayButton.h"

#include "engine/ui/ImageView.h"

namespace screens {

namespace {
constexpr engine::Size kBattleAutoPlayButtonSize{122, 55};
}

std::shared_ptr<BattleAutoPlayButton> BattleAutoPlayButton::create() {
    auto button = std::make_shared<BattleAutoPlayButton>();
    button->init();
    return button;
}

void BattleAutoPlayButton::init() {
    setName("battle_auto_btn");
    setAnchorPoint({0.5F, 0.5F});
    setContentSize(kBattleAutoPlayButtonSize);
    setTouchEnabled(true);
    _on = engine::ui::ImageView::create("i18n_bui_auto_battle.png");
    _off = engine::ui::ImageView::create("i18n_bui_auto_setting.png");
    for (const auto& image : {_on, _off}) {
        image->setPosition(kBattleAutoPlayButtonSize.width / 2, kBattleAutoPlayButtonSize.height / 2);
        image->setVisible(false);
        addChild(image);
    }
    // With no state set yet, value_or(false) makes a tap ask for true; after setAutoPlay(true) a
    // tap asks for false. The picture waits for the next setAutoPlay call.
    onTap({*this, "auto", [this] {
               if (_request) _request(!_isAutoPlay.value_or(false));
           }});
}

void BattleAutoPlayButton::setAutoPlay(bool flag) {
    if (_isAutoPlay == flag) return;
    _isAutoPlay = flag;
    _on->setVisible(flag);
    _off->setVisible(!flag);
}

}  // namespace screens
