/*
 * Puts the window controller through opening, closing, waiting turns, battles and hooks that call
 * back into it. SetUp registers a row for each key but one and hands the controller a town, a HUD,
 * three strips and a battle flag that the tests control. The windows write their hooks to the
 * Journal singleton, so a test opens and closes keys and then compares the journal, openWins(),
 * the strips, visibility and touch. Because controller, registry, layers and notifier are
 * singletons, the base fixture's SetUp has to run before any of them is filled.
 */
#include "framework/WindowCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "base/Owner.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/TouchGroup.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameLayerMgr.h"
#include "framework/Notifier.h"
#include "framework/ToastSink.h"
#include "framework/TouchPriority.h"
#include "framework/WindowRegistry.h"
#include "framework/sound/SoundLocalReader.h"

namespace {

using framework::ContainerType;
using framework::GameLayerMgr;
using framework::WindowBase;
using framework::WindowCtrl;
using framework::WindowRegistry;
using framework::WindowHelper::OpenType;
using framework::WindowHelper::WinType;

// What each test window did, in order: "open A", "close A", ...
struct Journal : base::Singleton<Journal> {
    // Kept in a singleton because windows are built through a static create() without arguments,
    // which leaves no way to hand them a log.
    std::vector<std::string> lines;
    // Counted apart from the lines, so that comparisons of the journal see just the open, close
    // and enter hooks.
    int disposals = 0;
    int inits = 0;

private:
    // The singleton base has to reach the private constructor to build the one instance.
    friend base::Singleton<Journal>;
    Journal() = default;
};

struct ProbeParams {
    // Tells openings of the same key apart: a test sends 1, then 2, and reads back which one
    // arrived.
    int value = 0;
    // The open hook retypes the window's container, as the shop and the chat window do.
    std::optional<ContainerType> retype;
};

// One class serves most rows, since what differs between windows, such as type, container and
// name, is set from outside. The name in each journal line is the key the window was registered
// under.
class Probe : public WindowBase {
public:
    static std::shared_ptr<WindowBase> create() { return std::make_shared<Probe>(); }
    void init() override {
        ++Journal::getInstance().inits;
        createUiLayer();
    }
    void open() override {
        // Opening without params gives the default value 0, while lastValue starts at -1, so -1
        // means that the open hook has not run.
        auto p = paramsOr<ProbeParams>();
        lastValue = p.value;
        // This overrides the container given by the row, but not before the hook runs, so the
        // controller must read containerType after open returns. Without a retype the field stays
        // as it is.
        if (p.retype) containerType = p.retype;
        Journal::getInstance().lines.push_back("open " + name());
    }
    void close() override { Journal::getInstance().lines.push_back("close " + name()); }
    void dispose() override { ++Journal::getInstance().disposals; }
    void enter() override { Journal::getInstance().lines.push_back("enter " + name()); }
    int lastValue = -1;
};

class DisposableProbe : public Probe {
public:
    // Set from construction on, so the first close already disposes of the window; a plain Probe
    // leaves the flag alone.
    DisposableProbe() { is_dispose = true; }
    // Needed again here: the inherited create() would build a plain Probe, which is not disposed.
    static std::shared_ptr<WindowBase> create() { return std::make_shared<DisposableProbe>(); }
};

class Town : public framework::MainSceneView {
public:
    // Hands out a reference, so the node member has to keep the node alive for as long as the
    // controller may use the town.
    engine::Node& townNode() override { return *node; }
    void setTouchEn(bool flag) override { touch = flag; }
    void enter() override { ++enters; }
    std::shared_ptr<engine::Node> node = engine::Node::create();
    // Starts as true, so that a test can see the controller switch it off under a full window and
    // on again.
    bool touch = true;
    int enters = 0;
};

class Hud : public framework::MainUIView {
public:
    void enter() override { ++enters; }
    // Tests take a snapshot of this count and compare the difference, because setting up and
    // opening windows may already have raised it.
    int enters = 0;
};

namespace Keys {
// The type and container noted beside each key repeat its row in SetUp and have no effect
// themselves; a change to a row has to be made in both places.
inline constexpr framework::WindowKey<ProbeParams> Bag{"Bag"};          // first_full_two, left
inline constexpr framework::WindowKey<ProbeParams> Heroes{"Heroes"};    // first_full_two, left
inline constexpr framework::WindowKey<ProbeParams> Arena{"Arena"};      // first_full_one, right
inline constexpr framework::WindowKey<ProbeParams> Dungeon{"Dungeon"};  // first_full_one, left
inline constexpr framework::WindowKey<ProbeParams> Shop{"Shop"};        // second_full, right
inline constexpr framework::WindowKey<ProbeParams> Prepare{"Prepare"};  // third_full, left
inline constexpr framework::WindowKey<ProbeParams> Tasks{"Tasks"};      // first_unfull, right
inline constexpr framework::WindowKey<ProbeParams> Box{"Comm_MsgBox"};  // second_unfull, right
inline constexpr framework::WindowKey<ProbeParams> Card{"Card"};        // third_unfull, left
inline constexpr framework::WindowKey<ProbeParams> Worship{"Worship"};  // second_unfull, disposed
inline constexpr framework::WindowKey<ProbeParams> NoticeA{"NoticeA"};  // wait
inline constexpr framework::WindowKey<ProbeParams> NoticeB{"NoticeB"};  // wait
inline constexpr framework::WindowKey<ProbeParams> NoticeC{"NoticeC"};  // wait
inline constexpr framework::WindowKey<ProbeParams> Unbuilt{"Unbuilt"};  // no row
}  // namespace Keys

// The fixture is itself the owner of the callbacks it registers, and these capture this, so they
// must not be run once the fixture is gone.
class WindowCtrlTest : public FrameworkFixture, public base::Owner {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The common sheet is loaded before any window is built, as the background, shadow and
        // return button are added while a window is being made.
        director().spriteFrames().addSheet("ui/common/common.plist");
        director().runWithScene(layers().getMainScene());
        auto& rows = WindowRegistry::getInstance();
        rows.add<Probe>(Keys::Bag, ContainerType::left, WinType::first_full_two);
        rows.add<Probe>(Keys::Heroes, ContainerType::left, WinType::first_full_two);
        rows.add<Probe>(Keys::Arena, ContainerType::right, WinType::first_full_one);
        rows.add<Probe>(Keys::Dungeon, ContainerType::left, WinType::first_full_one);
        rows.add<Probe>(Keys::Shop, ContainerType::right, WinType::second_full);
        rows.add<Probe>(Keys::Prepare, ContainerType::left, WinType::third_full);
        rows.add<Probe>(Keys::Tasks, ContainerType::right, WinType::first_unfull);
        rows.add<Probe>(Keys::Box, ContainerType::right, WinType::second_unfull);
        rows.add<Probe>(Keys::Card, ContainerType::left, WinType::third_unfull);
        rows.add<DisposableProbe>(Keys::Worship, ContainerType::right, WinType::second_unfull);
        // These three alone pass OpenType::wait; the rows above leave it out and get immed.
        for (const auto* key : {&Keys::NoticeA, &Keys::NoticeB, &Keys::NoticeC})
            rows.add<Probe>(*key, ContainerType::right, WinType::second_unfull, OpenType::wait);
        // Collects the toast texts in a list, so a test can check both the wording and how many
        // were shown.
        framework::ToastSink::getInstance().setShow(
            {*this, "toast", [this](const std::string& t) { toasts.push_back(t); }});
        // The step reads the member at the time of the call, so a test starts or ends a battle by
        // changing the flag, with nothing to register again.
        ctrl().setSteps({.isBattle = {*this, "battle", [this] { return battle; }}});
        ctrl().setMainScene(town);
        // The test puts the town's node on the scene layer itself; setMainScene is given just the
        // view.
        layers().getSceneLayer()->addChild(town->node);
        ctrl().setMainUI(left, middle, right, hud);
        auto& bus = framework::Notifier::getInstance();
        // The tests expect this event when a close leaves no window open, and once for a whole
        // closeAllWin.
        bus.regist(CmdName::WINDOW_CLOSE_ALL, framework::Notifier::Stays<void>{*this, "all", [this] { ++closedAll; }});
        bus.regist(CmdName::LastWaitWinClosed,
                   framework::Notifier::Stays<void>{*this, "wait", [this] { ++lastWaitClosed; }});
    }

    static WindowCtrl& ctrl() { return WindowCtrl::getInstance(); }
    static GameLayerMgr& layers() { return GameLayerMgr::getInstance(); }
    static std::vector<std::string>& journal() { return Journal::getInstance().lines; }
    // The unchecked cast holds because each row in these tests builds a Probe or a class derived
    // from it. A key with no cached window gives null, which most callers here do not test before
    // using the result.
    static std::shared_ptr<Probe> win(std::string_view key) {
        return std::static_pointer_cast<Probe>(ctrl().cachedWin(key));
    }
    // Which HUD strips stand on the window layer: "LMR" for all three.
    [[nodiscard]] std::string strips() const {
        std::string s;
        if (left->parent() != nullptr) s += 'L';
        if (middle->parent() != nullptr) s += 'M';
        if (right->parent() != nullptr) s += 'R';
        return s;
    }

    // The drawing position of a node on the window layer (later stands over earlier).
    static std::ptrdiff_t layerIndex(const engine::Node& node) {
        const auto& children = layers().getWinLayer()->children();
        const auto at = std::ranges::find_if(children, [&](const auto& child) { return child.get() == &node; });
        // A node that is not on the layer gives -1, which is below any real index and would
        // satisfy EXPECT_LT. The tests therefore check strips() before they compare positions.
        return at == children.end() ? -1 : at - children.begin();
    }

    std::shared_ptr<Town> town = std::make_shared<Town>();
    std::shared_ptr<Hud> hud = std::make_shared<Hud>();
    std::shared_ptr<engine::Node> left = engine::ui::TouchGroup::create();
    std::shared_ptr<engine::Node> middle = engine::ui::TouchGroup::create();
    std::shared_ptr<engine::Node> right = engine::ui::TouchGroup::create();
    std::vector<std::string> toasts;
    bool battle = false;
    int closedAll = 0;
    int lastWaitClosed = 0;
};

TEST_F(WindowCtrlTest, TheRegistryDecoratesAWindowByItsRowsType) {
    struct Case {
        std::string_view key;
        bool background, shadow, returnButton;
    };
    // First and second full windows get a background and a return button, third_full the button
    // alone. First and second unfull windows get a shadow, and third_unfull gets nothing.
    const Case cases[] = {
        {"Bag", true, false, true},      {"Arena", true, false, true},  {"Shop", true, false, true},
        {"Prepare", false, false, true}, {"Tasks", false, true, false}, {"Comm_MsgBox", false, true, false},
        {"Card", false, false, false},
    };
    for (const auto& c : cases) {
        // createWin builds and caches the window without opening it, so the decorations can be
        // checked with the stack still empty.
        auto window = ctrl().createWin(c.key);
        ASSERT_TRUE(window) << c.key;
        EXPECT_EQ(window->name(), c.key);
        EXPECT_EQ(window->win_base_bg != nullptr, c.background) << c.key;
        EXPECT_EQ(window->shadow != nullptr, c.shadow) << c.key;
        EXPECT_EQ(window->close_btn != nullptr, c.returnButton) << c.key;
        EXPECT_EQ(ctrl().cachedWin(c.key), window);
    }
    auto box = ctrl().createWin("Comm_MsgBox");
    EXPECT_EQ(box->containerType, ContainerType::right);
    EXPECT_EQ(box->win_type, WinType::second_unfull);
    EXPECT_EQ(box->open_type, OpenType::immed);
    EXPECT_EQ(ctrl().createWin("NoticeA")->open_type, OpenType::wait);
    EXPECT_FALSE(ctrl().createWin(""));
    EXPECT_FALSE(ctrl().createWin("Unbuilt"));
    // SetUp has already added a row for this key, and a second one is refused rather than
    // replacing the first.
    EXPECT_THROW(WindowRegistry::getInstance().add<Probe>(Keys::Bag, ContainerType::left, WinType::first_full_two),
                 std::logic_error);
}

TEST_F(WindowCtrlTest, AKeyWithoutARowToastsAndChangesNothing) {
    ctrl().open(Keys::Bag);
    // Drops the line from opening the bag, so that anything left in the journal comes from the two
    // refused openings.
    journal().clear();
    ctrl().open(Keys::Unbuilt, {.value = 3});
    ctrl().openByName("");
    // Two openings were refused, but there is one toast: the missing row is reported, the empty
    // name passes silently.
    EXPECT_EQ(toasts, std::vector<std::string>{"This feature is not yet unlocked, please stay tuned. "});
    EXPECT_EQ(ctrl().openWins(), std::vector<std::string>{"Bag"});
    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(ctrl().cachedWin("Unbuilt"));
}

TEST_F(WindowCtrlTest, TheSlotRuleClosesTheEarlierHolderUnlessNotExclusive) {
    ctrl().open(Keys::Bag);
    // Heroes has the same type as Bag, first_full_two, and so competes for the same slot; with
    // exclusive off, both stay on the stack.
    ctrl().open(Keys::Heroes, {}, /*exclusive=*/false);
    EXPECT_EQ(ctrl().openWins(), (std::vector<std::string>{"Bag", "Heroes"}));
    EXPECT_FALSE(win("Bag")->isVisible()) << "a full window hides the one below it";
    ctrl().close(Keys::Heroes);
    EXPECT_TRUE(win("Bag")->isVisible());
    // The slot still belongs to the bag, so with the default the bag closes first.
    ctrl().open(Keys::Heroes);
    EXPECT_EQ(ctrl().openWins(), std::vector<std::string>{"Heroes"});
    // The same window again: closed and opened with the new params.
    ctrl().open(Keys::Arena, {.value = 1});
    journal().clear();
    ctrl().open(Keys::Arena, {.value = 2});
    EXPECT_EQ(journal(), (std::vector<std::string>{"close Arena", "open Arena"}));
    EXPECT_EQ(win("Arena")->lastValue, 2);
    // Arena is first_full_one, another slot, so Heroes stays open beneath it through both
    // openings.
    EXPECT_EQ(ctrl().openWins(), (std::vector<std::string>{"Heroes", "Arena"}));
}

TEST_F(WindowCtrlTest, WaitingWindowsOpenNewestFirst) {
    ctrl().open(Keys::NoticeA);
    ctrl().open(Keys::NoticeB);
    ctrl().open(Keys::NoticeC);
    EXPECT_EQ(ctrl().openWins(), std::vector<std::string>{"NoticeA"});
    // The first entry is taken while NoticeA is shown and two windows wait; the loop adds one more
    // after each close.
    std::vector<int> counts{ctrl().getWaitWinNum()};
    // NoticeA met no queue and opened at once. Of the two that waited, NoticeC came later and goes
    // first, then NoticeB.
    for (const auto* key : {"NoticeA", "NoticeC", "NoticeB"}) {
        ASSERT_EQ(ctrl().openWins(), std::vector<std::string>{key});
        EXPECT_EQ(lastWaitClosed, 0);
        ctrl().close(key);
        counts.push_back(ctrl().getWaitWinNum());
    }
    // The count stays at 1 when NoticeB takes the last turn and falls to 0 when NoticeB closes.
    // The event for the last waiting window comes at that same point, once.
    EXPECT_EQ(counts, (std::vector<int>{2, 1, 1, 0}));
    EXPECT_EQ(lastWaitClosed, 1);
    EXPECT_TRUE(ctrl().openWins().empty());
}

TEST_F(WindowCtrlTest, DuringABattleOnlyTheMessageBoxOpensTheRestWaitInOrder) {
    auto battleWin = engine::Node::create();
    auto battleMsg = engine::Node::create();
    layers().injectBattleLayer(battleWin, battleMsg);
    // From here on the controller sees a battle, so the next three openings are held back,
    // whatever their type or open type.
    battle = true;
    ctrl().open(Keys::Tasks, {.value = 1});
    ctrl().open(Keys::NoticeA);
    ctrl().open(Keys::Arena, {.value = 7});
    ctrl().open(Keys::Box);
    EXPECT_EQ(ctrl().openWins(), std::vector<std::string>{"Comm_MsgBox"});
    // During a battle the box stands on the injected battle layer and not on the normal window
    // layer.
    EXPECT_EQ(win("Comm_MsgBox")->parent(), battleWin.get());
    ctrl().close(Keys::Box);
    journal().clear();
    battle = false;
    // This is the return to the town: it opens what was held, in the order asked for, unlike
    // waiting windows, which go newest first.
    ctrl().enter();
    EXPECT_EQ(journal(), (std::vector<std::string>{"open Tasks", "open NoticeA", "open Arena"}));
    // The params were kept along with the held opening; 0 here would mean they were lost.
    EXPECT_EQ(win("Arena")->lastValue, 7);
    EXPECT_EQ(win("Arena")->parent(), layers().getWinLayer().get());
    EXPECT_GE(town->enters, 1);
    journal().clear();
    ctrl().enter();
    // The second return finds nothing held, so the open windows get their enter hook instead of
    // another open.
    EXPECT_EQ(journal(), (std::vector<std::string>{"enter Tasks", "enter NoticeA", "enter Arena"}))
        << "the held windows open once only";
}

TEST_F(WindowCtrlTest, AMessageBoxLeftOnAFinishedBattlesLayerComesBackOnTopWithTheTouch) {
    auto battleWin = engine::Node::create();
    layers().injectBattleLayer(battleWin, engine::Node::create());
    battle = true;
    ctrl().open(Keys::Box, {.value = 1});
    // The battle scene goes away with the box still open on its window layer.
    battle = false;
    // The layers let go of the battle nodes here, and the reset below drops the test's own
    // pointer. With its layer destroyed the box has no parent, though it was not closed.
    layers().injectBattleLayer(nullptr, nullptr);
    battleWin.reset();
    ASSERT_EQ(win("Comm_MsgBox")->parent(), nullptr);
    ctrl().open(Keys::Arena);
    ctrl().open(Keys::Box, {.value = 2});
    // The box was opened before Arena but is listed after it: opening it again moves it to the top
    // of the stack instead of adding a second entry.
    EXPECT_EQ(ctrl().openWins(), (std::vector<std::string>{"Arena", "Comm_MsgBox"}));
    EXPECT_EQ(win("Comm_MsgBox")->parent(), layers().getWinLayer().get());
    EXPECT_TRUE(win("Comm_MsgBox")->uiLayer->isTouchEnabled()) << "the box on top takes the taps";
    EXPECT_FALSE(win("Arena")->uiLayer->isTouchEnabled());
}

// A message box still open when its battle ends went with the battle's window layer: the town's return closes
// it, so that it leaves the stack and the windows under it take the touch again as those above them close.
TEST_F(WindowCtrlTest, AWindowLeftOnAFinishedBattlesLayerClosesWhenTheTownIsBack) {
    ctrl().open(Keys::Arena);
    ctrl().open(Keys::Tasks);
    auto battleWin = engine::Node::create();
    layers().injectBattleLayer(battleWin, engine::Node::create());
    battle = true;
    ctrl().open(Keys::Box);
    // Card is neither on the stack nor in the journal yet; its opening is remembered until
    // enter().
    ctrl().open(Keys::Card);  // held back until the town is shown again
    battle = false;
    layers().injectBattleLayer(nullptr, nullptr);
    journal().clear();
    ctrl().enter();
    // The order matters: the box without a layer leaves first, then the windows that stayed open
    // get their enter hook, and the held Card opens last and so ends on top.
    EXPECT_EQ(journal(), (std::vector<std::string>{"close Comm_MsgBox", "enter Arena", "enter Tasks", "open Card"}));
    EXPECT_EQ(win("Comm_MsgBox")->parent(), nullptr);
    EXPECT_EQ(ctrl().openWins(), (std::vector<std::string>{"Arena", "Tasks", "Card"}));
    EXPECT_TRUE(win("Card")->uiLayer->isTouchEnabled());
    ctrl().close(Keys::Card);
    EXPECT_TRUE(win("Tasks")->uiLayer->isTouchEnabled()) << "the window now on top takes the taps";
    // Tasks gets back the priority of its own container, right, and not merely an enabled flag.
    EXPECT_EQ(win("Tasks")->uiLayer->touchPriority(), framework::TouchPriority::right);
    EXPECT_FALSE(win("Arena")->uiLayer->isTouchEnabled());
    ctrl().close(Keys::Tasks);
    EXPECT_TRUE(win("Arena")->uiLayer->isTouchEnabled());
}

TEST_F(WindowCtrlTest, FullWindowsHideTheTownAndLeaveTheStripsOfTheirContainer) {
    EXPECT_EQ(strips(), "LMR");
    ctrl().open(Keys::Dungeon);  // full, left
    EXPECT_FALSE(town->node->isVisible());
    EXPECT_FALSE(town->touch);
    // A full window in the left container takes the left strip away and leaves the other two.
    EXPECT_EQ(strips(), "MR");
    ctrl().open(Keys::Shop);  // full, right
    // Shop, a second_full window in the right container, leaves no strip standing.
    EXPECT_EQ(strips(), "");
    EXPECT_FALSE(win("Dungeon")->isVisible());
    ctrl().open(Keys::Tasks);  // unfull over it: nothing changes under it
    EXPECT_EQ(strips(), "");
    EXPECT_TRUE(win("Shop")->isVisible());
    // Shop is not on top here, so this removes an entry from the middle of the stack, and what is
    // shown has to be worked out again from Dungeon and Tasks.
    ctrl().close(Keys::Shop);
    // The new top is unfull: the town shows, and the strips are those of the full window now highest, under the
    // unfull window as they stood before the shop opened.
    EXPECT_TRUE(town->node->isVisible());
    EXPECT_TRUE(town->touch);
    EXPECT_EQ(strips(), "MR");
    // Strips that come back must go under Tasks, which was open all along; appended at the end of
    // the layer they would cover it.
    EXPECT_LT(layerIndex(*middle), layerIndex(*win("Tasks")));
    // A third_full window hides the town but not the window below.
    ctrl().open(Keys::Prepare);
    EXPECT_FALSE(town->node->isVisible());
    EXPECT_TRUE(win("Tasks")->isVisible());
    // The name is that of the open first_full window, Dungeon, although Tasks and Prepare both lie
    // above it. With no such window open there is no name, as checked at the end.
    EXPECT_EQ(ctrl().getCurFirshWinName(), "Dungeon");
    ctrl().closeAllWin();
    EXPECT_TRUE(ctrl().openWins().empty());
    // Three windows were closed by this one call, yet the event came once.
    EXPECT_EQ(closedAll, 1);
    EXPECT_TRUE(town->node->isVisible());
    EXPECT_EQ(strips(), "LMR");
    EXPECT_EQ(ctrl().getCurFirshWinName(), std::nullopt);
}

TEST_F(WindowCtrlTest, APopUpClosingOverAnUnfullWindowLeavesTheStripsUnderIt) {
    ctrl().open(Keys::Tasks);
    ctrl().open(Keys::NoticeA);  // unfull, waits
    // Taken after both openings, so the comparison below covers the close alone.
    const int enters = hud->enters;
    ctrl().close(Keys::NoticeA);
    EXPECT_EQ(strips(), "LMR");
    // Closing a pop-up over another unfull window must not attach the strips afresh, which would
    // lift them over Tasks and call for a HUD restart.
    EXPECT_LT(layerIndex(*right), layerIndex(*win("Tasks")));
    EXPECT_EQ(hud->enters, enters) << "nothing was stopped, so nothing restarts";

    // A full window over the list closes: all three strips are back under the list, which keeps its place.
    ctrl().open(Keys::Dungeon);
    EXPECT_EQ(strips(), "MR");
    // Dungeon had taken the left strip off the layer, so this time a strip really is put back, and
    // it has to land below Tasks.
    ctrl().close(Keys::Dungeon);
    EXPECT_EQ(strips(), "LMR");
    EXPECT_LT(layerIndex(*left), layerIndex(*win("Tasks")));
    EXPECT_LT(layerIndex(*right), layerIndex(*win("Tasks")));
    EXPECT_TRUE(win("Tasks")->isVisible());
    EXPECT_TRUE(win("Tasks")->uiLayer->isTouchEnabled());
}

TEST_F(WindowCtrlTest, TheTopWindowTakesTouchAndTheOneBelowGivesItUp) {
    ctrl().open(Keys::Arena);  // right
    // Card's row says left and its open hook changes that to middle, so the priority checked below
    // shows which of the two the controller used.
    ctrl().open(Keys::Card, {.retype = ContainerType::middle});
    auto arena = win("Arena");
    auto card = win("Card");
    EXPECT_TRUE(card->uiLayer->isTouchEnabled());
    EXPECT_EQ(card->uiLayer->touchPriority(), framework::TouchPriority::middle) << "the open hook's container counts";
    EXPECT_FALSE(arena->uiLayer->isTouchEnabled());
    // A covered window loses its touch and also drops to the base priority; closing Card restores
    // both.
    EXPECT_EQ(arena->uiLayer->touchPriority(), framework::TouchPriority::base);
    ctrl().close(Keys::Card);
    EXPECT_TRUE(arena->uiLayer->isTouchEnabled());
    EXPECT_EQ(arena->uiLayer->touchPriority(), framework::TouchPriority::right);
    // A full window retyped by its open hook leaves the strips of its new container over it, and the HUD
    // restarts what re-attaching the strips stopped.
    const int enters = hud->enters;
    ctrl().open(Keys::Shop, {.retype = ContainerType::only_middle});
    EXPECT_EQ(strips(), "M");
    // only_middle leaves the middle strip standing but takes the touch priority of the left
    // container.
    EXPECT_EQ(win("Shop")->uiLayer->touchPriority(), framework::TouchPriority::left);
    // Exactly one restart is expected, though the strips are arranged for a container that changed
    // during the opening.
    EXPECT_EQ(hud->enters, enters + 1);
}

TEST_F(WindowCtrlTest, ADisposableWindowIsBuiltAfreshAfterEachClose) {
    ctrl().open(Keys::Worship);
    // Holding the old window keeps its address from being used again, so the later comparison of
    // pointers really tells two windows apart.
    auto first = ctrl().cachedWin("Worship");
    ctrl().close(Keys::Worship);
    EXPECT_EQ(Journal::getInstance().disposals, 1);
    // A disposed window leaves the cache as well, which is what makes the next open build a new
    // one, seen as one more init.
    EXPECT_FALSE(ctrl().cachedWin("Worship"));
    const int inits = Journal::getInstance().inits;
    ctrl().open(Keys::Worship);
    EXPECT_EQ(Journal::getInstance().inits, inits + 1);
    EXPECT_NE(ctrl().cachedWin("Worship"), first);
}

TEST_F(WindowCtrlTest, ReopeningAShownDisposableWindowShowsAFreshOneThatCloseReaches) {
    ctrl().open(Keys::Worship, {.value = 1});
    auto first = ctrl().cachedWin("Worship");
    // The window is still shown, so this opening first closes and thereby disposes of it; the
    // controller must then show a new window and not the one it had looked up before.
    ctrl().open(Keys::Worship, {.value = 2});
    auto second = win("Worship");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->parent(), nullptr) << "the disposed window is not shown again";
    EXPECT_EQ(second->lastValue, 2);
    EXPECT_EQ(ctrl().openWins(), std::vector<std::string>{"Worship"});
    ctrl().close(Keys::Worship);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_TRUE(ctrl().openWins().empty());
    // One disposal comes from the reopening and one from the close above.
    EXPECT_EQ(Journal::getInstance().disposals, 2);
}

TEST_F(WindowCtrlTest, ClosingAWindowThatIsNotOpenStillRunsItsHookAndTheEvents) {
    // Builds and caches the window without opening it, so the close has an object whose hook can
    // run but nothing to take off the stack.
    ctrl().getWinByName("Tasks");
    ctrl().close(Keys::Tasks);
    EXPECT_EQ(journal(), std::vector<std::string>{"close Tasks"});
    EXPECT_EQ(closedAll, 1);
    // There is no window at all for this key, so no hook can run, yet the closing event is still
    // sent.
    ctrl().close(Keys::Unbuilt);
    EXPECT_EQ(closedAll, 2);
}

TEST_F(WindowCtrlTest, HooksMayReenterTheController) {
    // A close hook that opens another window, as the guild windows reopen the hall.
    class Reopener : public Probe {
    public:
        static std::shared_ptr<WindowBase> create() { return std::make_shared<Reopener>(); }
        void close() override {
            Probe::close();
            // Runs while the controller is still closing this window, so the stack changes in the
            // middle of that close.
            WindowCtrl::getInstance().open(Keys::Dungeon);
        }
    };
    static constexpr framework::WindowKey<ProbeParams> kReopener{"Reopener"};
    WindowRegistry::getInstance().add<Reopener>(kReopener, ContainerType::right, WinType::second_full);
    ctrl().open(kReopener);
    ctrl().close(kReopener);
    EXPECT_EQ(ctrl().openWins(), std::vector<std::string>{"Dungeon"});
    // By the time the outer close is done Dungeon is open, so the stack is not empty and the event
    // must not be sent.
    EXPECT_EQ(closedAll, 0);
}

TEST_F(WindowCtrlTest, AWindowThatClosesItselfInItsOpenHookIsNotLeftOnTheStack) {
    // A window that finds nothing to show closes itself at once, as the reward centre with no tab on offer.
    class Empty : public Probe {
    public:
        static std::shared_ptr<WindowBase> create() { return std::make_shared<Empty>(); }
        void open() override {
            Probe::open();
            // Closes the window before its own open hook has returned, so the controller must not
            // go on to treat it as shown once control is back in the opening.
            WindowCtrl::getInstance().close(name());
        }
    };
    static constexpr framework::WindowKey<ProbeParams> kEmpty{"Empty"};
    static constexpr framework::WindowKey<ProbeParams> kEmptyWait{"EmptyWait"};
    WindowRegistry::getInstance().add<Empty>(kEmpty, ContainerType::right, WinType::second_full);
    // The same class under a second key, this time with a waiting turn, so that closing itself
    // also has to pass the turn on.
    WindowRegistry::getInstance().add<Empty>(kEmptyWait, ContainerType::right, WinType::second_unfull, OpenType::wait);

    // Over nothing: the town and every strip are back, and the stack is empty.
    ctrl().open(kEmpty);
    EXPECT_TRUE(ctrl().openWins().empty());
    EXPECT_FALSE(ctrl().hasWin());
    // Empty is not disposed, so it stays cached and can be read here although it has left the
    // layer.
    EXPECT_EQ(win("Empty")->parent(), nullptr);
    EXPECT_TRUE(town->node->isVisible());
    EXPECT_TRUE(town->touch);
    EXPECT_EQ(strips(), "LMR");
    EXPECT_EQ(closedAll, 1);

    // Over the bag: the bag stays the top, shown, with its touch and strips, and a later window is stacked on it.
    ctrl().open(Keys::Bag);
    ctrl().open(kEmpty);
    // Empty is second_full and Bag first_full_two, so opening it does not close the bag; the bag
    // has to become the top again when Empty goes.
    EXPECT_EQ(ctrl().openWins(), std::vector<std::string>{"Bag"});
    EXPECT_TRUE(win("Bag")->isVisible());
    EXPECT_EQ(strips(), "MR");
    EXPECT_FALSE(town->node->isVisible());
    // A further opening shows that the stack is still usable: Tasks must come directly after Bag.
    ctrl().open(Keys::Tasks);
    EXPECT_EQ(ctrl().openWins(), (std::vector<std::string>{"Bag", "Tasks"}));

    // A wait-type one hands its turn on at once: the queued window shows, and then none is current.
    ctrl().open(Keys::NoticeA);
    ctrl().open(kEmptyWait);
    // The close gives the turn to EmptyWait, which opens and closes itself inside this same call,
    // so the queue is empty and the final event has been sent when it returns.
    ctrl().close(Keys::NoticeA);
    EXPECT_FALSE(ctrl().hasOpeningWinByName("EmptyWait"));
    EXPECT_EQ(ctrl().getWaitWinNum(), 0);
    EXPECT_EQ(lastWaitClosed, 1);
    // NoticeB can open at once only if no window still counts as the current waiting one;
    // otherwise it would be queued and not be shown.
    ctrl().open(Keys::NoticeB);
    EXPECT_TRUE(ctrl().hasOpeningWinByName("NoticeB")) << "no wait turn is left held by the closed window";
}

}  // namespace

namespace {

TEST_F(WindowCtrlTest, TheMainSceneMusicIsTheTownTuneLooping) {
    // Loaded before the music is updated, so that the sound data is there when the controller
    // picks the tune.
    framework::SoundLocalReader::getInstance().loadInProxy();
    ctrl().updateMainBgMusic();
    // Compares the end of the path alone, which leaves open the folder the sounds are loaded from.
    EXPECT_TRUE(engine::AudioPlayer::getInstance().currentMusic().ends_with("sound/town.mp3"))
        << engine::AudioPlayer::getInstance().currentMusic();
    EXPECT_TRUE(engine::AudioPlayer::getInstance().currentMusicLoops());
}

}  // namespace
