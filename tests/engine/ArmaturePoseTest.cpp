// From bone poses to the parts that are drawn: transforms down the tree, colours, order and hidden slots.

#include <gtest/gtest.h>

#include "engine/armature/ArmaturePose.h"

#include "ArmatureFixture.h"

namespace engine {
namespace {

using fixture::pairFigure;

TEST(ArmaturePoseTest, ChildBonesFollowTheirParentTurningClockwise) {
    auto figure = pairFigure();
    std::vector<BonePose> pose(2);
    pose[0].local = {10, 20, 90, 1, 1};  // the body a quarter turn clockwise
    pose[1].local = {5, 2, 0, 2, 1};     // the arm at its rest, twice as wide
    const auto parts = drawList(*figure, pose);
    ASSERT_EQ(parts.size(), 2u);
    const Vec2 armOrigin = parts[1].world.apply({0, 0});
    EXPECT_NEAR(armOrigin.x, 12, 1e-4);  // (5, 2) turned clockwise is (2, -5), then moved by (10, 20)
    EXPECT_NEAR(armOrigin.y, 15, 1e-4);
    const Vec2 armRight = parts[1].world.applyVector({1, 0});
    EXPECT_NEAR(armRight.x, 0, 1e-4);  // its x axis now points down, stretched twice
    EXPECT_NEAR(armRight.y, -2, 1e-4);
}

TEST(ArmaturePoseTest, KeyedColoursCascadeAndSkinColoursDoNot) {
    auto rig = ArmatureFile::parseRig(fixture::kRig);
    SkinPicture redTorso{"torso", 0.5f, 0.5f, Tint{1, 0, 0, 1}};
    FigureFile::Figure skin{"pair", {{redTorso}, {SkinPicture{"hand"}, SkinPicture{"fist"}}}};
    auto figure = ArmatureFile::dress(skin, rig);
    std::vector<BonePose> pose(2);
    pose[0].tint = {1, 1, 1, 0.5f};  // the body keyed half clear
    const auto parts = drawList(*figure, pose);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].tint, (Tint{1, 0, 0, 0.5f}));  // body: keyed and skin colour
    EXPECT_EQ(parts[1].tint, (Tint{1, 1, 1, 0.5f}));  // arm: the parent's keyed colour only
}

TEST(ArmaturePoseTest, PartsDrawByZThenBoneOrderAndHiddenSlotsDrawNothing) {
    auto figure = pairFigure();
    std::vector<BonePose> pose(2);
    auto parts = drawList(*figure, pose);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].bone, 0);  // z 0
    EXPECT_EQ(parts[1].bone, 1);  // z 1
    EXPECT_EQ(parts[1].picture->frame, "hand");
    pose[1].picture = 1;
    EXPECT_EQ(drawList(*figure, pose)[1].picture->frame, "fist");
    pose[1].picture = Keyframe::kHidden;
    EXPECT_EQ(drawList(*figure, pose).size(), 1u);
    EXPECT_TRUE(drawList(*figure, {}).empty());  // a pose that does not fit draws nothing
}

}  // namespace
}  // namespace engine
