// The battle controller against the battle scene: what each operation does to the fighters' nodes (places,
// moves, draw orders, facings, bodies, clones), the movements it plays and the numbers it floats, and what the
// same operations answer without a screen. The battle is held at the player's first turn, so that every fighter
// stands on its place.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/BattleController.h"
#include "battle/flow/FlowFixture.h"
#include "battle/flow/HeadlessView.h"
#include "battle/flow/RoundDriver.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Typesetter.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/Effect.h"
#include "framework/effect/EffectManager.h"
#include "model/battle/BattleKeys.h"
#include "model/core/BattleEnums.h"
#include "model/core/BattleStoneType.h"
#include "model/pet/PetLocalReader.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/battle/scene/BattleEffects.h"
#include "screens/battle/scene/BattleFighterNode.h"
#include "screens/battle/scene/BattleSceneView.h"
#include "screens/battle/scene/TouchBattleLayer.h"
#include "support/Screens.h"

namespace {

using flow_test::FlowFixture;
namespace BT = model::BattleType;
namespace Color = model::BattleStoneType::colorType;

constexpr double kFrame = 1.0 / 60;

battle::BattleController& controller() {
    return battle::BattleController::getInstance();
}

class ControllerScene : public FlowFixture {
protected:
    // Heroes 1 to 3 (positions 1 to 3, in the sample heroes' bodies) against monsters at positions 1 and 2, held at
    // the player's first turn; heroes are fighters 1 to 3, monsters 4 and 5.
    void SetUp() override {
        FlowFixture::SetUp();
        framework::EffectManager::getInstance().parseEffectData();
        framework::TimerManager::getInstance().start();  // the frame steps of a flash entrance
        auto& d = engine::Director::getInstance();
        d.spriteFrames().addSheet("ui/battleui/battle_ui.plist");
        scene = engine::Scene::create();
        d.runWithScene(scene);
        flow_test::Team team;
        base::Random random(5);
        const std::vector<int> models{30021, 30022, 30023};
        for (int pos = 1; pos <= 3; ++pos) {
            team.heroes[pos] = randomHero(random, 10000 + pos);
            team.heroes[pos].record.modelId = models[static_cast<std::size_t>(pos - 1)];
        }
        team.waves.push_back({{1, 300001}, {2, 300003}});
        layer = screens::TouchBattleLayer::create({.battleType = BT::DUNGEON});
        scene->addChild(layer);
        layer->createMap(model::BattleSceneType::SINGLE, {"ui/scene/meadow_road.jpg"}, 1);
        auto setup = setupOf(team, 5, outcome);
        setup.beginPlay = [] {};
        // The player's heroes as the battle makes them from the start reply: heroes to the rules too.
        for (auto& spec : setup.allies) {
            const auto& hero = team.heroes[spec.position];
            model::BattleEncryptHeroData data;
            data.base_id = hero.record.baseId;
            data.modelId = hero.record.modelId;
            data.getEncryptAttrData().setIsEncrypt(false);
            data.getEncryptAttrData().setClientAttrs(hero.attrs);
            spec.fighter = battle::Role::create(BT::ATTACKER, data);
            spec.fighter->setCurrentHp(hero.attrs.at("hp"), false, true);
        }
        fight.emplace(std::move(setup));
        view.emplace(*layer, fight->viewRandom());
        fight->setView(*view);
        fight->setDisplay(*view);
        view->driveClock(fight->clock());
        fight->begin();
        ASSERT_TRUE(stepUntil([&] { return fight->awaitingChain(); }, 20)) << "the fighters never stood";
        ASSERT_EQ(controller().getBattleScene(), &fight->view()) << "the battle's guarded view of this scene";
    }

    void TearDown() override {
        if (fight) fight->terminate();
        fight.reset();
        view.reset();
        layer->uninit();
        layer->removeFromParent();
        FlowFixture::TearDown();
    }

    static bool stepUntil(const std::function<bool()>& done, double limit) {
        for (double t = 0; t < limit && !done(); t += kFrame)
            engine::Director::getInstance().step(kFrame);
        return done();
    }
    static void steps(double seconds) {
        for (double t = 0; t < seconds; t += kFrame)
            engine::Director::getInstance().step(kFrame);
    }
    [[nodiscard]] std::shared_ptr<screens::BattleFighterNode> node(int id) const { return layer->fighterNode(id); }
    [[nodiscard]] std::string movement(int id) const {
        return node(id)->getAnimation() ? node(id)->getAnimation()->currentMovementId() : "";
    }
    static battle::EntityBase& entity(int id) { return *battle::EntityManager::getInstance().getEntityWithID(id); }

    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<screens::TouchBattleLayer> layer;
    battle::BattleOutcome outcome;
    std::optional<battle::Battle> fight;
    std::optional<screens::BattleSceneView> view;
};

TEST_F(ControllerScene, DrawOrderAndFacingFollowTheAttackerAndItsTarget) {
    auto hero = node(1);
    auto foe = node(4);
    // Equal orders: the attacker goes one above; a target already below leaves it where it is.
    hero->setLocalZOrder(20);
    foe->setLocalZOrder(20);
    controller().setAttackerFront(1, 4);
    EXPECT_EQ(hero->localZOrder(), 21);
    foe->setLocalZOrder(5);
    controller().setAttackerFront(1, 4);
    EXPECT_EQ(hero->localZOrder(), 21);
    controller().resetFighterDepth(1);
    EXPECT_EQ(hero->localZOrder(), model::BATTLE_LAYER_Z::normalFighter[1]);
    controller().setFighterDownDepth(1);
    EXPECT_EQ(hero->localZOrder(), model::BATTLE_LAYER_Z::downFighter[1]);
    controller().setAttackerFront(1, 999);  // both must be found
    EXPECT_EQ(hero->localZOrder(), model::BATTLE_LAYER_Z::downFighter[1]);

    // A target at exactly the attacker's x counts as to its right; one to the left turns it round.
    foe->setPosition(hero->position().x, foe->position().y);
    controller().setAttackerDirection(4, 1);
    EXPECT_EQ(foe->getDirection(), BT::directionType::RIGHT);
    EXPECT_EQ(foe->getBodyScaleX(), -1);
    EXPECT_EQ(entity(4).getDirection(), BT::directionType::RIGHT);
    foe->setPosition(hero->position().x + 100, foe->position().y);
    controller().setAttackerDirection(4, 1);
    EXPECT_EQ(foe->getDirection(), BT::directionType::LEFT);
    // Standing faces the fighter home again and loops its stance.
    controller().setAttackerDirection(1, 4);
    hero->setDirection(BT::directionType::LEFT);
    controller().setStandState(1);
    EXPECT_EQ(hero->getDirection(), BT::directionType::RIGHT);
    EXPECT_EQ(movement(1), "stand");
    controller().playStandAction2(1);
    EXPECT_EQ(movement(1), "attack02_01");
}

TEST_F(ControllerScene, HurtDodgeBlinkAndFlightMoveTheBodyAndTheNode) {
    auto hero = node(1);
    auto foe = node(4);
    // Knocked back away from the other camp, set and not added; the reset brings it home and names the fighter.
    controller().playHurtAction(1, true);
    controller().playHurtAction(1, true);
    EXPECT_EQ(hero->getMainContainer()->position().x, -30);
    EXPECT_EQ(movement(1), "hurt");
    controller().playHurtAction(4, true);
    EXPECT_EQ(foe->getMainContainer()->position().x, 30);
    int reset = 0;
    controller().resetHurtAction(1, 0.1, [&](int id) { reset = id; });
    steps(0.05);
    EXPECT_GT(hero->getMainContainer()->position().x, -30);
    EXPECT_EQ(reset, 0);
    steps(0.1);
    EXPECT_EQ(hero->getMainContainer()->position().x, 0);
    EXPECT_EQ(reset, 1);
    controller().resetHurtAction(4, 0);
    EXPECT_EQ(foe->getMainContainer()->position().x, 0) << "at once for no time";

    // The dodge goes 40 back and returns.
    bool dodged = false;
    float farthest = 0;
    controller().playMissAction(4, [&] { dodged = true; });
    ASSERT_TRUE(stepUntil(
        [&] {
            farthest = std::max(farthest, foe->getMainContainer()->position().x);
            return dodged;
        },
        1));
    EXPECT_EQ(farthest, 40);
    EXPECT_EQ(foe->getMainContainer()->position().x, 0);

    // The blink lands the distance short of a target to the right, and goes back to the slot at once.
    const engine::Vec2 home = hero->position();
    bool blinked = false;
    controller().blinkEntityTo(1, 4, 50, [&] { blinked = true; });
    ASSERT_TRUE(stepUntil([&] { return blinked; }, 3));
    EXPECT_EQ(hero->position().x, foe->position().x - 50);
    EXPECT_EQ(hero->position().y, foe->position().y);
    bool back = false;
    controller().blinkEntityBack(1, [&] { back = true; });
    EXPECT_TRUE(back);
    EXPECT_EQ(hero->position().x, home.x);

    // A run to a fighter that has gone goes on at once without moving; the flight runs off the left edge.
    bool went = false;
    controller().moveFighterToTarget(1, 999, 0.2, 0, [&] { went = true; });
    EXPECT_TRUE(went);
    EXPECT_EQ(hero->position().x, home.x);
    int fled = 0;
    controller().playFleeAction(1, [&](int id) { fled = id; });
    ASSERT_TRUE(stepUntil([&] { return fled != 0; }, 1));
    EXPECT_EQ(fled, 1);
    EXPECT_EQ(hero->position().x, -100);
    EXPECT_EQ(hero->position().y, home.y);
}

TEST_F(ControllerScene, NumbersFloatOverTheFighterAndALossTheShieldTakesFloatsNothing) {
    auto foe = node(4);
    const auto texts = [&] { return foe->getInfoContainer()->children().size(); };
    const auto before = texts();
    EXPECT_FALSE(controller().updateEntityHp(4, -10));
    EXPECT_EQ(texts(), before + 1);
    entity(4).setShieldHp(500);
    EXPECT_FALSE(controller().updateEntityHp(4, -100));
    EXPECT_EQ(texts(), before + 1) << "the shield took it all";
    controller().displayTreasureText(4, 0.5);
    controller().playTargetTriggerText(4, 1);
    EXPECT_EQ(texts(), before + 3);
    controller().displayTreasureText(999, 3);  // nobody: nothing
    EXPECT_EQ(texts(), before + 3);
}

TEST_F(ControllerScene, EffectListsCompleteByTheirEffectsAndHalosFollowTheRoundsColours) {
    int done = 0;
    controller().playEffectWithEntity(1, {0, 0}, -1, [&] { ++done; });
    controller().playEffectWithEntity(1, {}, -1, [&] { ++done; });
    EXPECT_EQ(done, 2) << "nothing to wait for";
    controller().playEffectWithEntity(999, {23038}, -1, [&] { ++done; });
    steps(3);
    EXPECT_EQ(done, 2) << "an unknown fighter plays nothing and calls nothing";

    // The player's colour this round is purple: halo 10003 on each hero, endless, until it is stopped.
    fight->invokeChain({Color::PURPLE, 3, 0});
    auto& effects = framework::EffectManager::getInstance();
    const auto halo = [&](int id, int effectId) {
        const auto& n = *node(id);
        return effects.getEffect(*n.getEffectContainer(), effectId) ||
               effects.getEffect(*n.getBottomEffectContainer(), effectId);
    };
    controller().playCampSkillHonor(BT::ATTACKER);
    EXPECT_EQ(fight->roundData().getSkillHonor(BT::ATTACKER), 10003);
    for (const int id : {1, 2, 3})
        EXPECT_TRUE(halo(id, 10003)) << id;
    EXPECT_FALSE(halo(4, 10003));
    controller().stopCampSkillHonor(BT::ATTACKER);
    for (const int id : {1, 2, 3})
        EXPECT_FALSE(halo(id, 10003)) << id;
    EXPECT_EQ(fight->roundData().getSkillHonor(BT::ATTACKER), 10003) << "the stored id stays";
    EXPECT_EQ(battle::BattleController::haloFor(Color::RED), 10001);
    EXPECT_EQ(battle::BattleController::haloFor(Color::BLUE), 10002);
    EXPECT_EQ(battle::BattleController::haloFor(Color::UNIVERSAL), 10003);
}

// An effect on a hero is mirrored against the hero's facing unless it is drawn to be flipped, a foe's stands as
// drawn; a list waits for its one real effect; a group's effects stand in the middle of the targets found, facing
// by their side, and above or under the field by their record.
TEST_F(ControllerScene, EffectsFaceByTheirSideAndGroupEffectsStandInTheMiddleOfTheirTargets) {
    auto& effects = framework::EffectManager::getInstance();
    // 10009 is drawn to be flipped, 10013 is not, 10010 lies under the field.
    bool listDone = false;
    controller().playEffectWithEntity(1, {10013, 0}, -1, [&] { listDone = true; });
    EXPECT_FALSE(listDone) << "the burst is still playing";
    const auto onHero = effects.getEffect(*node(1)->getEffectContainer(), 10013);
    ASSERT_TRUE(onHero);
    EXPECT_EQ(onHero->scaleX(), -1);
    controller().playEffectWithEntity(1, {10009}, -1, {});
    EXPECT_EQ(effects.getEffect(*node(1)->getEffectContainer(), 10009)->scaleX(), 1);
    controller().playEffectWithEntity(4, {10009}, -1, {});
    EXPECT_EQ(effects.getEffect(*node(4)->getEffectContainer(), 10009)->scaleX(), 1) << "a foe's effect as drawn";
    ASSERT_TRUE(stepUntil([&] { return listDone; }, 5));

    int groupDone = 0;
    controller().playGroupEffect({10009, 10013, 10010}, {1, 3, 999}, [&] { ++groupDone; });
    const auto& top = *layer->getEffectContainer();
    const auto slash = effects.getEffect(top, 10009);
    const auto burst = effects.getEffect(top, 10013);
    const auto ring = effects.getEffect(*layer->getBottomEffectContainer(), 10010);
    ASSERT_TRUE(slash && burst && ring);
    const engine::Vec2 middle = (node(1)->position() + node(3)->position()) / 2;
    for (const auto* shown : {slash.get(), burst.get(), ring.get()}) {
        EXPECT_NEAR(shown->position().x, middle.x, 0.01);
        EXPECT_NEAR(shown->position().y, middle.y, 0.01);
    }
    EXPECT_EQ(slash->scaleX(), -1) << "over the player's side what is drawn to be flipped is mirrored";
    EXPECT_EQ(burst->scaleX(), 1);
    ASSERT_TRUE(stepUntil([&] { return groupDone > 0; }, 5));
    steps(0.1);
    EXPECT_EQ(groupDone, 1) << "once, when the last of the three has ended";
    controller().playGroupEffect({10009}, {4, 5}, [&] { ++groupDone; });
    EXPECT_EQ(effects.getEffect(top, 10009)->scaleX(), 1) << "over the foes' side everything as drawn";
}

// A straight missile starts at its record's offset from the attacker, turns to its flight, lands at its speed and
// is gone; the arcs of one volley draw their bends apart.
TEST_F(ControllerScene, MissilesFlyFromTheirOffsetToTheirMarkAndArcsBendApart) {
    namespace Trace = model::EffectMoveTraceType;
    auto& effects = framework::EffectManager::getInstance();
    const auto& top = *layer->getEffectContainer();
    // Bolt 10014: 1200 points a second, from (60, 80) off the attacker to 60 above the target.
    const engine::Vec2 from = node(4)->position();
    const engine::Vec2 to = node(1)->position();
    bool landed = false;
    controller().playEffectFlyTo(4, 1, 10014, Trace::MOVETO, [&] { landed = true; });
    const auto bolt = effects.getEffect(top, 10014);
    ASSERT_TRUE(bolt);
    EXPECT_NEAR(bolt->position().x, from.x + 60, 0.01) << "towards a hero the offset is added";
    EXPECT_NEAR(bolt->position().y, from.y + 80, 0.01);
    const float quarter = bolt->getContent()->contentSize().width / 4;
    const double dx = to.x + quarter - (from.x + 60);
    const double dy = to.y + 60 - (from.y + 80);
    // The scene turns clockwise; a missile flying at a hero is turned round.
    EXPECT_NEAR(bolt->rotation(), std::atan2(-dy, dx) * 180 / std::numbers::pi + 180, 0.01);
    EXPECT_EQ(bolt->scaleX(), 1);
    const double seconds = std::hypot(dx, dy) / 1200;
    steps(seconds - 0.05);
    EXPECT_FALSE(landed);
    ASSERT_TRUE(stepUntil([&] { return landed; }, 0.2));
    EXPECT_NEAR(bolt->position().x, to.x + quarter, 0.5);
    EXPECT_NEAR(bolt->position().y, to.y + 60, 0.5);
    EXPECT_FALSE(effects.getEffect(top, 10014)) << "the missile goes when it lands";

    int arcs = 0;
    controller().playEffectFlyTo(1, 4, 10014, Trace::CURVE, [&] { ++arcs; });
    controller().playEffectFlyTo(1, 4, 10014, Trace::CURVE, [&] { ++arcs; });
    std::vector<std::shared_ptr<engine::Node>> volley;
    for (const auto& child : top.children())
        if (auto* effect = dynamic_cast<framework::Effect*>(child.get()); effect && effect->getEffectId() == 10014)
            volley.push_back(child);
    ASSERT_EQ(volley.size(), 2U);
    EXPECT_EQ(volley[0]->position(), volley[1]->position()) << "both leave from one point";
    steps(0.15);
    EXPECT_NE(volley[0]->position(), volley[1]->position()) << "each arc draws its own bends";
    ASSERT_TRUE(stepUntil([&] { return arcs == 2; }, 3));
    EXPECT_NEAR(volley[0]->position().x, node(4)->position().x, 0.5) << "an arc ends over the target itself";
}

TEST(BattleEffects, AStraightFlightTurnsToItsMarkAndKeepsTheDefaultSpeed) {
    struct Case {
        bool towardsHero;
        float rotation, scaleX;
    };
    // Level flights of 600 points between the two sides, with nothing in the record but a zero speed.
    for (const Case& c : {Case{true, 360, 1}, Case{false, 0, -1}}) {
        const engine::Vec2 attacker{c.towardsHero ? 700.0F : 100.0F, 200};
        const engine::Vec2 target{c.towardsHero ? 100.0F : 700.0F, 100};
        const auto flight =
            screens::BattleEffects::straightFlight(attacker, target, c.towardsHero, {0, 0}, std::nullopt, 200, 0, 0);
        EXPECT_FLOAT_EQ(flight.start.y, flight.end.y) << "half of the target's 200-point body";
        EXPECT_NEAR(flight.rotation, c.rotation, 1e-3);
        EXPECT_EQ(flight.scaleX, c.scaleX);
        EXPECT_NEAR(flight.seconds, 0.2, 1e-9) << "3000 points a second";
    }
}

TEST_F(ControllerScene, AnAttackCloneSwingsBesideItsFighterAndGoesWithIt) {
    auto hero = node(1);
    bool played = false;
    controller().playAttackAction(
        1, 1, [&] { played = true; }, {}, true);
    steps(0.5);
    EXPECT_FALSE(played) << "no clone: nothing plays";

    controller().addCloneEntity(1, {600, 300}, 40);
    ASSERT_TRUE(view->hasCloneEntity(1));
    const auto clone = *view->cloneOf(1);  // kept past the clone's removal below
    EXPECT_EQ(clone->parent(), layer->getFighterLayer().get());
    EXPECT_EQ(clone->position(), (engine::Vec2{600, 300}));
    EXPECT_EQ(clone->localZOrder(), 40);
    EXPECT_LT(clone->scaleX(), 0) << "it faces as its fighter does";
    int hits = 0;
    controller().playAttackAction(
        1, 1, [&] { played = true; }, [&] { ++hits; }, true);
    EXPECT_EQ(clone->getAnimation().currentMovementId(), "attack01");
    EXPECT_EQ(movement(1), "stand") << "the fighter itself does not swing";
    ASSERT_TRUE(stepUntil([&] { return played; }, 5));
    EXPECT_LE(hits, 1);
    controller().removeCloneEntity(1);
    EXPECT_FALSE(view->hasCloneEntity(1));
    EXPECT_EQ(clone->parent(), nullptr);
    EXPECT_EQ(hero->parent(), layer->getFighterLayer().get());
}

TEST_F(ControllerScene, AModelSwapGivesTheNodeTheNewBodyStandingAndLetsGoOfTheOldFile) {
    auto& animations = framework::AnimateManager::getInstance();
    const auto ranger = animations.getFileFromEffectId(30022);
    const auto mage = animations.getFileFromEffectId(30023);
    ASSERT_NE(ranger, mage);
    EXPECT_EQ(animations.retainCount(ranger), 1) << "hero 2's body";
    EXPECT_EQ(animations.retainCount(mage), 1) << "hero 3's body";
    auto hero = node(2);
    const auto oldBody = hero->getBodyArmature();
    controller().updateEntityModel(10002, 30023);
    EXPECT_EQ(entity(2).getModelId(), 30023);
    ASSERT_TRUE(hero->getBodyArmature());
    EXPECT_NE(hero->getBodyArmature(), oldBody);
    EXPECT_EQ(movement(2), "stand");
    EXPECT_EQ(animations.retainCount(ranger), 0) << "the swapped body's file is unloaded";
    EXPECT_EQ(animations.retainCount(mage), 2);
    controller().updateEntityModel(424242, 30021);  // nobody of that base id
    EXPECT_EQ(entity(1).getModelId(), 30021);
    // The guide's transformation swaps the model the same way.
    controller().transformEntity(10003, 30021);
    EXPECT_EQ(animations.retainCount(mage), 1);
    // A fighter that leaves the scene lets go of its body's file, once.
    controller().removeEntity(2);
    controller().removeEntity(2);
    EXPECT_EQ(animations.retainCount(mage), 0);
    EXPECT_EQ(animations.retainCount(animations.getFileFromEffectId(30021)), 2);
}

TEST_F(ControllerScene, AnEffectLeftAtAFighterStaysWhereItStoodFacingItsWayUntilRemoved) {
    auto& effects = framework::EffectManager::getInstance();
    const auto hero = node(1);
    const engine::Vec2 home = hero->position();
    controller().playEffectAtFighter(1, 23062);
    const auto cloud = effects.getEffect(*layer->getFighterLayer(), 23062);
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->parent(), layer->getFighterLayer().get());
    EXPECT_EQ(cloud->position(), home);
    EXPECT_EQ(cloud->scaleX(), hero->getBodyScaleX()) << "mirrored as the hero, who faces right";
    controller().moveFighterToTarget(1, 4, 0.2, 90, {});
    steps(3);
    EXPECT_NE(hero->position(), home);
    EXPECT_EQ(cloud->position(), home) << "the cloud stays behind";
    EXPECT_TRUE(effects.getEffect(*layer->getFighterLayer(), 23062)) << "and plays on";
    controller().removeEffectAtFighter(1, 23062);
    EXPECT_FALSE(effects.getEffect(*layer->getFighterLayer(), 23062));
    EXPECT_EQ(cloud->parent(), nullptr);
    // A foe's cloud is drawn as it stands; an unknown fighter leaves none.
    controller().playEffectAtFighter(4, 23062);
    ASSERT_TRUE(effects.getEffect(*layer->getFighterLayer(), 23062));
    EXPECT_EQ(effects.getEffect(*layer->getFighterLayer(), 23062)->scaleX(), node(4)->getBodyScaleX());
    controller().removeEffectAtFighter(4, 23062);
    controller().playEffectAtFighter(99, 23062);
    EXPECT_FALSE(effects.getEffect(*layer->getFighterLayer(), 23062));
}

TEST_F(ControllerScene, ADeathFallsFadesAndLeavesTheScene) {
    int calledBack = 0;
    EXPECT_TRUE(controller().updateEntityHp(4, -1e9, true, [&](int id) { calledBack = id; }));
    EXPECT_EQ(movement(4), "dead");
    ASSERT_TRUE(stepUntil([&] { return !node(4); }, 5)) << "the fallen body stays";
    EXPECT_EQ(calledBack, 4);
    EXPECT_TRUE(entity(4).isClearNode());
    EXPECT_TRUE(fight->roundData().getDeadProcessList().empty());
    // A revival of a living fighter only calls back.
    int revived = 0;
    controller().playReviveAction(1, [&](int id) { revived = id; });
    ASSERT_TRUE(stepUntil([&] { return revived != 0; }, 1));
    EXPECT_EQ(movement(1), "stand");
}

TEST_F(ControllerScene, EntrancesPlaceAndRunTheNode) {
    auto hero = node(2);
    int entered = 0;
    controller().playStandEnterAction(2, {300, 250}, [&](int id) { entered = id; });
    EXPECT_EQ(entered, 2) << "at once";
    EXPECT_EQ(hero->position(), (engine::Vec2{300, 250}));

    entered = 0;
    controller().playRunEnterAction(2, 0.5, {-500, 250}, {350, 268}, [&](int id) { entered = id; });
    EXPECT_EQ(hero->position().x, -500);
    EXPECT_EQ(movement(2), "run");
    steps(0.25);
    EXPECT_GT(hero->position().x, -500);
    EXPECT_LT(hero->position().x, 350);
    ASSERT_TRUE(stepUntil([&] { return entered != 0; }, 1));
    EXPECT_EQ(hero->position(), (engine::Vec2{350, 268}));

    entered = 0;
    controller().playJumpEnterAction(2, 100, {350, 268}, [&](int id) { entered = id; });
    EXPECT_FALSE(hero->getBodyContainer()->isVisible());

    ASSERT_TRUE(stepUntil([&] { return entered != 0; }, 5));
    EXPECT_TRUE(hero->getBodyContainer()->isVisible());

    entered = 0;
    controller().playFlashEnterAction(2, 100, [&](int id) { entered = id; });
    EXPECT_FALSE(hero->getBodyContainer()->isVisible());
    EXPECT_FALSE(hero->getShadowContainer()->isVisible()) << "no shadow stands where no fighter is yet";
    steps(0.2);
    EXPECT_TRUE(framework::EffectManager::getInstance().getEffect(*hero->getEffectContainer(), 25000))
        << "the flash shows before the body";
    EXPECT_FALSE(hero->getShadowContainer()->isVisible());
    ASSERT_TRUE(stepUntil([&] { return entered != 0; }, 5));
    EXPECT_TRUE(hero->getBodyContainer()->isVisible());
    EXPECT_TRUE(hero->getShadowContainer()->isVisible());
}

TEST_F(ControllerScene, TheMapAndTheInterfaceAnswerTheGuidesStories) {
    controller().showMapOnly(true);
    EXPECT_FALSE(layer->getFighterLayer()->isVisible());
    EXPECT_FALSE(layer->getUILayer()->isVisible());
    // A battle that starts under the story (a replay does not wait for it) keeps its interface for afterwards.
    layer->showUI();
    EXPECT_FALSE(layer->getUILayer()->isVisible()) << "no interface over the story's dialogue";
    controller().showMapOnly(false);
    EXPECT_TRUE(layer->getFighterLayer()->isVisible());
    EXPECT_TRUE(layer->getUILayer()->isVisible());
    layer->hideUI();
    layer->showUI();
    EXPECT_TRUE(layer->getUILayer()->isVisible()) << "with the story over, the interface shows at once";
    EXPECT_EQ(controller().getPlotLayer(), layer->getPlotLayer());
    EXPECT_EQ(controller().getHeroAnimLayer(), layer->getHeroAnimLayer());
    EXPECT_EQ(controller().calcMapMovePos(100), layer->calcMapMovePos(100));
    bool moved = false;
    controller().moveMapBy(
        50, [&] { moved = true; }, 0.2);
    ASSERT_TRUE(stepUntil([&] { return moved; }, 1));
    controller().moveUI();
    EXPECT_LT(layer->getAvatarContainer()->position().x, 60) << "the portraits start off to the left";
    steps(1);
    EXPECT_EQ(layer->getAvatarContainer()->position().x, 60);
}

TEST_F(ControllerScene, TheTeamSpriteEntersByItsStarAndTheStatisticWindowOpensWhileTheBattleLasts) {
    model::PetLocalReader::getInstance().loadInProxy();
    const auto sprites = [&] { return layer->getEffectContainer()->children().size(); };
    const auto before = sprites();
    bool entered = false;
    controller().playDemonEnter(BT::ATTACKER, 0, [&] { entered = true; });
    controller().playDemonAddFC(BT::ATTACKER, 0);
    EXPECT_EQ(sprites(), before) << "no star, no bonus: nothing";
    controller().playDemonEnter(BT::ATTACKER, 1, [&] { entered = true; });
    EXPECT_GT(sprites(), before);
    ASSERT_TRUE(stepUntil([&] { return entered; }, 10));
    EXPECT_EQ(sprites(), before) << "the sprite and its backdrop leave after the entry";

    auto& windows = screens::BattleWindowManager::getInstance();
    windows.setWindowLayer(layer->getWindowLayer());
    auto& notifier = framework::Notifier::getInstance();
    notifier.dispatchCmd(CmdName::BATTLE_OPEN_STATISTIC_VIEW);
    EXPECT_FALSE(windows.isShown(model::BattleWindowType::STATISTIC_VIEW)) << "before the battle's start";
    controller().beginBattle();
    notifier.dispatchCmd(CmdName::BATTLE_OPEN_STATISTIC_VIEW);
    ASSERT_TRUE(windows.isShown(model::BattleWindowType::STATISTIC_VIEW));
    EXPECT_EQ(windows.window(model::BattleWindowType::STATISTIC_VIEW)->parent(), layer->getWindowLayer().get());
    windows.closeAllWindow();
    controller().endBattle();
    notifier.dispatchCmd(CmdName::BATTLE_OPEN_STATISTIC_VIEW);
    EXPECT_FALSE(windows.isShown(model::BattleWindowType::STATISTIC_VIEW)) << "after the player left";
}

// The cut-in and the sprite's entry count a user of their armature files each time they play; the scene lets
// every one of them go when it ends, so that the files and their sheets do not outlive the battle.
TEST_F(ControllerScene, TheCutInsAndTheSpritesEntryLetGoOfTheirFilesWithTheScene) {
    model::PetLocalReader::getInstance().loadInProxy();
    auto& animations = framework::AnimateManager::getInstance();
    const std::string backdrop = animations.getFileFromEffectId(screens::BattleEffects::kSpriteBackdrop);
    ASSERT_FALSE(backdrop.empty());
    const int backdropBefore = animations.retainCount(backdrop);
    int shown = 0;
    controller().playUpanisadEffect([&] { ++shown; });
    ASSERT_TRUE(stepUntil([&] { return shown == 1; }, 10));
    controller().playUpanisadEffect([&] { ++shown; });
    controller().playDemonEnter(BT::ATTACKER, 1);
    EXPECT_EQ(animations.retainCount(screens::BattleEffects::kCutInFile), 2);
    EXPECT_EQ(animations.retainCount(backdrop), backdropBefore + 1);
    fight->terminate();
    fight.reset();
    view.reset();
    EXPECT_EQ(animations.retainCount(screens::BattleEffects::kCutInFile), 0);
    EXPECT_FALSE(engine::ArmatureDataCache::getInstance().hasFile(screens::BattleEffects::kCutInFile));
    EXPECT_EQ(animations.retainCount(backdrop), backdropBefore);
}

TEST_F(ControllerScene, BetweenBattlesTheControllerReachesNothing) {
    fight->terminate();
    EXPECT_EQ(controller().getBattleScene(), nullptr);
    EXPECT_EQ(controller().getRoundManager(), nullptr);
    EXPECT_EQ(controller().getBattleSche(), nullptr);
    bool called = false;
    controller().playMissAction(1, [&] { called = true; });
    controller().moveMapBy(10, [&] { called = true; });
    EXPECT_FALSE(controller().updateEntityHp(1, -10));
    controller().showBattleResult();
    controller().playCampSkillHonor(BT::ATTACKER);
    steps(1);
    EXPECT_FALSE(called);
    fight.reset();
}

// A picture, among the fixture screens, of what the controller adds for a person to look at, made up in one frame
// that no battle shows at once (the battle's own picture of a clone is Journey.Battle's): the team sprite swooping
// in over its backdrop, a phantom clone swinging beside the second foe while the cloud of its strike hangs where
// the second hero stood, a hero knocked back, a loss over one foe and a treasure gain over the other.
TEST_F(ControllerScene, PicturesTheSpriteEntryAndAClone) {
    const char* assets = std::getenv("TALSUN_ASSETS");
    ASSERT_NE(assets, nullptr);
    engine::text::Typesetter::getInstance().useFonts(std::filesystem::path(assets) / "fonts");
    model::PetLocalReader::getInstance().loadInProxy();
    steps(2);         // the wave's banner has gone
    layer->hideUI();  // the field alone: this battle has no board
    controller().playDemonEnter(BT::ATTACKER, 3);
    const auto& foe = *node(5);
    controller().addCloneEntity(1, {static_cast<double>(foe.position().x) - 80, foe.position().y}, 40);
    controller().playAttackAction(1, 1, {}, {}, true);
    controller().playEffectAtFighter(2, 23062);
    controller().moveFighterToTarget(2, 4, 0.2, 90, [] { controller().playAttackAction(2, 1, {}, {}, false); });
    controller().playHurtAction(3, true);
    controller().updateEntityHp(4, -236);
    steps(0.25);
    controller().displayTreasureText(5, 3);
    steps(0.2);
    ASSERT_TRUE(
        test::saveFixtureScreen(engine::Director::getInstance().capture(), "controller_sprite_entry_and_clone"));
}

class HeadlessController : public FlowFixture {};

// Without a screen the same operations answer through the battle's clock, and a clone is only remembered.
TEST_F(HeadlessController, AnswersThroughTheBattlesClock) {
    flow_test::Team team;
    base::Random random(2);
    team.heroes[1] = randomHero(random, 20001);
    team.waves.push_back({{1, 300001}});
    battle::BattleOutcome outcome;
    auto setup = setupOf(team, 2, outcome);
    setup.beginPlay = [] {};
    battle::Battle fight(std::move(setup));
    fight.begin();
    while (!fight.awaitingChain() && fight.clock().runNext()) {
    }
    ASSERT_TRUE(fight.awaitingChain());
    auto& c = controller();
    auto& clock = fight.clock();
    std::vector<std::pair<const char*, double>> calls;
    const auto note = [&](const char* what) {
        return [&calls, &clock, what] { calls.emplace_back(what, clock.now()); };
    };
    const double start = clock.now();
    c.resetHurtAction(1, 0.08, [note](int) { note("reset")(); });
    c.playEntityFade(1, 0.3, 0.5, note("fade"));
    c.playEffectWithEntity(1, {10001}, 0, note("endless"));
    c.playRunEnterAction(1, 2.5, {-500, 340}, {380, 340}, [note](int) { note("run")(); });
    c.moveMapBy(10, note("map"), 1);
    c.playDemonEnter(BT::ATTACKER, 0, note("no star"));
    c.playStandEnterAction(1, {380, 340}, [note](int) { note("stand")(); });
    ASSERT_EQ(calls.size(), 1U) << "only the standing entrance answers at once";
    clock.advance(5000);
    const std::vector<std::pair<const char*, double>> expected{
        {"stand", start}, {"reset", start + 80}, {"fade", start + 800}, {"map", start + 1000}, {"run", start + 2500}};
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_STREQ(calls[i].first, expected[i].first);
        EXPECT_DOUBLE_EQ(calls[i].second, expected[i].second) << calls[i].first;
    }
    auto* headless = fight.headless();
    ASSERT_NE(headless, nullptr);
    c.addCloneEntity(1, {0, 0}, 1);
    EXPECT_TRUE(headless->hasCloneEntity(1));
    c.removeCloneEntity(1);
    EXPECT_FALSE(headless->hasCloneEntity(1));
    fight.terminate();
}

}  // namespace
