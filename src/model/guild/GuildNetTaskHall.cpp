// The guild's hall as a whole: entering it, the join list and the search, applying and quick joining, founding,
// the list of all guilds, the guild's settings and level, leaving and disbanding.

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

namespace {

// A guild's join state, raised to quick join where the guild admits the player's team level at once.
void quickJoinRule(GuildVo& guild) {
    const int level = CharacterManager::getInstance().getTeamData().getLev();
    // The level test amounts to level >= freeLevel: with freeLevel 30, a team of level 30 passes
    // (29 < 30) and one of level 29 does not. Only a guild still open to a plain application is
    // raised, so any other status from the server stays as it came.
    if (guild.isActive == 1 && guild.status == JoinStatus::APPLY_JOIN && guild.freeLevel - 1 < level)
        guild.status = JoinStatus::QUICI_JOIN;
}

// The player is in the guild now: the join window gives way to the hall.
void enterHall() {
    framework::WindowCtrl::getInstance().close(CmdName::Guild_View_Public);
    framework::WindowCtrl::getInstance().open(CmdName::Guild_View_Member);
}

}  // namespace

// --- requests ------------------------------------------------------------------------------------------------------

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

void GuildNetTask::requestLookupAllGuild() {
    sendProto(pb::guild_lookup_all_guild_req{});
}

// All three settings travel together in one message, so a caller that changes one of them has to
// pass the current values of the other two.
void GuildNetTask::requestEditGuildSetting(int quickJoinLev, int logoId, const std::string& board) {
    sendHandle(OrganizCommHandle::guild_options, {}, [&](pb::handle_guild_info& handle) {
        handle.set_lev(quickJoinLev);
        handle.set_icon(logoId);
        handle.set_board(board);
    });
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

// --- replies -------------------------------------------------------------------------------------------------------

void GuildNetTask::handleMyGuildInfo(const pb::guild_get_id_rsp& reply) {
    // The id is stored before either window opens, so whatever runs on opening already finds the
    // new membership. An id of 0 stands for no guild and leads to the join window.
    guildData()._id = reply.guild_id();
    if (reply.guild_id() == 0)
        framework::WindowCtrl::getInstance().open(CmdName::Guild_View_Public);
    else
        framework::WindowCtrl::getInstance().open(CmdName::Guild_View_Member);
}

void GuildNetTask::handleOrganizItems(const pb::guild_lists_rsp& reply) {
    // The reply replaces the list; without the clear, a guild that the server no longer sends
    // would stay in it.
    store().clearGuildVoList();
    for (const auto& record : reply.lists()) {
        auto guild = GuildDataProxy::createGuildVo();
        OrganizHelper::makeGuildInfo(guild, record);
        // The rule reads the active flag, the status and the free level, so it has to run after
        // the converter has filled them and before the record is moved into the store.
        quickJoinRule(guild);
        store().setGuildVo(std::move(guild));
    }
    // Sent once after the loop, so listeners find the complete list, and sent for an empty reply
    // too, which leaves an empty list.
    bus().dispatchCmd(OrganizEvent::GET_ORGANIZ_ITEM_SUCCESS);
}

// Refused or not, the search empties the find list first and is announced.
void GuildNetTask::handleFindOrganiz(const pb::guild_select_rsp& reply, framework::AttachedChanges& changes) {
    store().clearFindGuildVoList();
    if (reply.ret() != pb::msg_ret::success) {
        refuse(reply.ret(), false);
    } else {
        auto guild = GuildDataProxy::createGuildVo();
        OrganizHelper::makeGuildInfo(guild, reply.lists());
        quickJoinRule(guild);
        // The found guild is stored before the attached changes are applied, and both are done
        // before the event below, so a listener sees the search result and the changes together. A
        // refused search does not apply the changes.
        store().setFindGuildVo(std::move(guild));
        changes.apply();
    }
    bus().dispatchCmd(OrganizEvent::MSG_FIND_ORGANIZ);
}

// Takes the new status over into the join list and the find list. The two hold separate records,
// so a guild that was both listed and searched for has to be updated in each, and a guild that is
// in neither just gets the toast.
void GuildNetTask::handleAppleOrganiz(const pb::guild_apply_rsp& reply) {
    if (auto* guild = store().getGuildVoById(reply.id())) {
        guild->status = reply.status();
        // Redraws just this guild's row. The hook may be unset, for instance while no list has
        // registered one, and is therefore tested before each call.
        if (_rowHooks.updateOrganizItem) _rowHooks.updateOrganizItem(reply.id());
    }
    if (auto* guild = store().getFindGuildVoById(reply.id())) {
        guild->status = reply.status();
        if (_rowHooks.updateFindOrganizItem) _rowHooks.updateFindOrganizItem(reply.id());
    }
    toast(OrganizMsgMap::success_apply_normal);
}

// Joining succeeded at once, so the reply already brings the guild and its members. Both are
// stored before enterHall opens the hall, and each member record is given the guild's name, which
// is passed along from the guild's part of the reply.
void GuildNetTask::handleQuickJoinOrganiz(const pb::guild_free_apply_rsp& reply) {
    OrganizHelper::refreshGuildInfo(reply.lists());
    copyMembers(reply.members(), reply.lists().name());
    enterHall();
}

// Mirrors handleAppleOrganiz over the same two lists, with one more step: the status is run
// through quickJoinRule again.
void GuildNetTask::handleCanelApply(const pb::guild_cancel_apply_rsp& reply) {
    if (auto* guild = store().getGuildVoById(reply.id())) {
        guild->status = reply.status();
        // The reply's status knows nothing of the local quick join state. If it is back at
        // APPLY_JOIN and the team's level suffices, the row has to offer the quick join again, as
        // it did when the list was loaded.
        quickJoinRule(*guild);
        if (_rowHooks.updateOrganizItem) _rowHooks.updateOrganizItem(reply.id());
    }
    if (auto* guild = store().getFindGuildVoById(reply.id())) {
        guild->status = reply.status();
        quickJoinRule(*guild);
        if (_rowHooks.updateFindOrganizItem) _rowHooks.updateFindOrganizItem(reply.id());
    }
    toast(OrganizMsgMap::success_cancel_organiz);
}

// A founding within the hour after leaving a guild has its own text; no refusal runs the guild-gone step.
void GuildNetTask::handleCreateOrganiz(const pb::guild_create_rsp& reply) {
    // This code must be tested before the general refusal below, which would otherwise catch it as
    // well and show the ordinary error in place of this text.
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
    // The reply's gold is the price paid, not the new balance: with 500 diamonds and a price of
    // 200, 300 are left. The subtraction must therefore run once per founding, and before the
    // event that makes the views read the balance.
    assets._diamond -= reply.gold();
    bus().dispatchCmd(CmdName::RSP_UPDATE_ROLE_ASSET);
    enterHall();
}

void GuildNetTask::handleLookupAllGuild(const pb::guild_lookup_all_guild_rsp& reply) {
    // The list is the server's whole list: a disbanded guild does not stay listed.
    store().clearGuildViewVoList();
    for (const auto& record : reply.lists()) {
        auto guild = GuildDataProxy::createGuildVo();
        // The join state stays as the converter leaves it; quickJoinRule is not run on this list,
        // unlike the join list and the find list.
        OrganizHelper::makeGuildInfo(guild, record);
        store().setGuildViewVo(std::move(guild));
    }
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_MEMBER_SHOW_GUILD);
}

void GuildNetTask::handleEditGuildSetting(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    // The handler itself writes no setting to the store; it only tells the listeners that the
    // guild's information has changed.
    bus().dispatchCmd(OrganizEvent::GET_MEMBER_ORGANIZ_INFO);
    toast("Successful");
}

void GuildNetTask::handleGuildLevup(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    // Two separate events, because the level and the permissions have their own listeners.
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_GUILD_LEVUP);
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_PREMISSION);
    toast("Successful");
}

void GuildNetTask::handleDestoryOrganiz(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    // Set to 0, the value that handleMyGuildInfo takes for no guild, before the window closes and
    // Guild_Exit goes out, so that listeners no longer find the old guild. A refusal returns
    // earlier and keeps the membership.
    guildData()._id = 0;
    framework::WindowCtrl::getInstance().close(CmdName::Guild_View_Member);
    bus().dispatchCmd(CmdName::Guild_Exit);
    toast("Successful");
}

void GuildNetTask::handleExitOrganiz(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    // Cleared ahead of Guild_Exit for the same reason as in handleDestoryOrganiz: its listeners
    // should already see a player without a guild.
    guildData()._id = 0;
    bus().dispatchCmd(CmdName::Guild_Exit);
    toast("Left ");
}

// --- attached changes ----------------------------------------------------------------------------------------------

void GuildNetTask::handleIgnoreBySvr(const pb::role_id& /*id*/, int guildId) {
    // The id is looked up in the join list alone, so nothing is found when that list has not been
    // loaded or does not hold the guild; the notice is then logged and dropped.
    auto* guild = store().getGuildVoById(guildId);
    if (guild == nullptr) {
        log("Player is not in a guild ");
        return;
    }
    // The application was turned down, so the guild can be applied to again. The event below
    // announces the list as a whole, where the apply and cancel replies redraw a single row
    // through the hooks.
    guild->status = JoinStatus::APPLY_JOIN;
    bus().dispatchCmd(OrganizEvent::GET_ORGANIZ_ITEM_SUCCESS);
}

}  // namespace model
