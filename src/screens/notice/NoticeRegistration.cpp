// The notices: those of the role snapshot and of the attached news, and the notice window.

#include "framework/ComSender.h"
#include "framework/WindowRegistry.h"
#include "model/notice/NoticeDataProxy.h"
#include "model/notice/NoticeKeys.h"
#include "model/role/CharacterManager.h"
#include "protocol/common.pb.h"
#include "protocol/role.pb.h"
#include "screens/Registrations.h"
#include "screens/common/RegistrationOwner.h"
#include "screens/notice/NoticeScene.h"

namespace screens {

// Connects the notice model to its two sources, the role snapshot and the attached news, and
// registers the window under its command name. The lambdas look the model up only when they run,
// so registering touches no notice data.
void registerNotice(const Registration& /*r*/) {
    auto& owner = RegistrationOwner::getInstance();
    model::CharacterManager::getInstance().snapshotSteps().add(
        model::SnapshotPlace::notices, "makeNoticeBySvr",
        {owner, "notices", [](const pb::role_info_rsp& reply) {
             // The snapshot's list is handed on even when it is empty, and no pop-up check follows
             // it here.
             model::NoticeDataProxy::getInstance().makeNoticeBySvr(reply.notice_info().notices());
         }});
    framework::ComSender::getInstance().extSteps().add(framework::ExtPlace::notify_notices, "makeNoticeBySvr",
                                                       {owner, "noticeNews", [](const pb::ext_info& ext) {
                                                            const auto& notify = ext.notify_info();
                                                            // News without a filled notify part, or with no
                                                            // notices in it, ends here, so an empty list neither
                                                            // reaches the model nor starts a pop-up check.
                                                            if (notify.is_filled() <= 0 || notify.notices().empty())
                                                                return;
                                                            auto& notices = model::NoticeDataProxy::getInstance();
                                                            // The notices go into the model first, so that the
                                                            // pop-up check runs with the new ones in place.
                                                            notices.makeNoticeBySvr(notify.notices());
                                                            notices.checkPopNotice();
                                                        }});

    using framework::ContainerType;
    using framework::WindowHelper::OpenType;
    using framework::WindowHelper::WinType;
    framework::WindowRegistry::getInstance().add<NoticeScene>(CmdName::Notice_Scene, ContainerType::right,
                                                              WinType::second_unfull, OpenType::wait);
}

}  // namespace screens
