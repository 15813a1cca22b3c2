#pragma once
// The Sky Altar's records: the run (resets left, the station to fight next, whether the twelve are beaten), each
// station with its guardian and rewards, and the hit points that each hero, the player's or a guardian's, keeps
// as a share between battles: molecular of denominator, 1 of 1 at full health, 0 of 0 fallen or beaten.

#include <map>
#include <optional>

#include "model/hero/HeroHpVo.h"
#include "model/hero/OtherRoleInfo.h"

namespace model {

struct GlorySceneVo {
    int hasBuyResetNum = 0;  // never set or read
    int leftReset = 0;       // the VIP allowance less the resets used today; may be 0 or below
    int nowStation = 0;      // 1 to 12; stays 12 once the twelfth is beaten
    int isFinish = 0;        // 1 once all twelve are beaten
};

// One hero's share; perc, hp and an own hero's maxHp are worked out on every read.
struct GloryHeroVo : HeroHpVo {
    int id = 0;   // the hero id; a guardian's by its base id
    int pos = 0;  // never set or read
    GloryHeroVo() { perc = 1; }
    // perc from the share: 0 when molecular is 0.
    void workOutPerc() { perc = molecular == 0 || denominator == 0 ? 0 : double(molecular) / denominator; }
    void setShare(int m, int d) {
        molecular = m;
        denominator = d;
    }
};

struct GloryEnemyVo {
    std::map<int, GloryHeroVo> heroVoDict;
};

struct GloryReward {
    int baseId = 0;
    int coin = 0;
    int integral = 0;
};

struct GloryStationVo {
    int id = 0;
    std::optional<GloryEnemyVo> enemyVo;
    std::shared_ptr<OtherRoleInfo> battleVo;
    int gloryId = 0;
    std::int64_t fcMax = 0;
    std::map<int, GloryReward> dropTbl;  // by team level
    int dungeonStarNum = 0;              // never set or read
};

}  // namespace model
