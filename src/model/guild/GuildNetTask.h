#pragma once
// The guild's one network task: every guild request, and a reply handler for each reply command that writes the
// outcome into the guild store and the role's guild record, raises the guild's events, opens or closes guild
// windows and tells the player. Its handlers are registered once, on first use, and kept for the run. It also
// takes the guild changes that the server attaches to any reply.
//
// A reply with err_server_not_schedule_query (4010) means that the player is no longer in a guild: the guild id
// becomes 0 and every guild window closes (the guild-gone step).

#include <deque>
#include <functional>
#include <string>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"
#include "framework/ReadReply.h"
#include "model/role/RoleId.h"
#include "protocol/error_code.pb.h"

namespace pb {
class ext_info;
class ext_info_guild_combat;
class guild_handle_rsp;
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

    // The war's replies, as the network hands them over.
    void handleGuildFightInfo(const std::string& bytes);
    void handleGuildSignupList(const std::string& bytes);
    void handleGuildFightSignup(const std::string& bytes);
    void handleGuildFightMyTeamList(const std::string& bytes);
    void handleGuildFightEnemyPerpare(const std::string& bytes);
    void handleGuildFightEditArea(const std::string& bytes);
    void handleGuildFightLockArea(const std::string& bytes);
    void handleGuildCheer(const std::string& bytes);
    void handleGuildFightEnemyList(const std::string& bytes);
    void handleGuildFightAllScheList(const std::string& bytes);
    void handleGuildFightResult(const std::string& bytes);
    void handleMemberFightRank(const std::string& bytes);
    void handleGuildGloryGift(const std::string& bytes);
    void handleGuildGloryLog(const std::string& bytes);
    void handleEditGloryGiftWay(const std::string& bytes);
    void handleSendGloryGift(const std::string& bytes);
    void handleGuildPowerRankList(const std::string& bytes);
    void handleGuildCurRankList(const std::string& bytes);

    // The ids of the raises sent and not yet answered, oldest first.
    [[nodiscard]] const std::deque<int>& pendingRaises() const { return _raises; }

    // The reply handlers, each registered for its reply command when the task is made.
    void handleMyGuildInfo(const std::string& bytes);
    void handleOrganizItems(const std::string& bytes);
    void handleCreateOrganiz(const std::string& bytes);
    void handleMemberItems(const std::string& bytes);
    void handleFindOrganiz(const std::string& bytes);
    void handleAppleOrganiz(const std::string& bytes);
    void handleGuildCommonHandle(const std::string& bytes);
    void handleQuickJoinOrganiz(const std::string& bytes);
    void handleCanelApply(const std::string& bytes);
    void handleWorship(const std::string& bytes);
    void handleSendPhysicalStatus(const std::string& bytes);
    void handleDescWorship(const std::string& bytes);
    void handleCheckApplyTips(const std::string& bytes);
    void handleLookupAllGuild(const std::string& bytes);
    void handleDonatePanelInfo(const std::string& bytes);
    void handleGuildBossList(const std::string& bytes);
    void handleGuildBossInfo(const std::string& bytes);
    void handleGuildAuctionList(const std::string& bytes);
    void handleGuildPushAuction(const std::string& bytes);
    void handleAuctionRecord(const std::string& bytes);
    void handleMYAuctionList(const std::string& bytes);
    void handleAppendAuction(const std::string& bytes);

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
    // The war's 18 reply handlers and its team listener.
    void registerFightHandlers();
    // How a reply handler meets a refusal: the guild-gone step for 4010 and the code's text otherwise, the text
    // alone (replies that 4010 does not concern), or the guild-gone step alone (lists that ignore other failures).
    enum class Refusal { shown, toast, silent };
    // Reads a reply; true when it succeeded, else the refusal is met as `how` says and false comes back.
    template <class Reply>
    static bool accept(const std::string& bytes, Reply& reply, Refusal how = Refusal::shown) {
        framework::readReply(bytes, reply);
        if (reply.ret() == pb::msg_ret::success) return true;
        if (how == Refusal::silent) {
            if (reply.ret() == pb::msg_ret::err_server_not_schedule_query) guildGone();
        } else {
            refuse(reply.ret(), how == Refusal::shown);
        }
        return false;
    }

private:
    friend base::Singleton<GuildNetTask>;
    GuildNetTask();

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
