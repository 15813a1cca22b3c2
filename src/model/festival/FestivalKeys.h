#pragma once
// The holiday events' events and their window, by key.

#include "framework/EventKey.h"
#include "model/festival/FestivalVo.h"

namespace model {
// The holiday window shows one festival.
struct FestivalViewParams {
    int festival_id = 0;
};
}  // namespace model

namespace FestivalEvent {
using framework::Event;
// One reward row of one entry changed: the render manager refreshes that row when it has it.
inline constexpr Event<model::FestivalItemRef> UPDATE_ITEM{"FestivalEvent.UPDATE_ITEM"};
// A claim changed the model: the open holiday window rebuilds its menu.
inline constexpr Event<> UPDATE_SCENE{"FestivalEvent.UPDATE_SCENE"};
static_assert(framework::keysDistinct({UPDATE_ITEM.name, UPDATE_SCENE.name}));
}  // namespace FestivalEvent

namespace CmdName {
using framework::WindowKey;
inline constexpr WindowKey<model::FestivalViewParams> FestivalView{"FestivalView"};
}  // namespace CmdName
