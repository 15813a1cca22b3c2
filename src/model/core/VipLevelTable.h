#pragma once
// The VIP levels' records as the VIP file gives them, stored by level: the role's reader fills them once per run,
// the role's purchase limits and the VIP model read them. The player's own VIP level is the role's, not kept here.
//
//   const int perDay = model::VipLevelTable::getInstance().getPrivilegeValueAt(VipPrivilegeType::BuyCoin, vipLev);

#include <map>

#include "base/Run.h"
#include "model/core/VipVo.h"

namespace model {

class VipLevelTable : public base::Singleton<VipLevelTable> {
public:
    [[nodiscard]] static VipLevelVo createVipLevelVo() { return {}; }
    [[nodiscard]] static VipPrivilegeVo createPrivilegeVo(VipPrivilegeType type, int value) { return {type, value}; }
    [[nodiscard]] static VipGiftVo createVipGiftVo() { return {}; }
    [[nodiscard]] static VipGiftItemVo createVipGiftItemVo() { return {}; }

    // Stores the record under its level, replacing an earlier record of that level.
    void setVipLevelVo(VipLevelVo record);
    [[nodiscard]] const VipLevelVo* getVipLevelVoById(int level) const;
    [[nodiscard]] VipLevelVo* getVipLevelVoById(int level);
    // The lowest level whose gift id is giftId, or nothing.
    [[nodiscard]] VipLevelVo* getLevelVoByGiftId(int giftId);
    [[nodiscard]] const std::map<int, VipLevelVo>& getVipLevelVoList() const { return _levels; }
    [[nodiscard]] std::map<int, VipLevelVo>& getVipLevelVoList() { return _levels; }
    // The privilege's value at the level; 0 when that level or the privilege has no record.
    [[nodiscard]] int getPrivilegeValueAt(VipPrivilegeType key, int level) const;
    void clear() { _levels.clear(); }

private:
    friend base::Singleton<VipLevelTable>;
    VipLevelTable() = default;

    std::map<int, VipLevelVo> _levels;
};

}  // namespace model
