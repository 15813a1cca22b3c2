// The role: its news, VIP and recharge records, the assets of the holdings push, the day's purchase and
// guild-boss counters, the hooks that the framework asks of the role, and its windows. The snapshot's own steps
// of the role are the role model's.

#include "framework/Alert.h"
#include "framework/ComSender.h"
#include "framework/GameLayerMgr.h"
#include "framework/HelperErrors.h"
#include "framework/WindowRegistry.h"
#include "framework/effect/EffectManager.h"
#include "model/core/ActivateKeys.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "protocol/error_code.pb.h"
#include "screens/Registrations.h"
#include "screens/role/ActivateScene.h"
#include "screens/role/BuyCoinScene.h"
#include "screens/role/BuyMultCoinScene.h"
#include "screens/role/CheckPhysicalScene.h"
#include "widgets/banner/ScrollBroad.h"

namespace screens {

void registerRole(const Registration& /*r*/) {
    using framework::ExtPlace;
    using model::CharacterManager;
    auto& role = CharacterManager::getInstance();
    auto& roleData = model::CharacterDataProxy::getInstance();
    auto& sender = framework::ComSender::getInstance();
    auto& ext = sender.extSteps();
    ext.add(ExtPlace::notify_mail, "has_new_mail", {&role, &CharacterManager::applyExtMailTip});
    ext.add(ExtPlace::notify_rolling, "makeScrolCacheList", {&role, &CharacterManager::applyExtRollingNotices});
    ext.add(ExtPlace::notify_arena, "arena_reduce", {&role, &CharacterManager::applyExtArenaTip});
    ext.add(ExtPlace::notify_gift, "has_gift", {&role, &CharacterManager::applyExtGiftTip});
    ext.add(ExtPlace::notify_first_charge, "activitie_is_charge", {&role, &CharacterManager::applyExtFirstCharge});
    ext.add(ExtPlace::vip_info, "updateVIPdata", {&role, &CharacterManager::applyExtVip});
    ext.add(ExtPlace::charge_pay, "updatePayData", {&role, &CharacterManager::applyExtChargePay});
    ext.add(ExtPlace::charge_assets, "updateRoleAssets", {&role, &CharacterManager::applyExtChargeAssets});
    sender.transformSteps().add(framework::TransformPlace::assets, "updateRoleAssets",
                                {&role, &CharacterManager::applyTransformAssets});
    sender.resetSteps().add(framework::ResetPlace::physical, "refreshBuyCoinPhysical",
                            {&roleData, &model::CharacterDataProxy::applyResetPhysical});
    sender.resetSteps().add(framework::ResetPlace::guild, "refreshCharacter",
                            {&role, &CharacterManager::applyResetGuild});

    // The rolling notices roll on the banner; the diamond shortage box reads the role's diamonds; effects swap
    // the player's own model by the role's sex.
    roleData.setSteps({.showScrollBroad = {roleData, "banner", [] { widgets::ScrollBroad::getInstance().show(); }}});
    framework::Alert::setSteps(
        {.getDiamond = {role, "diamonds", [&role] { return role.getAssetData().getDiamond(); }}});
    framework::EffectManager::getInstance().setSteps(
        {.playerSex = {role, "sex", [&role] { return role.getBaseData().getSex(); }}});

    // The message layer's tags of the rolling banner and the energy details.
    auto& layers = framework::GameLayerMgr::getInstance();
    layers.claimMsgTag(widgets::ScrollBroad::kTag, "ScrollBroad");
    layers.claimMsgTag(CheckPhysicalScene::kMsgTag, "CheckPhysicalScene");

    // The text of the energy purchases' limit.
    framework::Helper::addErrTexts({
        {pb::msg_ret::err_buy_physcial_coutfull, "No EP purchases left today"},
    });

    using framework::ContainerType;
    using framework::WindowHelper::OpenType;
    using framework::WindowHelper::WinType;
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<BuyCoinScene>(CmdName::Character_buyCoin, ContainerType::right, WinType::second_unfull);
    rows.add<BuyMultCoinScene>(CmdName::Character_buyMultCoin, ContainerType::right, WinType::second_unfull);
    // The energy pop-up stands on the message layer by itself (CheckPhysicalScene::show); nothing opens this key.
    rows.add<CheckPhysicalScene>(CmdName::Character_checkPhysicalScene, ContainerType::right, WinType::second_full);
    rows.add<ActivateScene>(CmdName::Comm_Activate, ContainerType::right, WinType::second_unfull, OpenType::wait);
}

}  // namespace screens
