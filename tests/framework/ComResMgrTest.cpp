/*
 * Checks that sprite sheets are loaded once, and that a purge frees textures just when nothing
 * uses them. The manager remembers sheets by their plist path; removing one forgets it and drops
 * its frames, which in turn lets go of the texture. The fixture writes a small sheet and its
 * image, so a test can change the file behind a loaded sheet. Time passes through the timer
 * manager alone, and a running battle holds back both direct and timed purges.
 */
#include "framework/ComResMgr.h"

#include <gtest/gtest.h>

#include <string>

#include "FrameworkFixture.h"
#include "PackagedFiles.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "framework/TimerManager.h"

namespace {

constexpr char kOther[] = "ui/common/other.plist";
constexpr char kOtherTexture[] = "ui/common/other.png";

// The frame name is the one thing that varies, so the name found in the frame cache tells which
// version of the file was read.
std::string sheetWithFrame(const std::string& frame) {
    return R"({"texture": "other.png", "scale": 2, "frames": {")" + frame +
           R"(": {"x": 0, "y": 0, "w": 8, "h": 8, "sourceW": 8, "sourceH": 8}}})";
}

class ComResMgrTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        director();
        files.write("ui/common/other.plist", sheetWithFrame("reward_box.png"));
        // The sheet names its texture by file name, so the image has to lie beside it before the
        // first load.
        ASSERT_TRUE(engine::Image(8, 8, {255, 200, 0, 255}).savePng(files.path(kOtherTexture).string()));
        timers.start();
    }
    // Seconds of play through the timers.
    void play(double seconds) {
        // Quarter seconds add up exactly in binary, so 61 seconds are 244 ticks without rounding
        // drift.
        for (double t = 0; t < seconds; t += 0.25)
            timers.onEnterFrame(0.25);
    }
    static engine::SpriteFrameCache& frames() { return engine::Director::getInstance().spriteFrames(); }
    static engine::TextureCache& textures() { return engine::Director::getInstance().textures(); }

    PackagedFiles files;
    framework::TimerManager& timers = framework::TimerManager::getInstance();
    framework::ComResMgr& res = framework::ComResMgr::getInstance();
};

TEST_F(ComResMgrTest, ASheetLoadsOncePerRunUntilItIsRemoved) {
    res.loadOtherRes();  // the first window
    EXPECT_TRUE(res.isLoaded(kOther));
    EXPECT_TRUE(frames().has("reward_box.png"));

    // A changed file is not read again by the second window: the sheet is loaded already.
    files.write("ui/common/other.plist", sheetWithFrame("reward_chest.png"));
    res.loadOtherRes();
    // The same plist path with another texture path is still the same sheet, so this does nothing
    // either.
    res.loadResByName(kOther, "ui/common/other.pvr.ccz");
    EXPECT_FALSE(frames().has("reward_chest.png"));

    res.remove(kOther);
    EXPECT_FALSE(res.isLoaded(kOther));
    EXPECT_FALSE(frames().has("reward_box.png"));
    res.loadResWithPlist(kOther);
    EXPECT_TRUE(frames().has("reward_chest.png"));

    res.loadRes("", "ui/common/other.pvr.ccz");  // an empty path does nothing
    EXPECT_FALSE(res.isLoaded(""));
}

TEST_F(ComResMgrTest, TheCommonListIsTheCommonSheet) {
    ASSERT_EQ(framework::ComResMgr::commonSheets().size(), 1u);
    res.loadInitRes();
    EXPECT_TRUE(res.isLoaded("ui/common/common.plist"));
    EXPECT_TRUE(frames().has("panel.png"));
}

TEST_F(ComResMgrTest, APurgeDropsOnlyTexturesThatNothingUses) {
    res.loadOtherRes();
    auto shown = textures().get("ui/common/common.png");  // held by a sprite, say
    res.clearCache();
    EXPECT_TRUE(textures().has(kOtherTexture)) << "the loaded sheet's frames still use it";
    // Removing the sheet releases its frames but not yet the texture; that goes with the purge
    // after it. The common texture survives both purges because the local pointer holds it.
    res.remove(kOther);
    res.clearCache();
    EXPECT_FALSE(textures().has(kOtherTexture));
    EXPECT_TRUE(textures().has("ui/common/common.png"));
}

TEST_F(ComResMgrTest, TheMinutePurgeWaitsForTheBattleToEnd) {
    bool battle = true;
    base::Owner owner;
    // The flag is captured by reference and asked for at each purge, so changing it below ends the
    // battle for the manager.
    res.setBattleRunning({owner, "battle", [&] { return battle; }});
    res.loadOtherRes();
    // With its frames gone the texture has no user left, so from here on the battle is the one
    // thing that keeps it.
    res.remove(kOther);

    res.clearCache();
    play(61);
    EXPECT_TRUE(textures().has(kOtherTexture)) << "nothing is purged while a battle runs";

    battle = false;
    // The purge due at 60 s was skipped, not put off. 61 + 58 = 119 s is still short of the next
    // one at 120 s, and two more seconds pass it.
    play(58);
    EXPECT_TRUE(textures().has(kOtherTexture)) << "the next purge comes a minute after the last";
    play(2);
    EXPECT_FALSE(textures().has(kOtherTexture));
}

}  // namespace
