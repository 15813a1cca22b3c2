#pragma once
// The heroes' events that other features hear, and the keys of the hero windows. The experience and gear-slot
// events that the bag raises too (HeroAddExpSuc, EqmInfoUpdate) and the roster's parameters are the bag's.

#include <vector>

#include <memory>

#include "framework/EventKey.h"
#include "model/core/AttrHelper.h"
#include "model/hero/FindEqmParams.h"
#include "model/item/BagKeys.h"

namespace model {

class Item;

// A star-up: the hero and the change of its final hp, atk and pdef. An unlock carries none (hero_id 0).
struct HeroUpgradePayload {
    int hero_id = 0;
    AttrMap attr;
};
struct HeroSkillUpgradePayload {
    int hero_id = 0;
    int skill_id = 0;
    int lev = 0;
};
// A wear request from a gear or outfit window: the hero, the slot and the chosen item.
struct ChangeItemStoragePayload {
    int hero_id = 0;
    int location = 0;
    std::shared_ptr<Item> item;
};
// An owned outfit tapped in the outfit list: its id and grade.
struct FashionSelect {
    int fashionId = 0;
    int stars = 0;
};
// The outfits put on and taken off (0: none).
struct FashionSkinPayload {
    int on = 0;
    int off = 0;
};

// The hero window's parameters: the hero shown, and the list of heroes it pages through (empty: all owned).
struct HeroViewParams {
    int heroId = 0;
    std::vector<int> heroList;
};
struct HeroAdvInfoParams {
    int hero_id = 0;
};
// The outfit grade-up window's parameters: the outfit's slot item (its id the outfit, its hero_id the hero).
struct FashionUpgradeParams {
    std::shared_ptr<Item> item_data;
};
// The outfit bonus breakdown of a hero's slot.
struct FashionAdditionParams {
    int location = 0;
    int hero_id = 0;
};

}  // namespace model

namespace CmdName {

// The roster has been filled from the role snapshot.
inline constexpr Event<> HeroInfoInit{"CmdName.HeroInfoInit"};
// A hero became owned: its base id.
inline constexpr Event<int> UpdateHeroListView{"CmdName.UpdateHeroListView"};
// An owned hero's level, experience, stars or outfits changed: its base id.
inline constexpr Event<int> UpdateHeroInfo{"CmdName.UpdateHeroInfo"};
inline constexpr Event<model::HeroUpgradePayload> HeroUpgradeSuccess{"CmdName.HeroUpgradeSuccess"};
inline constexpr Event<model::HeroSkillUpgradePayload> HeroSkillUpgradeSuccess{"CmdName.HeroSkillUpgradeSuccess"};
inline constexpr Event<model::ChangeItemStoragePayload> ChangeItemStorage{"CmdName.ChangeItemStorage"};
// The worn gear of the battle team has been filled.
inline constexpr Event<> InitBattleHeroEqm{"CmdName.InitBattleHeroEqm"};
inline constexpr Event<model::FashionSkinPayload> Upadate_Fashion_Skin{"CmdName.Upadate_Fashion_Skin"};
inline constexpr Event<model::FashionSelect> Fashion_Skin_Select_Item{"CmdName.Fashion_Skin_Select_Item"};
// An outfit's grade or stars changed; nothing raises them while outfits cannot be graded up.
inline constexpr Event<> Update_Fashion_Upgrade{"CmdName.Update_Fashion_Upgrade"};
inline constexpr Event<> Update_Fashion_Star{"CmdName.Update_Fashion_Star"};
// The hero window's side panel: the kind (HeroHelper::leftPanelType) and an argument.
inline constexpr Event<std::vector<int>> CtrlRoleLeftPanel{"CmdName.CtrlRoleLeftPanel"};

// The hero windows.
inline constexpr framework::WindowKey<model::HeroListParams> Hero_List_View{"Hero_List_View"};
inline constexpr framework::WindowKey<int> Hero_View{"Hero_View"};
inline constexpr framework::WindowKey<> GetSkillPointView{"GetSkillPointView"};
// Where gear, materials and outfits are earned.
inline constexpr framework::WindowKey<model::FindEqmParams> FindEqmView{"FindEqmView"};
inline constexpr framework::WindowKey<model::ChangeItemStoragePayload> EqmOnConfirmView{"EqmOnConfirmView"};
// The further attributes of a hero.
inline constexpr framework::WindowKey<model::HeroAdvInfoParams> HeroAdvInfoView{"HeroAdvInfoView"};
// Where a hero's soul stones are earned: its base id.
inline constexpr framework::WindowKey<int> FindSoulGemView{"FindSoulGemView"};
// The grade-up of an outfit; nothing in the client opens it.
inline constexpr framework::WindowKey<model::FashionUpgradeParams> FashionUpgradePanel{"FashionUpgradePanel"};
// The full card of a hero: its base id.
inline constexpr framework::WindowKey<int> HeroFullCardAnimPanel{"HeroFullCardAnimPanel"};

}  // namespace CmdName
