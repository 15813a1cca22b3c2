#pragma once
// A shown scene with a touch group in it, on a stepped clock, for widget tests: touches go through the real
// dispatcher and hit-testing; every reported problem is collected so a test can expect it or fail on it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/Diagnostics.h"
#include "base/Run.h"
#include "engine/Assets.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/TouchGroup.h"

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const char* assets = std::getenv("TALSUN_ASSETS");
        ASSERT_NE(assets, nullptr) << "TALSUN_ASSETS names the packed assets";
        engine::Assets::getInstance().setRoots(assets);
        engine::text::Typesetter::getInstance().useFonts(std::filesystem::path(assets) / "fonts");
        base::Diagnostics::getInstance().setHandler(
            [this](base::Problem, std::string_view text) { problems.emplace_back(text); });
        auto& director = engine::Director::getInstance();
        director.open({.title = "ui test"});
        // The kit and the item pictures, as the game loads them at start.
        for (const char* sheet : {"ui/common/common.plist", "ui/common/item_icon.plist"})
            ASSERT_TRUE(director.spriteFrames().addSheet(sheet)) << sheet;
        scene = engine::Scene::create();
        group = engine::ui::TouchGroup::create();
        scene->addChild(group);
        director.runWithScene(scene);
        step();
    }
    void TearDown() override {
        if (!expectProblems) {
            EXPECT_TRUE(problems.empty()) << problems.front();
        }
    }

    static void step(double seconds = 1.0 / 60) { engine::Director::getInstance().step(seconds); }
    static engine::TouchDispatcher& touches() { return engine::Director::getInstance().touches(); }
    // A tap: down and up at one point.
    static void tap(engine::Vec2 at) {
        touches().began(1, at);
        touches().ended(1, at);
    }
    // A drag from one point to another in a few moves, then up.
    static void drag(engine::Vec2 from, engine::Vec2 to, int moves = 5, bool lift = true) {
        touches().began(1, from);
        for (int i = 1; i <= moves; ++i) {
            touches().moved(1, from + (to - from) * (float(i) / float(moves)));
            step();
        }
        if (lift) touches().ended(1, to);
    }

    base::Run run;
    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<engine::ui::TouchGroup> group;
    std::vector<std::string> problems;
    bool expectProblems = false;
};
