#pragma once
// The placing rules that both formation windows follow when a pick tile is tapped: which hero of a full row gives
// way to a hero sent into battle, who trades places with whom between battle and support, and the refusals. The
// windows differ only in who counts: which formations refuse fallen heroes (and let the main hero give way), and
// which let the main hero go to support.
//
//   screens::TeamPlacing::placeInBattle(record, TeamType::Glory, {.keepsFallen = true, .mainMayLeave = true});

#include "model/team/TeamVO.h"

namespace screens {

class TeamPlacing {
public:
    struct Rules {
        // Fallen heroes are refused, and the weakest of a row gives way even when it is the main hero.
        bool keepsFallen = false;
        // The main hero may leave battle for support.
        bool mainMayLeave = false;
    };

    // A hero in battle leaves it; any other goes in, trading with the weakest of a full row.
    static void placeInBattle(model::TeamHeroVO& record, model::TeamType teamType, Rules rules);
    // A hero in support leaves it; any other goes in, a battle hero trading places with one who can take its row.
    static void placeInSupport(model::TeamHeroVO& record, model::TeamType teamType, Rules rules);
};

}  // namespace screens
