/*
 * Shows two guild rankings on the tabs of one window, the power ranking and the current one, and
 * builds the rows that fill them. Opening the window or changing tabs only requests a list through
 * GuildNetTask; the drawing is done by the handlers that init registers, once the matching
 * OrganizEvent arrives. A handler has GuildRenderMgr place the store's records and bind pooled
 * rows to them, then gives watchList the method that rebinds those rows for another visible band.
 * Since rows are reused, what they show or open comes from the record they currently hold. init
 * must come first, as it finds the widgets and lists the rest relies on.
 */
#include "screens/guildwar/GuildFightRankView.h"

#include <algorithm>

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
#include "model/item/Item.h"
#include "model/reward/RewardKeys.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guild/GuildTemplates.h"
#include "widgets/GuildIcon.h"

namespace screens {

namespace {

using guildwar::kRecordWatchTag;
using guildwar::lowerTab;
using guildwar::openReport;
using guildwar::raiseTab;
using guildwar::recordList;
using guildwar::tabLook;
using guildwar::warStore;
using guildwar::warWindows;
using guildwar::watchList;

}  // namespace

void GuildFightRankView::init() {
    _layout = engine::ui::loadLayout("ui/organiz/member/fight/GuildFightRankView.ExportJson");
    createUiLayer().addWidget(_layout);
    btn_rank_all = _layout->get<engine::ui::Button>("btn_rank_all");
    btn_rank_cur = _layout->get<engine::ui::Button>("btn_rank_cur");
    panel_rank_all = _layout->get<engine::ui::Widget>("panel_rank_all");
    panel_rank_cur = _layout->get<engine::ui::Widget>("panel_rank_cur");
    _world = recordList(*panel_rank_all, 370, "list_world");
    _season = recordList(*panel_rank_cur, 370, "list_season");
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              warWindows().close(CmdName::Guild_View_RankView);
                                                          }});
    btn_rank_all->onTap({*this, "world", [this] { select(true); }});
    btn_rank_cur->onTap({*this, "season", [this] { select(false); }});
    auto& bus = framework::Notifier::getInstance();
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_POWER_RANK_LIST, {this, &GuildFightRankView::onWorld});
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_CUR_RANK_LIST, {this, &GuildFightRankView::onSeason});
    // The first tab is set up by hand: _worldTab already starts true, so select(true) would return
    // before lowering the other tab.
    tabLook(*btn_rank_all, true);
    panel_rank_all->setLocalZOrder(4);
    lowerTab(*btn_rank_cur, *panel_rank_cur);
}

void GuildFightRankView::open() {
    // Requested here because select(true) sends nothing while the world tab is already the current
    // one.
    model::GuildNetTask::getInstance().requestGuildPowerRankList();
}

void GuildFightRankView::select(bool world) {
    raiseTab(world ? *btn_rank_all : *btn_rank_cur, world ? *panel_rank_all : *panel_rank_cur);
    // Tapping the current tab again raises it but sends no new request.
    if (_worldTab == world) return;
    lowerTab(world ? *btn_rank_cur : *btn_rank_all, world ? *panel_rank_cur : *panel_rank_all);
    // Actions under the watch tag are stopped on both lists; onWorld or onSeason calls watchList
    // again once the new tab's data is in.
    _world->stopActionsByTag(kRecordWatchTag);
    _season->stopActionsByTag(kRecordWatchTag);
    _worldTab = world;
    if (world)
        model::GuildNetTask::getInstance().requestGuildPowerRankList();
    else
        model::GuildNetTask::getInstance().requestGuildCurRankList();
}

void GuildFightRankView::onWorld() {
    _layout->get<engine::ui::Label>("lab_tips_all")->setVisible(warStore().getPowerRankVoList().empty());
    // Rendering comes before watching: it writes the records' positions and creates the rows, and
    // refreshPowerRankList only binds existing rows to positions already written.
    GuildRenderMgr::getInstance().renderPowerRankAdapt(*_world);
    watchList(*_world, *_world, &GuildRenderMgr::refreshPowerRankList);
}

void GuildFightRankView::onSeason() {
    _layout->get<engine::ui::Label>("lab_tips_cur")->setVisible(warStore().getCurRankVoList().empty());
    GuildRenderMgr::getInstance().renderCurRankAdapt(*_season);
    watchList(*_season, *_season, &GuildRenderMgr::refreshCurRankList);
}

void GuildFightRankView::dispose() {
    auto& bus = framework::Notifier::getInstance();
    // The listeners were registered with a raw this, so they must not outlive the window.
    bus.removeByName(OrganizEvent::MSG_UPDATE_FIGHT_POWER_RANK_LIST);
    bus.removeByName(OrganizEvent::MSG_UPDATE_FIGHT_CUR_RANK_LIST);
}

std::shared_ptr<GuildRankPowerItem> GuildRankPowerItem::create() {
    auto row = std::make_shared<GuildRankPowerItem>();
    row->build(*GuildTemplates::getInstance().getWidgetRankPowerItem(), {840, 95});
    // The emblem is looked up only after build has given the row its widgets, and is kept so that
    // update need not search for it each time.
    row->_emblem = row->emblemAt("icon_guild");
    return row;
}

void GuildRankPowerItem::update() {
    // The background shows on even ranks only, which stripes the list.
    part<engine::ui::ImageView>("img_bg")->setVisible(_record.rank % 2 == 0);
    part<engine::ui::Label>("lab_rank")->setText(std::to_string(_record.rank));
    part<engine::ui::Label>("lab_name")->setText(_record.name);
    _emblem->setId(_record.logoId);
    _emblem->setLev(_record.lev);
    part<engine::ui::Label>("lab_rank_max")->setText(std::to_string(_record.topRank));
    part<engine::ui::Label>("lab_num")->setText(base::formatText("(%d people)", _record.num));
    // The share of wins is taken over session_max, with 1 as the least divisor, so a guild without
    // sessions does not divide by zero: 3 wins of 8 give "3 victories (37.50%)", 0 of 0 give
    // 0.00%.
    part<engine::ui::Label>("lab_win")->setText(base::formatText(
        "%d victories (%.2f%%)", _record.win_num, _record.win_num * 100.0 / std::max(1, _record.session_max)));
}

std::shared_ptr<GuildRankCurItem> GuildRankCurItem::create() {
    auto row = std::make_shared<GuildRankCurItem>();
    row->build(*GuildTemplates::getInstance().getWidgetRankGiftItem(), {840, 62});
    // The handlers capture a raw pointer, since a shared one stored in the row's own button would
    // keep the row alive for good. They read _record when tapped, so a row bound to another record
    // in the meantime opens that record's window.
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

std::optional<model::RewardGuildGiftParams> GuildRankCurItem::prize() const {
    const auto* rewards = warStore().getRankRewardByRank(_record.rank);
    if (rewards == nullptr) return std::nullopt;
    model::RewardGuildGiftParams prize{.reward_title = "Prizes", .rank = _record.rank};
    for (const auto& reward : *rewards) {
        auto item = std::make_shared<model::Item>();
        item->setItemInfo(0, reward.base_id, reward.quantity);
        // Items left without a mode by setItemInfo are dropped, so the list can be shorter than
        // the place's rewards, or even empty while a prize is still returned.
        if (item->mode) prize.reward_list.push_back(item);
    }
    return prize;
}

void GuildRankCurItem::update() {
    part<engine::ui::ImageView>("ImageView_235_Copy3")->setVisible(_record.rank % 2 == 0);
    part<engine::ui::Label>("lab_rank")->setText(std::to_string(_record.rank));
    part<engine::ui::Label>("lab_name")->setText(_record.name);
    part<engine::ui::Label>("lab_lev")->setText("Lv." + std::to_string(_record.lev));
    // Zero wins read "None" here, while the percentage below still shows 0.00%.
    part<engine::ui::Label>("lab_win_num")->setText(_record.win_num == 0 ? "None" : std::to_string(_record.win_num));
    part<engine::ui::Label>("lab_win")->setText(
        base::formatText("%.2f%%", _record.win_num * 100.0 / std::max(1, _record.session_max)));
}

}  // namespace screens
