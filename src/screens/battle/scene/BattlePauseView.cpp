/*
 * Loads the pause window's layout, wires its three buttons and keeps the sound picture and label
 * in step with one on/off flag. Leaving and continuing are passed to the callbacks given to
 * setRequests, while the sound button writes straight to the system settings.
 */
#include "screens/battle/scene/BattlePauseView.h"

#include "engine/render/ColorLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "model/settings/SysSettingMgr.h"

namespace screens {

std::shared_ptr<BattlePauseView> BattlePauseView::create() {
    auto view = std::make_shared<BattlePauseView>();
    view->build();
    return view;
}

void BattlePauseView::build() {
    addDefaultShadow();
    shadow->setOpacity(kShadowOpacity);
    adjustScal();
    auto& settings = model::SysSettingMgr::getInstance();
    // Either setting being on counts as sound on, so with just the music playing the first tap on
    // the button turns both off.
    _isOpenSound = settings.isPlayBgMusic() || settings.isPlaySoundEffect();
    // The layout has to be loaded before its widgets can be looked up by name.
    _initWidget(kLayout);
    _getWidget<engine::ui::Button>("button_quit")->onTap(this, &BattlePauseView::onQuit);
    _getWidget<engine::ui::Button>("button_mute")->onTap(this, &BattlePauseView::onMute);
    _getWidget<engine::ui::Button>("button_continue")->onTap(this, &BattlePauseView::onContinue);
    _imageSound = _getWidget<engine::ui::ImageView>("image_sound");
    _labelSound = _getWidget<engine::ui::Label>("label_sound");
    refresh();
}

void BattlePauseView::setRequests(std::function<void(bool)> reqPause, std::function<void()> reqBattleEnd) {
    _reqPause = std::move(reqPause);
    _reqBattleEnd = std::move(reqBattleEnd);
}

void BattlePauseView::onQuit() {
    // The callbacks are empty until setRequests is called, and calling an empty std::function
    // throws.
    if (_reqBattleEnd) _reqBattleEnd();
}

void BattlePauseView::onMute() {
    _isOpenSound = !_isOpenSound;
    auto& settings = model::SysSettingMgr::getInstance();
    settings.setIsPlsySoundEffect(_isOpenSound);
    settings.setIsPlsyBgMusic(_isOpenSound);
    // refresh reads the flag, so it comes after the flip.
    refresh();
}

void BattlePauseView::onContinue() {
    // false asks for the pause to be lifted.
    if (_reqPause) _reqPause(false);
}

void BattlePauseView::refresh() {
    // The label names what the button will do.
    if (_isOpenSound) {
        _imageSound->loadTexture("bui_mute.png");
        _labelSound->setText("Sound:  Off");
    } else {
        _imageSound->loadTexture("bui_mute_cancel.png");
        _labelSound->setText("Sound:  On");
    }
}

}  // namespace screens
