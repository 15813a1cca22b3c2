#pragma once
// The heroes' events that other features hear.

#include "framework/EventKey.h"

namespace CmdName {

// The roster has been filled from the role snapshot.
inline constexpr Event<> HeroInfoInit{"CmdName.HeroInfoInit"};
// The worn gear of the battle team has been filled from the role snapshot.
inline constexpr Event<> InitBattleHeroEqm{"CmdName.InitBattleHeroEqm"};

}  // namespace CmdName
