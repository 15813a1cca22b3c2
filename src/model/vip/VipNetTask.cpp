#include "model/vip/VipNetTask.h"

#include "base/Log.h"
#include "bridge/Global.h"
#include "framework/ComSender.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/vip/VipDataProxy.h"
#include "model/vip/VipKeys.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/vip.pb.h"

namespace model {

namespace {

// A refusal carries only its code, without the fields that a success must hold: the code is read whatever else
// is missing, and a success that lacks them is bad data, logged and left.
template <class Reply>
bool readVipReply(const std::string& bytes, Reply& reply) {
    if (!reply.ParsePartialFromString(bytes) || !reply.has_ret()) {
        base::log::warn("{} could not be read ({} bytes)", reply.GetTypeName(), bytes.size());
        return false;
    }
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return false;
    }
    if (!reply.IsInitialized()) {
        base::log::warn("{} lacks {}", reply.GetTypeName(), reply.InitializationErrorString());
        return false;
    }
    return true;
}

void recordClaim(int level, int giftId) {
    auto& vip = VipDataProxy::getInstance();
    vip.getVipSceneVo().hasGetGiftTbl[level] = giftId;
    if (VipLevelVo* record = vip.getVipLevelVoById(level)) record->status = VipGiftStatus::HasGet;
}

}  // namespace

VipNetTask::VipNetTask() : IManager("Vip debug") {
    auto& global = bridge::Global::getInstance();
    global.RegisterNetworkCmd(pb::commandOf<pb::get_vip_package_id_rsp>(), {this, &VipNetTask::handleVipGift});
    global.RegisterNetworkCmd(pb::commandOf<pb::get_vip_entrance_rsp>(), {this, &VipNetTask::handleVipInfo});
}

void VipNetTask::requestVipInfo() {
    sendProto(pb::get_vip_entrance_req{});
}

void VipNetTask::requestVipGift(int giftId) {
    pb::get_vip_package_id_req request;
    request.set_id(static_cast<std::uint32_t>(giftId));
    sendProto(request);
}

void VipNetTask::handleVipInfo(const std::string& bytes) {
    pb::get_vip_entrance_rsp reply;
    if (!readVipReply(bytes, reply)) return;
    auto& vip = VipDataProxy::getInstance();
    vip.isCanRefresh = 0;
    CharacterManager::getInstance().updateVIPdata(static_cast<int>(reply.lev()), static_cast<int>(reply.exp()));
    for (const auto& claim : reply.id())
        recordClaim(static_cast<int>(claim.lev()), static_cast<int>(claim.id()));
    vip.checkVipGiftStatus();
    framework::Notifier::getInstance().dispatchCmd(VipEvent::CB_UPDATE_SCENE);
    if (reply.has_ext()) framework::ComSender::getInstance().dealExtInfo(reply.ext());
}

void VipNetTask::handleVipGift(const std::string& bytes) {
    pb::get_vip_package_id_rsp reply;
    if (!readVipReply(bytes, reply)) return;
    ItemManager::getInstance().addMultiItem(reply.items());
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
    int level = 0;
    if (!reply.id().empty()) {
        level = static_cast<int>(reply.id(0).lev());
        recordClaim(level, static_cast<int>(reply.id(0).id()));
    }
    VipDataProxy::getInstance().checkVipGiftStatus();
    framework::ToastSink::getInstance().show("Claimed");
    framework::WindowCtrl::getInstance().close(CmdName::Vip_Gift_View);
    framework::Notifier::getInstance().dispatchCmd(VipEvent::CB_UPDATE_GET_GIFT, level);
    if (reply.has_ext()) framework::ComSender::getInstance().dealExtInfo(reply.ext());
}

}  // namespace model
