#pragma once
// Switches among the login, main and update scenes by key, holds the main-scene gate (the main scene is entered
// only once the role snapshot has arrived), and restarts the client with reLogin.
//
//   framework::SceneCtrl::getInstance().goToScene(CmdName::MAIN_SCENE);   // asks for the snapshot first
//   framework::SceneCtrl::getInstance().reLogin();                         // from inside any callback
//
// reLogin ends this run of the client: the bridge goes back to the zone-centre service, the timers stop at once,
// and between frames app/ destroys every singleton of the run, newest first, clears the engine's caches and the
// bridge's registrations, and boots again. Nothing of the old run reacts to anything after the call.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "framework/EventKey.h"

namespace engine {
class Scene;
}

namespace framework {

class SceneCtrl : public base::Singleton<SceneCtrl>, public base::Owner {
    friend base::Singleton<SceneCtrl>;

public:
    using ScenePtr = std::shared_ptr<engine::Scene>;

    // What the scene controller needs of the layers above it; app/ fills them in at boot.
    struct Steps {
        // The role snapshot has arrived and been applied (the game has started).
        base::Callback<bool()> isGameStarted;
        // Asks the start-up to request the role snapshot; it raises GameStar once the snapshot is applied.
        base::Callback<void()> reqRoleInitReq;
        // A new login scene, and the disposal of its layer when the scene is left.
        base::Callback<ScenePtr()> createLoginScene;
        base::Callback<void()> disposeLoginLayer;
        // A new update scene.
        base::Callback<ScenePtr()> createUpdateScene;
        // Ends this run between frames and boots a fresh one (the part of reLogin beyond the framework).
        base::Callback<void()> restart;
    };

    void setSteps(Steps steps) { _steps = std::move(steps); }

    // Shows the scene of key and returns it; nothing while the main-scene gate holds, or for an unknown key.
    ScenePtr goToScene(const SceneKey& key);
    [[nodiscard]] const std::string& getCurScene() const { return _currentSceneName; }
    // A new scene for key (the one retained main scene for MAIN_SCENE); nothing for another key.
    ScenePtr createSceneByName(const SceneKey& key);
    // The full restart.
    void reLogin();

    [[nodiscard]] bool hasScene(const SceneKey& key) const { return sceneDic.count(key.name) > 0; }

private:
    SceneCtrl() = default;
    void onGameStar();
    static void freeLoginArt();

    Steps _steps;
    std::map<std::string, ScenePtr, std::less<>> sceneDic;
    std::string _currentSceneName;
};

}  // namespace framework
