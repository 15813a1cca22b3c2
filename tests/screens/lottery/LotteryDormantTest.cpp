// The chest draw's pieces that nothing in the game calls, run in the real client: the drops window that shows a
// chest's preview on a grid of five by two, the card window that only takes its hero, the result laid out whole
// without pauses or cards, the slide of the chest cells out of the list, and the hero-souls line of a card. And
// the chest window's preview, whose icons tell what they are while a finger holds them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Owner.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/lottery/LotteryDataProxy.h"
#include "model/lottery/LotteryKeys.h"
#include "screens/lottery/LotteryBox.h"
#include "screens/lottery/LotteryDrop.h"
#include "screens/lottery/LotteryGetCard.h"
#include "screens/lottery/LotteryScene.h"
#include "support/HeldTooltip.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/ItemIcon.h"
#include "widgets/lottery/LotteryRenderMgr.h"

namespace {

using framework::WindowCtrl;

std::shared_ptr<screens::LotteryScene> chestWindow() {
    return std::dynamic_pointer_cast<screens::LotteryScene>(WindowCtrl::getInstance().cachedWin("Lottery_Scene"));
}

// Opens the chest window from the town, so that the chests' table is read.
bool openChests(test::Player& player) {
    if (!test::signIn(player)) return false;
    player.advance(1);
    WindowCtrl::getInstance().open(CmdName::Lottery_Scene);
    return player.waitFor([] { return chestWindow() && chestWindow()->box(2) != nullptr; }, "the chests", 5);
}

// A window that no row names, shown over the running scene as the controller would show it.
template <class W, class P>
std::shared_ptr<W> showUnlisted(P params) {
    auto window = std::dynamic_pointer_cast<W>(W::create());
    window->params = params;
    window->init();
    engine::Director::getInstance().runningScene()->addChild(window, 100);
    window->open();
    return window;
}

TEST(LotteryDormant, TheDropsWindowLaysTheChestsPreviewOutFiveToARow) {
    test::Player player({.role = "trader"});
    ASSERT_TRUE(openChests(player));
    const auto* gold = model::LotteryDataProxy::getInstance().getBoxViewVoById(2);
    ASSERT_NE(gold, nullptr);
    ASSERT_FALSE(gold->rewards.empty());
    auto drops = showUnlisted<screens::LotteryDrop>(model::LotteryDropParams{.id = 2});
    player.advance(0.5);
    ASSERT_EQ(drops->icons().size(), std::min<std::size_t>(gold->rewards.size(), 10));
    for (std::size_t i = 0; i < drops->icons().size(); ++i) {
        const auto at = drops->icons()[i]->position();
        const auto first = drops->icons()[0]->position();
        EXPECT_FLOAT_EQ(at.x, first.x + 100.0F * static_cast<float>(i % 5)) << i;
        EXPECT_FLOAT_EQ(at.y, first.y - 100.0F * static_cast<float>(i / 5)) << i;
        EXPECT_EQ(drops->icons()[i]->base_id, std::stoi(gold->rewards[i])) << i;
    }
    player.fixtureScreenshot("LotteryDrop");
    // A chest without a preview shows an empty grid.
    drops->params = model::LotteryDropParams{.id = 99};
    drops->open();
    EXPECT_TRUE(drops->icons().empty());

    auto card = showUnlisted<screens::LotteryGetCard>(model::LotteryGetCardParams{.heroId = 10002});
    EXPECT_EQ(card->heroId(), 10002);
}

TEST(LotteryDormant, TheWholeResultComesOutAtOnceAndTheCellsSlideOut) {
    test::Player player({.role = "trader"});
    ASSERT_TRUE(openChests(player));
    auto& render = widgets::LotteryRenderMgr::getInstance();
    EXPECT_EQ(render.resultIcon(3)->name(), "itemicon_cache3");
    EXPECT_EQ(render.resultIcon(11), nullptr);

    auto& result = model::LotteryDataProxy::getInstance().createResultVo();
    result.rewards = {{.t = "normal", .sortIdx = 1, .baseId = 40001, .quality = 3},
                      {.t = "hero", .sortIdx = 2, .baseId = 45002, .heroId = 10002, .heroStar = 1, .quality = 1},
                      {.t = "stone", .sortIdx = 3, .baseId = 45003, .heroId = 10003, .heroStar = 1, .quality = 20}};
    auto layout = engine::ui::Layout::create();
    layout->setContentSize({960, 640});
    engine::Director::getInstance().runningScene()->addChild(layout, 100);
    int done = 0;
    base::Owner owner;
    render.setRevealDone({owner, "done", [&done] { ++done; }});
    render.createFixPosArr(180, 285);
    render.renderResuleBox(layout);
    // One icon every 0.05 s, and no card stops it.
    player.advance(0.07);
    EXPECT_EQ(render.shownResults().size(), 2u);
    player.advance(0.2);
    EXPECT_EQ(render.shownResults().size(), 3u);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(render.card(), nullptr);
    EXPECT_EQ(render.resultIcon(1)->position(), (engine::Vec2{180, 435}));
    EXPECT_EQ(render.resultIcon(3)->position(), (engine::Vec2{480, 435}));

    // The hero-souls line of a duplicate hero's card.
    render.renderShowStone(layout, result.rewards[2]);
    auto line = std::dynamic_pointer_cast<engine::ui::Label>(layout->find("lab_stone"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "Hero already acquired, will become 20 Hero Souls");
    layout->removeFromParent();
    render.cleanResuleItem(nullptr);

    // The first cells slide out to the right.
    auto window = chestWindow();
    window->panelScrol();
    window->playAnimsOut();
    player.advance(1);
    for (const int cell : {1, 2, 4})
        EXPECT_FLOAT_EQ(window->box(cell)->content()->position().x, 558) << cell;
    window->clearBoxList();
    EXPECT_EQ(window->box(1), nullptr);
}

// Cell 3 is made but never listed; the event that hides the panels and the long press are raised by nothing,
// and raised here.
TEST(LotteryDormant, TheUnlistedCellTheHiddenPanelsAndTheLongPress) {
    test::Player player({.role = "trader"});
    ASSERT_TRUE(openChests(player));
    player.advance(1.5);
    auto window = chestWindow();
    ASSERT_NE(window->box(3), nullptr);
    EXPECT_EQ(window->box(3)->parent(), nullptr);
    EXPECT_NE(window->box(4)->parent(), nullptr);
    ASSERT_TRUE(player.tap(window->box(1)->content()->find("img_bg")));
    ASSERT_TRUE(player.waitFor([] { return chestWindow()->uiLayer->find("panel_ui")->isEnabled(); }, "the panels", 2));
    auto& notifier = framework::Notifier::getInstance();
    notifier.dispatchCmd(LotteryEvent::MSG_BOX_LONG_CLICK, 2);
    player.step();
    EXPECT_EQ(model::LotteryDataProxy::getInstance().getLotterySceneVo().choiceType, 1)
        << "a long press selects nothing";
    notifier.dispatchCmd(LotteryEvent::HIDE_LEFT_PANEL);
    player.step();
    EXPECT_FALSE(window->uiLayer->find("panel_view")->isEnabled());
    EXPECT_FALSE(window->uiLayer->find("panel_ui")->isEnabled());
}

TEST(LotteryDormant, APreviewIconHeldShowsWhatItIs) {
    test::Player player({.role = "trader"});
    ASSERT_TRUE(openChests(player));
    player.advance(1.5);
    ASSERT_TRUE(player.tap(chestWindow()->box(2)->content()->find("img_bg")));
    ASSERT_TRUE(player.waitFor([] { return !chestWindow()->previewIcons().empty(); }, "the preview", 2));
    player.advance(0.5);
    const auto icon = chestWindow()->previewIcons().front();
    test::expectTooltipWhileHeld(player, *icon, "Lottery_Scene_preview_tip");
}

}  // namespace
