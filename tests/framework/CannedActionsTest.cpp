/*
 * Plays ready-made fighter actions on a real armature and checks them at chosen moments of
 * simulated time. The simple fixture puts one knight in the container and wraps it as an actor;
 * the staged one loads the effect table and adds a defender 500 to the right. Single actions are
 * run directly on nodes, while staged attacks go through the action manager, which keeps the
 * current action for each target node. The checkpoints lie a little before or after the moment a
 * phase ends, so changing a duration means working out the later ones again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectFixture.h"
#include "LogCapture.h"
#include "engine/action/Actions.h"
#include "framework/action/Act_Factory.h"
#include "framework/action/ActionManager.h"
#include "framework/action/ActionTest.h"
#include "framework/effect/AnimateManager.h"

namespace {

namespace Act = framework::Act_Factory;
using framework::ActionHelper::act_type;

constexpr char kFigureFile[] = "ui/effects/knight/knight.ExportJson";

// A fighter of the battle scene as the actions see it: a body inside a main container inside its node.
class StubFighter final : public framework::ActionActor {
public:
    StubFighter(std::shared_ptr<engine::Node> node, std::shared_ptr<engine::Node> main,
                std::shared_ptr<engine::Armature> body, int camp)
        : _node(node), _main(main), _body(body), _camp(camp) {}
    [[nodiscard]] std::shared_ptr<engine::Node> getRenderNode() const override { return _node.lock(); }
    [[nodiscard]] std::shared_ptr<engine::Armature> getArmature() const override { return _body.lock(); }
    [[nodiscard]] int getEntityID() const override { return 7; }
    [[nodiscard]] int getEntityType() const override { return _camp; }
    [[nodiscard]] std::shared_ptr<engine::Node> getMainContainer() const override { return _main.lock(); }

private:
    // Held weakly, so the fighter does not keep its nodes alive, and a getter returns null once
    // its node is gone.
    std::weak_ptr<engine::Node> _node, _main;
    std::weak_ptr<engine::Armature> _body;
    int _camp;
};

class CannedActionsTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        knight = framework::AnimateManager::getInstance().getArmature(kFigureFile, "knight");
        container->addChild(knight);
        actor = framework::ActionActor::of(knight);
    }
    [[nodiscard]] std::string movement() const { return knight->getAnimation().currentMovementId(); }

    std::shared_ptr<engine::Armature> knight;
    framework::ActorPtr actor;
    base::Owner owner;
};

TEST_F(CannedActionsTest, TheVictoryCelebratesOnceAndThenLoopsTheSecondPose) {
    Act::runWinAction(actor);
    EXPECT_EQ(movement(), "celebrate01");
    // The first pose lasts 30 / 30 = 1 s. At 0.8 s it still runs, and at 1.2 s the second has
    // taken over.
    play(0.8);
    EXPECT_EQ(movement(), "celebrate01");
    play(0.4);  // 30 frames at 30 a second, and a little
    EXPECT_EQ(movement(), "celebrate02");
    play(3);
    EXPECT_EQ(movement(), "celebrate02");
    EXPECT_TRUE(knight->getAnimation().isPlaying());
    // A movement started by hand must stay: the finished victory action may not bring its looping
    // pose back.
    knight->getAnimation().play("stand");
    play(2);
    EXPECT_EQ(movement(), "stand");
}

TEST_F(CannedActionsTest, MovementActionsPlayOnceOrAsTheFileSays) {
    // False asks for a single pass: 16 frames at 30 a second take about 0.53 s, so the run is over
    // within the second played. Without the argument it is still going after the same time.
    knight->runAction(Act::getRunAction(actor, false));
    play(1);
    EXPECT_EQ(movement(), "run");
    EXPECT_TRUE(knight->getAnimation().isComplete());  // 16 frames, once

    knight->runAction(Act::getRunAction(actor));  // as the file says: it loops
    play(1);
    EXPECT_FALSE(knight->getAnimation().isComplete());

    test::LogCapture log;
    // The number picks the movement, so 3 becomes attack03. The capture starts before the action
    // runs because the log line is written along the way.
    knight->runAction(Act::getAttackAction(actor, 3));
    play(0.1);
    EXPECT_EQ(movement(), "attack03");
    EXPECT_NE(log.text().find("&&&&&&&&&&&&&&entid action:0,------------"), std::string::npos);
}

TEST_F(CannedActionsTest, ASequenceRunsItsActionsInTheOrderGiven) {
    std::vector<std::string> seen;
    framework::ActionManager::runSequenceActions(
        *knight, {engine::action::scaleTo(0.25, 2.0F), engine::action::call([&] { seen.push_back("called"); }),
                  engine::action::delay(0.5), engine::action::call([&] { seen.push_back("after the delay"); })});
    // The scaling ends at 0.25 s and the delay at 0.75 s. The checks at 0.2, 0.3, 0.7 and 0.9 s
    // therefore fall on either side of both calls.
    play(0.2);
    EXPECT_TRUE(seen.empty());
    play(0.1);
    EXPECT_EQ(seen, std::vector<std::string>{"called"});
    EXPECT_FLOAT_EQ(knight->scaleX(), 2.0F);
    play(0.4);
    EXPECT_EQ(seen, std::vector<std::string>{"called"});
    play(0.2);
    EXPECT_EQ(seen, (std::vector<std::string>{"called", "after the delay"}));
}

TEST_F(CannedActionsTest, RecoilsGoBackByTheCamp) {
    // The attacking camp recoils to the left and the other to the right, each by 30. Fresh nodes
    // for each case let both start from zero.
    struct Case {
        int camp;
        float x;
    };
    for (const auto& c : {Case{framework::ActionHelper::ATTACKER, -30}, Case{2, 30}}) {
        auto node = engine::Node::create();
        auto main = engine::Node::create();
        node->addChild(main);
        container->addChild(node);
        node->runAction(Act::getStiffBackAction(c.camp));
        play(0.1);
        // Halfway is 15 to either side; the tolerance of 3 allows for the position being sampled
        // at a whole frame.
        EXPECT_NEAR(node->position().x, c.x / 2, 3) << c.camp;
        play(0.15);
        EXPECT_FLOAT_EQ(node->position().x, c.x) << c.camp;

        // The hurt recoil shifts the main container inside the node, not the node itself, which is
        // why the reset is checked on the container and brings it back to 0.
        auto fighter = std::make_shared<StubFighter>(node, main, knight, c.camp);
        node->runAction(Act::getHurtBackAction(fighter));
        play(1.0 / 32);
        EXPECT_FLOAT_EQ(main->position().x, c.x) << c.camp;
        node->runAction(Act::getHurtResetAction(fighter));
        play(1.0 / 32);
        EXPECT_FLOAT_EQ(main->position().x, 0) << c.camp;
    }
    knight->runAction(Act::getJumpAction(0.5, 100, 0));
    // Half of the 0.5 s hop puts the knight near its top; 0.3 s later it has landed 100 to the
    // right at its old height.
    play(0.25);
    EXPECT_GT(knight->position().y, 90);  // the top of the hop
    play(0.3);
    EXPECT_EQ(knight->position(), (engine::Vec2{100, 0}));
}

TEST_F(CannedActionsTest, SeveralHurtsInARowReportEachAndTheEnd) {
    int each = 0;
    int done = 0;
    Act::getMultiAttack(actor, 3, {owner, "each", [&each] { ++each; }}, {owner, "done", [&done] { ++done; }});
    play(0.55);  // a hurt is 14 frames: two have passed
    EXPECT_EQ(each, 1);
    // After 1.55 s all three hurts of 14 frames, 42 / 30 = 1.4 s together, are over. The first
    // callback has come once for each hurt and the second once for the whole row.
    play(1);
    EXPECT_EQ(each, 3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(knight->getAnimation().isPlaying());
}

// Adds a second knight as the target of staged attacks and a counter of the actions that ran to
// their end.
class StagedActionsTest : public CannedActionsTest {
protected:
    void SetUp() override {
        CannedActionsTest::SetUp();
        // The effect table has to be read before an attack is played, because the flash and the
        // missile are looked up by their ids.
        effects.parseEffectData();  // the packed table: the hurt flash and the missile
        target = framework::AnimateManager::getInstance().getArmature(kFigureFile, "knight");
        target->setPosition(500, 0);
        container->addChild(target);
        defender = framework::ActionActor::of(target);
    }
    framework::Action::DoneCallback count() {
        return {owner, "done", [this](framework::Action&) { ++done; }};
    }
    std::shared_ptr<engine::Armature> target;
    framework::ActorPtr defender;
    int done = 0;
};

TEST_F(StagedActionsTest, ACloseAttackWalksOverStrikesHurtsAndWalksBack) {
    auto& manager = framework::ActionManager::getInstance();
    // The figures ask for a walk of 0.5 s to x 300. The strike and the hurt follow, then a walk
    // back of the same length, so by 2 s the attacker is home and facing its old way.
    manager.playAction(actor, act_type::short_dis_attack, {0.5, 300, 0}, count(), actor, defender);
    play(0.5);
    EXPECT_FLOAT_EQ(knight->position().x, 300);
    play(0.1);
    EXPECT_EQ(movement(), "attack01");
    EXPECT_EQ(target->getAnimation().currentMovementId(), "hurt");
    EXPECT_TRUE(effects.getEffect(*target, 10002));
    play(0.8);  // the hurt hold of 0.7 s has passed: the flash is taken off again
    EXPECT_EQ(effects.getEffect(*target, 10002), nullptr);
    EXPECT_EQ(target->getAnimation().currentMovementId(), "stand");
    EXPECT_LT(knight->scaleX(), 0);  // turned round to walk back
    play(0.6);
    EXPECT_FLOAT_EQ(knight->position().x, 0);
    EXPECT_GT(knight->scaleX(), 0);
    EXPECT_EQ(done, 1);
    // An action that reaches its end is also taken out of the manager, so nothing is left for this
    // node.
    EXPECT_EQ(manager.actionOf(*knight), nullptr);
}

TEST_F(StagedActionsTest, ASecondActionOnTheSameTargetDisposesTheFirst) {
    auto& manager = framework::ActionManager::getInstance();
    manager.playAction(actor, act_type::short_dis_attack, {0.5, 300, 0}, count(), actor, defender);
    play(0.25);
    // Fetched before the second action replaces it, since afterwards the manager returns the new
    // one for this node.
    auto first = manager.actionOf(*knight);
    manager.playAction(actor, act_type::stand, {}, count(), actor, defender);
    EXPECT_TRUE(first->isDisposed());
    // The walk was cut off halfway through its 0.5 s. The position must stay where it was at that
    // moment, which shows that the disposed action no longer moves the node.
    const float stoppedAt = knight->position().x;
    play(3);
    EXPECT_EQ(done, 0);  // neither the disposed one nor the stand, which never ends
    EXPECT_FLOAT_EQ(knight->position().x, stoppedAt);
    EXPECT_EQ(movement(), "stand");
    EXPECT_TRUE(manager.actionOf(*knight));
    // A stand never completes, so it stays registered until it is removed by hand.
    manager.removeAct(*knight);
    EXPECT_EQ(manager.actionOf(*knight), nullptr);
}

TEST_F(StagedActionsTest, TheTrialSceneRunsBothAttacksToTheirEnds) {
    test::LogCapture log;
    auto& trial = framework::ActionTest::getInstance();
    trial.one();
    ASSERT_TRUE(trial.lay && trial.first && trial.second);
    EXPECT_FALSE(trial.first->isMissing());
    EXPECT_LT(trial.first->scaleX(), 0);
    play(6);  // 2 s there, the strike, 2 s back
    EXPECT_NE(log.text().find("complete function"), std::string::npos);
    // The second message must still be absent here; otherwise finding it at the end would not show
    // that the second attack came after the first.
    EXPECT_EQ(log.text().find("This is callback function 2"), std::string::npos);
    play(1.7);  // 2.5 s after the end of the close attack, the second answers from afar: its missile flies
    EXPECT_TRUE(effects.getEffect(*trial.lay, 10003));
    play(2);
    EXPECT_EQ(effects.getEffect(*trial.lay, 10003), nullptr);
    EXPECT_NE(log.text().find("This is callback function 2"), std::string::npos);
    EXPECT_FLOAT_EQ(trial.first->position().x, 200);
}

}  // namespace
