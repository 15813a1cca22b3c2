/*
 * Sends the claim and read-mark requests for a notice and applies the answers. Nothing changes in
 * the model when a request goes out; the claim's reply finds the notice by the id it carries,
 * empties its attachments in NoticeDataProxy, grants what the server lists and then has the
 * current page redrawn. The read mark's reply leaves the model as it is.
 */
#include "model/notice/NoticeNetTask.h"

#include "framework/HelperErrors.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/SendProto.h"
#include "framework/ToastSink.h"
#include "model/item/ItemManager.h"
#include "model/notice/NoticeDataProxy.h"
#include "model/notice/NoticeKeys.h"
#include "model/role/CharacterManager.h"
#include "protocol/error_code.pb.h"
#include "protocol/notice.pb.h"

namespace model {

NoticeNetTask::NoticeNetTask() : framework::IManager("Notice") {
    using framework::Ext;
    using framework::Refusal;
    // A claim's attached changes are applied last, and only when it is accepted; its handler tells a claim
    // already taken from the other refusals. A refused read mark is only written to the log, with the code's text.
    framework::bindReply(this, &NoticeNetTask::handleNoticeGetReward, Ext::after, Refusal::handler);
    framework::bindReply(this, &NoticeNetTask::handleReadedNotice, Ext::after, Refusal::handler);
}

void NoticeNetTask::requestGetReward(int nid) {
    pb::notice_get_req request;
    request.set_nid(static_cast<std::uint32_t>(nid));
    framework::sendProto(request);
}

void NoticeNetTask::requestReadedNotice(int nid) {
    pb::notice_readed_req request;
    request.set_nid(static_cast<std::uint32_t>(nid));
    framework::sendProto(request);
}

void NoticeNetTask::handleNoticeGetReward(const pb::notice_get_rsp& reply) {
    auto& notices = NoticeDataProxy::getInstance();
    // Null when the board no longer holds the id, for instance if the notice was dropped while the
    // claim was under way; the rewards below are still granted then.
    const auto vo = notices.getNoticeVoById(static_cast<int>(reply.nid()));
    auto& bus = framework::Notifier::getInstance();
    if (reply.ret() == pb::msg_ret::success) {
        if (_dropIcons) _dropIcons(static_cast<int>(reply.nid()));
        // The record is shared with the proxy's map, so this empties the stored notice and
        // hasItems() turns false; it has to come before the redraw event below.
        if (vo) vo->iteminfos.reset();
        ItemManager::getInstance().addMultiItem(reply.items());
        if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
        framework::ToastSink::getInstance().show("Claimed");
        bus.dispatchCmd(NoticeEvent::CB_UPDATE_GET_REWARD, notices.nowPageIdx);
        return;
    }
    // The attachments were already taken, so they are cleared and the page redrawn as after a
    // success, but nothing is granted a second time.
    if (reply.ret() == pb::msg_ret::err_mail_item_already_picked) {
        if (vo) vo->iteminfos.reset();
        bus.dispatchCmd(NoticeEvent::CB_UPDATE_GET_REWARD, notices.nowPageIdx);
        framework::ToastSink::getInstance().show(framework::Helper::getErrStr(reply.ret()));
        return;
    }
    framework::ToastSink::getInstance().show(framework::Helper::getErrStr(reply.ret()));
}

void NoticeNetTask::handleReadedNotice(const pb::notice_readed_rsp& reply) {
    if (reply.ret() == pb::msg_ret::success) return;
    framework::cclog("notice read mark refused: %s", framework::Helper::getErrStr(reply.ret()));
}

}  // namespace model
