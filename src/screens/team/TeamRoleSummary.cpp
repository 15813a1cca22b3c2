/*
 * Copies values from the team, role and guild data into widgets that it looks up by name in the
 * caller's layout, and keeps nothing itself. showTeam finishes with showGuild, which can also be
 * called alone when only the guild line needs refreshing. askLeaveGuild just opens a message box:
 * a request is sent from the box's confirm callback, so the guild data is unchanged when the
 * method returns.
 */
#include "screens/team/TeamRoleSummary.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "base/Owner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "framework/MsgBoxParams.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamManager.h"

namespace screens {

// The widgets are used without null checks, so the layout must contain every name asked for here
// and in showGuild.
void TeamRoleSummary::showTeam(const engine::ui::Widget& root, model::TeamType teamType) {
    auto& team = model::TeamManager::getInstance();
    auto& role = model::CharacterManager::getInstance();
    const auto& base = team.getBaseData();
    root.get<engine::ui::Label>("label_team_level")->setText(base::formatText("Lv.%d", base.level));
    root.get<engine::ui::Label>("label_id_team_fight")
        ->setText(base::formatText("%d", team.getBattleData(teamType).getFightCapacity()));
    root.get<engine::ui::Label>("label_account_id")
        ->setText(base::formatText("%d", static_cast<int>(role.getLoginData().getAcctId())));
    // The experience towards the next level. With no next level the amount needed is the experience held, so
    // the bar is full, or at its least when nothing is held.
    const auto* next = team.getUpgradeData(base.level + 1);
    const int need = next ? next->upgradeExp : base.exp;
    root.get<engine::ui::Label>("label_team_exp")->setText(base::formatText("%d/%d", base.exp, need));
    // The product is a double, so no fraction is lost: 30 of 120 gives 25. A need of 0 skips the
    // division.
    const double percent = need > 0 ? static_cast<double>(base.exp) * 100 / need : 0;
    // The bar never drops below 1 percent: 1 of 500 would be 0.2 and is raised to 1. Experience
    // beyond the need stops at 100.
    root.get<engine::ui::LoadingBar>("progress_team_exp")
        ->setPercent(static_cast<float>(std::clamp(percent, 1.0, 100.0)));
    showGuild(root);
}

void TeamRoleSummary::showGuild(const engine::ui::Widget& root) {
    const auto& guild = model::CharacterManager::getInstance().getGuildData();
    // A guild id of 0 stands for no guild.
    const bool member = guild.getId() != 0;
    root.get<engine::ui::Label>("guild_name_label")->setText(member ? guild.getName() : "None");
    auto quit = root.get<engine::ui::Button>("quit_guild_btn");
    quit->setVisible(member);
    quit->setTouchEnabled(member);
}

void TeamRoleSummary::askLeaveGuild(const base::Owner& owner) {
    const auto& guild = model::CharacterManager::getInstance().getGuildData();
    auto& windows = framework::WindowCtrl::getInstance();
    // The count includes the master, so 1 means alone. This test comes first, which leaves the
    // next branch only a master without other members.
    if (guild.getPost() == model::ClazzType::Master && guild.getCurrNum() > 1) {
        // No okFunc is given, so this box merely informs and sends nothing.
        windows.open(CmdName::Comm_MsgBox, {.txt = std::string(model::OrganizTips::ExitForbidMaster)});
    } else if (guild.getPost() == model::ClazzType::Master) {
        windows.open(
            CmdName::Comm_MsgBox,
            {.txt = std::string(model::OrganizTips::ExitOrganizMaster),
             .okFunc = {owner, "disband", [] { model::GuildNetTask::getInstance().requestDestoryOrganiz(); }}});
    } else {
        // Every post other than Master ends here. Membership isn't tested, as showGuild offers the
        // button only to members.
        windows.open(CmdName::Comm_MsgBox,
                     {.txt = std::string(model::OrganizTips::ExitOrganiz),
                      .okFunc = {owner, "leave", [] { model::GuildNetTask::getInstance().requestExitOrganiz(); }}});
    }
}

}  // namespace screens
