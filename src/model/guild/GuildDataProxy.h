#pragma once
// The guild model of the run. For now it holds what the shared widgets need of it, the guild logos of the guild
// table, and the guild war's HUD icon. The guild's own state, and the war's schedule, join it with the guild
// feature.

#include <map>
#include <string>
#include <vector>

#include "base/Run.h"
#include "model/hero/HeroHpVo.h"

namespace model {

// One guild logo: its picture (a sprite frame name without ".png") and its backing.
struct GuildIconVo {
    int id = 0;
    std::string resId;
    std::string bgId;
};

class GuildDataProxy : public base::Singleton<GuildDataProxy> {
public:
    // The logo of that id; nothing for an id the guild table lacks.
    [[nodiscard]] const GuildIconVo* getIconVoById(int id) const;
    void setIconVo(GuildIconVo vo) { _icons.insert_or_assign(vo.id, std::move(vo)); }

    // The guild war's icon and red dot on the HUD, by the war's schedule and the server time: shown in a
    // preparation or battle window, hidden outside them. With no schedule held, no window is open.
    static void progressSchedule();
    // The icon's picture of the window last met.
    [[nodiscard]] const std::string& getCurGuildFightViewRes() const { return _fightViewRes; }

    // A guild skill that the player has learned.
    struct MeSkillVo {
        int id = 0;
        int lev = 0;
    };
    // The player's learned guild skills; a player outside a guild has learned none.
    [[nodiscard]] const std::vector<MeSkillVo>& getMeSkillVoList() const { return _meSkills; }
    // The passive bonus of a guild skill at a level, by attribute key; nothing for a level without one.
    [[nodiscard]] const std::map<std::string, double, std::less<>>* getSkillPassiveVoByLev(int /*id*/,
                                                                                           int /*lev*/) const {
        return nullptr;
    }

    // The guild war's attack team: the hit points its heroes kept, whether the team may be changed now and
    // whether it has been confirmed. Without a guild war met, no hero has kept any, the team may always be
    // changed and it is not confirmed.
    [[nodiscard]] const HeroHpVo* getMyHeroVoById(int /*heroId*/) const { return nullptr; }
    [[nodiscard]] bool isCanChangeTeam() const { return true; }
    [[nodiscard]] bool isConfirmFightPos() const { return false; }

private:
    friend base::Singleton<GuildDataProxy>;
    GuildDataProxy() = default;

    std::map<int, GuildIconVo> _icons;
    std::string _fightViewRes = "i18n_guild_fight_perpareing";
    std::vector<MeSkillVo> _meSkills;
};

}  // namespace model
