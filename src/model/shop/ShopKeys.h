#pragma once
// The shops as other features see them: the areas that open the shop window, its windows, the shop's events, the
// kinds of goods records and the protocol's shop types.

#include <array>
#include <string>
#include <string_view>

#include <variant>

#include "framework/EventKey.h"
#include "model/shop/ShopVo.h"

namespace model {

// The shops' areas, the parameter that opens the shop window on one of them.
namespace BuyArea {
inline constexpr std::string_view Normal = "normal";
inline constexpr std::string_view Tower = "tower";
inline constexpr std::string_view Glory = "glory";  // the Sky Altar's exchange
inline constexpr std::string_view Arena = "arena";
inline constexpr std::string_view Mystery = "mystery";  // the Black Market
}  // namespace BuyArea

namespace ShopCfg {
// Rows of the goods grid.
inline constexpr int LISTGOODS_ROW = 3;
// The kind of a goods record.
namespace QuotaType {
inline constexpr int Normal = 0;
inline constexpr int OpenServer = 1;  // an offer of the zone's first days
inline constexpr int Festival = 2;    // a holiday offer
}  // namespace QuotaType
// The protocol's shop types (there is no 2).
namespace shopType {
inline constexpr int common = 1;
inline constexpr int tower = 3;
inline constexpr int glory = 4;
inline constexpr int arena = 5;
}  // namespace shopType
}  // namespace ShopCfg

// The day's four Black Market slot starts. The slot rule of ShopDataProxy::getCurRefreshTimeIdx keeps the same
// times; nothing reads this list.
inline constexpr std::array<std::string_view, 4> ShopMysteryRefreshTime{"05:00", "12:00", "18:00", "22:00"};

// The refresh coupon of the Black Market.
inline constexpr int kMysteryCouponBaseId = 47000;

struct ShopViewParams {
    std::string area{BuyArea::Normal};
};

// A goods cell's record, as it stood when the cell was touched, and its area, for the buy dialog.
struct ShopGoodsInfoParams {
    std::variant<NormalItemVo, ShopQuotaItemVo> vo;
    std::string area{BuyArea::Normal};
};

}  // namespace model

namespace CmdName {
inline constexpr WindowKey<model::ShopViewParams> Shop_View{"Shop_View"};
inline constexpr WindowKey<model::ShopGoodsInfoParams> Shop_View_GoodsInfo{"Shop_View_GoodsInfo"};
}  // namespace CmdName

namespace ShopEvent {
using framework::Event;
// The goods, offers or listings changed: the shop window draws its grid again.
inline constexpr Event<> CB_UPDATE_GOODS{"shop_update_goods"};
// A purchase or refresh changed the balances: the shop window shows them again.
inline constexpr Event<> CB_UPDATE_SHOP_SCENE{"shop_update_shop_scene"};
// Declared; nothing raises or hears it.
inline constexpr Event<> CB_BUY_NORMAL{"cb_buy_normal"};
}  // namespace ShopEvent

static_assert(framework::keysDistinct({CmdName::Shop_View.name, CmdName::Shop_View_GoodsInfo.name,
                                       ShopEvent::CB_UPDATE_GOODS.name, ShopEvent::CB_UPDATE_SHOP_SCENE.name,
                                       ShopEvent::CB_BUY_NORMAL.name}));
