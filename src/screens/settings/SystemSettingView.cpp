/*
 * Shows the device settings as buttons and writes each tap back to SysSettingMgr. init binds the
 * widgets, paints every switch from the stored value and registers for the music and sound events.
 * From then on a tap flips the button's look and passes the new value to the setter, while an
 * event repaints its button from the store. Quitting and account binding go out through
 * bridge::Global.
 */
#include "screens/settings/SystemSettingView.h"

#include "bridge/Global.h"
#include "common/tables/Cells.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Log.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/settings/SettingsKeys.h"
#include "model/settings/SysSettingMgr.h"

namespace screens {

namespace {

constexpr char kSystemSettingViewLayout[] = "ui/system/system_setting/system_setting.ExportJson";
constexpr engine::Color4 kOnColor{251, 241, 160};
constexpr engine::Color4 kOffColor{120, 120, 113};

}  // namespace

void SystemSettingView::setSwitchLook(engine::ui::Button& button, bool on) {
    // Brightness is more than looks: onSwitchTouch reads it back as the switch's present state.
    // Any code that changes a switch's look must go through here, or the next tap stores the wrong
    // value.
    button.setBright(on);
    button.setTitleText(on ? "On" : "Off");
    button.setTitleColor(on ? kOnColor : kOffColor);
}

// A missing key and a text that is no number both count as "do not show". So "0" gives true, while
// "1" or "abc" gives false.
bool SystemSettingView::showBindButton() {
    if (!model::SysSettingMgr::getInstance().isQuindle()) return false;
    const auto stored = bridge::Global::getInstance().getStringForKey("isbind");
    if (!stored) return false;
    const auto number = common::tables::toNumber(*stored);
    return number && *number == 0;
}

void SystemSettingView::init() {
    _layout = engine::ui::loadLayout(kSystemSettingViewLayout);
    createUiLayer().addWidget(_layout);
    auto& settings = model::SysSettingMgr::getInstance();
    _layout->get<engine::ui::Button>("close_btn")->onTap(this, &SystemSettingView::onClose);

    auto quit = _layout->get<engine::ui::Button>("quit_game_btn");
    quit->onTap(this, &SystemSettingView::onQuit);
    if (settings.isQuindle()) {
        // Hiding and disabling touch go together here, as they do for the bind button below.
        quit->setVisible(false);
        quit->setTouchEnabled(false);
    }

    // field is a reference to the member pointer, so the loop below fills the members themselves.
    // A new switch needs a row here and a branch in onSwitchTouch, else its tap changes the look
    // and stores nothing.
    const struct {
        std::shared_ptr<engine::ui::Button>& field;
        const char* name;
        bool on;
    } switches[] = {{bg_music_btn, "bg_music_btn", settings.isPlayBgMusic()},
                    {sound_effect_btn, "sound_effect_btn", settings.isPlaySoundEffect()},
                    {screen_unlock_btn, "screen_unlock_btn", settings.isScreenUnclock()},
                    {notice_btn_one, "notice_btn_one", settings.isShowNoticeOne()},
                    {notice_btn_two, "notice_btn_two", settings.isShowNoticeTwo()}};
    for (const auto& entry : switches) {
        entry.field = _layout->get<engine::ui::Button>(entry.name);
        entry.field->addTouchEventListener(this, &SystemSettingView::onSwitchTouch);
        setSwitchLook(*entry.field, entry.on);
    }
    black_list_btn = _layout->get<engine::ui::Button>("black_list_btn");
    // This button shares the switches' handler but has no on or off state, so setSwitchLook is not
    // called for it.
    black_list_btn->addTouchEventListener(this, &SystemSettingView::onSwitchTouch);

    auto bind = _layout->get<engine::ui::Button>("bind_account_btn");
    const bool showBind = showBindButton();
    bind->setVisible(showBind);
    bind->setTouchEnabled(showBind);
    bind->onTap(this, &SystemSettingView::onBind);

    auto& notifier = framework::Notifier::getInstance();
    notifier.regist(CmdName::SYSTEM_UPDATE_MUSIC, {this, &SystemSettingView::onMusicChanged});
    notifier.regist(CmdName::SYSTEM_UPDATE_AUDIO, {this, &SystemSettingView::onSoundChanged});
}

void SystemSettingView::onSwitchTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type) {
    // Acting on Ended alone makes one press flip a switch once; a press that ends as Cancelled
    // changes nothing.
    if (type != engine::ui::TouchEventType::Ended) return;
    // This test has to come before the flip, or the blacklist button would be repainted as On or
    // Off.
    if (&widget == black_list_btn.get()) {
        framework::cclog("Open Blacklist");
        framework::WindowCtrl::getInstance().open(CmdName::ChatBlackListView);
        return;
    }
    auto* button = dynamic_cast<engine::ui::Button*>(&widget);
    if (!button) return;
    // The button's look says the state before the tap; the setter gets the new one.
    const bool on = !button->isBright();
    setSwitchLook(*button, on);
    auto& settings = model::SysSettingMgr::getInstance();
    // The button is recognised by its address, so the members must be the very widgets that init
    // gave this listener.
    if (button == bg_music_btn.get())
        settings.setIsPlsyBgMusic(on);
    else if (button == sound_effect_btn.get())
        settings.setIsPlsySoundEffect(on);
    else if (button == screen_unlock_btn.get())
        settings.setIsScreenUnclock(on);
    else if (button == notice_btn_one.get())
        settings.setIsShowNoticeOne(on);
    else if (button == notice_btn_two.get())
        settings.setIsShowNoticeTwo(on);
}

void SystemSettingView::onMusicChanged() {
    // The value is read from the store and not toggled, so a repeated event does no harm.
    setSwitchLook(*bg_music_btn, model::SysSettingMgr::getInstance().isPlayBgMusic());
}

void SystemSettingView::onSoundChanged() {
    setSwitchLook(*sound_effect_btn, model::SysSettingMgr::getInstance().isPlaySoundEffect());
}

void SystemSettingView::onQuit() {
    framework::MsgBoxParams box;
    box.txt = "Are you sure you want to quit?";
    box.okBtnName = "OK";
    // The game quits from the box's OK callback; opening the box by itself ends nothing.
    box.okFunc = {*this, "quit", [] { bridge::Global::getInstance().quitGame(); }};
    framework::WindowCtrl::getInstance().open(CmdName::Comm_MsgBox, std::move(box));
}

void SystemSettingView::onBind() {
    bridge::Global::getInstance().excSdkFunc(1);
}

void SystemSettingView::onClose() {
    framework::WindowCtrl::getInstance().close(name());
}

}  // namespace screens
