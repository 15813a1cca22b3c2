#pragma once
// The Sky Altar's model of the run: the twelve stations (from the configuration, their guardians from the
// server), the run record, the shares of hit points that the player's heroes keep between its battles, and its
// ranking. Reads work out each share's perc and hit points anew, an own hero's on its present maximum.
//
//   auto& altar = model::GloryDataProxy::getInstance();
//   if (const auto* hero = altar.getMyHeroVoById(10001); hero && hero->hp <= 0) ...   // fallen until a reset

#include <map>
#include <memory>
#include <optional>

#include "base/Run.h"
#include "model/glory/GloryVo.h"

namespace model {

class GloryDataProxy : public base::Singleton<GloryDataProxy> {
public:
    static constexpr int kRankRowHeight = 114;

    int isCanRefresh = 1;

    GlorySceneVo& createGlorySceneVo();
    [[nodiscard]] GlorySceneVo* getGlorySceneVo() { return glorySceneVo ? &*glorySceneVo : nullptr; }
    [[nodiscard]] static GloryStationVo createGloryStationVo() { return {}; }
    [[nodiscard]] static GloryEnemyVo createEnemyVo() { return {}; }
    [[nodiscard]] static GloryHeroVo createHeroVo() { return {}; }

    void setStationVo(GloryStationVo station);
    [[nodiscard]] GloryStationVo* getStationVoById(int station);
    [[nodiscard]] std::map<int, GloryStationVo>& getStationVoList() { return stationVoList; }
    void setMyHeroVo(const GloryHeroVo& record) { myHeroVoList.insert_or_assign(record.id, record); }
    [[nodiscard]] std::map<int, GloryHeroVo>& getMyHeroVoList() { return myHeroVoList; }
    // The own hero's share with its perc, maximum for the Sky Altar's formation and hit points; none when the
    // server named no such hero.
    [[nodiscard]] const GloryHeroVo* getMyHeroVoById(int heroId);
    // The guardian hero's share with its perc and hit points; none for a station or hero that is not held.
    [[nodiscard]] const GloryHeroVo* getEnemyHeroVoById(int station, int heroId);
    [[nodiscard]] const GloryEnemyVo* getEnemyHpInfo(const RoleId& roleId);
    [[nodiscard]] std::shared_ptr<OtherRoleInfo> getEnemyInfo(const RoleId& roleId);

    struct RankEntry {
        std::shared_ptr<OtherRoleInfo> role;
        int height = kRankRowHeight;
        float posX = 0;
        float posY = 0;
    };
    void setRankVo(std::shared_ptr<OtherRoleInfo> role);
    [[nodiscard]] const RankEntry* getRankVoById(int rank) const;
    [[nodiscard]] std::map<int, RankEntry>& getRankVoList() { return rankVoList; }
    void clearRankVoList() { rankVoList.clear(); }

    // The daily reset: the allowance less the resets used, when a run record exists.
    void refreshGlory(int usedResets);
    // The VIP allowance of resets at the present level.
    [[nodiscard]] static int allowance();

private:
    friend base::Singleton<GloryDataProxy>;
    GloryDataProxy() = default;
    GloryStationVo* stationOf(const RoleId& roleId);

    std::map<int, GloryStationVo> stationVoList;
    std::optional<GlorySceneVo> glorySceneVo;
    std::map<int, GloryHeroVo> myHeroVoList;
    std::map<int, RankEntry> rankVoList;
};

}  // namespace model
