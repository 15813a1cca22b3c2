#include "GuildWarPlay.h"

#include "GuildPlay.h"

#include <gtest/gtest.h>

#include "framework/WindowBase.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/OrganizCfg.h"
#include "screens/guild/GuildRenderMgr.h"
#include "support/Developer.h"

namespace test {

std::string clockBy(std::int64_t s) {
    return "clock +" + std::to_string(s) + "s";
}

int warMoment() {
    return model::GuildDataProxy::getInstance().getGuildFightSceneVo().curMoment;
}

// From the guild hall into the war hall, and back out of it to the hall.
bool enterWar(Player& player, int expected) {
    if (!player.tap("btn_guild_fight")) return false;
    return player.waitFor(
        [expected] {
            return warMoment() == expected &&
                   framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Guild_View_FightScene.name);
        },
        "the war hall at its moment");
}

bool enterWarAfter(Player& player, std::int64_t seconds, int expected, std::string_view shown) {
    if (!developerCommand(player, clockBy(seconds)) || !enterWar(player, expected) || !player.waitFor(shown))
        return false;
    player.advance(0.5);
    return true;
}

bool signUpForWar(Player& player) {
    if (!tapUntil(player, "btn_signup", "Apply for the Guild War") || !tapIn(player, "panel_bg", "btn_signup") ||
        !player.waitFor("(This guild has applied)"))
        return false;
    player.advance(1.5);
    return true;
}

// Leaves a full war window by its return button.
bool leaveWarWindow(Player& player, std::string_view key) {
    std::shared_ptr<engine::ui::Widget> back;
    {
        const auto here = player.visit();
        if (auto window = framework::WindowCtrl::getInstance().cachedWin(key)) back = window->close_btn;
    }
    return back && player.tap(back);
}

bool leaveWar(Player& player) {
    std::shared_ptr<engine::ui::Widget> back;
    {
        const auto here = player.visit();
        if (auto hall = framework::WindowCtrl::getInstance().cachedWin(CmdName::Guild_View_FightScene.name))
            back = hall->close_btn;
    }
    if (!back || !player.tap(back)) return false;
    return player.waitFor("btn_guild_fight");
}

bool isOpen(std::string_view key) {
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(key);
}

// The team rows of the war list on the screen, top first.
std::vector<std::shared_ptr<screens::GuildFightPlayerItem>> warTeamRows(Player& player) {
    const auto here = player.visit();
    std::vector<std::shared_ptr<screens::GuildFightPlayerItem>> rows;
    for (const auto& row : screens::GuildRenderMgr::getInstance().shownFightTeamRows())
        if (auto team = std::dynamic_pointer_cast<screens::GuildFightPlayerItem>(row)) rows.push_back(team);
    return rows;
}

// The attack button of the weakest (or the strongest) team on the screen that a finger can reach, and the team's
// name; nothing when no team can be attacked.
std::pair<std::shared_ptr<engine::ui::Widget>, std::string> attackButton(Player& player, bool strongest) {
    std::shared_ptr<screens::GuildFightPlayerItem> chosen;
    for (const auto& row : warTeamRows(player)) {
        if (!player.touchPoint(row->fightButton())) continue;
        const int fc = row->record().fight_capacity;
        if (!chosen || (strongest ? fc > chosen->record().fight_capacity : fc < chosen->record().fight_capacity))
            chosen = row;
    }
    if (!chosen) return {nullptr, {}};
    return {std::shared_ptr<engine::ui::Widget>(chosen, &chosen->fightButton()), chosen->record().role_name};
}

// The status a team of the war list reads, found by its name; nothing when it shows none.
std::string teamStatus(Player& player, const std::string& name) {
    const auto here = player.visit();
    for (const auto& row : warTeamRows(player))
        if (row->record().role_name == name) return row->statusText();
    return {};
}

// Taps the widget of that name in the open window of that key.
bool tapInWindow(Player& player, std::string_view key, std::string_view name) {
    engine::ui::WidgetPtr target;
    {
        const auto here = player.visit();
        if (auto window = framework::WindowCtrl::getInstance().cachedWin(key); window && window->uiLayer)
            target = window->uiLayer->find(name);
    }
    if (!target) {
        ADD_FAILURE() << "no " << name << " in " << key;
        return false;
    }
    return player.tap(target);
}

// From the war hall's battle view into the attack list, its teams drawn.
bool enterAttackList(Player& player) {
    if (!player.tap("btn_fight")) return false;
    if (!player.waitFor([] { return isOpen(CmdName::Guild_View_FightBattle.name); }, "the attack list")) return false;
    if (!player.waitFor([&player] { return !warTeamRows(player).empty(); }, "the opponent's teams")) return false;
    player.advance(1.2);
    return true;
}

// Back from the attack list to the hall and the town, and in again, so that the hall's entrance tells the war anew.
bool reenterAttackList(Player& player) {
    if (!leaveWarWindow(player, CmdName::Guild_View_FightBattle.name) || !player.waitFor("Battle ends in"))
        return false;
    player.advance(0.5);
    if (!leaveWar(player) || !enterWar(player, model::GuildFightMoment::BattleIng)) return false;
    if (!player.waitFor("Battle ends in")) return false;
    player.advance(0.5);
    return enterAttackList(player);
}

// Attacks a team from the attack list: the team window, its confirmation once in a war, and the battle.
bool startAttack(Player& player, const std::shared_ptr<engine::ui::Widget>& button, bool first, bool pictures) {
    if (!player.tap(button)) return false;
    if (!player.waitFor("batlle_cfm_btn")) return false;
    player.advance(0.8);
    if (first) {
        if (pictures) player.screenshot("Guild_View_FightBattle_team");
        if (!player.tap("batlle_cfm_btn")) return false;
        if (!player.waitFor("The Attack Team can only be set once, if they fall, there will be no way to continue, "
                            "confirm formation?"))
            return false;
        player.advance(0.4);
        if (pictures) player.screenshot("Guild_View_FightBattle_confirm_team");
        if (!player.tap("btn_ok")) return false;
        if (!player.waitFor([] { return model::GuildDataProxy::getInstance().isConfirmFightPos(); },
                            "the attack team confirmed"))
            return false;
        player.advance(1.5);
        {
            const auto here = player.visit();
            if (model::BattleManager::getInstance().isBattle()) return false;  // the first press only confirms
        }
    }
    return player.tap("batlle_cfm_btn");
}

}  // namespace test
