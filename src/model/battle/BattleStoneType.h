#pragma once
// The colours of the stone board. A chain's colour picks the skill slot of every hero of the player (RED, BLUE,
// PURPLE); the bonus stones count as their base colour, and the universal stone joins any chain.

namespace model::BattleStoneType {

namespace colorType {
enum : int { RED = 1, BLUE = 2, PURPLE = 3, RED_ADD = 4, BLUE_ADD = 5, UNIVERSAL = 6 };
}

// The base colour of a stone colour; anything else is itself.
[[nodiscard]] constexpr int forSkillType(int color) {
    switch (color) {
        case colorType::RED_ADD:
            return colorType::RED;
        case colorType::BLUE_ADD:
            return colorType::BLUE;
        default:
            return color;
    }
}

}  // namespace model::BattleStoneType
