#include "model/guide/GuideNetTask.h"

#include <algorithm>
#include <cmath>

#include "framework/ComSender.h"
#include "framework/HelperErrors.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/SendProto.h"
#include "framework/TimerManager.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/guide.pb.h"

namespace model {

GuideNetTask::GuideNetTask() {
    // Each handler logs its reply, a refusal with the code's text: nothing is shown and nothing is sent again. An
    // accepted record's attached changes come after its steps.
    framework::bindReply(this, &GuideNetTask::handleRecordGuideId, framework::Ext::after, framework::Refusal::handler);
    framework::bindReply(this, &GuideNetTask::handleRecordPlotId, framework::Ext::after, framework::Refusal::handler);
    framework::Notifier::getInstance().regist(GuideEvent::ShowResuleView,
                                              framework::Notifier::Stays<void>{this, &GuideNetTask::onShowResultView});
}

void GuideNetTask::requestRecordGuideId(int stepId) {
    framework::cclog("-----------------------requestRecordGuideId------------------------%d", stepId);
    queue({pb::commandOf<pb::guide_info_rep>(), stepId});
}

void GuideNetTask::requestRecordPlotId(int id) {
    framework::cclog("-----------------------requestRecordPlotId------------------------%d", id);
    queue({pb::commandOf<pb::guide_plot_req>(), id});
}

void GuideNetTask::queue(Record record) {
    auto& sender = framework::ComSender::getInstance();
    // The same record again while it waits, or right after it went out, adds nothing.
    if (std::find(_pending.begin(), _pending.end(), record) != _pending.end()) return;
    if (_pending.empty() && record == _lastSent && sender.repeatGuardLeft(record.command) > 0) return;
    _pending.push_back(record);
    flush();
}

void GuideNetTask::flush() {
    auto& sender = framework::ComSender::getInstance();
    while (!_pending.empty()) {
        const Record record = _pending.front();
        const double left = sender.repeatGuardLeft(record.command);
        if (left > 0) {
            // One millisecond past the guard, so that the frame that fires the timer finds it passed.
            const int ms = static_cast<int>(std::ceil(left * 1000)) + 1;
            framework::TimerManager::getInstance().addTimer(ms, {this, &GuideNetTask::flush});
            return;
        }
        _pending.pop_front();
        _lastSent = record;
        if (record.command == pb::commandOf<pb::guide_info_rep>()) {
            pb::guide_info_rep request;
            request.set_id(static_cast<std::uint32_t>(record.id));
            framework::sendProto(request);
        } else {
            pb::guide_plot_req request;
            request.set_id(static_cast<std::uint32_t>(record.id));
            framework::sendProto(request);
        }
    }
}

void GuideNetTask::handleRecordGuideId(const pb::guide_info_rsp& reply) {
    framework::cclog("---------------------handleRecordGuideId----------------------%d", reply.ret());
    if (reply.ret() != pb::msg_ret::success) {
        // Only logged: nothing is shown and nothing is sent again.
        framework::cclog("Error handleRecordGuideId%s", framework::Helper::getErrStr(reply.ret()));
        return;
    }
    if (auto* step = GuideDataProxy::getInstance().getMainTutorialVoById(static_cast<int>(reply.id())))
        step->hasExecute = 1;
}

void GuideNetTask::handleRecordPlotId(const pb::guide_plot_rsp& reply) {
    framework::cclog("---------------------handleRecordPlotId----------------------%d", reply.ret());
    if (reply.ret() != pb::msg_ret::success) {
        framework::cclog("Error handleRecordPlotId%s", framework::Helper::getErrStr(reply.ret()));
    }
}

void GuideNetTask::onShowResultView() {
    _steps.showBattleResult();
}

}  // namespace model
