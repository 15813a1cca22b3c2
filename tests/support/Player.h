#pragma once
// The test player: runs the real client in this process with no display, on a stepped clock, and plays it as a
// person would. Taps, holds, drags and typing go through the real touch dispatcher and hit-testing, so a tap on
// a widget that is missing, hidden, disabled or covered by another fails the test with a message that says
// which. Every problem the client reports (a script error, a missing asset or widget, a label that overflows its
// box or the screen) fails the test too.
//
//   test::Player player;                       // boots the client: the title scene is showing
//   player.tap("start_btn");
//   player.waitFor("Choose your hero");        // a widget name or a text on screen, within 5 s of game time
//   player.type("Aldric");
//   player.screenshot("login-name");           // build/screens/login-name.png
//
// Time moves only when the player steps it: one frame is 1/60 s on the director and on the shared clock.
// Before each step the player waits, in real time, for every request in flight to be answered, unless the test
// has the server hold it back, so that no time-out races the socket and a seed repeats a run.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/Client.h"
#include "base/Clock.h"
#include "base/RunVisit.h"
#include "engine/render/Image.h"
#include "engine/scene/Vec2.h"
#include "engine/ui/Widget.h"
#include "support/Overlaps.h"
#include "support/ScreenText.h"

namespace engine {
struct TextInputReceiver;
}
namespace engine::ui {
class TextField;
}

namespace standin {
class Server;
}

namespace test {

struct PlayerOptions {
    int width = 960;  // the off-screen surface, in pixels
    int height = 640;
    bool develop = false;
    std::string role = "fresh";  // the template of new roles on the stand-in server
    std::uint64_t seed = 1;      // the stand-in server's chance: a seed repeats a run
    // The distribution channel of the build (1: the game's own accounts; 100 and up sign in through the SDK).
    int channel = 1;
    // The network kind that the game is told (the update asks before a download over a mobile network).
    std::string network = "wifi";
    // The player's data folder: empty makes a fresh one, removed at the end; a given one is kept, so that a
    // second player can start the game again on it.
    std::filesystem::path dataDir;
    // The packed assets that the client and its stand-in server read: empty takes the build's own.
    std::filesystem::path assetDir;
    // Whether a problem that the client reports fails the test, from the boot on (see setProblemsFail).
    bool problemsFail = true;
    // Another player's stand-in server to play on, instead of one of this player's own: two clients, one world.
    standin::Server* joins = nullptr;
    // The wall clock that the player's clock reads once the game has started, in milliseconds since the epoch;
    // given, the process's time zone is UTC from before the boot, so that the client's days and the stand-in
    // server's turn at midnight of it. Unset, the clock keeps its own start.
    std::optional<std::int64_t> wallMs;
};

class Player {
public:
    // How many requests are on their way that the player must wait for before it steps: by default those sent
    // and not yet answered, less those whose answers the test has the stand-in server delay or drop.
    using InFlight = std::function<int()>;

    static constexpr int kFramesPerSecond = 60;
    static constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
    static constexpr double kDefaultWait = 5;  // seconds of game time that waitFor allows by default

    explicit Player(PlayerOptions options = {});
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // --- time ----------------------------------------------------------------------------------------------
    void step(int frames = 1);
    // Steps whole frames until at least this much game time has passed.
    void advance(double seconds);
    [[nodiscard]] base::ManualClock& clock() { return _clock; }
    void setInFlight(InFlight inFlight) { _inFlight = std::move(inFlight); }

    // --- input: each fails the test and returns false when it cannot be done as a person would ---------------
    bool tap(std::string_view name);
    bool tap(const engine::ui::WidgetPtr& widget);
    // Taps where the widget is drawn and expects it NOT to take the tap (covered, or its window given no
    // touch): returns why it did not, and fails the test when it did.
    std::string tapRefused(const engine::ui::WidgetPtr& widget);
    // Presses the widget, keeps the finger on it for ms milliseconds, and lifts it.
    bool hold(std::string_view name, int ms);
    // A finger from one world point to another over `seconds`, one move a frame.
    bool drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.25);
    // A drag from the middle of the named widget by an offset.
    bool drag(std::string_view name, engine::Vec2 by, double seconds = 0.25);
    // A finger through the world points in turn, `seconds` from each to the next, one move a frame, lifted at the
    // last one; with lift false it stays down there and its touch id is returned for lift().
    std::optional<int> dragThrough(const std::vector<engine::Vec2>& points, double seconds = 0.1, bool lift = true);
    void lift(int touchId, engine::Vec2 at);
    // Where tap() would put the finger on the widget now; nothing, with the reason in `why`, when it cannot be
    // touched. Fails nothing.
    [[nodiscard]] std::optional<engine::Vec2> touchPoint(const engine::ui::Widget& widget,
                                                         std::string* why = nullptr) const;
    // Types into the text field that has the input method (tap it first).
    bool type(std::string_view text);
    // Return on the keyboard: the field ends its input.
    bool finishTyping();

    // --- waiting -------------------------------------------------------------------------------------------
    // Steps frames until the condition holds; fails the test once `seconds` of game time pass without it.
    bool waitFor(const std::function<bool()>& condition, std::string_view what, double seconds = kDefaultWait);
    // Until a drawn widget of that name, or a text on screen that contains it, is there.
    bool waitFor(std::string_view nameOrText, double seconds = kDefaultWait);

    // --- reading -------------------------------------------------------------------------------------------
    [[nodiscard]] std::vector<ShownText> shownTexts() const;
    // The texts on screen in reading order, one a line.
    [[nodiscard]] std::string screenText() const;
    // Whether some text on screen contains this text.
    [[nodiscard]] bool shows(std::string_view text) const;
    // The widget of that name in the shown scene: the first that is drawn, else the first found.
    [[nodiscard]] engine::ui::WidgetPtr find(std::string_view name) const;
    template <class T>
    [[nodiscard]] std::shared_ptr<T> find(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(find(name));
    }
    [[nodiscard]] bool isShown(std::string_view name) const;

    // Draws the screen, as a player meets it, to build/screens/<name>.png: first the opening motion of the windows
    // on it and a change of scene are let settle. Two texts written over one another fail the test (see
    // Overlaps.h), as on every screen that the player draws.
    bool screenshot(std::string_view name);
    // The screen in the middle of a motion that the picture is about (a gain flying, a card turning), at once:
    // build/screens/<name>_in_motion.png, so that its name says that nothing in it has settled.
    bool screenshotInMotion(std::string_view name);
    // A screen that a test made up for itself (a window of the framework's tests, a sheet of widgets), kept apart
    // from the game's own: build/fixture-screens/<name>.png.
    bool fixtureScreenshot(std::string_view name);
    [[nodiscard]] static std::filesystem::path screensFolder();
    // The packed assets that a player starts from unless told otherwise.
    [[nodiscard]] static std::filesystem::path assetsFolder();

    // Problems the client reported. By default each fails the test; a test that provokes one on purpose turns
    // that off and reads them here.
    void setProblemsFail(bool fail) { _problemsFail = fail; }
    [[nodiscard]] const std::vector<std::string>& problems() const { return _problems; }
    // Lets two texts be written over one another for the rest of this test: an overlap that is known and still
    // to be mended elsewhere, named as narrowly as the allowance table of Overlaps.cpp names one.
    void allowOverlap(OverlapAllowance allowance) { _overlapsAllowed.push_back(std::move(allowance)); }

    [[nodiscard]] app::Client& client() { return *_client; }
    // The stand-in server that the client talks to, on the player's clock (or, for a player who joined another's,
    // on that player's): its controls refuse, delay or drop the next requests.
    [[nodiscard]] standin::Server& server() { return _client->server() ? *_client->server() : *_joined; }
    // The server that a player who joined another's plays on now: the same one started again, or none while it
    // is stopped.
    void rejoin(standin::Server* server) { _joined = server; }

    // Makes this player's client the current one until the returned visit ends. A player's own calls do so by
    // themselves; a test that drives two players in one process visits one before it reads that client's
    // singletons. A single player's client is current from its start anyway.
    [[nodiscard]] base::RunVisit visit() const { return base::RunVisit(*_run); }

private:
    // Why the widget cannot be touched now, or nothing when it can; sets `at` to the point to touch.
    [[nodiscard]] std::string untouchable(const engine::ui::Widget& widget, engine::Vec2& at) const;
    // Puts a finger on the widget; the touch's id when the widget, and nothing above it, took it.
    std::optional<int> press(const char* action, const engine::ui::WidgetPtr& widget, engine::Vec2& at);
    void waitForReplies();
    // Steps while a window's opening motion or a change of scene runs, for at most a second.
    void settle();
    // Draws the screen and fails the test for each pair of texts written over one another, once a pair.
    engine::Image draw();
    bool save(const std::filesystem::path& folder, const std::string& name);
    // Where typed text goes: the input method's receiver, or else the text field that a tap attached.
    [[nodiscard]] std::shared_ptr<engine::TextInputReceiver> typingTarget() const;
    [[nodiscard]] engine::ui::TextField* attachedField() const;
    void fail(const std::string& message) const;

    base::ManualClock _clock;
    standin::Server* _joined = nullptr;
    // The client's innermost run, where its game's singletons live; the same object over a restart.
    base::Run* _run = nullptr;
    std::filesystem::path _dataDir;
    bool _ownsDataDir = true;
    std::unique_ptr<app::Client> _client;
    InFlight _inFlight;
    std::int64_t _frames = 0;  // stepped so far
    int _nextTouch = 1;
    bool _problemsFail = true;
    std::vector<std::string> _problems;
    std::set<std::string> _overlapsTold;
    std::vector<OverlapAllowance> _overlapsAllowed;
};

}  // namespace test
