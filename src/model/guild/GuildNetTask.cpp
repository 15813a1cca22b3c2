#include "model/guild/GuildNetTask.h"

#include "bridge/Global.h"
#include "framework/ComSender.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/ReadReply.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildKeys.h"
#include "model/role/CharacterManager.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/guild.pb.h"

namespace model {

GuildNetTask::GuildNetTask() : IManager("Guild debug") {
    bridge::Global::getInstance().RegisterNetworkCmd(pb::commandOf<pb::guild_get_id_rsp>(),
                                                     {this, &GuildNetTask::handleMyGuildInfo});
    bridge::Global::getInstance().RegisterNetworkCmd(pb::commandOf<pb::guild_handle_rsp>(),
                                                     {this, &GuildNetTask::handleGuildHandle});
    bridge::Global::getInstance().RegisterNetworkCmd(pb::commandOf<pb::guild_apply_rsp>(),
                                                     {this, &GuildNetTask::handleApplyJoin});
    bridge::Global::getInstance().RegisterNetworkCmd(pb::commandOf<pb::guild_free_apply_rsp>(),
                                                     {this, &GuildNetTask::handleQuickJoin});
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

void GuildNetTask::handleApplyJoin(const std::string& bytes) {
    pb::guild_apply_rsp reply;
    framework::readReply(bytes, reply);
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    framework::ToastSink::getInstance().show("Application Sent");
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
}

void GuildNetTask::handleQuickJoin(const std::string& bytes) {
    pb::guild_free_apply_rsp reply;
    framework::readReply(bytes, reply);
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    auto& guild = CharacterManager::getInstance().getGuildData();
    guild._id = reply.lists().id();
    guild._name = reply.lists().name();
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
    // The membership's answer opens the guild hall.
    requestMyGuildInfo();
}

void GuildNetTask::requestExitOrganiz() {
    sendHandle(pb::handle_guild_info::guild_sign_out);
}

void GuildNetTask::requestDestoryOrganiz() {
    sendHandle(pb::handle_guild_info::guild_dissolution);
}

void GuildNetTask::sendHandle(int handleType) {
    pb::guild_handle_req request;
    auto& handle = *request.mutable_handle();
    handle.set_type(static_cast<pb::handle_guild_info::handle_type>(handleType));
    const RoleId& role = CharacterManager::getInstance().getRoleId();
    handle.mutable_role_id()->set_uin(static_cast<std::int32_t>(role.uin));
    handle.mutable_role_id()->set_channel_id(role.channel_id);
    handle.mutable_role_id()->set_zone_id(role.zone_id);
    sendProto(request);
}

void GuildNetTask::handleGuildHandle(const std::string& bytes) {
    pb::guild_handle_rsp reply;
    framework::readReply(bytes, reply);
    const int operate = reply.operate();
    if (operate != pb::handle_guild_info::guild_sign_out && operate != pb::handle_guild_info::guild_dissolution) return;
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    CharacterManager::getInstance().getGuildData()._id = 0;
    if (operate == pb::handle_guild_info::guild_dissolution)
        framework::WindowCtrl::getInstance().close(CmdName::Guild_View_Member);
    framework::Notifier::getInstance().dispatchCmd(CmdName::Guild_Exit);
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
    framework::ToastSink::getInstance().show(operate == pb::handle_guild_info::guild_dissolution ? "Successful"
                                                                                                 : "Left ");
}

void GuildNetTask::requestMyGuildInfo() {
    sendProto(pb::guild_get_id_req{});
}

void GuildNetTask::handleMyGuildInfo(const std::string& bytes) {
    pb::guild_get_id_rsp reply;
    framework::readReply(bytes, reply);
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
    CharacterManager::getInstance().getGuildData()._id = reply.guild_id();
    framework::WindowCtrl::getInstance().open(reply.guild_id() == 0 ? CmdName::Guild_View_Public
                                                                    : CmdName::Guild_View_Member);
}

}  // namespace model
