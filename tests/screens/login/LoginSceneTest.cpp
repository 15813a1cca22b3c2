// The login screen's own rules, in the real client: the last-zone row, the progress texts and the refusal of
// empty names before anything is sent.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "bridge/Global.h"
#include "bridge/UserDefault.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "framework/FrameworkKeys.h"
#include "framework/Notifier.h"
#include "framework/SceneCtrl.h"
#include "model/core/LoginDataProxy.h"
#include "model/core/LoginKeys.h"
#include "model/core/SdkHelper.h"
#include "screens/login/ChannelScene.h"
#include "screens/login/LoginScene.h"
#include "support/Player.h"

namespace {

using screens::LoginScene;

// Runs the login and splash scenes in the real client and reads back what they show. Each test
// builds its own player first, because the scenes, the notifier and the models are reached through
// shared instances once a client runs. Input goes in as taps, as commands on the notifier or as
// direct calls on the scene, and results are read from labels, panels and the running scene. Where
// a result needs time, the test steps or advances the player before it looks. Lookups that can
// come back null are mostly asserted first, so that a missing node ends the test there.
std::shared_ptr<engine::ui::Label> lastZoneId(test::Player& player) {
    auto row = player.find("last_zone");
    return row ? row->find<engine::ui::Label>("lab_zoneid") : nullptr;
}

TEST(LoginScene, TheLastZoneRowFallsBackToTheNewestZoneAndIsLeftOutForAnEmptyList) {
    test::Player player;
    ASSERT_TRUE(player.waitFor([] { return model::LoginDataProxy::getInstance().isGetSrvZoneList(); }, "zones"));
    // The wait ends as soon as the model reports its list, so one more step runs before the row is
    // looked up.
    player.step();
    ASSERT_TRUE(lastZoneId(player));
    EXPECT_EQ(lastZoneId(player)->text(), "S3");

    // A stored zone that the list no longer has.
    bridge::Global::getInstance().setStringForKey("zoneId", "99");
    // The command makes the scene read the stored zone again. The label is read straight
    // afterwards with no step between, so the row has to be up to date when the dispatch returns.
    framework::Notifier::getInstance().dispatchCmd(LoginEvent::CB_GET_SERVER_LIST);
    EXPECT_EQ(lastZoneId(player)->text(), "S3");
    // A stored zone that the list does have must win: "2" gives S2, which shows that S3 above was
    // the fallback and not a fixed text.
    bridge::Global::getInstance().setStringForKey("zoneId", "2");
    framework::Notifier::getInstance().dispatchCmd(LoginEvent::CB_GET_SERVER_LIST);
    EXPECT_EQ(lastZoneId(player)->text(), "S2");

    // No zones: no row at all, rather than one for a zone 0 that does not exist.
    model::LoginDataProxy::getInstance().voZoneList.clear();
    framework::Notifier::getInstance().dispatchCmd(LoginEvent::CB_GET_SERVER_LIST);
    player.step();
    EXPECT_FALSE(player.find("last_zone"));
}

TEST(LoginScene, ProgressCutsTheFractionAndFillsWhenThereIsNothingToCount) {
    test::Player player;
    auto scene = LoginScene::getInstance();
    ASSERT_TRUE(scene);
    // The shares are cut, not rounded: 2 of 29 is 6.89 percent and shows 6%, 4 of 29 is 13.79 and
    // shows 13%, where rounding would give 7% and 14%. A total of 0 counts as finished and shows
    // 100%, so no division by zero reaches the text.
    const struct {
        double count, total;
        const char* shown;
    } cases[] = {{0, 0, "100%"}, {1, 29, "3%"}, {2, 29, "6%"}, {3, 29, "10%"}, {4, 29, "13%"}, {29, 29, "100%"}};
    for (const auto& c : cases) {
        scene->updateProgloading(c.count, c.total);
        EXPECT_EQ(scene->percentLabel()->text(), c.shown) << c.count << "/" << c.total;
    }
}

TEST(LoginScene, EmptyNamesAndPasswordsAreRefusedBeforeAnythingIsSent) {
    test::Player player;
    auto scene = LoginScene::getInstance();
    ASSERT_TRUE(player.tap(scene->getPanelByName("panel_opening")->get<engine::ui::Button>("btn_accout")));
    // The account and the registration panel each have a button called btn_ok, so the button is
    // taken from its own panel instead of by name from the whole screen.
    ASSERT_TRUE(player.tap(scene->getPanelByName("panel_accout")->get<engine::ui::Button>("btn_ok")));
    EXPECT_TRUE(player.shows("Account can't be blank"));
    ASSERT_TRUE(player.tap(scene->getPanelByName("panel_accout")->get<engine::ui::Button>("btn_regist")));
    // With a name filled in, the check for a blank account passes and the one for a blank password
    // is reached.
    scene->registName()->setText("someone");
    ASSERT_TRUE(player.tap(scene->getPanelByName("panel_regist")->get<engine::ui::Button>("btn_ok")));
    EXPECT_TRUE(player.shows("Password can't be blank"));
    // A refusal leaves the player on the panel where the input is missing.
    EXPECT_EQ(scene->currentPanel(), "panel_regist");
}

TEST(LoginScene, TheVersionStandsInTheDefaultTextYellow) {
    test::Player player;
    auto version = player.find<engine::ui::Label>("lab_version");
    ASSERT_TRUE(version);
    // The expected text is built from the stored version, so the test holds for whatever version
    // the client carries.
    EXPECT_EQ(version->text(), "Version: " + bridge::UserDefault::getStringForKey("current-version-code"));
    const engine::Color4 yellow{251, 241, 160};
    EXPECT_EQ(version->look().color, yellow);
}

// After the update scene has handed over to the login, its own login layer no longer answers the login phase's
// requests: the box shown stays the first one asked for, with its buttons.
TEST(LoginScene, TheUpdateScenesLayerStopsServingOnceTheLoginShows) {
    test::Player player({.network = "offline"});
    ASSERT_TRUE(player.waitFor(
        [] {
            return framework::SceneCtrl::getInstance().getCurScene() == CmdName::LOGIN_SCENE.name &&
                   !engine::Director::getInstance().inTransition();
        },
        "the login after the update scene's check"));
    const base::Owner owner;
    // The callbacks hold these counters by reference, so a tap shows at once which box's function
    // ran and how often.
    int firstOk = 0, secondOk = 0;
    auto& bus = framework::Notifier::getInstance();
    model::LoginMsgBox first;
    first.box = {.txt = "The first notice", .okFunc = {owner, "first", [&firstOk] { ++firstOk; }}, .okBtnName = "OK"};
    model::LoginMsgBox second;
    second.box = {
        .txt = "The second notice", .okFunc = {owner, "second", [&secondOk] { ++secondOk; }}, .okBtnName = "OK"};
    bus.dispatchCmd(LoginEvent::SHOW_MSGBOX, first);
    // Both requests go out before any step runs. The second must neither replace the first box's
    // text nor take over its button, which the text checks and the two counters below tell apart.
    bus.dispatchCmd(LoginEvent::SHOW_MSGBOX, second);
    player.step(30);
    EXPECT_TRUE(player.shows("The first notice"));
    EXPECT_FALSE(player.shows("The second notice"));
    ASSERT_TRUE(player.tap("btn_ok"));
    EXPECT_EQ(firstOk, 1);
    EXPECT_EQ(secondOk, 0);
}

// The splash before the login: the channel's page on its channel, the company's picture, both one after the other,
// or nothing; each then hands over to the login half a second on.
TEST(ChannelScene, EachKindShowsItsPicturesThenTheLoginHalfASecondOn) {
    using Kind = screens::ChannelScene::Kind;
    // Both helpers ask afresh on each call, so the waits below can use them as conditions. The
    // login counts as reached only when its name is current and no transition is still running.
    auto running = [] { return engine::Director::getInstance().runningScene(); };
    auto onLogin = [] {
        return framework::SceneCtrl::getInstance().getCurScene() == CmdName::LOGIN_SCENE.name &&
               !engine::Director::getInstance().inTransition();
    };
    // One channel has a page of its own; every other shows nothing.
    EXPECT_EQ(screens::ChannelScene::kindOf(model::SdkHelper::channel::plimsey), Kind::Only_Channel);
    for (int channel : {model::SdkHelper::channel::cp, model::SdkHelper::channel::ovra,
                        model::SdkHelper::channel::quindle, model::SdkHelper::channel::pellaro_ios})
        EXPECT_EQ(screens::ChannelScene::kindOf(channel), Kind::None) << channel;
    test::Player player;
    // The client's own start has to reach the login first, so that the first splash below replaces
    // a settled scene.
    ASSERT_TRUE(player.waitFor(onLogin, "the login"));
    // The last two columns are the channel page right after the start and a quarter of a second
    // later. With both pictures the page is absent at first and present at the second look; the
    // company's picture is asked for only at the start.
    const struct {
        Kind kind;
        bool company, pageAtOnce, pageLater;
    } cases[] = {{Kind::None, false, false, false},
                 {Kind::Only_Cp, true, false, false},
                 {Kind::Only_Channel, false, true, true},
                 {Kind::Both_cp_channel, true, false, true}};
    for (const auto& c : cases) {
        const int kind = static_cast<int>(c.kind);
        auto splash = screens::ChannelScene::create(c.kind);
        // The splash goes straight to the director and not through SceneCtrl, whose current name
        // may therefore still be the login's. That is why the wait at the end of the loop also
        // asks that the running scene is no longer the splash.
        engine::Director::getInstance().replaceScene(splash);
        player.step();
        EXPECT_EQ(bool(splash->childByName("img_company")), c.company) << kind;
        EXPECT_EQ(bool(splash->childByName("channel_page")), c.pageAtOnce) << kind;
        // A quarter of a second is half of the splash's time: late enough for the second picture,
        // early enough that the splash must still be running.
        player.advance(0.25);
        EXPECT_EQ(bool(splash->childByName("channel_page")), c.pageLater) << kind;
        // Each picture stands in the middle of the screen.
        auto expectCentred = [kind](const std::shared_ptr<engine::Node>& picture) {
            // A kind without this picture passes here, since its absence was already checked
            // above.
            if (!picture) return;
            const engine::Rect box = picture->boundingBox();
            // The middle is the box's origin plus half its size, whatever the anchor: a picture
            // 400 wide has to begin at x 280 to have its middle at 480.
            EXPECT_FLOAT_EQ(box.origin.x + box.size.width / 2, 480) << kind;
            EXPECT_FLOAT_EQ(box.origin.y + box.size.height / 2, 320) << kind;
        };
        expectCentred(splash->childByName("img_company"));
        if (auto page = splash->childByName("channel_page")) expectCentred(page->childByName("img_channel"));
        if (c.kind == Kind::Both_cp_channel) player.screenshot("ChannelScene");
        EXPECT_EQ(running(), splash) << kind;
        ASSERT_TRUE(player.waitFor([&] { return running() != splash && onLogin(); }, "the login")) << kind;
    }
}

}  // namespace

// The names of the figures that a panel of the login scene shows, playing.
std::vector<std::string> playingFigures(const LoginScene& scene, const char* panel) {
    std::vector<std::string> names;
    // Only direct children of the panel count, and the panel must exist. A figure that is missing
    // or stands still is left out, so a name in the result means that it was loaded and is
    // playing.
    for (const auto& child : scene.getPanelByName(panel)->children())
        if (auto figure = std::dynamic_pointer_cast<engine::Armature>(child))
            if (!figure->isMissing() && figure->getAnimation().isPlaying()) names.push_back(figure->figureName());
    // Sorting frees the result from the order of the children, so expected lists are written in
    // alphabetical order. Duplicates stay in and would fail the comparison.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(LoginScene, TheHeroesAndTheirLightsComeOnTheirTimetableAndMove) {
    test::Player player;
    auto scene = LoginScene::getInstance();
    ASSERT_TRUE(scene);
    using Names = std::vector<std::string>;
    player.advance(0.5);
    EXPECT_TRUE(scene->getPanelByName("panel_hero")->isVisible());
    EXPECT_EQ(playingFigures(*scene, "panel_bg"), Names{"denglujiem_yun"});
    EXPECT_EQ(playingFigures(*scene, "panel_land"), Names{"yinghuochong"});
    // The advances add up: this look is one second after the scene was fetched, the one above half
    // a second after.
    player.advance(0.5);
    EXPECT_EQ(playingFigures(*scene, "panel_hero"), (Names{"fashi_fazhang", "fongmiandedongtai", "fongmiandedongtai0",
                                                           "heiqishi_nengliang", "heiqishi_pifeng"}));
    EXPECT_EQ(playingFigures(*scene, "panel_loading"), Names{"denglujiemianjiazai"});

    // The mage's staff sways: its stone moves between two moments.
    std::shared_ptr<engine::Armature> mage;
    for (const auto& child : scene->getPanelByName("panel_hero")->children())
        if (auto figure = std::dynamic_pointer_cast<engine::Armature>(child))
            if (figure->figureName() == "fashi_fazhang") mage = figure;
    ASSERT_TRUE(mage);
    const auto before = mage->partsBounds();
    player.advance(1);
    const auto after = mage->partsBounds();
    // The right edge, x plus width, is compared, so a sway that shifts the box or only widens it
    // to one side is noticed.
    EXPECT_NE(before.origin.x + before.size.width, after.origin.x + after.size.width);
}
