/*
 * Turns the server's records of another role into local hero copies and answers questions about
 * them. setHeros fills both the full list and the map by battle position, while setTeamSkills
 * keeps the skill levels and draws the agility from them. getPetExtFc combines the hero count, the
 * sprite's level and star and the team skills, so those setters must have run before it. The two
 * sorting methods reorder the same list that getHeroById searches.
 */
#include "model/hero/OtherRoleInfo.h"

#include <algorithm>

#include "model/core/AttrHelper.h"
#include "model/hero/HeroManager.h"
#include "model/pet/PetDataProxy.h"
#include "model/team/TeamManager.h"
#include "model/team/TeamVO.h"
#include "protocol/common.pb.h"

namespace model {

void OtherRoleInfo::setBaseInfo(const pb::role_id& id, std::string name, int teamLev, std::int64_t power, int face,
                                int rankNo, int wins, std::string guild, std::optional<int> roleSex) {
    role_id.setData(id.uin(), id.channel_id(), id.zone_id());
    role_name = std::move(name);
    team_lev = teamLev;
    fight_capacity = power;
    face_id = face;
    rank = rankNo;
    win_num = wins;
    guild_name = std::move(guild);
    // A caller without this value leaves the earlier one in place.
    if (roleSex) sex = *roleSex;
}

void OtherRoleInfo::setHeros(const HeroRecords& records) {
    // Both containers are emptied first, so a second call replaces the former heroes instead of
    // adding to them.
    heros.clear();
    battle_data.clear();
    hero_num = records.size();
    auto& catalogue = HeroManager::getInstance();
    for (const auto& record : records) {
        HeroInfo copy;
        // The attribute map must exist before the loop below writes through it.
        copy.attrs.emplace();
        // A record that cannot be matched is left out of both containers, though hero_num has
        // already counted it.
        if (!copy.setOtherHeroInfo(record.base_id(), record.lev(), record.stars(), &record.sel_model_infos())) continue;
        // Charm is taken from the player's own catalogue entry; without one the copy keeps its
        // default.
        if (const HeroInfo* own = catalogue.getHeroInfoByBaseId(record.base_id())) copy.charm = own->charm;
        copy.enemy_pos = record.pos();
        for (const auto& attr : record.attrs())
            if (const auto key = AttrHelper::getAttrStrFlag(attr.name())) (*copy.attrs)[std::string(*key)] = attr.val();
        for (const auto& skill : record.skills())
            copy.setSkillInfo(skill.id(), skill.lev());
        copy.getEncryptAttrData().setIsEncrypt(true);
        copy.getEncryptAttrData().setServerAttrs(record.combat_attrs());
        for (const auto& skill : record.combat_skills())
            copy.setEncryptSkillData(skill.id(), skill.lev());
        // The range test keeps the index inside the seven-entry table: slot 1 maps to position 5,
        // slot 6 to position 2. If two records share a slot, the later one stays.
        if (record.pos() >= 1 && record.pos() <= 6) battle_data.insert_or_assign(kBattlePosOfSlot[record.pos()], copy);
        // The move comes after the map has taken its copy; the other way round the map would
        // receive an emptied hero. From here on the two copies are independent.
        heros.push_back(std::move(copy));
    }
}

void OtherRoleInfo::setTeamSkills(const TeamSkills& skills) {
    team_skills.clear();
    for (const auto& skill : skills)
        team_skills.push_back({skill.id(), skill.lev()});
    auto& team = TeamManager::getInstance();
    for (const auto& skill : team_skills) {
        if (skill.id != TeamSkillID::AGILITY) continue;
        // A missing row, or one of another type, gives null and leaves agility as it was.
        if (const auto* row = dynamic_cast<const TeamSkillAgilityVO*>(team.getConfigSkillData(skill.id, skill.lev)))
            agility = row->agility;
        break;
    }
}

// The pointer leads into heros: setHeros invalidates it, and after a sort it may show a different
// hero.
const HeroInfo* OtherRoleInfo::getHeroById(int heroId) const {
    for (const auto& hero : heros)
        if (hero.id == heroId) return &hero;
    return nullptr;
}

void OtherRoleInfo::sortHeros() {
    std::sort(heros.begin(), heros.end(), [](const HeroInfo& a, const HeroInfo& b) {
        if (a.cur_lev != b.cur_lev) return a.cur_lev < b.cur_lev;
        if (a.cur_stars != b.cur_stars) return a.cur_stars < b.cur_stars;
        return a.base_id < b.base_id;
    });
}

// Reorders heros as a side effect, undoing sortHeros. Heroes equal in level and charm come in no
// fixed order, and an empty list gives 0.
int OtherRoleInfo::getMaxCharmHero() {
    std::sort(heros.begin(), heros.end(), [](const HeroInfo& a, const HeroInfo& b) {
        if (a.cur_lev != b.cur_lev) return a.cur_lev > b.cur_lev;
        return a.charm > b.charm;
    });
    return heros.empty() ? 0 : heros.front().base_id;
}

double OtherRoleInfo::getPetExtFc() const {
    // With hp 100, act 10 and def 10 the weighted sum is 100 + 65 + 50 = 215; five heroes add 215,
    // four add 172.
    const auto bonus = PetDataProxy::getInstance().getAttrAddition(pet_star, pet_lv);
    // Each hero's share of the sprite bonus, weighed as combat power weighs hp, atk and pdef.
    double power = hero_num * (bonus.hp + 6.5 * bonus.act + 5 * bonus.def) / 5;
    auto& team = TeamManager::getInstance();
    for (const auto& skill : team_skills)
        if (skill.lev > 0)
            if (const auto* row = team.getConfigSkillData(skill.id, skill.lev)) power += row->team_fc_add;
    return power;
}

// A hero without a current hp value counts as having none left, so an empty list also gives true.
bool OtherRoleInfo::isDealAllHero() const {
    double left = 0;
    for (const auto& hero : heros)
        if (const auto hp = hero.getAttr(AttrHelper::hp_cur); hp && *hp > 0) left += *hp;
    return left == 0;
}

}  // namespace model
