#include "app/Wiring.h"

#include <memory>
#include <string>

#include "app/Boot.h"
#include "app/Client.h"
#include "app/Features.h"
#include "app/WindowWiring.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "engine/scene/Scene.h"
#include "framework/Alert.h"
#include "framework/ComResMgr.h"
#include "framework/ComSender.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameLayerMgr.h"
#include "framework/GmManager.h"
#include "framework/HelperErrors.h"
#include "framework/MsgBoxParams.h"
#include "framework/SceneCtrl.h"
#include "framework/ServerTimerManager.h"
#include "framework/SpecialErrCodeMgr.h"
#include "framework/Timer.h"
#include "framework/TimerManager.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/EffectManager.h"
#include "framework/sound/SoundLocalReader.h"
#include "model/login/LoginCfg.h"
#include "model/role/CharacterManager.h"
#include "screens/battle/BattleSceneRunner.h"
#include "screens/console/GmView.h"
#include "screens/login/LoginScene.h"
#include "screens/login/SceneInit.h"
#include "screens/login/UpdateScene.h"

namespace app {

namespace {

// The owner of the wiring's own callbacks: it lives as long as the run of the game that it wires.
class GameWiring : public base::Singleton<GameWiring>, public base::Owner {
    friend base::Singleton<GameWiring>;
    GameWiring() = default;

public:
    Client* client = nullptr;

    void toast(const std::string& text) { framework::Alert::show(text); }
    void heartbeatRefused(int code) {
        // The text is not shown: only the special codes' repair or forced re-login acts.
        (void)framework::Helper::getErrStr(code);
    }
    void closeAllWin() { framework::WindowCtrl::getInstance().closeAllWin(); }
    void showSingleButtonBox(const std::string& text, const base::Callback<void()>& onOk) {
        framework::WindowCtrl::getInstance().open(CmdName::Comm_MsgBox,
                                                  {.txt = text, .okFunc = onOk, .isSingleBtn = 1});
    }
    void reLogin() { framework::SceneCtrl::getInstance().reLogin(); }
    void restart() { client->requestRestart(); }
    std::shared_ptr<engine::Scene> createLoginScene() {
        auto scene = engine::Scene::create();
        scene->addChild(screens::LoginScene::create(model::LoginCfg::Normal));
        return scene;
    }
    void disposeLoginLayer() {
        if (auto login = screens::LoginScene::getInstance()) login->dispose();
    }
    // The developer console of a development build, above every layer of the main scene (once per run).
    void createGmView() {
        if (console.lock()) return;
        auto view = screens::GmView::create();
        console = view;
        framework::GameLayerMgr::getInstance().getMainScene()->addChild(view, framework::kConsoleZOrder);
    }
    void reportTimerError(const std::string& text) { framework::GmManager::getInstance().addErrorInfo(text); }

    std::weak_ptr<screens::GmView> console;
    std::shared_ptr<engine::Scene> createUpdateScene() { return screens::UpdateScene::create(); }
};

}  // namespace

void wireGame(Client& client) {
    auto& wiring = GameWiring::getInstance();
    wiring.client = &client;

    // Time: the client's clock for the server clock and the sender's repeat guard; then both timer services.
    framework::ServerTimerManager::getInstance().useClock(client.clock());
    framework::ComSender::getInstance().useClock(client.clock());
    framework::Timer::getInstance().init();
    framework::TimerManager::getInstance().start();
    framework::TimerManager::getInstance().setErrorListener({&wiring, &GameWiring::reportTimerError});
    // Made now, so that its minute purge of unused textures runs from the start.
    framework::ComResMgr::getInstance();

    framework::ToastSink::getInstance().setShow({&wiring, &GameWiring::toast});
    wireWindows();
    // Every feature's steps, hooks and window rows. Made before the battle's wiring, so that the models that a
    // battle's teardown reaches outlive it.
    registerFeatures(client.clock());
    // The battle manager's battles are shown on the battle scene from here on. What a battle's teardown reaches
    // is made first, so that a battle still shown when the run ends is taken down before any of it.
    screens::wireBattle();

    // The sender's hooks and the special codes' own: the game-started flag, the refused heartbeat; close every
    // window, ask with a one-button box, restart.
    auto& sender = framework::ComSender::getInstance();
    auto& role = model::CharacterManager::getInstance();
    sender.setSteps({
        .isGameStarted = {&role, &model::CharacterManager::gameStarted},
        .heartbeatRefused = {&wiring, &GameWiring::heartbeatRefused},
    });
    framework::SpecialErrCodeMgr::getInstance().setSteps({
        .closeAllWin = {&wiring, &GameWiring::closeAllWin},
        .showSingleButtonBox = {&wiring, &GameWiring::showSingleButtonBox},
        .reLogin = {&wiring, &GameWiring::reLogin},
    });

    // The sound table is read as the login scene is built, and the effect table here, until the loading panel's
    // steps read it.
    framework::SoundLocalReader::getInstance().loadInProxy();
    framework::EffectManager::getInstance().parseEffectData();

    // The entry into the main scene: the HUD and the town come with the first role snapshot.
    auto& sceneInit = screens::SceneInit::getInstance();
    sceneInit.setSteps({
        .createMainUI = {wiring, "createHud", [] { createHud(); }},
        .createMainScene = {wiring, "createTown", [] { createTown(); }},
        .delayAction = {wiring, "townDelayAction", [] { townDelayAction(); }},
        .createGmView = {&wiring, &GameWiring::createGmView},
    });
    framework::SceneCtrl::getInstance().setSteps({
        .isGameStarted = {&role, &model::CharacterManager::gameStarted},
        .reqRoleInitReq = {&sceneInit, &screens::SceneInit::reqRoleInitReq},
        .createLoginScene = {&wiring, &GameWiring::createLoginScene},
        .disposeLoginLayer = {&wiring, &GameWiring::disposeLoginLayer},
        .createUpdateScene = {&wiring, &GameWiring::createUpdateScene},
        .restart = {&wiring, &GameWiring::restart},
    });

    // The boot: the update check, the first scene (the update scene or the channel splash, then the login), and then
    // the network's state: the socket error's "Retry" box and the busy overlay.
    Main_Win(client);
}

}  // namespace app
