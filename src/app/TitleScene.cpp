/*
 * Builds the title picture once, in build, and leaves its movement to actions. Layers rise from
 * the backdrop at 0 through the heroes at 1 and the title and version at 2 to the sparkles at 3.
 * Packed art is looked up before use: a missing backdrop is replaced by a drawn sky, and a missing
 * panel, hero or sparkle effect is left out, so the scene still shows its name and version.
 */
#include "app/TitleScene.h"

#include <string>

#include "engine/Assets.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/render/DrawState.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"

namespace app {

namespace {

constexpr const char* kBackdrop = "ui/scene/meadow.png";
constexpr const char* kKit = "ui/common/common.plist";
constexpr const char* kPanelFrame = "panel.png";
constexpr const char* kSparkles = "particles/sparkles.json";
// The outer 24 units of the panel's picture keep their shape, while the middle stretches to the
// size of kTitlePanel.
constexpr engine::Insets kPanelInsets{24, 24, 24, 24};
constexpr engine::Size kTitlePanel{400, 130};
constexpr engine::Vec2 kTitleAt{480, 540};
constexpr float kTitleSize = 64;
constexpr float kVersionSize = 16;
constexpr engine::Color3 kTitleColor = engine::Color3::hex(0xFBF1A0);
constexpr engine::Color3 kAsideColor = engine::Color3::hex(0xCBB88C);

// The heroes who stand on the meadow: figure name, where, facing left or right, and a movement to show off.
struct Hero {
    const char* figure;
    engine::Vec2 at;
    bool facesLeft;
    const char* flourish;
};
constexpr Hero kHeroes[] = {
    {"mage", {250, 150}, false, "celebrate02"},
    {"knight", {480, 120}, false, "celebrate01"},
    {"ranger", {710, 150}, true, "attack01"},
};
constexpr float kHeroScale = 1.6f;
constexpr double kFlourishEvery = 6.0;   // seconds between one hero's flourish and the next
constexpr double kFlourishLength = 2.0;  // long enough for any of the flourishes
constexpr int kBackToStandBlend = 6;     // frames

// A sky from dusk blue at the top to a warm horizon, for when the backdrop is not packed.
class Sky : public engine::Node {
public:
    Sky() { setContentSize(engine::kDesignSize); }
    // The corners pass through the node's transform and the colours through its tint, as no sprite
    // does it for this node. With y pointing up, the corners at y = 0 take the horizon's colour.
    void draw(engine::Renderer& r, const engine::DrawState& s) override {
        const engine::Color4 top{0x2b, 0x3a, 0x6b}, bottom{0xe0, 0x9a, 0x5a};
        const engine::Size size = contentSize();
        auto at = [&](float x, float y, engine::Color4 c) {
            const engine::Vec2 p = s.transform.apply({x, y});
            return engine::Vertex{p.x, p.y, c * s.color, 0, 0};
        };
        const engine::Vertex v[4] = {at(0, 0, bottom), at(size.width, 0, bottom), at(size.width, size.height, top),
                                     at(0, size.height, top)};
        // Two triangles that share the diagonal from corner 0 to corner 2 make up the rectangle.
        static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        r.submit(nullptr, engine::BlendMode::Normal, v, kIndices);
    }
};

// "mage" gives ui/effects/mage/mage.ExportJson: folder and file both bear the figure's name.
std::string figureFile(const char* figure) {
    return std::string("ui/effects/") + figure + "/" + figure + ".ExportJson";
}

}  // namespace

std::shared_ptr<TitleScene> TitleScene::create() {
    auto scene = std::make_shared<TitleScene>();
    scene->build();
    return scene;
}

void TitleScene::build() {
    auto& assets = engine::Assets::getInstance();
    auto& director = engine::Director::getInstance();
    using namespace engine::action;

    if (assets.exists(kBackdrop)) {
        auto backdrop = engine::Sprite::create(kBackdrop);
        backdrop->setContentSize(engine::kDesignSize);
        addChild(backdrop);
    } else {
        addChild(Node::create<Sky>());
    }

    auto title = engine::Node::create();
    title->setPosition(kTitleAt);
    // The fade below runs on this empty parent node; without the cascade the panel and the name
    // would not fade with it.
    title->setCascadeOpacity(true);
    addChild(title, 2);
    // The order matters: the sheet must exist and load before its frame can be found. If a step
    // fails, the name stands without a panel.
    if (assets.exists(kKit) && director.spriteFrames().addSheet(kKit) && director.spriteFrames().has(kPanelFrame)) {
        auto panel = engine::NineSlice::createWithFrame(kPanelFrame, kPanelInsets);
        panel->setContentSize(kTitlePanel);
        panel->setAnchorPoint({0.5f, 0.5f});
        title->addChild(panel);
    }
    auto name = engine::text::TextNode::create(
        "Talsun", {.fontName = engine::text::kTitleFontName, .fontSize = kTitleSize, .outline = 3});
    name->setAnchorPoint({0.5f, 0.5f});
    name->setColor(kTitleColor);
    title->addChild(name);
    // The starting state of the entrance: the title grows from 0.6 to full size in 0.6 seconds,
    // swinging a little past it, and fades in during the first 0.4.
    title->setScale(0.6f);
    title->setOpacity(0);
    title->runAction(spawn({backOut(scaleTo(0.6, 1.0f)), fadeIn(0.4)}));

    auto& armatures = engine::ArmatureDataCache::getInstance();
    double wait = 2.0;
    for (const Hero& hero : kHeroes) {
        const std::string file = figureFile(hero.figure);
        // A skipped hero does not advance the wait, so the next one takes its turn: without the
        // knight, the ranger first shows off at 8 seconds instead of 14.
        if (!assets.exists(file) || !armatures.addFile(file)) continue;
        auto figure = engine::Armature::create(hero.figure);
        figure->setPosition(hero.at);
        // A negative horizontal scale mirrors the figure, which turns it to the left.
        figure->setScale(hero.facesLeft ? -kHeroScale : kHeroScale, kHeroScale);
        figure->getAnimation().play("stand", 0, engine::Loop::Forever);
        addChild(figure, 1);
        // Now and then a hero shows off, then stands again.
        std::weak_ptr<engine::Armature> weak = figure;
        // The action runs on the figure itself, so it holds only a weak pointer; a shared one
        // could keep the figure alive through its own action. The movement's name is copied
        // because the call happens long after build has returned.
        auto play = [weak](const std::string& movement, int blend, engine::Loop loop) {
            return call([weak, movement, blend, loop] {
                if (auto f = weak.lock()) f->getAnimation().play(movement, blend, loop);
            });
        };
        // Each round lasts 6 * 3 = 18 seconds, whatever the hero's wait. The mage waits 2, shows
        // off for 2 and stands for 14, so its flourishes start at 2, 20 and 38 seconds; the
        // knight's start at 8 and the ranger's at 14, and no two overlap.
        figure->runAction(forever(
            sequence({delay(wait), play(hero.flourish, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once),
                      delay(kFlourishLength), play("stand", kBackToStandBlend, engine::Loop::Forever),
                      delay(kFlourishEvery * std::size(kHeroes) - wait - kFlourishLength)})));
        wait += kFlourishEvery;
    }

    if (assets.exists(kSparkles)) {
        auto sparkles = engine::ParticleEmitter::create(kSparkles);
        sparkles->setPosition(kTitleAt);
        addChild(sparkles, 3);
    }

    auto version = engine::text::TextNode::create(std::string("Version ") + TALSUN_VERSION, {.fontSize = kVersionSize});
    // Anchored at its lower right corner, the text ends 12 units from the right edge and grows to
    // the left when the version is longer.
    version->setAnchorPoint({1, 0});
    version->setPosition(engine::kDesignSize.width - 12, 8);
    version->setColor(kAsideColor);
    addChild(version, 2);
}

}  // namespace app
