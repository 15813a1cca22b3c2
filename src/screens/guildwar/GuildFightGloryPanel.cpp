/*
 * Shows the guild war's glory in three tabs: the members' scores, the spoils waiting to be handed
 * out and the log of those given. select() changes the tab and requests its data, and the matching
 * notice runs onScores(), onGifts() or onLog(), which render the list from the store and set its
 * scroll watch. The spoils tab also holds the choice of the way spoils are allotted, kept in
 * _selectAllotIdx until OK sends it. The row classes at the end draw one record each on a widget
 * from the shared templates.
 */
#include "screens/guildwar/GuildFightGloryPanel.h"

#include <algorithm>

#include "base/Format.h"
#include "base/NameTable.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/AdaptScrollView.h"
#include "framework/HelperTime.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizEvent.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/item/ItemModel.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guild/GuildTemplates.h"
#include "widgets/ItemIcon.h"
#include "widgets/list/EmptyListLine.h"
#include "widgets/tips/ItemInfoPanel.h"

namespace screens {

namespace {

using guildwar::kRecordWatchTag;
using guildwar::localTime;
using guildwar::lowerTab;
using guildwar::raiseTab;
using guildwar::recordList;
using guildwar::warStore;
using guildwar::warWindows;
using guildwar::watchList;

// Rank 1 reads "Champion"; the others keep their number, so 2 reads "2 place".
std::string gloryRankText(int rank) {
    return rank == 1 ? std::string("Champion") : base::formatText("%d place", rank);
}

void colourGloryRank(engine::ui::Label& label, int rank) {
    namespace colors = model::ItemHelper::colors;
    label.setTextColor(engine::Color4(rank == 1 ? colors::orange : colors::blue));
}

}  // namespace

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
    _scores = recordList(*panel_rank, 400, "list_scores");
    _gifts = recordList(*panel_gift, 380, "list_gifts");
    _log = recordList(*panel_log, 450, "list_log");
    // The scores' tip is the layout's; the spoils and the log say in a line of their own when they are empty.
    _noGifts = widgets::EmptyListLine::over(*_gifts, "No spoils are waiting to be handed out");
    _noLog = widgets::EmptyListLine::over(*_log, "No spoils have been handed out yet");
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              warWindows().close(CmdName::Guild_View_GloryPanel);
                                                          }});
    btn_rank->onTap({*this, "rank", [this] { select(1); }});
    btn_gift->onTap({*this, "gift", [this] { select(2); }});
    btn_log->onTap({*this, "log", [this] { select(3); }});
    _layout->get<engine::ui::Button>("btn_left")->onTap({*this, "left", [this] {
                                                             // The arrows stop at 1 and 3 and do not wrap round.
                                                             // They change only the choice shown here; nothing is
                                                             // sent before OK.
                                                             _selectAllotIdx = std::max(1, _selectAllotIdx - 1);
                                                             showWay();
                                                         }});
    _layout->get<engine::ui::Button>("btn_right")->onTap({*this, "right", [this] {
                                                              _selectAllotIdx = std::min(3, _selectAllotIdx + 1);
                                                              showWay();
                                                          }});
    // Sends the choice without changing the stored way. The next spoils list sets the choice back
    // to whatever the store holds then.
    _layout->get<engine::ui::Button>("btn_ok")->onTap(
        {*this, "way", [this] { model::GuildNetTask::getInstance().requestEditGloryGiftWay(_selectAllotIdx); }});
    // Registered before select(1) below sends the first request, so that its answer finds a
    // listener.
    auto& bus = framework::Notifier::getInstance();
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_RANK_LIST, {this, &GuildFightGloryPanel::onScores});
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_GIFT_LIST, {this, &GuildFightGloryPanel::onGifts});
    bus.regist(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_LOG_LIST, {this, &GuildFightGloryPanel::onLog});
    // The way shown before a spoils list says: the stored one.
    _selectAllotIdx = warStore().getFightGlorySceneVo().allotType;
    for (auto* panel : {panel_gift.get(), panel_log.get()})
        panel->setVisible(false);
    // Zero means that no tab is chosen yet. It lets select(1) pass the check for an unchanged tab,
    // so the first request is sent, and leaves no earlier tab to lower.
    _tab = 0;
    select(1);
}

// Hangs a pulsing dot on the spoils button while there is news of a reward. The dot stays until a
// spoils list arrives, when onGifts() finds it by its tag 2866; both places must use the same
// number.
void GuildFightGloryPanel::open() {
    if (warStore().fight_reward_news > 0) {
        auto dot = engine::ui::ImageView::create();
        dot->loadTexture("tips_point.png");
        dot->setPosition(btn_gift->contentSize().width - 10, btn_gift->contentSize().height - 10);
        dot->setTag(2866);
        btn_gift->addChild(dot);
        using namespace engine::action;
        // Swells to 1.1 and shrinks to 0.9, 0.6 s each way, for as long as the dot exists.
        dot->runAction(forever(sequence({scaleTo(0.6, 1.1F), scaleTo(0.6, 0.9F)})));
    }
}

// Takes tabs counted from 1, hence the minus one at each use of the array; a number outside 1 to 3
// would read past it.
void GuildFightGloryPanel::select(int tab) {
    const std::pair<engine::ui::Button*, engine::ui::Widget*> tabs[] = {
        {btn_rank.get(), panel_rank.get()}, {btn_gift.get(), panel_gift.get()}, {btn_log.get(), panel_log.get()}};
    raiseTab(*tabs[tab - 1].first, *tabs[tab - 1].second);
    // A tap on the tab already in front raises it again but sends no new request.
    if (_tab == tab) return;
    if (_tab > 0) lowerTab(*tabs[_tab - 1].first, *tabs[_tab - 1].second);
    // The watches of all three lists stop here. The one for the new tab starts again when its data
    // arrives and its handler calls watchList().
    for (auto* list : {_scores.get(), _gifts.get(), _log.get()})
        list->stopActionsByTag(kRecordWatchTag);
    auto& net = model::GuildNetTask::getInstance();
    if (tab == 1) net.requestMemberFightRank();
    if (tab == 2) net.requestGuildGloryGift();
    if (tab == 3) net.requestGuildGloryLog();
    _tab = tab;
}

void GuildFightGloryPanel::onScores() {
    // The tab is checked as well as the list, because the scores can arrive after the player has
    // moved to another tab, where this tip does not belong.
    lab_tips->setVisible(_tab == 1 && warStore().getFightGloryMemberList().empty());
    GuildRenderMgr::getInstance().renderGloryRankAdapt(*_scores);
    watchList(*_scores, *_scores, &GuildRenderMgr::refreshGloryRankList);
}

void GuildFightGloryPanel::onGifts() {
    lab_tips->setVisible(false);
    GuildRenderMgr::getInstance().renderGloryGiftAdapt(*_gifts);
    _noGifts.show(warStore().getFightGloryGiftVoList().empty());
    // The dot's presence means the news has not been seen yet. Now that the spoils are drawn, the
    // news is marked in the base data, the dot goes, and the counter returns to 0 so that the next
    // open() adds no dot. Without a dot, none of this is repeated for later lists.
    if (auto dot = btn_gift->childByTag(2866)) {
        const std::string key(model::NewTipsEnum::guild_fight_reward);
        model::CharacterManager::getInstance().getBaseData().setNewsTipStatus(key, 1);
        dot->removeFromParent();
        warStore().fight_reward_news = 0;
        auto& bus = framework::Notifier::getInstance();
        // Sent after the counter is cleared, so a listener that reads it already finds 0.
        bus.dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP, std::string(model::NewTipsEnum::guild));
        bus.dispatchCmd(OrganizEvent::MSG_UPDATE_NEW_TIPS_HIDE, std::string(model::NewTipsEnum::guild_fight));
        bus.dispatchCmd(OrganizEvent::GUILD_FIGHT_NEW_TIPS_HIDE, key);
    }
    watchList(*_gifts, *_gifts, &GuildRenderMgr::refreshGloryGiftList);
    // The stored way replaces a choice the player has moved to with the arrows but not sent.
    _selectAllotIdx = warStore().getFightGlorySceneVo().allotType;
    showWay();
}

void GuildFightGloryPanel::onLog() {
    lab_tips->setVisible(false);
    GuildRenderMgr::getInstance().renderGloryLogAdapt(*_log);
    // The log counts as empty only when it has neither day titles nor entries.
    _noLog.show(warStore().getFightGloryLogTitleVoList().empty() && warStore().getFightGloryLogVoList().empty());
    watchList(*_log, *_log, &GuildRenderMgr::refreshGloryLogList);
}

void GuildFightGloryPanel::showWay() {
    // Keeps the name lookup within the three ways: a stored 0 shows the name of way 1.
    // _selectAllotIdx itself is not changed.
    const int way = std::clamp(_selectAllotIdx, 1, 3);
    lab_content->setText(std::string(base::nameAt(model::GuildGloryAllotName, way)));
}

// Only the scroll watches stop here; the notices stay registered until dispose().
void GuildFightGloryPanel::close() {
    for (auto* list : {_scores.get(), _gifts.get(), _log.get()})
        list->stopActionsByTag(kRecordWatchTag);
}

// Removes the three notices by name, matching the three registrations in init().
void GuildFightGloryPanel::dispose() {
    auto& bus = framework::Notifier::getInstance();
    bus.removeByName(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_RANK_LIST);
    bus.removeByName(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_GIFT_LIST);
    bus.removeByName(OrganizEvent::MSG_UPDATE_FIGHT_GLORY_LOG_LIST);
}

// The template is the one the allotting rows use too. Its button has no use in a plain ranking, so
// it is hidden and disabled here.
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
    rank->setText(gloryRankText(_record.rank));
    colourGloryRank(*rank, _record.rank);
    part<engine::ui::Label>("lab_name")->setText(_record.name);
    part<engine::ui::Label>("lab_score")->setText(std::to_string(_record.score));
    part<engine::ui::Label>("lab_score_total")->setText(std::to_string(_record.scoreTotal));
    // Odd ranks have the background and even ones do not, which stripes the list when its rows
    // follow the rank.
    part<engine::ui::ImageView>("img_bg")->setVisible(_record.rank % 2 == 1);
}

// Builds the row's fixed parts once; update() later fills in the record. The handlers keep a plain
// pointer, since the row owns the widgets that hold them, and read _record when touched, so they
// act on the record the row has at that moment.
std::shared_ptr<GuildGloryGiftItem> GuildGloryGiftItem::create() {
    auto row = std::make_shared<GuildGloryGiftItem>();
    row->build(*GuildTemplates::getInstance().getWidgetGloryGiftItem(), {844, 132});
    row->_icon = widgets::ItemIcon::create();
    auto holder = row->part<engine::ui::Widget>("icon_item");
    row->_icon->setPosition(holder->contentSize().width / 2, holder->contentSize().height / 2);
    holder->addChildWidget(row->_icon);
    // The item's tooltip while a finger holds the icon.
    row->_icon->setTouchEvent({*row, "tip", [raw = row.get()](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                   // A cancelled touch hides the tip just as a lifted finger does;
                                   // otherwise it would stay open. Other touch events leave it as
                                   // it is.
                                   if (type == engine::ui::TouchEventType::Began)
                                       widgets::ItemInfoPanel::show(raw->_record.base_id);
                                   else if (type == engine::ui::TouchEventType::Ended ||
                                            type == engine::ui::TouchEventType::Cancelled)
                                       widgets::ItemInfoPanel::hide();
                               }});
    row->btn_send = row->part<engine::ui::Button>("btn_send");
    row->btn_send->onTap({*row, "send", [raw = row.get()] {
                              // The spoil's id travels as the window's parameter and becomes the
                              // _id of the allotting panel.
                              warWindows().open(CmdName::Guild_View_GloryAllotPanel, {.id = raw->_record.id});
                          }});
    return row;
}

void GuildGloryGiftItem::update() {
    _icon->setBaseId(_record.base_id);
    _icon->setItemNum(_record.num);
    // An item that is not found gives an empty name, and the amount is still shown.
    const auto* item = model::ItemManager::getInstance().getItemModelByBaseId(_record.base_id);
    part<engine::ui::Label>("lab_name")
        ->setText(base::formatText("%s X %d", item != nullptr ? item->name : std::string(), _record.num));
    // A spoil has 86400 seconds, one day, from its creation. One made 3600 seconds ago shows 82800
    // seconds left, and one older than a day shows zero. The text is worked out only when the row
    // is drawn; no timer here moves it on.
    const std::int64_t now = framework::ServerTimerManager::getInstance().getCurTime();
    part<engine::ui::Label>("lab_tips")
        ->setText(base::formatText(
            "System Allocation countdown %s",
            framework::Helper::sec2TimeStr(std::max<std::int64_t>(0, 86400 - (now - _record.create_time)))));
    // Under way 3 the button to choose a member is hidden and disabled; ways 1 and 2 offer it.
    const bool manual = warStore().getFightGlorySceneVo().allotType != 3;
    btn_send->setVisible(manual);
    btn_send->setEnabled(manual);
}

std::shared_ptr<GuildGloryLogItem> GuildGloryLogItem::create() {
    auto row = std::make_shared<GuildGloryLogItem>();
    row->build(*GuildTemplates::getInstance().getWidgetGloryLogItem(), {840, 47});
    return row;
}

void GuildGloryLogItem::update() {
    // Only the hour and minute stand here, as the day is given by the title rows.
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
    // The title's id is itself a time: it is formatted as the month and day that head the entries.
    part<engine::ui::Label>("lab_day")->setText(localTime(_record.id, "%b %d"));
}

}  // namespace screens
