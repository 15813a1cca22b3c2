#pragma once
// The settings window (SystemSettingView): the five device switches as On/Off buttons, the way to the chat
// blacklist, quitting the game and, on the channel that binds accounts, the account binding. It keeps no state:
// each switch reads and writes the device store through SysSettingMgr, and follows changes made elsewhere (the
// battle's mute button) through the music and sound events.

#include <memory>
#include <string_view>

#include "engine/ui/Button.h"
#include "framework/WindowBase.h"

namespace screens {

class SystemSettingView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<SystemSettingView>(); }

    void init() override;

    // On: bright, "On" in the light yellow; Off: dark, "Off" in grey.
    static void setSwitchLook(engine::ui::Button& button, bool on);
    // Whether the bind button shows: on the binding channel while the stored "isbind" is the number 0.
    [[nodiscard]] static bool showBindButton();

private:
    void onSwitchTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    void onMusicChanged();
    void onSoundChanged();
    void onQuit();
    void onBind();
    void onClose();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> bg_music_btn, sound_effect_btn, screen_unlock_btn, notice_btn_one,
        notice_btn_two, black_list_btn;
};

}  // namespace screens
