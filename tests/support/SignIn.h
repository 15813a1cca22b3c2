#pragma once
// Signs the test player in through the login-phase protocol, as the login scene will: a quick account at the
// zone centre, the zone login to the newest zone, then the main scene, whose gate asks for the role snapshot.
// Returns once the main scene shows; fails the test when a step does not come.
//
//   test::Player player({.role = "veteran"});
//   ASSERT_TRUE(test::signIn(player));

namespace test {

class Player;

// The zone that the stand-in server opened last, where new players go.
inline constexpr int kNewestZone = 3;

bool signIn(Player& player, int zone = kNewestZone);

}  // namespace test
