/*
 * Runs the guild war's information windows: schedule and situation, a guild's battle report,
 * spoils with member scores, the allotment of one spoil, and the rankings. A window sends a
 * request through GuildNetTask or dispatches a local update event; its handler then has
 * GuildRenderMgr draw the list and, except in the battle report, starts a scroll watch that
 * rebinds the rows in view. Rows wrap a template widget in create and paint _record in update. Tab
 * switches stop the watches, and the handlers start them again. Listeners have to be registered
 * before the request or dispatch they answer.
 */
#include "screens/guildwar/GuildFightInfoViews.h"

#include <algorithm>
#include <ctime>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "framework/AdaptScrollView.h"
#include "framework/DisplayUtil.h"
#include "framework/HelperText.h"
#include "framework/HelperTime.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizEvent.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/item/ItemModel.h"
#include "model/reward/RewardKeys.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guild/GuildTemplates.h"
#include "screens/guildwar/GuildWarCommon.h"
#include "widgets/GuildIcon.h"
#include "widgets/ItemIcon.h"
#include "widgets/list/ScrollWatch.h"
#include "widgets/tips/ItemInfoPanel.h"

namespace screens {

namespace {

using guildwar::warScene;
using guildwar::warStore;
using guildwar::warWindows;
namespace M = model::GuildFightMoment;

// One tag serves all the list watches here. That works because each watch sits on an owner node of
// its own, so a stop has to name the same node that was passed to watchList.
constexpr int kWatchTag = 7330;
constexpr engine::Color3 kTabOn{210, 253, 238};
constexpr engine::Color3 kTabOff{245, 204, 85};

// Formats a Unix time in seconds in the device's time zone, so two players in different zones read
// different hours for the same event. The expanded text has to fit in 31 characters plus the
// terminator; the formats used here, such as "%b %d" giving "Jan 05", stay far below that.
std::string localTime(std::int64_t t, const char* format) {
    const std::time_t at = t;
    std::tm local{};
    localtime_r(&at, &local);
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

// Rank 1 reads "Champion"; any other number is put into the text as it is, so 3 gives "3 place".
std::string rankText(int rank) {
    return rank == 1 ? std::string("Champion") : base::formatText("%d place", rank);
}

// Orange marks the first rank and blue the others, the same split that rankText makes in words.
void colourRank(engine::ui::Label& label, int rank) {
    namespace colors = model::ItemHelper::colors;
    label.setTextColor(engine::Color4(rank == 1 ? colors::orange : colors::blue));
}

// Every 0.1 s, when the list has moved, its rows are bound again to what is in view.
template <class Refresh>
void watchList(engine::Node& owner, int tag, framework::AdaptScrollView& list, Refresh refresh) {
    // The callback keeps the list by reference while refresh is copied, so the list has to outlive
    // the watch. Stopping the tag on the owner is what ends it.
    widgets::watchScroll(owner, tag, list, [&list, refresh](engine::Rect band) { refresh(band, list); });
}

// Changes the button alone. The callers switch the panel's visibility and z-order themselves, and
// have to call this for both the old and the new tab.
void tabLook(engine::ui::Button& button, bool on) {
    button.setFocused(on);
    button.setTitleColor(on ? kTabOn : kTabOff);
}

// Passes the guild, the kind of report and the name together, because the report window sends the
// first two with its request and builds its title from the third.
void openReport(int id, int type, const std::string& name) {
    warWindows().open(CmdName::Guild_View_FightScorePanel, {.id = id, .type = type, .name = name});
}

}  // namespace

// --- rows ----------------------------------------------------------------------------------------------------------

// --- the schedule and the situation --------------------------------------------------------------------------------

void GuildFightSchePanel::init() {
    _layout = engine::ui::loadLayout("ui/organiz/member/fight/GuildFightSchePanel.ExportJson");
    createUiLayer().addWidget(_layout);
    btn_sche = _layout->get<engine::ui::Button>("btn_sche");
    btn_all = _layout->get<engine::ui::Button>("btn_all");
    panel_sche = _layout->get<engine::ui::Widget>("panel_sche");
    panel_all = _layout->get<engine::ui::Widget>("panel_all");
    _sche = framework::DisplayUtil::createAdaptScrollView(840, 450, 0, 0, 1);
    _sche->setName("list_sche");
    panel_sche->addChildWidget(_sche);
    _all = framework::DisplayUtil::createAdaptScrollView(840, 450, 0, 0, 1);
    _all->setName("list_all");
    panel_all->addChildWidget(_all);
    // The tip of a war without a fought round shows once the situation's reply says so.
    _layout->get<engine::ui::Label>("lab_tips")->setVisible(false);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              warWindows().close(CmdName::Guild_View_FightSchePanel);
                                                          }});
    btn_sche->onTap({*this, "sche", [this] { select(true); }});
    btn_all->onTap({*this, "all", [this] { select(false); }});
    auto& bus = framework::Notifier::getInstance();
    // Both listeners are in place before open dispatches the schedule event; a dispatch without a
    // listener would leave the list undrawn.
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_SCHE_LIST, {this, &GuildFightSchePanel::onScheduleList});
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_ALL_COMBAT_LIST, {this, &GuildFightSchePanel::onSituationList});
    resetView();
}

// Shows the schedule by raising the update event locally, so onScheduleList draws what the client
// already holds and no request is sent from here.
void GuildFightSchePanel::open() {
    framework::Notifier::getInstance().dispatchCmd(OrganizEvent::MSG_UPDATE_FIGHT_SCHE_LIST);
}

// Puts the window back on the schedule tab, which is the tab that open fills. Without this, a
// window shown again after the situation tab was used would have the wrong panel in front.
void GuildFightSchePanel::close() {
    resetView();
}

// Sets the tab state by hand instead of through select, so nothing is dispatched or requested. The
// field, the two button looks, and the visibility and order of both panels have to agree, since
// select relies on _scheduleTab to know which panel to hide.
void GuildFightSchePanel::resetView() {
    _scheduleTab = true;
    tabLook(*btn_sche, true);
    tabLook(*btn_all, false);
    panel_sche->setVisible(true);
    panel_sche->setLocalZOrder(4);
    panel_all->setVisible(false);
    panel_all->setLocalZOrder(1);
}

// The two watches have different owners: onScheduleList hangs its watch on the panel,
// onSituationList on the list itself. The nodes named here have to follow any change made there.
void GuildFightSchePanel::cleanAllRefresh() {
    panel_sche->stopActionsByTag(kWatchTag);
    _all->stopActionsByTag(kWatchTag);
}

// Switches between the two tabs: true for the schedule, false for the situation. The schedule is
// redrawn through a local event, while the situation is asked from the server and drawn when
// onSituationList is called.
void GuildFightSchePanel::select(bool schedule) {
    auto& shown = schedule ? panel_sche : panel_all;
    shown->setVisible(true);
    shown->setLocalZOrder(4);
    tabLook(schedule ? *btn_sche : *btn_all, true);
    // A tap on the tab already shown ends here, after its look has been set again, so it neither
    // reloads the list nor stops its running watch.
    if (_scheduleTab == schedule) return;
    tabLook(schedule ? *btn_all : *btn_sche, false);
    // The watch of the tab being left would otherwise go on rebinding rows in a hidden list. The
    // new tab's handler starts its own watch after drawing.
    cleanAllRefresh();
    auto& hidden = schedule ? panel_all : panel_sche;
    hidden->setVisible(false);
    hidden->setLocalZOrder(1);
    _scheduleTab = schedule;
    if (schedule) {
        framework::Notifier::getInstance().dispatchCmd(OrganizEvent::MSG_UPDATE_FIGHT_SCHE_LIST);
    } else {
        // In the BattleFinishPerpare moment the situation of the last war is asked for; in any
        // other moment that of the current one. The check buttons of GuildFightSituationItem use
        // the same rule, so a report opened from a row belongs to the war on display.
        const int kind = warScene().curMoment == M::BattleFinishPerpare ? model::GuildFightScoreType::Last
                                                                        : model::GuildFightScoreType::Current;
        model::GuildNetTask::getInstance().requestGuildFightAllScheList(kind);
    }
}

// Draws the schedule first and then starts the watch, because the watch rebinds rows in a list
// that has already been laid out.
void GuildFightSchePanel::onScheduleList() {
    GuildRenderMgr::getInstance().renderFightScheListAdapt(*_sche);
    watchList(*panel_sche, kWatchTag, *_sche, [](engine::Rect band, framework::AdaptScrollView& list) {
        GuildRenderMgr::getInstance().refreshFightScheList(band, list);
    });
}

void GuildFightSchePanel::onSituationList() {
    // The tip appears only after this event, so an unanswered request is not mistaken for a war
    // without fights.
    _layout->get<engine::ui::Label>("lab_tips")->setVisible(warStore().getAllCombatRecordVoList().empty());
    GuildRenderMgr::getInstance().renderFightScheAllListAdapt(*_all);
    watchList(*_all, kWatchTag, *_all, [](engine::Rect band, framework::AdaptScrollView& list) {
        GuildRenderMgr::getInstance().refreshFightScheAllList(band, list);
    });
}

// Looks up the parts once and keeps them, so that update, which runs again whenever the row is
// bound to another record, does not search the layout for them.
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
    // The handler holds a raw pointer because the row owns the button and the button keeps the
    // handler; a shared pointer here would form a cycle and the row would never be freed.
    row->btn_click->onTap({*row, "click", [raw = row.get()] { raw->onClick(); }});
    return row;
}

// Paints one step of the schedule in three passes: a neutral look, the texts for the record's own
// moment, then the additions for the step now running or for a battle already fought. The passes
// have to stay in this order, since the last one overwrites texts and _action set by the second.
void GuildFightScheItem::update() {
    // A reused row still carries the look of its former record, so texts, images and the button
    // are cleared before anything is set. The cases below set only what they need and count on
    // this.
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
    // Zero means that a tap does nothing. The value is set together with the button's title, and
    // onClick reads it later.
    _action = 0;
    // The word and title gathered here are used only if the row turns out to be the current step.
    // For other rows the button stays hidden, so an _action of 1 to 3 has no effect on them.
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
        case M::BattleFinish:
            lab_txt1->setText("To be announced");
            lab_txt2->setText("Guild War");
            img_arrow->setVisible(true);
            break;
        default:
            break;
    }
    // Maps the war's moment to the schedule step that stands for it. The schedule has fewer kinds
    // of steps than the war has moments, so SignupBefore counts as SignupIng, and BattleAfter as
    // SignupAfter.
    int highlight = 0;
    switch (warScene().curMoment) {
        case M::SignupBefore:
        case M::SignupIng:
            highlight = M::SignupIng;
            break;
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
    // Moment and round both have to match. With curMoment BattleAfter and curScheId 2, the
    // highlight is SignupAfter, so the SignupAfter row of round 2 is lit and reads "Round 2:
    // Prepare" with the button "Battle Prep". The sign-up step is left out and never lights up.
    const bool current =
        _record.monent == highlight && _record.session == warScene().curScheId && highlight != M::SignupIng;
    if (current) {
        img_bg->setVisible(true);
        img_line->loadTexture("guild_sche_line2.png");
        btn_click->setVisible(true);
        btn_click->setEnabled(true);
        btn_click->setTitleText(title);
        lab_txt1->setText(base::formatText("Round %s: %s", std::to_string(_record.session), word));
        lab_txt2->setText("Opposing Guild: ");
        const auto& enemy = warScene().enemyInfo;
        // Without an opponent there is nothing to prepare for or attack, so the button set up just
        // above is hidden and disabled again.
        if (enemy && !enemy->name.empty()) {
            lab_txt3->setText(enemy->name);
        } else {
            lab_txt3->setText("No Match");
            btn_click->setVisible(false);
            btn_click->setEnabled(false);
        }
    } else if (_record.monent == M::BattleIng && warScene().curScheId > _record.session) {
        // A battle row of an earlier round: with curScheId 3 the rows of rounds 1 and 2 come here.
        // If the guild has no stored record of that round, the row keeps the plain texts from the
        // first pass and has no button.
        if (const auto* past = warStore().getMyCombatRecordVoById(_record.session)) {
            img_win->setVisible(true);
            img_win->loadTexture(past->isWin == 1 ? "i18n_guild_win.png" : "i18n_guild_loss.png");
            btn_click->setVisible(true);
            btn_click->setEnabled(true);
            btn_click->setTitleText("View");
            // Replaces the 3 set for a battle step above, so that a tap opens the report instead
            // of the battle window.
            _action = 4;
            lab_txt1->setText(base::formatText("Round %s: %s", std::to_string(_record.session), "Battle"));
            lab_txt2->setText("Opposing Guild: ");
            // An empty opponent name stands for a round without a match, and there the report
            // button is taken away again.
            if (past->name2.empty()) {
                lab_txt3->setText("No Match");
                btn_click->setVisible(false);
                btn_click->setEnabled(false);
            } else {
                lab_txt3->setText(past->name2);
            }
        }
    }
    // Date and hour come from the same record time and are written for every kind of step,
    // whichever branch was taken.
    lab_day_1->setText(localTime(_record.time, "%b %d"));
    lab_time1->setText(localTime(_record.time, "%H:%M"));
}

// Acts on the choice that update stored in _action. Choices 1 to 3 lead to another war window,
// while 4 only puts a report on top of the schedule.
void GuildFightScheItem::onClick() {
    // Both the schedule and the war scene beneath it are closed before the next window opens;
    // choice 4 skips this so the player returns to the schedule after reading.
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
        case 2:
            leave();
            // Opens the same window as choice 1, but with the enemy flag set.
            warWindows().open(CmdName::Guild_View_FightPerpare, {.enemy = 1});
            break;
        case 3:
            leave();
            warWindows().open(CmdName::Guild_View_FightBattle);
            break;
        case 4:
            // The report is asked for the player's own guild, not for the opponent named in the
            // row, and for the current war.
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
    // In a title record the id is the round number, so it is printed directly.
    part<engine::ui::Label>("lab_session")->setText(base::formatText("Round %s", std::to_string(_record.id)));
}

// Builds a row with two guilds side by side. The emblems are placed once here, and update then
// only changes what they show.
std::shared_ptr<GuildFightSituationItem> GuildFightSituationItem::create() {
    auto row = std::make_shared<GuildFightSituationItem>();
    row->build(*GuildTemplates::getInstance().getWidgetFightSituationItem(), {840, 138});
    row->_emblem1 = row->emblemAt("icon1");
    row->_emblem2 = row->emblemAt("icon2");
    auto name2 = row->part<engine::ui::Label>("lab_name2");
    auto num2 = row->part<engine::ui::Label>("lab_num2");
    // Lines up the second guild's number label with its name label, whatever position the template
    // gives it.
    num2->setPositionX(name2->position().x);
    // One handler serves both buttons, with side captured by value. The record is read through the
    // row at the time of the tap, so the button follows the row when it is bound to another fight.
    for (const int side : {1, 2})
        row->part<engine::ui::Button>("btn_check" + std::to_string(side))
            ->onTap({*row, "check", [raw = row.get(), side] {
                         const auto& r = raw->_record;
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
    // A single win mark is moved to the winner: x 241 puts it on the first guild's side, and 638
    // on the second's for any isWin other than 1.
    part<engine::ui::ImageView>("img_win")->setPositionX(_record.isWin == 1 ? 241 : 638);
}

// --- a guild's battle report ---------------------------------------------------------------------------------------

void GuildFightScorePanel::init() {
    _layout = engine::ui::loadLayout("ui/organiz/member/fight/GuildFightScorePanel.ExportJson");
    createUiLayer().addWidget(_layout);
    list_score = _layout->get<engine::ui::ListView>("list_score");
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              warWindows().close(CmdName::Guild_View_FightScorePanel);
                                                          }});
}

// Listens only while the window is open: the listener is added here and taken off in close. It
// goes in before the request so that the reply finds it.
void GuildFightScorePanel::open() {
    _params = paramsOr<model::GuildFightScoreParams>();
    framework::Notifier::getInstance().regist(OrganizEvent::MSG_UPDATE_FIGHT_SCORE_LIST,
                                              {this, &GuildFightScorePanel::update});
    model::GuildNetTask::getInstance().requestGuildFightResult(_params.id, _params.type);
}

// Has to name the same event and method as open. If the pair did not match, the listener would
// stay, and opening again would add another.
void GuildFightScorePanel::close() {
    framework::Notifier::getInstance().remove(OrganizEvent::MSG_UPDATE_FIGHT_SCORE_LIST,
                                              {this, &GuildFightScorePanel::update});
}

// Runs when the score reply arrives and fills the list and the summary from the store. The
// request's own parameters decide the wording, since the title and the labels depend on which
// guild and which war were asked for.
void GuildFightScorePanel::update() {
    GuildRenderMgr::getInstance().renderGuildScoreList(*list_score);
    // Anything other than Current is worded as the previous battle.
    const bool current = _params.type == model::GuildFightScoreType::Current;
    const auto& report = warStore().getFightScoreViewVo();
    const auto label = [this](const char* name) { return _layout->get<engine::ui::Label>(name); };
    label("lab_title")->setText(base::formatText("%s Battle report", _params.name));
    label("lab_win_perc_fix")->setText(current ? "Odds: " : "Last Round's Win Rate: ");
    label("lab_score_fix")->setText(current ? "Total Score: " : "Last Round's Score: ");
    label("lab_tips")
        ->setText(current ? "Guild did not join this round of battle" : "Guild did not join the previous battle");
    // The share of rounds won, with two decimals: 2 wins out of 3 give 66.67%. The divisor is at
    // least 1, so a report without rounds shows 0.00% instead of dividing by zero.
    label("lab_win_perc")
        ->setText(base::formatText("%.2f%%", report.win_num * 100.0 / std::max(1, report.session_max)));
    label("lab_score")->setText(std::to_string(report.scoreTotal));
    label("lab_win_num")->setText(std::to_string(report.win_num));
    label("lab_tips")->setVisible(warStore().getFightScoreList().empty());
    // The last rank is shown only in a report on the current war, and only when it is above zero;
    // value and caption are switched together so that neither stands alone.
    const bool rank = current && report.lastRank > 0;
    label("lab_last_rank")->setVisible(rank);
    label("lab_last_rank_fix")->setVisible(rank);
    label("lab_last_rank")->setText(std::to_string(report.lastRank));
}

std::shared_ptr<GuildFightScoreItem> GuildFightScoreItem::create() {
    auto row = std::make_shared<GuildFightScoreItem>();
    row->build(*GuildTemplates::getInstance().getWidgetFightScoreItem(), {620, 168});
    row->_emblem1 = row->emblemAt("icon1");
    row->_emblem2 = row->emblemAt("icon2");
    return row;
}

void GuildFightScoreItem::update() {
    // The conversion to a word may give no result, and then the plain digits are used, so the
    // round title is never left without a number.
    const auto word = framework::Helper::converNumToChinese(_record.id);
    part<engine::ui::Label>("lab_session")
        ->setText(base::formatText("Round %s", word.value_or(std::to_string(_record.id))));
    showSide({_record.name1, _record.logoId1, _record.lev1, _record.num1}, *_emblem1, "lab_name1", "lab_num1");
    showSide({_record.name2, _record.logoId2, _record.lev2, _record.num2}, *_emblem2, "lab_name2", "lab_num2");
    // The same idea as in the situation rows, with the positions of this narrower template.
    part<engine::ui::ImageView>("img_win")->setPositionX(_record.isWin == 1 ? 232 : 552);
}

// --- spoils and member scores --------------------------------------------------------------------------------------

void GuildFightGloryPanel::init() {
    _layout = engine::ui::loadLayout("ui/organiz/member/fight/GuildFightGloryPanel.ExportJson");
    createUiLayer().addWidget(_layout);
    btn_rank = _layout->get<engine::ui::Button>("btn_rank");
    btn_gift = _layout->get<engine::ui::Button>("btn_gift");
    btn_log = _layout->get<engine::ui::Button>("btn_log");
    panel_rank = _layout->get<engine::ui::Widget>("panel_rank");
    panel_gift = _layout->get<engine::ui::Widget>("panel_gift");
    panel_log = _layout->get<engine::ui::Widget>("panel_log");
    lab_content = _layout->get<engine::ui::Label>("lab_content");
    lab_tips = _layout->get<engine::ui::Label>("lab_tips");
    _scores = framework::DisplayUtil::createAdaptScrollView(840, 400, 0, 0, 1);
    _scores->setName("list_scores");
    panel_rank->addChildWidget(_scores);
    _gifts = framework::DisplayUtil::createAdaptScrollView(840, 380, 0, 0, 1);
    _gifts->setName("list_gifts");
    panel_gift->addChildWidget(_gifts);
    _log = framework::DisplayUtil::createAdaptScrollView(840, 450, 0, 0, 1);
    _log->setName("list_log");
    panel_log->addChildWidget(_log);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              warWindows().close(CmdName::Guild_View_GloryPanel);
                                                          }});
    btn_rank->onTap({*this, "rank", [this] { select(1); }});
    btn_gift->onTap({*this, "gift", [this] { select(2); }});
    btn_log->onTap({*this, "log", [this] { select(3); }});
    _layout->get<engine::ui::Button>("btn_left")->onTap({*this, "left", [this] {
                                                             // The arrows stop at the ends and do not wrap
                                                             // around: from 1, a further tap to the left stays at
                                                             // 1, and to the right the limit is 3.
                                                             _selectAllotIdx = std::max(1, _selectAllotIdx - 1);
                                                             showWay();
                                                         }});
    _layout->get<engine::ui::Button>("btn_right")->onTap({*this, "right", [this] {
                                                              _selectAllotIdx = std::min(3, _selectAllotIdx + 1);
                                                              showWay();
                                                          }});
    // Only this button sends the chosen way; the arrows change just the field and the label.
    _layout->get<engine::ui::Button>("btn_ok")->onTap(
        {*this, "way", [this] { model::GuildNetTask::getInstance().requestEditGloryGiftWay(_selectAllotIdx); }});
    auto& bus = framework::Notifier::getInstance();
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_RANK_LIST, {this, &GuildFightGloryPanel::onScores});
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_GIFT_LIST, {this, &GuildFightGloryPanel::onGifts});
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_LOG_LIST, {this, &GuildFightGloryPanel::onLog});
    // The way shown before a spoils list says: the stored one.
    _selectAllotIdx = warStore().getFightGlorySceneVo().allotType;
    for (auto* panel : {panel_gift.get(), panel_log.get()})
        panel->setVisible(false);
    // Zero stands for "no tab yet". With the field's initial value of 1, the select call below
    // would take the early return and never request the scores; with 0 it goes on, and skips the
    // step that hides an old tab. The listeners above are already registered when the request goes
    // out.
    _tab = 0;
    select(1);
}

// Puts a pulsing dot on the spoils button while there is unseen reward news. The scores have
// already been requested by init, so nothing is loaded here.
void GuildFightGloryPanel::open() {
    if (warStore().fight_reward_news > 0) {
        auto dot = engine::ui::ImageView::create();
        dot->loadTexture("tips_point.png");
        dot->setPosition(btn_gift->contentSize().width - 10, btn_gift->contentSize().height - 10);
        // onGifts finds the dot by this tag, so the two numbers have to stay equal.
        dot->setTag(2866);
        btn_gift->addChild(dot);
        using namespace engine::action;
        // The dot swells to 1.1 and shrinks to 0.9, each in 0.6 s, without end; it stops when
        // onGifts removes the node.
        dot->runAction(forever(sequence({scaleTo(0.6, 1.1F), scaleTo(0.6, 0.9F)})));
    }
}

// Shows tab 1, 2 or 3 and requests its data. The number is used as an index after subtracting 1,
// so a value outside that range would read beyond the table.
void GuildFightGloryPanel::select(int tab) {
    const std::pair<engine::ui::Button*, engine::ui::Widget*> tabs[] = {
        {btn_rank.get(), panel_rank.get()}, {btn_gift.get(), panel_gift.get()}, {btn_log.get(), panel_log.get()}};
    auto [button, panel] = tabs[tab - 1];
    panel->setVisible(true);
    panel->setLocalZOrder(4);
    tabLook(*button, true);
    // Tapping the open tab only sets its look again and sends no new request.
    if (_tab == tab) return;
    if (_tab > 0) {
        auto [oldButton, oldPanel] = tabs[_tab - 1];
        tabLook(*oldButton, false);
        oldPanel->setVisible(false);
        oldPanel->setLocalZOrder(1);
    }
    // All three watches are stopped, whichever tab is being left; a list without a watch is simply
    // not affected. The watch returns when the new tab's reply is drawn.
    for (auto* list : {_scores.get(), _gifts.get(), _log.get()})
        list->stopActionsByTag(kWatchTag);
    // Data is asked for again at each change of tab, not only the first time, so coming back to a
    // tab refreshes it. Until the reply the panel shows what it held before.
    auto& net = model::GuildNetTask::getInstance();
    if (tab == 1) net.requestMemberFightRank();
    if (tab == 2) net.requestGuildGloryGift();
    if (tab == 3) net.requestGuildGloryLog();
    _tab = tab;
}

void GuildFightGloryPanel::onScores() {
    // The reply may arrive after the player has moved to another tab. The tip label is shared by
    // the tabs, hence the check that the scores are still the shown tab.
    lab_tips->setVisible(_tab == 1 && warStore().getFightGloryMemberList().empty());
    GuildRenderMgr::getInstance().renderGloryRankAdapt(*_scores);
    watchList(*_scores, kWatchTag, *_scores, [](engine::Rect band, framework::AdaptScrollView& list) {
        GuildRenderMgr::getInstance().refreshGloryRankList(band, list);
    });
}

// Draws the spoils, counts the reward news as seen, and brings the way of allotment in line with
// the store.
void GuildFightGloryPanel::onGifts() {
    lab_tips->setVisible(false);
    GuildRenderMgr::getInstance().renderGloryGiftAdapt(*_gifts);
    // The dot exists only if open put it there, so the whole block runs at most once for an
    // opening; later spoils replies find no dot and skip it.
    if (auto dot = btn_gift->childByTag(2866)) {
        const std::string key(model::NewTipsEnum::guild_fight_reward);
        model::CharacterManager::getInstance().getBaseData().setNewsTipStatus(key, 1);
        dot->removeFromParent();
        // Clearing the count keeps the next opening from drawing the dot again. The dispatches
        // that follow tell the main screen and the guild windows to drop their own marks.
        warStore().fight_reward_news = 0;
        auto& bus = framework::Notifier::getInstance();
        bus.dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP, std::string(model::NewTipsEnum::guild));
        bus.dispatchCmd(OrganizEvent::MSG_UPDATE_NEW_TIPS_HIDE, std::string(model::NewTipsEnum::guild_fight));
        bus.dispatchCmd(OrganizEvent::GUILD_FIGHT_NEW_TIPS_HIDE, key);
    }
    watchList(*_gifts, kWatchTag, *_gifts, [](engine::Rect band, framework::AdaptScrollView& list) {
        GuildRenderMgr::getInstance().refreshGloryGiftList(band, list);
    });
    // A way picked with the arrows but not confirmed is dropped here, because the stored one
    // replaces it. The label has to be written afterwards, as it reads this field.
    _selectAllotIdx = warStore().getFightGlorySceneVo().allotType;
    showWay();
}

void GuildFightGloryPanel::onLog() {
    // Hides the shared tip, which an empty score list may have left visible.
    lab_tips->setVisible(false);
    GuildRenderMgr::getInstance().renderGloryLogAdapt(*_log);
    watchList(*_log, kWatchTag, *_log, [](engine::Rect band, framework::AdaptScrollView& list) {
        GuildRenderMgr::getInstance().refreshGloryLogList(band, list);
    });
}

void GuildFightGloryPanel::showWay() {
    // The name table is read only at 1 to 3. A stored way of 0, for example, shows the first name
    // instead of whatever stands at index 0.
    const int way = std::clamp(_selectAllotIdx, 1, 3);
    lab_content->setText(std::string(model::GuildGloryAllotName[static_cast<std::size_t>(way)]));
}

// Ends the row refresh of all three lists. The listeners stay registered until dispose.
void GuildFightGloryPanel::close() {
    for (auto* list : {_scores.get(), _gifts.get(), _log.get()})
        list->stopActionsByTag(kWatchTag);
}

// Counterpart of the three registrations in init. A listener left behind would be called on a
// window that is gone, so an event added there needs its line here.
void GuildFightGloryPanel::dispose() {
    auto& bus = framework::Notifier::getInstance();
    bus.removeByName(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_RANK_LIST);
    bus.removeByName(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_GIFT_LIST);
    bus.removeByName(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_LOG_LIST);
}

// Builds the list of members who can receive a spoil. The list listener lives from here to
// dispose, whereas the confirm listener is bound to open and close.
void GuildFightGloryAllotPanel::init() {
    _layout = engine::ui::loadLayout("ui/organiz/member/fight/GuildFightGloryAllotPanel.ExportJson");
    createUiLayer().addWidget(_layout);
    _members = framework::DisplayUtil::createAdaptScrollView(840, 400, 0, 0, 1);
    _members->setName("list_allot");
    _layout->get<engine::ui::Widget>("panel_list")->addChildWidget(_members);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              warWindows().close(CmdName::Guild_View_GloryAllotPanel);
                                                          }});
    framework::Notifier::getInstance().regist(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_ALLOT_LIST,
                                              {this, &GuildFightGloryAllotPanel::onList});
}

void GuildFightGloryAllotPanel::open() {
    // The spoil to be given away is kept for onConfirm, because the member rows know only their
    // own member.
    _id = paramsOr<model::GuildSpoilParams>().id;
    auto& bus = framework::Notifier::getInstance();
    // The list is drawn from the scores already stored, by raising the event locally; no request
    // is sent.
    bus.dispatchCmd(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_ALLOT_LIST);
    // Taken off again in close, so a tap on "Allocate" reaches this window only while a spoil has
    // been chosen for it.
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_ALLOT_CONFIRM, {this, &GuildFightGloryAllotPanel::onConfirm});
}

void GuildFightGloryAllotPanel::onList() {
    GuildRenderMgr::getInstance().renderGloryAllotRankAdapt(*_members);
    watchList(*_members, kWatchTag, *_members, [](engine::Rect band, framework::AdaptScrollView& list) {
        GuildRenderMgr::getInstance().refreshGloryAllotRankList(band, list);
    });
}

// Receives the record id that a GuildGloryAllotItem dispatches and turns it into the member's
// role_id, which is what the request needs. If the store no longer has that member, nothing is
// sent.
void GuildFightGloryAllotPanel::onConfirm(const std::string& roleKey) {
    if (const auto* member = warStore().getFightGloryMemberById(roleKey))
        model::GuildNetTask::getInstance().requestSendGloryGift(member->role_id, _id);
}

// Removes only the confirm listener, the one that open adds; removing the list listener here would
// leave a further open without its list.
void GuildFightGloryAllotPanel::close() {
    framework::Notifier::getInstance().remove(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_ALLOT_CONFIRM,
                                              {this, &GuildFightGloryAllotPanel::onConfirm});
}

void GuildFightGloryAllotPanel::dispose() {
    framework::Notifier::getInstance().removeByName(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_ALLOT_LIST);
}

// Uses the same template as the allotment row, which is why the button exists here at all; in the
// score tab it is hidden and also disabled, so it cannot be tapped.
std::shared_ptr<GuildGloryRankItem> GuildGloryRankItem::create() {
    auto row = std::make_shared<GuildGloryRankItem>();
    row->build(*GuildTemplates::getInstance().getWidgetMemberRankItem(), {840, 82});
    row->btn_check = row->part<engine::ui::Button>("btn_check");
    row->btn_check->setVisible(false);
    row->btn_check->setEnabled(false);
    return row;
}

void GuildGloryRankItem::update() {
    auto rank = part<engine::ui::Label>("lab_rank");
    rank->setText(rankText(_record.rank));
    colourRank(*rank, _record.rank);
    part<engine::ui::Label>("lab_name")->setText(_record.name);
    part<engine::ui::Label>("lab_score")->setText(std::to_string(_record.score));
    part<engine::ui::Label>("lab_score_total")->setText(std::to_string(_record.scoreTotal));
    // The background appears on odd ranks only, which stripes the list: 1, 3 and 5 have it, 2 and
    // 4 do not.
    part<engine::ui::ImageView>("img_bg")->setVisible(_record.rank % 2 == 1);
}

// The score row's template again, with its button put to use. The row does not know which spoil is
// being given; it only announces its member's id, and the open allotment window adds the spoil.
std::shared_ptr<GuildGloryAllotItem> GuildGloryAllotItem::create() {
    auto row = std::make_shared<GuildGloryAllotItem>();
    row->build(*GuildTemplates::getInstance().getWidgetMemberRankItem(), {840, 82});
    row->btn_check = row->part<engine::ui::Button>("btn_check");
    row->btn_check->setTitleText("Allocate");
    row->btn_check->onTap({*row, "allot", [raw = row.get()] {
                               framework::Notifier::getInstance().dispatchCmd(
                                   OrganizEvent::MSG_UPDATE_FIGHT_GLORY_ALLOT_CONFIRM, raw->_record.id);
                           }});
    return row;
}

// Keeps a copy of the record and runs this class's own update, so the button state is set as well
// as the score texts.
void GuildGloryAllotItem::setData(const model::GuildFightGloryMemberVo& score) {
    _record = score;
    update();
}

void GuildGloryAllotItem::update() {
    // The base paints rank, name and scores; the button is handled after it, since the base does
    // not touch it.
    GuildGloryRankItem::update();
    // Only a member whose is_spoils is 0 can be chosen. For the others the button stays visible
    // but is dimmed and takes no taps.
    const bool free = _record.is_spoils == 0;
    btn_check->setVisible(true);
    btn_check->setBright(free);
    btn_check->setEnabled(free);
}

std::shared_ptr<GuildGloryGiftItem> GuildGloryGiftItem::create() {
    auto row = std::make_shared<GuildGloryGiftItem>();
    row->build(*GuildTemplates::getInstance().getWidgetGloryGiftItem(), {844, 132});
    row->_icon = widgets::ItemIcon::create();
    auto holder = row->part<engine::ui::Widget>("icon_item");
    // Centres the icon in its holder, assuming nothing about the holder's size in the template.
    row->_icon->setPosition(holder->contentSize().width / 2, holder->contentSize().height / 2);
    holder->addChildWidget(row->_icon);
    // The item's tooltip while a finger holds the icon.
    row->_icon->setTouchEvent({*row, "tip", [raw = row.get()](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                   if (type == engine::ui::TouchEventType::Began)
                                       widgets::ItemInfoPanel::show(raw->_record.base_id);
                                   else if (type == engine::ui::TouchEventType::Ended ||
                                            type == engine::ui::TouchEventType::Cancelled)
                                       widgets::ItemInfoPanel::hide();
                               }});
    row->btn_send = row->part<engine::ui::Button>("btn_send");
    // Hands the spoil's record id to the allotment window, where open stores it for the later
    // request.
    row->btn_send->onTap({*row, "send", [raw = row.get()] {
                              warWindows().open(CmdName::Guild_View_GloryAllotPanel, {.id = raw->_record.id});
                          }});
    return row;
}

void GuildGloryGiftItem::update() {
    _icon->setBaseId(_record.base_id);
    _icon->setItemNum(_record.num);
    // An item missing from the tables gives a null pointer; the label then shows an empty name
    // with the amount, as in " X 2".
    const auto* item = model::ItemManager::getInstance().getItemModelByBaseId(_record.base_id);
    part<engine::ui::Label>("lab_name")
        ->setText(base::formatText("%s X %d", item != nullptr ? item->name : std::string(), _record.num));
    // Server time is used because create_time is compared with it; a wrong device clock would
    // falsify the countdown.
    const std::int64_t now = framework::ServerTimerManager::getInstance().getCurTime();
    part<engine::ui::Label>("lab_tips")
        ->setText(base::formatText(
            "System Allocation countdown %s",
            framework::Helper::sec2TimeStr(std::max<std::int64_t>(0, 86400 - (now - _record.create_time)))));
    // Under way 3 the send button is hidden and disabled, so spoils can be handed out from the row
    // only under the other ways.
    const bool manual = warStore().getFightGlorySceneVo().allotType != 3;
    btn_send->setVisible(manual);
    btn_send->setEnabled(manual);
}

std::shared_ptr<GuildGloryLogItem> GuildGloryLogItem::create() {
    auto row = std::make_shared<GuildGloryLogItem>();
    row->build(*GuildTemplates::getInstance().getWidgetGloryLogItem(), {840, 47});
    return row;
}

// The entry shows only the hour; the day stands in the title row, GuildGloryLogTitleItem.
void GuildGloryLogItem::update() {
    part<engine::ui::Label>("lab_time")->setText(localTime(_record.create_time, "%H:%M"));
    part<engine::ui::Label>("lab_name")->setText("【" + _record.role_name + "】");
    part<engine::ui::Label>("lab_conten")
        ->setText(base::formatText("%s allocated %s", _record.gain_way, _record.base_name));
}

std::shared_ptr<GuildGloryLogTitleItem> GuildGloryLogTitleItem::create() {
    auto row = std::make_shared<GuildGloryLogTitleItem>();
    row->build(*GuildTemplates::getInstance().getWidgetGloryLogTitleItem(), {840, 47});
    return row;
}

void GuildGloryLogTitleItem::update() {
    // Here the record's id is itself a time in seconds, unlike the round number in the situation
    // titles, and it gives the day that heads the entries.
    part<engine::ui::Label>("lab_day")->setText(localTime(_record.id, "%b %d"));
}

// --- the rankings --------------------------------------------------------------------------------------------------

void GuildFightRankView::init() {
    _layout = engine::ui::loadLayout("ui/organiz/member/fight/GuildFightRankView.ExportJson");
    createUiLayer().addWidget(_layout);
    btn_rank_all = _layout->get<engine::ui::Button>("btn_rank_all");
    btn_rank_cur = _layout->get<engine::ui::Button>("btn_rank_cur");
    panel_rank_all = _layout->get<engine::ui::Widget>("panel_rank_all");
    panel_rank_cur = _layout->get<engine::ui::Widget>("panel_rank_cur");
    _world = framework::DisplayUtil::createAdaptScrollView(840, 370, 0, 0, 1);
    _world->setName("list_world");
    panel_rank_all->addChildWidget(_world);
    _season = framework::DisplayUtil::createAdaptScrollView(840, 370, 0, 0, 1);
    _season->setName("list_season");
    panel_rank_cur->addChildWidget(_season);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              warWindows().close(CmdName::Guild_View_RankView);
                                                          }});
    btn_rank_all->onTap({*this, "world", [this] { select(true); }});
    btn_rank_cur->onTap({*this, "season", [this] { select(false); }});
    auto& bus = framework::Notifier::getInstance();
    // Each list has an event of its own, so a late reply fills its own list even when the other
    // tab is in front.
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_POWER_RANK_LIST, {this, &GuildFightRankView::onWorld});
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_CUR_RANK_LIST, {this, &GuildFightRankView::onSeason});
    // The world tab is made the visible one by hand, without select, so init sends no request;
    // open does that.
    tabLook(*btn_rank_all, true);
    tabLook(*btn_rank_cur, false);
    panel_rank_all->setLocalZOrder(4);
    panel_rank_cur->setVisible(false);
    panel_rank_cur->setLocalZOrder(1);
}

// Requests the list of the tab that init puts in front. The season list is loaded only when its
// tab is chosen.
void GuildFightRankView::open() {
    model::GuildNetTask::getInstance().requestGuildPowerRankList();
}

// True shows the world ranking, false the season's. The shown panel gets the higher z-order and
// the other is hidden, as in the other tabbed windows.
void GuildFightRankView::select(bool world) {
    auto& shown = world ? panel_rank_all : panel_rank_cur;
    shown->setVisible(true);
    shown->setLocalZOrder(4);
    tabLook(world ? *btn_rank_all : *btn_rank_cur, true);
    // Tells a real change from a tap on the open tab, which needs no new request.
    if (_worldTab == world) return;
    tabLook(world ? *btn_rank_cur : *btn_rank_all, false);
    auto& hidden = world ? panel_rank_cur : panel_rank_all;
    hidden->setVisible(false);
    hidden->setLocalZOrder(1);
    // Both watches are stopped before the new request; onWorld or onSeason starts the right one
    // again once the rows are drawn.
    _world->stopActionsByTag(kWatchTag);
    _season->stopActionsByTag(kWatchTag);
    _worldTab = world;
    if (world)
        model::GuildNetTask::getInstance().requestGuildPowerRankList();
    else
        model::GuildNetTask::getInstance().requestGuildCurRankList();
}

void GuildFightRankView::onWorld() {
    // The two panels have separate tip labels, so no check of the shown tab is needed, unlike the
    // shared label in the spoils window.
    _layout->get<engine::ui::Label>("lab_tips_all")->setVisible(warStore().getPowerRankVoList().empty());
    GuildRenderMgr::getInstance().renderPowerRankAdapt(*_world);
    watchList(*_world, kWatchTag, *_world, [](engine::Rect band, framework::AdaptScrollView& list) {
        GuildRenderMgr::getInstance().refreshPowerRankList(band, list);
    });
}

void GuildFightRankView::onSeason() {
    _layout->get<engine::ui::Label>("lab_tips_cur")->setVisible(warStore().getCurRankVoList().empty());
    GuildRenderMgr::getInstance().renderCurRankAdapt(*_season);
    watchList(*_season, kWatchTag, *_season, [](engine::Rect band, framework::AdaptScrollView& list) {
        GuildRenderMgr::getInstance().refreshCurRankList(band, list);
    });
}

// Undoes the two registrations of init, using the same event names.
void GuildFightRankView::dispose() {
    auto& bus = framework::Notifier::getInstance();
    bus.removeByName(OrganizEvent::MSG_UPDATE_FIGHT_POWER_RANK_LIST);
    bus.removeByName(OrganizEvent::MSG_UPDATE_FIGHT_CUR_RANK_LIST);
}

// The emblem is created once with the row, and update then gives it the id and level of the guild
// being shown.
std::shared_ptr<GuildRankPowerItem> GuildRankPowerItem::create() {
    auto row = std::make_shared<GuildRankPowerItem>();
    row->build(*GuildTemplates::getInstance().getWidgetRankPowerItem(), {840, 95});
    row->_emblem = row->emblemAt("icon_guild");
    return row;
}

void GuildRankPowerItem::update() {
    // Even ranks carry the background here, the reverse of the member score rows.
    part<engine::ui::ImageView>("img_bg")->setVisible(_record.rank % 2 == 0);
    part<engine::ui::Label>("lab_rank")->setText(std::to_string(_record.rank));
    part<engine::ui::Label>("lab_name")->setText(_record.name);
    _emblem->setId(_record.logoId);
    _emblem->setLev(_record.lev);
    part<engine::ui::Label>("lab_rank_max")->setText(std::to_string(_record.topRank));
    part<engine::ui::Label>("lab_num")->setText(base::formatText("(%d people)", _record.num));
    // Wins and their share of the rounds, so 3 wins in 4 rounds read "3 victories (75.00%)". A
    // guild without rounds is divided by 1 and shows 0.00%.
    part<engine::ui::Label>("lab_win")->setText(base::formatText(
        "%d victories (%.2f%%)", _record.win_num, _record.win_num * 100.0 / std::max(1, _record.session_max)));
}

std::shared_ptr<GuildRankCurItem> GuildRankCurItem::create() {
    auto row = std::make_shared<GuildRankCurItem>();
    row->build(*GuildTemplates::getInstance().getWidgetRankGiftItem(), {840, 62});
    // The prizes are worked out at the tap, from the rank the row holds then. When no reward
    // belongs to that rank, the tap opens nothing.
    row->part<engine::ui::Button>("btn_gift")->onTap({*row, "prize", [raw = row.get()] {
                                                          if (auto prize = raw->prize())
                                                              warWindows().open(CmdName::Reward_GuildGiftPanel,
                                                                                std::move(*prize));
                                                      }});
    row->part<engine::ui::Button>("btn_info")->onTap({*row, "report", [raw = row.get()] {
                                                          openReport(raw->_record.id,
                                                                     model::GuildFightScoreType::Current,
                                                                     raw->_record.name);
                                                      }});
    return row;
}

// Builds the parameters for the prize window from the reward table of the row's rank. An empty
// result means that the rank has no entry, which differs from a prize whose item list is empty.
std::optional<model::RewardGuildGiftParams> GuildRankCurItem::prize() const {
    const auto* rewards = warStore().getRankRewardByRank(_record.rank);
    if (rewards == nullptr) return std::nullopt;
    model::RewardGuildGiftParams prize{.reward_title = "Prizes", .rank = _record.rank};
    for (const auto& reward : *rewards) {
        // A new item is made for each reward because the list keeps shared pointers; reusing one
        // object would make all entries show the last reward.
        auto item = std::make_shared<model::Item>();
        item->setItemInfo(0, reward.base_id, reward.quantity);
        // An item whose mode is not set after setItemInfo is left out of the list.
        if (item->mode) prize.reward_list.push_back(item);
    }
    return prize;
}

void GuildRankCurItem::update() {
    // The name has to match the template's, since parts are found by name; this one is the
    // background of the even ranks.
    part<engine::ui::ImageView>("ImageView_235_Copy3")->setVisible(_record.rank % 2 == 0);
    part<engine::ui::Label>("lab_rank")->setText(std::to_string(_record.rank));
    part<engine::ui::Label>("lab_name")->setText(_record.name);
    part<engine::ui::Label>("lab_lev")->setText("Lv." + std::to_string(_record.lev));
    // No wins are written as "None", while the rate beside it still shows 0.00%.
    part<engine::ui::Label>("lab_win_num")->setText(_record.win_num == 0 ? "None" : std::to_string(_record.win_num));
    part<engine::ui::Label>("lab_win")->setText(
        base::formatText("%.2f%%", _record.win_num * 100.0 / std::max(1, _record.session_max)));
}

}  // namespace screens
