#pragma once
// The role's summary that both formation windows show on their Info tab, filled into a layout that names its
// widgets alike: the team level, a formation's power, the account id, the experience towards the next level with
// its bar, and the guild line with its leave button; and the question that the leave button asks.

#include "model/team/TeamVO.h"

namespace base {
class Owner;
}
namespace engine::ui {
class Widget;
}

namespace screens {

class TeamRoleSummary {
public:
    // label_team_level, label_id_team_fight (the power of teamType), label_account_id, label_team_exp and
    // progress_team_exp, then the guild line.
    static void showTeam(const engine::ui::Widget& root, model::TeamType teamType);
    // guild_name_label (the guild's name, or "None") and quit_guild_btn, shown to a member only.
    static void showGuild(const engine::ui::Widget& root);
    // A master with members may not leave; a master alone is asked to disband; a member is asked to leave. The
    // answer's request is bound to the owner.
    static void askLeaveGuild(const base::Owner& owner);
};

}  // namespace screens
