/*
 * Holds the windows that open around the main one: ranking, season, the two season rewards, the
 * section groups and the rules. Each builds its layout once in init() and fills it in open() from
 * SkywarManager, apart from the rules, whose text is set in init(). The ranking also waits for a
 * notice: it keeps a copy of each tab's list until it closes and redraws from that copy when the
 * tab or the server filter changes. The two reward windows remember what they last showed and
 * rebuild only when the season or the section differs.
 */
#include "screens/skywar/SkywarWindows.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/item/ItemModel.h"
#include "model/role/CharacterManager.h"
#include "model/skywar/SkywarConstants.h"
#include "model/skywar/SkywarKeys.h"
#include "screens/skywar/SkywarTemplates.h"
#include "widgets/ItemIcon.h"
#include "widgets/list/MultiListView.h"

namespace screens {

namespace {

namespace SWC = model::SkywarConstants;
constexpr char kSkywarRankLayout[] = "ui/skywar/skywar_rank/skywar_rank.ExportJson";
constexpr char kSkywarSeasonLayout[] = "ui/skywar/skywar_season/skywar_season.ExportJson";
constexpr char kSkywarWinerLayout[] = "ui/skywar/winer_reward/winer_reward.ExportJson";
constexpr char kSkywarSeasonRewardLayout[] = "ui/skywar/season_reward/season_reward.ExportJson";
constexpr char kSkywarDivisionLayout[] = "ui/skywar/skywar_division/skywar_division.ExportJson";
constexpr char kSkywarRuleLayout[] = "ui/skywar/skywar_rule/skywar_rule.ExportJson";
constexpr float kTodayListHeight = 390;
constexpr float kCrossListHeight = 335;

// Ties a named button of the layout to closing a window. The key is captured by value because the
// tap comes long after this call has returned.
void closeOn(engine::ui::Widget& layout, const char* button, framework::WindowKey<> key) {
    layout.get<engine::ui::Button>(button)->onTap(
        {layout, "close", [key] { framework::WindowCtrl::getInstance().close(key); }});
}

// The reward is a pair of an item and an amount. The item is read unchecked, so it must not be
// null.
std::shared_ptr<widgets::ItemIcon> rewardIcon(const model::SkywarReward& reward) {
    auto icon = widgets::ItemIcon::create();
    icon->setBaseId(reward.first->base_id);
    icon->setItemNum(reward.second);
    return icon;
}

// Gives an empty name for a section without a record, so callers can set a label without a test of
// their own.
std::string sectionName(int section) {
    const auto* record = model::SkywarManager::getInstance().getSectionRewardData(section);
    return record ? record->name : std::string();
}

}  // namespace

// ---- rank

std::shared_ptr<SkywarRankItem> SkywarRankItem::create() {
    auto row = std::make_shared<SkywarRankItem>();
    // Each row needs labels of its own, so it takes a clone and leaves the shared template as it
    // is.
    row->_content = SkywarTemplates::getInstance().getWidgetRankItem()->clone();
    row->_content->setPosition(0, 0);
    // The row takes over the clone's size, so that the list has a size to lay it out by.
    row->setContentSize(row->_content->contentSize());
    row->addChildWidget(row->_content);
    return row;
}

// Sets every label that varies, because showList hands over used rows that still carry another
// entry. The rank number comes from the caller, which counts the rows shown.
void SkywarRankItem::setData(const model::SkywarRankData& entry, int position) {
    _content->get<engine::ui::Label>("rank_label")->setText(std::to_string(position));
    _content->get<engine::ui::Label>("section_id_label")->setText(sectionName(entry.section));
    _content->get<engine::ui::Label>("name_label")->setText(entry.name);
    _content->get<engine::ui::Label>("team_lev_label")->setText(base::formatText("Lv.%d", entry.teamLevel));
    _content->get<engine::ui::Label>("mark_label")->setText(std::to_string(entry.score));
}

std::shared_ptr<framework::WindowBase> SkywarRankView::create() {
    return std::make_shared<SkywarRankView>();
}

void SkywarRankView::init() {
    _layout = engine::ui::loadLayout(kSkywarRankLayout);
    createUiLayer().addWidget(_layout);
    _list = _layout->get<engine::ui::ListView>("rank_listview");
    // The upper edge is remembered because the two tabs differ in list height. With the list at y
    // = 100 it is 435, and setTabLook measures down from there.
    _listTop = _list->position().y + kCrossListHeight;
    // In the sky war's own words, as the rest of its windows.
    _emptyLine = widgets::EmptyListLine::over(*_list, "暂无排行");
    closeOn(*_layout, "close_btn", CmdName::Skywar_Rank_View);
    _layout->get<engine::ui::Button>("day_best_btn")->onTap({*this, "today", [this] { onTab(SWC::RANK_CURRENT); }});
    _layout->get<engine::ui::Button>("server_rank_btn")->onTap({*this, "cross", [this] { onTab(SWC::RANK_CROSS); }});
    // The filter works on the copy already held, so ticking the box sends no request.
    _layout->get<engine::ui::CheckBox>("checkbox_current_server")
        ->addEventListener({*this, "server", [this](engine::ui::CheckBox&, bool) { showList(); }});
}

void SkywarRankView::open() {
    framework::Notifier::getInstance().regist(CmdName::Skywar_Rank_Update, {this, &SkywarRankView::onRank});
    // _currentIndex survives close(), so a reopened window asks for the tab it was left on.
    model::SkywarManager::getInstance().sendRankInfoReq(_currentIndex);
    setTabLook();
}

// Drops both copies, so that the next opening fetches the ranks anew and does not show old ones.
void SkywarRankView::close() {
    _currentDataList.reset();
    _crossDataList.reset();
}

// The manager delivers both kinds through the same ranks member, so each answer is copied to its
// own tab. showList draws the tab in view: an answer for the other tab is stored and leaves the
// shown entries as they were.
void SkywarRankView::onRank(const int& kind) {
    (kind == SWC::RANK_CURRENT ? _currentDataList : _crossDataList) = model::SkywarManager::getInstance().ranks;
    showList();
}

void SkywarRankView::onTab(int kind) {
    // Set first, since showList and setTabLook both read it.
    _currentIndex = kind;
    const auto& copy = kind == SWC::RANK_CURRENT ? _currentDataList : _crossDataList;
    // An empty list that was received still counts as held; only a tab without an answer sends a
    // request.
    if (copy)
        showList();
    else
        model::SkywarManager::getInstance().sendRankInfoReq(kind);
    setTabLook();
}

void SkywarRankView::setTabLook() {
    const bool cross = _currentIndex == SWC::RANK_CROSS;
    _layout->get<engine::ui::Label>("label_section_rank")->setText(cross ? "段位排行" : "今日排行");
    _layout->get<engine::ui::Label>("label_section_score")->setText(cross ? "段位积分" : "今日积分提升");
    const float height = cross ? kCrossListHeight : kTodayListHeight;
    _list->setContentSize({_list->contentSize().width, height});
    // Keeps the upper edge fixed and lets the lower one move. With the edge at 435, the cross
    // tab's height of 335 gives y = 100 and today's 390 gives y = 45.
    _list->setPositionY(_listTop - height);
    // Follows the new size and place of the list, so it has to come after both.
    _emptyLine.centreOver(*_list);
    // The server filter belongs to the cross tab only; showList ignores the box on the other one.
    _layout->get<engine::ui::Widget>("panel_current_server")->setEnabled(cross);
    _layout->get<engine::ui::Widget>("panel_current_server")->setVisible(cross);
    _layout->get<engine::ui::Button>("server_rank_btn")->loadTextures(cross ? "btn_down_4.png" : "btn_up_4.png", "");
    _layout->get<engine::ui::Button>("day_best_btn")->loadTextures(cross ? "btn_up_4.png" : "btn_down_4.png", "");
}

// Rebuilds the list from the current tab's copy and reuses the row widgets. Rows move between the
// list and _itemList, and new ones are made only when that store is empty.
void SkywarRankView::showList() {
    // The rows are stored before the list is cleared; the store's shared pointers keep them alive
    // once the list lets go of them.
    for (const auto& item : _list->items())
        if (auto row = std::dynamic_pointer_cast<SkywarRankItem>(item)) _itemList.push_back(row);
    _list->removeAllItems();
    const bool today = _currentIndex == SWC::RANK_CURRENT;
    const auto& copy = today ? _currentDataList : _crossDataList;
    _emptyLine.show(false);
    // No answer yet is not the same as an empty ranking, so the list stays blank without the empty
    // line.
    if (!copy) return;
    const bool sameServer = !today && _layout->get<engine::ui::CheckBox>("checkbox_current_server")->isSelected();
    int position = 0;
    for (const auto& entry : *copy) {
        // A row left out takes no rank number: if the first of three entries is from another
        // server, the other two are shown as 1 and 2.
        if (sameServer && !model::CharacterManager::getInstance().isSameServer(entry.roleId)) continue;
        std::shared_ptr<SkywarRankItem> row;
        if (_itemList.empty()) {
            row = SkywarRankItem::create();
        } else {
            row = _itemList.back();
            _itemList.pop_back();
        }
        row->setData(entry, ++position);
        _list->pushBackItem(row);
    }
    // Also true when entries came but the filter left none of them.
    _emptyLine.show(position == 0);
}

std::size_t SkywarRankView::shownRows() const {
    return _list->items().size();
}

// ---- season

std::shared_ptr<framework::WindowBase> SkywarSeasonView::create() {
    return std::make_shared<SkywarSeasonView>();
}

void SkywarSeasonView::init() {
    _layout = engine::ui::loadLayout(kSkywarSeasonLayout);
    createUiLayer().addWidget(_layout);
    closeOn(*_layout, "close_btn", CmdName::Skywar_Season_View);
    auto bar = _layout->get<engine::ui::LoadingBar>("date_progress_bar");
    // Filled before the width is read, since that width serves as the full track for the marker in
    // open().
    bar->setPercent(100);
    _barWidth = bar->contentSize().width;
    // Turns the bar's anchored position into its left edge: x = 400, a width of 600 and an anchor
    // of 0.5 give 400 - 300 = 100.
    _barLeft = bar->position().x - _barWidth * bar->anchorPoint().x;
    auto now = _layout->get<engine::ui::Widget>("now_date_img");
    // This place holds only until open() finds a season and sets the marker by date.
    now->setPositionX(now->position().x - 150);
    _layout->get<engine::ui::Button>("winner_reward_btn")->onTap({*this, "winner", [] {
                                                                      framework::WindowCtrl::getInstance().open(
                                                                          CmdName::Skywar_Winer_Reward);
                                                                  }});
    _layout->get<engine::ui::Button>("season_reward_btn")->onTap({*this, "season", [] {
                                                                      framework::WindowCtrl::getInstance().open(
                                                                          CmdName::Skywar_Season_Reward);
                                                                  }});
}

void SkywarSeasonView::open() {
    auto& war = model::SkywarManager::getInstance();
    const auto& season = war.sess_info;
    // Without season data the labels, the bar and the marker stay as they were.
    if (season.sess_id == 0 && season.end_time == 0) return;
    const auto end = static_cast<std::time_t>(season.end_time);
    std::tm endDay{};
    gmtime_r(&end, &endDay);
    // tm_mon counts from 0, so March is 2 and needs the added 1; tm_mday already starts at 1.
    _layout->get<engine::ui::Label>("label_end_day")
        ->setText(base::formatText("%d月%d日", endDay.tm_mon + 1, endDay.tm_mday));
    _layout->get<engine::ui::Label>("label_remain_day")->setText(std::to_string(season.day_left));
    const auto now = framework::ServerTimerManager::getInstance().getCurTime();
    const auto today = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&today, &local);
    _layout->get<engine::ui::Label>("now_date_label")
        ->setText(base::formatText("%02d月%02d日", local.tm_mon + 1, local.tm_mday));
    // A season of no length stands full; the fraction stays between its ends.
    const auto length = season.end_time - season.beg_time;
    // A season from 1000 to 5000 seen at 2000 gives 1000 / 4000 = 0.25. A time before the start
    // gives 0 and one after the end gives 1.
    const double fraction = length > 0 ? std::clamp(double(now - season.beg_time) / double(length), 0.0, 1.0) : 1.0;
    // Rounded up to whole percents with at least 5 shown: 0.25 gives 25, while 0.012 gives 2 and
    // is raised to 5.
    _layout->get<engine::ui::LoadingBar>("date_progress_bar")
        ->setPercent(std::max(5.0F, static_cast<float>(std::ceil(fraction * 100))));
    // The marker follows the exact share and not the raised percentage. With a left edge of 100
    // and a width of 600, 0.25 puts it at 250; in a season's first days it stands left of the
    // bar's filled end.
    _layout->get<engine::ui::Widget>("now_date_img")->setPositionX(_barLeft + _barWidth * static_cast<float>(fraction));
}

float SkywarSeasonView::barPercent() const {
    return _layout->get<engine::ui::LoadingBar>("date_progress_bar")->percent();
}

// ---- the winner's reward

std::shared_ptr<framework::WindowBase> SkywarWinerReward::create() {
    return std::make_shared<SkywarWinerReward>();
}

void SkywarWinerReward::init() {
    _layout = engine::ui::loadLayout(kSkywarWinerLayout);
    createUiLayer().addWidget(_layout);
    closeOn(*_layout, "ok_btn", CmdName::Skywar_Winer_Reward);
    _grid = widgets::MultiListView::create();
    // The grid works on the layout's own list view, so it must be attached before open() adds
    // icons.
    _grid->initRawListView(_layout->get<engine::ui::ListView>("listview_item"));
    _grid->setItemSize({110, 110});
    _grid->setRCChildNum(3);
    _grid->setMargin(-5);
    _grid->setItemInitPos(0, 55);
}

void SkywarWinerReward::open() {
    auto& war = model::SkywarManager::getInstance();
    const int sess = war.sess_info.sess_id;
    // The rewards depend on the season alone, so the same season keeps its icons.
    if (sess == _sess) return;
    // Remembered before the record is looked up: a season without rewards leaves the grid empty
    // and is not looked up again until the season changes.
    _sess = sess;
    _grid->removeAllChildren();
    const auto* period = war.getPeriodRewardData(sess);
    if (!period || !period->rewards) return;
    for (const auto& reward : *period->rewards)
        _grid->addItem(rewardIcon(reward));
}

std::size_t SkywarWinerReward::shownRewards() const {
    return _grid->getAllItem().size();
}

// ---- the season-end reward

std::shared_ptr<SkywarSeasonItem> SkywarSeasonItem::create() {
    return std::make_shared<SkywarSeasonItem>();
}

// Lays out one section's reward block: a sentence on top and the icons under it, six to a line.
// next chooses between the wording for the coming section and for the present one.
void SkywarSeasonItem::setFinalRewardData(const model::SkywarFinalRewardData& row, bool next) {
    // Makes the item fit for refilling, as all its children are built again below.
    removeAllChildren();
    const std::size_t count = row.rewards ? row.rewards->size() : 0;
    // Adding 5 before the whole-number division rounds the lines up: 6 rewards need one line and a
    // height of 140, 7 need two and 260. Without rewards the height is 120.
    const float height = count > 0 ? static_cast<float>((count + 5) / 6) * 120 + 20 : 120;
    setContentSize({715, height + 20});
    // The sentence leaves a run of blanks for the section's name; the name takes that place, and the rest of the
    // sentence moves on when the name is wider than the blanks, so that no text covers another.
    const std::string sentence = next ? "下一段位为               ，赛季结束时该段位的玩家将获得以下奖励："
                                      : "当前段位为               ，赛季结束时该段位的玩家将获得以下奖励：";
    // Must be the same run of 15 blanks that both sentences hold, because the search for it gives
    // the two cutting points.
    const std::string blanks(15, ' ');
    const auto at = sentence.find(blanks);
    auto head = engine::ui::Label::create(sentence.substr(0, at), {.size = 22});
    auto tail = engine::ui::Label::create(sentence.substr(at + blanks.size()), {.size = 22});
    auto name = engine::ui::Label::create(sectionName(row.section), {.size = 22, .color = {0x8e, 0xf0, 0x6a, 255}});
    // With blanks 75 wide and a name 90 wide the gap is 98; a short name keeps the blanks' 75. The
    // name goes to the middle of the gap and the tail starts at its end.
    const float gap =
        std::max(engine::ui::Label::create(blanks, {.size = 22})->measuredSize().width, name->measuredSize().width + 8);
    head->setAnchorPoint({0, 0.5F});
    head->setPosition(10, height);
    name->setPosition(10 + head->measuredSize().width + gap / 2, height);
    tail->setAnchorPoint({0, 0.5F});
    tail->setPosition(10 + head->measuredSize().width + gap, height);
    addChildWidget(head);
    addChildWidget(name);
    addChildWidget(tail);
    for (std::size_t i = 0; i < count; ++i) {
        auto icon = rewardIcon((*row.rewards)[i]);
        // The column is i % 6 and the line i / 6. With 7 rewards and a height of 260, the first
        // icon is at (60, 180), the sixth at (645, 180) and the seventh at (60, 60).
        icon->setPosition(60 + 117 * static_cast<float>(i % 6), height - 80 - 120 * static_cast<float>(i / 6));
        addChildWidget(icon);
    }
}

std::shared_ptr<framework::WindowBase> SkywarSeasonReward::create() {
    return std::make_shared<SkywarSeasonReward>();
}

void SkywarSeasonReward::init() {
    _layout = engine::ui::loadLayout(kSkywarSeasonRewardLayout);
    createUiLayer().addWidget(_layout);
    closeOn(*_layout, "ok_btn", CmdName::Skywar_Season_Reward);
    _list = _layout->get<engine::ui::ListView>("listview_item");
}

void SkywarSeasonReward::open() {
    auto& war = model::SkywarManager::getInstance();
    const int section = war.role_info.section_id;
    // The content depends only on the section, so an unchanged one keeps its items.
    if (section == _section) return;
    _section = section;
    _list->removeAllItems();
    if (const auto* row = war.getFinalRewardData(section)) {
        auto item = SkywarSeasonItem::create();
        item->setFinalRewardData(*row, false);
        _list->pushBackItem(item);
    }
    // The last section has no successor with a record, so the list then shows just the present
    // one. Each lookup is tested separately, and a player without a section can still see the
    // next.
    if (const auto* row = war.getFinalRewardData(section + 1)) {
        auto item = SkywarSeasonItem::create();
        item->setFinalRewardData(*row, true);
        _list->pushBackItem(item);
    }
}

std::size_t SkywarSeasonReward::shownItems() const {
    return _list->items().size();
}

// ---- the section groups

std::shared_ptr<SkywarSectionItem> SkywarSectionItem::create(int group, int score) {
    auto item = std::make_shared<SkywarSectionItem>();
    item->_section = group;
    item->_score = score;
    item->setContentSize({135, 320});
    const engine::Vec2 mid{67.5F, 160};
    auto tape = engine::ui::ImageView::create("swui_orange_tape.png");
    tape->setPosition(mid);
    tape->setOpacity(60);
    item->addChildWidget(tape);
    item->_select = engine::ui::ImageView::create("swui_section_select_bg.png");
    item->_select->setPosition(mid);
    item->_select->setVisible(false);
    item->addChildWidget(item->_select);
    auto entry = engine::ui::Label::create(base::formatText("%d+", score), {.size = 22});
    entry->setPosition(mid.x, 290);
    item->addChildWidget(entry);
    auto emblem = engine::ui::ImageView::create(std::string(SWC::ICON_RES(group)));
    // Each group's emblem stands 25 higher than the one before: group 1 at 160 - 75 + 0 + 40 =
    // 125, group 2 at 150, group 3 at 175.
    emblem->setPosition(mid.x, mid.y - 75 + static_cast<float>(group - 1) * 25 + 40);
    item->addChildWidget(emblem);
    auto title = engine::ui::Label::create(std::string(SWC::SECTION_TITLE(group)), {.size = 22});
    title->setPosition(mid.x, 70);
    item->addChildWidget(title);
    auto table = engine::ui::ImageView::create("swui_phase_table.png");
    table->setPosition(mid.x, 30);
    item->addChildWidget(table);
    item->_marker = engine::ui::ImageView::create("swui_section_level_bg.png");
    item->_marker->setPosition(mid.x, 30);
    item->_marker->setVisible(false);
    item->addChildWidget(item->_marker);
    return item;
}

// A record marks this group as the player's own; null takes the mark away.
void SkywarSectionItem::setRewardData(const model::SkywarRewardData* record) {
    _marker->setVisible(record != nullptr);
    _select->setVisible(record != nullptr);
    // The levels run from right to left, 29 apart: level 3 gives 38.5, level 2 gives 67.5 (the
    // middle) and level 1 gives 96.5.
    if (record) _marker->setPositionX(67.5F + static_cast<float>(3 - record->sectionLevel) * 29 - 29);
}

bool SkywarSectionItem::marked() const {
    return _select->isVisible();
}

std::shared_ptr<framework::WindowBase> SkywarDivisionView::create() {
    return std::make_shared<SkywarDivisionView>();
}

void SkywarDivisionView::init() {
    _layout = engine::ui::loadLayout(kSkywarDivisionLayout);
    createUiLayer().addWidget(_layout);
    closeOn(*_layout, "close_btn", CmdName::Skywar_Division_View);
    int lastGroup = -1;
    for (const auto& row : model::SkywarManager::getInstance().getRewardDataList()) {
        // Takes the first row of each group and skips the rest, which needs the table sorted by
        // group. Groups 1, 1, 2, 2 with scores 0, 100, 300, 400 leave 0 and 300, the scores shown
        // as each group's entry.
        if (row.sectionGroup == SWC::SECTION_NONE || row.sectionGroup == lastGroup) continue;
        lastGroup = row.sectionGroup;
        _scores.push_back(row.score);
    }
    auto scroll = _layout->get<engine::ui::ScrollView>("section_scrollview");
    for (int group = SWC::BRONZE; group <= SWC::KING; ++group) {
        const auto at = static_cast<std::size_t>(group - 1);
        // Scores are matched by order, so index 0 has to belong to group 1. A group beyond the
        // scores found shows 0.
        auto item = SkywarSectionItem::create(group, at < _scores.size() ? _scores[at] : 0);
        // A step of 143 for a column 135 wide leaves 8 between neighbours.
        item->setPosition(static_cast<float>(group - 1) * 143, 20);
        scroll->addChildWidget(item);
        _items.push_back(item);
    }
    // The tap holds its own pointer to the scroll view. The two arrows go straight to the ends, 0
    // and 100 percent, and not one column at a time.
    _layout->get<engine::ui::Button>("left_arrow_btn")->onTap({*this, "left", [scroll] {
                                                                   scroll->scrollToPercentHorizontal(0, 0.3F, false);
                                                               }});
    _layout->get<engine::ui::Button>("right_arrow_btn")->onTap({*this, "right", [scroll] {
                                                                    scroll->scrollToPercentHorizontal(100, 0.3F, true);
                                                                }});
}

void SkywarDivisionView::open() {
    const auto* record = model::SkywarManager::getInstance().getSectionRewardData(
        model::SkywarManager::getInstance().role_info.section_id);
    // Every group gets an answer, the record or null, so a mark from an earlier opening goes when
    // the player has moved to another group. Without a section no group is marked.
    for (int group = SWC::BRONZE; group <= SWC::KING; ++group)
        _items[static_cast<std::size_t>(group - 1)]->setRewardData(record && record->sectionGroup == group ? record
                                                                                                           : nullptr);
}

// ---- the rules

std::shared_ptr<framework::WindowBase> SkywarRuleView::create() {
    return std::make_shared<SkywarRuleView>();
}

void SkywarRuleView::init() {
    auto layout = engine::ui::loadLayout(kSkywarRuleLayout);
    createUiLayer().addWidget(layout);
    closeOn(*layout, "close_btn", CmdName::Skywar_Rule_View);
    std::string text = SWC::RULE();
    const std::string fourth = "开服第4天";
    // Changes the first match only, in this window's own copy of the text; a text without that
    // phrase is shown as it is.
    if (const auto at = text.find(fourth); at != std::string::npos) text.replace(at, fourth.size(), "开服第3天");
    layout->get<engine::ui::Label>("rule_txt_label")->setText(text);
}

}  // namespace screens
