#pragma once
// A step of the journeys of two players on one stand-in server: the server goes away and comes back on its state.

namespace test {
class Player;
}

namespace journeys {

// Both players stand in the town, in one guild; the server (the first player's, which the second joined) stops
// as a killed one does and starts again on the same state and port. The second, in the guild's chat, meets the
// "Retry" box while the server is away and says a line that cannot go, which stays in the input; the first, idle in the
// town, is told nothing. Once the server is back, the first comes back by itself (a notice pushed to the zone reaches
// it before it asks for anything), the second's "Retry" sends what was pending, and its line reaches both chats once.
// False, failing the test, when a step does not come.
bool comeBackAfterARestart(test::Player& first, test::Player& second);

}  // namespace journeys
