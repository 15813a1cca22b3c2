#pragma once
// The bridge from a finished zone login to the playable town. It owns the ordered loading steps that the login
// scene's loading panel runs one by one (the town's armature files, then the features' table readers), and
// reqRoleInitReq, which the scene controller calls when the main scene is wanted before the game has started:
// it asks for the role snapshot and, once every model is filled, builds the HUD and the town, opens the gender
// or name window of a new player, starts the heartbeat and raises GameStar.
//
//   auto& init = screens::SceneInit::getInstance();   // sets loadingTotal of the login model
//   for (const auto& step : init.loadFuncMap) step();
//   init.reqRoleInitReq();

#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"

namespace screens {

class SceneInit : public base::Singleton<SceneInit>, public base::Owner {
    friend base::Singleton<SceneInit>;

public:
    // What the entry into the main scene needs of the views above this layer; app/ fills them in at boot.
    struct Steps {
        // Builds the HUD and registers it with the window controller (when the controller has none).
        base::Callback<void()> createMainUI;
        // Builds the town, registers it and adds it to the main scene's scene layer (when the controller has
        // none); a new town runs its start-up work itself once its buildings stand.
        base::Callback<void()> createMainScene;
        // The town's start-up work, for a town that was already there when the snapshot came.
        base::Callback<void()> delayAction;
        // The developer console of a development build, above every layer of the main scene.
        base::Callback<void()> createGmView;
    };

    using Step = base::Callback<void()>;

    // The loading steps, in the order they run; each runs once.
    std::vector<Step> loadFuncMap;

    void setSteps(Steps steps) { _steps = std::move(steps); }

    // Asks for the role snapshot; the main scene's entry follows its reply.
    void reqRoleInitReq();

    // The armature files of the town that the loading steps add.
    static const std::vector<const char*>& townArmatureFiles();

private:
    SceneInit();
    void onRoleInfo();

    Steps _steps;
    bool _listening = false;
};

}  // namespace screens
