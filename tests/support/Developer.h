#pragma once
// A developer command for a journey that plays a player's build, in which the developer console is not shown:
// the line goes to the stand-in server as the console sends it, and the changes attached to the answer are
// applied as the console's reply handler applies them.
//
//   ASSERT_TRUE(test::developerCommand(player, "item 41400 3"));

#include <string_view>

namespace test {

class Player;

// Sends the line, after the sender's wait between two commands when one has just gone, and steps until its
// answer has come and been applied; false, failing the test, when the sender refused it or no answer came.
bool developerCommand(Player& player, std::string_view line);

}  // namespace test
