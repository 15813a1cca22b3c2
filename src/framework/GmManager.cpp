#include "framework/GmManager.h"

#include "bridge/Global.h"
#include "bridge/NativeCommands.h"
#include "protocol/CommandOf.h"
#include "protocol/sp.pb.h"

namespace framework {

namespace {

std::uint32_t answerCommand() {
    return static_cast<std::uint32_t>(pb::commandOf<pb::sp_client_err_submit_req>() + 1);
}

}  // namespace

void GmManager::init() {
    bridge::Global::getInstance().RegisterCmdWithParas(bridge::NativeCmd::SCRIPT_ERROR_EVENT,
                                                       {this, &GmManager::onScriptErrorEvent});
}

void GmManager::onScriptErrorEvent(const std::string& text) {
    bridge::Global::getInstance().RegisterNetworkCmd(answerCommand(), {this, &GmManager::onClientErrSubmitRsp});
    pb::sp_client_err_submit_req report;
    report.set_err(text);
    sendProto(report);
}

void GmManager::onClientErrSubmitRsp(const std::string& /*bytes*/) {
    bridge::Global::getInstance().UnregisterNetworkCmd(answerCommand(), {this, &GmManager::onClientErrSubmitRsp});
}

}  // namespace framework
