// The toast and the busy overlay on the message layer: replacing, timing, the battle's layer, and the overlay
// that swallows every tap while it shows.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "FrameworkFixture.h"
#include "engine/Assets.h"
#include "engine/armature/Armature.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchGroup.h"
#include "framework/Alert.h"
#include "framework/GameLayerMgr.h"
#include "framework/Loading.h"
#include "framework/MsgBoxParams.h"
#include "framework/TouchPriority.h"
#include "framework/WindowCtrl.h"
#include "framework/WindowRegistry.h"
#include "framework/effect/AnimateManager.h"

namespace {

using framework::Alert;
using framework::GameLayerMgr;
using framework::Loading;

// The length of one simulated frame, in seconds.
constexpr double kFrame = 1.0 / 60;

class OverlaysTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        director().spriteFrames().addSheet("ui/common/common.plist");
        // The scene that holds the layers has to be the running one, so that stepping the director
        // moves the toast and the overlay on.
        director().runWithScene(layers.getMainScene());
    }
    void advance(double seconds) {
        // The small margin keeps rounding in the summed frame times from adding a step: 0.05 s
        // gives 3 frames, not 4. A length that is no whole number of frames is rounded up.
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            director().step(kFrame);
    }
    // Counts direct children only, so a tagged node deeper in the tree is not found.
    [[nodiscard]] int childrenTagged(const engine::Node& layer, int tag) const {
        int n = 0;
        for (const auto& child : layer.children())
            n += child->tag() == tag ? 1 : 0;
        return n;
    }

    GameLayerMgr& layers = GameLayerMgr::getInstance();
    base::Owner owner;
    // Read by the step that a test gives to setBattleRunning(), so changing it starts or ends the
    // battle for the layers.
    bool battle = false;
};

TEST_F(OverlaysTest, ASecondToastReplacesTheFirstAtOnceAndShowsItsFullTime) {
    Alert::show("Insufficient diamonds");
    advance(0.5);
    Alert::show("Inventory full");
    const auto& layer = *layers.getMsgLayer();
    EXPECT_EQ(childrenTagged(layer, framework::kToastTag), 1);
    EXPECT_EQ(Alert::getInstance().label()->text(), "Inventory full");

    advance(1.3);  // the second toast's 1.32 s are not over yet
    // By now 1.8 s have passed since the first toast, whose own time would have ended 0.82 s after
    // the second was shown. That it still stands shows that the time started over.
    EXPECT_EQ(Alert::getInstance().parent(), &layer);
    advance(0.05);
    EXPECT_EQ(Alert::getInstance().parent(), nullptr);
    EXPECT_EQ(childrenTagged(layer, framework::kToastTag), 0);
}

// The toast tells where it is in its pop: growing for 0.22 s, whole for a second, then going, and none of them
// once it has left; a replacing toast grows again.
TEST_F(OverlaysTest, TheToastTellsWhetherItGrowsStandsWholeOrGoes) {
    EXPECT_FALSE(Alert::growing());
    Alert::show("Insufficient diamonds");
    advance(0.1);
    EXPECT_TRUE(Alert::growing());
    EXPECT_EQ(Alert::wholeLeft(), 0);
    advance(0.2);
    EXPECT_FALSE(Alert::growing());
    EXPECT_FLOAT_EQ(Alert::getInstance().background()->scaleX(), 1);
    // At 0.3 s the whole phase, which ends at 0.22 + 1 = 1.22 s, has about 0.92 s left. The added
    // frame and the tolerance of one and a half frames allow for the step in which the animation
    // starts.
    EXPECT_NEAR(Alert::wholeLeft(), 1.22 - 0.3 + kFrame, 1.5 * kFrame);
    EXPECT_FALSE(Alert::going());
    Alert::show("Inventory full");
    advance(kFrame);
    EXPECT_TRUE(Alert::growing());
    // With the frame above this makes about 1.27 s since the second toast, between the end of the
    // whole phase at 1.22 s and the end of the toast at 1.32 s.
    advance(1.25);
    EXPECT_EQ(Alert::wholeLeft(), 0);
    EXPECT_TRUE(Alert::going());
    EXPECT_LT(Alert::getInstance().background()->scaleX(), 1);
    advance(0.1);
    EXPECT_EQ(Alert::getInstance().parent(), nullptr);
    EXPECT_FALSE(Alert::growing() || Alert::going());
    EXPECT_EQ(Alert::wholeLeft(), 0);
}

TEST_F(OverlaysTest, TheToastsBackgroundFitsItsTextAndTakesTheColourAndTurn) {
    Alert::show("Saved", engine::Color3{142, 240, 106}, -90);
    const Alert& toast = Alert::getInstance();
    const engine::Size text = toast.label()->measuredSize();
    // The text's measured size is rounded up to whole units before the padding is added, so the
    // background is never smaller than its text.
    EXPECT_FLOAT_EQ(toast.background()->contentSize().width, std::ceil(text.width) + Alert::kPadding.width);
    EXPECT_FLOAT_EQ(toast.background()->contentSize().height, std::ceil(text.height) + Alert::kPadding.height);
    // The colour is given without alpha and arrives fully opaque.
    EXPECT_EQ(toast.label()->look().color, (engine::Color4{142, 240, 106, 255}));
    EXPECT_EQ(toast.tag(), framework::kToastTag);
}

// A text longer than the longest line goes on lines of about even length, the background around them; the next
// short text stands on one line again.
TEST_F(OverlaysTest, ALongToastTakesEvenLinesNoWiderThanTheLongestAndAShortOneLineAgain) {
    // The toast is one shared instance that each show() fills anew, so this reference keeps
    // showing the latest text.
    const Alert& toast = Alert::getInstance();
    Alert::show("The server is under maintenance, please try again later");
    // Shows a short text just to learn the height of one line; the long text has to be shown again
    // afterwards before it is measured.
    const engine::Size oneLine = [&] {
        Alert::show("Saved");
        return toast.label()->measuredSize();
    }();
    Alert::show("The server is under maintenance, please try again later");
    const engine::Size area = toast.label()->textAreaSize();
    EXPECT_LE(area.width, Alert::kLongestLine);
    EXPECT_GT(area.width, Alert::kLongestLine / 2) << "two even lines, not a narrow column";
    // The ratio of the heights is the number of lines: about 2, with half a line of tolerance for
    // line spacing.
    EXPECT_NEAR(area.height / oneLine.height, 2, 0.5);
    EXPECT_FLOAT_EQ(toast.background()->contentSize().width, area.width + Alert::kPadding.width);
    EXPECT_FLOAT_EQ(toast.background()->contentSize().height, area.height + Alert::kPadding.height);
    EXPECT_FALSE(toast.label()->overflows());

    Alert::show("Saved");
    // The long text had set a text area to wrap in; the short one must put it back to zero, or it
    // would keep the old width and height.
    EXPECT_EQ(toast.label()->textAreaSize(), (engine::Size{0, 0}));
    EXPECT_FLOAT_EQ(toast.label()->measuredSize().height, oneLine.height);
}

TEST_F(OverlaysTest, DuringABattleTheToastGoesOnTheBattlesLayerAndComesBackAfter) {
    auto battleWin = engine::Node::create();
    auto battleMsg = engine::Node::create();
    layers.injectBattleLayer(battleWin, battleMsg);
    // The layers ask this step whether a battle runs, so having injected the battle's layers is
    // not by itself what moves the toast.
    layers.setBattleRunning({owner, "battle", [this] { return battle; }});
    battle = true;
    Alert::show("Victory is near");
    EXPECT_EQ(Alert::getInstance().parent(), battleMsg.get());
    battle = false;
    Alert::show("Welcome back");  // still on the battle's layer: taken off it first
    EXPECT_EQ(Alert::getInstance().parent(), layers.getMsgLayer().get());
    EXPECT_TRUE(battleMsg->children().empty());
}

TEST_F(OverlaysTest, ACreatedToastStandsApartAndGoesAfterASecond) {
    auto layer = engine::Node::create();
    layers.getMsgLayer()->addChild(layer);
    // A weak pointer watches the toast without keeping it alive. The strong one ends with the
    // block below, after which the layer is what holds the toast, and expiry shows that it has
    // left the layer and been freed.
    std::weak_ptr<Alert> created;
    {
        auto toast = Alert::create("Account already exists, please register again");
        created = toast;
        layer->addChild(toast);
        toast->animate();
    }
    EXPECT_NE(created.lock().get(), &Alert::getInstance());
    // The two checks stand at 0.95 s and 1.05 s, on either side of the one second that a created
    // toast lasts.
    advance(0.95);
    EXPECT_FALSE(created.expired());
    advance(0.1);
    EXPECT_TRUE(created.expired());
    EXPECT_TRUE(layer->children().empty());
}

TEST_F(OverlaysTest, EnoughDiamondsPassAndTooFewOpenTheBoxThatSaysSo) {
    // A plain window is registered under the message box's name, so that the box can be opened and
    // its parameters read without its real content.
    framework::WindowRegistry::getInstance().add<framework::WindowBase>(
        CmdName::Comm_MsgBox, framework::ContainerType::right, framework::WindowHelper::WinType::second_unfull);
    Alert::setSteps({.getDiamond = {owner, "diamonds", [] { return std::int64_t{50}; }}});
    auto& windows = framework::WindowCtrl::getInstance();
    // A cost equal to the 50 owned is enough and opens nothing; 51 is one too many.
    EXPECT_TRUE(Alert::checkCostDiamond(50));
    EXPECT_FALSE(windows.hasWin());
    EXPECT_FALSE(Alert::checkCostDiamond(51));
    // Has to hold before the next line follows the pointer to the cached window.
    ASSERT_TRUE(windows.hasOpeningWinByName(CmdName::Comm_MsgBox.name));
    const auto* params = windows.cachedWin(CmdName::Comm_MsgBox.name)->paramsAs<framework::MsgBoxParams>();
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->txt, "Insufficient diamonds");
    EXPECT_EQ(params->isSingleBtn, 0);
    EXPECT_FALSE(params->okFunc);
}

TEST_F(OverlaysTest, TheBusyOverlayShowsOnceAndSwallowsEveryTap) {
    auto group = engine::ui::TouchGroup::create();
    // The button's group gets the top priority, so that the overlay is tested against it with its
    // own lock priority.
    group->setTouchPriority(framework::TouchPriority::top);
    auto button = engine::ui::Button::create("btn_main.png");
    button->setContentSize({140, 52});
    button->setPosition({480, 320});
    button->setTouchEnabled(true);
    int taps = 0;
    button->onTap({owner, "tap", [&] { ++taps; }});
    group->addWidget(button);
    layers.getWinLayer()->addChild(group);
    // Presses and lifts at the button's position, which counts as one tap if nothing above takes
    // the touch.
    auto tap = [&] {
        director().touches().began(1, {480, 320});
        director().touches().ended(1, {480, 320});
    };

    Loading& loading = Loading::getInstance();
    loading.hide();  // nothing was shown: nothing changes
    EXPECT_EQ(loading.parent(), nullptr);
    loading.show();
    // The second call must neither add the overlay again nor count the spinner's file twice, as
    // the two counts of 1 below check.
    loading.show();
    EXPECT_EQ(childrenTagged(*layers.getMsgLayer(), framework::kLoadingTag), 1);
    EXPECT_EQ(loading.uiLayer()->touchPriority(), framework::TouchPriority::lock);
    EXPECT_TRUE(loading.armLoading()->getAnimation().isPlaying());
    // The spinner's file is counted like any other user's, so no other user's release unloads it.
    EXPECT_EQ(framework::AnimateManager::getInstance().retainCount(Loading::armLoadingPath), 1);
    tap();
    EXPECT_EQ(taps, 0);

    loading.hide();
    EXPECT_EQ(loading.parent(), nullptr);
    EXPECT_FALSE(loading.armLoading()->getAnimation().isPlaying());
    tap();
    // The one tap counted is the one after hide(); the tap made under the overlay was swallowed,
    // not kept for later.
    EXPECT_EQ(taps, 1);
}

// Beside the spinner the guide's sprite stands mirrored, at its place from the layout's marker, in its second idle.
// Outside the main scene the team sprite's step is not asked.
TEST_F(OverlaysTest, TheGuidesSpriteStandsBesideTheSpinner) {
    bool asked = false;
    // The step notes that it was asked, so the test can tell "never asked" from "asked and
    // answered with nothing".
    Loading::setSteps({.currentPetRes = {owner, "pet", [&] {
                                             asked = true;
                                             return std::optional<Loading::ArmatureRes>{};
                                         }}});
    Loading& loading = Loading::getInstance();
    loading.show();
    const auto& sprite = loading.armPeople();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(loading.armPeoplePath(), Loading::kFirstPeoplePath);
    // A horizontal scale of -1 is what mirrors the sprite.
    EXPECT_EQ(sprite->scaleX(), -1);
    EXPECT_EQ(sprite->position().x - loading.armLoading()->position().x, -160) << "115 left of the marker, 45 right";
    EXPECT_EQ(sprite->position().y - loading.armLoading()->position().y, -80);
    EXPECT_EQ(sprite->getAnimation().currentMovementId(), "stand02");
    EXPECT_TRUE(sprite->getAnimation().isPlaying());
    EXPECT_FALSE(asked);
    loading.hide();
    EXPECT_FALSE(sprite->getAnimation().isPlaying());
}

// A package of the packaged files that the overlay needs, and no guide's sprite.
std::filesystem::path overlayPackage(const std::filesystem::path& root, const std::filesystem::path& into) {
    namespace fs = std::filesystem;
    // The guide's sprite is left out on purpose: the test needs a package in which only that file
    // is absent and the spinner still loads.
    for (const char* file :
         {"ui/common/Loading.ExportJson", "ui/common/common.plist", "ui/common/common.png", "ui/common/item_icon.plist",
          "ui/common/item_icon.png", "ui/effects_ui/jiazaizhong/jiazaizhong.ExportJson", "armatures/jiazaizhong.rig",
          "effects/sprites.plist", "effects/sprites.png"}) {
        // Copying a file does not create its folders, so they are made first.
        fs::create_directories((into / file).parent_path());
        fs::copy_file(root / file, into / file, fs::copy_options::overwrite_existing);
    }
    return into;
}

TEST_F(OverlaysTest, WithoutTheCompanionsFileTheOverlayShowsOnlyTheSpinner) {
    auto& assets = engine::Assets::getInstance();
    const auto package = std::filesystem::path(::testing::TempDir()) / "overlays_without_the_guides_sprite";
    // Clears what an interrupted earlier run may have left, so that the folder holds just the
    // files copied now.
    std::filesystem::remove_all(package);
    // The packaged root is read and copied from before setRoots() replaces it with the copy.
    assets.setRoots(overlayPackage(assets.packagedRoot(), package));
    // Makes sure the new root is in force; with the sprite still to be found, the checks below
    // would test nothing.
    ASSERT_FALSE(assets.exists(Loading::kFirstPeoplePath));
    bool asked = false;
    Loading::setSteps({.currentPetRes = {owner, "pet", [&] {
                                             asked = true;
                                             return std::optional<Loading::ArmatureRes>{};
                                         }}});
    Loading::getInstance().show();
    EXPECT_TRUE(Loading::getInstance().armLoading()->getAnimation().isPlaying());
    // The missing sprite leaves a null pointer rather than an error, and the spinner plays on
    // without it.
    EXPECT_EQ(Loading::getInstance().armPeople(), nullptr);
    EXPECT_FALSE(asked);
    Loading::getInstance().hide();
    std::filesystem::remove_all(package);
}

}  // namespace
