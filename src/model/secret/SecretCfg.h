#pragma once
// The puzzle dungeon's constants: the cell size on screen, the map lines shown as rows, the difficulties' names,
// the rules text, and its enumerations, events and window keys.

#include <array>
#include <string_view>
#include <vector>

#include "base/NameTable.h"
#include "framework/EventKey.h"

namespace model {

namespace SecretCfg {
inline constexpr int gridWidth = 105;
inline constexpr int gridHeight = 105;
// A floor line to its display row, the top row first: lines 1, 3, 5 and 7.
[[nodiscard]] constexpr int lineMap(int line) {
    return line == 1 ? 1 : line == 3 ? 2 : line == 5 ? 3 : line == 7 ? 4 : 0;
}
// The difficulties' names, 1 to 4.
inline constexpr std::array<std::string_view, 5> diffName = {"", "入门", "智者", "大师", "神探"};
[[nodiscard]] constexpr std::string_view diffNameOf(int diff) {
    return base::nameAt(diffName, diff);
}
inline constexpr std::string_view Desc =
    "\u3000\u30001.点击地面或箭头，向可以行走的方向移动。角色走近时迷雾散开，之后可以继续前进，\n\n"
    "拾取地上的宝箱，或者挑战把守关卡的怪物。\n\n"
    "\u3000\u30002.解谜战斗与其他战斗不同：无论英雄的等级与属性如何，对怪物造成的伤害都相同，\n\n"
    "怪物对英雄造成的伤害也是固定的。\n\n"
    "\u3000\u30003.取胜之道在于选择出战英雄的数量、人选与技能的搭配；只有合适的阵容才能取胜，\n\n"
    "单靠蛮力是不行的。\n\n"
    "\u3000\u30004.战斗失败不消耗体力，可以反复挑战直到胜利；每通过一关可获得技能点等奖励，\n\n"
    "每关只能通过一次。\n\n"
    "\u3000\u30005.击败上一难度规定数量的关卡后开启下一难度，点击下一难度的标签可以查看开启进度。\n\n"
    "\u3000\u30006.花费少量货币即可购买提示。\n\n"
    "\u3000\u30007.每个难度的关卡会陆续增加。";
// The rules panel's title.
inline constexpr std::string_view DescTitle = "解谜副本";
}  // namespace SecretCfg

namespace SecretDirection {
enum : int { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
}
namespace SecretBlockType {
enum : int { Normal = 0, Board = 1, Start = 2 };
}
namespace SecretDungeonType {
enum : int { Normal = 0, Reward = 1, Monstor = 2 };
}
// The floor picture of a stage's style; a style without one is drawn as style 1.
[[nodiscard]] constexpr std::string_view SecretGridStyle(int style) {
    return style == 2 ? "secret_grid3.png" : "secret_grid.png";
}

// The stage preview: a stage of a difficulty.
struct SecretPerpareParams {
    int dun_id = 0;
    int diff = 0;
};
// The progress popup: the difficulty shown and the one still shut.
struct SecretFobidParams {
    int cur_diff = 0;
    int next_diff = 0;
};
// A received item of a chest.
struct SecretRewardItem {
    int base_id = 0;
    int quantity = 0;
};
struct SecretRewardParams {
    std::vector<SecretRewardItem> items;
};

}  // namespace model

namespace CmdName {
inline constexpr WindowKey<> SecretView{"SecretView"};
inline constexpr WindowKey<model::SecretPerpareParams> SecretPerpareView{"SecretPerpareView"};
inline constexpr WindowKey<model::SecretFobidParams> SecretFobidView{"SecretFobidView"};
inline constexpr WindowKey<model::SecretRewardParams> SecretRewardPanel{"SecretRewardPanel"};
static_assert(framework::keysDistinct({SecretView.name, SecretPerpareView.name, SecretFobidView.name,
                                       SecretRewardPanel.name}));
}  // namespace CmdName

namespace SecretEvent {
// A step allowed by the server, with its direction.
inline constexpr framework::Event<int> Run{"SecretEvent.Run"};
inline constexpr framework::Event<> UpdateScene{"SecretEvent.UpdateScene"};
inline constexpr framework::Event<> UpdatePerpare{"SecretEvent.UpdatePerpare"};
inline constexpr framework::Event<> UpdateBattle{"SecretEvent.UpdateBattle"};
static_assert(framework::keysDistinct({Run.name, UpdateScene.name, UpdatePerpare.name, UpdateBattle.name}));
}  // namespace SecretEvent
