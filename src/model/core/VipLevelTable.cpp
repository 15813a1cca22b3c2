/*
 * Keeps one record per VIP level and finds it by level or by gift, with null for no match; the
 * pointers lead into the store itself.
 */
#include "model/core/VipLevelTable.h"

namespace model {

void VipLevelTable::setVipLevelVo(VipLevelVo record) {
    // Copied out first, because the record is moved from in the next call.
    const int level = record.level;
    _levels.insert_or_assign(level, std::move(record));
}

const VipLevelVo* VipLevelTable::getVipLevelVoById(int level) const {
    const auto found = _levels.find(level);
    return found == _levels.end() ? nullptr : &found->second;
}

VipLevelVo* VipLevelTable::getVipLevelVoById(int level) {
    const auto found = _levels.find(level);
    return found == _levels.end() ? nullptr : &found->second;
}

VipLevelVo* VipLevelTable::getLevelVoByGiftId(int giftId) {
    // The map runs in ascending level order, so the first match is the lowest level.
    for (auto& [level, record] : _levels)
        if (record.giftId == giftId) return &record;
    return nullptr;
}

int VipLevelTable::getPrivilegeValueAt(VipPrivilegeType key, int level) const {
    const VipLevelVo* record = getVipLevelVoById(level);
    if (record == nullptr) return 0;
    const auto found = record->privilegeTbl.find(key);
    return found == record->privilegeTbl.end() ? 0 : found->second.value;
}

}  // namespace model
