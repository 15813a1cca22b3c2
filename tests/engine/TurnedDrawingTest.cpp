// Turned nodes on the output: a node turned clockwise by a quarter about its anchor must show exactly its upright
// picture, turned. Each subject is drawn upright, then turned, and every turned pixel is compared with the
// upright pixel that the turn brings there, worked out here from the pixel grid alone. Drawn as a flip, unturned,
// a subject matches about half of its pixels.

#include <gtest/gtest.h>

#include <cstdlib>

#include "UiFixture.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"

namespace {

using engine::Color4;
using engine::Image;

class TurnedDrawingTest : public UiFixture {
protected:
    // Draws the subject at the screen's centre upright and turned by 90 degrees clockwise; gives the share of
    // the upright picture's inked pixels that the turned picture shows in the place the turn brings them to.
    double turnedMatch(const std::shared_ptr<engine::Node>& subject) {
        subject->setPosition(480, 320);
        scene->addChild(subject);
        subject->setRotation(0);
        const Image upright = engine::Director::getInstance().capture();
        subject->setRotation(90);
        const Image turned = engine::Director::getInstance().capture();
        subject->removeFromParent();
        const int cx = upright.width() / 2, cy = upright.height() / 2;  // the pivot, on a pixel corner
        // Clockwise on the screen (y down), the pixel at offset (ux, uy) from the pivot goes to (-uy - 1, ux).
        int inked = 0, matched = 0;
        for (int y = 0; y < upright.height(); ++y) {
            for (int x = 0; x < upright.width(); ++x) {
                const Color4 u = upright.pixel(x, y);
                if (u.r + u.g + u.b < 60) continue;  // background
                const int tx = cx - (y - cy) - 1, ty = cy + (x - cx);
                if (tx < 0 || ty < 0 || tx >= turned.width() || ty >= turned.height()) continue;
                ++inked;
                const Color4 t = turned.pixel(tx, ty);
                if (std::abs(t.r - u.r) + std::abs(t.g - u.g) + std::abs(t.b - u.b) < 90) ++matched;
            }
        }
        EXPECT_GT(inked, 400) << "the subject drew too little to judge";
        return inked ? double(matched) / inked : 0;
    }
};

TEST_F(TurnedDrawingTest, SpritesLabelsAndFiguresTurnAboutTheirAnchor) {
    // A small item picture and a large one: large upright pictures take another way to the screen.
    auto icon = engine::Sprite::createWithFrame("amulet.png");
    icon->setScale(3, 2);  // unequal scales: the turned box is tall where the upright one is wide
    EXPECT_GT(turnedMatch(icon), 0.85);
    auto big = engine::Sprite::createWithFrame("armour.png");
    big->setScale(6);
    EXPECT_GT(turnedMatch(big), 0.9);

    engine::ui::TextLook look;
    look.size = 48;
    auto label = engine::ui::Label::create("Brann Ironvow", look);
    EXPECT_GT(turnedMatch(label), 0.7);  // glyph edges: text is snapped to whole pixels upright only

    ASSERT_TRUE(engine::ArmatureDataCache::getInstance().addFile("ui/effects/knight/knight.ExportJson"));
    auto knight = engine::Armature::create("knight");
    knight->setScale(2);
    EXPECT_GT(turnedMatch(knight), 0.8);
}

}  // namespace
