#pragma once
// The shop window as other features open it: the shop of one area.

#include <string>
#include <string_view>

#include "framework/EventKey.h"

namespace model {

// The shops' areas.
namespace BuyArea {
inline constexpr std::string_view Normal = "normal";
inline constexpr std::string_view Mystery = "mystery";
}  // namespace BuyArea

struct ShopViewParams {
    std::string area{BuyArea::Normal};
};

}  // namespace model

namespace CmdName {
inline constexpr WindowKey<model::ShopViewParams> Shop_View{"Shop_View"};
}  // namespace CmdName
