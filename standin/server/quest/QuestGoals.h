#pragma once
// What each quest of the sample quest table asks of the player, and how often: the action that counts towards it
// and the progress that completes it. A quest without a goal here (the timed free energy, the month card's
// stipend) is given by its own feature and never counted.

#include <cstdint>
#include <span>

#include "standin/server/quest/QuestProgress.h"

namespace standin {

struct QuestGoal {
    std::int32_t quest = 0;
    QuestAction action = QuestAction::stageCleared;
    std::int32_t need = 1;
};

std::span<const QuestGoal> questGoals();

// The goal of a quest; nullptr for one that nothing counts.
const QuestGoal* questGoal(std::int32_t quest);

}  // namespace standin
