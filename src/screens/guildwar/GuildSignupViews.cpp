/*
 * Runs three of the guild war's windows: the application, the list of guilds that have applied,
 * and inspiring. They read the guild's data and the war's scene record from shared singletons and
 * change the war only by sending requests through GuildNetTask. The applied list is driven by an
 * event: opening it sends a request, and the rows and the count are drawn when the list's update
 * is announced. Each window builds its widgets in init(), which has to come before any filling,
 * and lets go of its layout in dispose().
 */
#include "screens/guildwar/GuildSignupViews.h"

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/TextField.h"
#include "framework/AdaptScrollView.h"
#include "framework/Alert.h"
#include "framework/DisplayUtil.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "model/role/CharacterManager.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guild/GuildTemplates.h"
#include "screens/guildwar/GuildWarCommon.h"
#include "widgets/GuildIcon.h"
#include "widgets/list/ScrollWatch.h"

namespace screens {

namespace {

using guildwar::warScene;
using guildwar::warStore;
using guildwar::warWindows;

constexpr char kSignupLayout[] = "ui/organiz/member/fight/GuildFightSignupView.ExportJson";
constexpr char kSignupListLayout[] = "ui/organiz/member/fight/GuildFightSignupList.ExportJson";
constexpr char kCheerLayout[] = "ui/organiz/member/fight/GuildCheerView.ExportJson";
// The tag of the applied list's watch on its window. It differs from the tags of the team lists
// (7320) and of the windows of record (7330), so the watches can't be mistaken for one another.
constexpr int kSignupWatchTag = 7311;

void closeWindow(std::string_view key) {
    framework::WindowCtrl::getInstance().close(key);
}

}  // namespace

// --- signing up ----------------------------------------------------------------------------------------------------

void GuildSignupView::init() {
    _layout = engine::ui::loadLayout(kSignupLayout);
    createUiLayer().addWidget(_layout);
    input_desc = _layout->get<engine::ui::TextField>("input_desc");
    lab_name = _layout->get<engine::ui::Label>("lab_name");
    lab_num = _layout->get<engine::ui::Label>("lab_num");
    _emblem = widgets::GuildIcon::create();
    auto holder = _layout->get<engine::ui::Widget>("icon_guild");
    // The emblem goes to the middle of its holder, whatever size the layout gives it: 100 by 80
    // gives (50, 40).
    _emblem->setPosition(holder->contentSize().width / 2, holder->contentSize().height / 2);
    holder->addChildWidget(_emblem);
    _layout->get<engine::ui::Button>("btn_signup")->onTap({this, &GuildSignupView::onSignup});
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              closeWindow(CmdName::Guild_View_SignupView.name);
                                                          }});
}

// Reads the guild anew at each opening, so that a changed emblem, level, name or head count shows.
// init() must have created the emblem and found the labels by then.
void GuildSignupView::open() {
    auto& guild = model::CharacterManager::getInstance().getGuildData();
    _emblem->setId(guild.getLogoId());
    _emblem->setLev(guild.getLev());
    lab_name->setText(guild.getName());
    lab_num->setText(base::formatText("(%d people)", guild.getCurrNum()));
}

// Checks the level locally to spare a request that can't succeed. Only a level below the needed
// one is refused: with signupLev 5, level 4 gets the alert and level 5 goes on to the server. The
// declaration is passed on as typed, with no check for an empty text.
void GuildSignupView::onSignup() {
    const int level = model::CharacterManager::getInstance().getGuildData().getLev();
    const int needed = warStore().getGuildFightSceneVo().signupLev;
    if (needed > level) {
        framework::Alert::show(base::formatText("Guilds over Lv.%d can apply for guild war", needed));
        return;
    }
    model::GuildNetTask::getInstance().requestGuildFightSignup(input_desc->text());
}

void GuildSignupView::dispose() {
    _layout.reset();
}

// --- the signed-up guilds ------------------------------------------------------------------------------------------

void GuildFightSignupList::init() {
    _layout = engine::ui::loadLayout(kSignupListLayout);
    createUiLayer().addWidget(_layout);
    lab_signup_num = _layout->get<engine::ui::Label>("lab_signup_num");
    // The list is 844 wide, the same as its rows, and 405 high. With rows of 144, fewer than three
    // fit in view at once, hence the watch that binds rows as the list scrolls.
    _list = framework::DisplayUtil::createAdaptScrollView(844, 405, 0, 0, 1);
    _list->setName("scroll_signup");
    _list->setPosition(66, 48);
    _layout->get<engine::ui::Widget>("panel_bg")->addChildWidget(_list);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { closeWindow(name()); }});
    // The listener is set up here, ahead of the request that open() sends, so that the answer
    // finds onList() waiting.
    framework::Notifier::getInstance().regist(OrganizEvent::MSG_UPDATE_FIGHT_SIGNUPLIST,
                                              {this, &GuildFightSignupList::onList});
}

// Only asks for the list. Nothing is drawn here; until the update event arrives, the window shows
// an empty list and the layout's own count text.
void GuildFightSignupList::open() {
    model::GuildNetTask::getInstance().requestGuildSignupList();
}

// Lays the list out from the stored guilds, then starts the watch that rebinds its rows, then
// writes the count. It runs at each update event, not just the first, so everything it does has to
// bear repeating; the fixed tag identifies the same watch each time.
void GuildFightSignupList::onList() {
    auto& renderer = GuildRenderMgr::getInstance();
    renderer.renderFightSignupListAdapt(*_list);
    // The band handed to the callback is the part of the list in view, and the renderer binds
    // records for that part. ScrollLook::always is passed explicitly here, while the team lists
    // and the windows of record leave the argument out and rebind only after the content has
    // moved.
    widgets::watchScroll(
        *this, kSignupWatchTag, *_list,
        [this](engine::Rect band) { GuildRenderMgr::getInstance().refreshFightSignupVoList(band, *_list); },
        widgets::ScrollLook::always);
    update();
}

// The number comes from the war's scene record, not from counting the rows, so it follows
// signupNum even if the list holds a different number of guilds.
void GuildFightSignupList::update() {
    lab_signup_num->setText(base::formatText("Guilds applied:  %d", warStore().getGuildFightSceneVo().signupNum));
}

// Takes the listener off first, so that an update arriving after the window has closed no longer
// runs onList(). The removal goes by the event's name alone; no owner is passed.
void GuildFightSignupList::dispose() {
    framework::Notifier::getInstance().removeByName(OrganizEvent::MSG_UPDATE_FIGHT_SIGNUPLIST);
    _layout.reset();
}

// Returns a row with its widgets in place but no guild in it: the labels keep the template's texts
// until a record is set and update() runs.
std::shared_ptr<GuildFightSignupItem> GuildFightSignupItem::create() {
    auto row = std::make_shared<GuildFightSignupItem>();
    row->build();
    return row;
}

void GuildFightSignupItem::build() {
    GuildWarRow::build(*GuildTemplates::getInstance().getWidgetSignupListItem(), {844, 144});
    lab_name = _content->get<engine::ui::Label>("lab_name");
    lab_desc = _content->get<engine::ui::Label>("lab_desc");
    lab_population = _content->get<engine::ui::Label>("lab_population");
    // Moves the label 20 to the right of its place in the template. This belongs in build(), which
    // runs once per row; in update() the label would drift another 20 at each binding.
    lab_population->setPositionX(lab_population->position().x + 20);
    _emblem = widgets::GuildIcon::create();
    _emblem->setPosition(76, 70);
    _content->addChildWidget(_emblem);
    // The handler reads _record when tapped, not when built, so a row that has since been bound to
    // another guild opens that guild's report. The type Last asks for the report of the last war.
    _content->get<engine::ui::Button>("btn_info")->onTap({*this, "report", [this] {
                                                              framework::WindowCtrl::getInstance().open(
                                                                  CmdName::Guild_View_FightScorePanel,
                                                                  {.id = _record.id,
                                                                   .type = model::GuildFightScoreType::Last,
                                                                   .name = _record.name});
                                                          }});
}

// Writes every part of the row that depends on the record, so nothing of a guild shown earlier
// remains when the row is bound again. A field added to the row needs its line here too.
void GuildFightSignupItem::update() {
    lab_name->setText(_record.name);
    lab_desc->setText(_record.declaration);
    lab_population->setText(base::formatText("(%d people)", _record.population));
    _emblem->setId(_record.logoId);
    _emblem->setLev(_record.lev);
}

// --- inspiring -----------------------------------------------------------------------------------------------------

void GuildCheerView::init() {
    _layout = engine::ui::loadLayout(kCheerLayout);
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              closeWindow(CmdName::Guild_View_CheerView.name);
                                                          }});
    // One inspiring per war: when the scene record already has isCheer at 1, the player gets the
    // alert and no request is sent. Otherwise the request goes out and the window stays open; the
    // handler itself doesn't change the figures shown.
    _layout->get<engine::ui::Button>("btn_cheer")->onTap({*this, "cheer", [] {
                                                              if (warStore().getGuildFightSceneVo().isCheer == 1) {
                                                                  framework::Alert::show(
                                                                      "You've already inspired in this Guild War");
                                                                  return;
                                                              }
                                                              model::GuildNetTask::getInstance().requestGuildCheer();
                                                          }});
}

void GuildCheerView::open() {
    update();
}

// Turns the number of inspiring members into a grade and shows that grade's bonus beside the next
// one's. If 12 members give step 2, record 2 fills the "now" labels and record 3 the "next" ones,
// so the grades' ids have to be consecutive. It looks its labels up in _layout each time and so
// can't run after dispose().
void GuildCheerView::update() {
    const int count = model::CharacterManager::getInstance().getGuildData().getCheerNum();
    const int step = warStore().getCheerStep(count);
    // Stands in when the step has no record, as may happen before the first grade is reached. It
    // is a named local because current refers to it without copying, and it must live until fill()
    // is done.
    const model::GuildFightCheerVo none;
    const auto* now = warStore().getFightCheerVoById(step);
    const auto& current = now != nullptr ? *now : none;
    // The suffix selects one of two parallel sets of labels: "now" leads to lab_now_power,
    // lab_now_defense, lab_now_hp and lab_now_act. The layout has to hold all four for both
    // suffixes. The doubled percent sign prints one, so an hp_addition of 5 reads "HP+5%".
    const auto fill = [this](std::string_view suffix, const model::GuildFightCheerVo& cheer) {
        const std::string s(suffix);
        _layout->get<engine::ui::Label>("lab_" + s + "_power")->setText(std::to_string(cheer.power_limit));
        _layout->get<engine::ui::Label>("lab_" + s + "_defense")->setText(std::to_string(cheer.defence_limit));
        _layout->get<engine::ui::Label>("lab_" + s + "_hp")->setText(base::formatText("HP+%d%%", cheer.hp_addition));
        _layout->get<engine::ui::Label>("lab_" + s + "_act")->setText(base::formatText("ATK+%d%%", cheer.act_addition));
    };
    _layout->get<engine::ui::Label>("lab_now_status")
        ->setText(base::formatText("%d are inspiring. Power bonus: ", count));
    fill("now", current);
    const auto* next = warStore().getFightCheerVoById(step + 1);
    auto panel = _layout->get<engine::ui::Widget>("panel_next");
    // Set in both directions, so a panel hidden at the top grade comes back if a later update
    // finds a next one. Without a next record the method stops here, before next is dereferenced.
    panel->setVisible(next != nullptr);
    if (next == nullptr) return;
    // cheer_num is shown as the grade's full requirement, without taking off those already
    // inspiring: with 12 inspiring and a cheer_num of 20, the text says 20, not 8.
    _layout->get<engine::ui::Label>("lab_next_status")
        ->setText("Next Grade requires " + std::to_string(next->cheer_num) + " to inspire. Prep. Bonus:");
    fill("next", *next);
}

void GuildCheerView::dispose() {
    _layout.reset();
}

}  // namespace screens
