#include "framework/GmManager.h"

#include "bridge/Global.h"
#include "bridge/NativeCommands.h"
#include "framework/Replies.h"
#include "protocol/sp.pb.h"

namespace framework {

void GmManager::init() {
    bridge::Global::getInstance().RegisterCmdWithParas(bridge::NativeCmd::SCRIPT_ERROR_EVENT,
                                                       {this, &GmManager::onScriptErrorEvent});
}

void GmManager::onScriptErrorEvent(const std::string& text) {
    // The answer is read for nothing: neither its outcome nor its attached changes.
    awaitReply(this, &GmManager::onClientErrSubmitRsp, Ext::none, Refusal::quiet);
    pb::sp_client_err_submit_req report;
    report.set_err(text);
    sendProto(report);
}

void GmManager::onClientErrSubmitRsp(const pb::sp_client_err_submit_rsp& /*reply*/) {}

}  // namespace framework
