#pragma once
// The role's events: the record applied and changed, the red dots and "new" marks that the HUD and the town
// show, the purchase windows' redraws, and the keys of the role's own windows.

#include <string>

#include "framework/EventKey.h"

namespace model {

// The payload of VIP_INFO_UPDATE: the VIP level and experience before the change.
struct VipChange {
    int oldVipLev = -1;
    int oldVipExp = 0;
};

// The payload of CB_SHOW_ANIM: the gold received and whether a critical doubled it.
struct BuyCoinAnim {
    int num = 0;
    bool isBoom = false;
};

}  // namespace model

namespace CmdName {

// The role snapshot has been applied.
inline constexpr Event<> RSP_GET_ROLE_INFO{"CmdName.RSP_GET_ROLE_INFO"};
// The role's assets changed.
inline constexpr Event<> RSP_UPDATE_ROLE_ASSET{"CmdName.RSP_UPDATE_ROLE_ASSET"};
// Team level, experience or fight capacity changed.
inline constexpr Event<> CHARACTER_RSP_UPDATE_TEAM{"CmdName.CHARACTER_RSP_UPDATE_TEAM"};
// The player chose a name.
inline constexpr Event<> RSP_UPDATE_ROLE_INFO{"CmdName.RSP_UPDATE_ROLE_INFO"};
inline constexpr Event<model::VipChange> VIP_INFO_UPDATE{"CmdName.VIP_INFO_UPDATE"};
// The avatar changed; the payload is the new face id.
inline constexpr Event<int> UpdateHeadIconSuc{"CmdName.UpdateHeadIconSuc"};
// A face change was refused; the payload is the face id that the role keeps.
inline constexpr Event<int> UpdateHeadIconFail{"CmdName.UpdateHeadIconFail"};

// Red dots by their NewTipsEnum key, the HUD's event icons by key, and the "new" marks by NewImgEnum id.
inline constexpr Event<std::string> MAIN_SHOW_NEWS_TIP{"CmdName.MAIN_SHOW_NEWS_TIP"};
inline constexpr Event<std::string> MAIN_HIDE_NEWS_TIP{"CmdName.MAIN_HIDE_NEWS_TIP"};
inline constexpr Event<std::string> MAIN_SHOW_NEWS_ICON{"CmdName.MAIN_SHOW_NEWS_ICON"};
inline constexpr Event<std::string> MAIN_HIDE_NEWS_ICON{"CmdName.MAIN_HIDE_NEWS_ICON"};
inline constexpr Event<int> MAIN_SHOW_NEWS_IMG{"CmdName.MAIN_SHOW_NEWS_IMG"};
inline constexpr Event<int> MAIN_HIDE_NEWS_IMG{"CmdName.MAIN_HIDE_NEWS_IMG"};

// The gold purchase window, the multi-purchase window and the energy pop-up's row (nothing opens that one).
inline constexpr WindowKey<> Character_buyCoin{"CmdName.Character_buyCoin"};
inline constexpr WindowKey<> Character_buyMultCoin{"CmdName.Character_buyMultCoin"};
inline constexpr WindowKey<> Character_checkPhysicalScene{"CmdName.Character_checkPhysicalScene"};

static_assert(framework::keysDistinct({RSP_GET_ROLE_INFO.name, RSP_UPDATE_ROLE_ASSET.name,
                                       CHARACTER_RSP_UPDATE_TEAM.name, RSP_UPDATE_ROLE_INFO.name, VIP_INFO_UPDATE.name,
                                       UpdateHeadIconSuc.name, UpdateHeadIconFail.name, MAIN_SHOW_NEWS_TIP.name,
                                       MAIN_HIDE_NEWS_TIP.name, MAIN_SHOW_NEWS_ICON.name, MAIN_HIDE_NEWS_ICON.name,
                                       MAIN_SHOW_NEWS_IMG.name, MAIN_HIDE_NEWS_IMG.name, Character_buyCoin.name,
                                       Character_buyMultCoin.name}));

}  // namespace CmdName

// The role requests' own events, "CharacterEvent." and the key.
namespace CharacterEvent {

using framework::Event;

// The gender reply arrived: the gender window closes.
inline constexpr Event<> CB_CLOSE_GENDER{"CharacterEvent.CB_CLOSE_GENDER"};
// The naming reply arrived: the naming panel and window close.
inline constexpr Event<> CB_CLOSE_NAME{"CharacterEvent.CB_CLOSE_NAME"};
// A change was refused: the naming input may be used again.
inline constexpr Event<> CB_UPDATE_CREATE_NAME_PANEL{"CharacterEvent.CB_UPDATE_CREATE_NAME_PANEL"};
// A refusal text for the battle tutorial's naming host.
inline constexpr Event<std::string> SHOW_ERR_ALERT{"CharacterEvent.SHOW_ERR_ALERT"};
// Named by the role's events and raised by nothing: the role's own events are the CmdName keys.
inline constexpr Event<> RSP_LOGIN_SUCCESS{"CharacterEvent.RSP_LOGIN_SUCCESS"};
inline constexpr Event<> RSP_LOGIN_FAIL{"CharacterEvent.RSP_LOGIN_FAIL"};
inline constexpr Event<> RSP_GET_ROLE_INFO{"CharacterEvent.RSP_GET_ROLE_INFO"};
inline constexpr Event<> RSP_UPDATE_ROLE_ASSET{"CharacterEvent.RSP_UPDATE_ROLE_ASSET"};
inline constexpr Event<> RSP_PHYSICAL_SYNC{"CharacterEvent.RSP_PHYSICAL_SYNC"};

static_assert(framework::keysDistinct({CB_CLOSE_GENDER.name, CB_CLOSE_NAME.name, CB_UPDATE_CREATE_NAME_PANEL.name,
                                       SHOW_ERR_ALERT.name, RSP_LOGIN_SUCCESS.name, RSP_LOGIN_FAIL.name,
                                       RSP_GET_ROLE_INFO.name, RSP_UPDATE_ROLE_ASSET.name, RSP_PHYSICAL_SYNC.name}));

}  // namespace CharacterEvent

// The purchase windows' events.
namespace BuyAssetEvent {

using framework::Event;

// A gold purchase reply was applied: the gold window re-reads its state.
inline constexpr Event<> CB_UPDATE_SCENE{"buycpin_cb_update_scene"};
// A gold purchase went through: the window plays the gold animation.
inline constexpr Event<model::BuyCoinAnim> CB_SHOW_ANIM{"cb_show_buy_coin_anim"};
// The animation has ended: the gold window shows its log.
inline constexpr Event<> CB_SHOW_COIN_RECODE{"cb_show_coin_recode"};
// Declared for the purchase windows and raised by nothing.
inline constexpr Event<std::string> BUYCOIN_SHOW_ALERT{"BUYCOIN_SHOW_ALERT"};

}  // namespace BuyAssetEvent
