#pragma once
// The guild war's steps that the war journeys share: the clock of the war's week, entering and leaving the war
// hall and its full windows, the attack list's teams and their attack buttons, the steps of an attack, and taps
// on widgets of one window or one list row.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/Widget.h"
#include "framework/AdaptScrollView.h"
#include "framework/WindowCtrl.h"
#include "screens/guildwar/GuildFightTeamList.h"
#include "support/Player.h"

namespace test {

// Monday 5 January 2026, 10:00 UTC: the week's signup opens at 22:10 and closes on Tuesday at 10:00.
inline constexpr std::int64_t kWarMondayMorning = 1767571200LL + 10 * 3600;
inline constexpr std::int64_t kWarSignupOpens = 12 * 3600 + 10 * 60;  // after the morning
inline constexpr std::int64_t kWarSignupCloses = 24 * 3600;
// Each of three rounds between Tuesday 10:00 and Sunday 22:10.
inline constexpr std::int64_t kWarRound = (6 * 86400 + 22 * 3600 + 10 * 60 - 34 * 3600) / 3;

// The developer command that moves the server's clock on by that many seconds.
std::string clockBy(std::int64_t s);
int warMoment();
bool isOpen(std::string_view key);
// From the guild hall into the war hall at its moment, and back out of it to the guild hall.
bool enterWar(Player& player, int expected);
bool leaveWar(Player& player);
// Moves the server's clock on by that many seconds, enters the war hall at its moment and waits for `shown`,
// settled.
bool enterWarAfter(Player& player, std::int64_t seconds, int expected, std::string_view shown);
// Signs the guild up from the war hall's signup view, through the signup dialog; true once the view says so,
// settled.
bool signUpForWar(Player& player);
// Leaves a full war window by its return button.
bool leaveWarWindow(Player& player, std::string_view key);
// The team rows of the war list on the screen, top first.
std::vector<std::shared_ptr<screens::GuildFightPlayerItem>> warTeamRows(Player& player);
// The attack button of the weakest (or the strongest) team on the screen that a finger can reach, and the team's
// name; nothing when no team can be attacked.
std::pair<std::shared_ptr<engine::ui::Widget>, std::string> attackButton(Player& player, bool strongest = false);
// The status a team of the war list reads, found by its name; nothing when it shows none.
std::string teamStatus(Player& player, const std::string& name);
// Taps the widget of that name in the open window of that key.
bool tapInWindow(Player& player, std::string_view key, std::string_view name);
// From the war hall's battle view into the attack list, its teams drawn; and out to the town and in again, so
// that the hall's entrance tells the war anew.
bool enterAttackList(Player& player);
bool reenterAttackList(Player& player);
// Attacks a team from the attack list: the team window, its confirmation the first time in a war (with its
// pictures when asked), the battle.
bool startAttack(Player& player, const std::shared_ptr<engine::ui::Widget>& button, bool first, bool pictures = false);

// The first row of a war list window, of that kind, that satisfies the condition and whose widget of that name
// a finger can reach.
template <class Row>
engine::ui::WidgetPtr warRowWidget(Player& player, std::string_view key, std::string_view list, std::string_view name,
                                   const std::function<bool(Row&)>& wanted = {}) {
    {
        const auto here = player.visit();
        auto window = framework::WindowCtrl::getInstance().cachedWin(key);
        auto scroll = window && window->uiLayer ? window->uiLayer->find(list) : nullptr;
        auto* view = dynamic_cast<framework::AdaptScrollView*>(scroll.get());
        if (view == nullptr) return nullptr;
        for (const auto& child : view->innerContainer()->children()) {
            auto row = std::dynamic_pointer_cast<Row>(child);
            if (!row || (wanted && !wanted(*row))) continue;
            auto widget = row->find(name);
            if (widget && player.touchPoint(*widget)) return widget;
        }
    }
    return nullptr;
}

}  // namespace test
