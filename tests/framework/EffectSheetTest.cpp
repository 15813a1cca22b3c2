// One picture of every effect of the sample effect table and of the canned actions on the player's models, each
// caught a moment after it started.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "EffectFixture.h"
#include "engine/Assets.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/Label.h"
#include "framework/action/Act_Factory.h"
#include "framework/effect/AnimateManager.h"
#include "support/Screens.h"

namespace {

namespace Act = framework::Act_Factory;

// One square of the sheet that shows an effect. The id selects the effect and is also printed in
// front of the caption, so the caption holds only the description.
struct Cell {
    int id;
    const char* caption;
};

// The only check on the drawing itself is that the captured screen could be saved. Whether the
// effects look right has to be judged from the picture.
TEST_F(EffectFixture, DrawsASheetOfTheEffectsAndTheCannedActions) {
    const char* assets = std::getenv("TALSUN_ASSETS");
    ASSERT_NE(assets, nullptr);
    engine::text::Typesetter::getInstance().useFonts(std::filesystem::path(assets) / "fonts");
    effects.parseEffectData();  // the packed sample table
    // Draw order is set by the z values: backdrop at -1, holders at 1, captions at 2, so a large
    // effect cannot cover a caption.
    scene->addChild(engine::ColorLayer::create({34, 28, 46, 255}), -1);

    const std::vector<Cell> cells{{10001, "red halo"},    {10002, "blue halo"},    {10003, "purple halo"},
                                  {10004, "holy glow"},   {10005, "holy sparkle"}, {10006, "fire burst"},
                                  {10007, "frost burst"}, {10008, "arcane ring"},  {10009, "gold slash"},
                                  {10010, "nature ring"}, {10011, "arcane bolt"},  {10012, "slash"},
                                  {10013, "burst"},       {10014, "bolt"},         {20001, "hit sparks"},
                                  {20002, "heal motes"},  {20003, "embers"}};
    // The 17 effects and 4 figures make 21 cells, exactly three rows of seven. They take 7 * 137 =
    // 959 in width and 3 * 210 = 630 of the 640 in height, so one more cell would begin a fourth
    // row below the picture.
    constexpr int kColumns = 7;
    constexpr float kCellWidth = 137;
    constexpr float kCellHeight = 210;
    // Turns a running index into a cell centre, filling rows from the top left. Index 8 is column
    // 1 of row 1, so x = 137 * 1.5 = 205.5 and y = 640 - 210 * 1.5 = 325. The division by kColumns
    // must stay an integer one, done before the cast, or cells of one row would slope downwards.
    auto place = [&](int index, const std::string& caption) {
        const float x = kCellWidth * (static_cast<float>(index % kColumns) + 0.5F);
        const float y = 640 - kCellHeight * (static_cast<float>(index / kColumns) + 0.5F);
        auto label = engine::ui::Label::create(caption, {.size = 16, .hAlign = engine::ui::HAlign::Center});
        label->setAnchorPoint({0.5F, 0});
        label->setPosition(x, y - kCellHeight / 2 + 8);
        scene->addChild(label, 2);
        auto holder = engine::Node::create();
        holder->setPosition(x, y - 20);
        scene->addChild(holder, 1);
        return holder;
    };
    // Shared by both loops, so the figures carry on at index 17, in column 3 of the last row.
    int index = 0;
    for (const auto& cell : cells) {
        auto holder = place(index++, std::to_string(cell.id) + " " + cell.caption);
        holder->setScale(0.7F);
        ASSERT_TRUE(effects.playEffect(holder, cell.id, {.loop = 0})) << cell.id;
    }

    // The player's models, each running a canned action.
    auto& animate = framework::AnimateManager::getInstance();
    struct Figure {
        int model;
        const char* caption;
    };
    // Kept in list order, because the actions below address the models by position.
    std::vector<std::shared_ptr<engine::Armature>> figures;
    for (const auto& figure : std::vector<Figure>{
             {30000, "30000 celebrates"}, {30001, "30001 is hurt"}, {30019, "30019 runs"}, {30020, "30020 attacks"}}) {
        auto holder = place(index++, figure.caption);
        holder->setPositionY(holder->position().y - 50);
        const auto* model = effects.getActionData(figure.model, 1);  // as asked: a male player keeps every id
        ASSERT_TRUE(model) << figure.model;
        auto armature = animate.getArmature(model->getFileFullPathName(), model->getFileName());
        holder->addChild(armature);
        figures.push_back(armature);
    }
    // This call starts its action itself, while the other three return an action that has to be
    // passed to runAction.
    Act::runWinAction(framework::ActionActor::of(figures[0]));
    figures[1]->runAction(Act::getHurtAction(framework::ActionActor::of(figures[1])));
    figures[2]->runAction(Act::getRunAction(framework::ActionActor::of(figures[2])));
    figures[3]->runAction(Act::getAttackAction(framework::ActionActor::of(figures[3]), 1));

    // Everything is started before this single advance, so all cells are caught at the same age.
    play(0.25);
    ASSERT_TRUE(test::saveFixtureScreen(director().capture(), "effects_sheet"));
}

}  // namespace
