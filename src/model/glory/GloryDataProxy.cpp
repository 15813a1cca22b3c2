/*
 * Stores the Sky Altar's stations, run record, hero shares and ranking in maps keyed by number,
 * and works out hit points when they are read. Writers set only a share; the getters then refresh
 * perc and hp in the stored record and return a pointer into it, so a pointer held across a later
 * change should be fetched again.
 */
#include "model/glory/GloryDataProxy.h"

#include "model/core/AttrHelper.h"
#include "model/hero/HeroManager.h"
#include "model/team/TeamVO.h"
#include "model/vip/VipDataProxy.h"

namespace model {

// Replaces an existing record with a default one, so the caller has to fill in its fields again.
GlorySceneVo& GloryDataProxy::createGlorySceneVo() {
    glorySceneVo.emplace();
    return *glorySceneVo;
}

void GloryDataProxy::setStationVo(GloryStationVo station) {
    // The id is read before the station is moved from.
    const int id = station.id;
    stationVoList.insert_or_assign(id, std::move(station));
}

GloryStationVo* GloryDataProxy::getStationVoById(int station) {
    const auto found = stationVoList.find(station);
    return found == stationVoList.end() ? nullptr : &found->second;
}

const GloryHeroVo* GloryDataProxy::getMyHeroVoById(int heroId) {
    const auto found = myHeroVoList.find(heroId);
    if (found == myHeroVoList.end()) return nullptr;
    auto& hero = found->second;
    hero.workOutPerc();
    // The maximum comes from the hero's present attributes in the Glory formation, so a stronger
    // hero keeps its share, not its points: 0.25 of 2000 is 500, of 2400 is 600. Without an hp
    // attribute both are 0.
    const auto attrs = HeroManager::getInstance().getHeroFinalAttr(heroId, TeamType::Glory);
    const auto hp = attrs.find(AttrHelper::hp);
    hero.maxHp = hp == attrs.end() ? 0 : hp->second;
    hero.hp = hero.maxHp * hero.perc;
    return &hero;
}

const GloryHeroVo* GloryDataProxy::getEnemyHeroVoById(int station, int heroId) {
    auto* held = getStationVoById(station);
    if (!held || !held->enemyVo) return nullptr;
    const auto found = held->enemyVo->heroVoDict.find(heroId);
    if (found == held->enemyVo->heroVoDict.end()) return nullptr;
    auto& hero = found->second;
    hero.workOutPerc();
    hero.hp = hero.maxHp * hero.perc;
    return &hero;
}

// Walks the stations in ascending number and returns the first whose guardian has this role id;
// stations without a guardian yet are passed over.
GloryStationVo* GloryDataProxy::stationOf(const RoleId& roleId) {
    for (auto& [number, station] : stationVoList)
        if (station.battleVo && station.battleVo->role_id.match(roleId)) return &station;
    return nullptr;
}

const GloryEnemyVo* GloryDataProxy::getEnemyHpInfo(const RoleId& roleId) {
    auto* station = stationOf(roleId);
    if (!station || !station->enemyVo) return nullptr;
    for (auto& [id, hero] : station->enemyVo->heroVoDict) {
        hero.workOutPerc();
        hero.hp = hero.maxHp * hero.perc;
    }
    return &*station->enemyVo;
}

std::shared_ptr<OtherRoleInfo> GloryDataProxy::getEnemyInfo(const RoleId& roleId) {
    auto* station = stationOf(roleId);
    return station ? station->battleVo : nullptr;
}

void GloryDataProxy::setRankVo(std::shared_ptr<OtherRoleInfo> role) {
    if (!role) return;
    // Read before the pointer is moved. A second role with the same rank replaces the first.
    const int rank = role->rank;
    rankVoList.insert_or_assign(rank, RankEntry{std::move(role)});
}

const GloryDataProxy::RankEntry* GloryDataProxy::getRankVoById(int rank) const {
    const auto found = rankVoList.find(rank);
    return found == rankVoList.end() ? nullptr : &found->second;
}

int GloryDataProxy::allowance() {
    return VipDataProxy::getInstance().getPrivilegeValue(VipPrivilegeType::ResetGloryLimit);
}

void GloryDataProxy::refreshGlory(int usedResets) {
    if (!glorySceneVo) return;
    // An allowance of 3 with 1 reset used leaves 2.
    glorySceneVo->leftReset = allowance() - usedResets;
}

}  // namespace model
