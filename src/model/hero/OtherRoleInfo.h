#pragma once
// Another player's role as the PvP features meet it: the card's data (name, level, power, avatar, rank, wins), a
// copy of each hero of the server's list (configuration from the player's own catalogue, level, stars, outfits,
// attributes and skills from the record, and the masked values that battles read), the heroes by battle
// position, the team skills with the agility that decides who acts first, and the team sprite's level and star.
//
//   auto rival = model::OtherRoleInfo::create();
//   rival.setBaseInfo(info.id(), info.name(), info.team_lev(), info.fc(), info.face_id(), info.rank(),
//                     info.win_num(), info.guild_name(), info.sex());
//   rival.setHeros(info.heroes());

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/core/RoleId.h"
#include "model/hero/HeroInfo.h"

namespace pb {
class other_role_hero_info;
class role_id;
class team_skill_info;
}  // namespace pb

namespace model {

struct OtherRoleInfo {
    using HeroRecords = google::protobuf::RepeatedPtrField<pb::other_role_hero_info>;
    using TeamSkills = google::protobuf::RepeatedPtrField<pb::team_skill_info>;

    // The battle position of each team slot: the back row 1, 2 at 5, 6, the middle at 3, 4, the front at 1, 2.
    static constexpr int kBattlePosOfSlot[7] = {0, 5, 6, 3, 4, 1, 2};

    struct TeamSkill {
        int id = 0;
        int lev = 0;
    };

    RoleId role_id;
    std::string role_name;
    int team_lev = 0;
    std::int64_t fight_capacity = 0;
    int face_id = 0;
    int sex = 0;  // 0 female, 1 male
    int rank = 0;
    int win_num = 0;
    std::string guild_name;
    std::vector<HeroInfo> heros;
    // Battle position (1 to 6) to the hero that stands there; a position may be empty.
    std::map<int, HeroInfo> battle_data;
    int hero_num = 0;
    std::vector<TeamSkill> team_skills;
    int agility = 0;
    int pet_lv = 0;
    int pet_star = 0;

    static OtherRoleInfo create() { return {}; }
    void setBaseInfo(const pb::role_id& id, std::string name, int teamLev, std::int64_t power, int face, int rankNo,
                     int wins, std::string guild, std::optional<int> roleSex = std::nullopt);
    void setHeros(const HeroRecords& records);
    void setTeamSkills(const TeamSkills& skills);
    void setPetAttr(int level, int star) {
        pet_lv = level;
        pet_star = star;
    }
    [[nodiscard]] const std::map<int, HeroInfo>& getBattleData() const { return battle_data; }
    [[nodiscard]] const HeroInfo* getHeroById(int heroId) const;
    // Ascending by level, then stars, then base id.
    void sortHeros();
    // The showcase hero: highest level, then highest charm.
    [[nodiscard]] int getMaxCharmHero();
    // The power that the role's team sprite adds: each hero's share of the sprite bonus, weighted as combat
    // power weighs hp, atk and pdef, plus the team skills' power.
    [[nodiscard]] double getPetExtFc() const;
    // True when no hero of the role has hit points left.
    [[nodiscard]] bool isDealAllHero() const;
};

}  // namespace model
