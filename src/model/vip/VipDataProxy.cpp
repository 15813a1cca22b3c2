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

int privilegeOf(const VipLevelVo* level, VipPrivilegeType key) {
    if (level == nullptr) return 0;
    const auto found = level->privilegeTbl.find(key);
    return found == level->privilegeTbl.end() ? 0 : found->second.value;
}

int playerVipLevel() {
    return CharacterManager::getInstance().getBaseData().getVipLv();
}

}  // namespace

int VipDataProxy::getPrivilegeValue(VipPrivilegeType key) const {
    return privilegeOf(getCurVipLevelVo(), key);
}

int VipDataProxy::getPrivilegeValueByLev(VipPrivilegeType key, int level) const {
    return privilegeOf(getVipLevelVoById(std::max(level, 0)), key);
}

void VipDataProxy::isCanOpen(VipPrivilegeType key, const base::Callback<void()>& onOpen, bool showTip) const {
    const VipLevelVo* level = getCurVipLevelVo();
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
    const auto found = vipLevelVoList.find(level);
    return found == vipLevelVoList.end() ? nullptr : &found->second;
}

VipLevelVo* VipDataProxy::getVipLevelVoById(int level) {
    const auto found = vipLevelVoList.find(level);
    return found == vipLevelVoList.end() ? nullptr : &found->second;
}

void VipDataProxy::setVipLevelVo(VipLevelVo record) {
    const int level = record.level;
    vipLevelVoList.insert_or_assign(level, std::move(record));
}

VipLevelVo* VipDataProxy::getLevelVoByGiftId(int giftId) {
    for (auto& [level, record] : vipLevelVoList)
        if (record.giftId == giftId) return &record;
    return nullptr;
}

void VipDataProxy::destoryInstance() {
    vipLevelVoList.clear();
    vipSceneVo = {};
    isCanRefresh = 1;
}

bool VipDataProxy::checkVipGiftStatus() {
    const int vipLevel = playerVipLevel();
    bool claimable = false;
    for (auto& [level, record] : vipLevelVoList) {
        if (level <= 0) continue;
        if (vipLevel < level) {
            record.status = VipGiftStatus::Forbid;
        } else if (vipSceneVo.hasGetGiftTbl.contains(level)) {
            record.status = VipGiftStatus::HasGet;
        } else {
            record.status = VipGiftStatus::Ok;
            claimable = true;
        }
    }
    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(claimable ? CmdName::MAIN_SHOW_NEWS_TIP : CmdName::MAIN_HIDE_NEWS_TIP,
                    std::string(NewTipsEnum::vip));
    return claimable;
}

}  // namespace model
