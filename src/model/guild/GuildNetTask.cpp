#include "model/guild/GuildNetTask.h"

#include "base/Format.h"
#include "base/Log.h"
#include "bridge/Global.h"
#include "framework/ComSender.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/ReadReply.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "model/guild/OrganizHelper.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/guild.pb.h"

namespace model {

namespace {

using framework::Notifier;
using framework::WindowCtrl;

constexpr int kGone = pb::msg_ret::err_server_not_schedule_query;

Notifier& bus() {
    return Notifier::getInstance();
}

GuildDataProxy& store() {
    return GuildDataProxy::getInstance();
}

GuildData& guildData() {
    return CharacterManager::getInstance().getGuildData();
}

void toast(std::string_view text) {
    framework::ToastSink::getInstance().show(std::string(text));
}

void applyExt(const pb::ext_info& ext) {
    framework::ComSender::getInstance().dealExtInfo(ext);
}

// A guild's join state, raised to quick join where the guild admits the player's team level at once.
void quickJoinRule(GuildVo& guild) {
    const int level = CharacterManager::getInstance().getTeamData().getLev();
    if (guild.isActive == 1 && guild.status == JoinStatus::APPLY_JOIN && guild.freeLevel - 1 < level)
        guild.status = JoinStatus::QUICI_JOIN;
}

// The members of a reply, each with the guild's name and its heroes, added to the member list.
template <class Members>
void copyMembers(const Members& members, const std::string& guildName) {
    for (const auto& record : members) {
        auto member = GuildDataProxy::createPlayerVo();
        member.guild = guildName;
        OrganizHelper::makeMemberInfo(&member, record);
        for (const auto& hero : record.hero())
            member.heroList.push_back({hero.hero_id(), hero.stars()});
        store().setPlayerVo(std::move(member));
    }
}

// The time-text rule of a boss's kill: days, or hours where the hours are given.
void killText(GuildBossVo& boss, int days, int hours) {
    if (days > 0) boss.leftDay = std::to_string(days) + "Days";
    if (hours > 0) boss.leftDay = std::to_string(hours) + "Hrs";
}

// An auction item as the guild's list and the player's bids both carry it.
template <class Lot>
GuildAuctionVo lotCopy(const Lot& record) {
    auto vo = GuildDataProxy::createAuctionVo();
    vo.id = record.id();
    vo.base_id = record.base_id();
    vo.time = record.start_time();
    vo.num = record.quantity();
    vo.boss_id = record.source();
    vo.people = record.join_num();
    vo.top_price = record.top_price();
    return vo;
}

GuildAuctionVo bidCopy(const pb::self_auction_list& record) {
    auto vo = lotCopy(record);
    vo.cost = record.price();
    return vo;
}

// The outbid path of both bid replies: the new top price into the bid's record where the store holds it, the toast
// and the two events; false for any other result.
bool outbid(int ret, GuildAuctionVo* item, int topPrice) {
    if (ret != pb::msg_ret::err_guild_auction_not_top) return false;
    if (item != nullptr) item->top_price = topPrice;
    toast("Another player has bid a higher price");
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_AUCTION_INFO);
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_MYAUCTION_LIST);
    return true;
}

// A bid taken: the role's contribution as the reply gives it, and the toast.
template <class Reply>
void bidTaken(const Reply& reply) {
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
    toast("Successful");
}

void updateAssets(const pb::guild_handle_rsp& reply) {
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
}

}  // namespace

GuildNetTask::GuildNetTask() : IManager("Guild debug") {
    auto& global = bridge::Global::getInstance();
    const auto on = [&global, this](auto command, void (GuildNetTask::*handler)(const std::string&)) {
        global.RegisterNetworkCmd(command, {this, handler});
    };
    on(pb::commandOf<pb::guild_get_id_rsp>(), &GuildNetTask::handleMyGuildInfo);
    on(pb::commandOf<pb::guild_lists_rsp>(), &GuildNetTask::handleOrganizItems);
    on(pb::commandOf<pb::guild_create_rsp>(), &GuildNetTask::handleCreateOrganiz);
    on(pb::commandOf<pb::guild_one_list_rsp>(), &GuildNetTask::handleMemberItems);
    on(pb::commandOf<pb::guild_select_rsp>(), &GuildNetTask::handleFindOrganiz);
    on(pb::commandOf<pb::guild_apply_rsp>(), &GuildNetTask::handleAppleOrganiz);
    on(pb::commandOf<pb::guild_handle_rsp>(), &GuildNetTask::handleGuildCommonHandle);
    on(pb::commandOf<pb::guild_free_apply_rsp>(), &GuildNetTask::handleQuickJoinOrganiz);
    on(pb::commandOf<pb::guild_cancel_apply_rsp>(), &GuildNetTask::handleCanelApply);
    on(pb::commandOf<pb::guild_worship_rsp>(), &GuildNetTask::handleWorship);
    on(pb::commandOf<pb::guild_physical_lists_rsp>(), &GuildNetTask::handleSendPhysicalStatus);
    on(pb::commandOf<pb::guild_worship_okami_rsp>(), &GuildNetTask::handleDescWorship);
    on(pb::commandOf<pb::guild_leader_apply_status_rsp>(), &GuildNetTask::handleCheckApplyTips);
    on(pb::commandOf<pb::guild_lookup_all_guild_rsp>(), &GuildNetTask::handleLookupAllGuild);
    on(pb::commandOf<pb::guild_contribute_num_rsp>(), &GuildNetTask::handleDonatePanelInfo);
    on(pb::commandOf<pb::guild_lookup_boss_rsp>(), &GuildNetTask::handleGuildBossList);
    on(pb::commandOf<pb::guild_combat_record_rsp>(), &GuildNetTask::handleGuildBossInfo);
    on(pb::commandOf<pb::guild_look_auction_rsp>(), &GuildNetTask::handleGuildAuctionList);
    on(pb::commandOf<pb::guild_auction_rsp>(), &GuildNetTask::handleGuildPushAuction);
    on(pb::commandOf<pb::guild_auction_record_rsp>(), &GuildNetTask::handleAuctionRecord);
    on(pb::commandOf<pb::guild_find_self_auction_rsp>(), &GuildNetTask::handleMYAuctionList);
    on(pb::commandOf<pb::guild_auction_add_price_rsp>(), &GuildNetTask::handleAppendAuction);
    registerFightHandlers();
}

// --- the frame ---------------------------------------------------------------------------------------------------

void GuildNetTask::guildGone() {
    guildData()._id = 0;
    store().closeAllGuildView();
}

void GuildNetTask::refuse(int ret, bool hasGoneStep) {
    if (hasGoneStep && ret == kGone) {
        guildGone();
        return;
    }
    framework::Helper::showErrMsg(ret);
}

// --- requests on their own messages -------------------------------------------------------------------------------

void GuildNetTask::requestMyGuildInfo() {
    sendProto(pb::guild_get_id_req{});
}

void GuildNetTask::requestOrganizItems() {
    sendProto(pb::guild_lists_req{});
}

void GuildNetTask::requestFindOrganiz(const std::string& text) {
    pb::guild_select_req request;
    request.set_name_id(text);
    sendProto(request);
}

void GuildNetTask::requestAppleJoinOrganiz(int guildId) {
    pb::guild_apply_req request;
    request.set_id(guildId);
    sendProto(request);
}

void GuildNetTask::requestQuickJoinOrganiz(int guildId) {
    pb::guild_free_apply_req request;
    request.set_id(guildId);
    sendProto(request);
}

void GuildNetTask::requestCanelApply(int guildId) {
    pb::guild_cancel_apply_req request;
    request.set_id(guildId);
    sendProto(request);
}

void GuildNetTask::requestCreateOrganiz(const std::string& name, const std::string& board, int logoId) {
    pb::guild_create_req request;
    request.set_name(name);
    request.set_board(board);
    request.set_icon(logoId);
    sendProto(request);
}

void GuildNetTask::requestMemberItems() {
    sendProto(pb::guild_one_list_req{});
}

void GuildNetTask::requestLookupAllGuild() {
    sendProto(pb::guild_lookup_all_guild_req{});
}

void GuildNetTask::requestWorship(int type, const std::string& memberKey, int cost) {
    pb::guild_worship_req request;
    request.set_type(type);
    request.set_number(cost);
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

void GuildNetTask::requestCheckApplyTips() {
    sendProto(pb::guild_leader_apply_status_rep{});
}

void GuildNetTask::requestDonatePanelInfo() {
    sendProto(pb::guild_contribute_num_req{});
}

void GuildNetTask::requestBossList() {
    sendProto(pb::guild_lookup_boss_req{});
}

void GuildNetTask::requestGuildBossInfo(int bossId) {
    pb::guild_combat_record_req request;
    request.set_boss_id(bossId);
    sendProto(request);
}

void GuildNetTask::requestGuildAuctionList() {
    sendProto(pb::guild_look_auction_req{});
}

void GuildNetTask::requestPushAuction(int auctionId, int price) {
    pb::guild_auction_req request;
    request.mutable_self_auction()->set_id(auctionId);
    request.mutable_self_auction()->set_price(price);
    sendProto(request);
}

void GuildNetTask::requestAuctionRecord() {
    sendProto(pb::guild_auction_record_req{});
}

void GuildNetTask::requestMyAuctionList() {
    sendProto(pb::guild_find_self_auction_req{});
}

void GuildNetTask::requestAppendAuction(int auctionId, int price) {
    pb::guild_auction_add_price_req request;
    request.set_auction_id(auctionId);
    request.set_price(price);
    sendProto(request);
    // Each raise is answered in turn: an outbid answer belongs to the oldest raise still waiting.
    _raises.push_back(auctionId);
}

// --- management requests -----------------------------------------------------------------------------------------

void GuildNetTask::sendHandle(int type, const std::string& memberKey,
                              const std::function<void(pb::handle_guild_info&)>& fill) {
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
        log("no member or applicant %s", memberKey.c_str());
        return;
    }
    if (fill) fill(handle);
    sendProto(request);
}

void GuildNetTask::requestEditGuildSetting(int quickJoinLev, int logoId, const std::string& board) {
    sendHandle(OrganizCommHandle::guild_options, {}, [&](pb::handle_guild_info& handle) {
        handle.set_lev(quickJoinLev);
        handle.set_icon(logoId);
        handle.set_board(board);
    });
}

void GuildNetTask::requestGetReward() {
    sendHandle(OrganizCommHandle::guild_worship_reward);
}

void GuildNetTask::requestSendPhysical(const std::string& memberKey) {
    sendHandle(OrganizCommHandle::guild_give_physical, memberKey);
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

void GuildNetTask::requestAppoint(const std::string& memberKey) {
    sendHandle(OrganizCommHandle::guild_appointment, memberKey,
               [](pb::handle_guild_info& handle) { handle.set_post(ClazzType::Deputy); });
}

void GuildNetTask::requestSetJob(const std::string& memberKey) {
    sendHandle(OrganizCommHandle::guild_abdicate, memberKey);
}

void GuildNetTask::requestExitOrganiz() {
    sendHandle(OrganizCommHandle::guild_sign_out);
}

void GuildNetTask::requestDestoryOrganiz() {
    sendHandle(OrganizCommHandle::guild_dissolution);
}

void GuildNetTask::requestGuildLevup() {
    sendHandle(OrganizCommHandle::guild_add_lev);
}

void GuildNetTask::requestPushDonate(int kind, int steps) {
    sendHandle(OrganizCommHandle::guild_add_contribute, {}, [&](pb::handle_guild_info& handle) {
        handle.set_contribute_type(kind);
        handle.set_contribute_coin_num(steps);
    });
}

void GuildNetTask::requestLevupMeSkill(int skillId) {
    sendHandle(OrganizCommHandle::guild_study_skill, {},
               [&](pb::handle_guild_info& handle) { handle.set_skill_id(skillId); });
}

void GuildNetTask::requestLevupGuildSkill(int skillId) {
    sendHandle(OrganizCommHandle::guild_add_skill, {},
               [&](pb::handle_guild_info& handle) { handle.set_skill_id(skillId); });
}

void GuildNetTask::requestGuildMail(const std::string& text) {
    sendHandle(OrganizCommHandle::guild_send_group_mails, {},
               [&](pb::handle_guild_info& handle) { handle.set_mails_content(text); });
}

void GuildNetTask::requestActivateBoss(int bossId) {
    sendHandle(OrganizCommHandle::guild_open_boss, {},
               [&](pb::handle_guild_info& handle) { handle.set_boss_id(bossId); });
}

// --- replies on their own messages ---------------------------------------------------------------------------------

void GuildNetTask::handleMyGuildInfo(const std::string& bytes) {
    pb::guild_get_id_rsp reply;
    if (!accept(bytes, reply, Refusal::toast)) return;
    applyExt(reply.ext());
    guildData()._id = reply.guild_id();
    if (reply.guild_id() == 0)
        WindowCtrl::getInstance().open(CmdName::Guild_View_Public);
    else
        WindowCtrl::getInstance().open(CmdName::Guild_View_Member);
}

void GuildNetTask::handleOrganizItems(const std::string& bytes) {
    pb::guild_lists_rsp reply;
    if (!accept(bytes, reply, Refusal::silent)) return;
    store().clearGuildVoList();
    for (const auto& record : reply.lists()) {
        auto guild = GuildDataProxy::createGuildVo();
        OrganizHelper::makeGuildInfo(guild, record);
        quickJoinRule(guild);
        store().setGuildVo(std::move(guild));
    }
    bus().dispatchCmd(OrganizEvent::GET_ORGANIZ_ITEM_SUCCESS);
    applyExt(reply.ext());
}

void GuildNetTask::handleFindOrganiz(const std::string& bytes) {
    pb::guild_select_rsp reply;
    framework::readReply(bytes, reply);
    store().clearFindGuildVoList();
    if (reply.ret() != pb::msg_ret::success) {
        refuse(reply.ret(), false);
    } else {
        auto guild = GuildDataProxy::createGuildVo();
        OrganizHelper::makeGuildInfo(guild, reply.lists());
        quickJoinRule(guild);
        store().setFindGuildVo(std::move(guild));
        applyExt(reply.ext());
    }
    bus().dispatchCmd(OrganizEvent::MSG_FIND_ORGANIZ);
}

void GuildNetTask::handleAppleOrganiz(const std::string& bytes) {
    pb::guild_apply_rsp reply;
    if (!accept(bytes, reply)) return;
    if (auto* guild = store().getGuildVoById(reply.id())) {
        guild->status = reply.status();
        if (_rowHooks.updateOrganizItem) _rowHooks.updateOrganizItem(reply.id());
    }
    if (auto* guild = store().getFindGuildVoById(reply.id())) {
        guild->status = reply.status();
        if (_rowHooks.updateFindOrganizItem) _rowHooks.updateFindOrganizItem(reply.id());
    }
    toast(OrganizMsgMap::success_apply_normal);
    applyExt(reply.ext());
}

void GuildNetTask::handleQuickJoinOrganiz(const std::string& bytes) {
    pb::guild_free_apply_rsp reply;
    if (!accept(bytes, reply, Refusal::toast)) return;
    OrganizHelper::refreshGuildInfo(reply.lists());
    copyMembers(reply.members(), reply.lists().name());
    WindowCtrl::getInstance().close(CmdName::Guild_View_Public);
    WindowCtrl::getInstance().open(CmdName::Guild_View_Member);
    applyExt(reply.ext());
}

void GuildNetTask::handleCanelApply(const std::string& bytes) {
    pb::guild_cancel_apply_rsp reply;
    if (!accept(bytes, reply, Refusal::toast)) return;
    if (auto* guild = store().getGuildVoById(reply.id())) {
        guild->status = reply.status();
        quickJoinRule(*guild);
        if (_rowHooks.updateOrganizItem) _rowHooks.updateOrganizItem(reply.id());
    }
    if (auto* guild = store().getFindGuildVoById(reply.id())) {
        guild->status = reply.status();
        quickJoinRule(*guild);
        if (_rowHooks.updateFindOrganizItem) _rowHooks.updateFindOrganizItem(reply.id());
    }
    toast(OrganizMsgMap::success_cancel_organiz);
    applyExt(reply.ext());
}

void GuildNetTask::handleCreateOrganiz(const std::string& bytes) {
    pb::guild_create_rsp reply;
    framework::readReply(bytes, reply);
    if (reply.ret() == pb::msg_ret::err_in_cooldown) {
        toast("You've just left a guild, wait an hour to found another");
        return;
    }
    if (reply.ret() != pb::msg_ret::success) {
        refuse(reply.ret(), false);
        return;
    }
    OrganizHelper::refreshGuildInfo(reply.lists());
    copyMembers(reply.members(), reply.lists().name());
    auto& assets = CharacterManager::getInstance().getAssetData();
    assets._diamond -= reply.gold();
    bus().dispatchCmd(CmdName::RSP_UPDATE_ROLE_ASSET);
    WindowCtrl::getInstance().close(CmdName::Guild_View_Public);
    WindowCtrl::getInstance().open(CmdName::Guild_View_Member);
    applyExt(reply.ext());
}

void GuildNetTask::handleMemberItems(const std::string& bytes) {
    pb::guild_one_list_rsp reply;
    if (!accept(bytes, reply, Refusal::silent)) return;
    OrganizHelper::refreshGuildInfo(reply.lists());
    auto& proxy = store();
    proxy.clearPlayerVoList();
    copyMembers(reply.members(), reply.lists().name());
    proxy.clearApplyVoList();
    for (const auto& record : reply.apply_lists()) {
        auto applicant = GuildDataProxy::createApplyVo();
        OrganizHelper::makeMemberInfo(&applicant, record);
        proxy.setApplyVo(std::move(applicant));
    }
    CharacterManager::getInstance().getBaseData().setNewsTipStatus(NewTipsEnum::guild_apply, reply.apply_status());
    // The guild's skills are the guild's of this reply alone: a former guild's levels do not stay.
    proxy.clearGuildSkillVoList();
    for (const auto& skill : reply.lists().skills()) {
        auto vo = GuildDataProxy::createSkillVo();
        vo.id = skill.skill_id();
        vo.lev = skill.lev();
        proxy.setGuildSkillVo(std::move(vo));
    }
    bus().dispatchCmd(OrganizEvent::GET_MEMBER_ITEM_SUCCESS);
    bus().dispatchCmd(OrganizEvent::GET_MEMBER_ORGANIZ_INFO);
    bus().dispatchCmd(OrganizEvent::CB_AGREE_IGNORE_ORGANIZ);
    applyExt(reply.ext());
}

void GuildNetTask::handleLookupAllGuild(const std::string& bytes) {
    pb::guild_lookup_all_guild_rsp reply;
    if (!accept(bytes, reply, Refusal::silent)) return;
    // The list is the server's whole list: a disbanded guild does not stay listed.
    store().clearGuildViewVoList();
    for (const auto& record : reply.lists()) {
        auto guild = GuildDataProxy::createGuildVo();
        OrganizHelper::makeGuildInfo(guild, record);
        store().setGuildViewVo(std::move(guild));
    }
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_MEMBER_SHOW_GUILD);
    applyExt(reply.ext());
}

void GuildNetTask::handleWorship(const std::string& bytes) {
    pb::guild_worship_rsp reply;
    framework::readReply(bytes, reply);
    if (reply.ret() == pb::msg_ret::success) {
        if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
        auto& today = guildData()._worship_today;
        today = today.value_or(0) + 1;
        toast(OrganizMsgMap::success_worship_member);
        applyExt(reply.ext());
    } else if (reply.ret() == pb::msg_ret::err_not_enough_num) {
        toast("Today's worships all used up");
    } else {
        refuse(reply.ret());
    }
    bus().dispatchCmd(OrganizEvent::CB_CLOSE_CHOICE_WORSHIP);
}

void GuildNetTask::handleDescWorship(const std::string& bytes) {
    pb::guild_worship_okami_rsp reply;
    if (!accept(bytes, reply)) return;
    auto& desc = store().getWorshipDescVo();
    desc.coutWorship = reply.worship_num();
    desc.surplusWorship = reply.worship_today();
    desc.rewardNum = reply.coin();
    WindowCtrl::getInstance().open(CmdName::Guild_View_DescWorship);
    applyExt(reply.ext());
}

void GuildNetTask::handleSendPhysicalStatus(const std::string& bytes) {
    pb::guild_physical_lists_rsp reply;
    if (!accept(bytes, reply)) return;
    for (const auto& entry : reply.lists())
        if (auto* member = store().getPlayerVoById(OrganizHelper::exchageRoleIdKey(entry.role_id())))
            member->physicalStatus = PhysicalStatus::HAD_SEND;
    auto& gifts = store().getGivePhysicalVo();
    gifts.getRewardNum = reply.receive_num();
    gifts.sendRewardNum = reply.give_num();
    WindowCtrl::getInstance().open(CmdName::Guild_View_GivePhysical);
    applyExt(reply.ext());
}

void GuildNetTask::handleCheckApplyTips(const std::string& bytes) {
    pb::guild_leader_apply_status_rsp reply;
    framework::readReply(bytes, reply);
    if (reply.ret() != pb::msg_ret::success) {
        log("%s", framework::Helper::getErrStr(reply.ret()).c_str());
        return;
    }
    CharacterManager::getInstance().getBaseData().setNewsTipStatus(NewTipsEnum::guild_apply, reply.apply_status());
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_NEW_TIPS_HIDE, std::string(NewTipsEnum::guild_apply));
    applyExt(reply.ext());
}

void GuildNetTask::handleDonatePanelInfo(const std::string& bytes) {
    pb::guild_contribute_num_rsp reply;
    if (!accept(bytes, reply, Refusal::silent)) return;
    auto& panel = store().getDonatePanelVo();
    panel.coutCoin = reply.coin();
    panel.coutDiamon = reply.gold();
    WindowCtrl::getInstance().open(CmdName::Guild_View_DonatePanel);
    applyExt(reply.ext());
}

void GuildNetTask::handleGuildBossList(const std::string& bytes) {
    pb::guild_lookup_boss_rsp reply;
    if (!accept(bytes, reply)) return;
    auto& proxy = store();
    proxy.cleanBossData();
    proxy.noteBossGuild(guildData().getId());
    const auto& boss = reply.boss();
    for (const auto& dead : boss.dead())
        if (auto* vo = proxy.getBossVoById(dead.id())) vo->hadBeenFight = 1;
    for (const auto& hp : boss.hp())
        if (auto* vo = proxy.getBossVoById(hp.id())) {
            vo->isActive = 1;
            vo->hp = hp.hp();
        }
    for (const auto& open : boss.open())
        if (auto* vo = proxy.getBossVoById(open.id())) {
            vo->isActive = 1;
            vo->active_num = open.num();
        }
    for (const auto& kill : boss.kill())
        if (auto* vo = proxy.getBossVoById(kill.boss_id())) killText(*vo, kill.kill_day(), kill.kill_hours());
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_BOSS_LIST);
    applyExt(reply.ext());
}

void GuildNetTask::handleGuildBossInfo(const std::string& bytes) {
    pb::guild_combat_record_rsp reply;
    if (!accept(bytes, reply)) return;
    guildData()._hasBeenFightNum = reply.combat_num();
    if (auto* boss = store().getBossVoById(reply.boss_id())) {
        boss->hurtList.clear();
        for (const auto& line : reply.att())
            boss->hurtList.push_back({line.name(), OrganizHelper::roleIdOf(line.id()), line.att()});
        bus().dispatchCmd(OrganizEvent::MSG_UPDATE_BOSS_INFO, boss->id);
    }
    applyExt(reply.ext());
}

void GuildNetTask::handleGuildAuctionList(const std::string& bytes) {
    pb::guild_look_auction_rsp reply;
    if (!accept(bytes, reply)) return;
    auto& proxy = store();
    proxy.clearAuctionVoList();
    for (const auto& record : reply.auction()) {
        auto vo = lotCopy(record);
        vo.status = AuctionStatus::Forbid;
        for (const auto& fought : reply.combat())
            if (fought.id() == vo.boss_id) vo.status = AuctionStatus::Normal;
        for (const auto& mine : reply.self_auction())
            if (mine.id() == vo.id) {
                vo.cost = mine.price();
                vo.status = AuctionStatus::HadBeen;
            }
        proxy.setAuctionVo(vo);
    }
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_AUCTION_LIST);
    applyExt(reply.ext());
}

void GuildNetTask::handleGuildPushAuction(const std::string& bytes) {
    pb::guild_auction_rsp reply;
    framework::readReply(bytes, reply);
    if (outbid(reply.ret(), store().getAuctionVoById(reply.self_auction().id()), reply.self_auction().top_price()))
        return;
    if (reply.ret() != pb::msg_ret::success) {
        refuse(reply.ret());
        return;
    }
    bidTaken(reply);
    WindowCtrl::getInstance().close(CmdName::Guild_View_AuctionPanel);
    if (auto* item = store().getAuctionVoById(reply.self_auction().id())) {
        item->cost = reply.self_auction().price();
        item->status = AuctionStatus::HadBeen;
    }
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_AUCTION_LIST);
    applyExt(reply.ext());
}

void GuildNetTask::handleAuctionRecord(const std::string& bytes) {
    pb::guild_auction_record_rsp reply;
    if (!accept(bytes, reply)) return;
    auto& proxy = store();
    proxy.clearAuctionRecordVoList();
    const auto copy = [](const pb::public_succcess_record& entry, int position, bool mine) {
        auto vo = GuildDataProxy::createRecordVo();
        vo.id = position;
        vo.time = entry.success_time();
        vo.base_id = entry.auction().base_id();
        vo.num = entry.auction().quantity();
        vo.boss_id = entry.auction().source();
        vo.playerName = mine ? std::string("My Bid") : entry.name();
        vo.isCurPlayer = mine;
        vo.cost = entry.price();
        return vo;
    };
    int position = 0;
    for (const auto& entry : reply.self_success())
        proxy.setMyRecordVo(copy(entry, ++position, true));
    position = 0;
    for (const auto& entry : reply.success())
        proxy.setGuildRecordVo(copy(entry, ++position, false));
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_RECORD_LIST);
    applyExt(reply.ext());
}

void GuildNetTask::handleMYAuctionList(const std::string& bytes) {
    pb::guild_find_self_auction_rsp reply;
    if (!accept(bytes, reply)) return;
    store().clearMyAuctionVoList();
    for (const auto& record : reply.self_auction())
        store().setMyAuctionVo(bidCopy(record));
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_MYAUCTION_LIST);
    applyExt(reply.ext());
}

void GuildNetTask::handleAppendAuction(const std::string& bytes) {
    pb::guild_auction_add_price_rsp reply;
    framework::readReply(bytes, reply);
    int auctionId = 0;
    if (!_raises.empty()) {
        auctionId = _raises.front();
        _raises.pop_front();
    }
    if (outbid(reply.ret(), store().getMyAuctionVoById(auctionId), reply.top_price())) return;
    if (reply.ret() != pb::msg_ret::success) {
        refuse(reply.ret());
        return;
    }
    bidTaken(reply);
    store().clearMyAuctionVoList();
    for (const auto& record : reply.self_auction())
        store().setMyAuctionVo(bidCopy(record));
    WindowCtrl::getInstance().close(CmdName::Guild_View_AuctionPanel);
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_MYAUCTION_LIST);
    applyExt(reply.ext());
}

// --- the management dispatcher ------------------------------------------------------------------------------------

void GuildNetTask::handleGuildCommonHandle(const std::string& bytes) {
    pb::guild_handle_rsp reply;
    framework::readReply(bytes, reply);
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
        default:
            break;
    }
    applyExt(reply.ext());
}

void GuildNetTask::handleEditGuildSetting(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    bus().dispatchCmd(OrganizEvent::GET_MEMBER_ORGANIZ_INFO);
    toast("Successful");
}

void GuildNetTask::handleIgnoreJoin(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    store().removeApplyVoById(OrganizHelper::exchageRoleIdKey(reply.role_id()));
    bus().dispatchCmd(OrganizEvent::CB_AGREE_IGNORE_ORGANIZ);
}

void GuildNetTask::handleAgreeJoin(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    const auto key = OrganizHelper::exchageRoleIdKey(reply.role_id());
    if (store().getPlayerVoById(key) == nullptr) {
        store().removeApplyVoById(key);
        bus().dispatchCmd(OrganizEvent::CB_AGREE_IGNORE_ORGANIZ);
        return;
    }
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
        if (auto* member = store().getPlayerVoById(OrganizHelper::exchageRoleIdKey(reply.role_id()))) {
            if (member->clazz == ClazzType::Deputy)
                member->clazz = ClazzType::Common;
            else if (member->clazz == ClazzType::Common)
                member->clazz = ClazzType::Deputy;
        }
        bus().dispatchCmd(OrganizEvent::GET_MEMBER_ITEM_SUCCESS);
        bus().dispatchCmd(OrganizEvent::MSG_EDIT_MEMBER_ITEM);
        toast(OrganizMsgMap::success_set_clazz);
    }
    bus().dispatchCmd(OrganizEvent::CB_CLOSE_EDIT_MEMBER);
}

void GuildNetTask::handleSetJob(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
    } else {
        if (auto* member = store().getPlayerVoById(OrganizHelper::exchageRoleIdKey(reply.role_id())))
            member->clazz = reply.post();
        if (auto* me = OrganizHelper::getCurPlayerVo()) me->clazz = ClazzType::Common;
        guildData()._post = ClazzType::Common;
        WindowCtrl::getInstance().close(CmdName::Guild_View_Permission);
        bus().dispatchCmd(OrganizEvent::GET_MEMBER_ITEM_SUCCESS);
        bus().dispatchCmd(OrganizEvent::MSG_EDIT_MEMBER_ITEM);
        bus().dispatchCmd(OrganizEvent::GET_MEMBER_ORGANIZ_INFO);
        toast(OrganizMsgMap::success_let_clazz);
    }
    bus().dispatchCmd(OrganizEvent::CB_CLOSE_EDIT_MEMBER);
}

void GuildNetTask::handleSendPhysical(const pb::guild_handle_rsp& reply) {
    if (reply.ret() == pb::msg_ret::err_not_enough_num) {
        toast("Today's EP gifts all used up");
        return;
    }
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    const auto key = OrganizHelper::exchageRoleIdKey(reply.role_id());
    if (auto* member = store().getPlayerVoById(key)) member->physicalStatus = PhysicalStatus::HAD_SEND;
    auto& gifts = store().getGivePhysicalVo();
    gifts.getRewardNum = reply.receive_num();
    gifts.sendRewardNum = reply.give_num();
    if (_rowHooks.updateGiveItem) _rowHooks.updateGiveItem(key);
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_GIVE_PHYSICAL);
    toast(OrganizMsgMap::success_send_phyiscal);
}

void GuildNetTask::handleDestoryOrganiz(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    guildData()._id = 0;
    WindowCtrl::getInstance().close(CmdName::Guild_View_Member);
    bus().dispatchCmd(CmdName::Guild_Exit);
    toast("Successful");
}

void GuildNetTask::handleExitOrganiz(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    guildData()._id = 0;
    bus().dispatchCmd(CmdName::Guild_Exit);
    toast("Left ");
}

void GuildNetTask::handleOrganizGetReward(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    updateAssets(reply);
    store().getWorshipDescVo().rewardNum = 0;
    if (guildData().getWorshipReward() > 0) {
        guildData()._worship_reward = 0;
        bus().dispatchCmd(OrganizEvent::MSG_UPDATE_NEW_TIPS_HIDE, std::string(NewTipsEnum::guild_worship));
    }
    bus().dispatchCmd(OrganizEvent::CB_UPDATE_DESC);
    toast(OrganizMsgMap::success_get_reward);
}

void GuildNetTask::handleGuildLevup(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_GUILD_LEVUP);
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_PREMISSION);
    toast("Successful");
}

void GuildNetTask::handlePushDonate(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    if (reply.contribute_type() == 0) store().getDonatePanelVo().coutCoin = reply.cont_cointotal();
    updateAssets(reply);
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_DONATE_INFO);
    toast("Donated");
    bus().dispatchCmd(OrganizEvent::GET_MEMBER_ORGANIZ_INFO);
}

void GuildNetTask::handleGuildMail(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_PREMISSION);
    toast("Sent");
    updateAssets(reply);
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
            vo.id = id;
            store().setMeSkillVo(std::move(vo));
        }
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
    for (const auto& skill : reply.lists().skills()) {
        if (store().getGuildSkillVoById(skill.skill_id()) == nullptr) {
            auto vo = GuildDataProxy::createSkillVo();
            vo.id = skill.skill_id();
            store().setGuildSkillVo(std::move(vo));
        }
        store().getGuildSkillVoById(skill.skill_id())->lev = skill.lev();
    }
    WindowCtrl::getInstance().close(CmdName::Guild_View_Skill_Guild);
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_SKILL_SCENE);
    bus().dispatchCmd(OrganizEvent::GET_MEMBER_ORGANIZ_INFO);
    toast("Guild Skills upgraded!");
}

void GuildNetTask::handleActivateBoss(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    auto* boss = store().getBossVoById(reply.lists().boss_id());
    if (boss == nullptr) return;
    boss->hp = reply.lists().hp();
    boss->isActive = 1;
    boss->hurtList.clear();
    boss->leftDay.clear();
    for (const auto& kill : reply.kill())
        if (kill.boss_id() == boss->id) killText(*boss, kill.kill_day(), kill.kill_hours());
    WindowCtrl::getInstance().close(CmdName::Guild_View_BossOpen);
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_BOSS_SCENE_ITEM, boss->id);
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_BOSS_INFO, boss->id);
    toast("Successful");
}

// --- attached changes ----------------------------------------------------------------------------------------------

void GuildNetTask::applyExtGuild(const pb::ext_info& ext) {
    const auto& guild = ext.guild_info();
    if (guild.is_filled() <= 0) return;
    if (OrganizHelper::isCurRole(guild.id())) {
        switch (guild.operate()) {
            case OrganizCommHandle::guild_appointment:
            case OrganizCommHandle::guild_abdicate:
                handleAppointMentBySvr(guild.id(), guild.post());
                break;
            case OrganizCommHandle::guild_eliminate:
            case OrganizCommHandle::guild_agree_apply:
                if (guildData().getId() != 0) {
                    guildData()._id = 0;
                    if (guild.has_assets()) CharacterManager::getInstance().updateRoleAssets(guild.assets());
                    store().closeAllGuildView();
                } else {
                    guildData().initJoinGuild();
                    guildData()._id = guild.guild_id();
                    WindowCtrl::getInstance().close(CmdName::Guild_View_Public);
                    WindowCtrl::getInstance().open(CmdName::Guild_View_Member);
                }
                break;
            case OrganizCommHandle::guild_lose_apply:
                handleIgnoreBySvr(guild.id(), guild.guild_id());
                break;
            default:
                break;
        }
        if (guild.has_worship()) handleDescWorshipBySvr(guild.worship());
    }
    guildData()._hasBeenFightNum = guild.combat_att();
    if (guild.has_boss()) store().makeGuildBossHpBySvr(guild.boss());
}

void GuildNetTask::handleIgnoreBySvr(const pb::role_id& /*id*/, int guildId) {
    auto* guild = store().getGuildVoById(guildId);
    if (guild == nullptr) {
        log("Player is not in a guild ");
        return;
    }
    guild->status = JoinStatus::APPLY_JOIN;
    bus().dispatchCmd(OrganizEvent::GET_ORGANIZ_ITEM_SUCCESS);
}

void GuildNetTask::handleAppointMentBySvr(const pb::role_id& id, int post) {
    auto* member = store().getPlayerVoById(OrganizHelper::exchageRoleIdKey(id));
    if (member == nullptr) {
        log("Player is not in a guild ");
        return;
    }
    member->clazz = post;
    // The player's own post follows, which the leave dialog and the war rows read.
    guildData()._post = post;
    if (post == ClazzType::Common) {
        WindowCtrl::getInstance().close(CmdName::Guild_View_Permission);
        WindowCtrl::getInstance().open(CmdName::Guild_View_Member);
    }
    bus().dispatchCmd(OrganizEvent::GET_MEMBER_ITEM_SUCCESS);
    bus().dispatchCmd(OrganizEvent::MSG_EDIT_MEMBER_ITEM);
}

void GuildNetTask::handleDescWorshipBySvr(const pb::worship_info& worship) {
    auto& desc = store().getWorshipDescVo();
    desc.coutWorship = worship.worship_num();
    desc.surplusWorship = worship.worship_today();
    desc.rewardNum = worship.coin();
    guildData()._worship_reward = worship.coin();
    if (worship.coin() > 0)
        bus().dispatchCmd(OrganizEvent::MSG_UPDATE_NEW_TIPS_SHOW, std::string(NewTipsEnum::guild_worship));
}

}  // namespace model
