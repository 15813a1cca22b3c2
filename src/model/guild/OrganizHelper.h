#pragma once
// Turns the guild protocol's records into the guild's records, keeps the role's own guild record in step with the
// server, finds the player's own member and war records, and decides a war team's state when its record comes.

#include <string>

#include "framework/HelperTime.h"
#include "model/guild/GuildVo.h"

namespace pb {
class guild_combat_world_rank_show;
class guild_history_info;
class guild_info;
class guild_members;
class guild_session_info;
class guild_spoils_log_info;
class members_integral;
class role_id;
class spoils_reward_info;
}  // namespace pb

namespace model::OrganizHelper {

// The player's own member record, or nothing while the member list does not hold the player.
[[nodiscard]] GuildPlayerVo* getCurPlayerVo();
// The player's own war team, or nothing.
[[nodiscard]] GuildFightRoleInfo* getCurFightRoleInfo();
// True for a president; no record counts as not one.
[[nodiscard]] bool isMaster(const GuildPlayerVo* member);
// The role key "uin_channel_zone".
[[nodiscard]] std::string exchageRoleIdKey(const pb::role_id& id);
[[nodiscard]] std::string exchageRoleIdKey(const RoleId& id);
[[nodiscard]] RoleId roleIdOf(const pb::role_id& id);
// Copies the three numbers of the source into the target.
void makeRoleId(pb::role_id& target, const RoleId& source);
void makeRoleId(pb::role_id& target, const pb::role_id& source);
// True when the player's own role id is the record's.
[[nodiscard]] bool isCurRole(const pb::role_id& id);
// True when the heroes' current hit points sum to 0 (no heroes too).
[[nodiscard]] bool checkIsDeadAll(const std::vector<HeroInfo>& heroes);

// The role's guild record, the hall's record and the war's area counts from the player's guild; an id of 0
// changes nothing.
void refreshGuildInfo(const pb::guild_info& record);
// A guild of a list.
void makeGuildInfo(GuildVo& guild, const pb::guild_info& record);
// A member or applicant (when given), the player's own post and the member's war team.
void makeMemberInfo(GuildPlayerVo* target, const pb::guild_members& record);
void makeMyFightMember(const pb::guild_members& record);
void makeEnemyFightMember(const pb::guild_members& record);

// The guild war's records.
void makeFightCombat(GuildFightCombatRecordVo& round, const pb::guild_session_info& record);
void makeAllCombatRank(GuildFightCombatRankVo& row, const pb::guild_history_info& record, int rounds);
void makeFightGloryGift(GuildFightGloryGiftVo& spoil, const pb::spoils_reward_info& record);
void makeGloryMemberRank(GuildFightGloryMemberVo& score, const pb::members_integral& record);
// An entry of the spoils log; its time is the local midnight of the day that it was made.
void makeGloryLog(GuildFightLogItemVo& entry, const pb::guild_spoils_log_info& record);
void makePowerCurRank(GuildFightPowerRankVo& row, const pb::guild_combat_world_rank_show& record);
// The local midnight that starts the day of a server time.
using framework::Helper::localDayStart;

}  // namespace model::OrganizHelper
