/*
 * Runs a two-tab window about the guild war and builds the rows its lists hold. Both tabs work by
 * message: open() and select() announce or request data, and the lists are filled when
 * onScheduleList() or onSituationList() is called back. The schedule is redrawn on a local
 * message, while the situation is first asked for through GuildNetTask. A row's create() builds it
 * from a shared template, and its update() writes the record into the widgets. What a tap on a
 * schedule row does is settled in update(), which leaves a number in _action for onClick() to act
 * on.
 */
#include "screens/guildwar/GuildFightSchePanel.h"

#include <ctime>

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/AdaptScrollView.h"
#include "framework/Notifier.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizEvent.h"
#include "model/role/CharacterManager.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guild/GuildTemplates.h"
#include "screens/guildwar/GuildWarCommon.h"
#include "widgets/GuildIcon.h"

namespace screens {

namespace {

using guildwar::kRecordWatchTag;
using guildwar::localTime;
using guildwar::lowerTab;
using guildwar::openReport;
using guildwar::raiseTab;
using guildwar::recordList;
using guildwar::warScene;
using guildwar::warStore;
using guildwar::warWindows;
using guildwar::watchList;

namespace M = model::GuildFightMoment;

}  // namespace

void GuildFightSchePanel::init() {
    _layout = engine::ui::loadLayout("ui/organiz/member/fight/GuildFightSchePanel.ExportJson");
    createUiLayer().addWidget(_layout);
    btn_sche = _layout->get<engine::ui::Button>("btn_sche");
    btn_all = _layout->get<engine::ui::Button>("btn_all");
    panel_sche = _layout->get<engine::ui::Widget>("panel_sche");
    panel_all = _layout->get<engine::ui::Widget>("panel_all");
    _sche = recordList(*panel_sche, 450, "list_sche");
    _all = recordList(*panel_all, 450, "list_all");
    // The tip of a war without a fought round shows once the situation's reply says so.
    _layout->get<engine::ui::Label>("lab_tips")->setVisible(false);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              warWindows().close(CmdName::Guild_View_FightSchePanel);
                                                          }});
    btn_sche->onTap({*this, "sche", [this] { select(true); }});
    btn_all->onTap({*this, "all", [this] { select(false); }});
    // The handlers have to be in place before open() runs, because open() does no drawing itself
    // and counts on onScheduleList() being called. They use _sche and _all, so they are registered
    // after the lists exist.
    auto& bus = framework::Notifier::getInstance();
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_SCHE_LIST, {this, &GuildFightSchePanel::onScheduleList});
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_ALL_COMBAT_LIST, {this, &GuildFightSchePanel::onSituationList});
    // Needs the buttons and panels fetched above; it gives the window the same starting state that
    // close() restores.
    resetView();
}

// Sends no request of its own: the message leads straight to onScheduleList(), which draws the
// schedule.
void GuildFightSchePanel::open() {
    framework::Notifier::getInstance().dispatchCmd(OrganizEvent::MSG_UPDATE_FIGHT_SCHE_LIST);
}

// The window outlives its closing, so the tab is put back now. The next open() refreshes the
// schedule, and that must then be the raised tab.
void GuildFightSchePanel::close() {
    resetView();
}

// Sets the flag and both tabs together. select() compares against the flag to decide whether
// anything changes, so the two must never disagree.
void GuildFightSchePanel::resetView() {
    _scheduleTab = true;
    raiseTab(*btn_sche, *panel_sche);
    lowerTab(*btn_all, *panel_all);
}

// Stops the watches by tag on the nodes that onScheduleList() and onSituationList() pass first to
// watchList(): the panel for the schedule, but the list itself for the situation. If either call
// changes its node, this has to change with it.
void GuildFightSchePanel::cleanAllRefresh() {
    panel_sche->stopActionsByTag(kRecordWatchTag);
    _all->stopActionsByTag(kRecordWatchTag);
}

// Raises the tapped tab in any case, then goes on only if the tab really changes. A second tap on
// the raised tab therefore sends no new request and leaves the running watch alone.
void GuildFightSchePanel::select(bool schedule) {
    raiseTab(schedule ? *btn_sche : *btn_all, schedule ? *panel_sche : *panel_all);
    if (_scheduleTab == schedule) return;
    lowerTab(schedule ? *btn_all : *btn_sche, schedule ? *panel_all : *panel_sche);
    // The watch of the tab being left must not go on refreshing a hidden list. The message that
    // fills the new tab starts its own watch again.
    cleanAllRefresh();
    _scheduleTab = schedule;
    if (schedule) {
        framework::Notifier::getInstance().dispatchCmd(OrganizEvent::MSG_UPDATE_FIGHT_SCHE_LIST);
    } else {
        // In the BattleFinishPerpare moment the situation shown is that of the last war; at every
        // other moment it is that of the current one. The rows' report buttons make the same
        // choice, so list and report agree.
        const int kind = warScene().curMoment == M::BattleFinishPerpare ? model::GuildFightScoreType::Last
                                                                        : model::GuildFightScoreType::Current;
        model::GuildNetTask::getInstance().requestGuildFightAllScheList(kind);
    }
}

// Draws the list first and then sets a watch on it, which gets refreshFightScheList as the way to
// renew the rows.
void GuildFightSchePanel::onScheduleList() {
    GuildRenderMgr::getInstance().renderFightScheListAdapt(*_sche);
    watchList(*panel_sche, *_sche, &GuildRenderMgr::refreshFightScheList);
}

void GuildFightSchePanel::onSituationList() {
    // Decided at each reply, so the tip goes away again once a later reply brings records.
    _layout->get<engine::ui::Label>("lab_tips")->setVisible(warStore().getAllCombatRecordVoList().empty());
    GuildRenderMgr::getInstance().renderFightScheAllListAdapt(*_all);
    watchList(*_all, *_all, &GuildRenderMgr::refreshFightScheAllList);
}

// Returns a row with its widgets fetched but without a record's texts; update() writes those.
std::shared_ptr<GuildFightScheItem> GuildFightScheItem::create() {
    auto row = std::make_shared<GuildFightScheItem>();
    row->build(*GuildTemplates::getInstance().getWidgetFightScheItem(), {840, 116});
    row->lab_txt1 = row->part<engine::ui::Label>("lab_txt1");
    row->lab_txt2 = row->part<engine::ui::Label>("lab_txt2");
    row->lab_txt3 = row->part<engine::ui::Label>("lab_txt3");
    row->lab_day_1 = row->part<engine::ui::Label>("lab_day_1");
    row->lab_time1 = row->part<engine::ui::Label>("lab_time1");
    row->img_bg = row->part<engine::ui::ImageView>("img_bg");
    row->img_arrow = row->part<engine::ui::ImageView>("img_arrow");
    row->img_win = row->part<engine::ui::ImageView>("img_win");
    row->img_line = row->part<engine::ui::ImageView>("img_line");
    row->btn_click = row->part<engine::ui::Button>("btn_click");
    // The handler takes a plain pointer. The row owns the button, so a shared pointer inside the
    // handler would make the row keep itself alive.
    row->btn_click->onTap({*row, "click", [raw = row.get()] { raw->onClick(); }});
    return row;
}

// Works in three steps: clear the row, write the plain texts for the record's moment, then
// overwrite them if the row is the current one or a battle already fought. Clearing first matters
// when a row gets another record, as the later steps only switch things on.
void GuildFightScheItem::update() {
    for (auto* label : {lab_txt1.get(), lab_txt2.get(), lab_txt3.get()})
        label->setText("");
    img_bg->setVisible(false);
    img_arrow->setVisible(false);
    img_win->setVisible(false);
    btn_click->setVisible(false);
    btn_click->setEnabled(false);
    img_line->loadTexture("guild_sche_line1.png");
    const std::string round = base::formatText("Round %s", std::to_string(_record.session));
    std::string word;
    std::string title;
    // 0 means that a tap does nothing. The switch below gives the action for a row's moment, but
    // it can only be triggered once the button is enabled further down.
    _action = 0;
    switch (_record.monent) {
        case M::SignupIng:
            lab_txt1->setText("Apply");
            word = "Apply";
            break;
        case M::SignupAfter:
            lab_txt1->setText(round);
            lab_txt2->setText("Prepare");
            word = "Prepare";
            title = "Battle Prep";
            _action = 1;
            break;
        case M::BattleBefore:
            lab_txt1->setText(round);
            lab_txt2->setText("War Begins!");
            word = "War Begins!";
            title = "Opponent";
            _action = 2;
            break;
        case M::BattleIng:
            lab_txt1->setText(round);
            lab_txt2->setText("Battle");
            word = "Battle";
            title = "Challenge";
            _action = 3;
            break;
        // This row carries no round number, button title or action, just the fixed texts and the
        // arrow.
        case M::BattleFinish:
            lab_txt1->setText("To be announced");
            lab_txt2->setText("Guild War");
            img_arrow->setVisible(true);
            break;
        default:
            break;
    }
    // The war passes through more moments than the schedule has rows, so the current moment is
    // first mapped to the moment of the row that stands for it.
    int highlight = 0;
    switch (warScene().curMoment) {
        case M::SignupBefore:
        case M::SignupIng:
            highlight = M::SignupIng;
            break;
        // After a battle the row to mark is a preparation row. With curMoment at BattleAfter and
        // curScheId at 3, it is the SignupAfter row of session 3.
        case M::SignupAfter:
        case M::BattleAfter:
            highlight = M::SignupAfter;
            break;
        case M::BattleBefore:
        case M::BattleIng:
            highlight = warScene().curMoment;
            break;
        default:
            break;
    }
    // Moment and session must both match, since each round repeats the same moments. The sign-up
    // row is left out on purpose, so it keeps its plain look even during sign-up.
    const bool current =
        _record.monent == highlight && _record.session == warScene().curScheId && highlight != M::SignupIng;
    if (current) {
        img_bg->setVisible(true);
        img_line->loadTexture("guild_sche_line2.png");
        btn_click->setVisible(true);
        btn_click->setEnabled(true);
        btn_click->setTitleText(title);
        // Replaces the short text: session 2 in preparation turns from "Round 2" into "Round 2:
        // Prepare".
        lab_txt1->setText(base::formatText("Round %s: %s", std::to_string(_record.session), word));
        lab_txt2->setText("Opposing Guild: ");
        const auto& enemy = warScene().enemyInfo;
        if (enemy && !enemy->name.empty()) {
            lab_txt3->setText(enemy->name);
        } else {
            // Without an opponent, or with one that has no name, there is nothing to open, so the
            // button enabled above is taken back.
            lab_txt3->setText("No Match");
            btn_click->setVisible(false);
            btn_click->setEnabled(false);
        }
    } else if (_record.monent == M::BattleIng && warScene().curScheId > _record.session) {
        // Reached by battle rows of earlier sessions: with curScheId at 3, those of 1 and 2. If
        // the own guild has no record for the session, the row keeps its plain texts and its
        // button stays hidden.
        if (const auto* past = warStore().getMyCombatRecordVoById(_record.session)) {
            img_win->setVisible(true);
            // Only the value 1 counts as a win; any other value shows the loss picture.
            img_win->loadTexture(past->isWin == 1 ? "i18n_guild_win.png" : "i18n_guild_loss.png");
            btn_click->setVisible(true);
            btn_click->setEnabled(true);
            btn_click->setTitleText("View");
            // Replaces the 3 set by the switch, so a fought battle opens its report and not the
            // battle window.
            _action = 4;
            lab_txt1->setText(base::formatText("Round %s: %s", std::to_string(_record.session), "Battle"));
            lab_txt2->setText("Opposing Guild: ");
            if (past->name2.empty()) {
                lab_txt3->setText("No Match");
                btn_click->setVisible(false);
                btn_click->setEnabled(false);
            } else {
                lab_txt3->setText(past->name2);
            }
        }
    }
    lab_day_1->setText(localTime(_record.time, "%b %d"));
    lab_time1->setText(localTime(_record.time, "%H:%M"));
}

// Acts on the number left by the last update(). Actions 1 to 3 leave for another window, while 4
// opens a report and leaves the schedule open.
void GuildFightScheItem::onClick() {
    // Closes the schedule and the scene before the next window opens.
    const auto leave = [] {
        warWindows().close(CmdName::Guild_View_FightSchePanel);
        warWindows().close(CmdName::Guild_View_FightScene);
    };
    auto& guild = model::CharacterManager::getInstance().getGuildData();
    switch (_action) {
        case 1:
            leave();
            warWindows().open(CmdName::Guild_View_FightPerpare);
            break;
        // Opens the same window as action 1, but with enemy set to 1 to tell the two uses apart.
        case 2:
            leave();
            warWindows().open(CmdName::Guild_View_FightPerpare, {.enemy = 1});
            break;
        case 3:
            leave();
            warWindows().open(CmdName::Guild_View_FightBattle);
            break;
        case 4:
            openReport(guild.getId(), model::GuildFightScoreType::Current, guild.getName());
            break;
        default:
            break;
    }
}

std::shared_ptr<GuildFightSituationTitleItem> GuildFightSituationTitleItem::create() {
    auto row = std::make_shared<GuildFightSituationTitleItem>();
    row->build(*GuildTemplates::getInstance().getWidgetFightSituationTitleItem(), {830, 55});
    return row;
}

void GuildFightSituationTitleItem::update() {
    part<engine::ui::Label>("lab_session")->setText(base::formatText("Round %s", std::to_string(_record.id)));
}

std::shared_ptr<GuildFightSituationItem> GuildFightSituationItem::create() {
    auto row = std::make_shared<GuildFightSituationItem>();
    row->build(*GuildTemplates::getInstance().getWidgetFightSituationItem(), {840, 138});
    row->_emblem1 = row->emblemAt("icon1");
    row->_emblem2 = row->emblemAt("icon2");
    auto name2 = row->part<engine::ui::Label>("lab_name2");
    auto num2 = row->part<engine::ui::Label>("lab_num2");
    // Puts the second side's count at the same x as its name. It is done once here because the
    // position does not depend on the record.
    num2->setPositionX(name2->position().x);
    for (const int side : {1, 2})
        row->part<engine::ui::Button>("btn_check" + std::to_string(side))
            ->onTap({*row, "check", [raw = row.get(), side] {
                         const auto& r = raw->_record;
                         // Read at the tap and not when the row is built, so a row made before the
                         // moment changed still asks for the right war.
                         const int kind = warScene().curMoment == M::BattleFinishPerpare
                                              ? model::GuildFightScoreType::Last
                                              : model::GuildFightScoreType::Current;
                         openReport(side == 1 ? r.guildId1 : r.guildId2, kind, side == 1 ? r.name1 : r.name2);
                     }});
    return row;
}

void GuildFightSituationItem::update() {
    showSide({_record.name1, _record.logoId1, _record.lev1, _record.num1}, *_emblem1, "lab_name1", "lab_num1");
    showSide({_record.name2, _record.logoId2, _record.lev2, _record.num2}, *_emblem2, "lab_name2", "lab_num2");
    // The mark goes to the left half of the 840 wide row if isWin is 1, and to the right half
    // otherwise.
    part<engine::ui::ImageView>("img_win")->setPositionX(_record.isWin == 1 ? 241 : 638);
}

}  // namespace screens
