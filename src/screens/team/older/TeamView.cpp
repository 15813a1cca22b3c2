/*
 * Runs the older formation window: four tabs over three panels, whose widgets are wired when a tab
 * first needs them and refreshed from the team manager's records. A tap on a hero or a place sends
 * a request and leaves the tiles as they are; the add and remove events then update the places,
 * pick tiles, bonus and power. Heads on their way to a place are kept by slot in _flights, and
 * removing or refreshing a battle place lands its flight first. open registers the listeners, and
 * close removes them, drops the flights and hands the formation over for saving.
 */
#include "screens/team/older/TeamView.h"

#include <algorithm>
#include <string>

#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/guide/GuideStepReport.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemHelper.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/settings/SettingsKeys.h"
#include "model/team/TeamManager.h"
#include "screens/team/TeamHeroIconPreview.h"
#include "screens/team/TeamMultiListView.h"
#include "screens/team/TeamPlacing.h"
#include "screens/team/TeamRoleSummary.h"
#include "screens/team/older/SlotTile.h"
#include "screens/team/older/TeamSkillIcon.h"
#include "screens/team/older/TeamSkillIconAll.h"
#include "widgets/DigitStrips.h"
#include "widgets/HeadIcon.h"
#include "widgets/select/RadioGroup.h"

namespace screens::older {

namespace {

namespace limit = model::ItemHelper::limitStand;

constexpr float kPowerScale = 0.8F;
constexpr float kPickGap = 5;
constexpr float kIntroHeadScale = 0.8F;
constexpr float kScrollStep = 15;  // per cent of the support list's range a press
constexpr float kScrollSeconds = 0.1F;
constexpr engine::Vec2 kLeaveBy{-100, 100};

const char* const kTabButtons[] = {"btn_introduce", "btn_battling", "btn_standby", "btn_skill"};
// Indexed by tab number less one. The Active and Support tabs share panel_battle and differ only
// in the bottom panel that showTab picks.
const char* const kTabPanels[] = {"panel_introduce", "panel_battle", "panel_battle", "panel_skill"};
// The filter buttons in the layout's order, with the row each one shows.
constexpr std::pair<const char*, int> kFilters[] = {{"filter_all", limit::Unlimit},
                                                    {"filter_front", limit::Front},
                                                    {"filter_central", limit::Middle},
                                                    {"filter_back", limit::Back}};

// A record without raw data counts as row 0, so the lookup never follows a null pointer.
int rowOf(const model::TeamHeroVO& record) {
    return record.rawData ? record.rawData->pos : 0;
}

}  // namespace

TeamView::TeamView() = default;
TeamView::~TeamView() = default;

// --- building ---------------------------------------------------------------------------------------------------

void TeamView::init() {
    // Only the frame is set up here: the tab buttons are grouped and each panel is hidden. The
    // contents wait for the wire methods, which showTab calls.
    prepare();
    _layout = engine::ui::loadLayout(kLayout);
    _widgetGroup->addWidget(_layout);
    _tabs = widgets::RadioGroup::create();
    for (const char* name : kTabButtons)
        _tabs->addRadio(_layout->get<engine::ui::Button>(name));
    _tabs->addChangeEventListener({this, &TeamView::onTabChosen});
    for (const char* name : kTabPanels)
        showPanel(name, false);
    _guide.answer("team_btnskill", _layout->get<engine::ui::Button>("btn_skill"));
    _guide.answer("team_btnlearn", _layout->get<engine::ui::Button>("button_sk_skill_upgrade"));
}

void TeamView::wireInfo() {
    // Wiring happens once, because a second run would add another set of heads to the list. The
    // event handlers read the same flag to skip a tab that has not been built.
    if (_infoWired) return;
    _infoWired = true;
    _layout->get<engine::ui::Button>("button_system_set")->onTap({*this, "settings", [] {
                                                                      framework::WindowCtrl::getInstance().open(
                                                                          CmdName::SystemSettingView);
                                                                  }});
    makeRoleHead(*_layout->get<engine::ui::Widget>("head_anchor"),
                 *_layout->get<engine::ui::Label>("change_head_label"), "older_team_head");
    // The leave button acts when the touch begins.
    _layout->get<engine::ui::Button>("quit_guild_btn")->addTouchEventListener(this, &TeamView::onQuitGuild);
    wireNoticeButton(*_layout->get<engine::ui::Button>("button_show_notice"));
    auto heads = _layout->get<engine::ui::ListView>("listview_id_battle_hero");
    // Slots count from 1 and _introHeads from 0, so slot 1's head is at index 0; refreshIntroHeads
    // relies on this order.
    for (int slot = 1; slot <= model::TeamManager::MAX_BATTLE_HERO; ++slot) {
        auto cell = engine::ui::Widget::create();
        cell->setContentSize(SlotTile::kSize);
        auto head = widgets::HeadIcon::create();
        head->setScale(kIntroHeadScale);
        head->setPosition(SlotTile::kSize.width / 2, SlotTile::kSize.height / 2);
        cell->addChildWidget(head);
        heads->pushBackItem(cell);
        _introHeads.push_back(head);
    }
    // The button changes the tab through the radio group, so the tab buttons and the shown panel
    // stay together.
    _layout->get<engine::ui::Button>("btn_intro_adjust")->onTap({*this, "adjust", [this] {
                                                                     _tabs->setFocusedWithIndex(kActiveTab);
                                                                 }});
}

void TeamView::wireFormation() {
    // Both the Active and the Support tab come through here, and whichever is shown first builds
    // the shared panel.
    if (_formationWired) return;
    _formationWired = true;
    auto slots = _layout->get<engine::ui::ListView>("listview_bt_battle_hero");
    for (int slot = 1; slot <= model::TeamManager::MAX_BATTLE_HERO; ++slot) {
        auto tile = SlotTile::createBattle(slot);
        tile->addTouchEventListener(this, &TeamView::onSlotTile);
        slots->pushBackItem(tile);
        // The tiles are stored by slot number, the same key the team manager's hero list and the
        // battle events use.
        _battleTiles[slot] = tile;
    }
    makePickGrid(_layout->get<engine::ui::ListView>("listview_bt_hero_all"), kPicksPerRow, kPickGap);
    _filters = widgets::RadioGroup::create();
    for (const auto& [name, row] : kFilters)
        _filters->addRadio(_layout->get<engine::ui::Button>(name));
    // Entry 1 is "filter_all". It is focused before the listener is added, so this first selection
    // doesn't ask for a layout while there are no pick tiles yet.
    _filters->setFocusedWithIndex(1);
    _filters->addChangeEventListener({this, &TeamView::onFilterChosen});

    _power = widgets::goldDigits();
    _power->setScale(kPowerScale);
    auto place = _layout->get<engine::ui::Widget>("bt_power_anchor");
    _power->setAnchorPoint({0, 0.5F});
    _power->setPosition(0, place->contentSize().height / 2);
    place->addChildWidget(_power);
    _confirm = _layout->get<engine::ui::Button>("button_hero_confirm");
    _confirm->addTouchEventListener(this, &TeamView::onConfirm);
    _layout->get<engine::ui::Button>("button_bt_scroll_left")->addTouchEventListener(this, &TeamView::onScroll);
    _layout->get<engine::ui::Button>("button_bt_scroll_right")->addTouchEventListener(this, &TeamView::onScroll);
    // This comes last because it fills the grid and focuses a filter, and both have to exist by
    // then.
    refreshPickTiles();
}

// One support place per tier of the Assist skill, made the first time the Support tab shows.
void TeamView::wireSupportTiles() {
    // The list of tiles is its own guard: if no tiers were known the last time, the next visit to
    // the tab tries again.
    if (!_supportTiles.empty()) return;
    auto list = _layout->get<engine::ui::ListView>("listview_bt_stanby_hero");
    const auto& tiers = team().getAllAssistHeroList();
    for (std::size_t k = 0; k < tiers.size(); ++k) {
        // Places count from 1 while tiers count from 0: the tier at index 2 becomes place 3 and
        // lends it its opening level. supportTile undoes the same shift.
        auto tile = SlotTile::createSupport(static_cast<int>(k) + 1, tiers[k]->level);
        tile->addTouchEventListener(this, &TeamView::onSlotTile);
        list->pushBackItem(tile);
        _supportTiles.push_back(tile);
        ++_supportTilesMade;
    }
}

// --- opening, tabs and closing ------------------------------------------------------------------------------------

void TeamView::open() {
    listen(true);
    framework::Notifier::getInstance().regist(CmdName::TEAM_INIT_SKILL, {this, &TeamView::onInitSkill});
    const int tab = takeParams(kSkillTab);
    team()._calcBattleHeroFight(_teamType);
    // When the group already stands on the wanted tab there is no change for its listener to
    // report, so the tab is shown directly; otherwise onTabChosen does it.
    if (_tabs->getSelectedIndex() == tab)
        showTab(tab);
    else
        _tabs->setFocusedWithIndex(tab);
    team().reqTeamAllInfo(_teamType);
    model::guide::finishStep("open_teamview", {10704});
    _guide.showLazy();
}

void TeamView::showStepAnim() {
    _guide.showLazy();
}

void TeamView::onTabChosen() {
    // The range check keeps showTab from reading outside kTabPanels when the group reports an
    // index that is no tab.
    if (const int tab = _tabs->getSelectedIndex(); tab >= kInfoTab && tab <= kSkillTab) showTab(tab);
}

// A hidden panel is also disabled, so that none of its widgets takes a touch meant for the shown one.
void TeamView::showPanel(const char* name, bool shown) {
    auto panel = _layout->get<engine::ui::Widget>(name);
    panel->setVisible(shown);
    panel->setEnabled(shown);
}

void TeamView::showTab(int tab) {
    // The old panel is hidden before the new one is shown. The Active and Support tabs share a
    // panel, so the opposite order would leave it hidden on a change between them.
    if (_tab >= kInfoTab) showPanel(kTabPanels[_tab - 1], false);
    stopPreviewAnim();
    _tab = tab;
    showPanel(kTabPanels[tab - 1], true);
    switch (tab) {
        case kInfoTab:
            // Wiring comes before the refreshes, which write into the widgets it makes;
            // refreshIntroHeads would find no heads and return.
            wireInfo();
            refreshInfo();
            refreshIntroHeads();
            return;
        case kActiveTab:
        case kSupportTab: {
            wireFormation();
            const bool support = tab == kSupportTab;
            // The support places must exist before refreshSupportSlots runs, since it only goes
            // through the tiles already made.
            if (support) wireSupportTiles();
            showPanel("panel_bt_bottom_battle", !support);
            showPanel("panel_bt_bottom_standby", support);
            const bool challenge = _teamType == model::TeamType::Arena_atk || _teamType == model::TeamType::Glory;
            // A title given by the caller wins. Without one, an arena attack or a Sky Altar
            // formation reads "Challenge" and the others "OK".
            _confirm->setTitleText(!_params.btnOkTitle.empty() ? _params.btnOkTitle : challenge ? "Challenge" : "OK");
            refreshBattleSlots();
            if (support) {
                refreshSupportSlots();
                refreshSupportBonus();
            }
            refreshPower();
            return;
        }
        default:
            wireSkills();
            model::guide::finishStep("click_teamskill", {10705});
            return;
    }
}

void TeamView::close() {
    // The listeners go first, so that no team event reaches the window while it is being taken
    // down.
    listen(false);
    framework::Notifier::getInstance().remove(CmdName::TEAM_INIT_SKILL, {this, &TeamView::onInitSkill});
    // Flying heads are children of the layout, so they are detached by hand before the map forgets
    // them. They are dropped without landing; a late call to land finds no entry and does nothing.
    for (auto& [slot, flight] : _flights)
        if (flight.head) flight.head->removeFromParent();
    _flights.clear();
    stopPreviewAnim();
    team().reqChangeBattleHero(_teamType);
}

// --- events -------------------------------------------------------------------------------------------------------

void TeamView::onInitHero(const int& teamType) {
    // The event names the formation it is for, and one for another team type must not redraw this
    // window.
    if (teamType != static_cast<int>(_teamType)) return;
    // Each half is refreshed only once its widgets exist. A tab opened later is filled by showTab,
    // so skipping it here loses nothing.
    if (_formationWired) {
        refreshPickTiles();
        refreshBattleSlots();
        refreshSupportSlots();
        refreshSupportBonus();
        refreshPower();
    }
    if (_infoWired) refreshIntroHeads();
}

void TeamView::onInitBase() {
    if (_infoWired) refreshInfo();
}

void TeamView::onAddHero(const std::vector<int>& heroIds) {
    if (!_formationWired) return;
    for (int id : heroIds) {
        auto* record = team().getHeroData(id, _teamType);
        // A hero who already has a pick tile is skipped, so a repeated id doesn't put a second
        // tile in the grid.
        if (!record || pickTile(id)) continue;
        auto tile = makePickTile(record);
        tile->isShowHpSlider(false);
        tile->addTouchEventListener(this, &TeamView::onPickTile);
        // The tile is kept in _picks even when the filter hides its row, so a later filter change
        // can find it.
        _picks.push_back(tile);
        // It joins the grid only when the filter shows its row.
        if (_rowFilter == limit::Unlimit || _rowFilter == rowOf(*record)) _grid->addItem(tile);
    }
}

void TeamView::onAddBattle(const model::TeamSlotPayload& payload) {
    if (!payload.entry) return;
    if (auto pick = pickTile(payload.entry->heroId)) {
        // The battle mark is updated first and the fallen state after it, so that the fallen state
        // has the last word on the portrait.
        pick->updateBattleStatus();
        if (isGlory()) pick->updateEnabledStatus();
    }
    // A flight is shown only on the Active tab and only for a slot that has a tile, which fly
    // relies on without checking. On other tabs the place, if it is built, takes the hero at once.
    if (_tab == kActiveTab && _battleTiles.contains(payload.slot))
        fly(payload.slot, payload.entry);
    else if (auto tile = battleTile(payload.slot))
        tile->setData(payload.entry);
    refreshIntroHeads();
    refreshPower();
}

void TeamView::onRemoveBattle(const int& slot) {
    auto tile = battleTile(slot);
    if (!tile) return;
    // A hero still in flight is landed first, so that the tile holds the record read below.
    // Otherwise the head would land later and put the removed hero back into the place.
    land(slot);
    if (auto* shown = tile->getData()) {
        if (auto pick = pickTile(shown->heroId)) {
            pick->updateBattleStatus();
            if (isGlory()) pick->updateEnabledStatus();
        }
        if (_tab == kActiveTab) leave(slot, shown->heroId);
    }
    // The tile is emptied only after its record has been used to find the pick tile and to start
    // the leaving head.
    tile->setData(nullptr);
    refreshIntroHeads();
    refreshPower();
}

void TeamView::onAddStandby(const model::TeamSlotPayload& payload) {
    if (!payload.entry) return;
    // Before the Support tab is first shown there are no support tiles; the pick tile's mark and
    // the power are still updated.
    if (auto tile = supportTile(payload.slot)) tile->setData(payload.entry);
    if (auto pick = pickTile(payload.entry->heroId)) {
        pick->updateBattleStatus();
        if (isGlory()) pick->updateEnabledStatus();
    }
    refreshSupportBonus();
    refreshPower();
}

void TeamView::onRemoveStandby(const model::TeamStandbyLeftPayload& payload) {
    if (auto tile = supportTile(payload.slot)) tile->setData(nullptr);
    // The hero's id comes with the event and isn't read from the place, which has just been
    // emptied or may not have been built.
    if (auto pick = pickTile(payload.heroId)) {
        pick->updateBattleStatus();
        if (isGlory()) pick->updateEnabledStatus();
    }
    refreshSupportBonus();
    refreshPower();
}

void TeamView::onGuildExit() {
    if (_infoWired) refreshGuildLine();
}

// --- showing ------------------------------------------------------------------------------------------------------

std::shared_ptr<SlotTile> TeamView::battleTile(int slot) const {
    const auto found = _battleTiles.find(slot);
    return found == _battleTiles.end() ? nullptr : found->second;
}

std::shared_ptr<SlotTile> TeamView::supportTile(int place) const {
    // Places run from 1 to the number of tiles, so 0 and numbers past the end give null, as does
    // every number while no tile has been made.
    if (place < 1 || place > static_cast<int>(_supportTiles.size())) return nullptr;
    return _supportTiles[static_cast<std::size_t>(place - 1)];
}

std::shared_ptr<TeamHeroIconPreview> TeamView::pickTile(int heroId) const {
    // Null when the hero has no pick tile, which the event handlers use as their test before
    // updating a mark.
    return tileOf(_picks, heroId);
}

void TeamView::refreshInfo() {
    auto& role = model::CharacterManager::getInstance();
    _layout->get<engine::ui::Label>("label_account_name")->setText(role.getBaseData().getName());
    TeamRoleSummary::showTeam(*_layout, _teamType);
    refreshHead();
}

void TeamView::refreshGuildLine() {
    TeamRoleSummary::showGuild(*_layout);
}

void TeamView::refreshIntroHeads() {
    if (_introHeads.empty()) return;
    const auto& slots = team().getBattleData(_teamType).getHeroList();
    for (int slot = 1; slot <= model::TeamManager::MAX_BATTLE_HERO; ++slot) {
        auto& head = _introHeads[static_cast<std::size_t>(slot - 1)];
        const auto found = slots.find(slot);
        // A slot counts as held only if it is listed and its record isn't null; a listed slot with
        // a null record is drawn as empty.
        const bool held = found != slots.end() && found->second;
        if (held) head->setFaceId(found->second->heroId);
        head->icon_img->setVisible(held);  // an empty place shows the bare plate
    }
}

void TeamView::refreshBattleSlots() {
    if (!_formationWired) return;
    const auto& slots = team().getBattleData(_teamType).getHeroList();
    for (auto& [slot, tile] : _battleTiles) {
        // A flight still under way is ended before the place is rewritten. Left alone, it would
        // land after the refresh and overwrite the current hero with the one it carried.
        land(slot);
        const auto found = slots.find(slot);
        tile->setData(found == slots.end() ? nullptr : found->second);
    }
}

void TeamView::refreshSupportSlots() {
    auto& bench = team().getStandbyData(_teamType);
    const auto& heroes = bench.getHeroList();
    for (auto& tile : _supportTiles) {
        // The limit is the last open place: with a limit of 2, places 1 and 2 are open and place 3
        // is locked. The lock is set anew on each refresh, so a raised limit opens places without
        // rebuilding the tiles.
        tile->setLock(tile->slot() > bench.getOpenLimit());
        const auto found = heroes.find(tile->slot());
        tile->setData(found == heroes.end() ? nullptr : found->second);
    }
}

void TeamView::refreshSupportBonus() {
    if (!_formationWired) return;
    showSupportBonus(*_layout);
}

void TeamView::refreshPower() {
    // The power digits are made in wireFormation, so events that arrive before then pass without
    // effect.
    if (_power) _power->setString(std::to_string(team().getBattleData(_teamType).getFightCapacity()));
}

// Every owned hero gets a pick tile, built at once; the filter then chooses which of them the grid shows.
void TeamView::refreshPickTiles() {
    // The flag is lowered while the tiles change hands, so setRowFilter can't lay out tiles that
    // still carry old records.
    _pickTilesBuilt = false;
    const auto records = team().getHeroList(limit::Unlimit, _teamType);
    // The list of tiles grows but never shrinks here. With 12 tiles and 10 records, the last two
    // tiles stay in the list and are given a null record.
    _picks.resize(std::max(_picks.size(), records.size()));
    for (std::size_t k = 0; k < _picks.size(); ++k) {
        if (!_picks[k]) _picks[k] = TeamHeroIconPreview::create();
        auto& tile = _picks[k];
        tile->setTeamHeroData(k < records.size() ? records[k] : nullptr);
        tile->setTeamType(static_cast<int>(_teamType));
        // Only the Sky Altar keeps fallen heroes and their hit points from one battle to the next.
        if (isGlory()) {
            tile->updateEnabledStatus();
            tile->updateHpSlider();
        } else {
            tile->isShowHpSlider(false);
        }
        tile->addTouchEventListener(this, &TeamView::onPickTile);
    }
    _pickTilesBuilt = true;
    // The flag has to be up again before this call, or the filter would be ignored. The grid goes
    // back to every row, and the next line brings the filter buttons into line with it.
    setRowFilter(limit::Unlimit);
    _filters->setFocusedWithIndex(1);
}

void TeamView::layoutGrid() {
    // The tiles leave the grid but live on in _picks. One that isn't added again has no parent,
    // which is how fly recognises a hero the filter hides.
    _grid->removeAllChildren();
    for (const auto* record : team().getHeroList(_rowFilter, _teamType))
        if (auto tile = record ? pickTile(record->heroId) : nullptr) _grid->addItem(tile);
}

// The filter is ignored until every pick tile is built.
void TeamView::setRowFilter(int row) {
    if (!_pickTilesBuilt) return;
    _rowFilter = row;
    layoutGrid();
}

void TeamView::onFilterChosen() {
    const int chosen = _filters->getSelectedIndex();
    // The group counts from 1 and the table from 0: button 2 reads kFilters[1], the front row. An
    // index outside the table is ignored.
    if (chosen >= 1 && chosen <= static_cast<int>(std::size(kFilters))) setRowFilter(kFilters[chosen - 1].second);
}

// --- flights ------------------------------------------------------------------------------------------------------

// The hero's head flies from its pick tile to the place, and the place shows the hero when the head lands. A
// flight to a place that still has one lands that one first.
void TeamView::fly(int slot, model::TeamHeroVO* record) {
    land(slot);
    auto tile = battleTile(slot);
    auto pick = pickTile(record->heroId);
    // A head needs a visible starting point. If the hero has no pick tile, or the filter keeps it
    // out of the grid, the place shows the hero at once.
    if (!pick || !pick->parent() || !pick->isVisible()) {
        tile->setData(record);
        return;
    }
    auto head = widgets::HeadIcon::create();
    head->setFaceId(record->heroId);
    head->setScale(SlotTile::kHeadScale);
    // The pick tile and the place sit in different lists, so both points go through world space
    // into the layout's space, where the head is a child.
    const auto from = pick->convertToWorldSpace({pick->contentSize().width / 2, pick->contentSize().height / 2});
    const auto to = tile->convertToWorldSpace(tile->headSpot());
    const auto start = _layout->convertToNodeSpace(from);
    const auto end = _layout->convertToNodeSpace(to);
    head->setPosition(start.x, start.y);
    _layout->addChildWidget(head);
    // The flight is recorded before the action starts, because land finds the head and its record
    // through this entry. Until then the place itself still holds what it held before.
    _flights[slot] = {head, record};
    using namespace engine::action;
    head->runAction(sequence({backInOut(moveTo(kFlightSeconds, end)), call([this, slot] { land(slot); })}));
}

void TeamView::land(int slot) {
    const auto found = _flights.find(slot);
    if (found == _flights.end()) return;
    // The flight is copied out and its entry erased before the head is touched. The copy is still
    // needed for the record below, and a second call for the slot finds nothing to land.
    auto flight = found->second;
    _flights.erase(found);
    if (flight.head) {
        flight.head->stopAllActions();
        flight.head->removeFromParent();
    }
    // This is the moment the place takes over the record, whether the flight ran to its end or was
    // cut short.
    if (auto tile = battleTile(slot)) tile->setData(flight.record);
}

// The head of a hero taken out leaves its place up and to the left, and vanishes.
void TeamView::leave(int slot, int heroId) {
    // This head isn't entered in _flights, so it neither blocks the slot nor delivers a record;
    // its own action removes it at the end.
    auto tile = battleTile(slot);
    if (!tile) return;
    auto head = widgets::HeadIcon::create();
    head->setFaceId(heroId);
    head->setScale(SlotTile::kHeadScale);
    const auto at = _layout->convertToNodeSpace(tile->convertToWorldSpace(tile->headSpot()));
    head->setPosition(at.x, at.y);
    _layout->addChildWidget(head);
    using namespace engine::action;
    head->runAction(sequence({moveBy(kLeaveSeconds, kLeaveBy), removeSelf()}));
}

// --- placing ------------------------------------------------------------------------------------------------------

void TeamView::onPickTile(engine::ui::Widget& sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    auto* tile = dynamic_cast<TeamHeroIconPreview*>(&sender);
    // A spare pick tile carries no record, so a tap on one is dropped before the record is
    // dereferenced.
    if (!tile || !tile->getData()) return;
    if (_tab == kActiveTab) placeInBattle(*tile->getData());
    if (_tab == kSupportTab) placeInSupport(*tile->getData());
}

// The formation window's placing rules; only the Sky Altar's formation refuses fallen heroes here (the team
// manager's own checks still apply to the others) and lets the main hero go to support.
void TeamView::placeInBattle(model::TeamHeroVO& record) {
    TeamPlacing::placeInBattle(record, _teamType, {.keepsFallen = isGlory(), .mainMayLeave = isGlory()});
}

void TeamView::placeInSupport(model::TeamHeroVO& record) {
    TeamPlacing::placeInSupport(record, _teamType, {.keepsFallen = isGlory(), .mainMayLeave = isGlory()});
}

// A place that holds a hero lets it go; an empty one does nothing.
void TeamView::onSlotTile(engine::ui::Widget& sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    auto* tile = dynamic_cast<SlotTile*>(&sender);
    if (!tile) return;
    // Battle slots and support places are both numbered from 1, so the number alone can't tell
    // them apart. The tile is a battle place only if it is the very tile stored under that slot.
    const bool battle = battleTile(tile->slot()).get() == tile;
    if (battle) {
        const auto found = _flights.find(tile->slot());
        // During a flight the place doesn't show its new hero yet, so the flight's record is used;
        // a tap then takes out the hero who is arriving, not whoever the tile last held.
        auto* record = found != _flights.end() ? found->second.record : tile->getData();
        if (record) team().reqLocalHandleHeroBattle(record->heroId, false, _teamType);
        return;
    }
    if (tile->getData()) team().reqLocalHandleHeroStandby(tile->getData()->heroId, false, _teamType);
}

// Confirm acts when the touch begins. Its toast tells of a save that the server accepted (or of nothing to save).
void TeamView::onConfirm(engine::ui::Widget& /*sender*/, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Began) return;
    std::string done;
    // The toast is chosen by the current tab. When the window was opened with an id in its
    // parameters, the text stays empty.
    if (!_params.id) done = _tab == kSupportTab ? "Supporting Hero Modified" : "Active Hero Modified";
    // The formation is handed over before startBattle is called.
    team().reqChangeBattleHero(_teamType, isGlory(), done);
    startBattle(false);
}

void TeamView::onScroll(engine::ui::Widget& sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    auto list = _layout->get<engine::ui::ListView>("listview_bt_stanby_hero");
    // Both buttons share this handler and are told apart by the sender's name; any name but the
    // left button's scrolls forward.
    const float step = sender.name() == "button_bt_scroll_left" ? -kScrollStep : kScrollStep;
    // The target is held within the list's range: from 95 per cent a press to the right would give
    // 110 and stops at 100.
    list->scrollToPercentHorizontal(std::clamp(list->percentHorizontal() + step, 0.0F, 100.0F), kScrollSeconds, false);
}

void TeamView::onQuitGuild(engine::ui::Widget& /*sender*/, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Began) TeamRoleSummary::askLeaveGuild(*this);
}

}  // namespace screens::older
