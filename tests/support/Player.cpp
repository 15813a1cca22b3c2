/*
 * Drives a real client inside the test's process as a person would: it boots the client on a clock
 * that the test owns, finds widgets by name in the running scene, and sends touches and typing
 * through the engine's own input. Game time moves through step(), which first waits in real time
 * for the server's answers and then plays one frame; taps, drags, typing and waits all go through
 * it. What goes wrong is recorded as a test failure, and the call then returns false or an empty
 * result. Drawing a picture also checks the scene for texts written over one another.
 */
#include "support/Player.h"

#include "framework/SceneCtrl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <thread>

#include "base/Diagnostics.h"
#include "bridge/Global.h"
#include "engine/Assets.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TouchGroup.h"
#include "framework/Alert.h"
#include "framework/WindowBase.h"
#include "framework/WindowCtrl.h"
#include "standin/server/Controls.h"
#include "standin/server/Core.h"
#include "standin/server/Server.h"
#include "support/Screens.h"

namespace test {

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;
using engine::ui::Widget;
using engine::ui::WidgetPtr;

// How long, in real time, a reply may take to arrive before the test fails rather than hangs.
constexpr auto kReplyPatience = std::chrono::seconds(10);
// A real sleep between two looks at the open requests; the game's clock stands still meanwhile.
constexpr auto kReplyPoll = std::chrono::milliseconds(1);
// A finger rests this long on a tap: long enough for a press look, far from a hold.
constexpr int kPlayerTapFrames = 2;
// Points tried across a widget's box when its middle is clipped or off the screen.
constexpr int kProbeGrid = 5;

// The whole frames that cover a time; a hair under a frame's multiple counts as that multiple.
int framesIn(double seconds) {
    constexpr double kSlack = 1e-6;
    // At 60 frames a second 0.03 s is 1.8 frames and gives 2; a negative time gives 0.
    return std::max(0, static_cast<int>(std::ceil(seconds * Player::kFramesPerSecond - kSlack)));
}

engine::Director& playerDirector() {
    return engine::Director::getInstance();
}

// ctest names the packed assets; a test run by hand finds them two folders above it, in
// build/<preset>/assets beside build/<preset>/tests/<name>/.
std::filesystem::path assetFolder() {
    if (const char* assets = std::getenv("TALSUN_ASSETS")) return assets;
    return (engine::Assets::programDir() / ".." / ".." / "assets").lexically_normal();
}

std::filesystem::path freshDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "talsun-player-XXXXXX").string();
    // mkdtemp writes over the six X in the string itself and creates the folder, so tests that run
    // side by side do not share their saved data.
    if (mkdtemp(pattern.data()) == nullptr) return std::filesystem::temp_directory_path() / "talsun-player";
    return pattern;
}

// "'buy_btn' (Button in ui/shop/shop.ExportJson)".
std::string describe(const Node& node) {
    std::string text = "'" + node.name() + "'";
    const auto* widget = dynamic_cast<const Widget*>(&node);
    std::string where;
    for (const Node* n = &node; n != nullptr && where.empty(); n = n->parent())
        if (const auto* w = dynamic_cast<const Widget*>(n)) where = w->layoutPath();
    text += " (";
    text += widget != nullptr ? engine::ui::kindName(widget->kind()) : "node";
    if (!where.empty()) text += " in " + where;
    return text + ")";
}

// A node counts as within itself.
bool isWithin(const Node& node, const Node& ancestor) {
    for (const Node* n = &node; n != nullptr; n = n->parent())
        if (n == &ancestor) return true;
    return false;
}

// Goes depth first and looks below a match as well, so that all namesakes are found, in tree
// order. The node passed in is not tested itself, and a node of that name that is no widget is
// only searched through.
void collectNamed(const Node& node, std::string_view name, std::vector<WidgetPtr>& out) {
    for (const auto& child : node.children()) {
        if (child->name() == name)
            if (auto widget = std::dynamic_pointer_cast<Widget>(child)) out.push_back(widget);
        collectNamed(*child, name, out);
    }
}

}  // namespace

// The order matters: the time zone is set before the client exists, the problem handler before
// boot() so that problems of the start are caught, and the count of open requests before the first
// waitFor(), whose steps use it. A folder made here is the player's own and goes with it; one
// given by the test is left in place, so that a later player can start from its data.
Player::Player(PlayerOptions options)
    : _joined(options.joins),
      _dataDir(options.dataDir.empty() ? freshDataFolder() : options.dataDir),
      _ownsDataDir(options.dataDir.empty()) {
    // A fixed wall time gives the same local hour on each machine only with a fixed zone. This
    // changes the zone of the whole process.
    if (options.wallMs) {
        setenv("TZ", "UTC", 1);
        tzset();
    }
    app::Options client;
    if (_joined) client.server = "127.0.0.1:" + std::to_string(_joined->port());
    client.network = options.network;
    client.channel = options.channel;
    client.dataDir = _dataDir.string();
    client.assetDir = (options.assetDir.empty() ? assetFolder() : options.assetDir).string();
    client.width = options.width;
    client.height = options.height;
    client.develop = options.develop;
    client.role = options.role;
    client.seed = options.seed;
    _problemsFail = options.problemsFail;
    _client = std::make_unique<app::Client>(client, _clock);
    _run = &base::Run::current();
    base::Diagnostics::getInstance().setHandler([this](base::Problem problem, std::string_view text) {
        std::string line = std::string(base::problemName(problem)) + ": " + std::string(text);
        if (_problemsFail) fail("the client reported " + line);
        // Kept whether or not it fails the test, so that a test which expects a problem can look
        // for it.
        _problems.push_back(std::move(line));
    });
    if (auto error = _client->boot()) fail("the client did not start: " + *error);
    // The game's own run, inside the client's, once it has started.
    _run = &base::Run::current();
    // Answers that the server holds back because the test asked it to are not waited for, until the shared
    // clock reaches a delayed answer's time: then it is on its way, and the next step waits for it.
    _inFlight = [this] {
        // A player that joined another's server has none of its own and asks the joined one about
        // held answers.
        standin::Server* server = _client->server() ? _client->server() : _joined;
        const int held = server != nullptr ? server->controls().heldReplies(server->core().clock.wallMs()) : 0;
        // With three requests open and two of them held, one is waited for; with all of them held,
        // the step goes on at once.
        return bridge::Global::getInstance().requestsInFlight() - held;
    };
    // The game shows its splash first: the player starts once its first scene is on the screen.
    waitFor(
        [] { return !framework::SceneCtrl::getInstance().getCurScene().empty() && !playerDirector().inTransition(); },
        "the game's first scene");
    // Set last, so that the test begins at exactly this time, however many frames the splash took.
    if (options.wallMs) _clock.setWall(*options.wallMs);
}

// The last draw makes the overlap check too, so a test can still fail while its player is being
// destroyed.
Player::~Player() {
    // Ending its runs makes current the run that this client began in, as a single player's end always did.
    base::makeCurrent(*_run);
    // A label that runs off the screen is found when it is drawn: draw the last screen once.
    if (playerDirector().isOpen() && playerDirector().runningScene()) (void)draw();
    // The client goes first, since it works in the data folder that is removed next.
    _client.reset();
    std::error_code ec;
    // With the error code, a folder that cannot be removed is passed over instead of throwing out
    // of the destructor.
    if (_ownsDataDir) std::filesystem::remove_all(_dataDir, ec);
}

// ADD_FAILURE records the failure and carries on, so each caller has to return by itself
// afterwards.
void Player::fail(const std::string& message) const {
    ADD_FAILURE() << message;
}

// --- time --------------------------------------------------------------------------------------------------

void Player::waitForReplies() {
    if (!_inFlight) return;
    // Measured on the steady clock, since the player's own clock does not move while this waits.
    const auto until = std::chrono::steady_clock::now() + kReplyPatience;
    while (_inFlight() > 0) {
        if (std::chrono::steady_clock::now() > until) {
            fail("a request had no answer after " + std::to_string(kReplyPatience.count()) +
                 " s of real time (the stand-in server did not reply)");
            // Gives up waiting but not the step: the frame that asked is still played.
            return;
        }
        std::this_thread::sleep_for(kReplyPoll);
    }
}

void Player::step(int frames) {
    // Visits nest: tap() holds one while the step() that it calls opens another.
    const base::RunVisit here(*_run);
    for (int i = 0; i < frames; ++i) {
        // Asked before each frame, so that the frame in which an answer is handled does not depend
        // on how fast the server's answer came in real time.
        waitForReplies();
        // The clock counts whole milliseconds: frame n ends at n * 1000 / 60 ms, so 60 frames are exactly a second.
        const std::int64_t before = _frames * 1000 / kFramesPerSecond;
        ++_frames;
        // Advances by the difference of two rounded-down ends, so that no remainder is lost: the
        // first three frames end at 16, 33 and 50 ms and advance the clock by 16, 17 and 17.
        _clock.advance(_frames * 1000 / kFramesPerSecond - before);
        _client->step(kFrameSeconds);
    }
}

void Player::advance(double seconds) {
    step(framesIn(seconds));
}

// --- finding -----------------------------------------------------------------------------------------------

WidgetPtr Player::find(std::string_view name) const {
    const base::RunVisit here(*_run);
    const auto& scene = playerDirector().runningScene();
    if (!scene) return nullptr;
    std::vector<WidgetPtr> named;
    collectNamed(*scene, name, named);
    // Windows may share widget names, so a drawn one goes before a hidden one that stands earlier
    // in the tree.
    for (const auto& widget : named)
        if (isDrawnInTree(*widget)) return widget;
    // A hidden widget is still returned, so a tap on it fails with "is hidden" rather than with
    // "no widget of that name". Callers must not take a result as proof that it is shown.
    return named.empty() ? nullptr : named.front();
}

bool Player::isShown(std::string_view name) const {
    const base::RunVisit here(*_run);
    auto widget = find(name);
    // Tested again because find() falls back to a hidden widget.
    return widget && isDrawnInTree(*widget);
}

std::vector<ShownText> Player::shownTexts() const {
    const base::RunVisit here(*_run);
    const auto& scene = playerDirector().runningScene();
    return scene ? test::shownTexts(*scene) : std::vector<ShownText>{};
}

std::string Player::screenText() const {
    const base::RunVisit here(*_run);
    std::string all;
    for (const auto& shown : shownTexts()) {
        if (!all.empty()) all += '\n';
        all += shown.text;
    }
    return all;
}

// Looks for a part of one text at a time: "Lv.1" is also found in "Lv.10", but a phrase split over
// two labels is not found.
bool Player::shows(std::string_view text) const {
    const base::RunVisit here(*_run);
    for (const auto& shown : shownTexts())
        if (shown.text.find(text) != std::string::npos) return true;
    return false;
}

// --- touching ----------------------------------------------------------------------------------------------

std::string Player::untouchable(const Widget& widget, Vec2& at) const {
    // An empty answer means that the widget can be touched at `at`. The checks down to "takes no
    // touches" return before `at` is set, and tapRefused() relies on that. The first one needs a
    // running scene.
    if (!isWithin(widget, *playerDirector().runningScene())) return "is not in the shown scene";
    if (!widget.isEnabledInTree()) return "is disabled";
    if (!isDrawnInTree(widget)) return "is hidden";
    // An edit box takes touches by a listener of its own, not through its window's touch group.
    const bool ownListener = !widget.touchListeners().empty();
    if (!widget.isTouchEnabled() && !ownListener) return "takes no touches";
    // The middle of the box, or the first point of a grid across it that the clip and the screen leave.
    const Rect screen({0, 0}, engine::kDesignSize);
    const engine::Size size = widget.contentSize();
    const Vec2 middle = widget.convertToWorldSpace({size.width / 2, size.height / 2});
    bool found = widget.hits(middle) && screen.contains(middle);
    at = middle;
    for (int i = 0; i < kProbeGrid * kProbeGrid && !found; ++i) {
        // The points lie at 0.1, 0.3, 0.5, 0.7 and 0.9 of each side, row by row and off the very
        // edge: i = 7 is column 2, row 1, so 0.5 across and 0.3 up.
        const float fx = (static_cast<float>(i % kProbeGrid) + 0.5f) / kProbeGrid;
        const float fy = (static_cast<float>(i / kProbeGrid) + 0.5f) / kProbeGrid;
        at = widget.convertToWorldSpace({size.width * fx, size.height * fy});
        // The loop ends at the first hit, so `at` keeps the point that worked.
        found = widget.hits(at) && screen.contains(at);
    }
    if (!found) return "lies outside the screen or outside the clip of a view above it";
    // What the touch would reach first: the touch groups in the order they are served, as the dispatcher
    // serves them; the first group with a widget under the point keeps the touch from the rest.
    for (const auto& listener : playerDirector().touches().servedInOrder()) {
        // The widget's own listener comes up before any group claimed the point, so nothing served
        // earlier covers it.
        if (listener->node() == &widget) return {};
        const auto* group = dynamic_cast<const engine::ui::TouchGroup*>(listener->node());
        // Other listeners are passed over here; press() finds out with a real touch whether one of
        // them took it.
        if (group == nullptr) continue;
        auto hit = group->widgetAt(at);
        if (!hit) continue;
        if (hit.get() == &widget) return {};
        return "is covered by " + describe(*hit) + " at (" + std::to_string(static_cast<int>(at.x)) + ", " +
               std::to_string(static_cast<int>(at.y)) + ")";
    }
    return {};
}

// `why` may be null, and is written only when there is no point to touch.
std::optional<Vec2> Player::touchPoint(const Widget& widget, std::string* why) const {
    const base::RunVisit here(*_run);
    Vec2 at;
    std::string reason = untouchable(widget, at);
    if (reason.empty()) return at;
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
}

// On success the finger is still down: the caller must end this touch with the returned id, at the
// same point. On failure no touch is left open.
std::optional<int> Player::press(const char* action, const WidgetPtr& widget, Vec2& at) {
    if (const std::string why = untouchable(*widget, at); !why.empty()) {
        fail(std::string(action) + "(" + describe(*widget) + "): the widget " + why);
        return std::nullopt;
    }
    const int id = _nextTouch++;
    const auto holders = playerDirector().touches().began(id, at);
    // The highlight shows that the touch really reached the widget, which untouchable() only
    // foretold. Otherwise the touch is cancelled rather than ended, so that whoever took it does
    // not see a finished tap.
    if (!widget->isHighlighted()) {
        std::string who = "nothing";
        if (!holders.empty() && holders.front()->node() != nullptr) who = describe(*holders.front()->node());
        playerDirector().touches().cancelled(id);
        fail(std::string(action) + "(" + describe(*widget) + "): the touch went to " + who + " instead");
        return std::nullopt;
    }
    return id;
}

bool Player::tap(const WidgetPtr& widget) {
    const base::RunVisit here(*_run);
    if (!widget) {
        fail("tap(): no widget given");
        return false;
    }
    Vec2 at;
    const auto id = press("tap", widget, at);
    if (!id) return false;
    step(kPlayerTapFrames);
    playerDirector().touches().ended(*id, at);
    // One more frame, so that the game has acted on the tap before the test looks again.
    step();
    return true;
}

// The reverse of tap(): it fails when the widget does take the touch. The reason is empty only in
// the two failing cases, a missing widget or a tap that was taken.
std::string Player::tapRefused(const WidgetPtr& widget) {
    const base::RunVisit here(*_run);
    if (!widget) {
        fail("tapRefused(): no widget given");
        return {};
    }
    Vec2 at;
    std::string why = untouchable(*widget, at);
    // Still zero when untouchable() gave up before it chose a point, as for a disabled widget;
    // then the middle of the box is used.
    if (at == Vec2{}) {
        const engine::Size size = widget->contentSize();
        at = widget->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // A finger goes down where the widget is drawn, whatever is in the way, as a person's would.
    const int id = _nextTouch++;
    playerDirector().touches().began(id, at);
    // Read while the finger is down, before the frames that follow can change the look.
    const bool took = widget->isHighlighted();
    step(kPlayerTapFrames);
    playerDirector().touches().ended(id, at);
    step();
    // Judged only after the touch has ended, so that a failure leaves no finger on the screen.
    if (took) {
        fail("tapRefused(" + describe(*widget) + "): the widget took the tap");
        return {};
    }
    // Empty when untouchable() saw nothing in the way and yet the widget did not light up.
    return why.empty() ? "the touch went elsewhere" : why;
}

bool Player::tap(std::string_view name) {
    const base::RunVisit here(*_run);
    auto widget = find(name);
    if (!widget) {
        fail("tap(\"" + std::string(name) + "\"): no widget of that name in the shown scene; the screen shows:\n" +
             screenText());
        return false;
    }
    return tap(widget);
}

bool Player::hold(std::string_view name, int ms) {
    const base::RunVisit here(*_run);
    auto widget = find(name);
    if (!widget) {
        fail("hold(\"" + std::string(name) + "\"): no widget of that name in the shown scene");
        return false;
    }
    Vec2 at;
    const auto id = press("hold", widget, at);
    if (!id) return false;
    // Divides by 1000.0, since whole numbers would turn 500 ms into 0 s; as it is, 500 ms makes 30
    // frames.
    advance(ms / 1000.0);
    playerDirector().touches().ended(*id, at);
    step();
    return true;
}

bool Player::drag(Vec2 from, Vec2 to, double seconds) {
    const base::RunVisit here(*_run);
    const int id = _nextTouch++;
    // Any holder will do here: a drag from a bare point names no widget that must get it.
    if (playerDirector().touches().began(id, from).empty()) {
        playerDirector().touches().cancelled(id);
        fail("drag from (" + std::to_string(from.x) + ", " + std::to_string(from.y) + "): nothing there takes touches");
        return false;
    }
    // One move a frame and at least one: 0.5 s gives 30 moves, and 0 s a single jump to the end.
    const int moves = std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds)));
    for (int i = 1; i <= moves; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(moves);
        // The frame comes before the move, so the finger rests for one frame where it went down.
        // The last move has f = 1 and lands on `to`, and the lift follows with no frame between.
        step();
        playerDirector().touches().moved(id, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
    playerDirector().touches().ended(id, to);
    step();
    return true;
}

// `seconds` is the time of each leg, not of the whole way: three points at 0.5 s make two legs and
// 60 moves. With `lift` false the finger stays down at the last point, and the test must end the
// touch by passing the returned id to lift().
std::optional<int> Player::dragThrough(const std::vector<Vec2>& points, double seconds, bool lift) {
    const base::RunVisit here(*_run);
    if (points.empty()) return std::nullopt;
    const int id = _nextTouch++;
    if (playerDirector().touches().began(id, points.front()).empty()) {
        playerDirector().touches().cancelled(id);
        fail("drag from (" + std::to_string(points.front().x) + ", " + std::to_string(points.front().y) +
             "): nothing there takes touches");
        return std::nullopt;
    }
    const int moves = std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds)));
    // A single point has no legs: the finger goes down and rests for the one frame below.
    for (std::size_t leg = 1; leg < points.size(); ++leg) {
        const Vec2 from = points[leg - 1];
        const Vec2 to = points[leg];
        for (int i = 1; i <= moves; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(moves);
            step();
            playerDirector().touches().moved(id, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        }
    }
    // The finger rests for a frame at the last point before it lifts, which drag() does not do.
    step();
    // The parameter hides the method of the same name, hence `this->`.
    if (lift) this->lift(id, points.back());
    return id;
}

void Player::lift(int touchId, Vec2 at) {
    const base::RunVisit here(*_run);
    playerDirector().touches().ended(touchId, at);
    step();
}

bool Player::drag(std::string_view name, Vec2 by, double seconds) {
    const base::RunVisit here(*_run);
    auto widget = find(name);
    if (!widget) {
        fail("drag(\"" + std::string(name) + "\"): no widget of that name in the shown scene");
        return false;
    }
    Vec2 at;
    // Checks the widget for its starting point only. The drag itself goes by position, so a list
    // around the widget may take it.
    if (const std::string why = untouchable(*widget, at); !why.empty()) {
        fail("drag(" + describe(*widget) + "): the widget " + why);
        return false;
    }
    return drag(at, {at.x + by.x, at.y + by.y}, seconds);
}

std::shared_ptr<engine::TextInputReceiver> Player::typingTarget() const {
    if (auto receiver = playerDirector().textInput().receiver()) return receiver;
    return nullptr;
}

// Returns the first attached field, depth first. The pointer is borrowed from the scene, so use it
// before the next step, which may remove the field.
engine::ui::TextField* Player::attachedField() const {
    const auto& scene = playerDirector().runningScene();
    if (!scene) return nullptr;
    engine::ui::TextField* found = nullptr;
    // A std::function, because the search has to call itself by name.
    const std::function<void(const Node&)> search = [&](const Node& node) {
        for (const auto& child : node.children()) {
            if (found != nullptr) return;
            auto* field = dynamic_cast<engine::ui::TextField*>(child.get());
            if (field != nullptr && field->isAttached()) found = field;
            search(*child);
        }
    };
    search(*scene);
    return found;
}

bool Player::type(std::string_view text) {
    const base::RunVisit here(*_run);
    // The keyboard's input method when a field took it; else the field that a tap attached.
    if (auto receiver = typingTarget()) {
        playerDirector().textInput().text(text);
    } else if (auto* field = attachedField()) {
        field->insertText(text);
    } else {
        fail("type(\"" + std::string(text) + "\"): no text field is taking input (tap one first)");
        return false;
    }
    step();
    return true;
}

// Looks for the receiver first and the attached field second, as type() does, so that both reach
// the same field.
bool Player::finishTyping() {
    const base::RunVisit here(*_run);
    if (auto receiver = typingTarget()) {
        playerDirector().textInput().finish();
    } else if (auto* field = attachedField()) {
        field->finishInput();
    } else {
        fail("finishTyping(): no text field is taking input");
        return false;
    }
    step();
    return true;
}

// --- waiting -----------------------------------------------------------------------------------------------

bool Player::waitFor(const std::function<bool()>& condition, std::string_view what, double seconds) {
    const base::RunVisit here(*_run);
    const int frames = framesIn(seconds);
    // Tests once more than it steps: 3 frames give 4 tests, and 0 s gives one test and no step. A
    // condition that already holds costs no game time.
    for (int i = 0; i <= frames; ++i) {
        if (condition()) return true;
        if (i < frames) step();
    }
    fail("waitFor(" + std::string(what) + "): still not so after " + std::to_string(seconds) +
         " s; the screen shows:\n" + screenText());
    return false;
}

bool Player::waitFor(std::string_view nameOrText, double seconds) {
    const base::RunVisit here(*_run);
    const std::string wanted(nameOrText);
    // Either a shown widget of that name or a shown text that contains the words ends the wait.
    return waitFor([this, &wanted] { return isShown(wanted) || shows(wanted); }, "\"" + wanted + "\"", seconds);
}

// --- pictures ----------------------------------------------------------------------------------------------

std::filesystem::path Player::assetsFolder() {
    return assetFolder();
}

std::filesystem::path Player::screensFolder() {
    // Without `test::` this would call the method itself, without end.
    return test::screensFolder();
}

// Plays frames until transitions, window actions and toasts have come to rest. It gives up after
// 60 frames without failing, so a picture may still catch a longer motion.
void Player::settle() {
    const base::RunVisit here(*_run);
    const auto moving = [] {
        if (playerDirector().inTransition()) return true;
        auto& windows = framework::WindowCtrl::getInstance();
        for (const auto& key : windows.openWins()) {
            const auto window = windows.cachedWin(key);
            // A window may be listed as open and yet not be in the cache; there is nothing to look
            // at then.
            if (!window) continue;
            // What runs for ever (a list's scroll watch, a glow) is no motion that a picture waits for.
            if (window->endingActionCount() > 0) return true;
            if (window->uiLayer && window->uiLayer->endingActionCount() > 0) return true;
        }
        return false;
    };
    // A toast is photographed whole or not at all: the settle waits for its pop, ends before it would shrink, and
    // lets one that is shrinking already go.
    const auto frame = [] { return playerDirector().timeScale() / kFramesPerSecond; };
    const auto toastMoves = [] { return framework::Alert::growing() || framework::Alert::going(); };
    for (int i = 0; i < kFramesPerSecond && (moving() || toastMoves()); ++i) {
        const double whole = framework::Alert::wholeLeft();
        // A toast that is whole for less than two more frames ends the settling, before its
        // shrinking would show. At a time scale of 1 that is about 0.033 s, so 0.03 s left stops
        // here. Zero means that no whole toast is up.
        if (whole > 0 && whole < 2 * frame()) break;
        step();
    }
}

engine::Image Player::draw() {
    const base::RunVisit here(*_run);
    // Captured first, so that the overlaps are looked for in the scene as it was just drawn.
    engine::Image picture = playerDirector().capture();
    if (const auto& scene = playerDirector().runningScene()) {
        for (const auto& overlap : overlappingTexts(*scene, _overlapsAllowed)) {
            std::string told = describe(overlap);
            // Fails once for each distinct message in this player's life, so a screen drawn many
            // times does not repeat itself.
            if (_overlapsTold.insert(told).second) fail("two texts are written over one another: " + told);
        }
    }
    return picture;
}

bool Player::save(const std::filesystem::path& folder, const std::string& name) {
    // Goes through draw(), so each saved picture has had the overlap check too.
    if (!saveScreen(draw(), name, folder)) {
        fail("screenshot: cannot write " + (folder / name).string() + ".png");
        return false;
    }
    return true;
}

bool Player::screenshot(std::string_view name) {
    settle();
    return save(screensFolder(), std::string(name));
}

bool Player::screenshotInMotion(std::string_view name) {
    // Does not settle, since the motion is what is wanted. The suffix keeps the picture from
    // replacing a settled one of the same name.
    return save(screensFolder(), std::string(name) + "_in_motion");
}

bool Player::fixtureScreenshot(std::string_view name) {
    settle();
    return save(test::fixtureScreensFolder(), std::string(name));
}

}  // namespace test
