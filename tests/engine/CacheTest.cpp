#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "EngineFixture.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

class CacheTest : public EngineTest {
protected:
    AssetFolder folder;
    Color4 at(const Image& shot, float x, float y) { return shot.pixel(int(x), int(640 - y)); }
};

TEST_F(CacheTest, AMissingPictureDrawsTheMarkerAndIsReportedOnce) {
    expectProblems = true;
    auto a = Sprite::create("ui/nowhere.png");
    auto b = Sprite::create("ui/nowhere.png");
    auto c = Sprite::createWithFrame("nowhere_frame.png");
    auto d = Sprite::createWithFrame("nowhere_frame.png");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("ui/nowhere.png"), std::string::npos);
    EXPECT_NE(problems[1].find("nowhere_frame.png"), std::string::npos);
    EXPECT_TRUE(a->texture()->isMarker());
    EXPECT_TRUE(c->texture()->isMarker());
    EXPECT_GT(a->contentSize().width, 0);
    a->setPosition(100, 100);
    scene->addChild(a);
    const Image shot = director().capture();
    const Color4 mark = at(shot, 101, 101);
    EXPECT_TRUE(mark == Color4(255, 0, 255) || mark == Color4(20, 0, 20)) << int(mark.r) << "," << int(mark.g);
}

TEST_F(CacheTest, SheetsGiveTrimmedFramesByNameAndUnusedTexturesArePurged) {
    // A 20x10 texture: a red block (trimmed from a 12x12 picture) and a blue 8x8 block.
    Image texture(20, 10);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x)
            texture.setPixel(x, y, {255, 0, 0});
    }
    for (int y = 0; y < 8; ++y) {
        for (int x = 10; x < 18; ++x)
            texture.setPixel(x, y, {0, 0, 255});
    }
    folder.picture("ui/kit.png", texture);
    folder.write("ui/kit.plist", R"({"texture": "kit.png", "scale": 2, "frames": {
        "red.png": {"x": 0, "y": 0, "w": 8, "h": 6, "offsetX": 2, "offsetY": 4, "sourceW": 12, "sourceH": 12},
        "blue.png": {"x": 10, "y": 0, "w": 8, "h": 8, "offsetX": 0, "offsetY": 0, "sourceW": 8, "sourceH": 8}}})");
    auto& frames = director().spriteFrames();
    ASSERT_TRUE(frames.addSheet("ui/kit.plist"));
    auto red = frames.find("red.png");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->originalSize, (Size{6, 6}));
    // 2 px in from the left and 4 px down from the top of a 12 px picture: y up, that is 1 unit from the bottom.
    EXPECT_EQ(red->trimmed, (Rect{1, 1, 4, 3}));

    auto sprite = Sprite::createWithFrame("red.png");
    EXPECT_EQ(sprite->contentSize(), (Size{6, 6}));
    sprite->setScale(20);
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    Image shot = director().capture();
    EXPECT_EQ(at(shot, 100 + 20 * 3, 100 + 20 * 2.5f), Color4(255, 0, 0));   // inside the trimmed part
    EXPECT_EQ(at(shot, 100 + 20 * 0.5f, 100 + 20 * 0.5f), Color4(0, 0, 0));  // the trimmed-away border

    frames.removeSheet("ui/kit.plist");
    EXPECT_FALSE(frames.has("red.png"));
    shot = director().capture();
    EXPECT_EQ(at(shot, 100 + 20 * 3, 100 + 20 * 2.5f), Color4(255, 0, 0));  // the live sprite keeps its frame

    auto& textures = director().textures();
    EXPECT_TRUE(textures.has("ui/kit.png"));
    textures.purgeUnused();
    EXPECT_TRUE(textures.has("ui/kit.png"));  // the sprite still uses it
    sprite->removeFromParent();
    sprite.reset();
    red.reset();
    frames.clear();
    director().step(0);  // removed nodes go at the end of the frame
    textures.purgeUnused();
    EXPECT_FALSE(textures.has("ui/kit.png"));
}

TEST_F(CacheTest, ASheetThatNothingShowsIsPurgedAndComesBackWithTheNamesItHad) {
    // Two sheets that share a name: the later one's frame answers to it, before a purge and after.
    folder.picture("ui/a.png", Image(4, 4, {255, 0, 0}));
    folder.picture("ui/b.png", Image(4, 4, {0, 0, 255}));
    folder.write("ui/a.plist", R"({"texture": "a.png", "frames": {
        "one.png": {"x": 0, "y": 0, "w": 2, "h": 2}, "both.png": {"x": 2, "y": 2, "w": 2, "h": 2}}})");
    folder.write("ui/b.plist", R"({"texture": "b.png", "frames": {
        "both.png": {"x": 0, "y": 0, "w": 2, "h": 2}, "two.png": {"x": 2, "y": 2, "w": 2, "h": 2}}})");
    auto& frames = director().spriteFrames();
    auto& textures = director().textures();
    ASSERT_TRUE(frames.addSheet("ui/a.plist"));
    ASSERT_TRUE(frames.addSheet("ui/b.plist"));
    auto shown = Sprite::createWithFrame("two.png");

    // Only the sheet that nothing shows goes, and its texture with it.
    EXPECT_EQ(frames.purgeUnused(), 1u);
    textures.purgeUnused();
    EXPECT_FALSE(textures.has("ui/a.png"));
    EXPECT_TRUE(textures.has("ui/b.png"));
    EXPECT_TRUE(frames.hasSheet("ui/a.plist"));
    EXPECT_EQ(frames.sheetsInMemory(), 1u);

    // A name of the purged sheet brings it back; the shared name stays the later sheet's.
    auto one = frames.find("one.png");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->texture->name(), "ui/a.png");
    EXPECT_EQ(frames.find("both.png")->texture->name(), "ui/b.png");
    one.reset();

    // Both purged, the shared name brings back only the sheet it belonged to.
    shown.reset();
    EXPECT_EQ(frames.purgeUnused(), 2u);
    EXPECT_EQ(frames.sheetsInMemory(), 0u);
    EXPECT_EQ(frames.find("both.png")->texture->name(), "ui/b.png");
    EXPECT_EQ(frames.sheetsInMemory(), 1u);
    // Added again by its path, a purged sheet takes back its own names and no other.
    ASSERT_TRUE(frames.addSheet("ui/a.plist"));
    EXPECT_EQ(frames.find("both.png")->texture->name(), "ui/b.png");
    EXPECT_EQ(frames.find("one.png")->texture->name(), "ui/a.png");

    // A purged sheet that is removed is forgotten with its names.
    EXPECT_EQ(frames.purgeUnused(), 2u);
    frames.removeSheet("ui/a.plist");
    EXPECT_FALSE(frames.hasSheet("ui/a.plist"));
    EXPECT_FALSE(frames.find("one.png"));
    EXPECT_TRUE(frames.find("two.png"));
}

TEST_F(CacheTest, APictureIsKnownByItsBytesNotItsName) {
    Image green(4, 4, {0, 255, 0});
    folder.picture("ui/scene/town.jpg", green);  // PNG bytes under a .jpg name
    auto tex = director().textures().get("ui/scene/town.jpg");
    EXPECT_FALSE(tex->isMarker());
    EXPECT_EQ(tex->size(), (Size{2, 2}));  // packed at two pixels a unit
    EXPECT_EQ(tex->read().pixel(1, 1), Color4(0, 255, 0));
}

}  // namespace
