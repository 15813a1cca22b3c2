#pragma once
// What each VIP level from 0 to 15 grants (daily allowances, sweeps, guild worship and donation limits), the
// level's gift, and which gifts the player has claimed. The player's VIP level itself lives in the role record.
//
//   auto perDay = model::VipDataProxy::getInstance().getPrivilegeValue(model::VipPrivilegeType::BuyCoin);
//   vip.isCanOpen(model::VipPrivilegeType::DungeonDiff1Dadius, {this, &Prepare::sweepTen});  // or the VIP box

#include <map>
#include <memory>
#include <optional>

#include "base/Callback.h"
#include "base/Run.h"
#include "model/core/VipLevelTable.h"
#include "model/core/VipVo.h"

namespace model {

class VipDataProxy : public base::Singleton<VipDataProxy> {
public:
    // The privilege's value at the player's VIP level; 0 when the level or the privilege has no record.
    [[nodiscard]] int getPrivilegeValue(VipPrivilegeType key) const;
    // The value at level max(level, 0); 0 when that level or privilege has no record.
    [[nodiscard]] int getPrivilegeValueByLev(VipPrivilegeType key, int level) const;
    // Calls onOpen when the player's level grants the key; otherwise, unless showTip is false, opens the
    // "Become VIP" box whose "View" button opens the VIP window.
    void isCanOpen(VipPrivilegeType key, const base::Callback<void()>& onOpen = {}, bool showTip = true) const;

    [[nodiscard]] const VipLevelVo* getCurVipLevelVo() const;
    [[nodiscard]] const VipLevelVo* getVipLevelVoById(int level) const;
    [[nodiscard]] VipLevelVo* getVipLevelVoById(int level);
    [[nodiscard]] const std::map<int, VipLevelVo>& getVipLevelVoList() const;
    [[nodiscard]] VipSceneVo& getVipSceneVo() { return vipSceneVo; }
    // Recomputes every level's gift state and the VIP dot; true when a gift can be claimed.
    bool checkVipGiftStatus();

    // Filling the table, once per run; the records are kept in VipLevelTable.
    [[nodiscard]] static VipLevelVo createVipLevelVo() { return VipLevelTable::createVipLevelVo(); }
    [[nodiscard]] static VipPrivilegeVo createPrivilegeVo(VipPrivilegeType type, int value) {
        return VipLevelTable::createPrivilegeVo(type, value);
    }
    [[nodiscard]] static VipGiftVo createVipGiftVo() { return VipLevelTable::createVipGiftVo(); }
    [[nodiscard]] static VipGiftItemVo createVipGiftItemVo() { return VipLevelTable::createVipGiftItemVo(); }
    void setVipLevelVo(VipLevelVo record);
    // The level whose gift id is giftId (the lowest such level), or nothing.
    [[nodiscard]] VipLevelVo* getLevelVoByGiftId(int giftId);

    // Forgets everything the model holds, as a new instance would start (nothing calls it: a run's end does).
    void destoryInstance();

    int isCanRefresh = 1;  // 1 until the first VIP info reply

private:
    friend base::Singleton<VipDataProxy>;
    VipDataProxy() = default;

    VipSceneVo vipSceneVo;
};

}  // namespace model
