// The guide's own windows and layers as a player meets them, by taps against the stand-in server: the main guide
// window over the campaign map and then over the stage's preparation (only its marked area can be used, and a
// tap there opens the stage and then starts the battle), the tip layer over the town, the VIP speed-up hint and
// the new-hero card in a running battle, and the card as a window over the roster and for first-charge heroes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "battle/flow/BattleController.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vec2.h"
#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/GameLayerMgr.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideLocalReader.h"
#include "model/reward/RewardDataProxy.h"
#include "model/team/TeamVO.h"
#include "screens/battle/BattleSceneRunner.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/battle/scene/BattleAutoPlayButton.h"
#include "screens/battle/scene/BattleRoundView.h"
#include "screens/battle/scene/TouchBattleLayer.h"
#include "screens/dungeon/DungeonItem.h"
#include "screens/dungeon/DungeonView.h"
#include "screens/guide/GuideHeroAnimScene.h"
#include "screens/guide/GuideScene.h"
#include "support/DrawnOver.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/cards/HeroImgView.h"
#include "widgets/guide/GuideHeroAnim.h"
#include "widgets/guide/GuideLayer.h"
#include "widgets/guide/GuideRenderMgr.h"
#include "widgets/guide/GuideVipSpeedTips.h"
#include "widgets/lottery/LotteryRenderMgr.h"

#include "StoneChains.h"
#include "StoryReading.h"

namespace {

using model::GuideDataProxy;
using model::GuideGetHeroArea;

// What a panel holds, with the parts of each tip box (the box, the portrait and the texts stand together in a
// holder of their own).
std::vector<std::shared_ptr<engine::Node>> guideWindowsTestTipParts(const engine::Node& panel) {
    std::vector<std::shared_ptr<engine::Node>> parts;
    for (const auto& child : panel.children()) {
        parts.push_back(child);
        for (const auto& inner : child->children())
            parts.push_back(inner);
    }
    return parts;
}

bool guideWindowsTestIsOpen(std::string_view key) {
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(key);
}

// Makes the step current and announces its parts as the guide's driver does; for the driver's own targets it
// also does what the driver does with them, where this build's driver has not.
void guideWindowsTestAnnounce(int stepId) {
    auto& guide = GuideDataProxy::getInstance();
    const auto* step = guide.getMainTutorialVoById(stepId);
    ASSERT_NE(step, nullptr) << stepId;
    guide.nowMainTutroialEventId = stepId;
    std::vector<std::string> targets;
    for (const auto& part : step->animTbl)
        targets.push_back(part.target);
    auto& bus = framework::Notifier::getInstance();
    auto& windows = framework::WindowCtrl::getInstance();
    bool shown = false;
    for (const auto& target : targets) {
        const auto before = screens::GuideScene::getInstance();
        bus.dispatchCmd(GuideEvent::ShowStepAnim, model::GuideStepAnimMsg{stepId, target});
        if (target == "mainguide" && !shown && screens::GuideScene::getInstance() == before) {
            windows.close(CmdName::Comm_Guide);
            windows.open(CmdName::Comm_Guide);
            bus.dispatchCmd(GuideEvent::ShowGuide, stepId);
        }
        shown = shown || target == "mainguide";
    }
}

class GuideWindowsTestTriggers : public base::Owner {
public:
    GuideWindowsTestTriggers() {
        framework::Notifier::getInstance().regist(
            GuideEvent::Main, framework::Notifier::Stays<std::vector<int>>{
                                  *this, "main", [this](const auto& payload) {
                                      if (payload.size() == 2 && payload[0] == model::GuideCondType::Trigger)
                                          ended.push_back(payload[1]);
                                  }});
    }
    std::vector<int> ended;
};

engine::ui::WidgetPtr tapArea() {
    auto window = screens::GuideScene::getInstance();
    return window && window->panel() ? window->panel()->find("guide_tap_area") : nullptr;
}

}  // namespace

TEST(Journey, GuideMainWindow) {
    test::Player player({.role = "trader"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return model::GuideLocalReader::getInstance().isLoaded(); }, "the guide"));
    player.advance(1);
    ASSERT_TRUE(player.tap("duplicate"));
    ASSERT_TRUE(player.waitFor(
        [] { return guideWindowsTestIsOpen(CmdName::Dungeon_View.name) && screens::DungeonView::getInstance(); },
        "the campaign map"));
    player.advance(1);
    GuideWindowsTestTriggers triggers;

    // The first stage's step covers the map: the box types, and only its marked area takes a tap.
    guideWindowsTestAnnounce(10001);
    ASSERT_TRUE(player.waitFor([] { return tapArea() != nullptr; }, "the marked area", 10));
    player.advance(0.5);
    player.screenshot("Comm_Guide");
    auto* map = screens::DungeonView::getInstance();
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->pageItems().empty());
    // The step is drawn once, though each of its two parts asked the window to draw it; the box and the sage
    // beside it leave every stage of the page, the chapter's title and the screen's edges in sight.
    const auto title = player.find("title_plate");
    ASSERT_TRUE(title);
    const engine::Rect screen{{0, 0}, {engine::kDesignSize.width, engine::kDesignSize.height}};
    int drawnBoxes = 0;
    for (const auto& child : guideWindowsTestTipParts(*screens::GuideScene::getInstance()->panel())) {
        const auto* picture = dynamic_cast<const engine::ui::ImageView*>(child.get());
        if (!picture || (picture->picture() != "guide_img_tutorial.png" && picture->picture() != "guide_tutorial.png"))
            continue;
        ++drawnBoxes;
        for (auto* stage : map->pageItems())
            EXPECT_FALSE(picture->worldBoundingBox().intersects(stage->button()->worldBoundingBox()))
                << picture->picture() << " over stage " << stage->dungeonId() << " at "
                << stage->button()->worldBoundingBox().minY() << " to " << stage->button()->worldBoundingBox().maxY();
        EXPECT_FALSE(picture->worldBoundingBox().intersects(title->worldBoundingBox()))
            << picture->picture() << " over the chapter's title";
        EXPECT_EQ(screen.intersection(picture->worldBoundingBox()), picture->worldBoundingBox())
            << picture->picture() << " cut by the screen";
    }
    EXPECT_EQ(drawnBoxes, 2);
    ASSERT_GE(map->pageItems().size(), 2U);
    // Another stage and the map's return button are covered; nothing opens.
    EXPECT_FALSE(player.tapRefused(map->pageItems()[1]->button()).empty());
    EXPECT_FALSE(player.tapRefused(std::static_pointer_cast<engine::ui::Widget>(map->close_btn)).empty());
    player.advance(2);
    EXPECT_FALSE(guideWindowsTestIsOpen(CmdName::DungeonPerpare.name));
    EXPECT_TRUE(guideWindowsTestIsOpen(CmdName::Dungeon_View.name));

    ASSERT_TRUE(player.tap(tapArea()));
    ASSERT_TRUE(player.waitFor([] { return guideWindowsTestIsOpen(CmdName::DungeonPerpare.name); },
                               "the stage's preparation", 5));
    ASSERT_TRUE(player.waitFor([&] { return triggers.ended == std::vector<int>{10001}; }, "the first step's end"));

    // The start step over the preparation window, which the driver launches on the first step's end: the marked
    // start starts the battle, which ends the step, and the window is destroyed with it.
    ASSERT_TRUE(player.waitFor([] { return tapArea() != nullptr; }, "the start's marked area", 10));
    player.advance(0.5);
    player.screenshot("Comm_Guide_start");
    // The pointer over the start leaves the team button beside it in sight.
    int pointers = 0;
    for (const auto& child : screens::GuideScene::getInstance()->panel()->children()) {
        const auto* arrow = dynamic_cast<const engine::Armature*>(child.get());
        if (arrow == nullptr || arrow->figureName() != "gongnengyindao") continue;
        ++pointers;
        const auto parts = arrow->partsBounds();
        const auto low = arrow->convertToWorldSpace(parts.origin);
        const auto high = arrow->convertToWorldSpace({parts.maxX(), parts.maxY()});
        const engine::Rect shown{low, {high.x - low.x, high.y - low.y}};
        EXPECT_FALSE(shown.intersects(player.find("btn_setting")->worldBoundingBox()));
    }
    EXPECT_EQ(pointers, 1);
    EXPECT_FALSE(player.tapRefused(player.find("btn_setting")).empty());
    auto& battles = model::BattleManager::getInstance();
    EXPECT_FALSE(battles.isBattle());
    ASSERT_TRUE(player.tap(tapArea()));
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle(); }, "the battle", 5));
    ASSERT_TRUE(player.waitFor([&] { return triggers.ended == std::vector<int>{10001, 10002}; }, "the start's end"));
    EXPECT_EQ(framework::WindowCtrl::getInstance().cachedWin(CmdName::Comm_Guide.name), nullptr);
    EXPECT_EQ(screens::GuideScene::getInstance(), nullptr);

    // The next window step builds a fresh window, which draws the step once.
    // Out of the battle by its pause window, back to the map, once the gate's story has been read.
    player.advance(2);
    ASSERT_TRUE(journeys::readStories(player));
    ASSERT_TRUE(player.tap("battle_pause_btn"));
    ASSERT_TRUE(player.waitFor("button_quit", 2));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("button_quit"));
    ASSERT_TRUE(player.waitFor(
        [&] { return !battles.isBattle() && guideWindowsTestIsOpen(CmdName::Dungeon_View.name); }, "the map", 10));
    player.advance(1);
    guideWindowsTestAnnounce(10001);
    ASSERT_TRUE(player.waitFor("Tap the Broken Gate", 10));
    const auto window = screens::GuideScene::getInstance();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->stepId(), 10001);
    int texts = 0;
    for (const auto& child : guideWindowsTestTipParts(*window->panel()))
        if (const auto* label = dynamic_cast<const engine::ui::Label*>(child.get()))
            texts += label->text().find("Broken Gate") != std::string::npos ? 1 : 0;
    EXPECT_EQ(texts, 1);
}

TEST(Journey, GuideTipLayer) {
    test::Player player({.role = "trader"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return model::GuideLocalReader::getInstance().isLoaded(); }, "the guide"));
    player.advance(1);
    // A tip step as the table writes one: the tutorial box over the town, ended by a tap anywhere.
    model::GuideEventVo tip;
    tip.id = 10950;
    tip.groupId = 95;
    tip.groupType = model::GuideEndType::TutorialEnd;
    tip.endCond = model::GuideCondVo::parse("click_10000");
    tip.hasDispatchEvent = 1;  // launched here, as the driver launches a step: not again at the next pass
    model::GuideAnimPart box;
    box.type = "guide";
    box.target = "freashman_layer";
    box.x = 600;
    box.y = 420;
    tip.animTbl.push_back(box);
    tip.labTbl = std::vector<std::string>{"The town square is yours to explore. Tap anywhere to go on."};
    tip.total = 2;
    GuideDataProxy::getInstance().setMainTutorialEventVo(tip);
    GuideWindowsTestTriggers triggers;

    auto& layer = widgets::GuideLayer::getInstance();
    guideWindowsTestAnnounce(10950);
    player.step();
    if (layer.parent() == nullptr)  // the driver shows the tip layer for its own target
        framework::Notifier::getInstance().dispatchCmd(GuideEvent::ShowGuideTip,
                                                       model::GuideStepAnimMsg{10950, "freashman_layer"});
    ASSERT_EQ(layer.parent(), framework::GameLayerMgr::getInstance().getFreshmanTipLayer().get());
    EXPECT_EQ(layer.tag(), widgets::GuideLayer::kTag);
    player.advance(5);
    player.screenshot("guide_tip_layer");
    // While it is shown the town beneath cannot be used; the first tap ends the step and lets the town go.
    EXPECT_FALSE(player.tapRefused(player.find("func_list_btn")).empty());
    player.step();
    ASSERT_TRUE(player.waitFor([&] { return triggers.ended == std::vector<int>{10950}; }, "the tip's end"));
    EXPECT_EQ(layer.parent(), nullptr);  // a group's closing step takes the layer away
    ASSERT_TRUE(player.tap("func_list_btn"));
}

TEST(Journey, GuideBattleViews) {
    test::Player player({.role = "squire"});  // no VIP
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    auto& guide = GuideDataProxy::getInstance();
    // The tip is offered from the first stage on, as if the guide's table said so.
    guide.speedTips = {.dungeonId = 10001, .diff = 1};
    auto& battles = model::BattleManager::getInstance();
    auto& stage = screens::BattleSceneRunner::getInstance();
    battles.reqBattleStart(10001, model::DungeonDiffType::NORMAL, model::TeamType::Normal);
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle() && stage.battle() != nullptr; }, "the battle", 5));
    player.advance(3);

    // The map's opening story holds the VIP hint back; once the story is read the guide's decision shows it, once.
    // It cannot be tapped away in its first two seconds, and a tap after them removes it.
    auto& hint = widgets::GuideVipSpeedTips::getInstance();
    EXPECT_EQ(hint.parent(), nullptr) << "shown over the opening story";
    ASSERT_TRUE(journeys::readStories(player));
    ASSERT_NE(hint.parent(), nullptr);
    // It stays while the fighters and the board come in; the picture shows it over the first turn.
    ASSERT_TRUE(player.waitFor(journeys::awaitsChain, "the first turn", 30));
    player.advance(2.5);  // the wave's banner has passed
    EXPECT_NE(hint.parent(), nullptr);
    EXPECT_EQ(hint.parent(), battle::BattleController::getInstance().getPlotLayer().get());
    EXPECT_EQ(hint.tag(), widgets::GuideVipSpeedTips::kTag);
    hint.show();  // a second show replaces the first
    EXPECT_EQ(hint.parent()->childByTag(widgets::GuideVipSpeedTips::kTag).get(), &hint);
    player.advance(0.5);
    player.screenshot("GuideVipSpeedTips");
    // It stands below the battle's header row, leaving the pause, speed and auto buttons and the wave and round
    // plate in sight.
    const auto box = hint.clickImage()->worldBoundingBox();
    const auto& layer = *stage.layer();
    const std::vector<const engine::Node*> headers{layer.pauseButton().get(), layer.autoButton().get(),
                                                   layer.roundView()->wave().get()};
    for (const engine::Node* header : headers) {
        ASSERT_NE(header, nullptr);
        EXPECT_LT(box.maxY(), header->worldBoundingBox().minY()) << test::describeNode(*header);
    }
    EXPECT_FALSE(player.tapRefused(hint.clickImage()).empty());
    EXPECT_NE(hint.parent(), nullptr);
    player.advance(2);
    ASSERT_TRUE(player.tap(hint.clickImage()));
    player.step();
    EXPECT_EQ(hint.parent(), nullptr);
    guide.isCanShowVipSpeepTips(true);  // the counter starts again: nothing for the next battles
    EXPECT_EQ(hint.parent(), nullptr);

    // The new-hero card: its first second holds taps; then a tap plays the card, whose OK shows the result.
    int clicks = 0;
    base::Owner owner;
    framework::Notifier::getInstance().regist(GuideEvent::ClickFinish,
                                              framework::Notifier::Stays<void>{owner, "click", [&] { ++clicks; }});
    auto& card = widgets::GuideHeroAnim::getInstance();
    // A player meets the card at the end of a won battle's closing story, which shows the battle's map alone.
    auto& controller = battle::BattleController::getInstance();
    controller.showMapOnly(true);
    card.show(10002);
    ASSERT_NE(card.parent(), nullptr);
    EXPECT_EQ(GuideDataProxy::getInstance().showGetHeroArea, GuideGetHeroArea::Battle);
    player.advance(0.5);
    player.screenshot("GuideHeroAnim");
    controller.showMapOnly(false);
    const auto prepare = card.layout()->get<engine::ui::Widget>("panel_perpare");
    EXPECT_FALSE(player.tapRefused(prepare).empty());
    EXPECT_EQ(clicks, 0);
    player.advance(1);
    ASSERT_TRUE(player.tap(prepare));
    EXPECT_EQ(clicks, 1);
    auto& cards = widgets::LotteryRenderMgr::getInstance();
    ASSERT_TRUE(player.waitFor([&] { return cards.card() && cards.card()->isVisible(); }, "the card", 3));
    player.advance(5);
    player.screenshot("hero_card");
    ASSERT_TRUE(player.tap(cards.card()->getClickWidget()));
    ASSERT_TRUE(player.waitFor([&] { return cards.heroPanel() != nullptr; }, "the hero", 2));
    player.advance(3);
    player.screenshot("hero_card_hero");
    ASSERT_TRUE(player.tap(cards.heroPanel()->find("btn_ok")));
    auto& results = screens::BattleWindowManager::getInstance();
    // The battle is not over: its result is the defeat's.
    ASSERT_TRUE(
        player.waitFor([&] { return results.isShown(model::BattleWindowType::FAIL_VIEW); }, "the battle's result", 10));
}

TEST(Journey, GuideHeroCardWindow) {
    test::Player player({.role = "trader"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    auto& windows = framework::WindowCtrl::getInstance();
    auto& cards = widgets::LotteryRenderMgr::getInstance();
    const auto okOfCard = [&](int heroId) {
        EXPECT_TRUE(player.waitFor([&] { return cards.card() && cards.card()->isVisible(); }, "the card", 3));
        player.advance(5);
        EXPECT_TRUE(player.tap(cards.card()->getClickWidget()));
        EXPECT_TRUE(player.waitFor([&] { return cards.heroPanel() != nullptr; }, "the hero", 2));
        player.advance(0.5);
        EXPECT_EQ(screens::GuideHeroAnimScene::getInstance()->shown().hero_id, heroId);
        return cards.heroPanel()->find("btn_ok");
    };

    // Over the roster: OK closes the window.
    windows.open(CmdName::GuideHeroAnimScene, {.hero_id = 10004, .area = GuideGetHeroArea::HeroListView});
    ASSERT_TRUE(
        player.waitFor([] { return guideWindowsTestIsOpen(CmdName::GuideHeroAnimScene.name); }, "the card window"));
    EXPECT_EQ(GuideDataProxy::getInstance().showGetHeroArea, GuideGetHeroArea::HeroListView);
    EXPECT_FALSE(player.tapRefused(player.find("func_list_btn")).empty());  // nothing behind it takes a touch
    auto ok = okOfCard(10004);
    player.screenshot("GuideHeroAnimScene");
    ASSERT_TRUE(player.tap(ok));
    ASSERT_TRUE(
        player.waitFor([] { return !guideWindowsTestIsOpen(CmdName::GuideHeroAnimScene.name); }, "the closing"));

    // Three first-charge heroes in the town: each card follows the closing of the one before.
    auto& firsts = model::RewardDataProxy::getInstance().getFirstChargeGetHeroList();
    for (const int id : {10005, 10006, 10007})
        firsts.push_back({.t = "hero", .heroId = id});
    windows.open(CmdName::GuideHeroAnimScene,
                 {.hero_id = 10005, .heroItemVo = firsts.front(), .area = GuideGetHeroArea::MainScene});
    for (const int id : {10005, 10006, 10007}) {
        ASSERT_TRUE(
            player.waitFor([] { return guideWindowsTestIsOpen(CmdName::GuideHeroAnimScene.name); }, "the card window"));
        ok = okOfCard(id);
        ASSERT_TRUE(player.tap(ok));
        player.advance(0.2);
    }
    ASSERT_TRUE(
        player.waitFor([] { return !guideWindowsTestIsOpen(CmdName::GuideHeroAnimScene.name); }, "the last closing"));
    EXPECT_TRUE(firsts.empty());
}
