#pragma once
// The stones of the board: their colours, the chain tiers, the statuses that a stone shows, its size and the
// armature and movement names of its looks. A chain's colour picks the skill slot of every hero of the player (RED,
// BLUE, PURPLE); the bonus stones count as their base colour, and the universal stone joins any chain. The colour
// numbers are those of the gem type of the protocol.

#include <cstdint>
#include <string_view>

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

// The three plain colours that can give a chain its colour.
[[nodiscard]] constexpr bool isNormalType(int color) {
    return color == colorType::RED || color == colorType::BLUE || color == colorType::PURPLE;
}

// The chain lengths at which a skill's tiers begin.
namespace level {
inline constexpr int LEVEL1 = 3;
inline constexpr int LEVEL2 = 6;
inline constexpr int LEVEL3 = 9;
}  // namespace level

// The tier that a chain of that length reaches: 9 from 9 stones, 6 from 6, else 3.
[[nodiscard]] constexpr int tierOf(int length) {
    if (length >= level::LEVEL3) return level::LEVEL3;
    if (length >= level::LEVEL2) return level::LEVEL2;
    return level::LEVEL1;
}

namespace stoneStatus {
enum : int { NORMAL = 1, WAIT_SELECTED = 2, SELECTED = 3, STOP = 4, DISAPPEAR = 5, DISABLE = 6 };
}

namespace stoneSize {
inline constexpr int WIDTH = 94;
inline constexpr int HEIGHT = 91;
inline constexpr int SIZE = 94;
}  // namespace stoneSize

// The two armatures of a stone of each colour: its large body and its small icon.
struct EnergyNames {
    std::string_view body;
    std::string_view icon;
};

[[nodiscard]] constexpr EnergyNames energyNameDict(int color) {
    switch (color) {
        case colorType::RED:
            return {"nengliangxiaochu_gongji", "nengliangxiaochu_gongji_tubiao"};
        case colorType::BLUE:
            return {"nengliangxiaochu_fangyu", "nengliangxiaochu_fangyu_tubiao"};
        case colorType::PURPLE:
            return {"nengliangxiaochu_juesha", "nengliangxiaochu_juesha_tubiao"};
        case colorType::RED_ADD:
            return {"nengliangxiaochu_gongji_add", "nengliangxiaochu_gongji_add_tubiao"};
        case colorType::BLUE_ADD:
            return {"nengliangxiaochu_fangyu_add", "nengliangxiaochu_fangyu_add_tubiao"};
        default:
            return {"nengliangxiaochu_wannengqiu", "nengliangxiaochu_wannengqiu_tubiao"};
    }
}

// The tints and opacities of the statuses.
namespace selectedColor {
inline constexpr std::uint8_t NORMAL_ALPHA = 255;
inline constexpr std::uint8_t STOP_ALPHA = 64;
struct Tint {
    std::uint8_t r, g, b;
};
inline constexpr Tint SELECTED{64, 64, 128};
inline constexpr Tint NORMAL{255, 255, 255};
}  // namespace selectedColor

// The movements of the stone armatures.
namespace actionType {
inline constexpr std::string_view DAI_JI = "daiji";
inline constexpr std::string_view XUAN_ZHONG = "xuanzhong";
inline constexpr std::string_view BU_KE_XUAN_ZE = "bukexuanze";
inline constexpr std::string_view XIAO_CHU = "xiaochu";
inline constexpr std::string_view PO_SUI = "posui";
}  // namespace actionType

// The bonus percent that a stone of that colour adds to a chain: 10 for RED_ADD, 2 for BLUE_ADD.
[[nodiscard]] constexpr int getAdditionPercent(int color) {
    if (color == colorType::RED_ADD) return 10;
    if (color == colorType::BLUE_ADD) return 2;
    return 0;
}

}  // namespace model::BattleStoneType
