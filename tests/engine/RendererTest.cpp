#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AssetFolder.h"
#include "EngineFixture.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

class RendererTest : public EngineTest {
protected:
    AssetFolder folder;
    Color4 at(const Image& shot, float x, float y) { return shot.pixel(int(x), int(640 - y)); }
    void picture(const std::string& path, Color4 c, int w = 8, int h = 8) { folder.picture(path, Image(w, h, c)); }
};

TEST_F(RendererTest, QuadsBatchAcrossNodesByTextureAndBlendMode) {
    picture("a.png", {255, 0, 0});
    picture("b.png", {0, 0, 255});
    auto row = [&](const char* path, float y, int count, BlendMode blend = BlendMode::Normal) {
        for (int i = 0; i < count; ++i) {
            auto parent = Node::create();  // each sprite under a node of its own: batching crosses nodes
            auto s = Sprite::create(path);
            s->setBlendMode(blend);
            s->setPosition(20.0f * float(i), y);
            parent->addChild(s);
            scene->addChild(parent);
        }
    };
    row("a.png", 0, 10);
    row("b.png", 100, 10);
    row("b.png", 200, 5, BlendMode::Additive);
    (void)director().capture();
    EXPECT_EQ(director().stats().quads, 25);
    EXPECT_EQ(director().stats().drawCalls, 3);
}

TEST_F(RendererTest, NothingOutsideTheScreenOrAClipIsSubmitted) {
    picture("a.png", {255, 0, 0});
    for (const Vec2 p : {Vec2{-100, 100}, Vec2{1000, 100}, Vec2{100, -50}, Vec2{100, 700}, Vec2{100, 100}}) {
        auto s = Sprite::create("a.png");
        s->setPosition(p);
        scene->addChild(s);
    }
    auto clip = Node::create();
    clip->setContentSize({50, 50});
    clip->setPosition(400, 400);
    clip->setClipsChildren(true);
    auto hidden = Sprite::create("a.png");
    hidden->setPosition(100, 100);  // well outside its clip
    clip->addChild(hidden);
    scene->addChild(clip);
    (void)director().capture();
    EXPECT_EQ(director().stats().quads, 1);
}

TEST_F(RendererTest, NineSliceKeepsItsCornersAndColorLayersFill) {
    // 12x12 pixels (6x6 units): a 2-unit white border around black.
    Image frame(12, 12, {255, 255, 255});
    for (int y = 4; y < 8; ++y) {
        for (int x = 4; x < 8; ++x)
            frame.setPixel(x, y, {0, 0, 0});
    }
    folder.picture("frame.png", frame);
    auto panel = NineSlice::create("frame.png", {2, 2, 2, 2});
    panel->setContentSize({200, 100});
    panel->setPosition(100, 100);
    scene->addChild(panel);
    auto shade = ColorLayer::create({0, 255, 0, 255}, {50, 50});
    shade->setPosition(500, 500);
    scene->addChild(shade);
    const Image shot = director().capture();
    EXPECT_EQ(at(shot, 101, 150), Color4(255, 255, 255));  // the left edge stays 2 units wide
    EXPECT_EQ(at(shot, 104, 150), Color4(0, 0, 0));
    EXPECT_EQ(at(shot, 200, 198.5f), Color4(255, 255, 255));
    EXPECT_EQ(at(shot, 200, 150), Color4(0, 0, 0));
    EXPECT_EQ(at(shot, 525, 525), Color4(0, 255, 0));
    EXPECT_EQ(director().stats().quads, 10);
}

// A panel whose slices end between two pixels still covers its box whole: the long slices, copied, and the short
// ones, drawn as triangles, meet with no column or row of the backdrop between them.
TEST_F(RendererTest, NineSliceSlicesMeetOnFractionalEdges) {
    picture("solid.png", {255, 0, 0}, 40, 40);
    auto backdrop = ColorLayer::create({0, 255, 0, 255}, {960, 640});
    scene->addChild(backdrop);
    // Under a screen scaled as a 1920 by 1080 window scales the design, a button-high panel at a row of places
    // whose edges fall at different fractions of a pixel.
    auto screen = Node::create();
    screen->setScale(1.6875f);
    scene->addChild(screen);
    std::vector<std::shared_ptr<NineSlice>> panels;
    for (int i = 0; i < 8; ++i) {
        auto panel = NineSlice::create("solid.png", {6.3f, 3.3f, 6.3f, 3.3f});
        panel->setContentSize({200.3f + 0.11f * float(i), 30});
        panel->setPosition(20.17f + 0.29f * float(i), 10 + 40 * float(i));
        screen->addChild(panel);
        panels.push_back(panel);
    }
    const Image shot = director().capture();
    int gaps = 0;
    for (const auto& panel : panels) {
        const Vec2 from = panel->convertToWorldSpace({2, 15});
        const Vec2 to = panel->convertToWorldSpace({panel->contentSize().width - 2, 15});
        for (int x = int(std::ceil(from.x)); x < int(to.x); ++x)
            gaps += at(shot, float(x) + 0.5f, from.y) != Color4(255, 0, 0);
    }
    EXPECT_EQ(gaps, 0);
}

TEST_F(RendererTest, AdditiveBlendingAddsLight) {
    picture("glow.png", {0, 0, 200});
    auto base = ColorLayer::create({200, 0, 0, 255}, {100, 100});
    scene->addChild(base);
    auto glow = Sprite::create("glow.png");
    glow->setScale(10);
    glow->setBlendMode(BlendMode::Additive);
    scene->addChild(glow);
    const Image shot = director().capture();
    EXPECT_EQ(at(shot, 20, 20), Color4(200, 0, 200));
}

TEST_F(RendererTest, ARenderTextureShowsWhatWasDrawnIntoIt) {
    auto subject = ColorLayer::create({255, 255, 0, 255}, {20, 20});
    subject->setPosition(10, 10);
    auto shot = RenderTexture::create({40, 40});
    shot->render(*subject);
    const Image inside = shot->image();
    EXPECT_EQ(inside.width(), 80);
    EXPECT_EQ(inside.pixel(40, 40), Color4(255, 255, 0));  // the middle of the yellow square
    EXPECT_EQ(inside.pixel(5, 5).a, 0);
    shot->setPosition(300, 300);
    scene->addChild(shot);
    EXPECT_EQ(at(director().capture(), 320, 320), Color4(255, 255, 0));
}

TEST_F(RendererTest, ParticlesFollowTheirDescription) {
    picture("particles/dot.png", {255, 255, 255});
    const char* description = R"({"texture": "particles/dot.png", "maxParticles": 5, "rate": 10, "duration": 1,
        "life": [0.5, 0.5], "speed": [0, 0], "startSize": 8, "endSize": 8, "blend": "normal"})";
    std::string error;
    auto config = ParticleConfig::parse(description, &error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->blend, BlendMode::Normal);
    auto emitter = ParticleEmitter::create(*config);
    emitter->setAutoRemoveOnFinish(true);
    emitter->setPosition(200, 200);
    scene->addChild(emitter);
    frames(30);  // half a second: ten per second, each living half a second, at most five
    EXPECT_EQ(emitter->particleCount(), 5u);
    EXPECT_EQ(at(director().capture(), 200, 200), Color4(255, 255, 255));
    frames(31);
    EXPECT_FALSE(emitter->isEmitting());
    frames(31);
    EXPECT_EQ(emitter->parent(), nullptr);  // it removed itself once done

    for (const char* bad :
         {R"({"rate": 5})", R"({"texture": "x.png", "life": [2, 1]})", R"({"texture": "x.png", "colour": [1, 2, 3]})",
          R"({"texture": "x.png", "blend": "add"})", R"({"texture": "x.png", "startColor": [300, 0, 0]})", "[1, 2]"}) {
        EXPECT_FALSE(ParticleConfig::parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace

namespace {

TEST_F(RendererTest, AFullScreenPictureMeetsItselfAcrossItsDiagonal) {
    // Off screen, large pictures were mapped onto two triangles that did not meet. A picture of the screen's
    // size with one stripe must show the stripe whole, in both halves and mirrored too.
    Image backdrop(1920, 1280, {0, 0, 255});
    for (int y = 0; y < 1280; ++y) {
        for (int x = 1700; x < 1800; ++x)
            backdrop.setPixel(x, y, {255, 255, 0});
    }
    folder.picture("ui/scene/stripe.png", backdrop);
    auto sprite = Sprite::create("ui/scene/stripe.png");
    scene->addChild(sprite);
    Image shot = director().capture();
    for (float y : {20.0f, 320.0f, 620.0f}) {
        EXPECT_EQ(at(shot, 875, y), Color4(255, 255, 0)) << y;
        EXPECT_EQ(at(shot, 840, y), Color4(0, 0, 255)) << y;
    }
    sprite->setAnchorPoint({1, 0});
    sprite->setScaleX(-1);  // anchored at its right edge and mirrored: it covers the screen, reversed
    sprite->setPositionX(0);
    shot = director().capture();
    for (float y : {20.0f, 320.0f, 620.0f}) {
        EXPECT_EQ(at(shot, 960 - 875, y), Color4(255, 255, 0)) << y;
        EXPECT_EQ(at(shot, 960 - 840, y), Color4(0, 0, 255)) << y;
    }
}

}  // namespace
