#include "model/guild/GuildNetTask.h"

#include "bridge/Global.h"
#include "framework/ComSender.h"
#include "framework/HelperErrors.h"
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
}

void GuildNetTask::requestMyGuildInfo() {
    sendProto(pb::guild_get_id_req{});
}

void GuildNetTask::handleMyGuildInfo(const std::string& bytes) {
    pb::guild_get_id_rsp reply;
    if (!reply.ParseFromString(bytes)) {
        log("%s could not be read", reply.GetTypeName());
        reply.set_ret(pb::msg_ret::failed);
    }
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
