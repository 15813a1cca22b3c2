#pragma once
// The tower's rules text, as its rules button shows it.

#include <string_view>

namespace model::TowerCfg {

inline constexpr std::string_view DescContent =
    "1. Players that reach Team Lv.25 can enter the Inferno Tower. \n\n"
    "2. The Inferno Tower has 3 difficulties:  Normal, Nightmare, Hell, with 10 floors each. Each difficulty's floors "
    "must all be cleared to unlock the next one. \n\n"
    "3. At each new floor of Inferno Tower, all Hero stats and HP return to full. \n\n"
    "4. After clearing a floor of the Inferno Tower, you can't challenge it again. Rechallenge stages as many times as "
    "you need to clear them. \n\n"
    "5. Finishing a challenge can earn prizes, and some Stages even have bonus treasure chests. \n\n"
    "6. An Inferno Tower challenge can be reset once per day. The easy players can reset once per day, and VIP 11 and "
    "the above players have 2 chances, which are automatically reset at 5 am.\n\n"
    "7. Treasure chests contain Demon Blood which can be traded for items.";

// The cooldown of a floor, in seconds; the server gives only its start.
inline constexpr int CooldownSeconds = 600;
// The item that stands for tower points in the chest window.
inline constexpr int DemonBloodItem = 50007;

}  // namespace model::TowerCfg
