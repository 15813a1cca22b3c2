/*
 * Shows the guilds that have signed up, with their number above a scrolling list. open() asks for
 * the list, and onList() draws it when the message arrives, starts the scroll watch and writes the
 * count. While the player scrolls, the watch passes the visible band to the renderer, which
 * refreshes the rows. A row's button opens that guild's report of the last war.
 */
#include "screens/guildwar/GuildFightSignupList.h"

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/AdaptScrollView.h"
#include "framework/DisplayUtil.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizEvent.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guild/GuildTemplates.h"
#include "screens/guildwar/GuildWarCommon.h"
#include "widgets/GuildIcon.h"
#include "widgets/list/ScrollWatch.h"

namespace screens {

namespace {

using guildwar::warStore;
using guildwar::warWindows;

constexpr char kSignupListLayout[] = "ui/organiz/member/fight/GuildFightSignupList.ExportJson";
// Tag of the scroll watch that onList() starts on this window.
constexpr int kSignupWatchTag = 7311;

}  // namespace

void GuildFightSignupList::init() {
    _layout = engine::ui::loadLayout(kSignupListLayout);
    createUiLayer().addWidget(_layout);
    lab_signup_num = _layout->get<engine::ui::Label>("lab_signup_num");
    _list = framework::DisplayUtil::createAdaptScrollView(844, 405, 0, 0, 1);
    _list->setName("scroll_signup");
    _list->setPosition(66, 48);
    _layout->get<engine::ui::Widget>("panel_bg")->addChildWidget(_list);
    // Closes by name() and not by a fixed key, since GuildSignupScene inherits this init() and has
    // to close itself.
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { warWindows().close(name()); }});
    // Registered in init() and removed in dispose(), so the handler lives as long as the layout it
    // writes to.
    framework::Notifier::getInstance().regist(OrganizEvent::MSG_UPDATE_FIGHT_SIGNUPLIST,
                                              {this, &GuildFightSignupList::onList});
}

void GuildFightSignupList::open() {
    model::GuildNetTask::getInstance().requestGuildSignupList();
}

void GuildFightSignupList::onList() {
    auto& renderer = GuildRenderMgr::getInstance();
    renderer.renderFightSignupListAdapt(*_list);
    // Set after the list has been drawn. The window is the owner of the watch, and the callback
    // uses its _list.
    widgets::watchScroll(
        *this, kSignupWatchTag, *_list,
        [this](engine::Rect band) { GuildRenderMgr::getInstance().refreshFightSignupVoList(band, *_list); },
        widgets::ScrollLook::always);
    update();
}

void GuildFightSignupList::update() {
    lab_signup_num->setText(base::formatText("Guilds applied:  %d", warStore().getGuildFightSceneVo().signupNum));
}

// The message is given up before the layout, so that onList() is not called for a window already
// taken apart.
void GuildFightSignupList::dispose() {
    framework::Notifier::getInstance().removeByName(OrganizEvent::MSG_UPDATE_FIGHT_SIGNUPLIST);
    _layout.reset();
}

std::shared_ptr<GuildFightSignupItem> GuildFightSignupItem::create() {
    auto row = std::make_shared<GuildFightSignupItem>();
    row->build();
    return row;
}

void GuildFightSignupItem::build() {
    // The base class must be named here: this class has a build() without arguments, which hides
    // the inherited one.
    GuildWarRow::build(*GuildTemplates::getInstance().getWidgetSignupListItem(), {844, 144});
    lab_name = _content->get<engine::ui::Label>("lab_name");
    lab_desc = _content->get<engine::ui::Label>("lab_desc");
    lab_population = _content->get<engine::ui::Label>("lab_population");
    // The shift is added to the present position, so it belongs in build(), which runs once. In
    // update() the label would move 20 further each time.
    lab_population->setPositionX(lab_population->position().x + 20);
    _emblem = widgets::GuildIcon::create();
    _emblem->setPosition(76, 70);
    _content->addChildWidget(_emblem);
    // Reads _record at the tap, so the report is that of the guild the row shows at that time.
    _content->get<engine::ui::Button>("btn_info")->onTap({*this, "report", [this] {
                                                              framework::WindowCtrl::getInstance().open(
                                                                  CmdName::Guild_View_FightScorePanel,
                                                                  {.id = _record.id,
                                                                   .type = model::GuildFightScoreType::Last,
                                                                   .name = _record.name});
                                                          }});
}

void GuildFightSignupItem::update() {
    lab_name->setText(_record.name);
    lab_desc->setText(_record.declaration);
    lab_population->setText(base::formatText("(%d people)", _record.population));
    _emblem->setId(_record.logoId);
    _emblem->setLev(_record.lev);
}

}  // namespace screens
