#pragma once
// A monkey for the test player: seeded random taps, holds, drags, typing and pauses over whatever the client
// shows, through the real touch dispatcher. It taps only what a person could (drawn, enabled, on the screen,
// not covered), or a random point of the screen. Every so many actions it checks that the screen can be left:
// the close, back, cancel and quit controls, tapped at random among those shown, lead back to the town with no
// window open. A run stops at its first failure (a problem the client reports, a screen with no way back) and
// prints its seed and its last actions; a crash prints them too.
//
//   test::Monkey monkey(player, {.seed = 7});
//   EXPECT_TRUE(monkey.run(2000));
//   EXPECT_TRUE(monkey.backToTown());

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/Random.h"
#include "engine/scene/Vec2.h"
#include "engine/ui/Widget.h"

namespace test {

class Player;

struct MonkeyOptions {
    std::uint64_t seed = 1;
    int leaveEvery = 100;  // actions between two checks of the way back to town; 0 checks only when asked
    int leaveTaps = 60;    // the taps that the way back may take
    // A battle with no way out (an arena battle has no pause button) is played out, as a person would: the taps
    // count afresh whenever its wave or round moves on or it ends, up to this many taps in all.
    int battleTaps = 1200;
    // Widgets never touched: the game's own quit ends the run, which is no stuck screen.
    std::vector<std::string> avoid = {"quit_game_btn"};
    bool echo = false;  // prints every action as it is done, to follow a seed's run
    // What a person does to go on where no control leads back, as in a story battle that cannot be left: does
    // one step and says what it did, or says nothing when it has nothing to do.
    std::function<std::string()> playOn;
};

class Monkey {
public:
    Monkey(Player& player, MonkeyOptions options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Runs this many actions, checking the way back as often as the options say; false at the first failure.
    bool run(int actions);
    // One random action.
    void act();
    // Taps the way back until the town shows with nothing open; false, failing the test, when it cannot.
    bool backToTown();
    // The main scene, with no window, battle or scene change on it.
    [[nodiscard]] static bool inTown();

    [[nodiscard]] int actions() const { return _actions; }
    [[nodiscard]] int leaves() const { return _leaves; }
    // The seed and the last actions, one a line.
    [[nodiscard]] std::string trail() const;

private:
    struct Target {
        engine::ui::WidgetPtr widget;
        engine::Vec2 at;
    };
    // The widgets that a finger could touch now, in the scene's order.
    [[nodiscard]] std::vector<Target> touchable() const;
    [[nodiscard]] engine::Vec2 randomPoint();
    void note(std::string action);
    void press(engine::Vec2 at, int frames);
    void drag(engine::Vec2 from, engine::Vec2 to, int frames);
    bool failed(const std::string& why);
    [[nodiscard]] bool hasFailed() const;

    Player& _player;
    MonkeyOptions _options;
    base::Random _chance;
    std::deque<std::string> _last;
    int _actions = 0;
    int _leaves = 0;
    int _nextTouch = 1'000'000;  // far from the player's own touch ids
    int _recorded;               // the test's results when the monkey started
};

}  // namespace test
