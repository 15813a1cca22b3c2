/*
 * Answers what the player's VIP level grants and which level gifts can be claimed. The level
 * records sit in the VipLevelTable singleton, and the player's level is read afresh from the
 * role's base data, so no copy of it here can go stale. The proxy itself holds only the claimed
 * gifts, in vipSceneVo, and the isCanRefresh flag. checkVipGiftStatus() joins these sources and
 * stores a status in the records, so it has to run again after the level or the claims change.
 */
#include "model/vip/VipDataProxy.h"

#include <algorithm>
#include <string>

#include "framework/Notifier.h"
#include "model/role/BuyCoinVo.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/role/RoleWindows.h"

namespace model {

namespace {

int playerVipLevel() {
    return CharacterManager::getInstance().getBaseData().getVipLv();
}

}  // namespace

int VipDataProxy::getPrivilegeValue(VipPrivilegeType key) const {
    return VipLevelTable::getInstance().getPrivilegeValueAt(key, playerVipLevel());
}

int VipDataProxy::getPrivilegeValueByLev(VipPrivilegeType key, int level) const {
    return VipLevelTable::getInstance().getPrivilegeValueAt(key, std::max(level, 0));
}

void VipDataProxy::isCanOpen(VipPrivilegeType key, const base::Callback<void()>& onOpen, bool showTip) const {
    const VipLevelVo* level = getCurVipLevelVo();
    // A level without a record counts as one that does not grant the key, so the tip below covers
    // both cases.
    if (level != nullptr && level->hasPrivilegeDone(key)) {
        onOpen();
        return;
    }
    if (!showTip) return;
    RoleWindows::showMsgBox(
        {.txt = std::string(BuyAssetCfg::UpLevelVipTipUnLock),
         .okBtnName = "View",
         .okFunc = {CharacterManager::getInstance(), "vip.view", [] { RoleWindows::openVipView(); }}});
}

const VipLevelVo* VipDataProxy::getCurVipLevelVo() const {
    return getVipLevelVoById(playerVipLevel());
}

const VipLevelVo* VipDataProxy::getVipLevelVoById(int level) const {
    return VipLevelTable::getInstance().getVipLevelVoById(level);
}

VipLevelVo* VipDataProxy::getVipLevelVoById(int level) {
    return VipLevelTable::getInstance().getVipLevelVoById(level);
}

const std::map<int, VipLevelVo>& VipDataProxy::getVipLevelVoList() const {
    return VipLevelTable::getInstance().getVipLevelVoList();
}

void VipDataProxy::setVipLevelVo(VipLevelVo record) {
    VipLevelTable::getInstance().setVipLevelVo(std::move(record));
}

VipLevelVo* VipDataProxy::getLevelVoByGiftId(int giftId) {
    return VipLevelTable::getInstance().getLevelVoByGiftId(giftId);
}

void VipDataProxy::destoryInstance() {
    VipLevelTable::getInstance().clear();
    vipSceneVo = {};
    isCanRefresh = 1;
}

bool VipDataProxy::checkVipGiftStatus() {
    const int vipLevel = playerVipLevel();
    bool claimable = false;
    for (auto& [level, record] : VipLevelTable::getInstance().getVipLevelVoList()) {
        // Level 0 has no gift state: its record keeps the status it has and cannot light the dot.
        if (level <= 0) continue;
        // With the player at level 3 and only the gift of level 2 claimed, levels 1 and 3 become
        // Ok, level 2 HasGet and level 4 upwards Forbid. The level test comes first, so a claim
        // recorded above the player's level still shows as Forbid.
        if (vipLevel < level) {
            record.status = VipGiftStatus::Forbid;
        } else if (vipSceneVo.hasGetGiftTbl.contains(level)) {
            record.status = VipGiftStatus::HasGet;
        } else {
            record.status = VipGiftStatus::Ok;
            claimable = true;
        }
    }
    // One of the two commands goes out on each call, so a dot lit earlier is put out once the last
    // gift is claimed.
    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(claimable ? CmdName::MAIN_SHOW_NEWS_TIP : CmdName::MAIN_HIDE_NEWS_TIP,
                    std::string(NewTipsEnum::vip));
    return claimable;
}

}  // namespace model
