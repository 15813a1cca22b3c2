// The test player on a small window of its own: a tap that reaches a button, one that a cover refuses, a drag
// that scrolls a view, typing into a field, reading the screen, and a wait that runs out.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "base/Owner.h"
#include "bridge/Global.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TouchGroup.h"
#include "protocol/CommandOf.h"
#include "protocol/zone_center.pb.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {

using namespace engine::ui;

// The failures that a statement adds to the running test, caught instead of failing it.
template <class F>
std::vector<std::string> failuresOf(F&& statement) {
    testing::TestPartResultArray caught;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &caught);
        statement();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < caught.size(); ++i)
        messages.emplace_back(caught.GetTestPartResult(i).message());
    return messages;
}

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sample item window over the title scene, as a window would be put on its layer, over its shadow.
        window = loadLayout("ui/sample/item_window.ExportJson");
        group = TouchGroup::create();
        group->addWidget(window);
        const auto& scene = engine::Director::getInstance().runningScene();
        scene->addChild(engine::ColorLayer::create({0, 0, 0, 180}), 10);
        scene->addChild(group, 10);
        player.step();
    }

    test::Player player;
    WidgetPtr window;
    std::shared_ptr<TouchGroup> group;
};

TEST_F(PlayerTest, TapReachesTheButtonAndTheScreenShowsWhatItChanged) {
    auto name = window->get<Label>("item_name");
    window->get<Button>("equip_btn")->onTap({*window, "equip", [name] { name->setText("Equipped"); }});
    EXPECT_TRUE(player.shows("Emberfall Blade"));

    EXPECT_TRUE(player.tap("equip_btn"));
    EXPECT_TRUE(player.waitFor("Equipped", 1));
    EXPECT_FALSE(player.shows("Emberfall Blade"));
    // Reading order: the window's title first, then the name above the kind, and the buttons left to right.
    std::vector<std::string> texts;
    for (const auto& shown : player.shownTexts())
        texts.push_back(shown.text);
    const auto at = [&texts](std::string_view text) {
        return std::find(texts.begin(), texts.end(), text) - texts.begin();
    };
    EXPECT_LT(at("Backpack"), at("Equipped"));
    EXPECT_LT(at("Equipped"), at("Weapon · Lv.40"));
    EXPECT_LT(at("Sell"), at("Equip"));
    EXPECT_LT(at("Equip"), static_cast<std::ptrdiff_t>(texts.size()));
}

TEST_F(PlayerTest, HoldKeepsTheFingerDownForItsTimeThenLifts) {
    auto equip = window->get<Button>("equip_btn");
    double down = -1, up = -1;
    bool pressedLook = false;
    equip->addTouchEventListener({*window, "hold", [&](Widget&, TouchEventType type) {
                                      const double now = engine::Director::getInstance().elapsed();
                                      if (type == TouchEventType::Began) down = now;
                                      if (type == TouchEventType::Ended) up = now;
                                  }});
    equip->schedule({*window, "look", [&](double) { pressedLook |= equip->shownState() == "pressed"; }});
    EXPECT_TRUE(player.hold("equip_btn", 800));
    EXPECT_NEAR(up - down, 0.8, test::Player::kFrameSeconds);
    EXPECT_TRUE(pressedLook);
    EXPECT_EQ(equip->shownState(), "normal");
}

TEST_F(PlayerTest, RefusesTapsThatAPersonCouldNotMake) {
    int taps = 0;
    auto sell = window->get<Button>("sell_btn");
    sell->onTap({*window, "sell", [&taps] { ++taps; }});

    // A touchable sheet laid over the button, as a modal window's mask would be.
    auto cover = Layout::create();
    cover->setName("mask");
    cover->setTouchEnabled(true);
    cover->setContentSize({200, 200});
    cover->setPosition(sell->convertToWorldSpace({-30, -30}));
    group->addWidget(cover, 5);
    player.step();

    struct Case {
        const char* widget;
        std::function<void()> arrange;
        const char* expected;
    };
    const Case cases[] = {
        {"sell_btn", [] {}, "is covered by 'mask'"},
        {"sell_btn",
         [&] {
             cover->removeFromParent();
             sell->setVisible(false);
         },
         "is hidden"},
        {"sell_btn",
         [&] {
             sell->setVisible(true);
             window->get<Widget>("actions")->setEnabled(false);
         },
         "is disabled"},
        {"no_such_btn", [] {}, "no widget of that name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        c.arrange();
        player.step();
        const auto failures = failuresOf([&] { player.tap(c.widget); });
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find(c.expected), std::string::npos) << failures[0];
    }
    EXPECT_EQ(taps, 0);
}

TEST_F(PlayerTest, AGroupServedFirstCoversTheTapWhateverTheDrawingOrder) {
    // A window's mask at a more negative priority takes touches first, even when it is drawn below the window.
    auto above = TouchGroup::create();
    above->setTouchPriority(-300);
    auto mask = Layout::create();
    mask->setName("modal_mask");
    mask->setTouchEnabled(true);
    mask->setContentSize(engine::kDesignSize);
    above->addWidget(mask);
    engine::Director::getInstance().runningScene()->addChild(above, 1);
    player.step();

    const auto failures = failuresOf([&] { player.tap("equip_btn"); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("is covered by 'modal_mask'"), std::string::npos) << failures[0];

    above->setTouchEnabled(false);
    EXPECT_TRUE(player.tap("equip_btn"));
}

TEST_F(PlayerTest, DragScrollsTheViewAndTheButtonUnderTheFingerHearsNoTap) {
    auto view = window->get<ScrollView>("item_scroll_view");
    const engine::Size shown = view->contentSize();
    view->setInnerContainerSize({shown.width, shown.height * 3});
    int taps = 0;
    // Rows of buttons from the top of the inner container down.
    for (int i = 0; i < 12; ++i) {
        auto cell = Button::create("btn_square.png", "btn_square_pressed.png");
        cell->setName("cell_" + std::to_string(i));
        cell->setPosition(
            {60.0f + static_cast<float>(i % 4) * 100, shown.height * 3 - 80 - static_cast<float>(i / 4) * 120});
        cell->onTap({*window, "cell", [&taps] { ++taps; }});
        view->addChildWidget(cell);
    }
    view->jumpToTop();
    player.step();
    const float before = view->innerContainerPosition().y;

    EXPECT_TRUE(player.drag("cell_8", {0, 300}));
    player.advance(1);
    EXPECT_GT(view->innerContainerPosition().y, before + 100);
    EXPECT_EQ(taps, 0);
}

TEST_F(PlayerTest, TypesIntoTheFieldThatWasTapped) {
    auto field = TextField::create();
    field->setName("name_field");
    field->setPlaceholder("Your name");
    field->setContentSize({240, 40});
    field->setTouchEnabled(true);
    field->setPosition({360, 300});
    group->addWidget(field, 6);
    player.step();

    EXPECT_FALSE(failuresOf([&] { player.type("x"); }).empty()) << "typing with no field chosen";
    EXPECT_TRUE(player.shows("Your name"));
    EXPECT_TRUE(player.tap("name_field"));
    EXPECT_TRUE(player.type("Aldric 勇者"));
    EXPECT_TRUE(player.finishTyping());
    EXPECT_EQ(field->text(), "Aldric 勇者");
    EXPECT_TRUE(player.shows("Aldric 勇者"));
}

TEST_F(PlayerTest, AWaitThatRunsOutFailsAndSaysWhatWasOnScreen) {
    const auto started = player.clock().steadyMs();
    const auto failures = failuresOf([&] { EXPECT_FALSE(player.waitFor("Victory!", 2)); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("\"Victory!\""), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("Emberfall Blade"), std::string::npos) << failures[0];
    // Bounded in game time: two seconds of frames on the shared clock, not a moment more.
    EXPECT_EQ(player.clock().steadyMs() - started, 2000);
}

TEST_F(PlayerTest, AProblemTheClientReportsFailsTheTest) {
    const auto failures = failuresOf([&] { (void)window->get<Label>("no_such_label"); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("no_such_label"), std::string::npos) << failures[0];
}

TEST_F(PlayerTest, AMadeUpScreenLandsApartFromTheGamesScreens) {
    ASSERT_TRUE(player.fixtureScreenshot("player-sample"));
    EXPECT_TRUE(std::filesystem::exists(test::fixtureScreensFolder() / "player-sample.png"));
}

// Two labels over the sample window, the second moved onto the first, with what lies between them.
TEST_F(PlayerTest, TwoTextsWrittenOverOneAnotherFailTheTestUnlessOneIsHidden) {
    enum class Between { nothing, opaquePanel, faintShadow, fadedText, clippedAway, apart };
    struct Case {
        Between between;
        bool fails;
    };
    int gold = 1250;  // a new text for each case: the player tells each pair of texts once
    for (const auto& c :
         {Case{Between::nothing, true}, Case{Between::opaquePanel, false}, Case{Between::faintShadow, true},
          Case{Between::fadedText, false}, Case{Between::clippedAway, false}, Case{Between::apart, false}}) {
        auto layer = engine::Node::create();
        auto lower = Label::create("Gold " + std::to_string(++gold), {.size = 22});
        lower->setName("lab_gold");
        lower->setPosition({300, 320});
        layer->addChild(lower);
        if (c.between == Between::opaquePanel || c.between == Between::faintShadow) {
            const std::uint8_t alpha = c.between == Between::opaquePanel ? 255 : 60;
            auto cover = engine::ColorLayer::create({20, 16, 30, alpha}, {200, 80});
            cover->setPosition({220, 280});
            layer->addChild(cover);
        }
        auto holder = Layout::create();
        holder->setContentSize({400, 200});
        holder->setPosition({100, 220});
        if (c.between == Between::clippedAway) {
            holder->setContentSize({100, 200});
            holder->setClippingEnabled(true);
        }
        auto upper = Label::create("Level Up!", {.size = 22});
        upper->setName("lab_level_up");
        upper->setPosition({c.between == Between::apart ? 20.0F : 205.0F, 104});
        if (c.between == Between::fadedText) upper->setOpacity(20);
        holder->addChild(upper);
        layer->addChild(holder);
        engine::Director::getInstance().runningScene()->addChild(layer, 20);
        player.step();
        const auto failures = failuresOf([&] { (void)player.fixtureScreenshot("player-overlap"); });
        layer->removeFromParent();
        ASSERT_EQ(failures.size(), c.fails ? 1U : 0U) << static_cast<int>(c.between);
        if (!c.fails) continue;
        EXPECT_NE(failures[0].find("\"Level Up!\" (lab_level_up"), std::string::npos) << failures[0];
        EXPECT_NE(failures[0].find("(lab_gold"), std::string::npos) << failures[0];
    }
}

TEST(PlayerServerTest, NoStepWhileARequestIsInFlightUnlessTheServerHoldsItsAnswer) {
    test::Player player;
    auto& bridge = bridge::Global::getInstance();
    const base::Owner owner;
    int answers = 0;
    bridge.RegisterNetworkCmd(pb::commandOf<pb::zc_zone_list_rsp>(),
                              {owner, "zones", [&answers](const std::string&) { ++answers; }});
    const std::string request = pb::zc_zone_list_req().SerializeAsString();
    const auto send = [&] { bridge.sendPkg(pb::commandOf<pb::zc_zone_list_req>(), request, request.size(), 0); };

    // The very next frame delivers the answer: the player waited for it to arrive before stepping.
    send();
    player.step();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(bridge.requestsInFlight(), 0);

    // An answer that the test has the server hold back is not waited for: the frames go on without it.
    player.server().controls().delayNext(60'000);
    send();
    player.step(3);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(bridge.requestsInFlight(), 1);
}

}  // namespace
