#pragma once
// The framework's own events and the scene keys. Each feature declares its keys beside its model.

#include <string>

#include "framework/EventKey.h"

namespace CmdName {

// Start-up has applied the role snapshot and built the HUD and the town.
inline constexpr Event<> GameStar{"CmdName.GameStar"};
// The server clock took a new server time.
inline constexpr Event<> SYSTEM_UPDATE_TIME{"CmdName.SYSTEM_UPDATE_TIME"};
// The window holding the wait slot closed and no further window waits for it.
inline constexpr Event<> LastWaitWinClosed{"CmdName.LastWaitWinClosed"};
// The last open window closed.
inline constexpr Event<> WINDOW_CLOSE_ALL{"CmdName.WINDOW_CLOSE_ALL"};
// A script error for the developer console's log: "E:", the error text, a line feed and the call trace.
inline constexpr Event<std::string> ADD_LOG_INFO{"CmdName.ADD_LOG_INFO"};
// The server's open day changed.
inline constexpr Event<> updateOpenTime{"CmdName.updateOpenTime"};
// The connection to the server failed (not for the heartbeat); the text says how.
inline constexpr Event<std::string> ERR_SERVER{"CmdName.ERR_SERVER"};

inline constexpr SceneKey LOGIN_SCENE{"loginScene"};
inline constexpr SceneKey MAIN_SCENE{"mainScene"};
inline constexpr SceneKey UpdateScene{"CmdName.UpdateScene"};

static_assert(framework::keysDistinct({GameStar.name, SYSTEM_UPDATE_TIME.name, LastWaitWinClosed.name,
                                       WINDOW_CLOSE_ALL.name, ADD_LOG_INFO.name, updateOpenTime.name, ERR_SERVER.name,
                                       LOGIN_SCENE.name, MAIN_SCENE.name, UpdateScene.name}));

}  // namespace CmdName
