#pragma once
// The window registry's rows, one function for each feature, each in a file of its own
// (app/windows/<Feature>Windows.cpp). addAll calls them in order; a window whose feature is not built has no row,
// and opening it toasts that the feature is not unlocked yet.
//
// To add a window: its class in screens/<feature>/ (a framework::WindowBase with a static create()), its key in
// model/<feature>/<Feature>Keys.h (`inline constexpr framework::WindowKey<Params> X{"X"};`), and its row in the
// feature's file here: `rows.add<screens::X>(CmdName::X, ContainerType::right, WinType::second_unfull);`.

namespace framework {
class WindowRegistry;
}

namespace app::windows {

// Every row, feature by feature.
void addAll(framework::WindowRegistry& rows);

// The shared windows: message box, description panel, player cards, intro tips.
void addCommonWindows(framework::WindowRegistry& rows);
// The login's windows: the gender choice.
void addLoginWindows(framework::WindowRegistry& rows);

// The bag window, the sale and batch dialogs and the gear advance window.
void addBagWindows(framework::WindowRegistry& rows);
// The quest list, the quest-complete window and the new-quest window.
void addQuestWindows(framework::WindowRegistry& rows);
// The gold purchase windows, the energy pop-up and the new-feature window.
void addRoleWindows(framework::WindowRegistry& rows);
// The settings window and the chat blacklist.
void addSettingsWindows(framework::WindowRegistry& rows);
// The hero roster and the hero window.
void addHeroWindows(framework::WindowRegistry& rows);
// The formation window, the team level-up popup and the avatar picker.
void addTeamWindows(framework::WindowRegistry& rows);
// The team sprite's window, its levelling and evolution windows and its rename window.
void addPetWindows(framework::WindowRegistry& rows);
// The campaign's chapter map.
void addDungeonWindows(framework::WindowRegistry& rows);
// The main guide window, the new-hero card window and the town's naming window.
void addGuideWindows(framework::WindowRegistry& rows);

}  // namespace app::windows
