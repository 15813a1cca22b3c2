#include "model/login/LoginNetTask.h"

#include <charconv>

#include "base/Log.h"
#include "bridge/Global.h"
#include "framework/ComSender.h"
#include "framework/FrameworkKeys.h"
#include "framework/Loading.h"
#include "framework/Log.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/SceneCtrl.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/login/LoginDataProxy.h"
#include "model/login/LoginKeys.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/zone_center.pb.h"

namespace model {

namespace {

constexpr const char* kZoneKey = "zoneId";
// The zone list is always asked for the game's own channel.
constexpr int kZoneListChannel = 1;

bool inLoginScene() {
    return framework::SceneCtrl::getInstance().getCurScene() == CmdName::LOGIN_SCENE.name;
}

}  // namespace

void LoginNetTask::requestZoneList() {
    framework::Notifier::getInstance().regist(CmdName::REQ_ZONE_LIST, {this, &LoginNetTask::handleZoneList});
    bridge::Global::getInstance().RegisterNetworkCmd(pb::commandOf<pb::zc_zone_list_rsp>(),
                                                     {this, &LoginNetTask::handleZoneListBridge});
    pb::zc_zone_list_req request;
    request.set_channel_id(kZoneListChannel);
    framework::ComSender::getInstance().send(pb::commandOf<pb::zc_zone_list_req>(), request);
}

void LoginNetTask::handleZoneListBridge(const std::string& bytes) {
    LoginDataProxy::getInstance().setIsGetZoneList(true);
    bridge::Global::getInstance().UnregisterNetworkCmd(pb::commandOf<pb::zc_zone_list_rsp>(),
                                                       {this, &LoginNetTask::handleZoneListBridge});
    framework::Notifier::getInstance().dispatchCmd(CmdName::REQ_ZONE_LIST, bytes);
}

void LoginNetTask::handleZoneList(const std::string& bytes) {
    framework::Notifier::getInstance().removeByName(CmdName::REQ_ZONE_LIST);
    pb::zc_zone_list_rsp reply;
    if (!reply.ParseFromString(bytes) || reply.ret() != pb::msg_ret::success) {
        base::log::warn("Login >> the zone list was refused: {}", reply.ret());
        return;
    }
    auto& login = LoginDataProxy::getInstance();
    for (const auto& zone : reply.zones()) {
        login.setZoneVo({.zoneId = zone.zone_id(),
                         .zoneIP = zone.ip(),
                         .zonePort = zone.port(),
                         .status = zone.show_status(),
                         .real_status = zone.real_status(),
                         .zoneName = zone.zone_name()});
    }
    login.first_open_time = reply.first_open_time();
    framework::Notifier::getInstance().dispatchCmd(LoginEvent::CB_GET_SERVER_LIST);
}

void LoginNetTask::setZoneData() {
    auto& global = bridge::Global::getInstance();
    auto& login = LoginDataProxy::getInstance();
    std::uint32_t id = login.getRdZoneId();
    if (const auto stored = global.getStringForKey(kZoneKey)) {
        std::uint32_t value = 0;
        const auto [ptr, ec] = std::from_chars(stored->data(), stored->data() + stored->size(), value);
        if (ec == std::errc() && ptr == stored->data() + stored->size()) id = value;
    }
    const ZoneVo* zone = login.getZoneVoById(id);
    if (!zone) zone = login.getZoneVoById(login.getRdZoneId());
    if (!zone) return;  // an empty list: no zone to choose
    global.setStringForKey(kZoneKey, std::to_string(zone->zoneId));
    global.setServerInfo(zone->zoneIP, static_cast<int>(zone->zonePort));
    global.setZoneID(static_cast<int>(zone->zoneId));
    login.zoneId = static_cast<int>(zone->zoneId);
    login.zoneName = zone->zoneName;
}

void LoginNetTask::showAlert(const std::string& text) {
    framework::Notifier::getInstance().dispatchCmd(LoginEvent::SHOW_ALERT, text);
}

void LoginNetTask::handleSocketErr(const std::string& text) {
    auto& sender = framework::ComSender::getInstance();
    if (sender.isHeartBeatCMD()) {
        framework::cclog("heartbeat socket error, not shown: %s", text);
        return;
    }
    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(LoginEvent::HIDE_LOADING);
    bus.dispatchCmd(CmdName::ERR_SERVER, text);

    framework::MsgBoxParams box{.txt = kDelayedText, .okFunc = {this, &LoginNetTask::retry}, .okBtnName = kRetryTitle};
    if (inLoginScene()) {
        bus.dispatchCmd(LoginEvent::SHOW_MSGBOX, LoginMsgBox{.box = box, .is_double_btn = false});
        return;
    }
    // During a battle the box has the one button: the battle cannot be left from it.
    box.isSingleBtn = BattleManager::getInstance().isBattle() ? 1 : 0;
    framework::WindowCtrl::getInstance().open(CmdName::Comm_MsgBox, box);
}

void LoginNetTask::retry() {
    if (!inLoginScene() && BattleManager::getInstance().isBattle()) {
        BattleManager::getInstance().sendLastPkg();
    } else {
        framework::ComSender::getInstance().sendLastPkg();
    }
}

void LoginNetTask::handleLoadingStatus(const std::string& text) {
    auto& global = bridge::Global::getInstance();
    if (text == "1") {
        if (framework::ComSender::getInstance().isHeartBeatCMD()) {
            framework::cclog("heartbeat outstanding, no busy overlay");
            return;
        }
        if (inLoginScene()) {
            framework::Notifier::getInstance().dispatchCmd(LoginEvent::SHOW_LOADING);
        } else {
            framework::Loading::getInstance().show();
        }
        global.setLoadingStatus(1);
        return;
    }
    if (inLoginScene()) {
        framework::Notifier::getInstance().dispatchCmd(LoginEvent::HIDE_LOADING);
    } else {
        framework::Loading::getInstance().hide();
    }
    global.setLoadingStatus(0);
}

}  // namespace model
