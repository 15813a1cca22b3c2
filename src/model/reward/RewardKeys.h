#pragma once
// The reward centre's events and the windows of the rewards, by key.

#include <memory>
#include <string>
#include <vector>

#include "framework/EventKey.h"
#include "model/core/TeamLevelKeys.h"
#include "model/item/BagKeys.h"
#include "model/reward/RewardVo.h"

namespace model {
class Item;

// The guild-war rank reward window: every member of a guild of that rank receives the list.
struct RewardGuildGiftParams {
    std::string reward_title;
    int rank = 0;
    std::vector<std::shared_ptr<Item>> reward_list;
};

}  // namespace model

namespace RewardEvent {
using framework::Event;
// A claim, card flip, fund or sign-in reply changed the model: the centre rebuilds its menu.
inline constexpr Event<> UPDATE_SCENE{"REWARD_UPDATE_SCENE"};
// One cell's record changed: the tab switcher refreshes that cell when it has it.
inline constexpr Event<model::RewardItemRef> UPDATE_ITEM{"REWARD_UPDATE_ITEM"};
// The card flip's gold was claimed: the total, for the centre's gold shower.
inline constexpr Event<int> SHOW_LOTTERY_COIN{"REWARD_SHOW_LOTTERY_COIN"};
inline constexpr Event<> UPDATE_FUND_VIEW{"REWARD_UPDATE_FUND_VIEW"};
inline constexpr Event<> UPDATE_FIRST_CHARGE{"UPDATE_FIRST_CHARGE"};
// A card was tapped: the login days its group needs.
inline constexpr Event<int> CLICK_LOTTERY_CARD{"REWARD_CLICK_LOTTERY_CARD"};
// A card shows its value.
inline constexpr Event<> UPDATE_LOTTERY_RESULT{"REWARD_UPDATE_LOTTERY_RESULT"};
static_assert(framework::keysDistinct({UPDATE_SCENE.name, UPDATE_ITEM.name, SHOW_LOTTERY_COIN.name,
                                       UPDATE_FUND_VIEW.name, UPDATE_FIRST_CHARGE.name, CLICK_LOTTERY_CARD.name,
                                       UPDATE_LOTTERY_RESULT.name, LEVUP_TEAM.name}));
}  // namespace RewardEvent

namespace CmdName {
using framework::WindowKey;
inline constexpr WindowKey<> Reward_Scene{"Reward_Scene"};
// The first-recharge offer.
inline constexpr WindowKey<> Reward_FirstRechargeView{"Reward_FirstRechargeView"};
// What the player has just received, under a title.
inline constexpr WindowKey<model::RewardItemsParams> Reward_MuilItemPanel{"Reward_MuilItemPanel"};
inline constexpr WindowKey<model::RewardGuildGiftParams> Reward_GuildGiftPanel{"Reward_GuildGiftPanel"};
// A timed paid gift pack of the bag.
inline constexpr WindowKey<std::shared_ptr<model::Item>> Reward_MultGiftPanel{"Reward_MultGiftPanel"};
static_assert(framework::keysDistinct({Reward_Scene.name, Reward_FirstRechargeView.name, Reward_MuilItemPanel.name,
                                       Reward_GuildGiftPanel.name, Reward_MultGiftPanel.name}));
}  // namespace CmdName
