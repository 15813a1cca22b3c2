#pragma once
// Signs the test player in through the login-phase protocol, as the login scene will: a quick account at the
// zone centre, the zone login to the newest zone, then the main scene, whose gate asks for the role snapshot.
// Returns once the main scene shows; fails the test when a step does not come.
//
//   test::Player player({.role = "veteran"});
//   ASSERT_TRUE(test::signIn(player));

#include <string>

namespace test {

class Player;

// The account that a sign-in used: empty asks for a quick account, whose token is kept here; with a token the
// same account signs in again, as after a restart of the game on the same server.
struct Account {
    std::string token;
};

// The zone that the stand-in server opened last, where new players go.
inline constexpr int kNewestZone = 3;

bool signIn(Player& player, int zone = kNewestZone);
bool signIn(Player& player, Account& account, int zone = kNewestZone);
// A fresh role's first start: the sign-in, then the male figure at the gender choice, confirmed, which starts the
// opening battle. Returns once the confirm is tapped.
bool signInAndChooseGender(Player& player, Account& account, int zone = kNewestZone);

}  // namespace test
