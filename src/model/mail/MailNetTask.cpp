/*
 * Sends the mailbox's requests and turns their replies into model changes, events and toasts. A
 * fetch fills MailDataProxy, and the claim and send-back requests later read a mail's full server
 * id (session, channel and zone) from the record stored there. Replies are matched to mails by
 * session id alone. Each handler updates the record before it raises its event, so that listeners
 * see the new state.
 */
#include "model/mail/MailNetTask.h"

#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/SendProto.h"
#include "framework/ToastSink.h"
#include "model/item/ItemManager.h"
#include "model/mail/MailDataProxy.h"
#include "model/mail/MailKeys.h"
#include "model/role/CharacterManager.h"
#include "protocol/error_code.pb.h"
#include "protocol/mail.pb.h"

namespace model {

namespace {

// The server's id has three parts, while the model's key is the session id alone; the other two
// must come from the stored record.
void fillId(pb::mail_id& id, const LettleItemVo& vo) {
    id.set_sess_id(vo.id);
    id.set_channel_id(vo.channelId);
    id.set_zone_id(vo.zoneId);
}

void toast(const std::string& text) {
    framework::ToastSink::getInstance().show(text);
}

}  // namespace

MailNetTask::MailNetTask() : framework::IManager("Mail") {
    using framework::Ext;
    using framework::Refusal;
    // A refused fetch says nothing; the others show the code's text, but for a send-back over the day's count,
    // which has its own. The attached changes come first, but for a deletion's, which come between the removals
    // and the toast.
    framework::bindReply(this, &MailNetTask::handleLettleData, Ext::before, Refusal::quiet);
    framework::bindReply(this, &MailNetTask::handleMailReward, Ext::before, Refusal::toast);
    // Midway hands the attached changes to the handler, which has to apply them itself.
    framework::bindReply(this, &MailNetTask::handleDeleteLettle, Ext::midway, Refusal::toast);
    framework::bindReply(this, &MailNetTask::handleOrganizFeedBack, Ext::before, Refusal::handler);
}

void MailNetTask::requestLettleData() {
    framework::sendProto(pb::mail_fetch_req{});
}

void MailNetTask::requestReward(int id) {
    const auto vo = MailDataProxy::getInstance().getLettleItemVoById(id);
    if (!vo) return;
    pb::mail_pick_req request;
    fillId(*request.mutable_id(), *vo);
    framework::sendProto(request);
}

void MailNetTask::requestOrganizFeedBack(int id) {
    const auto vo = MailDataProxy::getInstance().getLettleItemVoById(id);
    if (!vo) return;
    pb::mail_feedback_req request;
    fillId(*request.mutable_id(), *vo);
    framework::sendProto(request);
}

// Sends all ids in one request. An id that the model no longer holds is still sent, with its
// session id alone and the channel and zone unset.
void MailNetTask::requestDeleteLettle(const std::vector<int>& ids) {
    auto& mails = MailDataProxy::getInstance();
    pb::mail_del_req request;
    for (const int id : ids) {
        auto* entry = request.add_ids();
        if (const auto vo = mails.getLettleItemVoById(id))
            fillId(*entry, *vo);
        else
            entry->set_sess_id(id);
    }
    framework::sendProto(request);
}

// Builds a new record for each mail and replaces the one stored under the same id. Mails held
// before but absent from the reply stay in the model.
void MailNetTask::handleLettleData(const pb::mail_fetch_rsp& reply) {
    auto& mails = MailDataProxy::getInstance();
    for (const auto& mail : reply.mails()) {
        auto vo = MailDataProxy::createLettleItemVo();
        vo->id = mail.id().sess_id();
        vo->channelId = mail.id().channel_id();
        vo->zoneId = mail.id().zone_id();
        vo->title = mail.title();
        vo->from = mail.from_name();
        vo->content = mail.content();
        vo->time = mail.send_time();
        // Joins the attachments into one text: 3 of item 101 and 1 of item 205 become
        // "101x3,205x1". The comma goes in only when something stands before it, so a mail without
        // attachments keeps an empty text, which other code reads as having nothing to claim.
        for (const auto& item : mail.items()) {
            if (!vo->reward.empty()) vo->reward += ",";
            vo->reward += std::to_string(item.item_base_id()) + "x" + std::to_string(item.quantity());
        }
        // The read state comes from this device, not from the reply; a mail without a record here
        // starts as UN_READ.
        vo->status = MailDataProxy::storedStatus(vo->id).value_or(LettleType::UN_READ);
        vo->mailType = static_cast<int>(mail.ext().ext_type());
        if (vo->mailType == MailType::Organiz) vo->hasFeedback = static_cast<int>(mail.ext().is_feedback());
        mails.setLettleItemVo(std::move(vo));
    }
    if (!reply.mails().empty()) framework::Notifier::getInstance().dispatchCmd(MailEvent::GETITEM_SUCCESS);
}

// Books the claimed items even when the mail is no longer in the model; only the changes to its
// record depend on finding it.
void MailNetTask::handleMailReward(const pb::mail_pick_rsp& reply) {
    const auto vo = MailDataProxy::getInstance().getLettleItemVoById(reply.id().sess_id());
    if (vo) {
        // The empty reward text marks the mail as claimed and lets getCanCleanItemList offer it
        // for deletion.
        vo->reward.clear();
        vo->status = LettleType::HAS_READ;
    }
    ItemManager::getInstance().addMultiItem(reply.items());
    // A reply without assets leaves the balances alone; reading the missing message would give
    // zeros.
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(MailEvent::MSG_UPDATE_LIST);
    // The local pointer keeps the record alive here even if a listener of the event above dropped
    // it from the model.
    if (vo && vo->mailType == MailType::AutoRemove) bus.dispatchCmd(MailEvent::MSG_CLEAR_ITEM, vo->id);
    toast("Claimed");
}

void MailNetTask::handleOrganizFeedBack(const pb::mail_feedback_rsp& reply) {
    // The day's limit is tested before the general refusal, because it is a refusal code too and
    // would otherwise get the code's ordinary text.
    if (reply.ret() == pb::msg_ret::err_not_enough_num) {
        toast("Can't send gift in return any more today");
        return;
    }
    if (reply.ret() != pb::msg_ret::success) {
        toast(framework::Helper::getErrStr(reply.ret()));
        return;
    }
    // Marks the send-back as done on the held record at once; the next fetch sets it again from
    // the server's is_feedback.
    if (const auto vo = MailDataProxy::getInstance().getLettleItemVoById(reply.id().sess_id())) vo->hasFeedback = 1;
    framework::Notifier::getInstance().dispatchCmd(MailEvent::MSG_UPDATE_LIST);
    toast("Sent back");
}

// Raises one event for each id that the server confirms, and erases nothing from the model itself.
// The changes are applied between these events and the toast.
void MailNetTask::handleDeleteLettle(const pb::mail_del_rsp& reply, framework::AttachedChanges& changes) {
    for (const auto& id : reply.ids())
        framework::Notifier::getInstance().dispatchCmd(MailEvent::MSG_CLEAR_ITEM, id.sess_id());
    changes.apply();
    toast("Successful");
}

}  // namespace model
