// The battle: the layers, the resource purge and the window controller ask whether a battle runs. The battle's
// scene and its runner are the application's (app/BattleSceneRunner).

#include "framework/ComResMgr.h"
#include "framework/GameLayerMgr.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "screens/Registrations.h"

namespace screens {

void registerBattle(const Registration& /*r*/) {
    auto& battles = model::BattleManager::getInstance();
    const base::Callback<bool()> isBattle{battles, "isBattle", [&battles] { return battles.isBattle(); }};
    framework::GameLayerMgr::getInstance().setBattleRunning(isBattle);
    framework::ComResMgr::getInstance().setBattleRunning(isBattle);
    framework::WindowCtrl::getInstance().setSteps({.isBattle = isBattle});
}

}  // namespace screens
