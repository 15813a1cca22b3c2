#include "framework/SceneCtrl.h"

#include "base/LiteralTable.h"
#include "bridge/Global.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/ComResMgr.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameLayerMgr.h"
#include "framework/HelperLiteral.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/Timer.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"

namespace framework {

namespace {

// The login scene fades in when it replaces another scene.
constexpr double kLoginFadeSeconds = 1;

// The login screen's art, freed once the player has gone on from it.
constexpr const char* kLoginSheets[] = {"ui/login/login.plist", "ui/login/ZoneItem0.plist"};
// The company picture of the channel splash and the login backdrop, by the asset paths that they are loaded from
// (the texture cache knows them by those paths, so bare file names would remove nothing).
constexpr const char* kLoginTextures[] = {"ui/login/img_company.png", "ui/login/resource/img/login_bg.jpg"};

}  // namespace

SceneCtrl::ScenePtr SceneCtrl::goToScene(const SceneKey& key) {
    const bool toMain = key == CmdName::MAIN_SCENE;
    const bool toLogin = key == CmdName::LOGIN_SCENE;
    if (toMain && !(_steps.isGameStarted && _steps.isGameStarted())) {
        // The gate: the main scene waits for the role snapshot, which start-up asks for now.
        Notifier::getInstance().regist(CmdName::GameStar, {this, &SceneCtrl::onGameStar});
        _steps.reqRoleInitReq();
        return nullptr;
    }
    if (_currentSceneName == CmdName::LOGIN_SCENE.name) _steps.disposeLoginLayer();
    _currentSceneName = std::string(key.name);

    ScenePtr scene;
    if (auto kept = sceneDic.find(key.name); kept != sceneDic.end()) {
        cclog("have this scene -------%s", _currentSceneName);
        scene = kept->second;
    } else {
        scene = createSceneByName(key);
    }
    if (!scene) return nullptr;
    // Each entry of the login scene builds a new one.
    if (!toLogin) sceneDic[_currentSceneName] = scene;

    auto& director = engine::Director::getInstance();
    if (director.runningScene()) {
        if (toLogin) {
            director.replaceScene(scene, engine::Fade{.seconds = kLoginFadeSeconds});
        } else {
            director.replaceScene(scene);
        }
        if (toMain) {
            WindowCtrl::getInstance().enter();
            WindowCtrl::getInstance().updateMainBgMusic();
        }
    } else {
        director.runWithScene(scene);
    }
    if (!toLogin) freeLoginArt();
    return scene;
}

void SceneCtrl::onGameStar() {
    goToScene(CmdName::MAIN_SCENE);
}

SceneCtrl::ScenePtr SceneCtrl::createSceneByName(const SceneKey& key) {
    if (key == CmdName::LOGIN_SCENE) return _steps.createLoginScene ? _steps.createLoginScene() : nullptr;
    if (key == CmdName::MAIN_SCENE) return GameLayerMgr::getInstance().getMainScene();
    if (key == CmdName::UpdateScene) return _steps.createUpdateScene ? _steps.createUpdateScene() : nullptr;
    return nullptr;
}

void SceneCtrl::freeLoginArt() {
    auto& director = engine::Director::getInstance();
    for (const char* sheet : kLoginSheets)
        director.spriteFrames().removeSheet(sheet);
    for (const char* texture : kLoginTextures)
        director.textures().remove(texture);
    ComResMgr::getInstance().clearCache();
}

void SceneCtrl::reLogin() {
    bridge::Global::getInstance().reLogin();
    // No timer of this run fires after this.
    TimerManager::getInstance().stop();
    Timer::getInstance().shutDown();
    // The bridge names what this run holds; all of it is discarded with the run.
    const auto names = Helper::stringToTable("{" + bridge::Global::getInstance().getLoadedModuleNames() + "}");
    std::size_t count = 0;
    if (names && names->table() != nullptr) count = names->table()->sequenceLength();
    cclog("reLogin: discarding the %d modules of this run", static_cast<int>(count));
    _steps.restart();
}

}  // namespace framework
