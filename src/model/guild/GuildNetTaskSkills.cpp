// Guild skills: the player's own skills and the guild's, each raised a level at a time.

#include "framework/HelperErrors.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/GuildNetTaskParts.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "protocol/guild.pb.h"

namespace model {

using namespace guildnet;

// Raises a skill by sending its id in a management message, one operation for the player's own
// skills and another for the guild's. Each reply is merged into its own store list by skill id: a
// missing record is added, a known one gets the new level, and skills that the reply leaves out
// stay as they are. The views are told once the levels are stored.
void GuildNetTask::requestLevupMeSkill(int skillId) {
    sendHandle(OrganizCommHandle::guild_study_skill, {},
               [&](pb::handle_guild_info& handle) { handle.set_skill_id(skillId); });
}

void GuildNetTask::requestLevupGuildSkill(int skillId) {
    sendHandle(OrganizCommHandle::guild_add_skill, {},
               [&](pb::handle_guild_info& handle) { handle.set_skill_id(skillId); });
}

void GuildNetTask::handleLevupMeSkill(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    for (const auto& skill : reply.skills()) {
        const int id = static_cast<int>(skill.skill_id());
        if (store().getMeSkillVoById(id) == nullptr) {
            auto vo = GuildDataProxy::createSkillVo();
            // A skill learned for the first time has no record yet. It is stored with its id
            // alone, and the level follows in the step shared with known skills.
            vo.id = id;
            store().setMeSkillVo(std::move(vo));
        }
        // Looked up again because the new record was moved into the store. The result is used
        // without a check, which relies on the insertion above having made the id findable.
        store().getMeSkillVoById(id)->lev = static_cast<int>(skill.skill_lev());
    }
    updateAssets(reply);
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_SKILL_SCENE);
    toast("Successful");
}

void GuildNetTask::handleLevupGuildSkill(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    // The guild's levels sit inside the guild part of the reply, not in its top-level skills,
    // which handleLevupMeSkill reads for the player's own.
    for (const auto& skill : reply.lists().skills()) {
        if (store().getGuildSkillVoById(skill.skill_id()) == nullptr) {
            auto vo = GuildDataProxy::createSkillVo();
            vo.id = skill.skill_id();
            store().setGuildSkillVo(std::move(vo));
        }
        store().getGuildSkillVoById(skill.skill_id())->lev = skill.lev();
    }
    framework::WindowCtrl::getInstance().close(CmdName::Guild_View_Skill_Guild);
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_SKILL_SCENE);
    bus().dispatchCmd(OrganizEvent::GET_MEMBER_ORGANIZ_INFO);
    toast("Guild Skills upgraded!");
}

}  // namespace model
