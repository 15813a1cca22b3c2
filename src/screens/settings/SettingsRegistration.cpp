// The settings: their snapshot steps, the sound's switches and their windows.

#include "framework/WindowRegistry.h"
#include "framework/sound/AudioEngine.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterManager.h"
#include "model/settings/SettingsKeys.h"
#include "model/settings/SysSettingMgr.h"
#include "protocol/role.pb.h"
#include "screens/Registrations.h"
#include "screens/settings/ChatBlackListView.h"
#include "screens/settings/SystemSettingView.h"

namespace screens {

// Runs as a set-up step: it hands callbacks and window classes to other managers and itself opens
// no window and plays no sound.
void registerSettings(const Registration& /*r*/) {
    using model::SnapshotPlace;
    using model::SysSettingMgr;
    // The lambdas below capture this reference. It names the manager behind getInstance and not a
    // local object, so they can still run after this function has returned.
    auto& settings = SysSettingMgr::getInstance();
    auto& snapshot = model::CharacterManager::getInstance().snapshotSteps();
    snapshot.add(SnapshotPlace::fetchResetTime, "setFetchRestInfoTime",
                 {settings, "fetchResetTime", [&settings](const pb::role_info_rsp& reply) {
                      settings.setFetchRestInfoTime(reply.fetch_reset_info_time());
                  }});
    // Unlike the reset time step, this one takes nothing from the reply; the reply just sets the
    // moment at which the settings are initialised.
    snapshot.add(SnapshotPlace::settings, "initAllSetting",
                 {settings, "initAllSetting", [&settings](const pb::role_info_rsp&) { settings.initAllSetting(); }});
    // The role's energy tells when it is full again; the settings keep the device's notices.
    model::CharacterDataProxy::getInstance().setNoticeFullPhysical(
        {settings, "noticeFullPhysical", [&settings](std::int64_t when) {
             settings.addOneOffNoticeByUnixTime(model::TipsNameList::FULL_PHYS_TIPS, when);
         }});
    // Sound plays by the device settings.
    framework::AudioEngine::getInstance().setSteps({
        .isPlayBgMusic = {&settings, &SysSettingMgr::isPlayBgMusic},
        .isPlaySoundEffect = {&settings, &SysSettingMgr::isPlaySoundEffect},
    });

    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    auto& rows = framework::WindowRegistry::getInstance();
    // The CmdName given here is the key by which WindowCtrl opens the window; the settings window
    // opens the blacklist by the second one.
    rows.add<SystemSettingView>(CmdName::SystemSettingView, ContainerType::right, WinType::second_unfull);
    rows.add<ChatBlackListView>(CmdName::ChatBlackListView, ContainerType::right, WinType::second_unfull);
}

}  // namespace screens
