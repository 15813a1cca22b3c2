// The first hour of a new player, by real taps and drags against the stand-in server, with no console command:
// from an empty data folder the player signs in, chooses a gender, plays the opening battle and its stories,
// follows the guide into the first stages, and then fights every NORMAL stage of chapters one to three in order,
// dragging the longest chain it can reach at every turn. Between battles it spends what it earned as a player
// would: it claims the chapter chests, unlocks the heroes whose soul stones it holds and puts them in the team,
// feeds its tonics to the heroes below the team's level, wears the gear it was given and raises skills; once the
// forge has opened it reads the quest list, claims what play has finished and follows the forge's and the tower's
// quests by their "Go"; when its energy runs out it buys more. It must clear all three chapters, and claim a main
// quest (besides the first, which a new role holds finished), a branch quest and a daily quest. A second player who
// never spends anything must lose a battle before the end of chapter three.
//
// Both players read the guide's stories and tips and tap what its windows mark, and the guided groups that come
// on are noted with the team level at which each did. Chapter one's guided group is followed by its pointers: the
// chapter's chest, the blade it holds, and on to the Summon Circle, where the newcomer opens the free gold chest.
//
// The figures of each run (battles, wins, losses, team level, power and heroes at each chapter's end, the guided
// groups met, the quests claimed, and every battle's stage and outcome) are printed, so that the tuning of the sample
// tables can be judged; TALSUN_FIRST_HOUR_ECHO=1 also prints both sides' hit points at every chain. A run takes some
// thirty seconds, so two seeds run in the suite and TALSUN_SOAK (which `./check --soak` sets) runs six.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/board/BoardStone.h"
#include "battle/board/StoneVO.h"
#include "battle/flow/Battle.h"
#include "battle/rules/EntityBase.h"
#include "battle/rules/EntityManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TouchGroup.h"
#include "framework/MsgBoxParams.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/core/GuideKeys.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/forge/ForgeKeys.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideStepReport.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"
#include "model/quest/QuestKeys.h"
#include "model/quest/TaskHelper.h"
#include "model/quest/TaskInfo.h"
#include "model/quest/TaskManager.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "model/tower/TowerKeys.h"
#include "screens/bag/BackPackView.h"
#include "screens/bag/BackpackIcon.h"
#include "screens/bag/ItemInfoView.h"
#include "screens/battle/BattleSceneRunner.h"
#include "screens/battle/board/EliminateStoneLayer.h"
#include "screens/battle/result/BattleSettlementCardView.h"
#include "screens/battle/result/BattleSettlementNormalView.h"
#include "screens/battle/result/BattleSettlementView.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/dungeon/DungeonBox.h"
#include "screens/dungeon/DungeonItem.h"
#include "screens/dungeon/DungeonView.h"
#include "screens/guide/GuideCreateNamePanel.h"
#include "screens/guide/GuideDungeon.h"
#include "screens/guide/GuideScene.h"
#include "screens/hero/HeroListView.h"
#include "screens/hero/HeroView.h"
#include "screens/lottery/LotteryResult.h"
#include "screens/quest/FinishTaskView.h"
#include "screens/quest/TaskItem.h"
#include "screens/quest/TaskView.h"
#include "screens/rescontend/ResContendGuardView.h"
#include "screens/role/ActivateScene.h"
#include "screens/team/TeamHeroIconPreview.h"
#include "screens/team/TeamView.h"
#include "screens/town/MainScene.h"
#include "screens/town/MainUI.h"
#include "support/GuidePointers.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/EquipIcon.h"
#include "widgets/cards/HeroImgView.h"
#include "widgets/guide/GuideHeroAnim.h"
#include "widgets/guide/GuideRenderMgr.h"
#include "widgets/guide/GuideVipSpeedTips.h"
#include "widgets/lottery/LotteryRenderMgr.h"

#include "StoneChains.h"
#include "StoryReading.h"

namespace {

using journeys::awaitsChain;
using journeys::reachableChain;
using model::DungeonDiffType::NORMAL;
namespace WT = model::BattleWindowType;

constexpr int kLastChapter = 3;
constexpr int kTonic = 40001;
constexpr int kMostBattles = 120;          // a run that needs more than this is stuck, not tuned
constexpr int kResourceGuideStep = 11002;  // the guide points at the first resource stage on the map
constexpr int kFirstResourceStage = 90000;
constexpr int kFirstGearSlot = 4;     // weapon
constexpr int kLastGearSlot = 11;     // ring
constexpr int kEnhanceQuest = 10002;  // "Sharpen the Blade", the main quest that the first one brings
constexpr int kTowerQuest = 20001;    // "Into the Tower", the fresh role's branch quest
constexpr int kMostTowerTries = 3;
constexpr int kFirstMainQuest = 10001;  // finished in the new role's template

auto& windows() {
    return framework::WindowCtrl::getInstance();
}

bool isOpen(std::string_view key) {
    return windows().hasOpeningWinByName(key);
}

screens::DungeonView* map() {
    return isOpen(CmdName::Dungeon_View.name) ? screens::DungeonView::getInstance() : nullptr;
}

bool inBattle() {
    return model::BattleManager::getInstance().isBattle() ||
           screens::BattleSceneRunner::getInstance().layer() != nullptr;
}

// What a run came to.
struct Figures {
    int battles = 0;
    int wins = 0;
    int losses = 0;
    int energyBought = 0;
    int gearWorn = 0;
    int chests = 0;
    std::vector<std::string> chapters;  // one line for each chapter cleared
    std::string battleLog;              // each battle: its stage, and + for a win or - for a loss
    std::map<int, int> groupsMet;       // guided group, and the team level at which its first step came on
    std::map<int, int> featuresOpened;  // feature, and the team level at which its new-feature window came
    std::vector<std::string> visits;    // the windows that the town's buildings opened, in order
    std::map<int, int> questsClaimed;   // quest, and its kind
};

// The features with a way in of their own, a building in the town or a button of the HUD, and the window that it
// opens. The shop and the reward centre, open from the start, are features 0 and -1 here.
struct WayIn {
    int feature;
    std::string_view building;  // or the HUD's button
    std::string_view window;
    bool onHud = false;
};
const std::vector<WayIn>& waysIn() {
    namespace cfg = model::ActivateCfg;
    static const std::vector<WayIn> ways = {
        {0, "shop", "Shop_View"},
        {-1, "activity_btn", "Reward_Scene", /*onHud=*/true},
        {cfg::Altar, "treasure", "Lottery_Scene"},
        {cfg::Forge, "forge", "EqmExchView"},
        {cfg::Arena, "arena", "Arena_View"},
        {cfg::Tower, "forever_tower", "Tower_Scene"},
        {cfg::Guild, "guild", "Guild_View_Public"},
        {cfg::Glory, "honour_road", "Glory_Scene"},
        {cfg::Mystery, "mystery_trader", "Shop_View"},
        {cfg::Robdungeon, "monster_station", "RES_CONTEND_GUARD_VIEW"},
    };
    return ways;
}

bool touchable(const test::Player& player, const engine::ui::WidgetPtr& widget) {
    return widget && player.touchPoint(*widget).has_value();
}

// The dungeons that the guard station's intel tab shows.
std::size_t stationIntelRows() {
    const auto station = std::dynamic_pointer_cast<screens::ResContendGuardView>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::RES_CONTEND_GUARD_VIEW.name));
    if (!station) return 0;
    const auto& rows = station->situationRows();
    return static_cast<std::size_t>(
        std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row->getData().has_value(); }));
}

// The marked area of the main guide window, when one is up.
engine::ui::WidgetPtr guideTapArea() {
    auto window = screens::GuideScene::getInstance();
    return window && window->panel() ? window->panel()->find("guide_tap_area") : nullptr;
}

class FirstHour {
public:
    FirstHour(test::Player& player, bool upgrades) : _player(player), _upgrades(upgrades) {}

    const Figures& figures() const { return _figures; }

    // From the title to the town after the opening battle and the first guided stage.
    bool begin() {
        if (!test::signIn(_player)) return false;
        if (!_player.waitFor("img_m", 10)) return false;
        if (!_player.tap("img_m")) return false;
        _player.advance(0.2);
        if (!_player.tap("btn_ok")) return false;
        // The opening battle, the first campaign battle that its end asks for, and the guided first stage.
        return playUntil([] { return false; }, /*untilTown=*/true);
    }

    // Fights the next NORMAL stage; false once the run is stuck or over its battles.
    bool fightNext() {
        // A battle that the guide started, or a guided step that leads into one, comes first.
        if (!settled()) return playOn();
        if (!dismissPopups() || !openMap()) return false;
        // A guided step may come up over the map a moment after it opens.
        _player.advance(1);
        if (!settled()) return playOn();
        // The page of the chapter where the next stage waits, as far as the map opens.
        if (!turnTo(std::min(chapterReached(), kLastChapter))) return false;
        auto* view = map();
        auto* next = view->furthestItem();
        auto* item = next;
        const bool waits = !next || next->getScore() > 0;  // the next chapter waits for a team level
        if (_lostLast || waits) {
            // After a defeat, or while the next chapter waits, the player earns a little more on a stage won
            // before: the first of this page, or of the chapter before when this page has none yet.
            auto* grind = grindingStage(*view);
            if (!grind && view->currentChapter() > 1) {
                if (!turnTo(view->currentChapter() - 1)) return false;
                view = map();
                grind = grindingStage(*view);
            }
            if (grind) {
                item = grind;
            } else if (waits) {
                ADD_FAILURE() << "no stage to fight on chapter " << view->currentChapter();
                return false;
            }
        }
        _lostLast = false;
        const int stageId = item->dungeonId();
        // A treasure stage shows its chest in place of its button while its treasure waits.
        const auto button = item->getTreasureBuild() && item->getTreasureBuild()->isEnabled() ? item->getTreasureBuild()
                                                                                              : item->button();
        if (!bringIntoSight(button)) return false;
        if (!_player.tap(button)) return false;
        if (!_player.waitFor([] { return isOpen(CmdName::DungeonPerpare.name); },
                             "the preparation of " + std::to_string(stageId), 5))
            return false;
        _player.advance(0.5);
        if (!startBattle()) return false;
        return playUntil([] { return false; }, /*untilTown=*/false);
    }

    // The chapter of the furthest NORMAL stage, counting a cleared chapter as the next.
    int chapterReached() {
        auto& campaign = model::DungeonManager::getInstance();
        int chapter = 1;
        while (chapter <= kLastChapter && chapterCleared(campaign, chapter))
            ++chapter;
        return chapter;
    }

    bool allCleared() { return chapterReached() > kLastChapter; }

    // Spends what the player holds, as a player does between battles.
    bool spend() {
        if (!settled()) return true;  // the guide leads on first
        if (!dismissPopups()) return false;
        if (!settled()) return playOn();  // a guided tip that waited for the news windows
        if (!_upgrades) return true;
        if (!followResourceGuide()) return false;
        if (!claimChests()) return false;
        if (!toTown()) return false;
        if (!visitNewFeatures()) return false;
        if (!unlockHeroes()) return false;
        if (!fillTeam()) return false;
        if (!feedTonics()) return false;
        if (!equipAndRaiseSkills()) return false;
        if (!followQuests()) return false;
        return true;
    }

    // Each feature that has opened since the last visit, by its building in the town: the window it opens, closed
    // again by its close button. The shop has been open from the start.
    bool visitNewFeatures() {
        auto& gate = model::ActivateDataProxy::getInstance();
        for (const auto& way : waysIn()) {
            if (_visited.contains(way.feature)) continue;
            if (way.feature > 0 && !gate.isCanOpen(way.feature, {}, /*showAlert=*/false)) continue;
            if (!settled()) return true;  // the guide leads on first
            SCOPED_TRACE(std::string(way.building));
            if (way.onHud) {
                if (!_player.isShown(std::string(way.building))) continue;  // not offered yet
            } else {
                auto scene = std::dynamic_pointer_cast<screens::MainScene>(windows().getMainScene());
                if (!scene || !scene->building(std::string(way.building))) {
                    ADD_FAILURE() << "no building " << way.building;
                    return false;
                }
                if (!bringBuildingIntoSight(*scene, way.building)) return false;
            }
            if (!_player.tap(std::string(way.building))) return false;
            if (!_player.waitFor([&] { return isOpen(way.window); }, std::string(way.window), 5)) return false;
            _player.advance(1);
            if (way.feature == model::ActivateCfg::Robdungeon) {
                // The guard station lists the resource stages that its unlock opened.
                if (!_player.waitFor([] { return stationIntelRows() >= 3; }, "the guard station's intel", 5))
                    return false;
                _player.advance(1);
                _player.screenshot("RES_CONTEND_GUARD_VIEW_first_hour");
            }
            _visited.insert(way.feature);
            _figures.visits.emplace_back(way.window);
            if (!settled()) {
                // A guided step that the window brings on is followed first; the town comes back after it.
                if (!playOn()) return false;
                if (!dismissPopups() || !toTown()) return false;
            }
            const auto window = windows().cachedWin(way.window);
            if (window && isOpen(way.window)) {
                // The window's own close button, or the one its layout names so.
                engine::ui::WidgetPtr close = window->close_btn;
                if (!close && window->uiLayer) close = window->uiLayer->find("btn_close");
                if (!close) {
                    ADD_FAILURE() << way.window << " has no close button";
                    return false;
                }
                if (!_player.tap(close)) return false;
                if (!_player.waitFor([&] { return !isOpen(way.window); }, "the window to close", 3)) return false;
            }
            _player.advance(0.5);
            if (!dismissPopups() || !toTown()) return false;
        }
        return true;
    }

    // The guided resource stage, once the monster station has opened: the first stage on the map, its window and
    // the plunder that its attack button starts. A won plunder leads on to the stage's guards, one placed; then the
    // new guard's card, and back to the map.
    bool followResourceGuide() {
        if (!model::guide::isStep({kResourceGuideStep})) return true;
        if (!dismissPopups() || !openMap()) return false;
        // The page that the pointer was drawn on, which the player may have turned away from since.
        const auto* stage = model::DungeonManager::getInstance().getDungeonData(kFirstResourceStage, NORMAL);
        if (!stage || !turnTo(stage->_chapterId)) return false;
        screens::DungeonItem* vault = nullptr;
        if (!_player.waitFor(
                [&] {
                    vault = nullptr;
                    for (auto* item : map()->pageItems())
                        if (item->dungeonId() == kFirstResourceStage && item->isOpen()) vault = item;
                    return vault != nullptr;
                },
                "the guided resource stage", 5))
            return false;
        _player.advance(1);
        if (!bringIntoSight(vault->button()) || !_player.tap(vault->button())) return false;
        if (!_player.waitFor([] { return isOpen(CmdName::RES_CONTEND_DESC_VIEW.name); }, "the stage's window", 5))
            return false;
        // The window's tip, read and tapped away; then the attack button that the last step points at.
        if (!_player.waitFor([&] { return !settled(); }, "the stage window's tip", 5) || !playOn()) return false;
        if (!_player.waitFor([&] { return touchable(_player, _player.find("button_attack")); }, "the plunder button",
                             5))
            return false;
        _player.advance(0.5);
        if (!_player.tap("button_attack")) return false;
        if (!_player.waitFor([] { return inBattle(); }, "the plunder", 10)) return false;
        if (!playUntil([] { return false; }, /*untilTown=*/false)) return false;
        _player.advance(1);
        // A new level that the plunder brought shows over its result.
        if (popupButton() && !dismissPopups()) return false;
        if (isOpen(CmdName::RES_CONTEND_OT_VIEW.name)) {
            // The plunder's result: its one button leads to the guards of the stage just taken.
            const auto result = windows().cachedWin(CmdName::RES_CONTEND_OT_VIEW.name);
            if (!result || !_player.tap(result->uiLayer->find("button_dispatch"))) return false;
            const auto station = std::dynamic_pointer_cast<screens::ResContendGuardView>(
                windows().cachedWin(CmdName::RES_CONTEND_GUARD_VIEW.name));
            if (!station || !_player.waitFor([&] { return station->isGetGuard() && station->fillEnded(); },
                                             "the guards of the stage just taken", 5))
                return false;
            _player.advance(0.5);
            if (station->defenseRows().empty()) {
                ADD_FAILURE() << "the won plunder brought no guard";
                return false;
            }
            if (!_player.tap(station->defenseRows().begin()->second)) return false;
            if (!_player.tap("button_confirm") || !_player.waitFor("Guard Set", 3)) return false;
            _player.advance(2.5);
            if (popupButton() && !dismissPopups()) return false;
            if (!_player.tap(station->close_btn)) return false;
            if (!takeGuardCard()) return false;
        }
        if (isOpen(CmdName::RES_CONTEND_DESC_VIEW.name)) {
            const auto window = windows().cachedWin(CmdName::RES_CONTEND_DESC_VIEW.name);
            // The guard's card may have waited behind a new level's windows.
            if (!takeGuardCard()) return false;
            if (!window || !_player.tap(window->close_btn)) return false;
            _player.advance(1);
        }
        return true;
    }

    // The card of the guard that the plunder won, touch by touch, once the windows of news before it have gone.
    bool takeGuardCard() {
        for (int touches = 0; touches < 8; ++touches) {
            if (!_player.waitFor([] { return !isOpen(CmdName::RES_CONTEND_GUARD_VIEW.name); }, "the guards", 3))
                return false;
            _player.advance(0.8);
            if (popupButton()) {
                if (!dismissPopups()) return false;
                continue;
            }
            if (!isOpen(CmdName::RES_CONTEND_NG_VIEW.name)) break;
            const auto card = _player.find("image_contract");
            if (!_player.tap(card && touchable(_player, card) ? card : _player.find("image_detail"))) return false;
        }
        return true;
    }

    // The features whose building the player has gone into.
    [[nodiscard]] const std::set<int>& visited() const { return _visited; }

    // A cleared chapter's line: its own battles, wins and losses, and the team that cleared it.
    void noteChapter(int chapter, bool cleared = true) {
        const int level = model::CharacterManager::getInstance().getTeamData().getLev();
        const int power = model::TeamManager::getInstance().getBattleData(model::TeamType::Normal).getFightCapacity();
        _figures.chapters.push_back("chapter " + std::to_string(chapter) + (cleared ? ": " : " (not cleared): ") +
                                    std::to_string(_figures.battles - _chapterStart.battles) + " battles (" +
                                    std::to_string(_figures.wins - _chapterStart.wins) + " won, " +
                                    std::to_string(_figures.losses - _chapterStart.losses) + " lost), team level " +
                                    std::to_string(level) + ", power " + std::to_string(power) + ", heroes " +
                                    std::to_string(model::TeamManager::getInstance().getBattleHeroList().size()) +
                                    " after " + std::to_string(_figures.battles) + " battles in all");
        _chapterStart = _figures;
    }

private:
    static bool chapterCleared(model::DungeonManager& campaign, int chapter) {
        const auto* record = campaign.getChapterData(chapter);
        if (!record) return false;
        // A resource stage is held, not cleared: it counts for no chapter.
        for (const auto* stage : record->getDungeonList(NORMAL))
            if (!stage || (stage->_score <= 0 && stage->_type != model::DungeonEnumType::Resource)) return false;
        return true;
    }

    // A guided tip's text holds the screen while it is written out, until a tap shows it whole.
    engine::ui::WidgetPtr tipText() const {
        auto lock = _player.find("lock_lab_layer");
        return lock && lock->isTouchEnabled() && touchable(_player, lock) ? lock : nullptr;
    }

    bool guided() const {
        return guideTapArea() != nullptr || isOpen("Comm_Guide") || _player.find("guide_screen_tap") != nullptr ||
               tipText() != nullptr || guidePointer().has_value();
    }

    // Where the pointer of a guided step that the player follows by its windows points, while one stands: the
    // steps of chapter one's chest, its blade and the Summon Circle's free gold chest. A step that a few taps at
    // its pointer do not end is left, as a player goes on without a guide that leads nowhere.
    std::optional<engine::Vec2> guidePointer() const {
        constexpr int kFollowedGroup = 6;
        auto& guide = model::GuideDataProxy::getInstance();
        const int stepId = guide.nowMainTutroialEventId;
        const auto* step = guide.getMainTutorialVoById(stepId);
        if (!step || step->groupId != kFollowedGroup || _leftSteps.contains(stepId)) return std::nullopt;
        return test::pointedAt(stepId);
    }

    // A chest draw's reveal runs until its buttons come on; a hero card stops it until the card is taken.
    static std::shared_ptr<screens::LotteryResult> revealing() {
        auto result = std::dynamic_pointer_cast<screens::LotteryResult>(windows().cachedWin("Lottery_Result"));
        return result && isOpen("Lottery_Result") && !result->buttonsOn() ? result : nullptr;
    }
    bool settled() const { return !inBattle() && !guided() && !journeys::storyOnScreen(); }

    // What the guide has started: a battle, or a guided step that leads into one, is played to its end; a story
    // or a guided tip in the town is read to its end.
    bool playOn() {
        if (inBattle() || guideTapArea()) return playUntil([] { return false; }, /*untilTown=*/false);
        const double until = _player.clock().steadySeconds() + 120;
        while (!settled()) {
            if (inBattle() || guideTapArea()) return playUntil([] { return false; }, /*untilTown=*/false);
            if (_player.clock().steadySeconds() > until) {
                ADD_FAILURE() << "the story or the guided tip does not end (guide step "
                              << model::GuideDataProxy::getInstance().nowMainTutroialEventId << ")";
                _player.screenshot("first_hour_stuck");
                return false;
            }
            if (!actOnce()) return false;
            _player.step();
        }
        return true;
    }

    // Plays what comes: stories, tutorials, guide steps, the naming, battles and their results, until the
    // condition holds, or with `untilTown` until no battle runs and no guide window waits.
    bool playUntil(const std::function<bool()>& done, bool untilTown) {
        const double until = _player.clock().steadySeconds() + 1200;
        bool fought = false;
        while (!done()) {
            if (_player.clock().steadySeconds() > until) {
                ADD_FAILURE() << "the game did not come back to the town";
                return false;
            }
            if (inBattle()) fought = true;
            if (!inBattle() && fought && !untilTown && !guideTapArea()) {
                _player.advance(1);
                if (!inBattle() && !guideTapArea()) return true;
                continue;
            }
            if (untilTown && fought && settled()) {
                // A story or a guided step may follow the battle a few moments later.
                bool calm = true;
                for (int waited = 0; waited < 8 && calm; ++waited) {
                    _player.advance(0.5);
                    calm = settled();
                }
                if (calm) return true;
                continue;
            }
            if (!actOnce()) return false;
            _player.step();
        }
        return true;
    }

    // The guided group whose first step has just come on.
    void noteGuide() {
        auto& guide = model::GuideDataProxy::getInstance();
        const auto* step = guide.getMainTutorialVoById(guide.nowMainTutroialEventId);
        if (step && step->groupType == 1 && !_figures.groupsMet.contains(step->groupId))
            _figures.groupsMet[step->groupId] = model::CharacterManager::getInstance().getTeamData().getLev();
    }

    // One thing that the screen asks for now, if any.
    bool actOnce() {
        noteGuide();
        auto& results = screens::BattleWindowManager::getInstance();
        if (auto area = guideTapArea(); area && touchable(_player, area)) {
            _player.advance(0.5);
            return _player.tap(guideTapArea());
        }
        if (auto text = tipText(); text && !_player.find("guide_screen_tap")) {
            _player.advance(0.5);
            return _player.tap(text);
        }
        // A guided tip over the whole screen goes on with a tap anywhere.
        if (auto tip = _player.find("guide_screen_tap"); tip && touchable(_player, tip)) {
            _player.advance(0.5);
            return _player.tap(_player.find("guide_screen_tap"));
        }
        if (const auto popup = popupButton(); popup && touchable(_player, popup)) {
            noteClaim();
            return _player.tap(popup);
        }
        if (auto& cards = widgets::LotteryRenderMgr::getInstance();
            cards.card() && cards.card()->isVisible() && cards.card()->parent())
            return takeHeroCard(nullptr);
        if (revealing()) {
            _player.advance(0.5);
            return true;
        }
        if (guidePointer()) {
            constexpr int kMostTaps = 4;
            const int stepId = model::GuideDataProxy::getInstance().nowMainTutroialEventId;
            _followTaps = stepId == _followedStep ? _followTaps + 1 : 1;
            _followedStep = stepId;
            if (_followTaps > kMostTaps) {
                _leftSteps.insert(stepId);
                return true;
            }
            _player.advance(0.6);  // what slides or scrolls in has settled
            const auto at = guidePointer();
            return !at || _player.drag(*at, *at, 0);
        }
        if (auto naming = screens::GuideDungeon::getInstance().namePanel();
            naming && touchable(_player, naming->form().field()) && _player.isShown("btn_random")) {
            _player.advance(0.3);
            auto field = naming->form().field();
            field->setText("");
            if (!_player.tap(field) || !_player.type("Wren") || !_player.finishTyping()) return false;
            return _player.tap("btn_ok");
        }
        // A story's new-hero card stands over the story's last words, which stay on screen until it is taken.
        if (auto& card = widgets::GuideHeroAnim::getInstance(); card.parent() && card.layout()) {
            _player.advance(1.5);
            return takeHeroCard(card.layout()->get<engine::ui::Widget>("panel_perpare"));
        }
        if (journeys::storyOnScreen() != 0) {
            if (journeys::storyTyped()) {
                if (auto dialogue = _player.find("img_clicklab"); dialogue && touchable(_player, dialogue))
                    return _player.tap(dialogue);
                if (auto ok = _player.find("btn_ok"); ok && touchable(_player, ok)) {
                    _player.advance(1);
                    return _player.tap(_player.find("btn_ok"));
                }
            }
            return true;
        }
        if (auto tutorial = _player.find("img_clicktutorial"); tutorial && touchable(_player, tutorial))
            return _player.tap(tutorial);
        if (auto& tips = widgets::GuideVipSpeedTips::getInstance(); tips.parent() && tips.clickImage()) {
            _player.advance(2.5);
            return _player.tap(tips.clickImage());
        }
        if (auto& stage = screens::BattleSceneRunner::getInstance(); stage.battle() && !stage.battle()->settled())
            _resultPending = true;
        if (_resultPending && results.isShown(WT::SETTLEMENT_VIEW)) return leaveVictory();
        if (_resultPending && results.isShown(WT::FAIL_VIEW)) {
            _resultPending = false;
            _player.advance(1);
            ++_figures.battles;
            ++_figures.losses;
            _lostLast = true;
            noteBattle('-');
            if (!_player.tap("button_ok")) return false;
            return _player.waitFor([] { return !inBattle(); }, "the map after a defeat", 10);
        }
        if (awaitsChain()) {
            const auto points = reachableChain(*screens::BattleSceneRunner::getInstance().board());
            if (points.size() < 3) return true;  // the tutorial has not opened its area yet
            if (std::getenv("TALSUN_FIRST_HOUR_ECHO")) {
                std::cout << "chain " << points.size() << ": ";
                for (const auto& [id, hero] : battle::EntityManager::getInstance().getAllyEntityDict())
                    std::cout << "ally " << id << " " << hero->getCurrentHp() << " ";
                for (const auto& [id, foe] : battle::EntityManager::getInstance().getEnemyEntityDict())
                    std::cout << "foe " << id << " " << foe->getCurrentHp() << " ";
                std::cout << "\n";
            }
            if (_player.dragThrough(points)) return true;
            ADD_FAILURE() << "the chain was not taken";
            return false;
        }
        return true;
    }

    // The button that lets a window of news go: a new team level, a new feature, a quest done or given, and the
    // first-recharge offer, which a player who pays nothing closes.
    static engine::ui::WidgetPtr popupButton() {
        const auto& open = windows().openWins();
        if (open.empty()) return nullptr;
        static const std::vector<std::pair<std::string_view, std::string_view>> kNews = {
            {"TeamLevUpView", "cfm_btn"},
            {"Comm_Activate", "ActivateScene"},
            {"Finish_Task_View", "confirm_btn"},
            {"New_Task_View", "confirm_btn"},
            {"Reward_FirstRechargeView", "btn_close"},
        };
        for (const auto& [key, button] : kNews)
            if (open.back() == key)
                if (const auto window = windows().cachedWin(key); window && window->uiLayer)
                    return window->uiLayer->find(button);
        return nullptr;
    }

    // Lets every window of news go, a moment after each opens.
    bool dismissPopups() {
        for (int shown = 0; shown < 12; ++shown) {
            _player.advance(0.8);
            noteGuide();
            const auto button = popupButton();
            if (!button) return true;
            if (const auto opened =
                    std::dynamic_pointer_cast<screens::ActivateScene>(windows().cachedWin("Comm_Activate"));
                opened && windows().openWins().back() == "Comm_Activate")
                _figures.featuresOpened.try_emplace(opened->shownFeature(),
                                                    model::CharacterManager::getInstance().getTeamData().getLev());
            noteClaim();
            if (!_player.tap(button)) return false;
        }
        return true;
    }

    // A quest-complete window let go claims its quest (the list's claim has been paid before it opens).
    void noteClaim() {
        if (windows().openWins().empty() || windows().openWins().back() != CmdName::Finish_Task_View.name) return;
        const auto done =
            std::dynamic_pointer_cast<screens::FinishTaskView>(windows().cachedWin(CmdName::Finish_Task_View.name));
        if (!done) return;
        const int id = done->shownParams().task_id;
        if (const auto mode = model::TaskManager::getInstance().getTaskModeById(id))
            _figures.questsClaimed[id] = mode->task_type;
    }

    void noteBattle(char outcome) {
        const auto& start = model::BattleManager::getInstance().getStartData();
        _figures.battleLog += (start ? std::to_string(start->id) : std::string("?")) + outcome + " ";
    }

    // A new hero's card: a tap plays it, OK goes on.
    bool takeHeroCard(const engine::ui::WidgetPtr& first) {
        if (first && !_player.tap(first)) return false;
        auto& cards = widgets::LotteryRenderMgr::getInstance();
        if (!_player.waitFor([&] { return cards.card() && cards.card()->isVisible(); }, "the hero's card", 5))
            return false;
        _player.advance(5);
        if (!_player.tap(cards.card()->getClickWidget())) return false;
        if (!_player.waitFor([&] { return cards.heroPanel() != nullptr; }, "the new hero", 3)) return false;
        _player.advance(0.5);
        return _player.tap(cards.heroPanel()->find("btn_ok"));
    }

    bool leaveVictory() {
        const auto confirm = journeys::settlementConfirm(_player);
        if (!confirm) {
            ADD_FAILURE() << "no victory window";
            return false;
        }
        _resultPending = false;
        ++_figures.battles;
        ++_figures.wins;
        noteBattle('+');
        if (!_player.tap(std::static_pointer_cast<engine::ui::Widget>(confirm))) return false;
        return _player.waitFor([] { return !model::BattleManager::getInstance().isBattle(); }, "the end of the battle",
                               10);
    }

    // The preparation window's start; too little energy offers a purchase, which the player takes.
    bool startBattle() {
        auto& battles = model::BattleManager::getInstance();
        for (int tries = 0; tries < 3; ++tries) {
            if (!_player.tap("btn_start")) return false;
            if (!_player.waitFor([&] { return battles.isBattle() || _player.shows("purchases today"); },
                                 "the battle or the energy offer", 5))
                return false;
            if (battles.isBattle()) return true;
            _player.advance(0.3);
            if (!_player.tap("btn_ok")) return false;
            ++_figures.energyBought;
            if (!_player.waitFor([] { return !isOpen(CmdName::Comm_MsgBox.name); }, "the purchase", 5)) return false;
            _player.advance(2);
        }
        ADD_FAILURE() << "no energy for the next battle";
        return false;
    }

    // The campaign map, from the town's gate, on the NORMAL difficulty.
    bool openMap() {
        if (!map()) {
            if (!toTown()) return false;
            auto scene = std::dynamic_pointer_cast<screens::MainScene>(windows().getMainScene());
            if (!scene || !bringBuildingIntoSight(*scene, "duplicate")) return false;
            if (!_player.tap("duplicate")) return false;
            if (!_player.waitFor([] { return map() != nullptr; }, "the campaign map", 5)) return false;
            _player.advance(1.5);
        }
        if (map()->currentDiff() != NORMAL) {
            if (!_player.tap("button_level_normal")) return false;
            _player.advance(1);
        }
        return true;
    }

    // Pages the map by its arrows to the chapter, as far as the arrows lead.
    bool turnTo(int chapter) {
        for (int turns = 0; turns < kLastChapter && map()->currentChapter() != chapter; ++turns) {
            const auto arrow =
                _player.find(map()->currentChapter() > chapter ? "button_turn_left" : "button_turn_right");
            if (!touchable(_player, arrow)) return true;
            if (!_player.tap(arrow)) return false;
            _player.advance(1);
        }
        return true;
    }

    // A cleared stage of the page to earn the level that the next chapter asks: the page's first one.
    static screens::DungeonItem* grindingStage(screens::DungeonView& view) {
        for (auto* item : view.pageItems())
            if (item->isOpen() && item->getDungeonEnumType() == 0 && item->getScore() > 0) return item;
        return nullptr;
    }

    // Drags the town by finger until the building can be tapped.
    bool bringBuildingIntoSight(screens::MainScene& scene, std::string_view name) {
        const auto building = scene.widget->find(std::string(name));
        for (int drags = 0; drags < 8; ++drags) {
            const auto at = _player.touchPoint(*building);
            if (at && at->x > 120 && at->x < 840) return true;
            const bool right = building->convertToWorldSpace({0, 0}).x > 480;
            if (!_player.drag({right ? 700.0F : 260.0F, 320}, {right ? 300.0F : 660.0F, 320}, 0.3)) return false;
            _player.advance(1);
        }
        if (_player.touchPoint(*building)) return true;
        ADD_FAILURE() << "the building " << name << " cannot be tapped";
        return false;
    }

    // Scrolls the map by finger until the stage's button can be tapped.
    bool bringIntoSight(const std::shared_ptr<engine::ui::Widget>& button) {
        std::string why;
        for (int drags = 0; drags < 8; ++drags) {
            const auto at = _player.touchPoint(*button, &why);
            if (at && at->x > 80 && at->x < 880) return true;
            const auto world = button->convertToWorldSpace({0, 0});
            const bool right = world.x > 480;
            if (!_player.drag({right ? 700.0F : 260.0F, 200}, {right ? 260.0F : 700.0F, 200}, 0.3)) return false;
            _player.advance(1);
        }
        if (_player.touchPoint(*button, &why)) return true;
        ADD_FAILURE() << "the stage cannot be tapped: " << why;
        return false;
    }

    static std::shared_ptr<screens::TaskView> questList() {
        return isOpen(CmdName::Task_View.name)
                   ? std::dynamic_pointer_cast<screens::TaskView>(windows().cachedWin(CmdName::Task_View.name))
                   : nullptr;
    }

    static bool questDone(const std::shared_ptr<const model::TaskInfo>& info) {
        return info && info->status == model::TaskHelper::task_status::completed;
    }

    // A quest of the list in progress, by id.
    static bool questUnderWay(int id) {
        const auto info = model::TaskManager::getInstance().getTaskInfoById(id);
        return info && info->status == model::TaskHelper::task_status::accepted;
    }

    // The quest that the player can work on now by its "Go": the forge's enhance once the forge is open and a
    // piece is worn, the tower's first floor once the tower is open, while its tries last.
    [[nodiscard]] int workableQuest() const {
        if (questUnderWay(kEnhanceQuest) && _visited.contains(model::ActivateCfg::Forge) &&
            model::ItemManager::getInstance().getFitEqmToPowered())
            return kEnhanceQuest;
        if (questUnderWay(kTowerQuest) && _visited.contains(model::ActivateCfg::Tower) && _towerTries < kMostTowerTries)
            return kTowerQuest;
        return 0;
    }

    static bool anyClaimable() {
        auto& quests = model::TaskManager::getInstance();
        for (const int id : quests.getTaskIdList())
            if (questDone(quests.getTaskInfoById(id))) return true;
        return false;
    }

    // The list pushed by finger until the row's button can be tapped.
    bool bringRowIntoSight(const std::shared_ptr<screens::TaskItem>& row) {
        const auto list = questList()->uiLayer->find("task_list_view");
        for (int drags = 0; drags < 6; ++drags) {
            if (touchable(_player, row->statusButton())) return true;
            const float rowY = row->statusButton()->convertToWorldSpace({0, 0}).y;
            const float listY = list->convertToWorldSpace({0, 0}).y;
            // A row below the list's bottom comes up as the list is pushed up, one above it as it is pulled down.
            if (!_player.drag("task_list_view", {0, rowY < listY ? 140.0F : -140.0F}, 0.5)) return false;
            _player.advance(1);
        }
        if (touchable(_player, row->statusButton())) return true;
        ADD_FAILURE() << "the quest row " << row->info()->id << " cannot be tapped";
        return false;
    }

    std::shared_ptr<screens::TaskItem> shownRow(int id) const {
        if (!questList()) return nullptr;
        for (const auto& row : questList()->shownRows())
            if (row->info() && row->info()->id == id) return row;
        return nullptr;
    }

    // The quest list from the HUD's menu.
    bool openQuestList() {
        if (!_player.tap("func_list_btn")) return false;
        _player.advance(0.5);
        if (!_player.tap("task_btn")) return false;
        if (!_player.waitFor([] { return questList() && !questList()->shownRows().empty(); }, "the quest list", 5))
            return false;
        _player.advance(1);
        return true;
    }

    // A window's own close button, or the one its layout names so.
    static engine::ui::WidgetPtr closeButtonOf(const framework::WindowBase& window) {
        if (window.close_btn) return window.close_btn;
        if (!window.uiLayer) return nullptr;
        if (auto close = window.uiLayer->find("btn_close")) return close;
        return window.uiLayer->find("close_btn");
    }

    bool closeWindow(std::string_view key) {
        if (!isOpen(key)) return true;
        const auto window = windows().cachedWin(key);
        const engine::ui::WidgetPtr close = window ? closeButtonOf(*window) : nullptr;
        if (!close) {
            ADD_FAILURE() << key << " has no close button";
            return false;
        }
        if (!_player.tap(close)) return false;
        return _player.waitFor([&] { return !isOpen(key); }, std::string(key) + " to close", 3);
    }

    // A first look at the quest list, early in chapter one, while the day's stages are under way.
    bool lookAtQuests() {
        if (!settled() || !dismissPopups() || !toTown()) return false;
        if (!settled()) return playOn();
        if (!openQuestList()) return false;
        _player.screenshot("Task_View_first_hour_progress");
        _questsLooked = true;
        return closeWindow(CmdName::Task_View.name) && toTown();
    }

    // The quests as a player who reads the quest list goes after them, once the forge has opened: whatever is
    // done is claimed from the list, and the forge's and the tower's quests are followed by their "Go". The list
    // is looked at once for its progress, and after that whenever a quest waits or can be worked on.
    bool followQuests() {
        if (!_questsLooked && _visited.contains(model::ActivateCfg::Altar) &&
            !_visited.contains(model::ActivateCfg::Forge))
            return lookAtQuests();
        if (!_visited.contains(model::ActivateCfg::Forge)) return true;
        if (_questsLooked && !anyClaimable() && !workableQuest()) return true;
        if (!settled() || !dismissPopups() || !toTown()) return false;
        if (!settled()) return playOn();
        if (!openQuestList()) return false;
        if (!_questsLooked) {
            _player.screenshot("Task_View_first_hour_progress");
            _questsLooked = true;
        }
        auto& quests = model::TaskManager::getInstance();
        for (int claims = 0; claims < 8 && questList(); ++claims) {
            std::shared_ptr<screens::TaskItem> row;
            for (const auto& shown : questList()->shownRows())
                if (questDone(shown->info())) {
                    row = shown;
                    break;
                }
            if (!row) break;
            const int id = row->info()->id;
            const bool firstDaily = !_dailyClaimShown && quests.getTaskModeById(id) &&
                                    quests.getTaskModeById(id)->task_type == model::TaskHelper::task_type::daily;
            if (!bringRowIntoSight(row)) return false;
            if (firstDaily) _player.screenshot("Task_View_first_hour_claimable");
            if (!_player.tap(row->statusButton())) return false;
            // The claim's reply takes the quest off the list; its window may wait behind a new level's.
            if (!_player.waitFor([&] { return !quests.getTaskInfoById(id); }, "the claim's reply", 5)) return false;
            if (!dismissPopups()) return false;
            if (firstDaily && questList()) {
                _player.advance(1);
                _player.screenshot("Task_View_first_hour_claimed");
                _dailyClaimShown = true;
            }
            if (!settled()) return playOn();  // a level that the reward brought leads into a guided step
        }
        if (!questList()) return true;
        const int work = workableQuest();
        const auto row = work ? shownRow(work) : nullptr;
        if (!row) return closeWindow(CmdName::Task_View.name) && toTown();
        if (!bringRowIntoSight(row) || !_player.tap(row->statusButton())) return false;
        if (work == kEnhanceQuest) {
            if (!_player.waitFor([] { return isOpen(CmdName::Eqm_Forge_View.name); }, "the forge", 5)) return false;
            _player.advance(1);
            if (!_player.tap("powered_btn")) return false;
            if (!_player.waitFor([] { return !questUnderWay(kEnhanceQuest); }, "the enhance quest done", 5))
                return false;
            if (!dismissPopups()) return false;
            if (!settled()) return playOn();
            if (!closeWindow(CmdName::Eqm_Forge_View.name)) return false;
        } else {
            ++_towerTries;
            if (!_player.waitFor([] { return isOpen(CmdName::Tower_Scene.name); }, "the tower", 5)) return false;
            _player.advance(1);
            if (!_player.tap("tower_door_1")) return false;
            if (!_player.waitFor([] { return isOpen(CmdName::Tower_Scene_Perpare.name); }, "the floor's window", 3))
                return false;
            _player.advance(0.5);
            if (!_player.tap("btn_start")) return false;
            if (!_player.waitFor([] { return inBattle(); }, "the tower's battle", 10)) return false;
            if (!playUntil([] { return false; }, /*untilTown=*/false)) return false;
            _player.advance(1);
            if (!dismissPopups()) return false;
            if (!settled()) return playOn();
            if (!closeWindow(CmdName::Tower_Scene_Perpare.name) || !closeWindow(CmdName::Tower_Scene.name))
                return false;
        }
        if (!dismissPopups()) return false;
        if (!settled()) return playOn();
        if (!closeWindow(CmdName::Task_View.name)) return false;
        return dismissPopups() && toTown();
    }

    // Closes whatever window is open over the town.
    bool toTown() {
        for (int tries = 0; tries < 8; ++tries) {
            if (inBattle()) {
                ADD_FAILURE() << "a battle runs";
                return false;
            }
            if (tipText() || _player.find("guide_screen_tap")) {
                if (!playOn()) return false;
                continue;
            }
            // A request on its way covers the screen until its reply.
            if (!_player.waitFor([&] { return !_player.isShown("loading_mask"); }, "the loading cover to go", 10))
                return false;
            std::shared_ptr<framework::WindowBase> top;
            for (const auto key :
                 {CmdName::Dungeon_Box_View.name, CmdName::DungeonPerpare.name, CmdName::Dungeon_View.name,
                  CmdName::Hero_View.name, CmdName::Hero_List_View.name, CmdName::Team_View.name,
                  std::string_view("BACKPACK_VIEW"), CmdName::Eqm_Forge_View.name, CmdName::Tower_Scene_Perpare.name,
                  CmdName::Tower_Scene.name, CmdName::Task_View.name})
                if (isOpen(key)) {
                    top = windows().cachedWin(key);
                    break;
                }
            if (!top) return _player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the town");
            const auto close = closeButtonOf(*top);
            if (!close || !_player.tap(close)) return false;
            _player.advance(1);
        }
        std::string open;
        for (const auto& key : windows().openWins())
            open += key + " ";
        ADD_FAILURE() << "the town does not come back; open: " << open;
        return false;
    }

    // The chapter chests that can be claimed, on the page of each cleared chapter whose stars have changed since
    // the player last looked.
    bool claimChests() {
        auto& campaign = model::DungeonManager::getInstance();
        std::vector<int> chapters;
        for (int chapter = 1; chapter <= kLastChapter; ++chapter) {
            if (!chapterCleared(campaign, chapter)) break;
            int stars = 0;
            for (const auto* stage : campaign.getChapterData(chapter)->getDungeonList(NORMAL))
                stars += stage->_score;
            const bool bothClaimed = campaign.isHasGetBox(NORMAL, chapter, model::DungeonBoxType::Unperfect) &&
                                     campaign.isHasGetBox(NORMAL, chapter, model::DungeonBoxType::Perfect);
            if (!bothClaimed && _starsSeen[chapter] != stars) chapters.push_back(chapter);
            _starsSeen[chapter] = stars;
        }
        if (chapters.empty()) return true;
        if (!openMap()) return false;
        for (const int chapter : chapters) {
            if (!turnTo(chapter)) return false;
            for (const auto& box : std::vector(map()->pageBoxes())) {
                if (std::getenv("TALSUN_FIRST_HOUR_ECHO"))
                    std::cout << "chest " << chapter << " on page " << map()->currentChapter() << " type "
                              << box->boxType() << " status " << box->checkStatus() << "\n";
                if (box->checkStatus() != model::DungeonBoxStatus::Ok) continue;
                const auto chest =
                    _player.find(box->boxType() == model::DungeonBoxType::Perfect ? "PerfectBox" : "UnperfectBox");
                if (!chest || !bringIntoSight(chest) || !_player.tap(chest)) return false;
                if (!_player.waitFor([] { return isOpen(CmdName::Dungeon_Box_View.name); }, "the chest window", 3))
                    return false;
                _player.advance(0.5);
                if (!_player.tap("btn_ok")) return false;
                if (!_player.waitFor([] { return !isOpen(CmdName::Dungeon_Box_View.name); }, "the claim", 5))
                    return false;
                ++_figures.chests;
                _player.advance(1);
                // The chapter's first chest may bring a guided tip on that closes every window: read, then back
                // to the map for the next chest.
                if (!settled() && !playOn()) return false;
                if (!map() && (!openMap() || !turnTo(chapter))) return false;
            }
        }
        return true;
    }

    bool openRoster() {
        if (!_player.tap("func_list_btn")) return false;
        _player.advance(0.5);
        if (!_player.tap("hero_btn")) return false;
        if (!_player.waitFor("hero_sc_view")) return false;
        _player.advance(1);
        return true;
    }

    static screens::HeroListView* roster() {
        return dynamic_cast<screens::HeroListView*>(windows().cachedWin(CmdName::Hero_List_View.name).get());
    }

    // Every hero whose soul stones are enough.
    bool unlockHeroes() {
        auto& heroes = model::HeroManager::getInstance();
        std::vector<int> ready;
        for (const auto& [baseId, info] : heroes.getHeroCatalogue())
            if (!info.isOwned() && info.soul_gem_id > 0) {
                const auto* cost = heroes.getUpgradeCost(info.cur_stars + 1);
                if (cost && model::ItemManager::getInstance().getSoulStoneNum(info.soul_gem_id) >= cost->soul_gem)
                    ready.push_back(baseId);
            }
        if (ready.empty()) return true;
        if (!openRoster()) return false;
        for (const int baseId : ready) {
            auto* tile = roster()->tileOf(baseId);
            if (!tile || !tapTile(tile->find("bg_btn"))) return false;
            if (!_player.waitFor("Unlock this Hero?")) return false;
            _player.advance(0.3);
            if (!_player.tap("btn_ok")) return false;
            if (!_player.waitFor([&] { return heroes.getHeroInfoByBaseId(baseId)->isOwned(); }, "the hero unlocked"))
                return false;
            if (!takeHeroCard(nullptr)) return false;
            if (!_player.waitFor([] { return !isOpen(CmdName::GuideHeroAnimScene.name); }, "the roster again"))
                return false;
            _player.advance(3.5);
        }
        return toTown();
    }

    // A roster tile, scrolled into the list's view first: the roster holds every hero, owned or not.
    bool tapTile(const engine::ui::WidgetPtr& button) {
        const auto list = _player.find("hero_sc_view");
        for (int drags = 0; drags < 10 && list && button && !_player.touchPoint(*button); ++drags) {
            const auto box = list->worldBoundingBox();
            const auto centre = box.center();
            const bool below = button->worldBoundingBox().center().y < centre.y;
            const float reach = box.size.height * 0.3F;
            const engine::Vec2 from{centre.x, centre.y + (below ? -reach : reach)};
            const engine::Vec2 to{centre.x, centre.y + (below ? reach : -reach)};
            if (!_player.drag(from, to, 0.3)) return false;
            _player.advance(0.8);
        }
        return _player.tap(button);
    }

    static screens::TeamView* teamWindow() {
        return dynamic_cast<screens::TeamView*>(windows().cachedWin(CmdName::Team_View.name).get());
    }

    // Owned heroes off the battle line go into its free slots.
    bool fillTeam() {
        auto& team = model::TeamManager::getInstance();
        std::vector<int> waiting;
        for (const auto& [baseId, info] : model::HeroManager::getInstance().getHeroCatalogue())
            if (info.isOwned() && !team.isHeroInBattle(baseId)) waiting.push_back(baseId);
        if (waiting.empty()) return true;
        if (!_player.tap("func_list_btn")) return false;
        _player.advance(0.5);
        if (!_player.tap("team_btn")) return false;
        if (!_player.waitFor([] { return teamWindow() && teamWindow()->isPoolReady(); }, "the pick list", 3))
            return false;
        _player.advance(1);
        bool changed = false;
        for (const int baseId : waiting) {
            auto* tile = teamWindow()->pickTile(baseId);
            if (!tile) continue;
            const int before = static_cast<int>(team.getBattleHeroList().size());
            const auto at = tile->convertToWorldSpace({tile->contentSize().width / 2, tile->contentSize().height / 2});
            if (!_player.drag(at, at, 0.05)) return false;
            _player.advance(0.5);
            changed = changed || static_cast<int>(team.getBattleHeroList().size()) > before;
        }
        if (changed) {
            if (!_player.tap("batlle_cfm_btn")) return false;
            if (!_player.waitFor("Active Heroes Modified", 2)) return false;
            _player.advance(2);
        }
        return toTown();
    }

    // Tonics go to the battle heroes furthest below the team's level.
    bool feedTonics() {
        auto& items = model::ItemManager::getInstance();
        auto& heroes = model::HeroManager::getInstance();
        const auto cap = [] { return model::CharacterManager::getInstance().getTeamData().getLev(); };
        const auto lowest = [&]() -> int {
            int best = 0;
            int level = cap();
            for (const auto& [slot, heroId] : model::TeamManager::getInstance().getBattleHeroList())
                if (auto* info = heroes.getHeroInfoByBaseId(heroId); info && info->cur_lev < level) {
                    best = heroId;
                    level = info->cur_lev;
                }
            return best;
        };
        if (items.getQuantityByBaseId(kTonic) == 0 || lowest() == 0) return true;
        if (!_player.tap("func_list_btn")) return false;
        _player.advance(0.5);
        if (!_player.tap("backpack_btn")) return false;
        if (!_player.waitFor("item_scroll_view")) return false;
        _player.advance(1);
        auto bag = std::dynamic_pointer_cast<screens::BackPackView>(windows().cachedWin("BACKPACK_VIEW"));
        if (!bag) return false;
        std::shared_ptr<screens::BackpackIcon> icon;
        for (int row = 0; row < 20 && !icon; ++row)
            for (int column = 0; column < screens::BackPackView::DefaultIconNum && !icon; ++column)
                if (auto found = bag->iconAt(row, column);
                    found && found->getItemData()->mode && found->getItemData()->mode->base_id == kTonic)
                    icon = found;
        if (!icon) return toTown();
        const auto at = icon->getItemIcon()->parent()->convertToWorldSpace(icon->getRealPos());
        if (!_player.drag(at, at, 0)) return false;
        _player.advance(0.3);
        if (!bag->infoView() || !_player.tap(bag->infoView()->apply_btn)) return false;
        if (!_player.waitFor("hero_sc_view")) return false;
        _player.advance(1);
        for (int fed = 0; fed < 30 && items.getQuantityByBaseId(kTonic) > 0; ++fed) {
            const int heroId = lowest();
            if (heroId == 0) break;
            auto* tile = roster()->tileOf(heroId);
            if (!tile) break;
            const int before = items.getQuantityByBaseId(kTonic);
            const auto used = [&] { return items.getQuantityByBaseId(kTonic) < before; };
            // A tap that the list took for the start of a scroll is tried once more.
            for (int taps = 0; taps < 2 && !used(); ++taps) {
                if (!_player.tap(tile->find("bg_btn"))) return false;
                for (int frames = 0; frames < 180 && !used(); ++frames)
                    _player.step();
            }
            if (!used()) {
                ADD_FAILURE() << "no tonic was used on hero " << heroId;
                return false;
            }
            _player.advance(0.5);
        }
        return toTown();
    }

    // In the hero window: every empty gear slot that a piece in the bag fits.
    bool wearGear() {
        auto hero = std::dynamic_pointer_cast<screens::HeroView>(windows().cachedWin(CmdName::Hero_View.name));
        if (!hero) return false;
        for (int slotType = kFirstGearSlot; slotType <= kLastGearSlot; ++slotType) {
            auto* slot = hero->slot(slotType);
            if (!slot || slot->item() || !touchable(_player, slot->addButton())) continue;
            if (!_player.tap(slot->addButton())) return false;
            engine::ui::WidgetPtr row;
            const auto candidates = model::ItemManager::getInstance().getItemArrByItemType(slotType);
            // The first piece of the list that shows without scrolling.
            _player.waitFor(
                [&] {
                    for (const auto& piece : candidates)
                        if ((row = _player.find("equip_row_" + std::to_string(piece->id))) &&
                            touchable(_player, row->find("bg_button")))
                            return true;
                    row = nullptr;
                    return false;
                },
                "the gear list", 3);
            if (!row) return false;
            _player.advance(0.5);
            if (!_player.tap(row->find("bg_button"))) return false;
            if (!_player.waitFor("eqm_info_middle", 3)) return false;
            _player.advance(0.5);
            if (!_player.tap(_player.find("eqm_info_middle")->find("apply_btn"))) return false;
            if (!_player.waitFor([&] { return slot->item() != nullptr; }, "the piece worn", 3)) return false;
            ++_figures.gearWorn;
            _player.advance(1);
        }
        return true;
    }

    // Each battle hero's window: the gear that fits its empty slots, and its skills while skill points and gold
    // last.
    bool equipAndRaiseSkills() {
        auto& assets = model::CharacterManager::getInstance().getAssetData();
        std::vector<int> battleHeroes;
        for (const auto& [slot, heroId] : model::TeamManager::getInstance().getBattleHeroList())
            battleHeroes.push_back(heroId);
        std::sort(battleHeroes.begin(), battleHeroes.end());
        if (!openRoster()) return false;
        for (const int heroId : battleHeroes) {
            auto* tile = roster()->tileOf(heroId);
            if (!tile || !_player.tap(tile->find("bg_btn"))) return false;
            if (!_player.waitFor("hero_panel_2")) return false;
            _player.advance(0.5);
            if (!wearGear()) return false;
            if (!_player.tap("skill_btn")) return false;
            _player.advance(0.5);
            auto* info = model::HeroManager::getInstance().getHeroInfoByBaseId(heroId);
            for (int raised = 0; raised < 12 && assets.getSkillPoint() > 0; ++raised) {
                std::shared_ptr<engine::ui::Button> button;
                for (const auto& skill : info->default_skills) {
                    auto row = _player.find("skill_item_" + std::to_string(skill.getSkillId()));
                    if (!row) continue;
                    auto candidate = std::dynamic_pointer_cast<engine::ui::Button>(row->find("upgrade_btn"));
                    if (candidate && candidate->isBright() && touchable(_player, candidate)) {
                        button = candidate;
                        break;
                    }
                }
                if (!button) break;
                const auto points = assets.getSkillPoint();
                if (!_player.tap(button)) return false;
                _player.advance(0.5);
                // A raise that finishes the leader's quest brings its window over the hero's, and a level that
                // its reward brings may lead into a guided step, which goes first.
                if (popupButton() && !dismissPopups()) return false;
                if (!settled()) return playOn();
                if (assets.getSkillPoint() >= points) break;  // refused: too little gold
            }
            auto hero = windows().cachedWin(CmdName::Hero_View.name);
            if (!hero || !_player.tap(hero->close_btn)) return false;
            _player.advance(1);
        }
        return toTown();
    }

    test::Player& _player;
    bool _upgrades;
    bool _resultPending = false;  // a battle has run whose result window has not been left
    bool _lostLast = false;
    bool _questsLooked = false;     // the quest list has been looked at once
    bool _dailyClaimShown = false;  // a daily quest's claim has been photographed
    int _towerTries = 0;
    std::set<int> _visited;  // the features whose building has been tapped
    int _followedStep = 0;   // the guided step whose pointer the player tapped last, and how often
    int _followTaps = 0;
    std::set<int> _leftSteps;       // guided steps that the player gave up following
    std::map<int, int> _starsSeen;  // by chapter, the stars that the player last looked at its chests with
    Figures _figures;
    Figures _chapterStart;  // the figures as the chapter being played began
};

void print(const char* who, std::uint64_t seed, const Figures& figures) {
    std::cout << who << " seed " << seed << ": " << figures.battles << " battles, " << figures.wins << " won, "
              << figures.losses << " lost, energy bought " << figures.energyBought << " times, " << figures.gearWorn
              << " pieces of gear worn, " << figures.chests << " chests claimed\n";
    for (const auto& line : figures.chapters)
        std::cout << "  " << line << "\n";
    // A group that came on and went between two looks is counted without its level.
    auto groups = figures.groupsMet;
    for (const auto* step : model::GuideDataProxy::getInstance().getMainTutorialVoArr())
        if (step->groupType == 1 && step->hasDispatchEvent == 1) groups.try_emplace(step->groupId, 0);
    std::cout << "  guided groups met (at team level):";
    for (const auto& [group, level] : groups)
        std::cout << " " << group << " (" << (level > 0 ? std::to_string(level) : std::string("?")) << ")";
    std::cout << "\n";
    std::cout << "  features opened (at team level):";
    for (const auto& [feature, level] : figures.featuresOpened)
        std::cout << " " << feature << " (" << level << ")";
    std::cout << "\n  windows visited:";
    for (const auto& window : figures.visits)
        std::cout << " " << window;
    std::cout << "\n  quests claimed:";
    for (const auto& [id, kind] : figures.questsClaimed)
        std::cout << " " << id;
    std::cout << "\n";
    std::cout << "  battles: " << figures.battleLog << "\n";
}

class FirstHourSeeds : public testing::TestWithParam<std::uint64_t> {};

// Prints a run's figures however the test ends.
struct PrintAtEnd {
    const char* who;
    std::uint64_t seed;
    const FirstHour& run;
    ~PrintAtEnd() { print(who, seed, run.figures()); }
};

TEST_P(FirstHourSeeds, ClearsTheCampaign) {
    test::Player player({.seed = GetParam()});
    FirstHour run(player, /*upgrades=*/true);
    const PrintAtEnd figures{"upgrading player", GetParam(), run};
    ASSERT_TRUE(run.begin());
    int chapter = run.chapterReached();
    while (!run.allCleared()) {
        ASSERT_LT(run.figures().battles, kMostBattles) << "the campaign is not won";
        ASSERT_TRUE(run.spend());
        ASSERT_TRUE(run.fightNext());
        if (const int now = run.chapterReached(); now > chapter) {
            run.noteChapter(chapter);
            chapter = now;
        }
    }
    // The guided groups that the campaign brings on by itself: the first stage's window, the Broken Gate's tip,
    // the tonic, chapter one's chest, Raz and the first resource stage. A player who arms and trains its hero
    // before the guide asks meets neither the first weapon's group nor the skills' one, and one who never summons
    // Raz not Raz's skills.
    for (const int group : {0, 2, 3, 6, 9, 11})
        EXPECT_TRUE(run.figures().groupsMet.contains(group)) << "guided group " << group << " never came on";
    // Chapter one's guided group leads on to the Summon Circle, where the newcomer opens the free gold chest and
    // is led back to the campaign's gate.
    EXPECT_EQ(model::CharacterManager::getInstance().getBaseData().isGetGuideLotteryBox(), 1);
    EXPECT_EQ(model::GuideDataProxy::getInstance().getMainTutorialVoById(10629)->hasRecord, 1);
    // Every feature that the first hour's team levels open came with its new-feature window, and the player went in
    // by its building: the chest draws and the forge in chapter one, the arena and the tower in chapter two, the
    // guild, the guard station and the Sky Altar in chapter three.
    for (const auto& way : waysIn()) {
        if (way.feature <= 0) {
            EXPECT_TRUE(run.visited().contains(way.feature)) << way.window << " was never visited";
            continue;
        }
        if (!model::ActivateDataProxy::getInstance().isCanOpen(way.feature, {}, false)) continue;
        EXPECT_TRUE(run.figures().featuresOpened.contains(way.feature)) << "no new-feature window for " << way.feature;
        EXPECT_TRUE(run.visited().contains(way.feature)) << way.building << " was never visited";
    }
    for (const int feature :
         {model::ActivateCfg::Altar, model::ActivateCfg::Forge, model::ActivateCfg::Arena, model::ActivateCfg::Tower,
          model::ActivateCfg::Guild, model::ActivateCfg::Robdungeon, model::ActivateCfg::Glory})
        EXPECT_TRUE(run.visited().contains(feature)) << "feature " << feature << " did not open in the first hour";
    // Quests that play finished, claimed: a main one besides the first, which a new role holds finished already,
    // a branch one and a daily one.
    std::set<int> kinds;
    std::string claimed;
    for (const auto& [id, kind] : run.figures().questsClaimed) {
        claimed += " " + std::to_string(id);
        if (id != kFirstMainQuest) kinds.insert(kind);
    }
    for (const int kind : {model::TaskHelper::main, model::TaskHelper::branch, model::TaskHelper::daily})
        EXPECT_TRUE(kinds.contains(kind)) << "no quest of kind " << kind << " claimed; claimed:" << claimed;
    for (const auto& [id, kind] : run.figures().questsClaimed)
        EXPECT_EQ(model::TaskManager::getInstance().getTaskInfoById(id), nullptr) << "quest " << id << " still listed";
}

std::vector<std::uint64_t> seeds() {
    if (std::getenv("TALSUN_SOAK")) return {1, 2, 3, 4, 5, 6};
    return {1, 2};
}

INSTANTIATE_TEST_SUITE_P(Journey, FirstHourSeeds, testing::ValuesIn(seeds()));

// Nothing spent: the team stays the leading hero and the healer whom the Broken Gate brings, with no gear, no
// skill raised and no tonic used.
TEST(Journey, FirstHourWithoutUpgrades) {
    test::Player player({.seed = 1});
    FirstHour run(player, /*upgrades=*/false);
    const PrintAtEnd figures{"player who never upgrades", 1, run};
    ASSERT_TRUE(run.begin());
    int chapter = run.chapterReached();
    while (!run.allCleared() && run.figures().losses == 0) {
        ASSERT_LT(run.figures().battles, kMostBattles);
        ASSERT_TRUE(run.spend());
        ASSERT_TRUE(run.fightNext());
        if (const int now = run.chapterReached(); now > chapter) {
            run.noteChapter(chapter);
            chapter = now;
        }
    }
    run.noteChapter(chapter, /*cleared=*/false);
    EXPECT_GT(run.figures().losses, 0) << "a team that never grows clears the campaign";
    EXPECT_FALSE(run.allCleared());
    // Wearing nothing, the player meets the first weapon's group at the win that passes level 2, with the
    // Broken Gate's longsword in the bag and no console command.
    ASSERT_TRUE(run.figures().groupsMet.contains(1)) << "the first weapon's guided steps never came on";
    EXPECT_GE(run.figures().groupsMet.at(1), 2);
}

}  // namespace
