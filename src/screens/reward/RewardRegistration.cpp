// The reward centre and the monthly sign-in: the snapshot's activity record and sign-in dot, the attached login
// days and sign-in news, the sign-in's part of the daily reset, and their windows.

#include "framework/ComSender.h"
#include "framework/HelperErrors.h"
#include "framework/StepPlaces.h"
#include "framework/WindowRegistry.h"
#include "model/reward/RewardDataProxy.h"
#include "model/reward/RewardKeys.h"
#include "model/role/CharacterManager.h"
#include "model/role/SnapshotPlaces.h"
#include "model/sign/SignDataProxy.h"
#include "model/sign/SignKeys.h"
#include "model/sign/SignNetTask.h"
#include "protocol/common.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "screens/Registrations.h"
#include "screens/common/RegistrationOwner.h"
#include "screens/reward/RewardFirstRechargeView.h"
#include "screens/reward/RewardPanels.h"
#include "screens/reward/RewardScene.h"
#include "screens/sign/SignRenderMgr.h"
#include "screens/sign/SignScene.h"
#include "screens/sign/SignWindows.h"

namespace screens {

// Hooks the reward centre and the sign-in into step lists that other modules run, so those modules
// need not know these screens. The add calls name a place in their list, and the steps are bound
// to the shared RegistrationOwner. No reward data is read yet: it arrives when a snapshot, a reply
// or a reset runs the steps.
void registerReward(const Registration& /*r*/) {
    auto& owner = RegistrationOwner::getInstance();
    auto& base = model::CharacterManager::getInstance().baseInfoSteps();
    // Written without a condition, so a later snapshot can also clear a dot that was set before.
    base.add(model::BaseInfoPlace::signTips, "hasNewTips", {owner, "signTips", [](const pb::role_info_base& info) {
                                                                model::SignDataProxy::getInstance().hasNewTips =
                                                                    info.green().signin();
                                                            }});
    base.add(model::BaseInfoPlace::reward, "saveRewardInfo",
             {owner, "saveRewardInfo", [](const pb::role_info_base& info) {
                  // Passed on even when the snapshot leaves it unset; protobuf then supplies
                  // default values.
                  model::RewardDataProxy::getInstance().saveRewardInfo(info.green().activitie());
              }});
    auto& sender = framework::ComSender::getInstance();
    sender.extSteps().add(framework::ExtPlace::notify_signin, "hasNewTips",
                          {owner, "signNews", [](const pb::ext_info& ext) {
                               // An ext_info without this block reads as a default message with
                               // is_filled at 0; the test keeps it from overwriting the sign-in
                               // state with defaults.
                               const auto& notify = ext.notify_info();
                               if (notify.is_filled() > 0)
                                   model::SignDataProxy::getInstance().applyExtVipSignin(notify.is_vip_signin());
                           }});
    sender.extSteps().add(framework::ExtPlace::activitie_info, "_totalLoginDay",
                          {owner, "loginDays", [](const pb::ext_info& ext) {
                               // The same guard: without it an ext_info that carries no activity
                               // block would hand over a default day value.
                               const auto& days = ext.activitie_info();
                               if (days.is_filled() > 0)
                                   model::RewardDataProxy::getInstance().applyExtLoginDays(days.day());
                           }});
    sender.resetSteps().add(framework::ResetPlace::sign, "refreshSign",
                            {owner, "refreshSign", [](const pb::ext_info_global_reset& /*reset*/) {
                                 // The reset serves as a signal alone; its contents are not read.
                                 model::SignDataProxy::getInstance().refreshSign();
                             }});
    // SignRenderMgr belongs to the screens, so the model's network task receives its cleanDic as a
    // callback instead of calling it directly.
    model::SignNetTask::getInstance().setSteps(
        {.cleanDic = {owner, "cleanDic", [] { SignRenderMgr::getInstance().cleanDic(); }}});
    // Zero from getHasNewsTips means a claim is waiting. rewardMenuTip makes the same test for the
    // Sign tab's dot, so a change of that meaning has to reach both places.
    model::RewardDataProxy::getInstance().setSteps(
        {.signClaimWaiting = {owner, "signClaimWaiting",
                              [] { return model::SignDataProxy::getInstance().getHasNewsTips() == 0; }}});

    // The texts of the gift codes' and the growth fund's refusals.
    framework::Helper::addErrTexts({
        {pb::msg_ret::err_activity_code_illegal, "This gift code is not valid"},
        {pb::msg_ret::err_activity_code_used, "You've already redeemed this gift code"},
        {pb::msg_ret::err_activity_fund_not_bought, "Buy the growth fund to claim its rewards"},
    });

    using framework::ContainerType;
    using framework::WindowHelper::OpenType;
    using framework::WindowHelper::WinType;
    // Each row ties a command to a window class, its container and its window type. WindowCtrl is
    // then given the command alone, as when openGuildGiftPanel opens Reward_GuildGiftPanel, so a
    // window without a row here has nothing to tie its command to its class.
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<RewardScene>(CmdName::Reward_Scene, ContainerType::right, WinType::second_unfull);
    // The one row that names an open type; the others leave it to add.
    rows.add<RewardFirstRechargeView>(CmdName::Reward_FirstRechargeView, ContainerType::right, WinType::second_unfull,
                                      OpenType::wait);
    rows.add<RewardMultItemPanel>(CmdName::Reward_MuilItemPanel, ContainerType::right, WinType::second_unfull);
    rows.add<RewardGuildGiftPanel>(CmdName::Reward_GuildGiftPanel, ContainerType::right, WinType::second_unfull);
    rows.add<RewardMultGiftPanel>(CmdName::Reward_MultGiftPanel, ContainerType::right, WinType::second_unfull);
    // The sign-in scene registers as first_full_one and its three panels as third_unfull, in the
    // left container, while the reward windows above go to the right one.
    rows.add<SignScene>(CmdName::Sign_View, ContainerType::left, WinType::first_full_one);
    rows.add<SignDescPanel>(CmdName::Sign_View_DescPanel, ContainerType::left, WinType::third_unfull);
    rows.add<SignGoodsInfo>(CmdName::Sign_View_GoodsInfo, ContainerType::left, WinType::third_unfull);
    rows.add<SignRewardInfo>(CmdName::Sign_View_RewardInfo, ContainerType::left, WinType::third_unfull);
}

}  // namespace screens
