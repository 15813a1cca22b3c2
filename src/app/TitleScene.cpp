#include "app/TitleScene.h"

#include "engine/Assets.h"
#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawState.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

namespace app {

namespace {

constexpr const char* kBackdrop = "ui/scene/meadow.png";
constexpr const char* kKit = "ui/common/kit.plist";
constexpr const char* kPanelFrame = "panel.png";
constexpr const char* kSparkles = "particles/sparkles.json";
constexpr engine::Insets kPanelInsets{24, 24, 24, 24};
constexpr engine::Size kTitlePanel{420, 150};
constexpr engine::Vec2 kTitleAt{480, 430};

// A sky from dusk blue at the top to a warm horizon, for when the backdrop is not packed.
class Sky : public engine::Node {
public:
    Sky() { setContentSize(engine::kDesignSize); }
    void draw(engine::Renderer& r, const engine::DrawState& s) override {
        const engine::Color4 top{0x2b, 0x3a, 0x6b}, bottom{0xe0, 0x9a, 0x5a};
        const engine::Size size = contentSize();
        auto at = [&](float x, float y, engine::Color4 c) {
            const engine::Vec2 p = s.transform.apply({x, y});
            return engine::Vertex{p.x, p.y, c * s.color, 0, 0};
        };
        const engine::Vertex v[4] = {at(0, 0, bottom), at(size.width, 0, bottom), at(size.width, size.height, top),
                                     at(0, size.height, top)};
        static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        r.submit(nullptr, engine::BlendMode::Normal, v, kIndices);
    }
};

}  // namespace

std::shared_ptr<TitleScene> TitleScene::create() {
    auto scene = std::make_shared<TitleScene>();
    scene->build();
    return scene;
}

void TitleScene::build() {
    auto& assets = engine::Assets::getInstance();
    auto& director = engine::Director::getInstance();

    if (assets.exists(kBackdrop)) {
        auto backdrop = engine::Sprite::create(kBackdrop);
        backdrop->setContentSize(engine::kDesignSize);
        addChild(backdrop);
    } else {
        addChild(Node::create<Sky>());
    }

    if (assets.exists(kKit) && director.spriteFrames().addSheet(kKit) && director.spriteFrames().has(kPanelFrame)) {
        auto panel = engine::NineSlice::createWithFrame(kPanelFrame, kPanelInsets);
        panel->setContentSize(kTitlePanel);
        panel->setAnchorPoint({0.5f, 0.5f});
        panel->setPosition(kTitleAt);
        panel->setScale(0.8f);
        addChild(panel, 1);
        panel->runAction(engine::action::backOut(engine::action::scaleTo(0.5, 1.0f)));
    }

    if (assets.exists(kSparkles)) {
        auto sparkles = engine::ParticleEmitter::create(kSparkles);
        sparkles->setPosition(kTitleAt);
        addChild(sparkles, 2);
    }
}

}  // namespace app
