/*
 * Opens a resource dungeon window from a console line: the word after the keyword picks the
 * window, and fixed sample parameters stand in for what the game would pass.
 */
#include "screens/rescontend/ResContendTestCmd.h"

#include "framework/ConsoleCommands.h"
#include "framework/WindowCtrl.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/rescontend/ResContendManager.h"

namespace screens {

namespace {

constexpr int kUpliftedStars = 5;
constexpr int kShownGuard = 20000;
constexpr int kNewGuards[] = {20000, 20001};

}  // namespace

bool ResContendTestCmd::catchCmd(std::string_view text) {
    // No result means that the keyword is absent, so the line is left to other commands.
    const auto argument = framework::ConsoleCommands::argumentAfter(text, kKeyword);
    if (!argument) return false;
    auto& manager = model::ResContendManager::getInstance();
    auto& windows = framework::WindowCtrl::getInstance();
    if (*argument == "描述") {
        windows.open(CmdName::RES_CONTEND_DESC_VIEW, {});
    } else if (*argument == "守卫") {
        windows.open(CmdName::RES_CONTEND_GUARD_VIEW, {.dunId = 0, .tag = 2});
    } else if (*argument == "记录") {
        windows.open(CmdName::RES_CONTEND_RECORD_VIEW, 0);
    } else if (*argument == "占领") {
        windows.open(CmdName::RES_CONTEND_OT_VIEW, {});
    } else if (*argument == "展示") {
        // Without this guard in the manager no window opens. With it, both columns get the same
        // state.
        if (auto* guard = manager.getGuardData(kShownGuard)) {
            guard->stars = kUpliftedStars;
            windows.open(CmdName::RES_CONTEND_SG_VIEW, {.lastGd = *guard, .gd = *guard});
        }
    } else if (*argument == "新") {
        windows.open(CmdName::RES_CONTEND_NG_VIEW, {.guardIds = {std::begin(kNewGuards), std::end(kNewGuards)}});
    }
    // An unknown word also ends here: the line counts as handled though nothing opened.
    return true;
}

}  // namespace screens
