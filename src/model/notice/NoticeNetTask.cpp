#include "model/notice/NoticeNetTask.h"

#include "bridge/Global.h"
#include "framework/ComSender.h"
#include "framework/HelperErrors.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/ReadReply.h"
#include "framework/SendProto.h"
#include "framework/ToastSink.h"
#include "model/item/ItemManager.h"
#include "model/notice/NoticeDataProxy.h"
#include "model/notice/NoticeKeys.h"
#include "model/role/CharacterManager.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/notice.pb.h"

namespace model {

NoticeNetTask::NoticeNetTask() : framework::IManager("Notice") {
    auto& global = bridge::Global::getInstance();
    global.RegisterNetworkCmd(pb::commandOf<pb::notice_get_rsp>(), {this, &NoticeNetTask::handleNoticeGetReward});
    global.RegisterNetworkCmd(pb::commandOf<pb::notice_readed_rsp>(), {this, &NoticeNetTask::handleReadedNotice});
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

void NoticeNetTask::handleNoticeGetReward(const std::string& bytes) {
    pb::notice_get_rsp reply;
    framework::readReply(bytes, reply);
    auto& notices = NoticeDataProxy::getInstance();
    const auto vo = notices.getNoticeVoById(static_cast<int>(reply.nid()));
    auto& bus = framework::Notifier::getInstance();
    if (reply.ret() == pb::msg_ret::success) {
        if (_dropIcons) _dropIcons(static_cast<int>(reply.nid()));
        if (vo) vo->iteminfos.reset();
        ItemManager::getInstance().addMultiItem(reply.items());
        if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
        framework::ToastSink::getInstance().show("Claimed");
        bus.dispatchCmd(NoticeEvent::CB_UPDATE_GET_REWARD, notices.nowPageIdx);
        framework::ComSender::getInstance().dealExtInfo(reply.ext());
        return;
    }
    if (reply.ret() == pb::msg_ret::err_mail_item_already_picked) {
        if (vo) vo->iteminfos.reset();
        bus.dispatchCmd(NoticeEvent::CB_UPDATE_GET_REWARD, notices.nowPageIdx);
        framework::ToastSink::getInstance().show(framework::Helper::getErrStr(reply.ret()));
        framework::ComSender::getInstance().dealExtInfo(reply.ext());
        return;
    }
    framework::ToastSink::getInstance().show(framework::Helper::getErrStr(reply.ret()));
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
}

void NoticeNetTask::handleReadedNotice(const std::string& bytes) {
    pb::notice_readed_rsp reply;
    framework::readReply(bytes, reply);
    if (reply.ret() == pb::msg_ret::success) {
        framework::ComSender::getInstance().dealExtInfo(reply.ext());
        return;
    }
    framework::cclog("notice read mark refused: %s", framework::Helper::getErrStr(reply.ret()));
}

}  // namespace model
