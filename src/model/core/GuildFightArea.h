#pragma once
// The areas of a guild war in which a member's team stands; a guild-war battle's start data holds the area of the
// attacked player, and the battle's damage reads Defense and Power.

namespace model {

enum class GuildFightArea : int { Common = 0, Protect = 1, Defense = 2, Power = 3 };

}  // namespace model
