/*
 * Runs the formation window: it builds each panel on first use, swaps panels as the tabs change
 * and redraws tiles from the team manager's events. showTab detaches the panels, then builds,
 * attaches and refreshes those the tab needs. Detached panels stay in their members, so event
 * handlers update them off screen too and test only for panels never built. cur_page maps the six
 * support tiles to slots 1 to 6 or 7 to 12. onConfirm saves and may go on to the battle, while
 * close cancels waiting loads and unloads the figures.
 */
#include "screens/team/TeamView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/item/ItemHelper.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/settings/SettingsKeys.h"
#include "model/team/TeamManager.h"
#include "screens/team/TeamBattleHeroIcon.h"
#include "screens/team/TeamHeroIconPreview.h"
#include "screens/team/TeamMultiListView.h"
#include "screens/team/TeamRoleSummary.h"
#include "screens/team/TeamStandbyHeroIcon.h"
#include "widgets/DigitStrips.h"
#include "widgets/help/HelpKeys.h"
#include "widgets/help/IntroTipsCfg.h"
#include "widgets/select/CustomMenu.h"

namespace screens {

namespace {

constexpr char kBaseLayout[] = "ui/team/team_base/team_base.ExportJson";
constexpr char kInfoLayout[] = "ui/team/team_desc_bottom/team_desc_bottom.ExportJson";
constexpr char kBattleTopLayout[] = "ui/team/team_battle_top/team_battle_top.ExportJson";
constexpr char kBattleBottomLayout[] = "ui/team/team_battle_bottom/team_battle_bottom.ExportJson";
constexpr char kStandbyTopLayout[] = "ui/team/team_standby_top/team_standby_top.ExportJson";
constexpr char kStandbyBottomLayout[] = "ui/team/team_standby_bottom/team_standby_bottom.ExportJson";
constexpr float kTabGap = 15;
constexpr int kIntroWidth = 25;
constexpr int kBattleDelayStepMs = 150;
constexpr int kStandbyDelayStepMs = 100;
constexpr float kPickRowGap = 5;
constexpr engine::Size kPickListSize{506, 220};
constexpr int kPanelZ = 1;
// Above kPanelZ, so the pick list lies over the panels that share its parent.
constexpr int kPickListZ = 3;

// Goes to getHeroList and to setRowFilter alike, so the list fetched and the filter set agree on
// what all rows means.
constexpr int kTeamViewAllRows = model::ItemHelper::limitStand::Unlimit;

// Back, Back, Middle, Middle, Front, Front.
constexpr int kSlotRows[] = {3, 3, 2, 2, 1, 1};

}  // namespace

TeamView::TeamView() = default;
TeamView::~TeamView() = default;

// For these two team kinds a pick tile's enabled state is refreshed along with its battle status
// whenever its hero enters or leaves a battle slot.
bool TeamView::keepsFallen() const {
    return _teamType == model::TeamType::Glory || _teamType == model::TeamType::Guild_atk;
}

// --- building ---------------------------------------------------------------------------------------------------

void TeamView::init() {
    prepare();
    _base = engine::ui::loadLayout(kBaseLayout);
    _widgetGroup->addWidget(_base);

    _menu = widgets::CustomMenu::create();
    _menu->setData({{"Info"}, {"Active"}, {"Support"}}, {this, &TeamView::onTab});
    _menu->alignItemsVerticallyWithPadding(kTabGap);
    auto anchor = _base->get<engine::ui::Widget>("tab_anchor");
    // The anchor sits inside the base layout but the menu is added to the window itself, so the
    // anchor's centre is taken in world coordinates rather than in those of its parent.
    const auto at = anchor->convertToWorldSpace({anchor->contentSize().width / 2, anchor->contentSize().height / 2});
    _menu->setPosition(at.x, at.y);
    addChild(_menu, 5);

    _base->get<engine::ui::Widget>("team_view_bg")->onTap(this, &TeamView::onBackgroundTap);
    _base->get<engine::ui::Button>("btn_desc")->onTap({*this, "desc", [] {
                                                           framework::WindowCtrl::getInstance().open(
                                                               CmdName::IntroTips,
                                                               widgets::IntroTipsParams{
                                                                   .txt = std::string(widgets::IntroTipsCfg::StandTips),
                                                                   .widthChar = kIntroWidth});
                                                       }});
}

void TeamView::extTouch(bool flag) {
    _menu->setTouchEnabled(flag);
}

void TeamView::extTouchPriority(int priority) {
    _menu->setTouchPriority(priority);
}

std::shared_ptr<engine::ui::Widget> TeamView::panel(std::shared_ptr<engine::ui::Widget>& slot, const char* path) {
    // The slot is one of the panel members, passed by reference: the first call fills it and later
    // calls return the same layout.
    if (!slot) slot = engine::ui::loadLayout(path);
    return slot;
}

void TeamView::attach(const std::shared_ptr<engine::ui::Widget>& layout, int z) {
    // A layout that already has a parent is left alone, so attaching twice does no harm, and
    // neither does a layout not yet built.
    if (layout && !layout->parent()) _widgetGroup->addWidget(layout, z);
}

// The members go on owning the layouts, so this only takes them off the screen. Their tiles and
// texts are still there when showTab attaches them again.
void TeamView::detachPanels() {
    for (auto* layout : {&_infoPanel, &_battlePanel, &_activeBottom, &_supportPanel, &_supportBottom})
        if (*layout && (*layout)->parent()) (*layout)->removeFromParent(false);
    if (_pickList && _pickList->parent()) _pickList->removeFromParent(false);
}

void TeamView::buildBattlePanel() {
    if (_battlePanel) return;
    panel(_battlePanel, kBattleTopLayout);
    for (int slot = 1; slot <= model::TeamManager::MAX_BATTLE_HERO; ++slot) {
        auto tile = TeamBattleHeroIcon::create();
        tile->setDefaultPos(kSlotRows[slot - 1]);
        tile->setName("battle_slot_" + std::to_string(slot));
        auto place = _battlePanel->get<engine::ui::Widget>("slot_" + std::to_string(slot));
        tile->setPosition(place->contentSize().width / 2, place->contentSize().height / 2);
        place->addChildWidget(tile);
        tile->addTouchEvent({this, &TeamView::onBattleSlot});
        _battleTiles[slot] = tile;
    }
    // Fills the pick pool and the new tiles from the current records. It has to follow the loop,
    // since refreshBattleSlots walks _battleTiles and would find nothing to fill before it. On a
    // first visit to Support this runs before the support panel exists, which is why onInitHero
    // tests for that panel.
    onInitHero(static_cast<int>(_teamType));
}

void TeamView::buildActiveBottom() {
    if (_activeBottom) return;
    panel(_activeBottom, kBattleBottomLayout);
    _power = widgets::goldDigits();
    auto place = _activeBottom->get<engine::ui::Widget>("power_anchor");
    _power->setPosition(place->contentSize().width / 2, place->contentSize().height / 2);
    place->addChildWidget(_power);
    _activeBottom->get<engine::ui::Button>("batlle_cfm_btn")->addTouchEventListener(this, &TeamView::onConfirm);
}

void TeamView::buildSupportPanel() {
    if (_supportPanel) return;
    panel(_supportPanel, kStandbyTopLayout);
    for (int k = 1; k <= kSlotsPerPage; ++k) {
        auto tile = TeamStandbyHeroIcon::create();
        tile->setName("standby_slot_" + std::to_string(k));
        auto place = _supportPanel->get<engine::ui::Widget>("standby_" + std::to_string(k));
        tile->setPosition(place->contentSize().width / 2, place->contentSize().height / 2);
        place->addChildWidget(tile);
        tile->addTouchEvent({this, &TeamView::onStandbySlot});
        _standbyTiles.push_back(tile);
    }
    _supportPanel->get<engine::ui::Button>("left_arrow")->addTouchEventListener(this, &TeamView::onArrowTouch);
    _supportPanel->get<engine::ui::Button>("right_arrow")->addTouchEventListener(this, &TeamView::onArrowTouch);
    // Arrows and page are set together here and in onArrowTouch, the two places that choose a
    // page. Other callers pass cur_page back in, so the arrows stay right without being touched.
    setArrows(1);
    showSupportPage(1);
}

void TeamView::buildSupportBottom() {
    if (_supportBottom) return;
    panel(_supportBottom, kStandbyBottomLayout);
    _supportBottom->get<engine::ui::Button>("standbt_cfm_btn")->addTouchEventListener(this, &TeamView::onConfirm);
}

void TeamView::buildInfoPanel() {
    if (_infoPanel) return;
    panel(_infoPanel, kInfoLayout);
    _infoPanel->get<engine::ui::Button>("button_system_set")->onTap({*this, "settings", [] {
                                                                         framework::WindowCtrl::getInstance().open(
                                                                             CmdName::SystemSettingView);
                                                                     }});
    makeRoleHead(*_infoPanel->get<engine::ui::Widget>("head_anchor"),
                 *_infoPanel->get<engine::ui::Label>("change_head_label"), "team_head");
    _infoPanel->get<engine::ui::Button>("quit_guild_btn")->onTap(this, &TeamView::onQuitGuild);
    wireNoticeButton(*_infoPanel->get<engine::ui::Button>("button_show_notice"));
}

void TeamView::buildPickList() {
    if (_pickList) return;
    auto list = engine::ui::ListView::create();
    list->setName("team_pick_list");
    list->setContentSize(kPickListSize);
    list->setBounceEnabled(true);
    list->setClippingEnabled(true);
    auto anchor = _base->get<engine::ui::Widget>("pick_list_anchor");
    // Takes the lower left corner of the anchor widget, whatever its anchor point. With a position
    // of 300, a width of 500 and an anchor point of 0.5, x becomes 300 - 250 = 50.
    list->setPosition(anchor->position().x - anchor->contentSize().width * anchor->anchorPoint().x,
                      anchor->position().y - anchor->contentSize().height * anchor->anchorPoint().y);
    makePickGrid(list, kPicksPerRow, kPickRowGap);
}

// --- opening, tabs and closing ------------------------------------------------------------------------------------

void TeamView::open() {
    // Listening starts before the team request below goes out, so that its answer finds the
    // handlers in place.
    listen(true);
    _tab = takeParams(kSupportTab);
    team()._calcBattleHeroFight(_teamType);
    team().reqTeamAllInfo(_teamType);
    // The window outlives a closing, so a filter left from the last visit is dropped before the
    // tab is drawn.
    _rowFilter.reset();
    showTab(_tab);
    _menu->setSelectedItem(_tab);
}

void TeamView::onTab(int position) {
    if (position >= kInfoTab && position <= kSupportTab) showTab(position);
}

void TeamView::showTab(int tab) {
    _tab = tab;
    // Starts from an empty window, so each branch below attaches just its own panels and need not
    // know which tab was shown before. The battle panel, for one, serves both Info and Active.
    detachPanels();
    auto desc = _base->get<engine::ui::Button>("btn_desc");
    desc->setVisible(tab == kSupportTab);
    desc->setTouchEnabled(tab == kSupportTab);
    if (tab == kInfoTab) {
        buildInfoPanel();
        buildBattlePanel();
        attach(_infoPanel, kPanelZ);
        attach(_battlePanel, kPanelZ);
        refreshInfo();
        refreshBattleSlots();
        return;
    }
    // Info has returned by now. Active and Support both need the list, and it is built before
    // either of them fills it.
    buildPickList();
    if (tab == kActiveTab) {
        buildBattlePanel();
        buildActiveBottom();
        attach(_battlePanel, kPanelZ);
        attach(_activeBottom, kPanelZ);
        attach(_pickList, kPickListZ);
        rebuildPickList(team().getHeroList(kTeamViewAllRows, _teamType));
        // When the panel was built a moment ago this is a second pass over the same tiles. Figures
        // already shown or waiting are kept by setData, so nothing loads twice.
        refreshBattleSlots();
        return;
    }
    // The pool is first filled when the battle-slot panel is built, and again on every team record. A window
    // opened on Info or Support has not filled it yet: without this the Support tab would list no hero.
    if (!_battlePanel)
        buildBattlePanel();
    else if (_pool.empty())
        rebuildPickList(team().getHeroList(kTeamViewAllRows, _teamType));
    buildSupportPanel();
    buildSupportBottom();
    attach(_supportPanel, kPanelZ);
    attach(_supportBottom, kPanelZ);
    attach(_pickList, kPickListZ);
    // The Active tab may have left a row filter behind; support places are offered the heroes of
    // all rows.
    setRowFilter(kTeamViewAllRows);
    showSupportPage(cur_page);
    refreshSupportBonus();
}

void TeamView::close() {
    listen(false);
    // The role reply is registered apart from the other events, in refreshInfo, so it is removed
    // here by itself. Resetting the flag lets the next opening register again.
    if (_waitingRoleInfo) {
        framework::Notifier::getInstance().remove(CmdName::RSP_GET_ROLE_INFO, {this, &TeamView::onRoleInfo});
        _waitingRoleInfo = false;
    }
    // Unloads the figures and cancels the loads still waiting. It also empties each tile's path,
    // without which the next opening would take the same hero's figure as already shown and load
    // none.
    for (auto& [slot, tile] : _battleTiles)
        tile->clearHeroAnim();
    for (auto& tile : _standbyTiles)
        tile->clearHeroAnim();
    // The two guild kinds are not saved by closing; in this file they are sent only from
    // onConfirm.
    if (_teamType != model::TeamType::Guild_def && _teamType != model::TeamType::Guild_atk)
        team().reqChangeBattleHero(_teamType);
    framework::Notifier::getInstance().dispatchCmd(CmdName::Team_View_Close);
}

// --- events -------------------------------------------------------------------------------------------------------

void TeamView::onInitHero(const int& /*teamType*/) {
    rebuildPickList(team().getHeroList(kTeamViewAllRows, _teamType));
    refreshBattleSlots();
    if (_supportPanel) showSupportPage(cur_page);
    if (_supportBottom) refreshSupportBonus();
}

void TeamView::onInitBase() {
    if (_infoPanel) refreshInfo();
}

// Adds tiles for new heroes to the end of the pool and the grid without rebuilding the list.
// Without a pick list there is nothing to extend, and ids with no record for this team kind are
// skipped.
void TeamView::onAddHero(const std::vector<int>& heroIds) {
    if (!_pickList) return;
    for (int id : heroIds) {
        auto* record = team().getHeroData(id, _teamType);
        if (!record) continue;
        auto tile = makePickTile(record);
        tile->addTouchEventListener(this, &TeamView::onPickTile);
        _pool.push_back(tile);
        _grid->addItem(tile);
    }
}

void TeamView::onAddBattle(const model::TeamSlotPayload& payload) {
    if (!payload.entry) return;
    // The hero may have no tile in the pool, so the battle slot and the power are updated whether
    // or not one is found.
    if (auto tile = poolTileOf(payload.entry->heroId)) {
        tile->updateBattleStatus();
        if (keepsFallen()) tile->updateEnabledStatus();
    }
    if (auto* slot = battleTile(payload.slot)) slot->setData(payload.entry, true);
    refreshPower();
}

void TeamView::onRemoveBattle(const int& slot) {
    auto* tile = battleTile(slot);
    if (!tile) return;
    // The event carries only the slot number, so the tile's own record is the way to the hero who
    // left. It must be read before setData(nullptr) below wipes it.
    if (auto* shown = tile->getData()) {
        if (auto pick = poolTileOf(shown->heroId)) {
            pick->updateBattleStatus();
            if (keepsFallen()) pick->updateEnabledStatus();
        }
    }
    tile->setData(nullptr);
    refreshPower();
}

void TeamView::onAddStandby(const model::TeamSlotPayload& payload) {
    if (!payload.entry) return;
    // Turns a slot number into a place on the page shown. Slot 9 is place 9 - 6 = 3 on page 2, but
    // on page 1 it stays 9, which is out of range: no tile changes then, while the pick tile,
    // bonus and power still do.
    const int place = payload.slot - kSlotsPerPage * (cur_page - 1);
    if (place >= 1 && place <= kSlotsPerPage && _supportPanel) standbyTile(place)->setData(payload.entry, true);
    if (auto tile = poolTileOf(payload.entry->heroId)) {
        tile->updateBattleStatus();
        if (_teamType == model::TeamType::Glory) tile->updateEnabledStatus();
    }
    if (_supportBottom) refreshSupportBonus();
    refreshPower();
}

void TeamView::onRemoveStandby(const model::TeamStandbyLeftPayload& payload) {
    const int place = payload.slot - kSlotsPerPage * (cur_page - 1);
    if (place >= 1 && place <= kSlotsPerPage && _supportPanel) standbyTile(place)->setData(nullptr);
    if (auto tile = poolTileOf(payload.heroId)) {
        tile->updateBattleStatus();
        // Here Glory alone refreshes the enabled state, unlike the battle handlers, where
        // keepsFallen also covers Guild_atk.
        if (_teamType == model::TeamType::Glory) tile->updateEnabledStatus();
    }
    if (_supportBottom) refreshSupportBonus();
    refreshPower();
}

// Redraws only what the current tab shows of the skill. Nothing is lost for the other tabs,
// because showTab reads the limits, the bonus and the power afresh when they are opened.
void TeamView::onSkillLearned(const int& skillId) {
    namespace id = model::TeamSkillID;
    if (skillId == id::ASSIST) {
        if (_tab == kSupportTab) {
            showSupportPage(cur_page);
            refreshSupportBonus();
        } else if (_tab == kActiveTab) {
            refreshPower();
        }
    } else if (skillId == id::MAGIC_STRIKE || skillId == id::STRONG_PHYSIQUE || skillId == id::STRONG_BONE) {
        if (_tab == kActiveTab) refreshPower();
    }
}

void TeamView::onGuildExit() {
    if (_infoPanel) refreshGuildLine();
}

void TeamView::onRoleInfo() {
    // Takes itself off the list after one reply and clears the flag, so that refreshInfo may
    // register once more if it has to.
    framework::Notifier::getInstance().remove(CmdName::RSP_GET_ROLE_INFO, {this, &TeamView::onRoleInfo});
    _waitingRoleInfo = false;
    if (_infoPanel)
        _infoPanel->get<engine::ui::Label>("label_account_name")
            ->setText(model::CharacterManager::getInstance().getBaseData().getName());
}

// --- showing ------------------------------------------------------------------------------------------------------

TeamBattleHeroIcon* TeamView::battleTile(int slot) const {
    const auto found = _battleTiles.find(slot);
    return found == _battleTiles.end() ? nullptr : found->second.get();
}

TeamStandbyHeroIcon* TeamView::standbyTile(int place) const {
    // Places count from 1 and the vector from 0. Before the support panel is built the vector is
    // empty, so every place gives null.
    if (place < 1 || place > static_cast<int>(_standbyTiles.size())) return nullptr;
    return _standbyTiles[static_cast<std::size_t>(place - 1)].get();
}

void TeamView::refreshBattleSlots() {
    if (!_battlePanel) return;
    const auto& slots = team().getBattleData(_teamType).getHeroList();
    // The delay grows only with filled slots, so figures load one after another without gaps.
    // Heroes in slots 1, 3 and 6 load after 0, 150 and 300 ms; the map keeps the slots in
    // ascending order.
    int delay = 0;
    for (auto& [slot, tile] : _battleTiles) {
        const auto found = slots.find(slot);
        if (found == slots.end()) {
            tile->setData(nullptr);
            continue;
        }
        tile->setDelayTime(delay);
        tile->setData(found->second);
        delay += kBattleDelayStepMs;
    }
    refreshPower();
}

// Writes the same number to the Active bottom panel and the Info panel, each only if it has been
// built.
void TeamView::refreshPower() {
    const int power = team().getBattleData(_teamType).getFightCapacity();
    if (_power) _power->setString(std::to_string(power));
    if (_infoPanel) _infoPanel->get<engine::ui::Label>("label_id_team_fight")->setText(std::to_string(power));
}

void TeamView::refreshSupportBonus() {
    if (!_supportBottom) return;
    showSupportBonus(*_supportBottom);
}

// Points the six tiles at the slots of one page. Without the panel it returns before cur_page
// changes, so the page number never runs ahead of what the tiles show.
void TeamView::showSupportPage(int page) {
    if (!_supportPanel) return;
    cur_page = page;
    const auto& tiers = team().getAllAssistHeroList();
    auto& bench = team().getStandbyData(_teamType);
    const auto& heroes = bench.getHeroList();
    int delay = 0;
    for (int k = 1; k <= kSlotsPerPage; ++k) {
        // On page 2 the third tile stands for slot 6 * 1 + 3 = 9.
        const int slot = kSlotsPerPage * (page - 1) + k;
        auto* tile = standbyTile(k);
        // Level, lock and record go in this order: setLock puts the level into its image name, and
        // setData asks the lock whether the figure may show. Tiers are stored from index 0, and a
        // slot beyond the last tier gets level 0.
        tile->setOpenLevel(slot <= static_cast<int>(tiers.size()) ? tiers[static_cast<std::size_t>(slot - 1)]->level
                                                                  : 0);
        // With an open limit of 8, page 1 is fully open, while on page 2 slots 7 and 8 are open
        // and 9 to 12 locked.
        tile->setLock(slot > bench.getOpenLimit());
        const auto found = heroes.find(slot);
        if (found == heroes.end()) {
            tile->setData(nullptr);
            continue;
        }
        tile->setDelayTime(delay);
        tile->setData(found->second);
        delay += kStandbyDelayStepMs;
    }
}

// Exactly one arrow is offered on either page. Touch is switched along with visibility, so the
// hidden arrow takes none.
void TeamView::setArrows(int page) {
    auto left = _supportPanel->get<engine::ui::Button>("left_arrow");
    auto right = _supportPanel->get<engine::ui::Button>("right_arrow");
    left->setVisible(page == 2);
    left->setTouchEnabled(page == 2);
    right->setVisible(page == 1);
    right->setTouchEnabled(page == 1);
}

void TeamView::onArrowTouch(engine::ui::Widget& sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Began) return;
    // Both arrows share this handler, so the widget's name tells the direction. With two pages,
    // right means 2 and anything else means 1.
    const int page = sender.name() == "right_arrow" ? 2 : 1;
    setArrows(page);
    showSupportPage(page);
}

void TeamView::refreshInfo() {
    if (!_infoPanel) return;
    auto& role = model::CharacterManager::getInstance();
    auto name = _infoPanel->get<engine::ui::Label>("label_account_name");
    if (role.getIsInitRoleInfo()) {
        name->setText(role.getBaseData().getName());
    } else if (!_waitingRoleInfo) {
        _waitingRoleInfo = true;
        framework::Notifier::getInstance().regist(CmdName::RSP_GET_ROLE_INFO, {this, &TeamView::onRoleInfo});
    }
    TeamRoleSummary::showTeam(*_infoPanel, _teamType);
    refreshHead();
}

void TeamView::refreshGuildLine() {
    TeamRoleSummary::showGuild(*_infoPanel);
}

// --- controls -----------------------------------------------------------------------------------------------------

void TeamView::onBackgroundTap() {
    if (_tab == kActiveTab) setRowFilter(kTeamViewAllRows);
}

void TeamView::onQuitGuild() {
    TeamRoleSummary::askLeaveGuild(*this);
}

// Both confirm buttons act when the touch goes down, as the formation window always has.
void TeamView::onConfirm(engine::ui::Widget& /*sender*/, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Began) return;
    auto& windows = framework::WindowCtrl::getInstance();
    // Checked before anything is saved or opened: an attack team whose heroes are all dead gets a
    // message and goes no further.
    if (_teamType == model::TeamType::Guild_atk && team().isDeadAllWithTeamType(_teamType)) {
        framework::ToastSink::getInstance().show("Your team has fallen, can't battle");
        return;
    }
    // This way in opens its own window, saves and returns, so neither the toast nor startBattle
    // below is reached.
    if (_params.showGuildFightTips == 1) {
        windows.open(CmdName::Guild_View_PerpareFinish);
        team().reqChangeBattleHero(_teamType, true);
        return;
    }
    // The toast tells of a save that the server accepted (or of nothing to save); a refusal shows its own text.
    std::string toast;
    // The toast stays empty when the opener asked for silence or named an id, and also on the Info
    // tab.
    if (_params.notips != 1 && !_params.id) {
        if (_tab == kActiveTab) toast = "Active Heroes Modified";
        if (_tab == kSupportTab) toast = "Supporting Heroes Modified";
    }
    if (_teamType == model::TeamType::Glory) {
        team().reqChangeBattleHero(_teamType, true, toast);
    } else if (_teamType == model::TeamType::Guild_atk) {
        if (!model::GuildDataProxy::getInstance().isConfirmFightPos()) {
            // The answer to the box comes later, and the kept window may hold another team kind by
            // then, so the kind and the toast are copied into the callback.
            const auto kind = _teamType;
            windows.open(CmdName::Comm_MsgBox,
                         {.txt = "The Attack Team can only be set once, if they fall, there will be no way to "
                                 "continue, confirm formation?",
                          .okFunc = {*this, "attack",
                                     [kind, toast] {
                                         model::TeamManager::getInstance().reqChangeBattleHero(kind, true, toast);
                                     }},
                          .isExchangeBtn = 1});
            // Returns with the box open, so this touch does not go on to startBattle; the save
            // waits for the player's consent.
            return;
        }
        // Once the attack position is confirmed nothing is sent again; the toast is shown directly
        // and control goes on to startBattle.
        if (!toast.empty()) framework::ToastSink::getInstance().show(toast);
    } else {
        team().reqChangeBattleHero(_teamType, false, toast);
    }
    startBattle(true);
}

}  // namespace screens
