#pragma once
// The guild's steps that the guild journeys share: opening the guild from the town, finding a guild's row in the
// join list, typing into the join window's fields, choosing a logo, and leaving the guild from the team summary.

#include <memory>
#include <string_view>

#include "engine/ui/TextField.h"
#include "screens/guild/GuildRows.h"
#include "screens/guild/PublicScene.h"
#include "support/Player.h"

namespace test {

// Taps the town's guild building (closing every window first).
bool openGuild(Player& player);
// The join list's row of the guild of that name, once it shows; nothing when it does not.
std::shared_ptr<screens::OrganizItem> guildRow(Player& player, std::string_view name);
// The join window, cached.
std::shared_ptr<screens::PublicScene> publicScene();
// Taps the widget of that name inside the named panel of the open windows.
bool tapIn(Player& player, std::string_view panel, std::string_view name);
std::shared_ptr<engine::ui::TextField> findField(Player& player);
void clearTyping(Player& player);
bool typeGuildName(Player& player, std::string_view name);
// From the town to the founding tab of the join window, where it types the name and taps to found the guild.
bool submitNewGuild(Player& player, std::string_view name);
// Founds a guild of that name from the town; true once its hall shows.
bool foundGuild(Player& player, std::string_view name);
// Taps the worship button of the hall's row of that member.
bool tapMemberWorship(Player& player, std::string_view name);
// Taps the send button of the EP gift list's row of that member.
bool tapGiveButton(Player& player, std::string_view name);
// Waits until the hall shows and answers taps: its member list has come and its touch lock is lifted.
bool hallAnswers(Player& player);
// Taps the return button of the open window of that key.
bool tapReturn(Player& player, std::string_view key);
// Closes every window (the hall may come back) and opens the hall from the town's building.
bool reopenHall(Player& player);
// Taps the button of the boss list's card of that boss.
bool tapBossCard(Player& player, int bossId);
// Plays the running battle by auto play to its result and leaves the result.
bool playBattleOut(Player& player);
// Taps a logo of the logo chooser.
bool tapLogo(Player& player, int logoId);
// Closes the guild's windows and leaves the guild from the team summary's button, confirming.
bool leaveGuild(Player& player);
// Waits for the text (a toast, mostly) and lets the 1.5 s of a toast's life pass.
bool seeToast(Player& player, std::string_view text);
// Taps a button of the hall's panel and waits until its dialog shows `shown`, settled.
bool openHallDialog(Player& player, std::string_view button, std::string_view shown);
// Taps the widget of that name and waits until the screen shows `shown`, settled.
bool tapUntil(Player& player, std::string_view name, std::string_view shown);
// Opens the window of that key through the window controller, as no button of this build does, and waits until
// the screen shows `shown`, settled.
bool openUnreached(Player& player, std::string_view key, std::string_view shown);
// Closes the window on top by its close button, and lets it go.
bool closeDialog(Player& player);
// Donates the day's whole gold allowance from the hall's donation dialog, which then closes.
bool donateMax(Player& player);
// One guild for two: the founder founds it under that name, the applicant finds it and applies, and the founder
// opens the applicants' list, settled, with the Agree button on show.
bool foundAndApply(Player& founder, Player& applicant, std::string_view name);
// The founder agrees to the application on show, and the applicant's join window gives way to the hall.
bool acceptApplicant(Player& founder, Player& applicant);

}  // namespace test
