#pragma once
// The typed names of the client: an event of the bus carries one payload type, a window key one params type.
// Keys are declared by the feature that owns them, in namespace CmdName, and every name is distinct from every
// other, because all events share one bus and window names are the keys under which windows are kept.
//
//   namespace CmdName {
//   inline constexpr Event<std::vector<ItemId>> BACKPACK_DEL{"CmdName.BACKPACK_DEL"};
//   inline constexpr WindowKey<SellParams> BACKPACK_SELL_VIEW{"CmdName.BACKPACK_SELL_VIEW"};
//   static_assert(framework::keysDistinct({BACKPACK_DEL.name, BACKPACK_SELL_VIEW.name}));
//   }

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace framework {

// An event raised with dispatchCmd and heard with regist of the Notifier; Event<> carries nothing.
template <class T = void>
struct Event {
    using Payload = T;
    constexpr explicit Event(std::string_view n) : name(n) {}
    std::string_view name;
};

// The params of a window that opens with none.
struct NoParams {};

// A window opened and closed by key through the window controller, with its params type.
template <class Params = NoParams>
struct WindowKey {
    using ParamsType = Params;
    constexpr explicit WindowKey(std::string_view n) : name(n) {}
    std::string_view name;
};

// A scene entered through the scene controller.
struct SceneKey {
    constexpr explicit SceneKey(std::string_view n) : name(n) {}
    std::string_view name;
    friend constexpr bool operator==(SceneKey, SceneKey) = default;
};

// True when no two of the names are equal; meant for a static_assert beside a table of keys.
constexpr bool keysDistinct(std::initializer_list<std::string_view> names) {
    for (const auto* a = names.begin(); a != names.end(); ++a) {
        for (const auto* b = a + 1; b != names.end(); ++b) {
            if (*a == *b) return false;
        }
    }
    return true;
}

}  // namespace framework

namespace CmdName {
using framework::Event;
using framework::SceneKey;
using framework::WindowKey;
}  // namespace CmdName
