// The guild's group mail, which an officer sends to every member.

#include "framework/HelperErrors.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/GuildNetTaskParts.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizEvent.h"
#include "protocol/guild.pb.h"

namespace model {

using namespace guildnet;

// Sends the mail as a management message without a target member, its text being the only extra
// field. On success the reply leads to an event, a toast and, where it carries them, new balances.
// A refusal shows its error and changes nothing.
void GuildNetTask::requestGuildMail(const std::string& text) {
    sendHandle(OrganizCommHandle::guild_send_group_mails, {},
               [&](pb::handle_guild_info& handle) { handle.set_mails_content(text); });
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

}  // namespace model
