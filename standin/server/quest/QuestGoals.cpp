#include "standin/server/quest/QuestGoals.h"

#include <algorithm>
#include <array>

namespace standin {

namespace {

using enum QuestAction;

constexpr std::array kQuestGoals{
    // The main quests, one after the other.
    QuestGoal{10001, stageCleared, 1},       // First Steps: win on the road out of Talsun
    QuestGoal{10002, gearEnhanced, 1},       // Sharpen the Blade
    QuestGoal{10003, leaderSkillRaised, 1},  // A Hero's Craft
    QuestGoal{10004, arenaChallenged, 1},    // Proving Grounds
    // The branch quests.
    QuestGoal{20001, towerFloorClimbed, 1},  // Into the Tower
    QuestGoal{20002, gemSet, 1},             // Glittering Setting
    // The daily quests, given afresh each day.
    QuestGoal{30001, stageCleared, 3},  // Daily Patrol: three campaign stages
    QuestGoal{30002, chestDrawn, 1},    // Lucky Draw
};

}  // namespace

std::span<const QuestGoal> questGoals() {
    return kQuestGoals;
}

const QuestGoal* questGoal(std::int32_t quest) {
    const auto found =
        std::ranges::find_if(kQuestGoals, [quest](const QuestGoal& goal) { return goal.quest == quest; });
    return found == kQuestGoals.end() ? nullptr : &*found;
}

}  // namespace standin
