// A new player's first session from an empty data folder, against the stand-in server, tapping only what the
// guide marks: the quick login and the gender, the opening battle with its typed dialogue, the naming panel (a
// blank name, a forbidden one, then a good one), the lessons' traced chains, the closing story that asks for the
// first campaign battle, the campaign map's guided steps to the first stage and its battle with its lesson, the
// new-hero card of the healer whom that win brings (who then stands in the roster), and the guided groups that
// the team levels bring on, up to the bag's. Every tap is found from what the guide draws: the open rectangle of a
// guide window step or of a locked lesson, the rings of a lesson's traced chain, the widget that a flag step's
// pointer was drawn into or the place it points at. A tap outside the marked area of a guide window step or a
// locked lesson does nothing; a flag step leaves its window usable. A new login plays nothing recorded again, and
// the game goes on.
//
// The leader alone cannot win enough stages yet to earn the team levels by play, so after the first stage the
// same account is lifted to each group's level, with the items that its first step asks for, by the stand-in's
// developer commands; the groups after the bag's need heroes that battles have raised, and the guide groups'
// journey plays them from sample roles that stand at their levels.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "battle/board/BoardStone.h"
#include "battle/board/EliminateStone.h"
#include "battle/board/StoneVO.h"
#include "battle/flow/Battle.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameLayerMgr.h"
#include "framework/Notifier.h"
#include "framework/SceneCtrl.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/core/GuideVo.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/dungeon/DungeonRecords.h"
#include "model/guide/GuideDataProxy.h"
#include "model/hero/HeroManager.h"
#include "model/reward/RewardKeys.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "model/team/TeamVO.h"
#include "screens/battle/BattleSceneRunner.h"
#include "screens/battle/board/EliminateStoneLayer.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/battle/scene/TouchBattleLayer.h"
#include "screens/dungeon/DungeonItem.h"
#include "screens/dungeon/DungeonView.h"
#include "screens/guide/GuideCreateNamePanel.h"
#include "screens/guide/GuideDungeon.h"
#include "screens/guide/GuideScene.h"
#include "screens/hero/HeroListView.h"
#include "screens/login/LoginScene.h"
#include "support/Developer.h"
#include "support/GuidePointers.h"
#include "support/Player.h"
#include "widgets/guide/GuideLayer.h"
#include "widgets/guide/GuideRenderMgr.h"
#include "widgets/guide/GuideTutorialRender.h"

#include "GuideEnds.h"
#include "StoneChains.h"
#include "StoryReading.h"

namespace {

using battle::board::BoardStone;
using engine::Vec2;
using journeys::Ends;
using journeys::storyOnScreen;
using model::BattleManager;
using model::GuideDataProxy;
using screens::GuideDungeon;
using widgets::GuideRenderMgr;

constexpr int kPrologue = 50000;
constexpr int kFirstBattle = 10000;
constexpr int kFirstStage = 10001;
constexpr int kTraceLesson = 60001;
constexpr int kStageLesson = 60201;
// The healer whom the Broken Gate's closing story brings in, with his new-hero card.
constexpr int kNewHero = 10010;
// The groups that this run follows come on up to this team level: the first weapon and the bag.
constexpr int kHighestPlayedLevel = 4;

bool fighting(int stageId) {
    const auto& battles = BattleManager::getInstance();
    return battles.isBattle() && battles.getStartData() && battles.getStartData()->id == stageId &&
           screens::BattleSceneRunner::getInstance().battle() != nullptr;
}

bool firstRunTestIsOpen(std::string_view key) {
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(key);
}

bool inTown() {
    return framework::SceneCtrl::getInstance().getCurScene() == CmdName::MAIN_SCENE.name &&
           !BattleManager::getInstance().isBattle();
}

std::shared_ptr<engine::ui::Widget> inLoginPanel(const char* panel, const char* widget) {
    return screens::LoginScene::getInstance()->getPanelByName(panel)->get<engine::ui::Widget>(widget);
}

const model::GuideEventVo& lesson(int id) {
    static const model::GuideEventVo none;
    const auto* vo = GuideDataProxy::getInstance().getDungeonTutorialVoById(id);
    return vo != nullptr ? *vo : none;
}

// --- what the guide draws ------------------------------------------------------------------------------------

// The middle of the guide's open rectangle, where a player taps what the guide marks.
std::optional<Vec2> markedMiddle() {
    const auto& area = GuideRenderMgr::getInstance().touchAreaTbl();
    if (!area || area->w <= 0 || area->h <= 0) return std::nullopt;
    return Vec2{static_cast<float>(area->x + area->w / 2), static_cast<float>(area->y + area->h / 2)};
}

// A finger that goes down and up at a point of the screen, whatever lies there.
bool tapAt(test::Player& player, Vec2 at) {
    return player.dragThrough({at}, 0.1).has_value();
}

Vec2 pointOf(const BoardStone* stone) {
    return screens::BattleSceneRunner::getInstance().board()->cellWorldPoint(stone->data()->row(),
                                                                             stone->data()->col());
}

// Whether the battle guide layer, and with it the guide's mask, is on the battle.
bool guideOnBattle() {
    const auto& layer = GuideDungeon::getInstance().node();
    return layer && layer->parent() != nullptr;
}

// The longest chain of one colour whose every stone the guide's mask, while it is on the battle, lets a finger
// reach.
std::vector<Vec2> chainInMarkedArea() {
    const auto& guide = GuideRenderMgr::getInstance();
    const bool masking = guideOnBattle();
    const auto masked = [&](Vec2 at) { return masking && guide.isMasked(at); };
    auto& board = screens::BattleSceneRunner::getInstance().board()->board();
    std::vector<const BoardStone*> best, path;
    std::function<void(const BoardStone*)> walk = [&](const BoardStone* at) {
        path.push_back(at);
        if (path.size() > best.size()) best = path;
        for (const BoardStone* next : at->getAdjacencySameList())
            if (std::ranges::find(path, next) == path.end() && path.front()->isSameType(*next) &&
                !masked(pointOf(next)))
                walk(next);
        path.pop_back();
    };
    for (const BoardStone* stone : board.stones())
        if (!masked(pointOf(stone))) walk(stone);
    std::vector<Vec2> points;
    for (const BoardStone* stone : best)
        points.push_back(pointOf(stone));
    return points;
}

// The container of a lesson's tracing finger on the battle guide layer, while it traces.
std::shared_ptr<engine::Node> fingerTrace() {
    const auto& panel = GuideDungeon::getInstance().panel();
    if (!panel || !panel->parent()) return nullptr;
    for (const auto& drawn : GuideRenderMgr::getInstance().voDungeonTutorialLazyRemoveList)
        if (drawn.obj && drawn.obj->parent() == panel.get()) return drawn.obj;
    return nullptr;
}

std::vector<Vec2> ringsOf(const engine::Node& trace) {
    std::vector<Vec2> rings;
    for (const auto& child : trace.children())
        if (const auto* image = dynamic_cast<const engine::ui::ImageView*>(child.get());
            image && image->picture() == widgets::GuideTutorialRender::kCircle)
            rings.push_back(trace.convertToWorldSpace(image->position()));
    return rings;
}

// The chain that a lesson's finger traces, read from the rings it leaves on the stones during one whole pass.
std::vector<Vec2> tracedChain(test::Player& player) {
    auto trace = fingerTrace();
    if (!trace) return {};
    // From a pass's start, when the last pass's rings are gone, to its end, when they go again.
    if (!player.waitFor([&] { return ringsOf(*trace).empty(); }, "the start of the finger's pass", 10)) return {};
    std::vector<Vec2> chain;
    const bool passed = player.waitFor(
        [&] {
            const auto rings = ringsOf(*trace);
            for (const Vec2 ring : rings)
                if (std::ranges::none_of(chain, [&](Vec2 p) { return std::hypot(p.x - ring.x, p.y - ring.y) < 1; }))
                    chain.push_back(ring);
            return !chain.empty() && rings.empty();
        },
        "the finger's whole pass", 15);
    return passed ? chain : std::vector<Vec2>{};
}

// --- the battles ---------------------------------------------------------------------------------------------

// One move of a battle as a player makes it: a new hero's card taken, a tap on a story's dialogue once it has
// typed, the confirmation of a transformation, a lesson's traced chain, or the longest chain that the marked area lets
// a finger reach.
bool battleMove(test::Player& player) {
    if (journeys::heroCardOnScreen()) return journeys::takeHeroCard(player);
    if (storyOnScreen() != 0) {
        auto dialogue = player.find("img_clicklab");
        if (journeys::storyTyped() && dialogue && dialogue->isTouchEnabled() && player.isShown("img_clicklab"))
            return player.tap(dialogue);
        if (player.isShown("btn_ok") && !player.isShown("btn_random")) return player.tap("btn_ok");
        player.step();
        return true;
    }
    if (!journeys::awaitsChain()) {
        player.step();
        return true;
    }
    if (fingerTrace()) {
        const auto chain = tracedChain(player);
        if (chain.size() < 3) {
            ADD_FAILURE() << "the lesson traced " << chain.size() << " stones";
            return false;
        }
        return player.dragThrough(chain, 0.15).has_value();
    }
    const auto chain = chainInMarkedArea();
    if (chain.size() < 3) {
        ADD_FAILURE() << "no chain of three inside the marked area";
        return false;
    }
    return player.dragThrough(chain).has_value();
}

// Plays the running battle until `done` holds.
bool playBattleUntil(test::Player& player, const std::function<bool()>& done, std::string_view what,
                     double seconds = 240) {
    const double until = player.clock().steadySeconds() + seconds;
    while (!done()) {
        if (player.clock().steadySeconds() > until) {
            ADD_FAILURE() << "not so after " << seconds << " s of play: " << what << "; story " << storyOnScreen()
                          << ", the screen shows:\n"
                          << player.screenText();
            return false;
        }
        if (!battleMove(player)) return false;
    }
    return true;
}

bool battleSettled() {
    const auto* battle = screens::BattleSceneRunner::getInstance().battle();
    return battle == nullptr || battle->settled();
}

// Leaves the settled battle through its result window as a player does; whether it was won.
bool leaveResult(test::Player& player, bool& won) {
    namespace WT = model::BattleWindowType;
    auto& windows = screens::BattleWindowManager::getInstance();
    if (!journeys::readStoriesUntil(
            player, [&] { return windows.isShown(WT::SETTLEMENT_VIEW) || windows.isShown(WT::FAIL_VIEW); },
            "the battle's result", 60))
        return false;
    won = windows.isShown(WT::SETTLEMENT_VIEW);
    if (won) return journeys::leaveVictory(player);
    player.advance(1);
    return player.tap("button_ok") &&
           player.waitFor([] { return !BattleManager::getInstance().isBattle(); }, "the town after a defeat");
}

// The first stage's closing story read to its new-hero card, which shows the healer that the win brought: the card
// drawn, its OK tapped, and the victory after it.
bool meetNewHero(test::Player& player) {
    if (!journeys::readStoriesUntil(player, journeys::heroCardOnScreen, "the new hero's card", 60)) return false;
    EXPECT_FALSE(screens::BattleWindowManager::getInstance().isShown(model::BattleWindowType::SETTLEMENT_VIEW));
    if (!journeys::takeHeroCard(player, "GuideCardAnim",
                                [&] { EXPECT_TRUE(player.shows("Brother Aldwin")) << "the card's hero"; }))
        return false;
    if (!player.waitFor(
            [] {
                return screens::BattleWindowManager::getInstance().isShown(model::BattleWindowType::SETTLEMENT_VIEW);
            },
            "the victory after the card", 10))
        return false;
    // The card's OK asked for the result, whose reply brought the hero in.
    const auto* hero = model::HeroManager::getInstance().getHeroInfoByBaseId(kNewHero);
    EXPECT_TRUE(hero != nullptr && hero->isOwned()) << "the card's hero has not joined";
    return true;
}

// Signs in again with the remembered account, as the game offers it at a new start.
bool signInAgain(test::Player& player) {
    if (!player.waitFor(
            [&player] {
                auto scene = screens::LoginScene::getInstance();
                return scene && scene->currentPanel() == "panel_normallogin" && player.isShown("btn_login");
            },
            "the remembered account's login"))
        return false;
    return player.tap(inLoginPanel("panel_normallogin", "btn_login")) &&
           player.waitFor([] { return inTown(); }, "the town", 10);
}

// A guide window step as a player meets it: the window's box types, a tap beside the marked area does nothing,
// and a tap on its middle goes on.
bool followGuideWindow(test::Player& player, const engine::ui::WidgetPtr& beside, int stepId) {
    if (!player.waitFor(
            [stepId] {
                auto window = screens::GuideScene::getInstance();
                return window && window->stepId() == stepId && firstRunTestIsOpen(CmdName::Comm_Guide.name) &&
                       markedMiddle();
            },
            "the guide window's step " + std::to_string(stepId), 10))
        return false;
    player.advance(4);  // its text types
    player.screenshot("guide_step_" + std::to_string(stepId));
    if (beside) {
        EXPECT_FALSE(player.tapRefused(beside).empty()) << "a tap beside step " << stepId << " was taken";
    }
    EXPECT_EQ(screens::GuideScene::getInstance()->stepId(), stepId);
    return tapAt(player, *markedMiddle());
}

// The first-recharge offer that the opening asked for, as the player meets it after the first campaign battle:
// in front of the uncovered town, the guide waiting behind it; closed by its X, it lets the map open.
bool meetTheOffer(test::Player& player, bool picture = false) {
    auto& windows = framework::WindowCtrl::getInstance();
    const auto inFront = [&] {
        return !windows.openWins().empty() && windows.openWins().back() == CmdName::Reward_FirstRechargeView.name;
    };
    if (!player.waitFor(inFront, "the first-recharge offer in front", 5)) return false;
    EXPECT_FALSE(framework::GameLayerMgr::getInstance().isDark());
    EXPECT_FALSE(firstRunTestIsOpen(CmdName::Dungeon_View.name)) << "the map waits for the offer";
    EXPECT_FALSE(firstRunTestIsOpen(CmdName::Comm_Guide.name)) << "the guide waits for the offer";
    player.advance(picture ? 6 : 1);  // it has popped up, and for its picture its showcase has played
    if (picture) player.screenshot("Reward_FirstRechargeView_after_the_first_battle");
    const auto offer = framework::WindowCtrl::getInstance().cachedWin(CmdName::Reward_FirstRechargeView.name);
    return offer && player.tap(offer->uiLayer->find("btn_close")) &&
           player.waitFor([] { return !firstRunTestIsOpen(CmdName::Reward_FirstRechargeView.name); },
                          "the offer closed");
}

// Opens the campaign map from the town when it is not open, then the stage's preparation, and starts its battle.
bool startStage(test::Player& player, int stageId) {
    if (!firstRunTestIsOpen(CmdName::Dungeon_View.name)) {
        if (!player.tap("duplicate")) return false;
        if (!player.waitFor([] { return firstRunTestIsOpen(CmdName::Dungeon_View.name); }, "the campaign map"))
            return false;
    }
    screens::DungeonItem* item = nullptr;
    if (!player.waitFor(
            [&] {
                item = nullptr;
                if (auto* map = screens::DungeonView::getInstance()) {
                    for (auto* each : map->pageItems())
                        if (each->dungeonId() == stageId) item = each;
                }
                return item != nullptr;
            },
            "stage " + std::to_string(stageId) + " on the map"))
        return false;
    if (!player.tap(std::static_pointer_cast<engine::ui::Widget>(item->button()))) return false;
    if (!player.waitFor([] { return firstRunTestIsOpen(CmdName::DungeonPerpare.name); }, "the stage's preparation"))
        return false;
    if (!player.tap("btn_start")) return false;
    return player.waitFor([stageId] { return fighting(stageId); }, "the battle of stage " + std::to_string(stageId));
}

int teamLevel() {
    return model::CharacterManager::getInstance().getTeamData().getLev();
}

// --- flag steps ----------------------------------------------------------------------------------------------

// The widget that the current main step's pointer was drawn into, when the step waits for its key.
engine::ui::WidgetPtr flaggedWidget(int stepId) {
    for (const auto& drawn : GuideRenderMgr::getInstance().animObjTbl(stepId))
        if (auto container = std::dynamic_pointer_cast<engine::ui::Widget>(drawn.container.lock());
            container && drawn.obj && drawn.obj->parent())
            return container;
    return nullptr;
}

// Where the pointer drawn for the step points: a little past its tip, down for the upright pointer, else to the
// left, or to the right when it is mirrored.
std::optional<Vec2> pointedAt(int stepId) {
    for (const auto& drawn : GuideRenderMgr::getInstance().animObjTbl(stepId)) {
        auto* arrow = dynamic_cast<engine::Armature*>(drawn.obj.get());
        if (arrow == nullptr || arrow->parent() == nullptr) continue;
        constexpr float kPast = 22;
        Vec2 at = arrow->position();
        if (arrow->getAnimation().currentMovementId() == "Animation1") {
            at.y -= kPast;
        } else {
            at.x += arrow->scaleX() < 0 ? kPast : -kPast;
        }
        return arrow->parent()->convertToWorldSpace(at);
    }
    return std::nullopt;
}

// Plays one guided step as the guide shows it: its tip box read and tapped away (or, for a step that ends on a
// tap anywhere, that tap), then the flagged widget tapped, or the place the pointer points at when the flag is
// drawn into a list. The step must end by it.
bool followStep(test::Player& player, const Ends& ends, int stepId, const std::function<bool()>& beforeTheFlag = {}) {
    auto& guide = GuideDataProxy::getInstance();
    auto& render = GuideRenderMgr::getInstance();
    const auto* step = guide.getMainTutorialVoById(stepId);
    if (step == nullptr) return false;
    if (!player.waitFor([&] { return guide.nowMainTutroialEventId == stepId; },
                        "the launch of step " + std::to_string(stepId), 10) ||
        !player.waitFor([&] { return !render.animObjTbl(stepId).empty(); },
                        "the flags of step " + std::to_string(stepId), 10))
        return false;
    auto& tipLayer = widgets::GuideLayer::getInstance();
    const bool tip =
        std::ranges::any_of(step->animTbl, [](const auto& part) { return part.target == "freashman_layer"; });
    const bool pointer = std::ranges::any_of(step->animTbl, [](const auto& part) { return part.type == "res"; });
    if (tip) {
        player.advance(6);  // the box's text types
        player.screenshot("guide_step_" + std::to_string(stepId));
        if (step->endCond.key == "click_10000") {
            if (!player.waitFor("guide_screen_tap") || !player.tap("guide_screen_tap")) return false;
        } else if (tipLayer.lock_lab_layer && tipLayer.lock_lab_layer->isTouchEnabled()) {
            if (!player.tap(tipLayer.lock_lab_layer)) return false;
        }
    }
    if (pointer) {
        engine::ui::WidgetPtr flagged;
        if (!player.waitFor(
                [&] {
                    flagged = flaggedWidget(stepId);
                    return ends.has(stepId) || (flagged && render.isWaitingForKey(stepId) && pointedAt(stepId));
                },
                "the pointer of step " + std::to_string(stepId), 10))
            return false;
        player.advance(0.6);  // what slides or scrolls in has settled
        if (!tip) player.screenshot("guide_step_" + std::to_string(stepId));
        // The pointer shows whole: inside what clips it, and nothing drawn after it paints over it.
        if (const auto cut = test::pointerCut(stepId); !cut.empty()) ADD_FAILURE() << cut;
        if (beforeTheFlag && !beforeTheFlag()) return false;
        if (!ends.has(stepId)) {
            flagged = flaggedWidget(stepId);
            if (flagged && player.touchPoint(*flagged)) {
                if (!player.tap(flagged)) return false;
            } else if (const auto at = pointedAt(stepId); !at || !tapAt(player, *at)) {
                return false;
            }
        }
    }
    return player.waitFor([&] { return ends.has(stepId); }, "the end of step " + std::to_string(stepId), 10);
}

// A quick login from an empty data folder and the male hero: the opening battle starts.
bool quickStart(test::Player& player) {
    return player.waitFor("btn_quick") && player.tap(inLoginPanel("panel_opening", "btn_quick")) &&
           player.waitFor([] { return screens::LoginScene::getInstance()->currentPanel() == "panel_quicklogin"; },
                          "quick login") &&
           player.tap(inLoginPanel("panel_quicklogin", "btn_login")) && player.waitFor("img_m", 10) &&
           player.tap("img_m") && (player.advance(0.2), player.tap("btn_ok")) &&
           player.waitFor([] { return fighting(kPrologue); }, "the opening battle");
}

// Reads the opening's stories to the naming panel and gives a name there.
bool nameOnThePanel(test::Player& player, const std::string& name) {
    const auto naming = [] { return GuideDungeon::getInstance().namePanel() != nullptr; };
    if (!journeys::readStoriesUntil(player, naming, "the naming panel") || !player.waitFor("btn_random")) return false;
    auto field = GuideDungeon::getInstance().namePanel()->form().field();
    field->setText("");
    return player.tap(field) && player.type(name) && player.finishTyping() && player.tap("btn_ok") &&
           player.waitFor([] { return model::CharacterManager::getInstance().getBaseData().getHasCreateName() == 1; },
                          "the name taken");
}

// A group of guided steps that a team level brings on: its steps in order, the level, and the items that its
// first step asks the bag to hold (which the stages' rewards bring in play).
struct Group {
    int id = 0;
    int level = 0;
    std::vector<int> items;
    std::vector<int> steps;
};

// The first groups of the guide's table that a team level brings on, in the order of their levels, up to the
// team level `highest`.
std::vector<Group> levelGroups(int highest) {
    std::map<int, Group> byId;
    for (const auto* step : GuideDataProxy::getInstance().getMainTutorialVoArr()) {
        auto& group = byId[step->groupId];
        group.id = step->groupId;
        group.steps.push_back(step->id);
        if (step->groupType != model::GuideEndType::TutorialBegin) continue;
        for (const auto& cond : step->condTbl) {
            if (cond.type == "teamlev") group.level = cond.number(0).value_or(0);
            if (cond.type == "has" && !cond.params.empty() && cond.params[0] == "item")
                group.items.push_back(cond.number(1).value_or(0));
        }
    }
    std::vector<Group> groups;
    for (auto& [id, group] : byId)
        if (group.level > 0 && group.level <= highest) groups.push_back(std::move(group));
    std::ranges::stable_sort(groups, {}, &Group::level);
    return groups;
}

// The windows that greet a new level, confirmed one after the other as a player does.
bool confirmGreetings(test::Player& player) {
    for (int n = 0; n < 6; ++n) {
        player.advance(1);
        if (firstRunTestIsOpen(CmdName::TeamLevUpView.name)) {
            if (!player.tap("cfm_btn")) return false;
        } else if (firstRunTestIsOpen("Comm_Activate")) {
            if (!player.tap("ActivateScene")) return false;
        } else {
            return true;
        }
    }
    return true;
}

TEST(Journey, FirstRun) {
    const auto dataDir = std::filesystem::temp_directory_path() / ("talsun-firstrun-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    const auto role = [] { return model::CharacterManager::getInstance().getBaseData(); };
    {
        test::Player player({.dataDir = dataDir});
        auto& battles = BattleManager::getInstance();
        auto& layers = framework::GameLayerMgr::getInstance();
        Ends ends;
        ASSERT_TRUE(player.waitFor("btn_quick"));
        ASSERT_TRUE(player.tap(inLoginPanel("panel_opening", "btn_quick")));
        ASSERT_TRUE(player.waitFor(
            [] { return screens::LoginScene::getInstance()->currentPanel() == "panel_quicklogin"; }, "quick login"));
        ASSERT_TRUE(player.tap(inLoginPanel("panel_quicklogin", "btn_login")));
        ASSERT_TRUE(player.waitFor("img_m", 10));
        ASSERT_TRUE(player.tap("img_m"));
        player.advance(0.2);
        ASSERT_TRUE(player.tap("btn_ok"));

        // The opening battle waits behind its stories, read box by box, up to the naming panel.
        ASSERT_TRUE(player.waitFor([] { return fighting(kPrologue); }, "the opening battle"));
        ASSERT_TRUE(player.waitFor([] { return storyOnScreen() != 0; }, "the opening story"));
        ASSERT_TRUE(player.waitFor(journeys::storyTyped, "the first box's text", 10));
        ASSERT_TRUE(player.screenshot("story_" + std::to_string(storyOnScreen())));
        const auto naming = [] { return GuideDungeon::getInstance().namePanel() != nullptr; };
        ASSERT_TRUE(journeys::readStoriesUntil(player, naming, "the naming panel"));
        ASSERT_TRUE(player.waitFor("btn_random"));

        // A blank name and a forbidden one are refused and leave the panel usable; a good one goes on.
        auto field = GuideDungeon::getInstance().namePanel()->form().field();
        field->setText("");
        ASSERT_TRUE(player.tap("btn_ok"));
        EXPECT_TRUE(player.waitFor("Name cannot be blank"));
        ASSERT_TRUE(player.tap(field));
        ASSERT_TRUE(player.type("admin"));
        ASSERT_TRUE(player.finishTyping());
        ASSERT_TRUE(player.tap("btn_ok"));
        EXPECT_TRUE(player.waitFor("Name contains invalid characters"));
        EXPECT_EQ(role().getHasCreateName(), 0);
        field->setText("");
        ASSERT_TRUE(player.tap(field));
        ASSERT_TRUE(player.type("Wren"));
        ASSERT_TRUE(player.finishTyping());
        ASSERT_TRUE(player.tap("btn_ok"));
        ASSERT_TRUE(player.waitFor([&] { return role().getHasCreateName() == 1; }, "the name taken"));
        EXPECT_EQ(role().getName(), "Wren");

        // The rest of the opening: the stories, the lessons with their traced chains, the fight, the
        // transformation, and the closing story that ends the battle and asks for the first campaign battle
        // behind a covered town.
        ASSERT_TRUE(playBattleUntil(
            player, [] { return lesson(kTraceLesson).hasExecute == 1; }, "the first lesson"));
        ASSERT_TRUE(player.waitFor([] { return fingerTrace() != nullptr && journeys::awaitsChain(); },
                                   "the first lesson's board", 15));
        player.advance(1);
        ASSERT_TRUE(player.screenshot("tutorial_" + std::to_string(kTraceLesson)));
        ASSERT_TRUE(playBattleUntil(
            player, [] { return fighting(kFirstBattle); }, "the first campaign battle"));
        EXPECT_EQ(lesson(kTraceLesson).hasEndExecute, 1);
        EXPECT_EQ(battles.getStartData()->subId, 1);
        EXPECT_TRUE(layers.isDark());
        ASSERT_TRUE(playBattleUntil(player, battleSettled, "the first campaign battle's end"));
        ASSERT_TRUE(journeys::leaveVictory(player));
        EXPECT_FALSE(layers.isDark());
        ASSERT_TRUE(meetTheOffer(player, true));
        ASSERT_TRUE(
            player.waitFor([] { return screens::DungeonView::getInstance() && firstRunTestIsOpen("Dungeon_View"); },
                           "the campaign map", 5));

        const auto& items = screens::DungeonView::getInstance()->pageItems();
        ASSERT_GE(items.size(), 2U);
        ASSERT_TRUE(followGuideWindow(player, items[1]->button(), 10001));
        ASSERT_TRUE(player.waitFor([] { return firstRunTestIsOpen("DungeonPerpare"); }, "the stage's preparation"));
        EXPECT_TRUE(ends.has(10001));
        ASSERT_TRUE(followGuideWindow(player, player.find("btn_setting"), 10002));
        ASSERT_TRUE(player.waitFor([] { return fighting(kFirstStage); }, "the first stage's battle"));
        EXPECT_TRUE(player.waitFor([&] { return ends.has(10002); }, "the guide window's last step"));

        // The first stage's lesson marks the top of the board: outside it, even the pause button takes no tap.
        ASSERT_TRUE(playBattleUntil(
            player,
            [] {
                const auto& area = GuideRenderMgr::getInstance().touchAreaTbl();
                return lesson(kStageLesson).cout == lesson(kStageLesson).total && lesson(kStageLesson).total > 0 &&
                       area && area->w < 960 && journeys::awaitsChain();
            },
            "the first stage's lesson"));
        ASSERT_TRUE(player.screenshot("tutorial_" + std::to_string(kStageLesson)));
        const auto pause = screens::BattleSceneRunner::getInstance().layer()->pauseButton();
        ASSERT_NE(pause, nullptr);
        EXPECT_FALSE(player.tapRefused(std::static_pointer_cast<engine::ui::Widget>(pause)).empty());
        EXPECT_FALSE(battles.isPause());
        ASSERT_TRUE(playBattleUntil(
            player, [] { return battleSettled() || journeys::heroCardOnScreen(); }, "the first stage's end"));
        EXPECT_EQ(lesson(kStageLesson).hasEndExecute, 1);

        // The win's closing story brings a healer in, and his card comes before the battle's result. He joins the
        // team in a free slot of the back line, so that he fights beside the leader from the next battle on.
        ASSERT_TRUE(meetNewHero(player));
        bool won = false;
        ASSERT_TRUE(leaveResult(player, won));
        EXPECT_TRUE(won);
        const auto* healer = model::TeamManager::getInstance().getHeroData(kNewHero, model::TeamType::Normal);
        ASSERT_NE(healer, nullptr);
        EXPECT_EQ(healer->battleType, model::TeamHeroBattleType::BATTLE);
        EXPECT_EQ(healer->pos, 1);
    }

    // A restart after the first stage: the opening, its lessons and the guide window's steps do not play again,
    // the town is not covered, and the game goes on from the map.
    {
        test::Player player({.dataDir = dataDir});
        Ends ends;
        ASSERT_TRUE(signInAgain(player));
        auto& layers = framework::GameLayerMgr::getInstance();
        player.advance(3);
        EXPECT_FALSE(BattleManager::getInstance().isBattle());
        EXPECT_FALSE(layers.isDark());
        EXPECT_FALSE(firstRunTestIsOpen("NICKNAME_SCENE"));
        EXPECT_FALSE(firstRunTestIsOpen("Comm_Guide"));
        const auto* gate = model::DungeonManager::getInstance().getScheduleDungeonData(kFirstStage, 1);
        bool won = gate != nullptr && gate->_score > 0;
        if (!won) {
            // The leader alone cannot yet hold the Broken Gate: the game goes on from the map, where the stage
            // can be fought again, and the levels that lead to the next guided groups wait for the wins.
            ASSERT_TRUE(startStage(player, kFirstStage));
            EXPECT_FALSE(player.shows("A chain may bend"));
            ASSERT_TRUE(playBattleUntil(player, battleSettled, "the first stage again"));
            ASSERT_TRUE(leaveResult(player, won));
        }
    }

    // The guided groups, each from the team level that starts it.
    {
        test::Player player({.dataDir = dataDir});
        Ends ends;
        ASSERT_TRUE(signInAgain(player));
        player.advance(1);
        ASSERT_TRUE(confirmGreetings(player));
        const auto groups = levelGroups(kHighestPlayedLevel);
        ASSERT_FALSE(groups.empty());
        for (const auto& group : groups) {
            SCOPED_TRACE("group " + std::to_string(group.id));
            for (const int item : group.items) {
                ASSERT_TRUE(test::developerCommand(player, "item " + std::to_string(item)));
            }
            if (teamLevel() < group.level) {
                ASSERT_TRUE(test::developerCommand(player, "level " + std::to_string(group.level)));
            }
            ASSERT_TRUE(confirmGreetings(player));
            for (const int stepId : group.steps) {
                // A flag leaves its window usable: the town's map opens and closes beside the first flag, and the
                // step still waits for its own tap.
                const auto beside = [&] {
                    if (!player.tap("duplicate") ||
                        !player.waitFor([] { return firstRunTestIsOpen(CmdName::Dungeon_View.name); },
                                        "the map beside a flag"))
                        return false;
                    player.advance(1);
                    const auto map = framework::WindowCtrl::getInstance().cachedWin(CmdName::Dungeon_View.name);
                    return map && player.tap(map->close_btn) &&
                           player.waitFor([] { return !firstRunTestIsOpen(CmdName::Dungeon_View.name); },
                                          "the town again") &&
                           GuideDataProxy::getInstance().nowMainTutroialEventId == stepId && !ends.has(stepId);
                };
                ASSERT_TRUE(followStep(
                    player, ends, stepId,
                    stepId == groups.front().steps.front() ? std::function<bool()>(beside) : std::function<bool()>{}));
            }
        }
        player.advance(1);
    }

    // A new start: nothing recorded plays again, and the game goes on from the map.
    test::Player player({.dataDir = dataDir});
    ASSERT_TRUE(signInAgain(player));
    auto& battles = BattleManager::getInstance();
    auto& layers = framework::GameLayerMgr::getInstance();
    player.advance(3);
    EXPECT_FALSE(battles.isBattle());
    EXPECT_FALSE(firstRunTestIsOpen("NICKNAME_SCENE"));
    EXPECT_FALSE(firstRunTestIsOpen("Comm_Guide"));
    EXPECT_FALSE(layers.isDark());
    // The server kept the opening's first story and the lessons, and a record of each group that was followed;
    // none of those groups comes on again.
    const auto& base = model::CharacterManager::getInstance().getBaseData();
    const auto has = [](const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); };
    for (const int plot : {50001, kTraceLesson, kTraceLesson + 1, kStageLesson})
        EXPECT_TRUE(has(base.getPlotList(), plot)) << plot;
    auto& guide = GuideDataProxy::getInstance();
    for (const auto& group : levelGroups(kHighestPlayedLevel)) {
        EXPECT_TRUE(std::ranges::any_of(group.steps, [&](int id) { return has(base.getGuideList(), id); }))
            << "group " << group.id;
        EXPECT_TRUE(std::ranges::none_of(group.steps, [&](int id) { return guide.nowMainTutroialEventId == id; }))
            << "group " << group.id;
    }
    // The healer of the new-hero card stands in the roster.
    ASSERT_TRUE(player.tap("func_list_btn"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("hero_btn"));
    ASSERT_TRUE(player.waitFor([] { return firstRunTestIsOpen(CmdName::Hero_List_View.name); }, "the roster"));
    player.advance(1);
    auto& windows = framework::WindowCtrl::getInstance();
    const auto roster =
        std::dynamic_pointer_cast<screens::HeroListView>(windows.cachedWin(CmdName::Hero_List_View.name));
    ASSERT_NE(roster, nullptr);
    EXPECT_NE(roster->tileOf(kNewHero), nullptr);
    EXPECT_TRUE(player.shows("Brother Aldwin"));
    ASSERT_TRUE(player.tap(roster->close_btn));
    ASSERT_TRUE(player.waitFor([] { return !firstRunTestIsOpen(CmdName::Hero_List_View.name); }, "the town again"));
    ASSERT_TRUE(player.tap("duplicate"));
    ASSERT_TRUE(player.waitFor([] { return firstRunTestIsOpen("Dungeon_View"); }, "the campaign map"));
    player.advance(2);
    EXPECT_FALSE(firstRunTestIsOpen("Comm_Guide"));
    std::filesystem::remove_all(dataDir);
}

}  // namespace

namespace {

// Where a new player stops the game in the first minutes, each on a new account: what is played up to there.
struct RestartPoint {
    const char* name;
    std::function<bool(test::Player&)> playTo;
};

TEST(Journey, FirstRunRestarts) {
    const RestartPoint points[] = {
        {"in the opening, once named", [](test::Player& player) { return nameOnThePanel(player, "Maren"); }},
        {"in the first campaign battle",
         [](test::Player& player) {
             return nameOnThePanel(player, "Maren") &&
                    playBattleUntil(
                        player, [] { return fighting(kFirstBattle); }, "the first campaign battle");
         }},
        {"at the guide window's stage step",
         [](test::Player& player) {
             return nameOnThePanel(player, "Maren") &&
                    playBattleUntil(
                        player, [] { return fighting(kFirstBattle); }, "the first campaign battle") &&
                    playBattleUntil(player, battleSettled, "its end") && journeys::leaveVictory(player) &&
                    meetTheOffer(player) &&
                    player.waitFor([] { return firstRunTestIsOpen(CmdName::Dungeon_View.name); }, "the map") &&
                    followGuideWindow(player, nullptr, 10001) &&
                    player.waitFor(
                        [] {
                            auto window = screens::GuideScene::getInstance();
                            return window && window->stepId() == 10002 && firstRunTestIsOpen(CmdName::Comm_Guide.name);
                        },
                        "the stage step");
         }},
        {"in the first weapon's guided steps, in the hero's window",
         [](test::Player& player) {
             Ends ends;
             return nameOnThePanel(player, "Maren") &&
                    playBattleUntil(
                        player, [] { return fighting(kFirstBattle); }, "the first campaign battle") &&
                    playBattleUntil(player, battleSettled, "its end") && journeys::leaveVictory(player) &&
                    meetTheOffer(player) &&
                    player.waitFor([] { return firstRunTestIsOpen(CmdName::Comm_Guide.name); }, "the guide") &&
                    (framework::WindowCtrl::getInstance().closeAllWin(),
                     test::developerCommand(player, "item 11000")) &&
                    test::developerCommand(player, "level 2") && confirmGreetings(player) &&
                    followStep(player, ends, 10101) && followStep(player, ends, 10102) &&
                    followStep(player, ends, 10103) &&
                    player.waitFor([] { return GuideDataProxy::getInstance().nowMainTutroialEventId == 10104; },
                                   "the weapon slot's step") &&
                    (player.advance(1), true);  // the hero's window has come to rest
         }},
    };
    for (const auto& point : points) {
        SCOPED_TRACE(point.name);
        const auto dataDir =
            std::filesystem::temp_directory_path() / ("talsun-firstrun-restart-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        {
            test::Player player({.dataDir = dataDir});
            ASSERT_TRUE(quickStart(player));
            ASSERT_TRUE(point.playTo(player));
        }
        // The game is closed there and started again: the town, uncovered, with nothing of the guide in the way,
        // and the first stage can be fought.
        test::Player player({.dataDir = dataDir});
        ASSERT_TRUE(signInAgain(player));
        player.advance(3);
        EXPECT_FALSE(BattleManager::getInstance().isBattle());
        EXPECT_FALSE(framework::GameLayerMgr::getInstance().isDark());
        EXPECT_FALSE(firstRunTestIsOpen("NICKNAME_SCENE"));
        EXPECT_FALSE(firstRunTestIsOpen(CmdName::Comm_Guide.name));
        EXPECT_EQ(model::CharacterManager::getInstance().getBaseData().getName(), "Maren");
        EXPECT_EQ(GuideDataProxy::getInstance().nowMainTutroialEventId, 0);
        ASSERT_TRUE(startStage(player, kFirstStage));
        ASSERT_TRUE(playBattleUntil(player, battleSettled, "the first stage's end"));
        bool won = false;
        ASSERT_TRUE(leaveResult(player, won));
        EXPECT_TRUE(player.waitFor([] { return inTown(); }, "the town"));
        std::filesystem::remove_all(dataDir);
    }
}

}  // namespace
