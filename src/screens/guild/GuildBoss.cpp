/*
 * Runs the guild boss windows: the tabbed main window, the preparation window for one boss, the
 * unlock and reset dialog, and the rules text. The windows ask GuildNetTask for data and draw when
 * a message says that the store has changed; they keep boss ids and look the boss up again when
 * they need it. A card opens the preparation window, which leads on to the dialog, the team window
 * or the battle. Position in the boss row is shared through showBossIdx in the store, which update
 * writes and step reads.
 */
#include "screens/guild/GuildBoss.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/AdaptScrollView.h"
#include "framework/Alert.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/EffectManager.h"
#include "model/battle/BattleManager.h"
#include "model/battle/MonsterManager.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildLocalReader.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "model/guild/OrganizHelper.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/settings/SettingsKeys.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guild/GuildTemplates.h"
#include "widgets/ItemIcon.h"
#include "widgets/MonsterIcon.h"
#include "widgets/help/HelpKeys.h"
#include "widgets/tips/ItemInfoPanel.h"
#include "widgets/tips/MonsterInfoPanel.h"

namespace screens {

namespace {

constexpr char kBossLayout[] = "ui/organiz/member/dialog/GuildBoss.ExportJson";
constexpr char kPerpareLayout[] = "ui/organiz/member/dialog/GuildBossPerpare.ExportJson";
constexpr char kOpenLayout[] = "ui/organiz/member/dialog/GuildBossOpen.ExportJson";
constexpr char kDescLayout[] = "ui/tower/dialog/TowerDesc.ExportJson";
// Each of the two lists has its own tag, so that restarting the watch on one never stops the
// other.
constexpr int kPollTag = 7311;
constexpr int kMyPollTag = 7312;
const engine::Color3 kTabOn{210, 253, 238};
const engine::Color3 kTabOff{245, 204, 85};

model::GuildDataProxy& bossStore() {
    return model::GuildDataProxy::getInstance();
}

// The result is used as a divisor, so it must not be zero. If the store has no bossBaseHp
// function, or it gives zero or less, 1 is returned instead.
double maxHp(int bossId) {
    const double hp = bossStore().bossBaseHp ? bossStore().bossBaseHp(bossId) : 0;
    return hp > 0 ? hp : 1;
}

// Master and deputy count as officers. A player without a guild record is not one.
bool isOfficer() {
    const auto* me = model::OrganizHelper::getCurPlayerVo();
    return me != nullptr && (me->clazz == model::ClazzType::Master || me->clazz == model::ClazzType::Deputy);
}

// Only tells whether the player's own record is there; the rank is left to isOfficer.
bool hasOfficerRecord() {
    return model::OrganizHelper::getCurPlayerVo() != nullptr;
}

// Visibility and touch change together, so a hidden widget does not go on taking taps. Use dim for
// a button that should stay in view but not react.
void enable(engine::ui::Widget& widget, bool on) {
    widget.setVisible(on);
    widget.setTouchEnabled(on);
}

void dim(engine::ui::Button& button, bool usable) {
    button.setBright(usable);
    button.setTouchEnabled(usable);
}

// Pressing shows the item's tooltip until the touch ends.
void itemTooltip(widgets::ItemIcon& icon, int baseId) {
    // The tag has to hold the item id, since the listener reads it when the press begins.
    icon.setTag(baseId);
    icon.setTouchEnabled(true);
    icon.addTouchEventListener({icon, "tip", [](engine::ui::Widget& widget, engine::ui::TouchEventType type) {
                                    if (type == engine::ui::TouchEventType::Began)
                                        widgets::ItemInfoPanel::show(widget.tag());
                                    else if (type == engine::ui::TouchEventType::Ended ||
                                             type == engine::ui::TouchEventType::Cancelled)
                                        widgets::ItemInfoPanel::hide();
                                }});
}

}  // namespace

// Gives the reason why a boss cannot be opened yet, or an empty string if there is none; both the
// preparation window and the unlock dialog treat an empty result as unlocked. An active boss is
// never locked. After that the guild level goes first: a level 3 guild sees "Unlocks at Guild
// Lv.5" for a boss that needs 5, whatever the state of the boss before it.
std::string bossLockTip(const model::GuildBossVo& boss) {
    if (boss.isActive == 1) return {};
    if (bossStore().getGuildSceneVo().lev < boss.guild_lev)
        return base::formatText("Unlocks at Guild Lv.%d", boss.guild_lev);
    // The first boss has none before it. For the others, the one before blocks only while it has
    // hp left and its hadBeenFight is 0; a boss that the store cannot find does not block.
    if (boss.idx > 1) {
        if (const auto* before = bossStore().getBossVoByIdx(boss.idx - 1);
            before != nullptr && before->hp != 0 && before->hadBeenFight == 0)
            return "Defeat BOSS to open";
    }
    return {};
}

// --- the cards ---

void GuildBossItem::init(const engine::ui::Widget& rowTemplate, bool big) {
    // build has to run first, since the lookups below go through _content.
    build(rowTemplate);
    _big = big;
    lab_name = _content->get<engine::ui::Label>("lab_name");
    lab_desc = _content->get<engine::ui::Label>("lab_desc");
    lab_perc = _content->get<engine::ui::Label>("lab_perc");
    lab_tips = _content->get<engine::ui::Label>("lab_tips");
    img_boss = _content->get<engine::ui::ImageView>("img_boss");
    img_tips = _content->get<engine::ui::Widget>("img_tips");
    panel_view = _content->get<engine::ui::Widget>("panel_view");
    load_hp = _content->get<engine::ui::LoadingBar>("load_hp");
    btn_show = _content->get<engine::ui::Button>("btn_show");
    // Only the big template is asked for these two. On a small card they stay null, and update
    // touches them only when _big is set.
    if (big) {
        panel_tips = _content->get<engine::ui::Widget>("panel_tips");
        lab_content = _content->get<engine::ui::Label>("lab_content");
    }
    // The id is read when the button is tapped, so a card that was given another boss opens the
    // right one.
    btn_show->onTap({*this, "show", [this] {
                         framework::WindowCtrl::getInstance().open(CmdName::Guild_View_BossPerpare,
                                                                   {.boss_id = _bossId}, false);
                     }});
    // Every card hears of each changed boss, and onSceneItem picks out its own by id.
    framework::Notifier::getInstance().regist(OrganizEvent::MSG_UPDATE_BOSS_SCENE_ITEM,
                                              {this, &GuildBossItem::onSceneItem});
}

std::shared_ptr<GuildBossItem> GuildBossItem::create() {
    auto card = std::make_shared<GuildBossItem>();
    card->init(*GuildTemplates::getInstance().getWidgetBossItem(), false);
    return card;
}

std::shared_ptr<GuildBossBigItem> GuildBossBigItem::create() {
    auto card = std::make_shared<GuildBossBigItem>();
    card->init(*GuildTemplates::getInstance().getWidgetBigBossItem(), true);
    return card;
}

// Only the id is kept. update fetches the boss from the store again, so the card always draws the
// current record and holds no pointer that could go stale.
void GuildBossItem::setData(model::GuildBossVo& boss) {
    _bossId = boss.id;
    update();
}

// Type 1 is a card with a button that opens the preparation window. Other types show the boss's
// description in its place; the preparation window uses 2 for its own card.
void GuildBossItem::setType(int type) {
    enable(*btn_show, type == 1);
    lab_desc->setVisible(type != 1);
}

void GuildBossItem::onSceneItem(const int& bossId) {
    if (bossId == _bossId) update();
}

void GuildBossItem::update() {
    const auto* boss = bossStore().getBossVoById(_bossId);
    if (boss == nullptr) return;
    if (const auto* monster = model::MonsterManager::getInstance().getBaseInfo(boss->id)) {
        lab_name->setText(monster->name);
        lab_desc->setText(monster->desc);
    }
    img_boss->loadTexture("guild_boss_" + boss->boss_img + ".png");
    // Back to the plain state first: the checks below only hide the panel or show the tip, so
    // without this a card that was locked once would stay so.
    panel_view->setVisible(true);
    lab_tips->setVisible(false);
    // With 250 hp left of 1000 the share is 25, which fills a quarter of the bar and reads
    // "25.00%".
    const double share = boss->hp / maxHp(boss->id) * 100;
    load_hp->setPercent(static_cast<float>(share));
    lab_perc->setText(base::formatText("%.2f%%", share));
    // The level lock comes first and is the only case with a text. A boss that is not active or
    // has no hp left just loses its panel.
    if (model::CharacterManager::getInstance().getGuildData().getLev() < boss->guild_lev) {
        panel_view->setVisible(false);
        lab_tips->setText(base::formatText("Unlocks at Guild Lv.%d", boss->guild_lev));
        lab_tips->setVisible(true);
    } else if (boss->isActive == 0 || boss->hp <= 0) {
        panel_view->setVisible(false);
    }
    // Set apart from the branches above, so a boss without hp gets this mark whether or not the
    // level lock applies.
    img_tips->setVisible(boss->hp <= 0);
    if (_big) {
        panel_tips->setVisible(!boss->leftDay.empty());
        lab_content->setText(base::formatText("%s foes defeated, all get bonus rewards", boss->leftDay));
    }
}

// --- a ranking line ---

std::shared_ptr<GuildBossHurtItem> GuildBossHurtItem::create(const model::GuildBossHurt& entry) {
    auto row = std::make_shared<GuildBossHurtItem>();
    row->build(*GuildTemplates::getInstance().getWidgetHurtItem());
    row->_content->get<engine::ui::Label>("lab_idx")->setText(std::to_string(entry.id));
    row->_content->get<engine::ui::Label>("lab_name")->setText(entry.name);
    row->_content->get<engine::ui::Label>("lab_hurt")->setText("Export once:  " + std::to_string(entry.att));
    return row;
}

// --- the boss window ---

void GuildBossScene::init() {
    model::GuildLocalReader::getInstance().loadInProxy();
    auto& res = framework::ComResMgr::getInstance();
    res.loadResByName("ui/common/item_icon.plist", "ui/common/item_icon.pvr.ccz");
    res.loadResByName("ui/organiz/guild_boss.plist", "ui/organiz/guild_boss.pvr.ccz");
    res.loadResByName("ui/organiz/member/guild.plist", "ui/organiz/member/guild.pvr.ccz");
    _layout = engine::ui::loadLayout(kBossLayout);
    createUiLayer().addWidget(_layout);
    // Both arrays must follow the order of the Tab values, because the loop index is cast to Tab.
    // The fixed indexes used below and in the tip methods, such as 2 for the player's bids, rest
    // on the same order.
    const char* buttons[] = {"btn_boss", "btn_auction", "btn_mine", "btn_record", "btn_desc"};
    const char* panels[] = {"panel_boss", "panel_auction", "panel_myauction", "panel_record", "panel_desc"};
    for (int i = 0; i < 5; ++i) {
        _buttons[i] = _layout->get<engine::ui::Button>(buttons[i]);
        _panels[i] = _layout->get<engine::ui::Widget>(panels[i]);
        _buttons[i]->onTap({*this, buttons[i], [this, i] { selectTab(static_cast<Tab>(i)); }});
        _buttons[i]->setTitleColor(kTabOff);
    }
    _bossList = _panels[0]->get<engine::ui::ListView>("list_view");
    _records = _panels[3]->get<engine::ui::ListView>("list_view");
    _panels[0]->get<engine::ui::Button>("btn_left")->onTap({*this, "left", [this] { scrollCards(-900); }});
    _panels[0]->get<engine::ui::Button>("btn_right")->onTap({*this, "right", [this] { scrollCards(900); }});
    _panels[4]->get<engine::ui::Label>("lab_desc")->setText(std::string(model::OrganizCfg::AuctionInfo));
    _emptyAuctions = _panels[1]->get<engine::ui::Label>("lab_empty");
    _emptyBids = _panels[2]->get<engine::ui::Label>("lab_empty");
    _emptyRecords = _panels[3]->get<engine::ui::Label>("lab_empty");
    // Makes the scroll view for one auction list and centres it: in a panel of 950 by 500 it sits
    // at (50, 40). The size 850 by 420 appears again as the visible band in poll, so the two have
    // to change together.
    const auto pooled = [](engine::ui::Widget& panel, const char* name) {
        auto scroll = framework::DisplayUtil::createAdaptScrollView(850, 420, 142, 0, 1);
        scroll->setName(name);
        scroll->setPosition((panel.contentSize().width - 850) / 2, (panel.contentSize().height - 420) / 2);
        panel.addChildWidget(scroll);
        return scroll;
    };
    _auctions = pooled(*_panels[1], "list_auction");
    _myAuctions = pooled(*_panels[2], "list_myauction");
    auto& notifier = framework::Notifier::getInstance();
    // These four are taken off again in dispose.
    notifier.regist(OrganizEvent::MSG_UPDATE_BOSS_LIST, {this, &GuildBossScene::onBossList});
    notifier.regist(OrganizEvent::MSG_UPDATE_AUCTION_LIST, {this, &GuildBossScene::onAuctionList});
    notifier.regist(OrganizEvent::MSG_UPDATE_MYAUCTION_LIST, {this, &GuildBossScene::onMyAuctionList});
    notifier.regist(OrganizEvent::MSG_UPDATE_RECORD_LIST, {this, &GuildBossScene::onRecordList});
    is_dispose = true;
}

void GuildBossScene::open() {
    model::GuildNetTask::getInstance().requestBossList();
    // selectTab returns early when the tab is already the current one. Naming a different tab
    // first makes the next call a real change, so the boss list is drawn on every opening.
    _tab = Tab::Rules;
    selectTab(Tab::Bosses);
    // The tip stays until the player's bids have been listed; onMyAuctionList then sets the count
    // back to zero.
    if (bossStore().myauction_news > 0) showNewsTip(std::string(model::NewTipsEnum::guild_myauction));
}

void GuildBossScene::selectTab(Tab tab) {
    const int chosen = static_cast<int>(tab);
    _panels[chosen]->setVisible(true);
    _panels[chosen]->setEnabled(true);
    _buttons[chosen]->setFocused(true);
    _buttons[chosen]->setTitleColor(kTabOn);
    // Tapping the current tab only marks it again: nothing is requested and a running watch goes
    // on.
    if (tab == _tab) return;
    const int before = static_cast<int>(_tab);
    _buttons[before]->setFocused(false);
    _buttons[before]->setTitleColor(kTabOff);
    _panels[before]->setVisible(false);
    _panels[before]->setEnabled(false);
    // Goes over all panels and not just the previous one, so those that the layout starts out
    // visible are hidden as well on the first selection.
    for (int i = 0; i < 5; ++i)
        if (i != chosen) {
            _panels[i]->setVisible(false);
            _panels[i]->setEnabled(false);
        }
    _tab = tab;
    // The watch of the list being left would otherwise keep running behind a hidden panel. It
    // starts again when that tab's list message arrives.
    stopPolls();
    auto& net = model::GuildNetTask::getInstance();
    // The boss list is drawn from the store at once. The next three tabs send a request and are
    // filled by their message handlers, and the rules need nothing, as their text was set in init.
    switch (tab) {
        case Tab::Bosses:
            GuildRenderMgr::getInstance().renderBossList(*_bossList);
            break;
        case Tab::Auction:
            net.requestGuildAuctionList();
            break;
        case Tab::MyBids:
            net.requestMyAuctionList();
            break;
        case Tab::Records:
            net.requestAuctionRecord();
            break;
        case Tab::Rules:
            break;
    }
}

void GuildBossScene::onBossList() {
    // On another tab the message is ignored, because choosing the boss tab draws the list from the
    // store anyway.
    if (_tab == Tab::Bosses) GuildRenderMgr::getInstance().renderBossList(*_bossList);
}

// Lays out the list, shows the empty line if the store holds no auctions, and starts the watch
// that fills rows as the player scrolls.
void GuildBossScene::onAuctionList() {
    GuildRenderMgr::getInstance().renderAuctionListAdapt(*_auctions);
    _emptyAuctions->setVisible(bossStore().getAuctionVoList().empty());
    poll(*_auctions, false);
}

void GuildBossScene::onMyAuctionList() {
    GuildRenderMgr::getInstance().renderMyAuctionListAdapt(*_myAuctions);
    _emptyBids->setVisible(bossStore().getMyAuctionVoList().empty());
    // The bids have now been listed, so the news about them is done with: the status is recorded,
    // the tip on the tab goes, and the count is zeroed so that open does not show it again. The
    // two messages then ask for the tips further up to be hidden as well.
    if (hasGuildTip(*_buttons[2])) {
        model::CharacterManager::getInstance().getBaseData().setNewsTipStatus(
            std::string(model::NewTipsEnum::guild_myauction), 1);
        hideGuildTip(*_buttons[2]);
        bossStore().myauction_news = 0;
        auto& notifier = framework::Notifier::getInstance();
        notifier.dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP, std::string(model::NewTipsEnum::guild));
        notifier.dispatchCmd(OrganizEvent::MSG_UPDATE_NEW_TIPS_HIDE, std::string(model::NewTipsEnum::guild_boss));
    }
    poll(*_myAuctions, true);
}

void GuildBossScene::onRecordList() {
    GuildRenderMgr::getInstance().renderRecordList(*_records);
    // The two headings always stand; under them a line says when neither group holds a sale.
    _emptyRecords->setVisible(bossStore().getMyRecordVoList().empty() && bossStore().getGuildRecordVoList().empty());
}

void GuildBossScene::poll(framework::AdaptScrollView& scroll, bool mine) {
    // List messages can come more than once for the same tab. Without this stop each of them would
    // add another endless action to the view.
    scroll.stopActionsByTag(mine ? kMyPollTag : kPollTag);
    // The last offset is shared with the callback, so it outlives this call. Starting at -1 makes
    // the first check at offset 0 count as movement, which draws the first rows.
    auto last = std::make_shared<float>(-1);
    auto* view = &scroll;
    using namespace engine::action;
    // Looks at the scroll offset ten times a second. The action runs on the very view whose raw
    // pointer it holds.
    auto watch = forever(sequence({delay(0.1), call([view, last, mine] {
                                       const float offset = view->innerContainerPosition().y;
                                       // Nothing is redrawn while the list stands still.
                                       if (offset == *last) return;
                                       *last = offset;
                                       // The offset is turned into a band of the content: at -300
                                       // it covers 300 to 720, and the renderer is handed that
                                       // part to refresh.
                                       const engine::Rect band{0, std::abs(offset), 850, 420};
                                       auto& render = GuildRenderMgr::getInstance();
                                       if (mine)
                                           render.refreshViewMyAuctionVoList(band, *view);
                                       else
                                           render.refreshViewAuctionVoList(band, *view);
                                   })}));
    watch->setTag(mine ? kMyPollTag : kPollTag);
    scroll.runAction(watch);
}

// Stops both watches without asking which one is running; used on a change of tab and in dispose.
void GuildBossScene::stopPolls() {
    _auctions->stopActionsByTag(kPollTag);
    _myAuctions->stopActionsByTag(kMyPollTag);
}

void GuildBossScene::scrollCards(float by) {
    const float width = _bossList->innerContainerSize().width;
    // An empty list has no width, and the division below needs one.
    if (width <= 0) return;
    const auto percent = framework::DisplayUtil::getScrollViewPercent(*_bossList);
    const float now = percent.empty() ? 0 : percent.front();
    // The step is in pixels and the list scrolls by percent: 900 over a content width of 3600 adds
    // 25, so 10 becomes 35. The clamp ends the movement at either edge, for instance when 90 would
    // become 115.
    _bossList->scrollToPercentHorizontal(std::clamp(now + by / width * 100, 0.0F, 100.0F), 0.2F, true);
}

void GuildBossScene::showNewsTip(const std::string& key) {
    // The player's bids are the only news this window marks; other keys are ignored, here and in
    // hideNewsTip.
    if (key == model::NewTipsEnum::guild_myauction) showGuildTip(*_buttons[2], {110, 40});
}

void GuildBossScene::hideNewsTip(const std::string& key) {
    if (key == model::NewTipsEnum::guild_myauction) hideGuildTip(*_buttons[2]);
}

void GuildBossScene::close() {
    // The records are dropped from both the store and the list, so a later visit does not start
    // with old sales.
    bossStore().clearAuctionRecordVoList();
    _records->removeAllItems();
    _emptyRecords->setVisible(false);
    // When all windows are being closed, opening the member window again would work against that.
    if (bossStore().isClosingAll()) return;
    // Goes through a timer with no delay, so the member window is not opened from inside this
    // window's own closing.
    framework::TimerManager::getInstance().addTimer(
        0, {*this, "hall", [] { framework::WindowCtrl::getInstance().open(CmdName::Guild_View_Member); }});
}

void GuildBossScene::dispose() {
    // The watches go first, since they call the renderer, whose cards are dropped below.
    stopPolls();
    auto& render = GuildRenderMgr::getInstance();
    for (const auto& [id, boss] : bossStore().getBossVoList()) {
        // A boss's figure file is let go only when no node uses it any more: a battle that a kick ended halfway
        // may still show the boss.
        if (const auto* monster = model::MonsterManager::getInstance().getBaseInfo(id)) {
            auto& animate = framework::AnimateManager::getInstance();
            // A missing entry or an empty path means there is no figure file to let go, so the
            // clearing is skipped.
            const auto* model = framework::EffectManager::getInstance().getActionData(monster->animat_res_id);
            if (model != nullptr && !model->_fileFullPathName.empty() &&
                animate.retainCount(model->_fileFullPathName) == 0)
                animate.clear(model->_fileFullPathName);
        }
        // Outside the check on the monster data: the card of a boss is dropped even when that data
        // does not know it.
        render.dropBossCard(id);
    }
    auto& notifier = framework::Notifier::getInstance();
    notifier.removeByName(OrganizEvent::MSG_UPDATE_MYAUCTION_LIST);
    notifier.removeByName(OrganizEvent::MSG_UPDATE_AUCTION_LIST);
    notifier.removeByName(OrganizEvent::MSG_UPDATE_RECORD_LIST);
    notifier.removeByName(OrganizEvent::MSG_UPDATE_BOSS_LIST);
}

// --- the preparation window ---

void GuildBossPerpare::init() {
    _layout = engine::ui::loadLayout(kPerpareLayout);
    createUiLayer().addWidget(_layout);
    list_record = _layout->get<engine::ui::ListView>("list_record");
    _noHurt = widgets::EmptyListLine::over(*list_record, "No one has struck this boss yet");
    auto rewards = _layout->get<engine::ui::Widget>("p_rewards");
    // The five icons are made once, at x 45, 135, 225, 315 and 405, and stay hidden. update only
    // changes what they show, so it adds no widgets when the player moves between bosses.
    for (int i = 0; i < 5; ++i) {
        _rewards[i] = widgets::ItemIcon::create();
        _rewards[i]->setScale(0.8F);
        _rewards[i]->setPosition(45 + 90 * static_cast<float>(i), rewards->contentSize().height / 2);
        _rewards[i]->setVisible(false);
        rewards->addChildWidget(_rewards[i]);
    }
    btn_open = _layout->get<engine::ui::Button>("btn_open");
    btn_fight = _layout->get<engine::ui::Button>("btn_fight");
    btn_team = _layout->get<engine::ui::Button>("btn_team");
    btn_left = _layout->get<engine::ui::Button>("btn_left");
    btn_right = _layout->get<engine::ui::Button>("btn_right");
    lab_left = _layout->get<engine::ui::Label>("lab_left");
    lab_tips = _layout->get<engine::ui::Label>("lab_tips");
    panel_view = _layout->get<engine::ui::Widget>("panel_view");
    // The card goes in once the window's own widgets are found: it holds a tip and a panel of the same names.
    _card = GuildBossItem::create();
    // Type 2 shows the description and hides the button that would open this same window again.
    _card->setType(2);
    _layout->get<engine::ui::Widget>("p_card")->addChildWidget(_card);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
    btn_open->onTap({*this, "open", [this] {
                         // Until the first boss info has arrived there is nothing to unlock, so
                         // the tap does nothing.
                         if (_hasBoss)
                             framework::WindowCtrl::getInstance().open(CmdName::Guild_View_BossOpen,
                                                                       {.boss_id = _bossId}, false);
                     }});
    btn_fight->onTap(this, &GuildBossPerpare::onFight);
    btn_team->onTap(this, &GuildBossPerpare::onTeam);
    btn_left->onTap({*this, "left", [this] { step(-1); }});
    btn_right->onTap({*this, "right", [this] { step(1); }});
    _layout->get<engine::ui::Button>("btn_desc")->onTap(this, &GuildBossPerpare::onDesc);
    auto& notifier = framework::Notifier::getInstance();
    notifier.regist(OrganizEvent::MSG_UPDATE_BOSS_INFO, {this, &GuildBossPerpare::update});
    notifier.regist(OrganizEvent::MSG_UPDATE_BOSS_HURT_LIST, {this, &GuildBossPerpare::onHurtList});
    is_dispose = true;
}

void GuildBossPerpare::open() {
    // Only an officer sees the button that leads to the unlock and reset dialog.
    enable(*btn_open, hasOfficerRecord() && isOfficer());
    _bossId = paramsOr<model::GuildBossParams>().boss_id;
    // The card and both arrows stay hidden until MSG_UPDATE_BOSS_INFO calls update, which knows
    // the boss and its place in the row.
    _card->setVisible(false);
    enable(*btn_left, false);
    enable(*btn_right, false);
    model::GuildNetTask::getInstance().requestGuildBossInfo(_bossId);
    addOpenAnim();
}

// Null until update has run once, and also if the store no longer has the boss. onFight and onTeam
// go through it, so both do nothing in these cases.
const model::GuildBossVo* GuildBossPerpare::shown() const {
    return _hasBoss ? bossStore().getBossVoById(_bossId) : nullptr;
}

void GuildBossPerpare::update(const int& bossId) {
    auto* boss = bossStore().getBossVoById(bossId);
    if (boss == nullptr) return;
    // The id comes from the message and becomes the one shown, so the buttons always act on the
    // boss that was drawn last.
    _bossId = bossId;
    _hasBoss = true;
    _card->setVisible(true);
    _card->setData(*boss);
    panel_view->setVisible(true);
    btn_fight->setTouchEnabled(true);
    btn_team->setTouchEnabled(true);
    lab_tips->setVisible(false);
    for (std::size_t i = 0; i < 5; ++i) {
        auto& icon = *_rewards[i];
        // Slots beyond the reward list are hidden and closed to touch, because they may still hold
        // an item of the boss shown before. Rewards past the fifth have no slot.
        if (i < boss->rewardList.size()) {
            // The ids are stored as text; atoi gives 0 for text that does not begin with a number.
            const int baseId = std::atoi(boss->rewardList[i].c_str());
            icon.setBaseId(baseId);
            icon.setItemNum(1);
            icon.setVisible(true);
            itemTooltip(icon, baseId);
        } else {
            icon.setVisible(false);
            icon.setTouchEnabled(false);
        }
    }
    const int remaining = model::OrganizCfg::GuildBossFightLimit -
                          model::CharacterManager::getInstance().getGuildData().getHasBeenFightNum();
    // The order matters for the text: with no challenges left the player reads that, even if the
    // boss has also been felled. If the limit were 3 and 2 fights were done, 1 would remain, and
    // the button would depend on the boss's hp.
    if (remaining <= 0) {
        lab_left->setText(" Challenge chances all used up for today");
        dim(*btn_fight, false);
    } else if (boss->hp <= 0) {
        // A felled boss: its count still tells what the day has left.
        lab_left->setText(
            base::formatText("Challenges Left:  %d/%d", remaining, model::OrganizCfg::GuildBossFightLimit));
        dim(*btn_fight, false);
    } else {
        lab_left->setText(
            base::formatText("Challenges Left:  %d/%d", remaining, model::OrganizCfg::GuildBossFightLimit));
        dim(*btn_fight, true);
    }
    auto& render = GuildRenderMgr::getInstance();
    render.renderBossHurtList(*list_record, boss->id);
    _noHurt.show(boss->hurtList.empty());
    // step counts from this position, so it has to follow the boss that is really on display.
    bossStore().showBossIdx = boss->idx;
    const int count = static_cast<int>(bossStore().getBossVoTblList().size());
    // Positions start at 1. In a row of four, the first boss has only the right arrow, the fourth
    // only the left, and those between have both; a single boss has neither.
    if (bossStore().showBossIdx <= 1) {
        enable(*btn_left, false);
        enable(*btn_right, count > 1);
    } else if (bossStore().showBossIdx >= count) {
        enable(*btn_right, false);
        enable(*btn_left, true);
    } else {
        enable(*btn_left, true);
        enable(*btn_right, true);
    }
    // The lock has to come last: the lines above may have turned the fight button on, and a locked
    // boss must leave both fight and team without touch.
    if (const auto tip = bossLockTip(*boss); !tip.empty()) {
        lab_tips->setText(tip);
        lab_tips->setVisible(true);
        panel_view->setVisible(false);
        btn_fight->setTouchEnabled(false);
        btn_team->setTouchEnabled(false);
    }
}

void GuildBossPerpare::onHurtList() {
    // A ranking that arrives before the boss info is not drawn here; update draws the list itself
    // once the boss is known.
    if (!_hasBoss) return;
    GuildRenderMgr::getInstance().renderBossHurtList(*list_record, _bossId);
    const auto* boss = bossStore().getBossVoById(_bossId);
    _noHurt.show(!boss || boss->hurtList.empty());
}

void GuildBossPerpare::step(int by) {
    const int count = static_cast<int>(bossStore().getBossVoTblList().size());
    // The inner max keeps the upper bound at 1 or more even with an empty row, since std::clamp
    // needs bounds in order. In a row of four, a step right from 4 stays at 4.
    const int idx = std::clamp(bossStore().showBossIdx + by, 1, std::max(1, count));
    const auto* boss = bossStore().getBossVoByIdx(idx);
    if (boss == nullptr) return;
    bossStore().showBossIdx = idx;
    _bossId = boss->id;
    // Nothing is redrawn here: the window changes when the info for the new boss arrives and
    // update runs.
    model::GuildNetTask::getInstance().requestGuildBossInfo(boss->id);
}

void GuildBossPerpare::onFight() {
    const auto* boss = shown();
    if (boss == nullptr) return;
    // The fight button can be lit for a boss that has no lock tip but has not been opened, so this
    // case is answered with a message.
    if (boss->isActive == 0) {
        framework::Alert::show("Only the Pres. or the Vice-pres. can unlock this BOSS");
        return;
    }
    // A slot whose second value is 0 is empty. If all of them are, the team window opens instead
    // of a battle without heroes.
    const auto& line = model::TeamManager::getInstance().getBattleHeroList(model::TeamType::Normal);
    const bool anyone = std::any_of(line.begin(), line.end(), [](const auto& slot) { return slot.second != 0; });
    if (!anyone) {
        onTeam();
        return;
    }
    // The boss's hp as the store has it now goes along, so damage already dealt is part of what
    // the battle is given.
    model::BattleManager::getInstance().reqBattleStart(boss->battle_id, 1, model::TeamType::Normal,
                                                       {.bossId = boss->id, .bossHp = boss->hp});
}

// Reached from the team button and also from onFight when no hero is set. It hands over the battle
// and boss values that onFight would send, so the challenge can start from the team window.
void GuildBossPerpare::onTeam() {
    const auto* boss = shown();
    if (boss == nullptr) return;
    framework::WindowCtrl::getInstance().open(CmdName::Team_View, {.team_type = 0,
                                                                   .id = boss->battle_id,
                                                                   .subId = 1,
                                                                   .bossId = boss->id,
                                                                   .bossHp = boss->hp,
                                                                   .btnOkTitle = "Challenge"});
}

void GuildBossPerpare::onDesc() {
    framework::WindowCtrl::getInstance().open(
        CmdName::Comm_DescPanel, widgets::DescPanelParams{.title = "BOSS",
                                                          .content = std::string(model::OrganizCfg::BossInfo),
                                                          .rewardArr = {{"reward_equip.png", "Gear"},
                                                                        {"reward_fragment.png", "Shard"},
                                                                        {"gold.png", "Gold"},
                                                                        {"reward_hero_exp.png", "EX potion"}}});
}

void GuildBossPerpare::dispose() {
    auto& notifier = framework::Notifier::getInstance();
    notifier.removeByName(OrganizEvent::MSG_UPDATE_BOSS_INFO);
    notifier.removeByName(OrganizEvent::MSG_UPDATE_BOSS_HURT_LIST);
}

// --- the unlock and reset dialog ---

void GuildBossOpen::init() {
    _layout = engine::ui::loadLayout(kOpenLayout);
    createUiLayer().addWidget(_layout);
    btn_ok = _layout->get<engine::ui::Button>("btn_ok");
    lab_tips = _layout->get<engine::ui::Label>("lab_tips");
    btn_ok->onTap(this, &GuildBossOpen::onOk);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
    is_dispose = true;
}

void GuildBossOpen::open() {
    _bossId = paramsOr<model::GuildBossParams>().boss_id;
    const auto* boss = bossStore().getBossVoById(_bossId);
    // Without the boss the dialog is neither filled nor given its opening animation.
    if (boss == nullptr) return;
    auto place = _layout->get<engine::ui::Widget>("p_icon");
    auto icon = widgets::MonsterIcon::create();
    icon->setMonsterId(boss->id);
    icon->setPosition(place->contentSize().width / 2, place->contentSize().height / 2);
    // The tag tells the tooltip which monster to show.
    icon->setTag(boss->id);
    icon->setTouchEnabled(true);
    icon->addTouchEventListener({*this, "tip", [](engine::ui::Widget& widget, engine::ui::TouchEventType type) {
                                     if (type == engine::ui::TouchEventType::Began)
                                         widgets::MonsterInfoPanel::show(widget.tag());
                                     else if (type == engine::ui::TouchEventType::Ended ||
                                              type == engine::ui::TouchEventType::Cancelled)
                                         widgets::MonsterInfoPanel::hide();
                                 }});
    place->addChildWidget(icon);
    if (const auto* monster = model::MonsterManager::getInstance().getBaseInfo(boss->id))
        _layout->get<engine::ui::Label>("lab_name")->setText(monster->name);
    _layout->get<engine::ui::Label>("lab_donate")->setText(std::to_string(bossStore().getGuildSceneVo().donateTotal));
    _layout->get<engine::ui::Label>("lab_cost")->setText(std::to_string(boss->cost_donate));
    btn_ok->setVisible(true);
    dim(*btn_ok, true);
    lab_tips->setVisible(false);
    // The same button does both jobs: an active boss can only be reset, any other is opened. Both
    // send the same request in onOk.
    btn_ok->setTitleText(boss->isActive == 1 ? "Reset" : "Open");
    // Comes after the button was shown and lit, so a lock reason has the last word and takes the
    // button away.
    if (const auto tip = bossLockTip(*boss); !tip.empty()) {
        lab_tips->setText(tip);
        lab_tips->setVisible(true);
        enable(*btn_ok, false);
    }
    addOpenAnim();
}

void GuildBossOpen::onOk() {
    // Looked up again and not kept from open, because its hp, state or cost may have changed while
    // the dialog stood open.
    const auto* boss = bossStore().getBossVoById(_bossId);
    if (boss == nullptr) return;
    // The cost is paid from the guild's total and not from the player's own contribution. A total
    // equal to the cost is enough.
    if (bossStore().getGuildSceneVo().donateTotal < boss->cost_donate) {
        framework::Alert::show("Guild funds are low");
        return;
    }
    // The id is copied into the callback, so a confirmation given later is about the boss that was
    // on display at the tap.
    const int id = _bossId;
    const auto send = [id] { model::GuildNetTask::getInstance().requestActivateBoss(id); };
    // Only an active boss with hp left has progress to lose, so only then is the player asked
    // first. A felled or unopened boss is sent straight away.
    if (boss->isActive == 1 && boss->hp > 0) {
        framework::WindowCtrl::getInstance().open(
            CmdName::Comm_MsgBox,
            {.txt = "Resetting the BOSS battle will lose your progress, continue?", .okFunc = {*this, "reset", send}});
        return;
    }
    send();
}

// --- the rules window ---

void GuildBossDesc::init() {
    _layout = engine::ui::loadLayout(kDescLayout);
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Label>("lab_title")->setText("BOSS");
    // The same text that the preparation window passes to the description panel in onDesc; here it
    // is set once and nothing needs refreshing.
    _layout->get<engine::ui::Label>("lab_desc")->setText(std::string(model::OrganizCfg::BossInfo));
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
    is_dispose = true;
}

}  // namespace screens
