// Draws every movement of the humanoid rig, in every skin, as a strip of frames to build/fixture-screens, so that a
// person can look at the poses; and checks that each frame shows a figure where it should.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/armature/ArmaturePose.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

#include "EngineFixture.h"
#include "support/Screens.h"

namespace engine {
namespace {

constexpr const char* kSkins[] = {"knight", "ranger", "mage", "goblin"};
constexpr int kColumns = 7;
constexpr float kCellWidth = 960.0f / kColumns;
constexpr float kCellHeight = 160;
constexpr float kFigureScale = 0.8f;
constexpr Color4 kGrass{128, 170, 96};

class ArmatureStripTest : public EngineTest {};

TEST_F(ArmatureStripTest, EveryMovementOfEverySkinDrawsAFigureInEachFrame) {
    auto& cache = ArmatureDataCache::getInstance();
    for (const char* skin : kSkins)
        ASSERT_TRUE(cache.addFile(std::string("ui/effects/") + skin + "/" + skin + ".ExportJson"));
    const auto movements = Armature::create("knight")->getAnimation().movementNames();
    ASSERT_EQ(movements.size(), 13u);
    for (const auto& movement : movements) {
        scene->removeAllChildren();
        scene->addChild(ColorLayer::create(kGrass));
        std::vector<std::pair<Vec2, bool>> expected;  // a cell's figure centre and whether it should show
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                auto figure = Armature::create(kSkins[row]);
                auto& animation = figure->getAnimation();
                animation.play(movement, 0);
                animation.gotoAndPause(animation.durationFrames() * column / (kColumns - 1));
                const Vec2 feet{kCellWidth * (column + 0.5f), 640 - kCellHeight * (row + 1) + 22};
                figure->setPosition(feet);
                figure->setScale(kFigureScale);
                scene->addChild(figure);
                // Entering and blinking figures are see-through at times; the rest of the time a body shows.
                bool shows = false;
                for (const auto& part : drawList(*animation.data(), animation.pose()))
                    shows |= part.tint.a > 0.02f;
                expected.emplace_back(Vec2{feet.x, feet.y + 45 * kFigureScale}, shows);
            }
        }
        const Image picture = director().capture();
        ASSERT_TRUE(test::saveFixtureScreen(picture, "armature_" + movement));
        // Some pixel near the figure's middle differs from the grass whenever a figure should show there.
        const float sx = picture.width() / 960.0f, sy = picture.height() / 640.0f;
        for (const auto& [centre, shows] : expected) {
            bool drawn = false;
            for (int dy = -30; dy <= 30 && !drawn; ++dy) {
                for (int dx = -30; dx <= 30 && !drawn; ++dx) {
                    const int x = static_cast<int>((centre.x + dx) * sx);
                    const int y = static_cast<int>((640 - centre.y - dy) * sy);
                    drawn = picture.pixel(x, y) != kGrass;
                }
            }
            EXPECT_EQ(drawn, shows) << movement << " at " << centre.x << "," << centre.y;
        }
    }
}

TEST_F(ArmatureStripTest, EveryEffectMotionLightsUpAsItPlays) {
    // One recipe of each motion per row, frames across, over a dusk backdrop as in a battle.
    constexpr const char* kEffects[] = {"slash_fire",  "burst_frost",  "bolt_arcane",
                                        "ring_nature", "sparkle_holy", "glow_fire"};
    auto& cache = ArmatureDataCache::getInstance();
    const Color4 dusk{40, 34, 64};
    scene->addChild(ColorLayer::create(dusk));
    const float rowHeight = 640.0f / std::size(kEffects);
    std::vector<std::vector<Vec2>> rows;
    for (std::size_t row = 0; row < std::size(kEffects); ++row) {
        const std::string name = kEffects[row];
        ASSERT_TRUE(cache.addFile("ui/effects/" + name + "/" + name + ".ExportJson"));
        auto& centres = rows.emplace_back();
        for (int column = 0; column < kColumns; ++column) {
            auto effect = Armature::create(name);
            EXPECT_EQ(effect->blendMode(), BlendMode::Additive);
            auto& animation = effect->getAnimation();
            animation.playWithIndex(0, 0);
            animation.gotoAndPause(animation.durationFrames() * column / (kColumns - 1));
            const Vec2 centre{kCellWidth * (column + 0.5f), 640 - rowHeight * (row + 0.5f)};
            effect->setPosition(centre);
            effect->setScale(0.7f);
            scene->addChild(effect);
            centres.push_back(centre);
        }
    }
    const Image picture = director().capture();
    ASSERT_TRUE(test::saveFixtureScreen(picture, "armature_effects"));
    const float sx = picture.width() / 960.0f, sy = picture.height() / 640.0f;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        int lit = 0;
        for (const Vec2& centre : rows[row]) {
            bool brighter = false;
            for (int dy = -40; dy <= 40 && !brighter; dy += 2) {
                for (int dx = -40; dx <= 40 && !brighter; dx += 2) {
                    const Color4 p = picture.pixel(static_cast<int>((centre.x + dx) * sx),
                                                   static_cast<int>((640 - centre.y - dy) * sy));
                    brighter = p.r + p.g + p.b > dusk.r + dusk.g + dusk.b + 60;
                }
            }
            lit += brighter;
        }
        EXPECT_GE(lit, kColumns / 2) << kEffects[row];  // an effect fades in and out, but shines most of the time
    }
}

TEST_F(ArmatureStripTest, ASkirmishOnTheMeadowWithMirroredHeroesAndEffects) {
    // Heroes stand on the left, mirrored to face right as the battle shows them; monsters face left.
    auto& cache = ArmatureDataCache::getInstance();
    for (const char* name : {"knight", "ranger", "mage", "goblin", "slash_fire", "bolt_arcane"})
        ASSERT_TRUE(cache.addFile(std::string("ui/effects/") + name + "/" + name + ".ExportJson"));
    auto backdrop = Sprite::create("ui/scene/meadow.png");
    backdrop->setAnchorPoint({0, 0});
    scene->addChild(backdrop);
    struct Placed {
        const char* figure;
        const char* movement;
        int frame;  // -1: the movement's hit
        Vec2 feet;
        bool hero;
    };
    const Placed cast[] = {
        {"mage", "attack03", -1, {150, 250}, true},   {"ranger", "attack02_01", 12, {260, 300}, true},
        {"knight", "attack01", -1, {420, 230}, true}, {"goblin", "hurt", 3, {560, 240}, false},
        {"goblin", "stand", 10, {720, 300}, false},   {"goblin", "dead", 30, {700, 200}, false},
    };
    for (const auto& placed : cast) {
        auto figure = Armature::create(placed.figure);
        auto& animation = figure->getAnimation();
        animation.play(placed.movement, 0);
        const Movement* movement = animation.data()->rig->movement(placed.movement);
        animation.gotoAndPause(placed.frame >= 0 ? placed.frame : movement->events.at(0).frame);
        figure->setPosition(placed.feet);
        figure->setScale(placed.hero ? -1.15f : 1.15f, 1.15f);
        scene->addChild(figure);
    }
    auto slash = Armature::create("slash_fire");
    slash->getAnimation().playWithIndex(0, 0);
    slash->getAnimation().gotoAndPause(5);
    slash->setPosition(560, 300);
    slash->setScale(-0.9f, 0.9f);
    scene->addChild(slash);
    auto bolt = Armature::create("bolt_arcane");
    bolt->getAnimation().playWithIndex(0, 0);
    bolt->getAnimation().gotoAndPause(6);
    bolt->setPosition(720, 300);
    bolt->setScale(0.8f);
    scene->addChild(bolt);

    const Image picture = director().capture();
    ASSERT_TRUE(test::saveFixtureScreen(picture, "armature_skirmish"));
    // A mirrored knight swings to the right: at its hit the sword lies right of its feet, not left.
    auto knight = Armature::create("knight");
    knight->getAnimation().play("attack01", 0);
    knight->getAnimation().gotoAndPause(knight->getAnimation().data()->rig->movement("attack01")->events[0].frame);
    const Rect reach = knight->partsBounds();
    EXPECT_LT(reach.minX(), -60);  // facing left, the blade reaches far to the left
    EXPECT_LT(reach.maxX(), 40);
}

}  // namespace
}  // namespace engine
