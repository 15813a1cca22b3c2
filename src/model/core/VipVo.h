#pragma once
// The VIP model's records: a level with its privileges, description lines and gift, and the claims made.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace model {

namespace VipCfg {
inline constexpr int VipLimit = 15;      // the highest VIP level; levels run from 0
inline constexpr int LISTGOODS_ROW = 2;  // gift cells per row of the level gift window
}  // namespace VipCfg

enum class VipGiftStatus { Ok = 0, HasGet = 1, Forbid = 2 };

// A count is held by every level; a flag only by the levels that grant it, and is tested for presence.
enum class VipPrivilegeType {
    VipGift = 0,
    BuyCoin = 1,
    BuyPhysical = 2,
    BuyArenaReset = 4,
    DungeonDiff1Dadius = 5,
    MysteryShop = 7,
    DungeonDiff2Dadius = 9,
    GuildWorship3 = 10,
    GuildWorshipMax = 11,
    ResetTowerLimit = 12,
    ResetGloryLimit = 13,
    ArenaCD = 14,
    DungeonDiff2 = 15,
    DungeonDiff3 = 16,
    GuildDonateCoin = 17,
};

struct VipPrivilegeVo {
    VipPrivilegeType type = VipPrivilegeType::VipGift;
    int value = 0;
};

struct VipGiftItemVo {
    int giftId = 0;
    int baseId = 0;
    int num = 0;
};

struct VipGiftVo {
    std::vector<VipGiftItemVo> giftItemTbl;
};

struct VipLevelVo {
    int level = 0;
    int expMax = 0;  // the VIP experience at which the level is reached
    std::map<VipPrivilegeType, VipPrivilegeVo> privilegeTbl;
    std::vector<std::string> viewPrivilegeTbl;  // description lines of the level's page
    int giftId = 0;
    std::optional<VipGiftVo> giftVo;
    VipGiftStatus status = VipGiftStatus::Ok;

    // True when the level holds the privilege with a value other than 0.
    [[nodiscard]] bool hasPrivilegeDone(VipPrivilegeType key) const;
};

struct VipSceneVo {
    std::map<int, int> hasGetGiftTbl;  // VIP level to the gift claimed there
};

}  // namespace model
