#pragma once
// The guild's one network task: every guild request, and a reply handler for each reply command that writes the
// outcome into the guild store and the role's guild record, raises the guild's events, opens or closes guild
// windows and tells the player. Its handlers are bound on the reply road once, on first use, and kept for the
// run; each binding says where the reply's attached changes go and how its refusal is met. It also takes the
// guild changes that the server attaches to any reply. Its code lies in one file per area: GuildNetTask.cpp
// (the frame: the bindings, the management dispatcher, the attached changes), GuildNetTaskHall.cpp (entering,
// the join list, founding, the guild's settings, level, leaving), GuildNetTaskMembers.cpp, GuildNetTaskWorship.cpp
// (worship and energy gifts), GuildNetTaskDonation.cpp, GuildNetTaskSkills.cpp, GuildNetTaskMail.cpp,
// GuildNetTaskBoss.cpp, GuildNetTaskAuction.cpp and GuildFightNetTask.cpp (the guild war).
//
// A reply with err_server_not_schedule_query (4010) means that the player is no longer in a guild: the guild id
// becomes 0 and every guild window closes (the guild-gone step).

#include <deque>
#include <functional>
#include <string>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"
#include "framework/Replies.h"
#include "model/core/RoleId.h"
#include "protocol/error_code.pb.h"

namespace pb {
class ext_info;
class ext_info_guild_combat;
class guild_apply_rsp;
class guild_auction_add_price_rsp;
class guild_auction_record_rsp;
class guild_auction_rsp;
class guild_cancel_apply_rsp;
class guild_change_gain_way_rsp;
class guild_change_team_rsp;
class guild_check_team_rsp;
class guild_cheer_rsp;
class guild_combat_entrance_rsp;
class guild_combat_record_rsp;
class guild_combat_results_rsp;
class guild_combat_signup_rsp;
class guild_combat_this_season_rsp;
class guild_combat_world_rank_rsp;
class guild_contribute_num_rsp;
class guild_create_rsp;
class guild_dekaron_rsp;
class guild_find_self_auction_rsp;
class guild_free_apply_rsp;
class guild_get_id_rsp;
class guild_handle_rsp;
class guild_leader_apply_status_rsp;
class guild_lists_rsp;
class guild_look_auction_rsp;
class guild_lookup_all_guild_rsp;
class guild_lookup_boss_rsp;
class guild_members_integral_rsp;
class guild_members_mrole_rsp;
class guild_one_list_rsp;
class guild_physical_lists_rsp;
class guild_regional_rsp;
class guild_select_rsp;
class guild_service_situation_rsp;
class guild_signup_name_list_rsp;
class guild_spoils_gain_rsp;
class guild_spoils_log_rsp;
class guild_spoils_reward_rsp;
class guild_worship_okami_rsp;
class guild_worship_rsp;
class handle_guild_info;
class role_id;
class worship_info;
}  // namespace pb

namespace model {

class GuildNetTask : public base::Singleton<GuildNetTask>, public base::Owner, public framework::IManager {
public:
    // What the list renderer refreshes of a single row when one guild's or member's record changed.
    struct RowHooks {
        std::function<void(int)> updateOrganizItem;
        std::function<void(int)> updateFindOrganizItem;
        std::function<void(const std::string&)> updateGiveItem;
    };
    void setRowHooks(RowHooks hooks) { _rowHooks = std::move(hooks); }

    // --- requests on their own messages ---
    void requestMyGuildInfo();
    void requestOrganizItems();
    void requestFindOrganiz(const std::string& text);
    void requestAppleJoinOrganiz(int guildId);
    void requestQuickJoinOrganiz(int guildId);
    void requestCanelApply(int guildId);
    void requestCreateOrganiz(const std::string& name, const std::string& board, int logoId);
    void requestMemberItems();
    void requestLookupAllGuild();
    void requestWorship(int type, const std::string& memberKey, int cost);
    void requestDescWorship();
    void requestSendPhysicalStatus();
    void requestCheckApplyTips();
    void requestDonatePanelInfo();
    void requestBossList();
    void requestGuildBossInfo(int bossId);
    void requestGuildAuctionList();
    void requestPushAuction(int auctionId, int price);
    void requestAuctionRecord();
    void requestMyAuctionList();
    void requestAppendAuction(int auctionId, int price);

    // --- management, all answered by guild_handle_rsp ---
    void requestEditGuildSetting(int quickJoinLev, int logoId, const std::string& board);
    void requestGetReward();
    void requestSendPhysical(const std::string& memberKey);
    void requestAgreeJoin(const std::string& applicantKey);
    void requestIgnoreJoin(const std::string& applicantKey);
    void requestKickMember(const std::string& memberKey);
    void requestAppoint(const std::string& memberKey);
    void requestSetJob(const std::string& memberKey);
    // Leaving the guild, and disbanding it (a president alone in it); either success raises Guild_Exit.
    void requestExitOrganiz();
    void requestDestoryOrganiz();
    void requestGuildLevup();
    void requestPushDonate(int kind, int steps);
    void requestLevupMeSkill(int skillId);
    void requestLevupGuildSkill(int skillId);
    void requestGuildMail(const std::string& text);
    void requestActivateBoss(int bossId);

    // --- attached changes ---
    // The guild part of a reply's attached changes: the player's appointment, removal, acceptance or refused
    // application, the worship summary, the boss fights of the day and the bosses' hit points.
    void applyExtGuild(const pb::ext_info& ext);
    void handleIgnoreBySvr(const pb::role_id& id, int guildId);
    void handleAppointMentBySvr(const pb::role_id& id, int post);
    void handleDescWorshipBySvr(const pb::worship_info& worship);

    // --- the guild war ---
    void requestGuildFightInfo();
    void requestGuildSignupList();
    void requestGuildFightSignup(const std::string& declaration);
    void requestGuildFightMyTeamList();
    void requestGuildFightEnemyPerpare();
    void requestGuildFightEditArea(const std::string& teamKey, int area);
    void requestGuildFightLockArea(const std::string& teamKey);
    void requestGuildCheer();
    void requestGuildFightEnemyList();
    void requestGuildFightAllScheList(int kind);
    void requestGuildFightResult(int guildId, int kind);
    void requestMemberFightRank();
    void requestGuildGloryGift();
    void requestGuildGloryLog();
    void requestEditGloryGiftWay(int way);
    void requestSendGloryGift(const RoleId& member, int spoilId);
    void requestGuildPowerRankList();
    void requestGuildCurRankList();
    // The war's part of a reply's attached changes: the attack heroes' hit points and the opponent's teams.
    void handleGuildFightHpBySvr(const pb::ext_info_guild_combat& combat);
    // A team's heroes were changed: the attack team's change confirms it.
    void updateTeamType(int teamType);

    // The ids of the raises sent and not yet answered, oldest first.
    [[nodiscard]] const std::deque<int>& pendingRaises() const { return _raises; }

private:
    friend base::Singleton<GuildNetTask>;
    GuildNetTask();

    // How a guild reply meets a refusal, besides the road's log line: the guild-gone step for 4010 and the
    // code's text as a toast for any other code (the guild's convention), or the guild-gone step alone (the
    // lists that ignore every other code).
    enum class GuildRefusal { convention, goneOnly };
    // Binds a handler of accepted replies for the run, its refusals met as `how` says.
    template <class Reply>
    void bindGuildReply(void (GuildNetTask::*handler)(const Reply&), framework::Ext ext, GuildRefusal how) {
        framework::bindReply<Reply>(
            *this, std::string(framework::replies::typeName<Reply>()),
            [this, handler, how](const Reply& reply) {
                if (reply.ret() == pb::msg_ret::success)
                    (this->*handler)(reply);
                else if (how == GuildRefusal::convention)
                    refuse(reply.ret());
                else if (reply.ret() == pb::msg_ret::err_server_not_schedule_query)
                    guildGone();
            },
            ext, framework::Refusal::handler);
    }
    // The same for a handler that applies the attached changes among its own steps (Ext::midway).
    template <class Reply>
    void bindGuildReply(void (GuildNetTask::*handler)(const Reply&, framework::AttachedChanges&), GuildRefusal how) {
        framework::bindReply<Reply>(
            *this, std::string(framework::replies::typeName<Reply>()),
            [this, handler, how](const Reply& reply, framework::AttachedChanges& changes) {
                if (reply.ret() == pb::msg_ret::success)
                    (this->*handler)(reply, changes);
                else if (how == GuildRefusal::convention)
                    refuse(reply.ret());
                else if (reply.ret() == pb::msg_ret::err_server_not_schedule_query)
                    guildGone();
            },
            framework::Ext::midway, framework::Refusal::handler);
    }
    // The war's 18 reply handlers and its team listener.
    void registerFightHandlers();

    // The replies on the guild's own messages. Those bound with Refusal::handler read the result code themselves.
    void handleMyGuildInfo(const pb::guild_get_id_rsp& reply);
    void handleOrganizItems(const pb::guild_lists_rsp& reply);
    void handleCreateOrganiz(const pb::guild_create_rsp& reply);
    void handleMemberItems(const pb::guild_one_list_rsp& reply);
    void handleFindOrganiz(const pb::guild_select_rsp& reply, framework::AttachedChanges& changes);
    void handleAppleOrganiz(const pb::guild_apply_rsp& reply);
    void handleGuildCommonHandle(const pb::guild_handle_rsp& reply);
    void handleQuickJoinOrganiz(const pb::guild_free_apply_rsp& reply);
    void handleCanelApply(const pb::guild_cancel_apply_rsp& reply);
    void handleWorship(const pb::guild_worship_rsp& reply, framework::AttachedChanges& changes);
    void handleSendPhysicalStatus(const pb::guild_physical_lists_rsp& reply);
    void handleDescWorship(const pb::guild_worship_okami_rsp& reply);
    void handleCheckApplyTips(const pb::guild_leader_apply_status_rsp& reply);
    void handleLookupAllGuild(const pb::guild_lookup_all_guild_rsp& reply);
    void handleDonatePanelInfo(const pb::guild_contribute_num_rsp& reply);
    void handleGuildBossList(const pb::guild_lookup_boss_rsp& reply);
    void handleGuildBossInfo(const pb::guild_combat_record_rsp& reply);
    void handleGuildAuctionList(const pb::guild_look_auction_rsp& reply);
    void handleGuildPushAuction(const pb::guild_auction_rsp& reply);
    void handleAuctionRecord(const pb::guild_auction_record_rsp& reply);
    void handleMYAuctionList(const pb::guild_find_self_auction_rsp& reply);
    void handleAppendAuction(const pb::guild_auction_add_price_rsp& reply);

    // The management replies, called by the dispatcher with every guild_handle_rsp of their operation.
    void handleEditGuildSetting(const pb::guild_handle_rsp& reply);
    void handleIgnoreJoin(const pb::guild_handle_rsp& reply);
    void handleAgreeJoin(const pb::guild_handle_rsp& reply);
    void handleAppoint(const pb::guild_handle_rsp& reply);
    void handleSetJob(const pb::guild_handle_rsp& reply);
    void handleSendPhysical(const pb::guild_handle_rsp& reply);
    void handleDestoryOrganiz(const pb::guild_handle_rsp& reply);
    void handleExitOrganiz(const pb::guild_handle_rsp& reply);
    void handleOrganizGetReward(const pb::guild_handle_rsp& reply);
    void handleGuildLevup(const pb::guild_handle_rsp& reply);
    void handlePushDonate(const pb::guild_handle_rsp& reply);
    void handleGuildMail(const pb::guild_handle_rsp& reply);
    void handleLevupMeSkill(const pb::guild_handle_rsp& reply);
    void handleLevupGuildSkill(const pb::guild_handle_rsp& reply);
    void handleActivateBoss(const pb::guild_handle_rsp& reply);

    // The war's replies.
    void handleGuildFightInfo(const pb::guild_combat_entrance_rsp& reply);
    void handleGuildSignupList(const pb::guild_signup_name_list_rsp& reply);
    void handleGuildFightSignup(const pb::guild_combat_signup_rsp& reply);
    void handleGuildFightMyTeamList(const pb::guild_change_team_rsp& reply);
    void handleGuildFightEnemyPerpare(const pb::guild_members_mrole_rsp& reply);
    void handleGuildFightEditArea(const pb::guild_regional_rsp& reply);
    void handleGuildFightLockArea(const pb::guild_check_team_rsp& reply);
    void handleGuildCheer(const pb::guild_cheer_rsp& reply);
    void handleGuildFightEnemyList(const pb::guild_dekaron_rsp& reply);
    void handleGuildFightAllScheList(const pb::guild_service_situation_rsp& reply);
    void handleGuildFightResult(const pb::guild_combat_results_rsp& reply);
    void handleMemberFightRank(const pb::guild_members_integral_rsp& reply);
    void handleGuildGloryGift(const pb::guild_spoils_reward_rsp& reply);
    void handleGuildGloryLog(const pb::guild_spoils_log_rsp& reply);
    void handleEditGloryGiftWay(const pb::guild_change_gain_way_rsp& reply, framework::AttachedChanges& changes);
    void handleSendGloryGift(const pb::guild_spoils_gain_rsp& reply);
    void handleGuildPowerRankList(const pb::guild_combat_world_rank_rsp& reply);
    void handleGuildCurRankList(const pb::guild_combat_this_season_rsp& reply);

    // The player is no longer in a guild: the guild id becomes 0 and every guild window closes.
    static void guildGone();
    // Shows the code's refusal text, or runs the guild-gone step for 4010 where the reply has one.
    static void refuse(int ret, bool hasGoneStep = true);
    void sendHandle(int type, const std::string& memberKey = {},
                    const std::function<void(pb::handle_guild_info&)>& fill = {});

    RowHooks _rowHooks;
    std::deque<int> _raises;
};

}  // namespace model
