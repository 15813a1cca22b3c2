// The armature node: figures from packed files, skins over one rig, the director's time, and handlers that
// remove their own node.

#include <gtest/gtest.h>

#include <memory>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

#include "EngineFixture.h"

namespace engine {
namespace {

// Both files describe skins of the same humanoid rig, which lets the tests compare them bone by
// bone.
constexpr const char* kKnight = "ui/effects/knight/knight.ExportJson";
constexpr const char* kGoblin = "ui/effects/goblin/goblin.ExportJson";
constexpr double kFrame = 1.0 / 30;  // one frame of the humanoid's movements

// Loads both figures into the cache before each test. Tests that need movement over time take a
// figure from `attached`, because director steps reach the nodes on the scene. Tests that read
// data or bounds create a loose figure and run no steps.
class ArmatureTest : public EngineTest {
protected:
    void SetUp() override {
        // The base comes first, since it opens the director and the scene. A failed load below is
        // fatal in SetUp, so gtest then skips the test body.
        EngineTest::SetUp();
        ASSERT_TRUE(cache().addFile(kKnight));
        ASSERT_TRUE(cache().addFile(kGoblin));
    }
    static ArmatureDataCache& cache() { return ArmatureDataCache::getInstance(); }
    // The scene holds the node as well as the returned pointer. A test that waits for the node to
    // die has to let go of both.
    std::shared_ptr<Armature> attached(const char* name) {
        auto armature = Armature::create(name);
        scene->addChild(armature);
        return armature;
    }
    // Goes with each handler that a test registers. As a fixture member it outlives the locals of
    // the test body.
    base::Owner owner;
};

TEST_F(ArmatureTest, TwoSkinsShareOneRigAndDifferInTheirPictures) {
    auto knight = Armature::create("knight");
    auto goblin = Armature::create("goblin");
    const auto& k = *knight->getAnimation().data();
    const auto& g = *goblin->getAnimation().data();
    // Compares pointers, so two equal copies of the rig would fail here.
    EXPECT_EQ(k.rig, g.rig);  // one rig in memory, read once
    // An index found in the shared rig serves for the pictures of either skin.
    const int weapon = k.rig->boneIndex("weapon");
    const int offhand = k.rig->boneIndex("offhand");
    EXPECT_EQ(k.pictures[weapon][0]->frame, "humanoid/sword");
    EXPECT_EQ(g.pictures[weapon][0]->frame, "humanoid/club");
    EXPECT_TRUE(k.pictures[offhand][0].has_value());
    EXPECT_FALSE(g.pictures[offhand][0].has_value());  // the goblin carries no shield
    // Both play every movement of the rig.
    for (const char* movement : {"stand", "run", "enter", "attack01", "attack02", "attack03", "attack02_01", "blink",
                                 "hurt", "dead", "revive", "celebrate01", "celebrate02"}) {
        // EXPECT lets the loop go on, so one run names each movement that is absent.
        EXPECT_NE(k.rig->movement(movement), nullptr) << movement;
    }
}

TEST_F(ArmatureTest, EveryAttackHasAHitEventBeforeItsEnd) {
    auto knight = Armature::create("knight");
    for (const char* name : {"attack01", "attack02", "attack03"}) {
        const Movement* m = knight->getAnimation().data()->rig->movement(name);
        ASSERT_NE(m, nullptr);
        // Fatal, because the next lines read `events[0]`.
        ASSERT_EQ(m->events.size(), 1u) << name;
        EXPECT_GT(m->events[0].frame, 0);
        EXPECT_LT(m->events[0].frame, m->duration) << name;
    }
}

TEST_F(ArmatureTest, MovesWithTheDirectorsScaledTime) {
    auto knight = attached("knight");
    knight->getAnimation().play("attack03", 0);
    frames(1, kFrame);  // the first frame starts the movement
    // Read after that first step, so the sums below count from wherever the start left the
    // movement.
    const int start = knight->getAnimation().currentFrame();
    // At twice the speed each step of one movement frame counts for two: 5 steps give start + 10.
    director().setTimeScale(2);
    frames(5, kFrame);
    EXPECT_EQ(knight->getAnimation().currentFrame(), start + 10);
    // At half speed 4 steps give 2 frames more, so start + 10 becomes start + 12.
    director().setTimeScale(0.5);
    frames(4, kFrame);
    EXPECT_EQ(knight->getAnimation().currentFrame(), start + 12);
}

TEST_F(ArmatureTest, AHandlerMayRemoveItsOwnNodeInsideTheCall) {
    // Weak, since the handler is kept by the node's own animation: a shared pointer captured there
    // would hold the node in a cycle and it could not expire.
    std::weak_ptr<Armature> watched;
    int completes = 0;
    int hits = 0;
    {
        // The pointer ends with this block. From then on the scene's reference is what keeps the
        // node alive, so the removal inside the handler really releases it.
        auto knight = attached("knight");
        watched = knight;
        auto& animation = knight->getAnimation();
        animation.setFrameHandler({owner, "hit", [&](const FrameEventInfo& e) {
                                       ++hits;
                                       EXPECT_EQ(e.name, "hit");
                                       // Replace the handler and take the node off the scene, both from inside.
                                       if (auto self = watched.lock()) {
                                           // Clears the very handler that is running. `self` keeps
                                           // the node alive through both calls and lets go of it
                                           // at the end of the if.
                                           self->getAnimation().setFrameHandler({});
                                           self->removeFromParent();
                                       }
                                   }});
        // Counts events of every type, so a completion after the removal would make this 2.
        animation.setMovementHandler({owner, "end", [&](const MovementEvent&) { ++completes; }});
        animation.play("attack01", 0, Loop::Once);
    }
    // Goes on stepping after the hit, so that a second hit or a late completion would be counted.
    frames(40, kFrame);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(completes, 1);  // only the start: a removed node stops moving
    EXPECT_TRUE(watched.expired());
}

TEST_F(ArmatureTest, ACompleteHandlerMayRemoveTheNodeAndStartAnotherMovement) {
    auto knight = attached("knight");
    std::weak_ptr<Armature> weak = knight;
    knight->getAnimation().setMovementHandler({owner, "chain", [&](const MovementEvent& e) {
                                                   auto self = weak.lock();
                                                   // The start of a movement arrives here too. Without
                                                   // the check on the type the node would leave before
                                                   // "hurt" had played.
                                                   if (!self || e.type != MovementEventType::Complete) return;
                                                   // The new movement starts while the old one is still
                                                   // reporting its end, and the node goes right after
                                                   // it.
                                                   self->getAnimation().play("stand");
                                                   self->removeFromParent();
                                               }});
    knight->getAnimation().play("hurt", 0, Loop::Once);
    // Leaves the scene as the owner, so expiry at the end shows that the removal inside the
    // handler freed the node.
    knight.reset();
    frames(30, kFrame);
    EXPECT_TRUE(weak.expired());
}

TEST_F(ArmatureTest, DetachedAndAttachedAgainItPlaysOn) {
    auto knight = attached("knight");
    knight->getAnimation().play("run");
    frames(3, kFrame);
    // The test's own pointer keeps the node alive here, and even a removal with cleanup has to
    // leave the movement ready to go on.
    knight->removeFromParent(/*cleanup=*/true);
    const int held = knight->getAnimation().currentFrame();
    frames(3, kFrame);
    EXPECT_EQ(knight->getAnimation().currentFrame(), held);  // off the scene it waits
    scene->addChild(knight);
    frames(3, kFrame);
    // Asks for a different frame and not a later one, since a looping movement may wrap round to a
    // lower number.
    EXPECT_NE(knight->getAnimation().currentFrame(), held);
}

TEST_F(ArmatureTest, UnloadingAFileKeepsLiveArmaturesWhole) {
    auto knight = attached("knight");
    // The file goes by its path, while `find` below asks by the figure's name; the removal has to
    // clear both.
    cache().removeFile(kKnight);
    EXPECT_FALSE(cache().hasFile(kKnight));
    EXPECT_EQ(cache().find("knight"), nullptr);
    knight->getAnimation().play("attack02", 0);
    frames(10, kFrame);
    // The first step starts the movement and nine more advance it by a frame each, so more than 5
    // leaves some room.
    EXPECT_GT(knight->getAnimation().currentFrame(), 5);
    EXPECT_GT(knight->partsBounds().size.height, 100);
    (void)director().capture();  // draws from its own data
}

TEST_F(ArmatureTest, AFigureStandsOnItsOriginWithABigHead) {
    auto knight = Armature::create("knight");
    knight->getAnimation().play("stand", 0);
    // No step has run: `play` alone has to put the figure in its first pose.
    const Rect body = knight->partsBounds();
    // With y up, the lower edge may lie anywhere from -12 to -4.
    EXPECT_NEAR(body.minY(), -8, 4);  // the ground shadow lies around the origin
    EXPECT_GT(body.size.height, 110);
    EXPECT_LT(body.size.height, 160);
    const auto& rig = *knight->getAnimation().data()->rig;
    // The head's picture takes a good third of the height.
    const auto& head = knight->getAnimation().data()->pictures[rig.boneIndex("head")][0];
    // Fatal, because the optional is dereferenced next.
    ASSERT_TRUE(head.has_value());
    const auto frame = director().spriteFrames().find(head->frame);
    ASSERT_NE(frame, nullptr);
    // Uses the untrimmed size of the picture. For a body of 110 to 160 units the head must be
    // higher than about 37 to 53.
    EXPECT_GT(frame->originalSize.height, body.size.height / 3);
}

// A scene that lays its own ground shadow leaves the figure's undrawn: the shadow then neither shows nor widens
// the figure's box, and showing it again brings both back.
TEST_F(ArmatureTest, ABoneLeftUndrawnLeavesThePictureAndTheBounds) {
    auto knight = Armature::create("knight");
    knight->getAnimation().play("stand", 0);
    const Rect withShadow = knight->partsBounds();
    knight->setBoneShown("shadow", false);
    EXPECT_FALSE(knight->isBoneShown("shadow"));
    const Rect without = knight->partsBounds();
    // y points up, so a box without the shadow has a higher lower edge, here by more than 4 units,
    // while the upper edge stays.
    EXPECT_GT(without.minY(), withShadow.minY() + 4) << "the shadow reached below the feet";
    EXPECT_FLOAT_EQ(without.maxY(), withShadow.maxY());
    knight->setBoneShown("no such bone", false);  // changes nothing
    EXPECT_EQ(knight->partsBounds(), without);
    knight->setBoneShown("shadow", true);
    // An exact match: hiding and showing a bone must leave no trace in the bounds.
    EXPECT_EQ(knight->partsBounds(), withShadow);
}

TEST_F(ArmatureTest, AMissingFigureIsReportedAndItsMovementsStillComplete) {
    // Without this the base's TearDown would fail the test for the report it provokes.
    expectProblems = true;
    // A name that no file gives still yields a node, so it can be attached and played like any
    // other.
    auto nobody = attached("nobody");
    EXPECT_TRUE(nobody->isMissing());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("nobody"), std::string::npos);
    bool completed = false;
    nobody->getAnimation().setMovementHandler({owner, "done", [&](const MovementEvent& e) {
                                                   // Once true it stays true, whatever event comes
                                                   // later.
                                                   completed = completed || e.type == MovementEventType::Complete;
                                               }});
    nobody->getAnimation().play("enter");
    // One step is enough, as there is nothing to play. Game code that waits for a completion is
    // thus not left hanging.
    frames(1);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(Armature::create("nobody")->isMissing());
    EXPECT_EQ(problems.size(), 1u);  // once per name
    (void)director().capture();
}

TEST_F(ArmatureTest, EffectsAddLight) {
    // SetUp loads just the two humanoid figures, so this one is added here.
    ASSERT_TRUE(cache().addFile("ui/effects/slash_fire/slash_fire.ExportJson"));
    auto slash = Armature::create("slash_fire");
    EXPECT_EQ(slash->blendMode(), BlendMode::Additive);
    EXPECT_EQ(Armature::create("knight")->blendMode(), BlendMode::Normal);
    // Compares the whole list, so an extra movement would fail as well.
    EXPECT_EQ(slash->getAnimation().movementNames(), std::vector<std::string>{"play"});
}

}  // namespace
}  // namespace engine
