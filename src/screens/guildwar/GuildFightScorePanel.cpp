/*
 * Shows one guild's results in a war, with summary figures above a list of rounds. The guild and
 * the war come in as the window's parameters. open() stores them, registers update() and sends the
 * request; the texts are written when the score message arrives. Each row then shows both sides of
 * one round and marks the winner.
 */
#include "screens/guildwar/GuildFightScorePanel.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "framework/HelperText.h"
#include "framework/Notifier.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizEvent.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guild/GuildTemplates.h"
#include "widgets/GuildIcon.h"

namespace screens {

namespace {

using guildwar::warStore;
using guildwar::warWindows;

}  // namespace

void GuildFightScorePanel::init() {
    _layout = engine::ui::loadLayout("ui/organiz/member/fight/GuildFightScorePanel.ExportJson");
    createUiLayer().addWidget(_layout);
    list_score = _layout->get<engine::ui::ListView>("list_score");
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              warWindows().close(CmdName::Guild_View_FightScorePanel);
                                                          }});
}

void GuildFightScorePanel::open() {
    // Stored before anything else, because update() reads the type and name from here when the
    // message comes.
    _params = paramsOr<model::GuildFightScoreParams>();
    // Registered before the request goes out, so the answer finds its handler.
    framework::Notifier::getInstance().regist(OrganizEvent::MSG_UPDATE_FIGHT_SCORE_LIST,
                                              {this, &GuildFightScorePanel::update});
    model::GuildNetTask::getInstance().requestGuildFightResult(_params.id, _params.type);
}

void GuildFightScorePanel::close() {
    // Must name the same message and method as open() does, or the handler would stay registered
    // after closing.
    framework::Notifier::getInstance().remove(OrganizEvent::MSG_UPDATE_FIGHT_SCORE_LIST,
                                              {this, &GuildFightScorePanel::update});
}

void GuildFightScorePanel::update() {
    GuildRenderMgr::getInstance().renderGuildScoreList(*list_score);
    // Chooses between two sets of wording, for the running war and for the previous one; the
    // figures are taken from the report either way.
    const bool current = _params.type == model::GuildFightScoreType::Current;
    const auto& report = warStore().getFightScoreViewVo();
    const auto label = [this](const char* name) { return _layout->get<engine::ui::Label>(name); };
    label("lab_title")->setText(base::formatText("%s Battle report", _params.name));
    label("lab_win_perc_fix")->setText(current ? "Odds: " : "Last Round's Win Rate: ");
    label("lab_score_fix")->setText(current ? "Total Score: " : "Last Round's Score: ");
    label("lab_tips")
        ->setText(current ? "Guild did not join this round of battle" : "Guild did not join the previous battle");
    // Wins as a share of the sessions: 3 wins of 8 give "37.50%". The divisor is at least 1, so a
    // report without sessions does not divide by zero. The factor 100.0 keeps the division from
    // dropping its fraction.
    label("lab_win_perc")
        ->setText(base::formatText("%.2f%%", report.win_num * 100.0 / std::max(1, report.session_max)));
    label("lab_score")->setText(std::to_string(report.scoreTotal));
    label("lab_win_num")->setText(std::to_string(report.win_num));
    label("lab_tips")->setVisible(warStore().getFightScoreList().empty());
    // The last rank belongs to the current war's report alone, and a value of 0 or less counts as
    // no rank. Its text is still written below, but stays hidden.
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
    // The round number as a word, if the helper has one; otherwise plain digits are used.
    const auto word = framework::Helper::converNumToChinese(_record.id);
    part<engine::ui::Label>("lab_session")
        ->setText(base::formatText("Round %s", word.value_or(std::to_string(_record.id))));
    showSide({_record.name1, _record.logoId1, _record.lev1, _record.num1}, *_emblem1, "lab_name1", "lab_num1");
    showSide({_record.name2, _record.logoId2, _record.lev2, _record.num2}, *_emblem2, "lab_name2", "lab_num2");
    // The winner's mark has two fixed places in the 620 wide row: left for isWin 1, right for any
    // other value.
    part<engine::ui::ImageView>("img_win")->setPositionX(_record.isWin == 1 ? 232 : 552);
}

}  // namespace screens
