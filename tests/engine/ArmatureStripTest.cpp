// Draws every movement of the humanoid rig, in every skin, as a strip of frames to build/screens, so that a
// person can look at the poses; and checks that each frame shows a figure where it should.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/armature/ArmaturePose.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"

#include "EngineFixture.h"

namespace engine {
namespace {

constexpr const char* kSkins[] = {"knight", "ranger", "mage", "goblin"};
constexpr int kColumns = 7;
constexpr float kCellWidth = 960.0f / kColumns;
constexpr float kCellHeight = 160;
constexpr float kFigureScale = 0.8f;
constexpr Color4 kGrass{128, 170, 96};

std::filesystem::path screensFolder() {
    const char* assets = std::getenv("TALSUN_ASSETS");
    return std::filesystem::path(assets ? assets : "build/check/assets").parent_path().parent_path() / "screens";
}

class ArmatureStripTest : public EngineTest {};

TEST_F(ArmatureStripTest, EveryMovementOfEverySkinDrawsAFigureInEachFrame) {
    auto& cache = ArmatureDataCache::getInstance();
    for (const char* skin : kSkins)
        ASSERT_TRUE(cache.addFile(std::string("ui/effects/") + skin + "/" + skin + ".ExportJson"));
    const auto movements = Armature::create("knight")->getAnimation().movementNames();
    ASSERT_EQ(movements.size(), 13u);
    std::filesystem::create_directories(screensFolder());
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
        ASSERT_TRUE(picture.savePng((screensFolder() / ("armature_" + movement + ".png")).string()));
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

}  // namespace
}  // namespace engine
