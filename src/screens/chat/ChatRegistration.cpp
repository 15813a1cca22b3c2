// Chat: the chat areas with unread lines at login and in the attached news, and the chat window.

#include "framework/ComSender.h"
#include "framework/WindowRegistry.h"
#include "model/chat/ChatDataProxy.h"
#include "model/chat/ChatKeys.h"
#include "model/chat/ChatNetTask.h"
#include "model/role/CharacterManager.h"
#include "protocol/common.pb.h"
#include "protocol/common_2.pb.h"
#include "protocol/role.pb.h"
#include "screens/Registrations.h"
#include "screens/chat/ChatScene.h"
#include "screens/common/RegistrationOwner.h"

namespace screens {

// Connects chat to the role data, to the news attached to answers and to the window registry. The
// handlers run later, when their step comes up, and fetch their singletons only then. They belong
// to RegistrationOwner and hold no chat window, so they do not depend on one being there.
void registerChat(const Registration& /*r*/) {
    auto& role = model::CharacterManager::getInstance();
    role.baseInfoSteps().add(model::BaseInfoPlace::chatTips, "makeChatNewTips",
                             {RegistrationOwner::getInstance(), "chatTips", [](const pb::role_info_base& base) {
                                  const auto& areas = base.green().new_chats();
                                  model::ChatDataProxy::getInstance().makeChatNewTips({areas.begin(), areas.end()});
                              }});
    auto& ext = framework::ComSender::getInstance().extSteps();
    // This step and the next read the same notify_info, one for chat and one for the GM. Each
    // passes over an info that is not filled, so an empty message is not taken for news.
    ext.add(framework::ExtPlace::notify_chat, "makeChatNewTips",
            {RegistrationOwner::getInstance(), "chatNews", [](const pb::ext_info& info) {
                 if (info.notify_info().is_filled() > 0)
                     model::ChatNetTask::getInstance().applyExtChat(info.notify_info());
             }});
    ext.add(framework::ExtPlace::notify_gm, "getChatNews",
            {RegistrationOwner::getInstance(), "gmNews", [](const pb::ext_info& info) {
                 if (info.notify_info().is_filled() > 0)
                     model::ChatNetTask::getInstance().applyExtGm(info.notify_info());
             }});

    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    // These are the full window's values; ChatScene::open sets both again at each opening, to
    // right and second_unfull for the dialog.
    framework::WindowRegistry::getInstance().add<ChatScene>(CmdName::Chat_View, ContainerType::left,
                                                            WinType::second_full);
}

}  // namespace screens
