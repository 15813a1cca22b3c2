#pragma once
// What the quests learn from the rest of the server. A handler that carries out something a quest may ask for
// names it here, once, after its refusals: every quest that the role holds in progress with that goal counts it,
// and the client hears of the change through the attached changes of the same reply. What each quest asks for is
// the server's own knowledge (QuestGoals.h); the quest table only tells the client where "Go" leads.

namespace standin {

class Request;
class Role;

enum class QuestAction {
    stageCleared,       // a campaign stage won, or each battle of a sweep
    gearEnhanced,       // a worn piece enhanced, alone or by enhance-all
    leaderSkillRaised,  // a skill of the leading hero raised
    arenaChallenged,    // an arena challenge fought to its end, won or lost
    towerFloorClimbed,  // the tower's current floor won
    gemSet,             // a gem set into a worn piece
    chestDrawn,         // each draw of a chest
};

void questActionDone(Request& request, Role& role, QuestAction action, int times = 1);

}  // namespace standin
