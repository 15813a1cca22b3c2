// Worship and energy gifts: worshipping a member, the summary of the player's own worships and its reward, the
// members already given energy today, a gift of energy, and the server's notice of the worship summary.

#include "framework/HelperErrors.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/GuildNetTaskParts.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "model/role/RoleKeys.h"
#include "protocol/guild.pb.h"

namespace model {

using namespace guildnet;

// --- requests ------------------------------------------------------------------------------------------------------

void GuildNetTask::requestWorship(int type, const std::string& memberKey, int cost) {
    pb::guild_worship_req request;
    request.set_type(type);
    request.set_number(cost);
    // The wire wants a role id while the caller has only the string key, so the id is taken from
    // the stored member. For a key that is not in the list the field stays unset and the request
    // still goes out.
    if (const auto* member = store().getPlayerVoById(memberKey))
        OrganizHelper::makeRoleId(*request.mutable_role_id(), member->role_id);
    sendProto(request);
}

void GuildNetTask::requestDescWorship() {
    sendProto(pb::guild_worship_okami_req{});
}

void GuildNetTask::requestSendPhysicalStatus() {
    pb::guild_physical_lists_req request;
    request.set_id(guildData().getId());
    sendProto(request);
}

void GuildNetTask::requestGetReward() {
    sendHandle(OrganizCommHandle::guild_worship_reward);
}

void GuildNetTask::requestSendPhysical(const std::string& memberKey) {
    sendHandle(OrganizCommHandle::guild_give_physical, memberKey);
}

// --- replies -------------------------------------------------------------------------------------------------------

// The day's worships used up have their own text; the choice dialog closes whatever the outcome.
void GuildNetTask::handleWorship(const pb::guild_worship_rsp& reply, framework::AttachedChanges& changes) {
    if (reply.ret() == pb::msg_ret::success) {
        // Balances and the day's count change only on success; either refusal leaves them as they
        // were.
        updateAssets(reply);
        auto& today = guildData()._worship_today;
        // The count may not have been set yet. An empty value is taken as 0 and becomes 1, while a
        // count of 2 becomes 3.
        today = today.value_or(0) + 1;
        toast(OrganizMsgMap::success_worship_member);
        // The attached changes come after the local count, so whatever they set has the last word,
        // and they are dropped when the worship is refused.
        changes.apply();
    } else if (reply.ret() == pb::msg_ret::err_not_enough_num) {
        toast("Today's worships all used up");
    } else {
        refuse(reply.ret());
    }
    bus().dispatchCmd(OrganizEvent::CB_CLOSE_CHOICE_WORSHIP);
}

// Fills the whole summary before opening its window. The same three fields arrive unasked in
// handleDescWorshipBySvr, which opens nothing, so a new field has to be added in both places.
void GuildNetTask::handleDescWorship(const pb::guild_worship_okami_rsp& reply) {
    auto& desc = store().getWorshipDescVo();
    desc.coutWorship = reply.worship_num();
    desc.surplusWorship = reply.worship_today();
    desc.rewardNum = reply.coin();
    framework::WindowCtrl::getInstance().open(CmdName::Guild_View_DescWorship);
}

void GuildNetTask::handleSendPhysicalStatus(const pb::guild_physical_lists_rsp& reply) {
    // The reply lists the members already given energy. Those in the member list are marked and
    // unknown roles are skipped; a member who is not named keeps the present status, as nothing
    // here sets one back.
    for (const auto& entry : reply.lists())
        if (auto* member = store().getPlayerVoById(OrganizHelper::exchageRoleIdKey(entry.role_id())))
            member->physicalStatus = PhysicalStatus::HAD_SEND;
    auto& gifts = store().getGivePhysicalVo();
    gifts.getRewardNum = reply.receive_num();
    gifts.sendRewardNum = reply.give_num();
    framework::WindowCtrl::getInstance().open(CmdName::Guild_View_GivePhysical);
}

void GuildNetTask::handleSendPhysical(const pb::guild_handle_rsp& reply) {
    // Tested ahead of the general refusal, which would otherwise show the ordinary error for this
    // code as well.
    if (reply.ret() == pb::msg_ret::err_not_enough_num) {
        toast("Today's EP gifts all used up");
        return;
    }
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    // One key serves both the member record and the row hook, so the row redrawn is that of the
    // member just marked. The record is marked first, since the hook is given only the key.
    const auto key = OrganizHelper::exchageRoleIdKey(reply.role_id());
    if (auto* member = store().getPlayerVoById(key)) member->physicalStatus = PhysicalStatus::HAD_SEND;
    auto& gifts = store().getGivePhysicalVo();
    // Both numbers are the server's totals and replace the stored ones; nothing is counted up
    // locally.
    gifts.getRewardNum = reply.receive_num();
    gifts.sendRewardNum = reply.give_num();
    if (_rowHooks.updateGiveItem) _rowHooks.updateGiveItem(key);
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_GIVE_PHYSICAL);
    toast(OrganizMsgMap::success_send_phyiscal);
}

void GuildNetTask::handleOrganizGetReward(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    updateAssets(reply);
    // The claimed reward is cleared in the open summary at once, without waiting for a new one
    // from the server.
    store().getWorshipDescVo().rewardNum = 0;
    // The pending reward is also held in the guild data, where it drives the tip. With 300 pending
    // it is set to 0 and the tip is hidden; with 0 no event is sent, as there is no tip to take
    // away.
    if (guildData().getWorshipReward() > 0) {
        guildData()._worship_reward = 0;
        bus().dispatchCmd(OrganizEvent::MSG_UPDATE_NEW_TIPS_HIDE, std::string(NewTipsEnum::guild_worship));
    }
    bus().dispatchCmd(OrganizEvent::CB_UPDATE_DESC);
    toast(OrganizMsgMap::success_get_reward);
}

// --- attached changes ----------------------------------------------------------------------------------------------

void GuildNetTask::handleDescWorshipBySvr(const pb::worship_info& worship) {
    auto& desc = store().getWorshipDescVo();
    desc.coutWorship = worship.worship_num();
    desc.surplusWorship = worship.worship_today();
    desc.rewardNum = worship.coin();
    // This second copy is what handleOrganizGetReward checks later, so it must be written along
    // with the summary or the tip would not be hidden after the claim.
    guildData()._worship_reward = worship.coin();
    // A summary without a reward raises no tip, and it does not hide one that is already shown
    // either.
    if (worship.coin() > 0)
        bus().dispatchCmd(OrganizEvent::MSG_UPDATE_NEW_TIPS_SHOW, std::string(NewTipsEnum::guild_worship));
}

}  // namespace model
