#pragma once
// The chest draws' windows and events.

#include "framework/EventKey.h"

namespace model {

// The result window's draw: the chest kind and the draw kind it was told.
struct LotteryResultParams {
    int boxType = 0;
    int buyType = 0;
};

// The two chest windows that nothing opens and no window row names: a chest's drops, and a hero's card.
struct LotteryDropParams {
    int id = 0;  // the cell whose preview it shows
};
struct LotteryGetCardParams {
    int heroId = 0;
};

}  // namespace model

namespace CmdName {
// The Summon Circle.
inline constexpr WindowKey<> Lottery_Scene{"Lottery_Scene"};
// What a draw brought.
inline constexpr WindowKey<model::LotteryResultParams> Lottery_Result{"Lottery_Result"};
}  // namespace CmdName

namespace LotteryEvent {
using framework::Event;
// A cell's background was touched: select that cell.
inline constexpr Event<int> MSG_BOX_CLICK{"lottery_box_click"};
// Redraw one cell from its record.
inline constexpr Event<int> RENDER_UPDATE_ITEM{"lottery_update_item"};
// Refresh the chest window's buttons and preview.
inline constexpr Event<> RENDER_UPDATE_SCENE{"lottery_update_scene"};
inline constexpr Event<> SHOW_LEFT_PANEL{"lottery_show_box"};
// Hides both panels; nothing raises it.
inline constexpr Event<> HIDE_LEFT_PANEL{"lottery_HIDE_LEFT_PANEL"};
// Slide the first cells in.
inline constexpr Event<> INIT_SCENE{"lottery_init_scene"};
// Declared; nothing raises it.
inline constexpr Event<int> MSG_BOX_LONG_CLICK{"lottery_box_long_click"};
}  // namespace LotteryEvent

static_assert(framework::keysDistinct({CmdName::Lottery_Scene.name, CmdName::Lottery_Result.name,
                                       LotteryEvent::MSG_BOX_CLICK.name, LotteryEvent::RENDER_UPDATE_ITEM.name,
                                       LotteryEvent::RENDER_UPDATE_SCENE.name, LotteryEvent::SHOW_LEFT_PANEL.name,
                                       LotteryEvent::HIDE_LEFT_PANEL.name, LotteryEvent::INIT_SCENE.name,
                                       LotteryEvent::MSG_BOX_LONG_CLICK.name}));
