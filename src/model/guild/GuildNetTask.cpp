// The frame of the guild's network task: the bindings of every hall reply, the guild-gone step and the refusal
// toast, the management requests' one message and its dispatcher, and the guild's attached changes. Each area's
// requests and replies are in a file of their own (see GuildNetTask.h).

#include "model/guild/GuildNetTask.h"

#include "base/Log.h"
#include "framework/HelperErrors.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTaskParts.h"
#include "model/guild/OrganizCfg.h"
#include "protocol/guild.pb.h"

namespace model {

using namespace guildnet;

// Each reply message gets one binding here. Those made through bindGuildReply are given to the
// road as Refusal::handler because the wrapper reads ret itself: the method behind it runs on
// success only and need not test the code. Methods bound straight with Refusal::handler see every
// outcome and must test it.
GuildNetTask::GuildNetTask() : IManager("Guild debug") {
    using framework::Ext;
    using framework::Refusal;
    // A reply's attached changes come after its own steps unless said here; the replies bound with
    // Refusal::handler have codes of their own or steps that run whatever the outcome, and the management
    // dispatcher's changes hold whatever its outcome. A search's are applied before it is announced, a
    // worship's before the choice closes. The boss list and the applicant mark apply none: the server keeps a
    // role's queued changes for its next reply of another kind.
    framework::bindReply(this, &GuildNetTask::handleMyGuildInfo, Ext::before, Refusal::toast);
    // With goneOnly a refused list leaves the stored one as it was and shows no toast; 4010 alone
    // still has an effect, the guild-gone step.
    bindGuildReply(&GuildNetTask::handleOrganizItems, Ext::after, GuildRefusal::goneOnly);
    framework::bindReply(this, &GuildNetTask::handleCreateOrganiz, Ext::after, Refusal::handler);
    bindGuildReply(&GuildNetTask::handleMemberItems, Ext::after, GuildRefusal::goneOnly);
    framework::bindReply(this, &GuildNetTask::handleFindOrganiz, Ext::midway, Refusal::handler);
    bindGuildReply(&GuildNetTask::handleAppleOrganiz, Ext::after, GuildRefusal::convention);
    framework::bindReply(this, &GuildNetTask::handleGuildCommonHandle, Ext::after, Refusal::handlerWithExt);
    framework::bindReply(this, &GuildNetTask::handleQuickJoinOrganiz, Ext::after, Refusal::toast);
    framework::bindReply(this, &GuildNetTask::handleCanelApply, Ext::after, Refusal::toast);
    framework::bindReply(this, &GuildNetTask::handleWorship, Ext::midway, Refusal::handler);
    bindGuildReply(&GuildNetTask::handleSendPhysicalStatus, Ext::after, GuildRefusal::convention);
    bindGuildReply(&GuildNetTask::handleDescWorship, Ext::after, GuildRefusal::convention);
    framework::bindReply(this, &GuildNetTask::handleCheckApplyTips, Ext::none, Refusal::handler);
    bindGuildReply(&GuildNetTask::handleLookupAllGuild, Ext::after, GuildRefusal::goneOnly);
    bindGuildReply(&GuildNetTask::handleDonatePanelInfo, Ext::after, GuildRefusal::goneOnly);
    bindGuildReply(&GuildNetTask::handleGuildBossList, Ext::none, GuildRefusal::convention);
    bindGuildReply(&GuildNetTask::handleGuildBossInfo, Ext::after, GuildRefusal::convention);
    bindGuildReply(&GuildNetTask::handleGuildAuctionList, Ext::after, GuildRefusal::convention);
    framework::bindReply(this, &GuildNetTask::handleGuildPushAuction, Ext::after, Refusal::handler);
    bindGuildReply(&GuildNetTask::handleAuctionRecord, Ext::after, GuildRefusal::convention);
    bindGuildReply(&GuildNetTask::handleMYAuctionList, Ext::after, GuildRefusal::convention);
    framework::bindReply(this, &GuildNetTask::handleAppendAuction, Ext::after, Refusal::handler);
    // The war's replies are bound in the same construction, so no war request can go out through
    // this object before its handler exists.
    registerFightHandlers();
}

// --- the frame ---------------------------------------------------------------------------------------------------

void GuildNetTask::guildGone() {
    // The id is zeroed before the windows close, so anything that runs during the closing already
    // reads a role without a guild. This step itself resets no other field of the guild record.
    guildData()._id = 0;
    store().closeAllGuildView();
}

// A caller that passes hasGoneStep as false gets the text for every code, 4010 included. With the
// default, 4010 closes the guild windows and shows no toast, and any other code shows its toast
// and closes nothing.
void GuildNetTask::refuse(int ret, bool hasGoneStep) {
    if (hasGoneStep && ret == kGone) {
        guildGone();
        return;
    }
    framework::Helper::showErrMsg(ret);
}

// --- the management message ----------------------------------------------------------------------------------------

void GuildNetTask::sendHandle(int type, const std::string& memberKey,
                              const std::function<void(pb::handle_guild_info&)>& fill) {
    // All management operations share this message, and the type tells them apart. The role id is
    // always filled: an empty key stands for the player, and any other key is looked up among the
    // members first and the applicants second, so a key found in both lists is taken as a member.
    pb::guild_handle_req request;
    auto& handle = *request.mutable_handle();
    handle.set_type(static_cast<pb::handle_guild_info::handle_type>(type));
    if (memberKey.empty()) {
        OrganizHelper::makeRoleId(*handle.mutable_role_id(), CharacterManager::getInstance().getRoleId());
    } else if (const auto* member = store().getPlayerVoById(memberKey)) {
        OrganizHelper::makeRoleId(*handle.mutable_role_id(), member->role_id);
    } else if (const auto* applicant = store().getApplyVoById(memberKey)) {
        OrganizHelper::makeRoleId(*handle.mutable_role_id(), applicant->role_id);
    } else {
        // A key in neither list, for instance of someone who has left the store since the row was
        // drawn, ends here: fill is not run and nothing is sent, so no reply will come for this
        // call.
        log("no member or applicant %s", memberKey.c_str());
        return;
    }
    // fill runs last, on a message whose type and role id are set, and before this method returns.
    // Callers may therefore capture their own parameters by reference.
    if (fill) fill(handle);
    sendProto(request);
}

// Every operation's reply, refused or not: each reply method meets its own refusal.
void GuildNetTask::handleGuildCommonHandle(const pb::guild_handle_rsp& reply) {
    // This common step comes before the operation's own handler, so on success the handler works
    // on refreshed guild data. On 4010 the guild-gone step has already run when the handler is
    // called, so a handler that calls refuse() with its default would run it a second time.
    if (reply.ret() == pb::msg_ret::success)
        OrganizHelper::refreshGuildInfo(reply.lists());
    else if (reply.ret() == kGone)
        guildGone();
    switch (reply.operate()) {
        case OrganizCommHandle::guild_options:
            handleEditGuildSetting(reply);
            break;
        case OrganizCommHandle::guild_lose_apply:
            handleIgnoreJoin(reply);
            break;
        // Accepting an applicant and removing a member end in the same method, which gets the
        // whole reply and so can still read operate().
        case OrganizCommHandle::guild_agree_apply:
        case OrganizCommHandle::guild_eliminate:
            handleAgreeJoin(reply);
            break;
        case OrganizCommHandle::guild_appointment:
            handleAppoint(reply);
            break;
        case OrganizCommHandle::guild_abdicate:
            handleSetJob(reply);
            break;
        case OrganizCommHandle::guild_give_physical:
            handleSendPhysical(reply);
            break;
        case OrganizCommHandle::guild_dissolution:
            handleDestoryOrganiz(reply);
            break;
        case OrganizCommHandle::guild_sign_out:
            handleExitOrganiz(reply);
            break;
        case OrganizCommHandle::guild_worship_reward:
            handleOrganizGetReward(reply);
            break;
        case OrganizCommHandle::guild_add_lev:
            handleGuildLevup(reply);
            break;
        case OrganizCommHandle::guild_add_contribute:
            handlePushDonate(reply);
            break;
        case OrganizCommHandle::guild_send_group_mails:
            handleGuildMail(reply);
            break;
        case OrganizCommHandle::guild_study_skill:
            handleLevupMeSkill(reply);
            break;
        case OrganizCommHandle::guild_add_skill:
            handleLevupGuildSkill(reply);
            break;
        case OrganizCommHandle::guild_open_boss:
            handleActivateBoss(reply);
            break;
        // An operation without a case gets only the common step above.
        default:
            break;
    }
}

// --- attached changes ----------------------------------------------------------------------------------------------

void GuildNetTask::applyExtGuild(const pb::ext_info& ext) {
    const auto& guild = ext.guild_info();
    // An unfilled part must stop here: its unset numbers read as 0, and going on would overwrite
    // the day's fight count with 0.
    if (guild.is_filled() <= 0) return;
    // Membership changes and the worship summary are taken only when the part names the player's
    // own role; the fight count and the bosses' hit points below are taken for any role id.
    if (OrganizHelper::isCurRole(guild.id())) {
        switch (guild.operate()) {
            case OrganizCommHandle::guild_appointment:
            case OrganizCommHandle::guild_abdicate:
                handleAppointMentBySvr(guild.id(), guild.post());
                break;
            case OrganizCommHandle::guild_eliminate:
            case OrganizCommHandle::guild_agree_apply:
                // The guild id held now picks the branch, not the operation. With id 12 the player
                // is taken out and the id becomes 0; with id 0 the player joins and the id becomes
                // guild_id().
                if (guildData().getId() != 0) {
                    guildData()._id = 0;
                    // Assets are optional in the message. Without the test an absent part would be
                    // passed on as default values.
                    if (guild.has_assets()) CharacterManager::getInstance().updateRoleAssets(guild.assets());
                    store().closeAllGuildView();
                } else {
                    guildData().initJoinGuild();
                    // Written after initJoinGuild(), so the new id stands whatever that call
                    // leaves in the record, and before the member window opens, so the window
                    // finds the guild it belongs to.
                    guildData()._id = guild.guild_id();
                    framework::WindowCtrl::getInstance().close(CmdName::Guild_View_Public);
                    framework::WindowCtrl::getInstance().open(CmdName::Guild_View_Member);
                }
                break;
            case OrganizCommHandle::guild_lose_apply:
                handleIgnoreBySvr(guild.id(), guild.guild_id());
                break;
            default:
                break;
        }
        // Outside the switch, so a worship summary is applied with any operation, also one that
        // has no case.
        if (guild.has_worship()) handleDescWorshipBySvr(guild.worship());
    }
    guildData()._hasBeenFightNum = guild.combat_att();
    if (guild.has_boss()) store().makeGuildBossHpBySvr(guild.boss());
}

}  // namespace model
