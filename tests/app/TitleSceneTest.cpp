/*
 * Runs the title scene for a fixed number of frames while a diagnostics handler gathers each
 * reported problem, then walks the node tree for the figures and the name and samples one pixel of
 * a captured frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TitleScene.h"
#include "base/Diagnostics.h"
#include "base/Run.h"
#include "engine/armature/Armature.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"

namespace {

// The title screen is built from the packed kit: every picture, figure and font it names must be there.
TEST(TitleScene, ShowsTheNameAndTheHeroesWithNothingMissing) {
    base::Run run;
    std::vector<std::string> problems;
    // Set before the display opens, so problems reported during opening and building are gathered
    // too.
    base::Diagnostics::getInstance().setHandler(
        [&](base::Problem, std::string_view text) { problems.emplace_back(text); });
    auto& director = engine::Director::getInstance();
    director.open({});
    auto title = app::TitleScene::create();
    director.runWithScene(title);
    // 120 steps of 1/60 make two seconds of scene time.
    for (int i = 0; i < 120; ++i)
        director.step(1.0 / 60);

    int figures = 0;
    bool named = false;
    std::vector<engine::Node*> stack{title.get()};
    while (!stack.empty()) {
        engine::Node* n = stack.back();
        stack.pop_back();
        // A figure node whose picture data is missing is still in the tree, so it must not count.
        if (auto* f = dynamic_cast<engine::Armature*>(n)) figures += f->isMissing() ? 0 : 1;
        if (auto* t = dynamic_cast<engine::text::TextNode*>(n)) named = named || t->text() == "Talsun";
        for (const auto& c : n->children())
            stack.push_back(c.get());
    }
    EXPECT_EQ(figures, 3);
    EXPECT_TRUE(named);

    const engine::Image shot = director.capture();
    EXPECT_NE(shot.pixel(480, 600), engine::Color4(0, 0, 0));  // the meadow, not a black screen
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
