#pragma once
// The Sky Altar's fixed texts and its events.

#include <array>
#include <string>
#include <string_view>

#include "framework/EventKey.h"

namespace model::GloryCfg {

// The rules, five points, each followed by two line breaks.
[[nodiscard]] const std::string& DescContent();
// The stations' names by number, 1 to 12; empty outside.
[[nodiscard]] std::string_view ConstellName(int station);

}  // namespace model::GloryCfg

namespace model::GloryEvent {

inline constexpr framework::Event<> CB_UPDATE_SCENE{"glory_update_scene"};
inline constexpr framework::Event<> CB_UPDATE_SCENE_AFTER_BATTLE{"glory_UPDATE_SCENE_AFTER_BATTLE"};
inline constexpr framework::Event<> CB_UPDATE_RANK{"glory_update_rank"};
// Raised by nothing.
inline constexpr framework::Event<> CB_DISABLE_SCENE{"glory_disable_scene"};
static_assert(framework::keysDistinct({CB_UPDATE_SCENE.name, CB_UPDATE_SCENE_AFTER_BATTLE.name, CB_UPDATE_RANK.name,
                                       CB_DISABLE_SCENE.name}));

}  // namespace model::GloryEvent
