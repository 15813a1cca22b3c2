/*
 * Drives the hot update from the version check to either the login or a restart. The check leads
 * to a decision that depends on the versions and the network, and only then does the download
 * start. From there two things run side by side: a repeating poll reads the progress figures from
 * the bridge and paints them on the login layer, and native callbacks report the end or an error.
 * Success, failure and retry all finish in the same restart, which stops the repeating actions
 * before it disposes of the layer they draw on.
 */
#include "screens/login/UpdateScene.h"

#include <charconv>
#include <cstdio>

#include "base/Log.h"
#include "bridge/Global.h"
#include "bridge/NativeCommands.h"
#include "bridge/Platform.h"
#include "bridge/UserDefault.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widget.h"
#include "framework/DisplayUtil.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameRandom.h"
#include "framework/Notifier.h"
#include "framework/SceneCtrl.h"
#include "framework/Timer.h"
#include "framework/TimerManager.h"
#include "model/core/LoginKeys.h"
#include "model/login/LoginCfg.h"
#include "model/login/LoginNetTask.h"
#include "model/login/SdkChannelMgr.h"
#include "screens/login/LoginScene.h"

namespace screens {

namespace {

constexpr const char* kVersionFile = "/version.htm";
// Read twice: before the update as the installed version, and after it to see whether the new
// version has taken hold.
constexpr const char* kUpdateSceneVersionKey = "current-version-code";
constexpr const char* kUpdateTitle = "Update";
constexpr const char* kRetryTitle = "Retry";
constexpr const char* kOldVersion = "This is an old version, need to update \n\n (Tap to exit game)";
constexpr const char* kNotOnWifi =
    "Update %s, you are not connected to WiFi\nConfirm update? \n\n (Tap to cancel and exit game)";
constexpr const char* kUpdating = "Updating:  %s/%s";
constexpr const char* kDecompressing = "Decompressing...";
constexpr const char* kInitializing = "Decompressed, now Initializing (please wait)...";
constexpr const char* kUpdateFailed = "Update failed, please retry";
constexpr const char* kCannotCreate = "Unable to create file, please retry .";
constexpr const char* kTroublesome = "Your connection is troublesome, please retry";
constexpr double kPollSeconds = 0.3;
constexpr double kWanderSeconds = 0.08;
constexpr int kWanderStepMax = 30;
constexpr int kWholePercent = 100;
constexpr std::int64_t kKiB = 1024;
constexpr std::int64_t kMiB = kKiB * 1024;
constexpr int kLoadingPanelZ = 5;

// The scene that the native callbacks of this run belong to.
class CurrentUpdateScene : public base::Singleton<CurrentUpdateScene> {
    friend base::Singleton<CurrentUpdateScene>;
    CurrentUpdateScene() = default;

public:
    // Held weakly, so this run-long singleton does not keep a finished scene alive.
    std::weak_ptr<UpdateScene> scene;
};

// Replaces only the first placeholder, so a format with two needs two calls. A text without one
// comes back unchanged.
std::string fill(const char* format, const std::string& value) {
    std::string text = format;
    if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

// The first dot-separated part of a version as a number; nothing when it does not read as one.
std::optional<long long> leadingPart(const std::string& version) {
    // Without a dot, find gives npos and the whole string is taken.
    const std::string first = version.substr(0, version.find('.'));
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(first.data(), first.data() + first.size(), value);
    // The part must be a number from end to end: "2.0.1" gives 2, while "v2.0", an empty string or
    // a number too large for long long gives nothing.
    if (first.empty() || ec != std::errc() || ptr != first.data() + first.size()) return std::nullopt;
    return value;
}

// Must run before the manager's checkUpdate, which relies on the version file's address set here.
// Both callers do so.
void prepareAssetsManager() {
    auto& global = bridge::Global::getInstance();
    auto& manager = global.getAssetsMgr();
    manager.setConnectionTimeout(UpdateScene::kConnectionTimeout);
    const std::string url = global.getCurUpdatePath() + kVersionFile;
    manager.setVersionFileUrl(url);
    base::log::info("update_path={}", url);
}

}  // namespace

void benginLogin() {
    // The update scene stays behind the login while it fades out, and the scene controller keeps it; its layer
    // must not go on answering the login phase's toasts, overlay and boxes beside the login's own.
    if (auto* scene = UpdateScene::current()) scene->loginLayer()->removeNotifier();
    // The timers and the display metrics are set up before the scene change is asked for, so the
    // login scene starts with them in place.
    framework::Timer::getInstance().init();
    framework::TimerManager::getInstance().start();
    framework::DisplayUtil::getInstance().init();
    framework::SceneCtrl::getInstance().goToScene(CmdName::LOGIN_SCENE);
    // The socket handler is bound to the login task, not to the update scene, which is on its way
    // out at this point.
    auto& task = model::LoginNetTask::getInstance();
    bridge::Global::getInstance().RegisterCmdWithParas(bridge::NativeCmd::ERR_SOCKET,
                                                       {&task, &model::LoginNetTask::handleSocketErr});
}

// The scene is published as the current one only after build has finished, so a half-built scene
// cannot be reached through current().
std::shared_ptr<UpdateScene> UpdateScene::create() {
    std::shared_ptr<UpdateScene> scene(new UpdateScene());
    scene->build();
    CurrentUpdateScene::getInstance().scene = scene;
    return scene;
}

// Gives null once the scene is gone. The temporary lock ends with this call, so the pointer does
// not keep the scene alive and should be used at once, not stored.
UpdateScene* UpdateScene::current() {
    return CurrentUpdateScene::getInstance().scene.lock().get();
}

UpdateScene::~UpdateScene() = default;

void UpdateScene::build() {
    _loginScene = LoginScene::create(model::LoginCfg::Update);
    addChild(_loginScene);
    auto opening = _loginScene->getPanelByName("panel_opening");
    opening->setEnabled(false);
    _loginScene->showPanel("panel_loading");
    _loginScene->getPanelByName("panel_loading")->setLocalZOrder(kLoadingPanelZ);
    _loginScene->setProgLoadingTxt("");
    // Registered at build time, ahead of any download, so an error can be reported from the first
    // step on. The completion callback, in contrast, is registered only when a download starts.
    bridge::Global::getInstance().RegisterCmdWithParas(bridge::NativeCmd::hero_update_error,
                                                       {this, &UpdateScene::heroUpdateError});
    // The channel bridge listens from here on, so that a quit request is heard in this scene too.
    model::SdkChannelMgr::getInstance();
}

// Needs no scene, so it can decide whether to open one. It keeps no result: a checkUpdate that
// follows asks the manager a second time.
bool UpdateScene::staticCheckIsUpdate() {
    prepareAssetsManager();
    return bridge::Global::getInstance().getAssetsMgr().checkUpdate();
}

void UpdateScene::checkUpdate() {
    prepareAssetsManager();
    if (bridge::Global::getInstance().getAssetsMgr().checkUpdate()) {
        dealVersionUpdate();
    } else {
        benginLogin();
    }
}

// The division by 1000.0 keeps fractions of a second: 1500 ms becomes a delay of 1.5 s.
void UpdateScene::checkUpdateAfter(int ms) {
    runAction(engine::action::sequence(
        {engine::action::delay(ms / 1000.0), engine::action::call([this] { checkUpdate(); })}));
}

std::string UpdateScene::sizeText(std::int64_t bytes) {
    char text[32];
    if (bytes >= kMiB) {
        std::snprintf(text, sizeof text, "%.1fM", static_cast<double>(bytes) / kMiB);
    } else {
        // Integer division drops the remainder: 1536 bytes read "1kb" and 500 bytes "0kb". In this
        // branch the quotient is at most 1023, so the cast to int loses nothing.
        std::snprintf(text, sizeof text, "%dkb", static_cast<int>(bytes / kKiB));
    }
    return text;
}

// Only the first parts count: 1.9 against 2.0 needs a new package, 1.9 against 1.10 does not. If
// either version cannot be read, an unset installed one included, the answer is no and the hot
// update goes ahead.
bool UpdateScene::needsNewPackage(const std::string& installed, const std::string& server) {
    const auto mine = leadingPart(installed);
    const auto theirs = leadingPart(server);
    return mine && theirs && *mine < *theirs;
}

void UpdateScene::dealVersionUpdate() {
    auto& global = bridge::Global::getInstance();
    // Set before the branches because both the mobile network question and the poll's progress
    // text use it as the total.
    _sizeText = sizeText(global.getZipSize());
    const std::string installed = bridge::UserDefault::getStringForKey(kUpdateSceneVersionKey);
    if (needsNewPackage(installed, global.getSrvVersion())) {
        // Kept in a member because the box's callback takes no arguments and reads it when the
        // button is pressed. A channel without a package address goes on to the login with the
        // installed version.
        _apkUrl = global.getApkUrl(model::SdkChannelMgr::getInstance().getSdkPlatform());
        if (_apkUrl.empty()) {
            benginLogin();
            return;
        }
        showBox(kOldVersion, kUpdateTitle, true, &UpdateScene::downloadPackage, &UpdateScene::quitGame);
        return;
    }
    // Only Wi-Fi starts the download unasked; every other network state leads to the question
    // below.
    if (global.getNetWorkState() == static_cast<int>(bridge::NetWorkState::WIFI)) {
        starUpdate();
        return;
    }
    showBox(fill(kNotOnWifi, _sizeText), kUpdateTitle, true, &UpdateScene::starUpdate, &UpdateScene::quitGame);
}

// The completion callback and the storage directory have to be in place before update() is called,
// since the manager reports to the one and writes to the other.
void UpdateScene::starUpdate() {
    auto& global = bridge::Global::getInstance();
    auto& manager = global.getAssetsMgr();
    manager.setConnectionTimeout(kConnectionTimeout);
    global.RegisterCmdWithParas(bridge::NativeCmd::update_comp, {this, &UpdateScene::updateComp});
    global.createDownDir();
    manager.setStoragePath(global.getDownDir());
    manager.update();
    // The poll gets a node of its own, so restart can stop it without touching the scene's other
    // actions. A second call finds the node and adds no second poll. The delay comes first in the
    // sequence, so the first reading is taken after 0.3 s.
    if (!_poller) {
        _poller = engine::Node::create();
        _poller->setName("update_poll");
        addChild(_poller);
        _poller->runAction(engine::action::forever(
            engine::action::sequence({engine::action::delay(kPollSeconds), engine::action::call([this] { poll(); })})));
    }
}

void UpdateScene::poll() {
    auto& global = bridge::Global::getInstance();
    const int percent = global.getDownPerc();
    // From 100 per cent on, the bar changes its meaning from download to unpacking. The wandering
    // bar has to stop first, as it would go on writing its own values over the unpacking progress.
    // While both unpacking figures are still 0, the bar shows full.
    if (percent >= kWholePercent) {
        stopWanderingBar();
        _loginScene->updateProgloading(global.getCurUnzip(), global.getTotalUnzip());
        _loginScene->setProgLoadingTxt(kDecompressing);
        return;
    }
    const std::int64_t size = global.getZipSize();
    // The limit is inclusive: a package of exactly 10485760 bytes already gets the wandering bar.
    // The text below still shows the real amounts.
    if (size >= kBigPackage) {
        startWanderingBar();
    } else {
        _loginScene->updateProgloading(percent, kWholePercent);
    }
    // Multiplied before dividing, in 64 bits, so small percentages are not rounded away. For
    // 5242880 bytes at 50 per cent this gives 2621440, shown as "2.5M/5.0M" after the two fills.
    const std::string done = sizeText(size * percent / kWholePercent);
    std::string text = fill(kUpdating, done);
    text = fill(text.c_str(), _sizeText);
    _loginScene->setProgLoadingTxt(text);
}

// The poll calls this at every tick of a big download; the flag lets only the first call create
// the node.
void UpdateScene::startWanderingBar() {
    if (_wandering) return;
    _wandering = true;
    _wanderer = engine::Node::create();
    addChild(_wanderer);
    _wanderer->runAction(engine::action::forever(engine::action::sequence(
        {engine::action::delay(kWanderSeconds), engine::action::call([this] {
             // Moves on by a random step and starts over past the end: 90 plus 25 is 115 and
             // becomes 0, while exactly 100 is still shown as a full bar.
             _wanderValue +=
                 static_cast<int>(framework::GameRandom::getInstance().generator().between(1, kWanderStepMax));
             if (_wanderValue > kWholePercent) _wanderValue = 0;
             _loginScene->updateProgloading(_wanderValue, kWholePercent);
         })})));
}

// Does nothing when no bar is wandering, so the poll and restart can call it without checking.
// Taking the node off the scene ends its repeating action.
void UpdateScene::stopWanderingBar() {
    if (!_wandering) return;
    _wandering = false;
    if (_wanderer) _wanderer->removeFromParent();
    _wanderer.reset();
}

// The callback's text is not used. Whether the update worked is judged by the stored version,
// which must now equal the server's as a string.
void UpdateScene::updateComp(const std::string& /*text*/) {
    auto& global = bridge::Global::getInstance();
    global.UnregisterCmdWithParas(bridge::NativeCmd::update_comp, {this, &UpdateScene::updateComp});
    _loginScene->setProgLoadingTxt(kInitializing);
    if (bridge::UserDefault::getStringForKey(kUpdateSceneVersionKey) == global.getSrvVersion()) {
        restart();
        return;
    }
    showBox(kUpdateFailed, kRetryTitle, false, &UpdateScene::restart, nullptr);
}

// The kinds are compared by content, and a kind that is neither of the two is ignored without a
// message.
void UpdateScene::heroUpdateError(const std::string& kind) {
    if (kind == UpdateHelper::can_not_create_file) {
        showBox(kCannotCreate, kRetryTitle, false, &UpdateScene::restart, nullptr);
    } else if (kind == UpdateHelper::net_work_err) {
        showBox(kTroublesome, kRetryTitle, false, &UpdateScene::restart, nullptr);
    }
}

// The poll and the wandering bar both write to the login layer, so they are stopped before it is
// disposed of. Only then does the scene controller start the login over.
void UpdateScene::restart() {
    if (_poller) _poller->stopAllActions();
    stopWanderingBar();
    _loginScene->dispose();
    framework::SceneCtrl::getInstance().reLogin();
}

void UpdateScene::downloadPackage() {
    bridge::Global::getInstance().downLoadApk(_apkUrl);
}

void UpdateScene::quitGame() {
    bridge::Global::getInstance().quitGame();
}

// The box travels as an event and is shown by whichever layer listens for it, so the login layer
// must still have its registrations. A null handler leaves that callback empty, as the one-button
// boxes do for cancel.
void UpdateScene::showBox(const std::string& text, const std::string& okTitle, bool twoButtons,
                          void (UpdateScene::*onOk)(), void (UpdateScene::*onCancel)()) {
    model::LoginMsgBox box;
    box.box.txt = text;
    box.box.okBtnName = okTitle;
    if (onOk) box.box.okFunc = {this, onOk};
    if (onCancel) box.box.cancelFunc = {this, onCancel};
    box.is_double_btn = twoButtons;
    framework::Notifier::getInstance().dispatchCmd(LoginEvent::SHOW_MSGBOX, box);
}

}  // namespace screens
