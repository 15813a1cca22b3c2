/*
 * Builds the ranking window and the card of one ranked player. Opening the ranking sends a
 * request; when CB_UPDATE_RANK arrives, GloryRenderMgr turns the proxy's entries into placed rows,
 * and a repeating timer moves the pooled row widgets whenever the scroll offset has changed.
 * Tapping a row hands its role to the card window, which fills its labels at once and adds hero
 * icons one per timer tick. The pool and the placed rows belong to the GloryRenderMgr singleton,
 * not to the window, so they outlast it. Both windows must take their timers down when they go,
 * since the callbacks are bound to the window object.
 */
#include "screens/glory/GloryRank.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/AdaptScrollView.h"
#include "framework/DisplayUtil.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/arena/ArenaHelper.h"
#include "model/arena/ArenaManager.h"
#include "model/glory/GloryCfg.h"
#include "model/glory/GloryKeys.h"
#include "model/glory/GloryNetTask.h"
#include "screens/arena/ArenaTemplates.h"
#include "widgets/DigitStrips.h"
#include "widgets/HeadIcon.h"
#include "widgets/HeroIcon.h"

namespace screens {

namespace {
constexpr char kGloryRankLayout[] = "ui/glory/GloryRankPanel.ExportJson";
constexpr char kGloryCardLayout[] = "ui/glory/GloryRankItemView.ExportJson";
constexpr float kRankListWidth = 546;
constexpr float kRankListHeight = 420;
constexpr float kRankRowWidth = 539;
// The pool's slots are named rank_1 to rank_5; creating and refreshing them both count up to this
// number.
constexpr int kRankPool = 5;
constexpr float kHeroRow = 108;
constexpr int kHeroesPerRow = 6;
}  // namespace

// ---- a row

std::shared_ptr<GloryRankItem> GloryRankItem::create() {
    // Each row works on its own clone of the shared template, so texts and pictures set on one row
    // do not show on another.
    auto row = std::make_shared<GloryRankItem>();
    row->_content = ArenaTemplates::getInstance().getWidgetRankItem()->clone();
    row->_content->setVisible(true);
    row->_content->setPosition(0, 0);
    row->setContentSize({kRankRowWidth, static_cast<float>(model::GloryDataProxy::kRankRowHeight)});
    row->addChildWidget(row->_content);
    row->_head = widgets::HeadIcon::create();
    row->_head->setScale(0.65F);
    row->_head->setPosition(168, 70);
    row->_content->addChildWidget(row->_head);
    row->_digits = widgets::goldDigits();
    row->_digits->setScale(0.8F);
    row->_digits->setPosition(56, 55);
    row->_content->addChildWidget(row->_digits);
    row->_medal = row->_content->get<engine::ui::ImageView>("ranking_img");
    // A plain pointer goes into the tap handler because the row owns the widget that holds it; a
    // shared pointer there would make the row keep itself alive.
    auto* self = row.get();
    row->_content->get<engine::ui::Widget>("bg_img")->onTap(
        {*row, "card", [self] {
             // The role is read at the moment of the tap, so a row that has been reused for
             // another entry opens the player it shows now.
             if (!self->_role) return;
             framework::WindowCtrl::getInstance().open(CmdName::Glory_RankItemView, {.role_info = self->_role});
         }});
    return row;
}

// Runs again each time a pooled row takes another entry, so it has to set both the shown and the
// hidden state of every part that varies. An entry without a role clears _role, which also makes a
// tap on the row do nothing.
void GloryRankItem::setData(const GloryRankRow& entry, int /*unused*/) {
    _role = entry.role;
    if (!_role) return;
    _head->setFaceId(_role->face_id, _role->sex);
    _content->get<engine::ui::Label>("name_label")->setText(_role->role_name);
    _content->get<engine::ui::Label>("lev_label")->setText(base::formatText("Lv.%d", _role->team_lev));
    _content->get<engine::ui::Label>("guild_label")->setText(_role->guild_name);
    // An empty name means that the rank has no medal picture. Exactly one of the medal and the
    // digits is visible, and only that one is given new content.
    const auto medal = model::ArenaHelper::getRankImg(_role->rank);
    _medal->setVisible(!medal.empty());
    _digits->setVisible(medal.empty());
    if (medal.empty())
        _digits->setString(std::to_string(_role->rank));
    else
        _medal->loadTexture(std::string(medal));
}

// ---- the pool

void GloryRenderMgr::renderRankListAdapt(framework::AdaptScrollView& list) {
    _rows.clear();
    for (const auto& [rank, entry] : model::GloryDataProxy::getInstance().getRankVoList())
        _rows.push_back({entry.role, entry.height});
    list.setInnerHeightWithList(_rows);
    // With no entries the refresh still runs, on an empty rectangle and an empty row list, since
    // the pool may hold rows from an earlier ranking.
    if (_rows.empty()) {
        refreshRankList({0, 0, 0, 0}, list);
        return;
    }
    float above = 0;
    const float content = list.innerContainerSize().height;
    // The y axis points up, so a row's y is the content height less all heights down to and
    // including its own. With a content height of 600 and rows of 150, the first lies at 450, the
    // second at 300 and the last at 0.
    for (auto& row : _rows) {
        above += static_cast<float>(row.height);
        row.posX = 0;
        row.posY = content - above;
    }
    for (int i = 1; i <= kRankPool; ++i) {
        // The reference goes into the map itself, so a missing slot is stored as it is made, and a
        // slot from an earlier call is kept.
        auto& slot = _pool[base::formatText("rank_%d", i)];
        if (!slot) slot = GloryRankItem::create();
    }
    // The inner container moves down by a negative y as the list scrolls; its absolute value is
    // the lower edge of the visible part in content coordinates.
    refreshRankList({0, std::abs(list.innerContainerPosition().y), list.contentSize().width, list.contentSize().height},
                    list);
}

// The rectangle is in the inner container's coordinates, like posY of the rows. The name pattern
// must match the keys that renderRankListAdapt gives the pool.
void GloryRenderMgr::refreshRankList(engine::Rect visible, framework::AdaptScrollView& list) {
    framework::DisplayUtil::refreshAdaptScrol(_pool, kRankPool, "rank_%d", _rows, *list.innerContainer(), kRankRowWidth,
                                              static_cast<float>(model::GloryDataProxy::kRankRowHeight), visible, 0);
}

// ---- the ranking window

std::shared_ptr<framework::WindowBase> GloryRankPanel::create() {
    return std::make_shared<GloryRankPanel>();
}

void GloryRankPanel::init() {
    _layout = engine::ui::loadLayout(kGloryRankLayout);
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Button>("close_btn")->onTap({*this, "close", [] {
                                                              framework::WindowCtrl::getInstance().close(
                                                                  CmdName::Glory_RankPanel);
                                                          }});
    _list = framework::DisplayUtil::createAdaptScrollView(
        kRankListWidth, kRankListHeight, static_cast<float>(model::GloryDataProxy::kRankRowHeight), 0, 1);
    _list->setPosition(215, 69);
    _layout->addChildWidget(_list);
    _emptyLine = widgets::EmptyListLine::over(*_list, "No one is ranked yet");
    framework::Notifier::getInstance().regist(model::GloryEvent::CB_UPDATE_RANK, {this, &GloryRankPanel::onRank});
}

void GloryRankPanel::open() {
    model::GloryNetTask::getInstance().requestGloryRank();
}

void GloryRankPanel::onRank() {
    GloryRenderMgr::getInstance().renderRankListAdapt(*_list);
    _emptyLine.show(model::GloryDataProxy::getInstance().getRankVoList().empty());
    // An offset that the list cannot have, so the first tick of watchScroll differs from it and
    // refreshes the rows.
    _lastY = 1e9F;
    _list->stopAllActions();
    framework::TimerManager::getInstance().addTimer(100, {this, &GloryRankPanel::watchScroll}, true);
}

// Polls the scroll offset. The exact comparison is enough to skip a list at rest, because an
// unmoved container returns the same value.
void GloryRankPanel::watchScroll() {
    const float y = _list->innerContainerPosition().y;
    if (y == _lastY) return;
    _lastY = y;
    GloryRenderMgr::getInstance().refreshRankList({0, std::abs(y), kRankListWidth, kRankListHeight}, *_list);
}

void GloryRankPanel::dispose() {
    framework::TimerManager::getInstance().removeTimer({this, &GloryRankPanel::watchScroll});
    framework::Notifier::getInstance().removeByName(model::GloryEvent::CB_UPDATE_RANK);
    _layout->removeFromParent();
}

// ---- the player's card

std::shared_ptr<framework::WindowBase> GloryRankItemView::create() {
    return std::make_shared<GloryRankItemView>();
}

void GloryRankItemView::init() {
    is_dispose = true;
    _layout = engine::ui::loadLayout(kGloryCardLayout);
    createUiLayer().addWidget(_layout);
    _head = widgets::HeadIcon::create();
    _head->setPosition(190, 441);
    _layout->addChildWidget(_head);
    _layout->get<engine::ui::Widget>("Panel_326")->onTap({*this, "close", [] {
                                                              framework::WindowCtrl::getInstance().close(
                                                                  CmdName::Glory_RankItemView);
                                                          }});
    _rank = widgets::goldDigits();
    _rank->setPosition(650, 405);
    _layout->addChildWidget(_rank);
    _heroList = framework::DisplayUtil::createAdaptScrollView(700, 216, kHeroRow, 0, kHeroesPerRow);
    _heroList->setPosition(132, 74);
    _layout->addChildWidget(_heroList);
}

void GloryRankItemView::open() {
    _role = paramsOr<model::GloryRankItemParams>().role_info;
    changeContent();
}

// The timer goes before the role, so no further icons are added for a card that is closed.
void GloryRankItemView::close() {
    framework::TimerManager::getInstance().removeTimer({this, &GloryRankItemView::addNextHero});
    params.reset();
    _role.reset();
}

void GloryRankItemView::changeContent() {
    if (!_role) return;
    const auto& role = *_role;
    _head->setFaceId(role.face_id, role.sex);
    _layout->get<engine::ui::Label>("name_label")->setText(role.role_name);
    _layout->get<engine::ui::Label>("lev_label")->setText(base::formatText("Lv.%d", role.team_lev));
    _rank->setString(std::to_string(role.rank));
    _layout->get<engine::ui::Label>("fc_label")->setText(std::to_string(role.fight_capacity));
    _layout->get<engine::ui::Label>("lab_record")->setText(std::string(model::GloryCfg::ConstellName(role.win_num)));
    for (auto& icon : _icons)
        icon->removeFromParent();
    _icons.clear();
    // The list is sized for at least twelve places, two full rows, even for a player with fewer
    // heroes.
    _heroList->setScrollHeight(std::max(2 * kHeroesPerRow, static_cast<int>(role.heros.size())));
    if (role.heros.empty()) return;
    // The first icon appears without waiting for a tick; a timer is started only if more heroes
    // remain, so a single hero needs none.
    addNextHero();
    if (_icons.size() < role.heros.size())
        framework::TimerManager::getInstance().addTimer(50, {this, &GloryRankItemView::addNextHero}, true);
}

// The number of icons already made is the index of the next hero, which is why changeContent
// empties _icons before it starts. The tick after the last icon finds nothing to add and removes
// the timer.
void GloryRankItemView::addNextHero() {
    if (!_role || _icons.size() >= _role->heros.size()) {
        framework::TimerManager::getInstance().removeTimer({this, &GloryRankItemView::addNextHero});
        return;
    }
    const auto count = static_cast<int>(_role->heros.size());
    // Rounds up to whole rows, with two as the least: 14 heroes give (14 + 5) / 6 = 3 rows, and 4
    // heroes give 2.
    const int rows = std::max(2, (count + kHeroesPerRow - 1) / kHeroesPerRow);
    const auto i = static_cast<int>(_icons.size());
    const int r = i / kHeroesPerRow;
    const int c = i % kHeroesPerRow;
    auto icon = widgets::HeroIcon::create();
    icon->setScale(0.8F);
    icon->setOtherHeroInfo(&_role->heros[static_cast<std::size_t>(i)], _role->sex);
    // Row 0 is the top one, so the row number is counted down from the last. With 14 heroes, index
    // 7 is row 1, column 1, and lands at x = 173, y = 160.
    icon->setPosition(60 + 113 * static_cast<float>(c), 60 + 100 * static_cast<float>(rows - 1 - r));
    _heroList->addChildWidget(icon);
    _icons.push_back(icon);
}

}  // namespace screens
