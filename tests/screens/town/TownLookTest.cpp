// How the town looks where it comes to rest: the decorations of the near layer slide faster than the buildings,
// and at the two ends of the town, where a player's drag stops, none of them stands in front of a name plate.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/scene/Rect.h"
#include "engine/ui/ImageView.h"
#include "framework/WindowCtrl.h"
#include "screens/town/MainScene.h"
#include "screens/town/SceneItem.h"
#include "support/Player.h"
#include "support/Town.h"

namespace {

constexpr float kDesignWidth = 960;
// Pictures have soft edges: an overlap this thin reads as standing beside.
constexpr float kSlack = 2;

engine::Rect worldBox(const engine::Node& node) {
    const auto size = node.contentSize();
    const auto a = node.convertToWorldSpace({0, 0});
    const auto b = node.convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

TEST(TownLook, NoNearDecorationStandsInFrontOfANamePlateAtEitherEnd) {
    test::Player player;
    test::showTown();
    auto town = std::dynamic_pointer_cast<screens::MainScene>(framework::WindowCtrl::getInstance().getMainScene());
    ASSERT_TRUE(town);
    ASSERT_TRUE(player.waitFor([&] { return town->isBuilt(); }, "the town"));
    const auto nearLayer = town->widget->find("two_bg");
    ASSERT_TRUE(nearLayer);
    const char* const buildings[] = {"chat",           "shop",          "mail",           "duplicate", "guild",
                                     "forge",          "forever_tower", "honour_road",    "arena",     "treasure",
                                     "mystery_trader", "sky_battle",    "monster_station"};
    for (const float percent : {0.0F, 100.0F}) {
        SCOPED_TRACE(percent);
        town->moveByClient(percent, 0.2F);
        player.advance(2);
        for (const auto& decoration : nearLayer->children()) {
            const auto box = worldBox(*decoration);
            if (box.maxX() < 0 || box.minX() > kDesignWidth) continue;
            for (const char* name : buildings) {
                const auto building = town->building(name);
                ASSERT_TRUE(building) << name;
                const auto overlap = box.intersection(worldBox(*building->name_bg));
                EXPECT_FALSE(overlap.size.width > kSlack && overlap.size.height > kSlack)
                    << name << "'s plate is behind a decoration at x " << box.minX();
            }
        }
    }
}

}  // namespace
