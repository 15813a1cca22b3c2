// The guild's members: the member list with the applicants and the guild's skills, the applicant mark, accepting,
// ignoring and kicking, appointing and abdicating, and the server's notice of the player's own new post.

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

void GuildNetTask::requestMemberItems() {
    sendProto(pb::guild_one_list_req{});
}

void GuildNetTask::requestCheckApplyTips() {
    sendProto(pb::guild_leader_apply_status_rep{});
}

void GuildNetTask::requestAgreeJoin(const std::string& applicantKey) {
    sendHandle(OrganizCommHandle::guild_agree_apply, applicantKey);
}

void GuildNetTask::requestIgnoreJoin(const std::string& applicantKey) {
    sendHandle(OrganizCommHandle::guild_lose_apply, applicantKey);
}

void GuildNetTask::requestKickMember(const std::string& memberKey) {
    sendHandle(OrganizCommHandle::guild_eliminate, memberKey);
}

// Asks for the post of deputy whatever post the member holds now. The reply handler,
// handleAppoint, works as a switch, so the same request also serves to take the post away.
void GuildNetTask::requestAppoint(const std::string& memberKey) {
    sendHandle(OrganizCommHandle::guild_appointment, memberKey,
               [](pb::handle_guild_info& handle) { handle.set_post(ClazzType::Deputy); });
}

// Names only the successor. The successor's new post comes back in the reply, and handleSetJob
// then lowers the player's own.
void GuildNetTask::requestSetJob(const std::string& memberKey) {
    sendHandle(OrganizCommHandle::guild_abdicate, memberKey);
}

// --- replies -------------------------------------------------------------------------------------------------------

void GuildNetTask::handleMemberItems(const pb::guild_one_list_rsp& reply) {
    // From here on the reply replaces the stored guild, members, applicants and skills, and the
    // events go out only when all of them are in place.
    OrganizHelper::refreshGuildInfo(reply.lists());
    auto& proxy = store();
    // copyMembers only adds records, so the old list must be emptied first or members who have
    // left would remain.
    proxy.clearPlayerVoList();
    copyMembers(reply.members(), reply.lists().name());
    // Cleared even when the reply has no applicants, so that applications already settled
    // elsewhere disappear.
    proxy.clearApplyVoList();
    for (const auto& record : reply.apply_lists()) {
        auto applicant = GuildDataProxy::createApplyVo();
        OrganizHelper::makeMemberInfo(&applicant, record);
        proxy.setApplyVo(std::move(applicant));
    }
    CharacterManager::getInstance().getBaseData().setNewsTipStatus(NewTipsEnum::guild_apply, reply.apply_status());
    // The guild's skills are the guild's of this reply alone: a former guild's levels do not stay.
    proxy.clearGuildSkillVoList();
    // Only the id and the level come from the reply; the other fields of the record keep the
    // defaults given by the store.
    for (const auto& skill : reply.lists().skills()) {
        auto vo = GuildDataProxy::createSkillVo();
        vo.id = skill.skill_id();
        vo.lev = skill.lev();
        proxy.setGuildSkillVo(std::move(vo));
    }
    // Three events for three groups of listeners: the member list, the guild's information and the
    // applicants.
    bus().dispatchCmd(OrganizEvent::GET_MEMBER_ITEM_SUCCESS);
    bus().dispatchCmd(OrganizEvent::GET_MEMBER_ORGANIZ_INFO);
    bus().dispatchCmd(OrganizEvent::CB_AGREE_IGNORE_ORGANIZ);
}

// A refusal's text goes to the log only; the special codes still act through getErrStr.
void GuildNetTask::handleCheckApplyTips(const pb::guild_leader_apply_status_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        log("%s", framework::Helper::getErrStr(reply.ret()).c_str());
        return;
    }
    // The status is stored first, since the event names only the tip and not its state. The event
    // goes out whether or not applicants are waiting, so the stored status is what tells the two
    // cases apart.
    CharacterManager::getInstance().getBaseData().setNewsTipStatus(NewTipsEnum::guild_apply, reply.apply_status());
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_NEW_TIPS_HIDE, std::string(NewTipsEnum::guild_apply));
}

void GuildNetTask::handleIgnoreJoin(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    // The store finds applicants by a string key, so the reply's role id has to be converted
    // before the lookup.
    store().removeApplyVoById(OrganizHelper::exchageRoleIdKey(reply.role_id()));
    bus().dispatchCmd(OrganizEvent::CB_AGREE_IGNORE_ORGANIZ);
}

// Serves two outcomes, accepting an applicant and kicking a member, and tells them apart by the
// member list: a role that is not in it was an applicant, and one that is in it has been removed
// from the guild.
void GuildNetTask::handleAgreeJoin(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    const auto key = OrganizHelper::exchageRoleIdKey(reply.role_id());
    if (store().getPlayerVoById(key) == nullptr) {
        // Accepted: the applicant leaves the applicant list but is not added to the members here.
        // The member list takes the newcomer in when handleMemberItems next rebuilds it.
        store().removeApplyVoById(key);
        bus().dispatchCmd(OrganizEvent::CB_AGREE_IGNORE_ORGANIZ);
        return;
    }
    // Kicked: the record goes before the events, so that the hall's list and the management list
    // are both redrawn without the member.
    store().removePlayerVoById(key);
    bus().dispatchCmd(OrganizEvent::GET_MEMBER_ITEM_SUCCESS);
    bus().dispatchCmd(OrganizEvent::MSG_EDIT_MEMBER_ITEM);
    toast(OrganizMsgMap::success_kick_member);
    bus().dispatchCmd(OrganizEvent::CB_CLOSE_EDIT_MEMBER);
}

void GuildNetTask::handleAppoint(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
    } else {
        // A role that is no longer in the list is skipped, yet the events and the toast still
        // follow, because the server did carry out the change.
        if (auto* member = store().getPlayerVoById(OrganizHelper::exchageRoleIdKey(reply.role_id()))) {
            // Switches between the two posts. The second test must stay an else branch: as a
            // separate if, it would find the deputy just lowered to Common and raise them straight
            // back. A member with any other post is left alone.
            if (member->clazz == ClazzType::Deputy)
                member->clazz = ClazzType::Common;
            else if (member->clazz == ClazzType::Common)
                member->clazz = ClazzType::Deputy;
        }
        bus().dispatchCmd(OrganizEvent::GET_MEMBER_ITEM_SUCCESS);
        bus().dispatchCmd(OrganizEvent::MSG_EDIT_MEMBER_ITEM);
        toast(OrganizMsgMap::success_set_clazz);
    }
    // Stands outside the branches so that the edit dialog closes after a refusal too.
    bus().dispatchCmd(OrganizEvent::CB_CLOSE_EDIT_MEMBER);
}

void GuildNetTask::handleSetJob(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
    } else {
        // Two members change in one reply: the successor takes the post that the server names, and
        // the player becomes a common member. Either record may be absent from the list, so each
        // is checked on its own.
        if (auto* member = store().getPlayerVoById(OrganizHelper::exchageRoleIdKey(reply.role_id())))
            member->clazz = reply.post();
        if (auto* me = OrganizHelper::getCurPlayerVo()) me->clazz = ClazzType::Common;
        // The player's post is kept twice, in the member record and in the guild data, and the two
        // have to change together.
        guildData()._post = ClazzType::Common;
        // Closed because the player has just given up the post; the events after it redraw the
        // lists with both changes.
        framework::WindowCtrl::getInstance().close(CmdName::Guild_View_Permission);
        bus().dispatchCmd(OrganizEvent::GET_MEMBER_ITEM_SUCCESS);
        bus().dispatchCmd(OrganizEvent::MSG_EDIT_MEMBER_ITEM);
        bus().dispatchCmd(OrganizEvent::GET_MEMBER_ORGANIZ_INFO);
        toast(OrganizMsgMap::success_let_clazz);
    }
    bus().dispatchCmd(OrganizEvent::CB_CLOSE_EDIT_MEMBER);
}

// --- attached changes ----------------------------------------------------------------------------------------------

void GuildNetTask::handleAppointMentBySvr(const pb::role_id& id, int post) {
    // The notice is applied only when the role is in the loaded member list; otherwise it returns
    // before the guild data is touched, and the stored post stays as it was.
    auto* member = store().getPlayerVoById(OrganizHelper::exchageRoleIdKey(id));
    if (member == nullptr) {
        log("Player is not in a guild ");
        return;
    }
    member->clazz = post;
    // The player's own post follows, which the leave dialog and the war rows read.
    guildData()._post = post;
    // Only a fall to common member moves the windows, taking the player from the permission window
    // back to the hall. Any other post leaves the open windows as they are.
    if (post == ClazzType::Common) {
        framework::WindowCtrl::getInstance().close(CmdName::Guild_View_Permission);
        framework::WindowCtrl::getInstance().open(CmdName::Guild_View_Member);
    }
    bus().dispatchCmd(OrganizEvent::GET_MEMBER_ITEM_SUCCESS);
    bus().dispatchCmd(OrganizEvent::MSG_EDIT_MEMBER_ITEM);
}

}  // namespace model
