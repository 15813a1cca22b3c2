#pragma once
// Signing the guild up for the week's war (Guild_View_SignupView), rebuilt at every opening. It refuses a guild
// below the signup level itself; the server decides the rest.

#include <memory>

#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"
#include "screens/guildwar/GuildWarCommon.h"

namespace engine::ui {
class Label;
class TextField;
}  // namespace engine::ui

namespace widgets {
class GuildIcon;
}  // namespace widgets

namespace screens {

class GuildSignupView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return guildwar::disposedWindow<GuildSignupView>(); }
    void init() override;
    void open() override;
    void dispose() override;

private:
    void onSignup();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::TextField> input_desc;
    std::shared_ptr<engine::ui::Label> lab_name, lab_num;
    std::shared_ptr<widgets::GuildIcon> _emblem;
};

}  // namespace screens
