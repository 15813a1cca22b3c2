// The battle scene: whole battles of the sample tables played on screen to the same end as without one, and the
// pieces of the scene whose figures the player reads (the map's fit, the replay's portrait row, the shake, the
// hit-point bars, the floating numbers, the treasure count and the widgets).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Run.h"
#include "battle/board/BoardGems.h"
#include "battle/flow/FlowFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "framework/DisplayUtil.h"
#include "framework/FileUtils.h"
#include "framework/HelperEnums.h"
#include "framework/TimerManager.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/EffectManager.h"
#include "model/battle/BattleResultData.h"
#include "model/battle/BuffEffectVO.h"
#include "model/core/BattleEnums.h"
#include "screens/battle/board/EliminateStoneLayer.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/battle/scene/BattleAccelerateView.h"
#include "screens/battle/scene/BattleAutoPlayButton.h"
#include "screens/battle/scene/BattleFighterNode.h"
#include "screens/battle/scene/BattleFloatText.h"
#include "screens/battle/scene/BattleHitsView.h"
#include "screens/battle/scene/BattleMapView.h"
#include "screens/battle/scene/BattlePauseView.h"
#include "screens/battle/scene/BattleRoleAvatarHPNode.h"
#include "screens/battle/scene/BattleRoleAvatarNode.h"
#include "screens/battle/scene/BattleSceneView.h"
#include "screens/battle/scene/BattleTreasureView.h"
#include "screens/battle/scene/BuffAddEffect.h"
#include "screens/battle/scene/TouchBattleLayer.h"
#include "support/Screens.h"
#include "tables/ziv_effect_data.pb.h"
#include "tables/ziv_monster_data.pb.h"

namespace {

using flow_test::FlowFixture;
using screens::TouchBattleLayer;
namespace BT = model::BattleType;

constexpr double kBattleSceneTestFrame = 1.0 / 60;

// Where a node's content lies on the design screen.
engine::Rect screenBox(const engine::Node& node) {
    const engine::Size size = node.contentSize();
    const engine::Vec2 a = node.convertToWorldSpace({0, 0});
    const engine::Vec2 b = node.convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The pictures shown under a node, itself among them.
void eachShownPicture(const engine::Node& node, const std::function<void(const engine::Node&)>& visit) {
    if (!node.isVisible()) return;
    if (dynamic_cast<const engine::Sprite*>(&node) != nullptr && node.contentSize().width > 0) visit(node);
    for (const auto& child : node.children())
        eachShownPicture(*child, visit);
}

class BattleScene : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        auto& d = director();
        // Pieces made without a layer show the scene's pictures too.
        d.spriteFrames().addSheet("ui/battleui/battle_ui.plist");
        scene = engine::Scene::create();
        d.runWithScene(scene);
    }

    void TearDown() override {
        engine::Director::getInstance().setTimeScale(1);
        FlowFixture::TearDown();
    }

    std::shared_ptr<TouchBattleLayer> makeLayer(screens::TouchBattleOptions options = {}) {
        auto layer = TouchBattleLayer::create(options);
        scene->addChild(layer);
        return layer;
    }

    static void steps(double seconds) {
        for (double t = 0; t < seconds; t += kBattleSceneTestFrame)
            engine::Director::getInstance().step(kBattleSceneTestFrame);
    }

    std::shared_ptr<engine::Scene> scene;
};

// The flow moves on only from what the screen reports, so a battle shown on the scene must reach the end that the
// same battle reaches without one: every entrance, swing, projectile, death and wave reports its end on screen,
// with the sample bodies, effects and missiles.
TEST_F(BattleScene, PlaysWholeBattlesToTheHeadlessEnd) {
    framework::EffectManager::getInstance().parseEffectData();  // the bodies, and the missiles of plain shots
    for (const std::uint64_t seed : {3U, 11U, 27U, 40U}) {
        SCOPED_TRACE(seed);
        const auto team = randomTeam(seed);
        battle::BattleOutcome alone;
        {
            battle::Battle headless(setupOf(team, seed, alone));
            headless.begin();
            ASSERT_TRUE(headless.runToEnd());
        }
        battle::BattleOutcome shown;
        auto layer = makeLayer({.battleType = BT::DUNGEON, .waveTotal = static_cast<int>(team.waves.size())});
        {
            auto setup = setupOf(team, seed, shown);
            battle::Battle fight(setup);
            screens::BattleSceneView view(*layer, fight.viewRandom());
            fight.setView(view);
            fight.setDisplay(view);
            view.driveClock(fight.clock());
            engine::Director::getInstance().setTimeScale(4);  // the fastest the player can see, and more
            fight.begin();
            for (int frame = 0; frame < 60 * 60 * 10 && !fight.settled(); ++frame)
                engine::Director::getInstance().step(kBattleSceneTestFrame);
            ASSERT_TRUE(fight.settled()) << "the battle on screen waits for something that never reports";
            // What was on the field comes off it with the battle.
            fight.terminate();
        }
        // The same result over the same waves. Hit points left may differ by a hit: a fighter whose turn or next
        // hit comes while it still reacts settles that reaction first, and the screen's movements last longer
        // than the headless spans, so such overlaps fall otherwise.
        EXPECT_EQ(shown.result, alone.result);
        EXPECT_EQ(shown.waves, alone.waves);
        layer->uninit();
        layer->removeFromParent();
    }
}

TEST_F(BattleScene, FighterNodesStandWhereTheirSideStandsAndFaceTheOtherSide) {
    const auto team = randomTeam(5);
    battle::BattleOutcome outcome;
    auto layer = makeLayer({.battleType = BT::DUNGEON});
    battle::Battle fight(setupOf(team, 5, outcome));
    screens::BattleSceneView view(*layer, fight.viewRandom());
    fight.setView(view);
    fight.setDisplay(view);
    view.driveClock(fight.clock());
    fight.begin();
    steps(0.1);
    EXPECT_EQ(layer->avatars().size(), team.heroes.size());
    for (const auto& [id, fighter] : battle::EntityManager::getInstance().getEntityDict()) {
        auto node = layer->fighterNode(id);
        ASSERT_TRUE(node) << id;
        const bool ally = fighter->getEntityType() == BT::ATTACKER;
        EXPECT_EQ(node->getBodyScaleX(), ally ? -1 : 1) << "allies face right, enemies left";
        EXPECT_EQ(ally ? layer->getFighterPos(id).x < 480 : layer->getFighterPos(id).x > 480, true) << id;
    }
    fight.terminate();
    layer->uninit();
}

// Every figure that a battle can field, standing at the outer places of either side, is drawn whole on the
// screen: a figure as it faces the other side (its back, and a wyrm's tail, towards its own edge), a monster's at
// a boss's size when the monster table makes it one.
TEST_F(BattleScene, EveryFigureStandsWholeOnTheScreenAtTheOuterPlaces) {
    framework::EffectManager::getInstance().parseEffectData();
    auto& effects = framework::EffectManager::getInstance();
    auto& animations = framework::AnimateManager::getInstance();
    const auto monsters = framework::FileUtils::loadConfigTable<tbl::ziv_monster_data>();
    std::map<int, float> scaleOf;  // model id -> the largest scale a battle draws it at
    // Every character model (heroes, the lead in either sex, outfits, monsters) at its own size...
    const auto models = framework::FileUtils::loadConfigTable<tbl::ziv_effect_data>();
    for (const auto& row : models.effect_rows())
        if (row.type() == static_cast<int>(framework::EffectType::Action)) scaleOf[row.id()] = 1.0F;
    // ...and a boss's model at a boss's.
    for (const auto& row : monsters.base_info_rows()) {
        const float scale = row.type() == static_cast<int>(framework::Helper::monsterType::BOSS) ? 1.2F : 1.0F;
        scaleOf[row.animat_res_id()] = std::max(scaleOf[row.animat_res_id()], scale);
    }
    float back = 0;  // the furthest any figure reaches behind its feet, towards its own edge
    int widest = 0;
    for (const auto& [modelId, scale] : scaleOf) {
        if (!effects.getActionData(modelId)) continue;
        auto body = animations.getArmatureFromEffectId(modelId);
        ASSERT_TRUE(body) << modelId;
        body->setScale(scale);
        // Figures that do not stand on the field (the team sprite flies over it) are not fielded.
        const auto movements = body->getAnimation().movementNames();
        if (std::find(movements.begin(), movements.end(), "stand") == movements.end()) {
            animations.releaseArmature(animations.getFileFromEffectId(modelId));
            continue;
        }
        body->setBoneShown("shadow", false);  // the scene draws the shadow itself, under the feet
        scene->addChild(body);
        body->getAnimation().play("stand");
        const int frames = std::max(1, body->getAnimation().durationFrames());
        for (int frame = 0; frame < frames; frame += 4) {
            // A monster faces left unmirrored: what it has behind it lies right of its feet.
            const float reach = body->partsBounds().maxX() * scale * static_cast<float>(model::FIGHTER_SCALE);
            if (reach > back) {
                back = reach;
                widest = modelId;
            }
            body->getAnimation().step(4);
        }
        body->removeFromParent();
        animations.releaseArmature(animations.getFileFromEffectId(modelId));
    }
    ASSERT_GT(back, 0);
    for (std::size_t place = 1; place <= 6; ++place) {
        EXPECT_LE(model::MONSTER_POSITION[place].x + back, 960) << "model " << widest << " at enemy place " << place;
        EXPECT_GE(model::ROLE_POSITION[place].x - back, 0) << "model " << widest << " at ally place " << place;
    }
    RecordProperty("widest_back", std::to_string(back));
    std::printf("the widest figure, model %d, reaches %.1f behind its feet\n", widest, static_cast<double>(back));
}

// A monster whose record names an aura wears it from its placing, played as any effect on a fighter is: on the
// layer of the node that the effect's record asks for, as often as the record says.
TEST_F(BattleScene, AMonsterWithAnAuraWearsItFromItsPlacing) {
    constexpr int kAura = 10005;  // a sparkle over the body, played once
    framework::EffectManager::getInstance().parseEffectData();
    const auto team = randomTeam(5);
    // The records of this battle's monsters, as the monster table would give them with an aura.
    auto& monsters = model::MonsterManager::getInstance();
    for (const auto& [position, baseId] : team.waves.front())
        const_cast<model::MonsterInfo*>(monsters.getBaseInfo(baseId))->despot_effect = kAura;

    battle::BattleOutcome outcome;
    auto layer = makeLayer({.battleType = BT::DUNGEON});
    battle::Battle fight(setupOf(team, 5, outcome));
    screens::BattleSceneView view(*layer, fight.viewRandom());
    fight.setView(view);
    fight.setDisplay(view);
    view.driveClock(fight.clock());
    fight.begin();
    auto& effects = framework::EffectManager::getInstance();
    int auras = 0;
    for (const auto& [id, fighter] : battle::EntityManager::getInstance().getEntityDict()) {
        auto node = layer->fighterNode(id);
        if (!node) continue;
        const bool monster = fighter->getFighterType() == BT::MONSTER;
        const auto aura = effects.getEffect(*node->getEffectContainer(), kAura);
        EXPECT_EQ(aura != nullptr, monster) << id;
        EXPECT_FALSE(effects.getEffect(*node->getBottomEffectContainer(), kAura)) << id;
        if (aura) {
            EXPECT_NE(aura->getLoop(), 0) << "played for ever";
        }
        auras += monster ? 1 : 0;
    }
    EXPECT_GT(auras, 0);
    fight.terminate();
    layer->uninit();
}

// The battle waits for the end of a fighter's swing, entrance or fall. A flinch or a stand asked for meanwhile (a
// hit landing on an attacker, the end of its reaction) would cut that movement off and its end would never come:
// the loop follows the movement instead, and a falling fighter neither flinches nor stands up.
TEST_F(BattleScene, AFighterHitDuringAnAwaitedMovementStillReportsItsEnd) {
    framework::EffectManager::getInstance().parseEffectData();
    flow_test::Team team;
    base::Random random(4);
    team.heroes[1] = randomHero(random, 10001);
    team.heroes[1].record.modelId = 30021;
    team.waves.push_back({{1, 300001}});
    battle::BattleOutcome outcome;
    auto layer = makeLayer({.battleType = BT::DUNGEON});
    battle::Battle fight(setupOf(team, 4, outcome));
    screens::BattleSceneView view(*layer, fight.viewRandom());
    fight.setView(view);
    fight.setDisplay(view);
    fight.begin();  // the battle's clock stands still: only what the test asks for moves
    int hero = 0;
    int monster = 0;
    for (const auto& [id, fighter] : battle::EntityManager::getInstance().getEntityDict())
        (fighter->getEntityType() == BT::ATTACKER ? hero : monster) = id;
    ASSERT_TRUE(layer->fighterNode(hero) && layer->fighterNode(monster));
    auto* animation = layer->fighterNode(hero)->getAnimation();
    ASSERT_NE(animation, nullptr);
    const auto runUntil = [](const bool& done) {
        for (double t = 0; t < 5 && !done; t += kBattleSceneTestFrame)
            engine::Director::getInstance().step(kBattleSceneTestFrame);
        return done;
    };

    bool swung = false;
    view.playAttackAction(
        hero, 1, [&] { swung = true; }, {}, false);
    steps(0.1);
    view.playHurtAction(hero, true);
    view.playStandAction(hero);
    EXPECT_EQ(animation->currentMovementId(), "attack01") << "the swing goes on";
    EXPECT_EQ(layer->fighterNode(hero)->getMainContainer()->position().x, -30) << "the knock-back still shows";
    ASSERT_TRUE(runUntil(swung)) << "the swing reports its end";
    EXPECT_EQ(animation->currentMovementId(), "stand") << "the stand asked for meanwhile follows the swing";
    EXPECT_TRUE(animation->isPlaying());

    view.playHurtAction(hero, false);
    EXPECT_EQ(animation->currentMovementId(), "hurt") << "with nothing awaited the flinch is at once";

    auto* falling = layer->fighterNode(monster)->getAnimation();
    ASSERT_NE(falling, nullptr);
    bool fell = false;
    view.playDeadMovement(monster, [&] { fell = true; });
    steps(0.1);
    view.playHurtAction(monster, false);
    EXPECT_EQ(falling->currentMovementId(), "dead");
    ASSERT_TRUE(runUntil(fell)) << "the fall reports its end";
    EXPECT_EQ(falling->currentMovementId(), "dead") << "a fallen fighter stays down";
    fight.terminate();
    layer->uninit();
}

TEST_F(BattleScene, ReplayHasNoControlsOfItsOwnAndCentresItsPortraits) {
    auto normal = makeLayer({.battleType = BT::DUNGEON});
    EXPECT_TRUE(normal->pauseButton());
    EXPECT_TRUE(normal->autoButton());
    auto treasure = makeLayer({.battleType = BT::DUNGEON, .treasureItemType = 1});
    EXPECT_FALSE(treasure->pauseButton()) << "a treasure dungeon has no pause";
    EXPECT_TRUE(treasure->treasureView());
    auto arena = makeLayer({.battleType = BT::ARENA, .plot = true});
    EXPECT_FALSE(arena->pauseButton());
    EXPECT_FALSE(arena->autoButton());
    EXPECT_FALSE(arena->speedButton());

    auto replay = makeLayer({.observe = true, .battleType = BT::DUNGEON});
    EXPECT_FALSE(replay->pauseButton());
    EXPECT_FALSE(replay->autoButton());
    EXPECT_TRUE(replay->speedButton());
    EXPECT_TRUE(replay->exitButton());
    replay->onAutoPlay(true);  // touches nothing

    std::vector<std::shared_ptr<battle::EntityBase>> keep;
    for (int i = 1; i <= 4; ++i) {
        base::Random random(i);
        auto hero = makeHero(randomHero(random, 20000 + i));
        hero->setFighterId(i);
        hero->setTeamIndex(i);
        replay->setSelfTeam(i, *hero);
        keep.push_back(hero);
    }
    replay->updateAvatarPos();
    const std::vector<float> xs{314.5F, 429.5F, 544.5F, 659.5F};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(replay->avatars().at(i)->position().x, xs[static_cast<std::size_t>(i - 1)]);
        EXPECT_FLOAT_EQ(replay->avatars().at(i)->position().y, 125);
    }
    // Those are the portraits' centres: the row stands in the middle of its panel.
    const engine::Rect row = screenBox(*replay->avatars().at(1)).united(screenBox(*replay->avatars().at(4)));
    EXPECT_NEAR(row.center().x, 487, 1);

    // Every control, caption and panel of either set-up lies wholly on the screen (the replay's mark among them).
    auto full = makeLayer({.battleType = BT::DUNGEON, .treasureItemType = 1, .showAccelerate = true});
    full->showRoundView();
    for (auto* layer : {full.get(), replay.get()}) {
        layer->showUI();
        eachShownPicture(*layer->getUILayer(), [](const engine::Node& picture) {
            const engine::Rect box = screenBox(picture);
            EXPECT_TRUE(box.minX() >= -0.5F && box.maxX() <= 960.5F && box.minY() >= -0.5F && box.maxY() <= 640.5F)
                << picture.name() << " at " << box.minX() << ", " << box.minY() << " to " << box.maxX() << ", "
                << box.maxY();
        });
    }
}

TEST_F(BattleScene, MapCoversTheScreenUndistorted) {
    struct Case {
        engine::Size pixels;
        float scale, ratio, homeX;
    };
    for (const Case& c : {Case{{960, 540}, 0.9375F, 1, 0}, Case{{800, 600}, 0.97561F, 1.2488F, -99.5F}}) {
        const auto g = TouchBattleLayer::mapGeometry(c.pixels, {1, 1});
        EXPECT_NEAR(g.scale, c.scale, 1e-4);
        EXPECT_NEAR(g.ratio, c.ratio, 1e-4);
        EXPECT_NEAR(g.home.x, c.homeX, 0.05);
    }
}

TEST_F(BattleScene, ScrollingMapKeepsTheShownTileAndTheNext) {
    auto map = screens::BattleMapView::create();
    map->setCrossType(model::BattleSceneType::SCROLL);
    map->setScenePathList({"ui/scene/meadow_road.jpg", "ui/scene/darkwood.jpg", "ui/scene/sunken_ruins.jpg"});
    map->setSceneIndex(1);
    ASSERT_TRUE(map->currentTile());
    ASSERT_TRUE(map->preloadedTile());
    EXPECT_GT(map->preloadedTile()->position().x, 0) << "the next wave's tile lies to the right";
    map->setSceneIndex(2);
    EXPECT_TRUE(map->preloadedTile());
    map->setSceneIndex(3);
    EXPECT_FALSE(map->preloadedTile()) << "nothing after the last wave";
    map->setSceneIndex(4);
    EXPECT_EQ(map->currentSceneIndex(), 3);
    EXPECT_EQ(map->getNumMapTile(), 3);

    auto single = screens::BattleMapView::create();
    single->setCrossType(model::BattleSceneType::SINGLE);
    single->setScenePathList({"ui/scene/meadow_road.jpg", "ui/scene/darkwood.jpg"});
    single->setSceneIndex(1);
    const auto first = single->currentTile();
    single->setSceneIndex(2);
    EXPECT_EQ(single->currentTile(), first);
    EXPECT_EQ(single->getNumMapTile(), 1);
}

// A replacing map swaps its tile only for another file, and a map of one tile never moves; a scrolling map glides
// no further than the wave shown allows, and a glide to a wave's place puts its tile where the first one stood.
TEST_F(BattleScene, TheMapMovesOnlyAsFarAsItsTilesReach) {
    auto layer = makeLayer();
    layer->createMap(model::BattleSceneType::REPLACE,
                     {"ui/scene/meadow_road.jpg", "ui/scene/meadow_road.jpg", "ui/scene/darkwood.jpg"}, 1);
    auto map = layer->getMapNode();
    const engine::Vec2 home = map->position();
    const auto first = map->currentTile();
    map->setSceneIndex(2);
    EXPECT_EQ(map->currentTile(), first) << "the same file keeps its tile";
    map->setSceneIndex(3);
    EXPECT_NE(map->currentTile(), first);
    EXPECT_EQ(first->parent(), nullptr) << "the tile it replaces is gone";
    int moved = 0;
    const auto counted = [&] { ++moved; };
    layer->moveMapTo(500, counted, 0.1);
    layer->moveMapBy(300, counted, 0.1);
    steps(0.3);
    EXPECT_EQ(moved, 2);
    EXPECT_EQ(map->position(), home);
    layer->clearMap();
    EXPECT_FALSE(layer->getMapNode());

    layer->createMap(model::BattleSceneType::SCROLL,
                     {"ui/scene/meadow_road.jpg", "ui/scene/darkwood.jpg", "ui/scene/sunken_ruins.jpg"}, 1);
    map = layer->getMapNode();
    auto& display = framework::DisplayUtil::getInstance();
    const double ratio = TouchBattleLayer::mapGeometry(display.frameSize, display.viewScale).ratio;
    const double width = display.visibleSize.width;
    const auto at = [&](double g) { return static_cast<float>(home.x - g * ratio); };
    layer->moveMapTo(-200, {}, 0.1);
    steps(0.2);
    EXPECT_FLOAT_EQ(map->position().x, home.x) << "no further back than the first wave";
    layer->moveMapTo(5 * width, {}, 0.1);
    steps(0.2);
    EXPECT_NEAR(map->position().x, at(width), 0.01) << "in wave 1, no further than wave 2's place";
    map->setSceneIndex(2);
    map->setSceneIndex(3);
    layer->moveMapTo(5 * width, {}, 0.1);
    steps(0.2);
    EXPECT_NEAR(map->position().x, at(2 * width), 0.01) << "in the last wave, no further than its own place";
    EXPECT_NEAR(map->currentTile()->convertToWorldSpace({0, 0}).x, home.x, 0.5);
    EXPECT_EQ(map->position().y, home.y);
    layer->clearMap();
}

// The map's fit is worked out in each run from that run's screen: a restart on a window of another size fits the
// map to the new one.
TEST_F(BattleScene, EachRunFitsTheMapToItsOwnScreen) {
    const auto mapScaleInRun = [](engine::Size pixels, engine::Vec2 viewScale) {
        base::Run inner;
        auto& d = engine::Director::getInstance();
        d.open({});
        auto& display = framework::DisplayUtil::getInstance();
        display.frameSize = pixels;
        display.viewScale = viewScale;
        auto shown = engine::Scene::create();
        d.runWithScene(shown);
        auto layer = TouchBattleLayer::create({});
        shown->addChild(layer);
        layer->createMap(model::BattleSceneType::SINGLE, {"ui/scene/meadow_road.jpg"}, 1);
        const engine::Vec2 scale{layer->getMapNode()->scaleX(), layer->getMapNode()->scaleY()};
        layer->clearMap();
        layer->uninit();
        return scale;
    };
    for (const engine::Size pixels : {engine::Size{800, 600}, engine::Size{1920, 1080}}) {
        const engine::Vec2 viewScale{pixels.width / 960, pixels.height / 640};
        const auto want = TouchBattleLayer::mapGeometry(pixels, viewScale).viewScale;
        const auto got = mapScaleInRun(pixels, viewScale);
        EXPECT_NEAR(got.x, want.x, 1e-4) << pixels.width;
        EXPECT_NEAR(got.y, want.y, 1e-4) << pixels.width;
    }
}

TEST_F(BattleScene, ShakeMovesTheSceneUpAndDownAndBackHome) {
    auto layer = makeLayer();
    layer->shakeScreen(2);
    float lowest = 0;
    float highest = 0;
    for (double t = 0; t < 0.71; t += kBattleSceneTestFrame) {
        engine::Director::getInstance().step(kBattleSceneTestFrame);
        lowest = std::min(lowest, layer->getSceneLayer()->position().y);
        highest = std::max(highest, layer->getSceneLayer()->position().y);
        EXPECT_EQ(layer->getSceneLayer()->position().x, 0);
    }
    EXPECT_LT(lowest, -6);
    EXPECT_GT(highest, 6);
    steps(0.1);
    EXPECT_EQ(layer->getSceneLayer()->position(), (engine::Vec2{0, 0}));
    layer->shakeScreen(0);
    EXPECT_EQ(layer->getSceneLayer()->runningActionCount(), 0U);
}

TEST_F(BattleScene, HitPointBarTrailsTheLossAndDrainsTheShieldFirst) {
    auto bar = screens::BattleRoleAvatarHPNode::create();
    scene->addChild(bar);
    bar->initHp(100, 100);
    bar->updateHp(25);
    EXPECT_EQ(bar->skinName(), "bui_hp_red.png");
    EXPECT_FLOAT_EQ(bar->hpBarPercent(), 25);
    EXPECT_NEAR(bar->hpBar()->contentSize().width, 0.25 * screens::BattleRoleAvatarHPNode::barWidth(), 0.01)
        << "the bar shows the left quarter of its picture";
    steps(0.4);
    EXPECT_TRUE(bar->trailBar()->isVisible());
    EXPECT_FLOAT_EQ(bar->trailBar()->scaleX(), 1) << "the lost part stays for half a second";
    steps(0.4);
    EXPECT_NEAR(bar->trailBar()->scaleX(), 0.25, 1e-3);
    EXPECT_FALSE(bar->trailBar()->isVisible());

    bar->updateHp(30);
    EXPECT_EQ(bar->skinName(), "bui_hp_green.png") << "exactly 30 per cent is green";
    bar->updateHp(-5);
    EXPECT_FLOAT_EQ(bar->hpBarPercent(), 0);

    auto head = screens::BattleRoleAvatarHPNode::create();
    scene->addChild(head);
    head->initHp(100, 100);
    head->initShieldHp(200);
    EXPECT_TRUE(head->shieldFrame()->isVisible());
    head->updateShieldHp(0);
    head->updateHp(0);
    EXPECT_TRUE(head->isShieldTransition());
    EXPECT_FALSE(head->trailBar()->isVisible()) << "the trail waits for the shield to drain";
    steps(0.3);
    EXPECT_FALSE(head->shieldFrame()->isVisible());
    EXPECT_TRUE(head->trailBar()->isVisible());
}

TEST_F(BattleScene, FloatingNumbersPickTheirFontAndSign) {
    struct Case {
        double number;
        bool crit, total;
        std::string text, image;
    };
    for (const Case& c : {Case{-1234, true, false, ":1234", "ui/digit/bui_crit_num.png"},
                          Case{-500, true, true, ":500", "ui/digit/bui_total_damage_num.png"},
                          Case{250, false, true, ";250", "ui/digit/bui_gain_num.png"},
                          Case{-12.7, false, false, ":12", "ui/digit/bui_damage_num.png"}}) {
        auto label = screens::BattleFloatText::getNumSkin(c.number, c.crit, c.total);
        EXPECT_EQ(label->string(), c.text);
        EXPECT_EQ(label->strip(), c.image);
    }
    EXPECT_EQ(screens::BattleFloatText::treasureString(0.5), ";0.5");
    EXPECT_EQ(screens::BattleFloatText::treasureString(3), ";3");
    EXPECT_EQ(screens::BattleFloatText::treasureString(0), ";0.0");
    EXPECT_FALSE(screens::BattleFloatText::triggerText(3));

    auto node = screens::BattleFighterNode::create();
    node->setDefaultBodyHeight(150);
    scene->addChild(node);
    auto layer = makeLayer();
    layer->displayHurtNum({.node = node, .hurtNum = -40, .rep = 2});
    layer->displayHurtNum({.node = node, .hurtNum = 0});
    EXPECT_EQ(node->getInfoContainer()->children().size(), 3U) << "the head bar and two copies";
    steps(1.0);
    EXPECT_EQ(node->getInfoContainer()->children().size(), 1U) << "texts remove themselves";
}

// A long number over a fighter near the side of the screen is moved in so far that it stays whole at the top of its
// rise, where it is largest; one over a fighter in the field rises straight over it.
TEST_F(BattleScene, AFloatingNumberStaysWholeOnTheScreenAtEitherSide) {
    framework::DisplayUtil::getInstance().init();
    auto layer = makeLayer();
    struct Case {
        float x;
        bool moved;
    };
    for (const Case& c : {Case{50, true}, Case{480, false}, Case{910, true}}) {
        auto node = screens::BattleFighterNode::create();
        node->setDefaultBodyHeight(150);
        node->setPosition(c.x, 340);
        scene->addChild(node);
        layer->displayHurtNum({.node = node, .hurtNum = -37864, .isCrit = true});
        const auto text = node->getInfoContainer()->children().back();
        EXPECT_EQ(text->position().x != 0, c.moved) << c.x;
        steps(screens::BattleFloatText::kRise + 0.05);
        ASSERT_NEAR(text->scaleX(), screens::BattleFloatText::kGrowTo, 0.01) << "at the top of its rise";
        int pictures = 0;
        std::function<void(const engine::Node&)> visit = [&](const engine::Node& shown) {
            if (!shown.isVisible()) return;
            if (shown.contentSize().width > 0) {
                ++pictures;
                const engine::Rect box = screenBox(shown);
                EXPECT_GE(box.minX(), 0) << c.x;
                EXPECT_LE(box.maxX(), 960) << c.x;
            }
            for (const auto& child : shown.children())
                visit(*child);
        };
        visit(*text);
        EXPECT_GT(pictures, 0);
        steps(1);
        node->removeFromParent();
    }
}

// A buff taken in an action pops up over the fighter: a benign one rises, any other sinks, the picture of what
// changed shows once the move ends and the pop-up goes a second later; only damage reduction shows a number, a
// rate in ten-thousandths as whole per cent rounded up.
TEST_F(BattleScene, ABuffPopUpRisesOrSinksAndOnlyDamageReductionShowsItsValue) {
    auto node = screens::BattleFighterNode::create();
    node->setDefaultBodyHeight(150);
    scene->addChild(node);
    auto layer = makeLayer();
    const auto popUp = [&](int nature, std::optional<std::string> attr, int argType, double arg) {
        model::BuffEffectVO buff;
        buff.nature = nature;
        buff.addEffectId = 2;
        buff.attrType = std::move(attr);
        buff.argType = argType;
        buff.attrArg = arg;
        layer->displayAddBuffEffect(*node, buff);
        return std::dynamic_pointer_cast<screens::BuffAddEffect>(node->getInfoContainer()->children().back());
    };
    namespace Nature = model::BuffNatureType;
    namespace Arg = model::BuffArgType;
    const char* reduce = model::BuffType::property::REDUCE_HARM;

    const auto guard = popUp(Nature::BENIGN, reduce, Arg::PERCENT, 1550);
    ASSERT_TRUE(guard);
    ASSERT_TRUE(guard->value());
    EXPECT_EQ(guard->value()->string(), "16");
    EXPECT_EQ(guard->position().y, 150);
    EXPECT_FALSE(guard->property()->isVisible());
    const auto curse = popUp(Nature::MALIGNANT, reduce, Arg::VALUE, 1);
    ASSERT_TRUE(curse && curse->value());
    EXPECT_EQ(curse->value()->string(), "1") << "a value stands as it is";
    EXPECT_EQ(curse->position().y, 230);
    const auto weak = popUp(Nature::MALIGNANT, std::string("atk"), Arg::PERCENT, 2000);
    ASSERT_TRUE(weak);
    EXPECT_FALSE(weak->value());

    steps(0.55);
    EXPECT_NEAR(guard->position().y, 230, 0.01);
    EXPECT_NEAR(curse->position().y, 150, 0.01);
    EXPECT_TRUE(guard->property()->isVisible());
    steps(1.0);
    for (const auto& shown : {guard, curse, weak})
        EXPECT_EQ(shown->parent(), nullptr) << "gone after a second and a half";
}

TEST_F(BattleScene, TreasureCountsUpInFourSteps) {
    EXPECT_EQ(screens::BattleTreasureView::numberText(2.1), "2.1");
    EXPECT_EQ(screens::BattleTreasureView::numberText(175), "175");
    framework::TimerManager::getInstance().start();  // the client starts the timers at boot
    auto view = screens::BattleTreasureView::create();
    scene->addChild(view);
    view->addTreasure(3);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        engine::Director::getInstance().step(kBattleSceneTestFrame);
        const auto& text = view->label()->text();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "0.7", "1.4", "2.1", "3"}));
    EXPECT_FALSE(view->isUpdating());
    view->dispose();
}

TEST_F(BattleScene, ControlsShowOnlyWhatTheManagerAnnounces) {
    auto layer = makeLayer({.battleType = BT::DUNGEON, .showAccelerate = true});
    int asked = 0;
    std::vector<bool> pauses;
    layer->setRequests({.reqPause = [&](bool p) { pauses.push_back(p); }, .reqAccelerate = [&] { ++asked; }});
    layer->onAccelerate(5);
    EXPECT_EQ(layer->speedButton()->shownSpeed(), 3);
    layer->onAutoPlay(true);
    EXPECT_EQ(layer->autoButton()->isAutoPlay(), true);
    layer->onPause(true);
    ASSERT_TRUE(layer->pauseView());
    EXPECT_EQ(layer->pauseView()->parent(), layer->getPauseLayer().get());
    layer->onPause(false);
    EXPECT_EQ(layer->pauseView()->parent(), nullptr) << "kept for the next pause";

    layer->showHitsView(1, 2);
    ASSERT_TRUE(layer->hitsView());
    EXPECT_TRUE(layer->hitsView()->isVisible());
    steps(0.5);
    const auto autoBox = layer->autoButton()->worldBoundingBox();
    for (const auto& part : layer->hitsView()->children())
        EXPECT_FALSE(part->worldBoundingBox().intersects(autoBox)) << "the hit counter covers the auto button";
    layer->showHitsView(2, 2);
    steps(0.9);
    EXPECT_TRUE(layer->hitsView()->isVisible());
    steps(0.3);
    EXPECT_FALSE(layer->hitsView()->isVisible()) << "hidden a second after the last hit";
}

// The pictures of the battle for a person to look at: heroes in their bodies against monsters and a boss on a
// backdrop, in the middle of an attack with its number rising; the ultimate's cut-in; the pause window.
TEST_F(BattleScene, PicturesAnAttackTheCutInAndThePause) {
    const char* assets = std::getenv("TALSUN_ASSETS");
    ASSERT_NE(assets, nullptr);
    engine::text::Typesetter::getInstance().useFonts(std::filesystem::path(assets) / "fonts");
    framework::EffectManager::getInstance().parseEffectData();
    flow_test::Team team;
    base::Random random(8);
    const std::vector<int> models{30021, 30022, 30023, 30024};  // the bodies of the sample heroes 10001 to 10004
    for (int pos = 1; pos <= 4; ++pos) {
        team.heroes[pos] = randomHero(random, 10000 + pos);
        team.heroes[pos].record.modelId = models[static_cast<std::size_t>(pos - 1)];
    }
    // A boss's wave as the campaign fields it: the Lich Queen in the middle of the back row, two of her court
    // before her.
    team.waves.push_back({{3, 300020}, {1, 300012}, {2, 300015}});
    battle::BattleOutcome outcome;
    auto layer = makeLayer({.battleType = BT::DUNGEON, .showAccelerate = true});
    layer->createMap(model::BattleSceneType::SINGLE, {"ui/scene/meadow_road.jpg"}, 1);
    // The board full of stones, as every fought battle shows it.
    board_test::FakeGems gems;
    gems.initial = board_test::layout("PRBBRP", "RBPRBPR", "BPRRPB");
    base::Random boardRandom(21);
    auto board = screens::EliminateStoneLayer::create(gems, boardRandom);
    layer->setBoard(board);
    board->board().enterBattle();
    auto setup = setupOf(team, 8, outcome);
    // Red chains only: the battle plays no cut-in of its own over the one pictured below.
    setup.chain = [](int, int) { return battle::GemColorData{flow_test::Color::RED, 6, 0}; };
    battle::Battle fight(std::move(setup));
    screens::BattleSceneView view(*layer, fight.viewRandom());
    fight.setView(view);
    fight.setDisplay(view);
    view.driveClock(fight.clock());
    fight.begin();
    layer->showUI();
    layer->showRoundView();
    auto& d = engine::Director::getInstance();
    const auto stepUntil = [&](const std::function<bool()>& done, double limit) {
        for (double t = 0; t < limit && !done(); t += kBattleSceneTestFrame)
            d.step(kBattleSceneTestFrame);
        return done();
    };
    // A number over a fighter: the info container holds the head bar and the text.
    const auto numberShown = [&] {
        for (const auto& [id, fighter] : battle::EntityManager::getInstance().getEntityDict()) {
            if (auto node = layer->fighterNode(id); node && node->getInfoContainer()->children().size() > 1)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(stepUntil(numberShown, 30)) << "no attack landed in half a minute";
    steps(0.12);
    ASSERT_TRUE(test::saveScreen(d.capture(), "battle_attack_in_motion"));

    bool cutInEnded = false;
    view.playUpanisadEffect([&] { cutInEnded = true; });
    steps(0.5);
    ASSERT_TRUE(test::saveScreen(d.capture(), "battle_cutin_in_motion"));
    EXPECT_TRUE(stepUntil([&] { return cutInEnded; }, 5)) << "the cut-in reports its end";

    layer->onPause(true);
    steps(0.1);
    ASSERT_TRUE(test::saveScreen(d.capture(), "battle_pause"));
    layer->onPause(false);
    fight.terminate();
    layer->clearMap();
    layer->uninit();
}

// The closing windows go to the battle's own window layer, and the layer's teardown closes them.
TEST_F(BattleScene, ClosingWindowsOpenOnTheWindowLayerAndCloseWithIt) {
    auto layer = makeLayer({.battleType = BT::DUNGEON});
    model::BattleResultData result;
    layer->displayFailLayer(result);
    auto& windows = screens::BattleWindowManager::getInstance();
    ASSERT_TRUE(windows.isShown(model::BattleWindowType::FAIL_VIEW));
    EXPECT_EQ(windows.window(model::BattleWindowType::FAIL_VIEW)->parent(), layer->getWindowLayer().get());
    layer->uninit();
    EXPECT_FALSE(windows.isShown(model::BattleWindowType::FAIL_VIEW));
}

}  // namespace
