/*
 * Sends the two VIP requests and writes their replies into the models. The info reply sets the
 * player's level and experience and records the claims; the gift reply adds the items and assets
 * and records its one claim. Both then run checkVipGiftStatus() and only after that dispatch their
 * event, so that listeners find the new state in place.
 */
#include "model/vip/VipNetTask.h"

#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/core/VipKeys.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/vip/VipDataProxy.h"
#include "protocol/vip.pb.h"

namespace model {

namespace {

// Writes the claim in two places: the claim table, from which checkVipGiftStatus() derives the
// status, and the level's record, for a reader that comes before that check. A level without a
// record is still kept in the table.
void recordClaim(int level, int giftId) {
    auto& vip = VipDataProxy::getInstance();
    vip.getVipSceneVo().hasGetGiftTbl[level] = giftId;
    if (VipLevelVo* record = vip.getVipLevelVoById(level)) record->status = VipGiftStatus::HasGet;
}

}  // namespace

VipNetTask::VipNetTask() : IManager("Vip debug") {
    // A refusal, which may carry its code alone, is toasted and changes nothing: the gift window stays open.
    framework::bindReply(this, &VipNetTask::handleVipGift, framework::Ext::after, framework::Refusal::toast);
    framework::bindReply(this, &VipNetTask::handleVipInfo, framework::Ext::after, framework::Refusal::toast);
}

void VipNetTask::requestVipInfo() {
    sendProto(pb::get_vip_entrance_req{});
}

void VipNetTask::requestVipGift(int giftId) {
    pb::get_vip_package_id_req request;
    request.set_id(static_cast<std::uint32_t>(giftId));
    sendProto(request);
}

void VipNetTask::handleVipInfo(const pb::get_vip_entrance_rsp& reply) {
    auto& vip = VipDataProxy::getInstance();
    vip.isCanRefresh = 0;
    CharacterManager::getInstance().updateVIPdata(static_cast<int>(reply.lev()), static_cast<int>(reply.exp()));
    // Claims are merged into the table by level, so a repeated reply overwrites the same entries
    // and adds no duplicates.
    for (const auto& claim : reply.id())
        recordClaim(static_cast<int>(claim.lev()), static_cast<int>(claim.id()));
    // Has to follow both the level update and the claims, since it compares the two.
    vip.checkVipGiftStatus();
    framework::Notifier::getInstance().dispatchCmd(VipEvent::CB_UPDATE_SCENE);
}

void VipNetTask::handleVipGift(const pb::get_vip_package_id_rsp& reply) {
    ItemManager::getInstance().addMultiItem(reply.items());
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
    // Stays 0 when the reply names no claim; the event at the end then carries level 0. Only the
    // first claim of the reply is read.
    int level = 0;
    if (!reply.id().empty()) {
        level = static_cast<int>(reply.id(0).lev());
        recordClaim(level, static_cast<int>(reply.id(0).id()));
    }
    VipDataProxy::getInstance().checkVipGiftStatus();
    framework::ToastSink::getInstance().show("Claimed");
    framework::WindowCtrl::getInstance().close(CmdName::Vip_Gift_View);
    framework::Notifier::getInstance().dispatchCmd(VipEvent::CB_UPDATE_GET_GIFT, level);
}

}  // namespace model
