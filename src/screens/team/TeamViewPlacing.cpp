// The formation window's pick list and its placing rules: which hero gives way in a full row, who trades
// places with whom between battle and support, and the taps on the battle and support places.

#include <algorithm>

#include "base/Format.h"
#include "engine/ui/ListView.h"
#include "framework/MsgBoxParams.h"
#include "framework/TimerManager.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildDataProxy.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemHelper.h"
#include "model/pet/PetKeys.h"
#include "model/team/TeamManager.h"
#include "screens/team/TeamBattleHeroIcon.h"
#include "screens/team/TeamHeroIconPreview.h"
#include "screens/team/TeamMultiListView.h"
#include "screens/team/TeamPlacing.h"
#include "screens/team/TeamStandbyHeroIcon.h"
#include "screens/team/TeamView.h"

namespace screens {

namespace {

constexpr int kTeamViewPlacingAllRows = model::ItemHelper::limitStand::Unlimit;
// The first tick makes three tiles and each later tick makes one, so a list of ten heroes is done
// on the eighth tick (3 + 7 × 1).
constexpr std::size_t kFirstTickTiles = 3;

void teamViewPlacingToast(const std::string& text) {
    framework::ToastSink::getInstance().show(text);
}

}  // namespace

// --- the pool and the grid ----------------------------------------------------------------------------------------

void TeamView::rebuildPickList(std::vector<model::TeamHeroVO*> records) {
    // Without the battle panel and its pick list there is no grid to fill, so the records are
    // dropped and no timer is started.
    if (!_battlePanel || !_pickList) return;
    // While this is false setRowFilter returns at once, so a tap on an empty place can't lay out a
    // half-filled pool.
    _poolReady = false;
    _pending = std::move(records);
    _pendingNext = 0;
    _firstTick = true;
    framework::TimerManager::getInstance().addTimer(kPoolTickMs, {this, &TeamView::fillPool}, true);
}

// Runs once per timer tick and resumes at _pendingNext, which keeps its value between ticks. An
// empty list falls straight through to the finishing steps on the first tick.
void TeamView::fillPool() {
    const std::size_t count = _firstTick ? kFirstTickTiles : 1;
    _firstTick = false;
    for (std::size_t n = 0; n < count && _pendingNext < _pending.size(); ++n, ++_pendingNext)
        fillPoolTile(_pendingNext, _pending[_pendingNext]);
    if (_pendingNext < _pending.size()) return;
    // The timer was added as a repeating one, so it has to be removed here or the finishing steps
    // would run again on the next tick.
    framework::TimerManager::getInstance().removeTimer({this, &TeamView::fillPool});
    _poolReady = true;
    // This has to follow _poolReady = true, or the call would return without storing the row. It
    // lays out the team manager's list, and the next line then lays the grid out again in the
    // order of the records given to rebuildPickList.
    setRowFilter(kTeamViewPlacingAllRows);
    layoutGrid(_pending);
}

// Tiles are reused from one rebuild to the next: the pool grows only until it reaches the index,
// and the tile there is given the new record.
void TeamView::fillPoolTile(std::size_t index, model::TeamHeroVO* record) {
    while (_pool.size() <= index)
        _pool.push_back(TeamHeroIconPreview::create());
    auto& tile = _pool[index];
    tile->setTeamHeroData(record);
    tile->setTeamType(static_cast<int>(_teamType));
    // The fallen state is applied last, so it decides the portrait's colour until the next placement.
    tile->updateEnabledStatus();
    if (keepsFallen())
        tile->updateHpSlider();
    else
        tile->isShowHpSlider(false);
}

// The grid is emptied and refilled in the order of the records. Null records and heroes that have
// no tile in the pool are passed over.
void TeamView::layoutGrid(const std::vector<model::TeamHeroVO*>& records) {
    _grid->removeAllChildren();
    for (auto* record : records) {
        auto tile = record ? poolTileOf(record->heroId) : nullptr;
        if (!tile) continue;
        tile->addTouchEventListener(this, &TeamView::onPickTile);
        _grid->addItem(tile);
    }
}

void TeamView::setRowFilter(int row) {
    if (!_poolReady) return;
    _rowFilter = row;
    layoutGrid(team().getHeroList(row, _teamType));
}

std::shared_ptr<TeamHeroIconPreview> TeamView::poolTileOf(int heroId) const {
    return tileOf(_pool, heroId);
}

// The pointer is borrowed from the pool, which keeps the tile alive; it is null when the hero has
// no tile.
TeamHeroIconPreview* TeamView::pickTile(int heroId) const {
    return poolTileOf(heroId).get();
}

// --- taps ---------------------------------------------------------------------------------------------------------

void TeamView::onPickTile(engine::ui::Widget& sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    auto* tile = dynamic_cast<TeamHeroIconPreview*>(&sender);
    if (!tile || !tile->getData()) return;
    // Only the guild war's attack is held back here. A fallen team is reported before a running
    // battle, so just one toast shows when both apply.
    if (_teamType == model::TeamType::Guild_atk) {
        if (team().isDeadAllWithTeamType(_teamType)) {
            teamViewPlacingToast("Your team has fallen, can't battle");
            return;
        }
        if (!model::GuildDataProxy::getInstance().isCanChangeTeam()) {
            teamViewPlacingToast("Guild is battling, can't change formation now");
            return;
        }
    }
    // The tab decides where the hero goes; on a tab that is neither of the two, the tap places
    // nobody.
    if (_tab == kActiveTab) placeInBattle(*tile->getData());
    if (_tab == kSupportTab) placeInSupport(*tile->getData());
}

void TeamView::placeInBattle(model::TeamHeroVO& record) {
    TeamPlacing::placeInBattle(record, _teamType, placingRules());
}

void TeamView::placeInSupport(model::TeamHeroVO& record) {
    TeamPlacing::placeInSupport(record, _teamType, placingRules());
}

// The Sky Altar and the guild war's attack keep their fallen heroes; the arena lets the main hero sit out too.
TeamPlacing::Rules TeamView::placingRules() const {
    const bool arena = _teamType == model::TeamType::Arena_atk || _teamType == model::TeamType::Arena_def;
    return {.keepsFallen = keepsFallen(), .mainMayLeave = keepsFallen() || arena};
}

// A tap on a held place asks the team manager to take the hero out, while a tap on an empty one
// narrows the pick list to the row that suits the place.
void TeamView::onBattleSlot(TeamSlotIcon& tile, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    if (_teamType == model::TeamType::Guild_atk && !model::GuildDataProxy::getInstance().isCanChangeTeam()) {
        teamViewPlacingToast("Guild is battling, can't change formation now");
        return;
    }
    if (_tab != kActiveTab && _tab != kSupportTab) return;
    if (tile.getIsEmpty()) {
        if (auto* battle = dynamic_cast<TeamBattleHeroIcon*>(&tile)) setRowFilter(battle->getDefaultPos());
        return;
    }
    team().reqLocalHandleHeroBattle(tile.getData()->heroId, false, _teamType);
}

// There are three outcomes: a held place asks for its hero to be taken out, an empty open place
// does nothing, and an empty locked place offers the way to its Assist level.
void TeamView::onStandbySlot(TeamSlotIcon& tile, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    auto* standby = dynamic_cast<TeamStandbyHeroIcon*>(&tile);
    if (!standby) return;
    if (!standby->getIsEmpty()) {
        team().reqLocalHandleHeroStandby(standby->getData()->heroId, false, _teamType);
        return;
    }
    if (!standby->getIsLock()) return;
    // The box names the level this place opens at, and accepting opens the pet window on the
    // Assist skill.
    framework::WindowCtrl::getInstance().open(
        CmdName::Comm_MsgBox,
        {.txt = base::formatText("Assist hasn't reached Lv.%d, upgrade it?", standby->getOpenLevel()),
         .okFunc = {*this, "assist", [] {
                        framework::WindowCtrl::getInstance().open(
                            CmdName::Pet_View, model::PetViewParams{.skill_id = model::TeamSkillID::ASSIST});
                    }}});
}

}  // namespace screens
