#pragma once
// The hot-update scene: it asks the update host whether a newer version is out, asks the player where needed
// (a new installation, or a download over a mobile network), shows the download's and the unpacking's progress
// on the login screen's loading panel, and restarts the game when the new files are in. With nothing to update
// it goes on to the login.
//
//   if (UpdateScene::staticCheckIsUpdate()) { ...goToScene(CmdName::UpdateScene)...;
//   UpdateScene::current()->checkUpdate(); }

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"

namespace screens {

class LoginScene;

// The error kinds of "hero_update_error".
namespace UpdateHelper {
inline constexpr const char* can_not_create_file = "can_not_create_file";
inline constexpr const char* net_work_err = "net_work_err";
}  // namespace UpdateHelper

// Moves on to the login: the timers, the screen metrics, the login scene and the socket error's handler.
void benginLogin();

class UpdateScene : public engine::Scene {
public:
    // Packages from this size on get a wandering bar instead of their download's per cent.
    static constexpr std::int64_t kBigPackage = 10485760;
    static constexpr int kConnectionTimeout = 10;

    static std::shared_ptr<UpdateScene> create();
    ~UpdateScene() override;
    // The update scene last created while it is alive; the native callbacks reach it through the bridge.
    [[nodiscard]] static UpdateScene* current();

    // Whether the update host announces a newer version.
    [[nodiscard]] static bool staticCheckIsUpdate();
    // The same check, then the login (nothing newer) or the version decision.
    void checkUpdate();
    // checkUpdate, after ms of the game's time.
    void checkUpdateAfter(int ms);
    void dealVersionUpdate();
    void starUpdate();

    // The native callbacks.
    void updateComp(const std::string& text);
    void heroUpdateError(const std::string& kind);

    [[nodiscard]] const std::shared_ptr<LoginScene>& loginLayer() const { return _loginScene; }

    // "1.0M" from 1 MiB on, else whole KiB ("1023kb").
    [[nodiscard]] static std::string sizeText(std::int64_t bytes);
    // Whether only a new installation can bring the installed version to the server's: its first part is behind.
    [[nodiscard]] static bool needsNewPackage(const std::string& installed, const std::string& server);

private:
    UpdateScene() = default;
    void build();
    void poll();
    void startWanderingBar();
    void stopWanderingBar();
    void restart();
    void showBox(const std::string& text, const std::string& okTitle, bool twoButtons, void (UpdateScene::*onOk)(),
                 void (UpdateScene::*onCancel)());
    void downloadPackage();
    void quitGame();

    std::shared_ptr<LoginScene> _loginScene;
    std::shared_ptr<engine::Node> _poller;
    std::shared_ptr<engine::Node> _wanderer;
    std::string _sizeText;
    std::string _apkUrl;
    bool _wandering = false;
    int _wanderValue = 0;
};

}  // namespace screens
