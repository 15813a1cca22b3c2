/*
 * Stages a short fight between two armatures: the first runs over and strikes, and 2.5 s after it
 * is back the second answers with a missile. Each step is set off by the done callback or timer of
 * the one before. lay has to be set by then, as the missile sequences play in it.
 */
#include "framework/action/ActionTest.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/Log.h"
#include "framework/TimerManager.h"
#include "framework/action/ActionManager.h"
#include "framework/effect/AnimateManager.h"

namespace framework {

namespace {
constexpr int kRangedAttackAfterMs = 2500;
}

void ActionTest::one() {
    auto scene = engine::Scene::create();
    lay = engine::Node::create();
    scene->addChild(lay);
    engine::Director::getInstance().runWithScene(scene);

    auto& animate = AnimateManager::getInstance();
    first = animate.getArmature(kFile, kFigure);
    // moveBack turns this to 1 for the way back and then to -1 again.
    first->setScaleX(-1);
    first->setPosition(200, 200);
    lay->addChild(first);
    second = animate.getArmature(kFile, kFigure);
    second->setPosition(800, 200);
    second->getAnimation().play("stand");
    lay->addChild(second);

    // The move of 500 takes the first figure from x 200 to 700, 100 points short of the second.
    const auto attacker = ActionActor::of(first);
    ActionManager::getInstance().playAction(attacker, ActionHelper::act_type::short_dis_attack, {2, 500, 0},
                                            {this, &ActionTest::onCloseAttackDone}, attacker, ActionActor::of(second));
}

void ActionTest::onCloseAttackDone(Action& /*action*/) {
    cclog("complete function");
    TimerManager::getInstance().addTimer(kRangedAttackAfterMs, {this, &ActionTest::startRangedAttack});
}

void ActionTest::startRangedAttack() {
    // The roles are swapped. The ranged stages leave these params unread and take the missile's
    // distance from the two positions.
    const auto attacker = ActionActor::of(second);
    ActionManager::getInstance().playAction(attacker, ActionHelper::act_type::long_dis_attack, {2, -500, 0},
                                            {this, &ActionTest::onRangedAttackDone}, attacker, ActionActor::of(first));
}

void ActionTest::onRangedAttackDone(Action& /*action*/) {
    cclog("This is callback function 2");
}

}  // namespace framework
