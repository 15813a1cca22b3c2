/*
 * Builds the signup window, fills it with the player's guild and sends the application. init()
 * looks up the widgets and open() writes the guild's emblem, name and head count into them, so
 * init() has to run first. A tap on the signup button compares the guild's level with the scene
 * record's signup level, then either shows an alert or sends the typed declaration to the server.
 */
#include "screens/guildwar/GuildSignupView.h"

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/TextField.h"
#include "framework/Alert.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/role/CharacterManager.h"
#include "screens/guildwar/GuildWarCommon.h"
#include "widgets/GuildIcon.h"

namespace screens {

namespace {

using guildwar::warStore;
using guildwar::warWindows;

constexpr char kSignupLayout[] = "ui/organiz/member/fight/GuildFightSignupView.ExportJson";

}  // namespace

void GuildSignupView::init() {
    _layout = engine::ui::loadLayout(kSignupLayout);
    createUiLayer().addWidget(_layout);
    input_desc = _layout->get<engine::ui::TextField>("input_desc");
    lab_name = _layout->get<engine::ui::Label>("lab_name");
    lab_num = _layout->get<engine::ui::Label>("lab_num");
    _emblem = widgets::GuildIcon::create();
    auto holder = _layout->get<engine::ui::Widget>("icon_guild");
    // Half the holder's size puts the emblem at its middle: a holder of 100 by 80 gives (50, 40).
    _emblem->setPosition(holder->contentSize().width / 2, holder->contentSize().height / 2);
    holder->addChildWidget(_emblem);
    _layout->get<engine::ui::Button>("btn_signup")->onTap({this, &GuildSignupView::onSignup});
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              warWindows().close(CmdName::Guild_View_SignupView.name);
                                                          }});
}

void GuildSignupView::open() {
    auto& guild = model::CharacterManager::getInstance().getGuildData();
    _emblem->setId(guild.getLogoId());
    _emblem->setLev(guild.getLev());
    lab_name->setText(guild.getName());
    lab_num->setText(base::formatText("(%d people)", guild.getCurrNum()));
}

// A guild exactly at the needed level passes: with signupLev 5, level 5 sends the request and
// level 4 gets the alert. The window stays open either way, and the text is sent as typed, even
// when empty.
void GuildSignupView::onSignup() {
    const int level = model::CharacterManager::getInstance().getGuildData().getLev();
    const int needed = warStore().getGuildFightSceneVo().signupLev;
    if (needed > level) {
        framework::Alert::show(base::formatText("Guilds over Lv.%d can apply for guild war", needed));
        return;
    }
    model::GuildNetTask::getInstance().requestGuildFightSignup(input_desc->text());
}

// Releases the layout reference that init() took; the next opening loads the layout again.
void GuildSignupView::dispose() {
    _layout.reset();
}

}  // namespace screens
