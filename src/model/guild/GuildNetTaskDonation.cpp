// Donations: the gold donated today, which opens the donation panel, and a donation of gold or diamonds.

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

// Keeps the store's donation panel record in step with the server. The query's reply fills both
// counters and then opens the panel, while a donation travels as a management message whose reply
// brings a new gold total and, where given, new balances. Listeners hear of a donation only after
// these are stored, and a refusal leaves the record untouched.
void GuildNetTask::requestDonatePanelInfo() {
    sendProto(pb::guild_contribute_num_req{});
}

void GuildNetTask::requestPushDonate(int kind, int steps) {
    sendHandle(OrganizCommHandle::guild_add_contribute, {}, [&](pb::handle_guild_info& handle) {
        handle.set_contribute_type(kind);
        handle.set_contribute_coin_num(steps);
    });
}

void GuildNetTask::handleDonatePanelInfo(const pb::guild_contribute_num_rsp& reply) {
    auto& panel = store().getDonatePanelVo();
    panel.coutCoin = reply.coin();
    panel.coutDiamon = reply.gold();
    framework::WindowCtrl::getInstance().open(CmdName::Guild_View_DonatePanel);
}

void GuildNetTask::handlePushDonate(const pb::guild_handle_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    // The server's total replaces the counter instead of being added to it, so the same reply
    // handled twice still leaves the right figure.
    if (reply.contribute_type() == 0) store().getDonatePanelVo().coutCoin = reply.cont_cointotal();
    updateAssets(reply);
    bus().dispatchCmd(OrganizEvent::MSG_UPDATE_DONATE_INFO);
    toast("Donated");
    bus().dispatchCmd(OrganizEvent::GET_MEMBER_ORGANIZ_INFO);
}

}  // namespace model
