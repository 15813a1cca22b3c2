// The guild war's record converters.

#include "model/guild/OrganizHelper.h"
#include "protocol/common.pb.h"
#include "protocol/guild_combat.pb.h"

namespace model::OrganizHelper {

// Copies the guild war's messages field by field into records that the caller owns. No converter
// checks its input, so a message field that was not set arrives as its protobuf default. The
// converters share no state and can run in any order. A few fields are derived or supplied instead
// of copied: a member row's key, a log entry's day and the round count of a history row.
void makeFightCombat(GuildFightCombatRecordVo& round, const pb::guild_session_info& record) {
    round.id = record.session();
    round.isWin = record.is_combat_rest();
    round.guildId1 = record.id();
    round.name1 = record.name();
    round.lev1 = record.lev();
    round.logoId1 = record.icon();
    round.num1 = record.now_members();
    round.guildId2 = record.other_id();
    round.name2 = record.other_name();
    round.lev2 = record.other_lev();
    round.logoId2 = record.other_icon();
    round.num2 = record.other_members();
}

void makeAllCombatRank(GuildFightCombatRankVo& row, const pb::guild_history_info& record, int rounds) {
    row.rank = record.rank();
    row.id = record.id();
    row.name = record.name();
    row.lev = record.lev();
    row.win_num = record.win_num();
    // The one field that the message does not supply: the caller passes the number in.
    row.session_max = rounds;
}

void makeFightGloryGift(GuildFightGloryGiftVo& spoil, const pb::spoils_reward_info& record) {
    spoil.id = record.id();
    spoil.base_id = record.base_id();
    spoil.num = record.quantity();
    spoil.create_time = record.create_time();
}

void makeGloryMemberRank(GuildFightGloryMemberVo& score, const pb::members_integral& record) {
    score.role_id = roleIdOf(record.id());
    // Built from the role_id stored just above, so that assignment has to come first.
    score.id = score.role_id.getKeyIdx();
    score.rank = record.rank();
    score.score = record.integral();
    score.scoreTotal = record.integraltotal();
    score.name = record.name();
    score.is_spoils = record.is_spoils();
}

void makeGloryLog(GuildFightLogItemVo& entry, const pb::guild_spoils_log_info& record) {
    entry.base_name = record.base_name();
    entry.role_name = record.role_name();
    entry.gain_way = record.gain_way();
    entry.create_time = record.create_time();
    // Entries made on one day share this value, while create_time keeps the exact moment.
    entry.time = localDayStart(entry.create_time);
}

void makePowerCurRank(GuildFightPowerRankVo& row, const pb::guild_combat_world_rank_show& record) {
    row.rank = static_cast<int>(record.now_rank());
    row.id = static_cast<int>(record.id());
    row.num = static_cast<int>(record.members_len());
    row.lev = static_cast<int>(record.lev());
    row.logoId = static_cast<int>(record.icon());
    row.win_num = static_cast<int>(record.combat_win_total());
    row.topRank = static_cast<int>(record.quarter_top_rank());
    // Here it is the guild's own join count from the message, unlike in makeAllCombatRank, where
    // the caller gives it.
    row.session_max = static_cast<int>(record.combat_join_num());
    row.name = record.name();
}

}  // namespace model::OrganizHelper
