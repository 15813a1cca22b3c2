// The battle: the layers, the resource purge and the window controller ask whether a battle runs. The battle's
// scene and its runner are the application's (screens/battle/BattleSceneRunner).

#include "framework/ComResMgr.h"
#include "framework/ConsoleCommands.h"
#include "framework/GameLayerMgr.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "screens/Registrations.h"
#include "screens/battle/BattleTestCmd.h"

namespace screens {

void registerBattle(const Registration& /*r*/) {
    auto& battles = model::BattleManager::getInstance();
    const base::Callback<bool()> isBattle{battles, "isBattle", [&battles] { return battles.isBattle(); }};
    framework::GameLayerMgr::getInstance().setBattleRunning(isBattle);
    framework::ComResMgr::getInstance().setBattleRunning(isBattle);
    framework::WindowCtrl::getInstance().setSteps({.isBattle = isBattle});

    // The developer console's battle tests.
    auto& tests = BattleTestCmd::getInstance();
    framework::ConsoleCommands::getInstance().add(framework::ConsolePlace::battleTest, BattleTestCmd::kKeyword,
                                                  {&tests, &BattleTestCmd::catchCmd});
}

}  // namespace screens
