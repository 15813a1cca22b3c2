// Loading and unloading armature files.

#include <gtest/gtest.h>

#include "engine/armature/ArmatureDataCache.h"

#include "engine/armature/Armature.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include "EngineFixture.h"

namespace engine {
namespace {

class ArmatureDataCacheTest : public EngineTest {
protected:
    static ArmatureDataCache& cache() { return ArmatureDataCache::getInstance(); }
};

TEST_F(ArmatureDataCacheTest, FiguresOfOneRigShareItAcrossFiles) {
    ASSERT_TRUE(cache().addFile("ui/effects/knight/knight.ExportJson"));
    ASSERT_TRUE(cache().addFile("ui/effects/mage/mage.ExportJson"));
    auto knight = cache().find("knight");
    auto mage = cache().find("mage");
    ASSERT_TRUE(knight && mage);
    EXPECT_EQ(knight->rig, mage->rig);
    EXPECT_TRUE(cache().addFile("ui/effects/knight/knight.ExportJson"));  // loaded once; asking again is fine
    EXPECT_EQ(cache().find("knight"), knight);
}

TEST_F(ArmatureDataCacheTest, UnloadingDropsTheEntryOnly) {
    ASSERT_TRUE(cache().addFile("ui/effects/knight/knight.ExportJson"));
    auto held = cache().find("knight");
    cache().removeFile("ui/effects/knight/knight.ExportJson");
    cache().removeFile("ui/effects/knight/knight.ExportJson");  // a second time does nothing
    EXPECT_EQ(cache().find("knight"), nullptr);
    EXPECT_EQ(held->rig->bones.front().name, "root");  // what a holder keeps stays whole
    ASSERT_TRUE(cache().addFile("ui/effects/knight/knight.ExportJson"));
    EXPECT_EQ(cache().find("knight")->rig, held->rig);  // a rig still alive is not read again
}

// The part sheet goes with the last file that names it, so that its texture can be purged; a live armature keeps
// the frames it shows, and a sheet that was loaded before the file stays.
TEST_F(ArmatureDataCacheTest, TheLastFileOfASheetTakesTheSheetAlong) {
    auto& frames = Director::getInstance().spriteFrames();
    auto& textures = Director::getInstance().textures();
    ASSERT_FALSE(frames.hasSheet("armatures/humanoid.plist"));
    ASSERT_TRUE(cache().addFile("ui/effects/knight/knight.ExportJson"));
    ASSERT_TRUE(cache().addFile("ui/effects/mage/mage.ExportJson"));
    auto knight = Armature::create("knight");
    cache().removeFile("ui/effects/mage/mage.ExportJson");
    EXPECT_TRUE(frames.hasSheet("armatures/humanoid.plist"));  // the knight's file still names it
    cache().removeFile("ui/effects/knight/knight.ExportJson");
    EXPECT_FALSE(frames.hasSheet("armatures/humanoid.plist"));
    textures.purgeUnused();
    EXPECT_TRUE(textures.has("armatures/humanoid.png"));  // the live knight's frames hold it
    knight.reset();
    textures.purgeUnused();
    EXPECT_FALSE(textures.has("armatures/humanoid.png"));

    // A sheet that someone else put in the frame cache is theirs to remove.
    ASSERT_TRUE(frames.addSheet("armatures/humanoid.plist"));
    ASSERT_TRUE(cache().addFile("ui/effects/goblin/goblin.ExportJson"));
    cache().removeFile("ui/effects/goblin/goblin.ExportJson");
    EXPECT_TRUE(frames.hasSheet("armatures/humanoid.plist"));
    frames.removeSheet("armatures/humanoid.plist");
}

TEST_F(ArmatureDataCacheTest, AMissingOrUnsafeFileIsReportedOnce) {
    expectProblems = true;
    EXPECT_FALSE(cache().addFile("ui/effects/nobody/nobody.ExportJson"));
    EXPECT_FALSE(cache().addFile("ui/effects/nobody/nobody.ExportJson"));
    EXPECT_FALSE(cache().addFile("../outside.ExportJson"));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("nobody"), std::string::npos);
    EXPECT_FALSE(cache().hasFile("ui/effects/nobody/nobody.ExportJson"));
}

TEST_F(ArmatureDataCacheTest, ClearForgetsEverything) {
    ASSERT_TRUE(cache().addFile("ui/effects/goblin/goblin.ExportJson"));
    cache().clear();
    EXPECT_FALSE(cache().hasFile("ui/effects/goblin/goblin.ExportJson"));
    EXPECT_EQ(cache().find("goblin"), nullptr);
}

}  // namespace
}  // namespace engine
