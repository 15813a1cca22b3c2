#include "app/Boot.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>

#include "app/Client.h"
#include "base/Log.h"
#include "bridge/Global.h"
#include "bridge/NativeCommands.h"
#include "bridge/Platform.h"
#include "framework/DisplayUtil.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameRandom.h"
#include "framework/Notifier.h"
#include "framework/SceneCtrl.h"
#include "framework/Timer.h"
#include "framework/TimerManager.h"
#include "model/login/LoginNetTask.h"
#include "model/settings/SysSettingMgr.h"
#include "screens/login/ChannelScene.h"
#include "screens/login/UpdateScene.h"

namespace app {

namespace {

constexpr std::size_t kSeedDigits = 6;
// An offline device sees the update scene, whose check starts this long after it is shown.
constexpr int kOfflineCheckDelayMs = 120;
constexpr std::size_t kBannerWidth = 40;

// The first scene when no update is due: the channel splash, run as the first scene or replacing the one that a
// restart left.
void showChannelScene() {
    screens::ChannelScene::show();
}

// The network's state: the socket error's "Retry" box and the busy overlay.
void registerNetworkCommands() {
    auto& global = bridge::Global::getInstance();
    auto& task = model::LoginNetTask::getInstance();
    global.RegisterCmdWithParas(bridge::NativeCmd::ERR_SOCKET, {&task, &model::LoginNetTask::handleSocketErr});
    global.RegisterCmdWithParas(bridge::NativeCmd::ShowLoadingStatus,
                                {&task, &model::LoginNetTask::handleLoadingStatus});
}

void reportBootError(const std::string& message, const std::string& trace) {
    const std::string banner(kBannerWidth, '-');
    base::log::error("{}", banner);
    base::log::error("[script error] {}", message);
    base::log::error("{}", trace);
    base::log::error("{}", banner);
    framework::Notifier::getInstance().dispatchCmd(CmdName::ADD_LOG_INFO, "E:" + message + "\n" + trace);
}

}  // namespace

std::uint64_t seedFromTime(std::int64_t seconds) {
    std::string digits = std::to_string(seconds < 0 ? -seconds : seconds);
    std::reverse(digits.begin(), digits.end());
    digits.resize(std::min(digits.size(), kSeedDigits));
    return std::stoull(digits);
}

void gameStar() {
    framework::Timer::getInstance().init();
    framework::TimerManager::getInstance().start();
    framework::DisplayUtil::getInstance().init();
    model::SysSettingMgr::getInstance().initAllSetting();

    auto& global = bridge::Global::getInstance();
    // The desktop build never updates itself.
    const bool updates =
        global.getTargetPlatform() != static_cast<int>(bridge::TargetPlatForms::WIN32) && global.isNeedUpdate();
    if (updates && global.getNetWorkState() == static_cast<int>(bridge::NetWorkState::disconnect)) {
        framework::SceneCtrl::getInstance().goToScene(CmdName::UpdateScene);
        if (auto* scene = screens::UpdateScene::current()) scene->checkUpdateAfter(kOfflineCheckDelayMs);
    } else if (updates && screens::UpdateScene::staticCheckIsUpdate()) {
        framework::SceneCtrl::getInstance().goToScene(CmdName::UpdateScene);
        if (auto* scene = screens::UpdateScene::current()) scene->checkUpdate();
    } else {
        showChannelScene();
    }
    registerNetworkCommands();
}

void Main_Win(Client& client) {
    try {
        // The collector settings of the boot have no counterpart here: memory is owned, not collected. The frame
        // statistics overlay does not exist outside developer tools, and the design size of 960 by 640 with an
        // exact fit is the engine's own.
        framework::GameRandom::getInstance().seed(seedFromTime(client.clock().wallMs() / 1000));
        gameStar();
    } catch (const std::exception& error) {
        reportBootError(error.what(), std::string("in the boot, a ") + typeid(error).name() + " was thrown");
    }
}

}  // namespace app
