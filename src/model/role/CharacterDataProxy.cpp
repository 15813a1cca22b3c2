#include "model/role/CharacterDataProxy.h"

#include "common/role/EnergyClock.h"
#include "framework/ServerTimerManager.h"
#include "framework/Timer.h"
#include "framework/TimerManager.h"
#include "model/role/CharacterManager.h"
#include "model/vip/VipDataProxy.h"
#include "protocol/common.pb.h"

namespace model {

namespace {

int valueAt(const std::map<int, int>& table, int key) {
    const auto found = table.find(key);
    return found == table.end() ? 0 : found->second;
}

constexpr int kRefreshIntervalMs = static_cast<int>(common::role::kSecondsPerEnergyPoint * 1000);

std::int64_t serverNow() {
    return framework::ServerTimerManager::getInstance().getCurTime();
}

}  // namespace

int CharacterDataProxy::getTeamLev() const {
    return CharacterManager::getInstance().getTeamData().getLev();
}

int CharacterDataProxy::getVipLev() const {
    return CharacterManager::getInstance().getBaseData().getVipLv();
}

std::string CharacterDataProxy::getAcctKeyId() const {
    return CharacterManager::getInstance().getRoleId().getKeyIdx();
}

int CharacterDataProxy::getLevPhysicalMaxByLev(int lev) const {
    return valueAt(lev_physical_max, lev);
}

int CharacterDataProxy::getLevPhysicalAdd() const {
    return valueAt(lev_physical_add, getTeamLev());
}

int CharacterDataProxy::getLevPhysicalAddByLev(int from, int to) const {
    int sum = 0;
    for (int lev = from + 1; lev <= to; ++lev)
        sum += valueAt(lev_physical_add, lev);
    return sum;
}

int CharacterDataProxy::getLevCoinAdd() const {
    return valueAt(lev_coin_add, getTeamLev());
}

int CharacterDataProxy::getBuyCoutDiamonCoin(int n) const {
    return valueAt(buycout_diamon_coin, n);
}

int CharacterDataProxy::getBuyCoutDiamonPhysical(int n) const {
    return valueAt(buycout_diamon_physical, n);
}

int CharacterDataProxy::getBuyPhysicalMax() const {
    return VipDataProxy::getInstance().getPrivilegeValue(VipPrivilegeType::BuyPhysical);
}

int CharacterDataProxy::getBuyCoinMax() const {
    return VipDataProxy::getInstance().getPrivilegeValue(VipPrivilegeType::BuyCoin);
}

BuyCoinSceneVo& CharacterDataProxy::getBuyCoinSceneVo() {
    if (!buyCoinScene) buyCoinScene.emplace();
    return *buyCoinScene;
}

CheckPhysicalSceneVo& CharacterDataProxy::getCheckPhysicalSceneVo() {
    if (!checkPhysicalSceneVo) checkPhysicalSceneVo.emplace();
    return *checkPhysicalSceneVo;
}

BuyCoinItemVo& CharacterDataProxy::createBuyCoinItemVo() {
    return buyCoinItemVoList.emplace_back();
}

void CharacterDataProxy::refreshBuyCoinPhysical(const pb::global_physical_info& reset) {
    if (buyCoinScene) {
        buyCoinScene->hadBuyNum = reset.coin_num();
        // The price and the gold of a purchase follow from the new count; keeping yesterday's would show the
        // price of a purchase the player is no longer making.
        buyCoinScene->coin = getLevCoinAdd();
        buyCoinScene->diamon = getBuyCoutDiamonCoin(buyCoinScene->hadBuyNum);
    }
    if (checkPhysicalSceneVo) checkPhysicalSceneVo->buyCout = reset.physical_num();
}

void CharacterDataProxy::applyResetPhysical(const pb::ext_info_global_reset& reset) {
    refreshBuyCoinPhysical(reset.physical());
}

void CharacterDataProxy::makeScrolCacheList(const std::vector<std::string>& notices) {
    for (std::string text : notices) {
        for (std::size_t at = text.find("\\u"); at != std::string::npos; at = text.find("\\u", at + 1))
            text.replace(at, 2, "|");
        scrolBroadList.push_back(std::move(text));
    }
    _steps.showScrollBroad();
}

std::int64_t CharacterDataProxy::getRecoverAllPhysicalTime() {
    const std::int64_t energy = CharacterManager::getInstance().getAssetData().getPhysical();
    return common::role::fullEnergyTime(energy, getCurLevPhysicalMax(), getCheckPhysicalSceneVo().lastTime);
}

void CharacterDataProxy::refreshPhysicalTimer() {
    getInstance().refreshStep();
}

void CharacterDataProxy::resetPhysicalTimer() {
    getInstance().resetStep();
}

void CharacterDataProxy::refreshStep() {
    auto& status = getCheckPhysicalSceneVo();
    const auto steps = common::role::energyStepsSince(status.lastTime, serverNow());
    if (steps.points == 0) return;
    status.lastTime = steps.lastTime;
    CharacterManager::getInstance().addAutoRolePhysical(steps.points);
}

void CharacterDataProxy::resetStep() {
    auto& status = getCheckPhysicalSceneVo();
    status.countTime = common::role::secondsToNextPoint(status.lastTime, serverNow());
    framework::Timer::getInstance().setTimer(static_cast<double>(status.countTime),
                                             {this, &CharacterDataProxy::oneShotFired});
}

void CharacterDataProxy::oneShotFired() {
    refreshStep();
    auto& timers = framework::TimerManager::getInstance();
    const framework::TimerManager::TimerCallback repeat{this, &CharacterDataProxy::refreshStep};
    timers.removeTimer(repeat);
    timers.addTimer(kRefreshIntervalMs, repeat, true);
}

}  // namespace model
