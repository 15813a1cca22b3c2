/*
 * Looks up energy, gold and price tables, keeps the purchase and energy state, queues
 * announcements and guild lines, and runs the energy clock. Team and VIP level are read from
 * CharacterManager at each call, so the answers follow a level change without any update here. The
 * clock starts with resetStep, which waits once for the next point; oneShotFired then adds it and
 * starts the repeating refreshStep. These steps share lastTime in the energy record, which marks
 * how far energy has been counted. The queue methods append first and then call the hook that
 * shows the queue.
 */
#include "model/role/CharacterDataProxy.h"

#include <cstdio>
#include <cstdlib>

#include "common/role/EnergyClock.h"
#include "framework/ChatCfg.h"
#include "framework/ChatHelper.h"
#include "framework/ServerTimerManager.h"
#include "framework/Timer.h"
#include "framework/TimerManager.h"
#include "model/core/TextColors.h"
#include "model/core/VipLevelTable.h"
#include "model/role/CharacterManager.h"
#include "protocol/common.pb.h"

namespace model {

namespace {

// A missing key gives 0, so a level or purchase number outside a table reads as 0 energy, gold or
// price. find leaves the table unchanged, where operator[] would insert the key.
int valueAt(const std::map<int, int>& table, int key) {
    const auto found = table.find(key);
    return found == table.end() ? 0 : found->second;
}

// A guild line older or newer than this, by the server's clock, is no news for the pop-up.
constexpr std::int64_t kGuildPopSeconds = 300;
// Wide enough that a chat line is never cut for the pop-up.
constexpr double kGuildPopLineWidth = 10000;

// Two upper-case hex digits per channel: 255, 255, 0 gives "FFFF00". The six digits and the
// terminator fit in the eight bytes.
std::string hexOf(const engine::Color3& color) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", color.r, color.g, color.b);
    return text;
}

// At 360 s per point this is 360000. TimerManager takes milliseconds, whereas the one-shot Timer
// in resetStep is given seconds.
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
    // Over the levels that the table has: a level from the server far beyond them walks no further.
    int sum = 0;
    // upper_bound starts just past from: 10 to 12 adds levels 11 and 12, while 12 to 10 starts
    // above 10 and adds nothing.
    for (auto it = lev_physical_add.upper_bound(from); it != lev_physical_add.end() && it->first <= to; ++it)
        sum += it->second;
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
    return VipLevelTable::getInstance().getPrivilegeValueAt(VipPrivilegeType::BuyPhysical, getVipLev());
}

int CharacterDataProxy::getBuyCoinMax() const {
    return VipLevelTable::getInstance().getPrivilegeValueAt(VipPrivilegeType::BuyCoin, getVipLev());
}

// The first call creates the record, after which hasBuyCoinSceneVo() is true. Code that must not
// create it has to test that first.
BuyCoinSceneVo& CharacterDataProxy::getBuyCoinSceneVo() {
    if (!buyCoinScene) buyCoinScene.emplace();
    return *buyCoinScene;
}

CheckPhysicalSceneVo& CharacterDataProxy::getCheckPhysicalSceneVo() {
    if (!checkPhysicalSceneVo) checkPhysicalSceneVo.emplace();
    return *checkPhysicalSceneVo;
}

BuyCoinItemVo& CharacterDataProxy::createBuyCoinItemVo() {
    // The reference points into a vector, so it holds only until the next record is added or the
    // list is cleared. Fill the record in at once.
    return buyCoinItemVoList.emplace_back();
}

void CharacterDataProxy::refreshBuyCoinPhysical(const pb::global_physical_info& reset) {
    // Tests the optional itself instead of calling the getter, so that a daily reset does not
    // create a record that nothing has asked for yet.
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
        // The search is for two characters, a backslash and a u. One "|" replaces both, so the
        // next search starts right behind it.
        for (std::size_t at = text.find("\\u"); at != std::string::npos; at = text.find("\\u", at + 1))
            text.replace(at, 2, "|");
        scrolBroadList.push_back(std::move(text));
    }
    _steps.showScrollBroad();
}

void CharacterDataProxy::makeGuildChatCacheList(const ChatLines& chats, int area) {
    if (area == static_cast<int>(framework::ChatCfg::ChatArea::ORGANIZ)) {
        const std::int64_t now = serverNow();
        const RoleId& own = CharacterManager::getInstance().getRoleId();
        for (const auto& line : chats) {
            if (std::abs(static_cast<std::int64_t>(line.time()) - now) >= kGuildPopSeconds) continue;
            RoleId from;
            from.setData(line.from().uin(), line.from().channel_id(), line.from().zone_id());
            if (from.match(own)) continue;
            auto text = framework::ChatHelper::getJsonFromChatTxt(line.content(), hexOf(ItemHelper::colors::yellow),
                                                                  kGuildPopLineWidth)
                            .first;
            if (text.empty()) continue;
            guildChatCacheList.push_back({.name = line.from_name(), .level = line.team_lev(), .txt = std::move(text)});
        }
    }
    // Outside the area test, so the pop-up is asked to show even when nothing was queued by this
    // call.
    _showGuildPopChat();
}

std::int64_t CharacterDataProxy::getRecoverAllPhysicalTime() {
    const std::int64_t energy = CharacterManager::getInstance().getAssetData().getPhysical();
    // Not const, because asking for the energy record creates it when there is none.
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
    // Leaves lastTime as it is, so the part of a step that has already run still counts at the
    // next refresh.
    if (steps.points == 0) return;
    // Moves on together with the points: at 360 s per point, 800 s since lastTime give two points,
    // and without this line the next refresh would add them again.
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
    // Adds the point that the one-shot wait was for; the repeating timer first fires a full
    // interval later.
    refreshStep();
    auto& timers = framework::TimerManager::getInstance();
    const framework::TimerManager::TimerCallback repeat{this, &CharacterDataProxy::refreshStep};
    // Each reset leads here again, so the old repeat is removed before the new one is added.
    // Otherwise several would run side by side.
    timers.removeTimer(repeat);
    timers.addTimer(kRefreshIntervalMs, repeat, true);
}

}  // namespace model
