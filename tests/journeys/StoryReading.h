#pragma once
// The guide's stories in battle as a player reads them: a tap on the dialogue once its text has typed, until the
// story on screen makes way for the battle or for what the caller waits for.

#include <functional>
#include <string>
#include <string_view>

namespace test {
class Player;
}

namespace journeys {

// The id of the story on the battle guide layer, or 0 when none shows.
int storyOnScreen();
// Whether every text of the story on screen has typed.
bool storyTyped();
// Whether every text that the guide types on the screen now (a story's, a battle lesson's, a tip's in town) is
// whole, as a player sees it once the typing stops.
bool guideTextsTyped();

// Whether the new-hero card that a story's end shows in battle is on screen.
bool heroCardOnScreen();

// Takes the new-hero card in battle as a player does: a tap on the glowing head once it takes taps, a tap on the
// card once it has turned, and its OK. With `shots`, screenshots of the three stages are named after it; `onHero`
// looks at the hero's panel before its OK.
bool takeHeroCard(test::Player& player, const std::string& shots = {}, const std::function<void()>& onHero = {});

// Reads every story that shows, and takes a new-hero card that one shows, until `done` holds; false (and a failed test)
// when it does not within `seconds`.
bool readStoriesUntil(test::Player& player, const std::function<bool()>& done, std::string_view what,
                      double seconds = 30);

// Reads the stories that show now, until none does.
bool readStories(test::Player& player);

}  // namespace journeys
