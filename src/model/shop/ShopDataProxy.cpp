/*
 * Picks the goods and offers that the shop shows and works out their countdowns. The configured
 * offers and the live ones are kept in separate maps, and makeLiveOffer joins them: it takes the
 * configured row for an id in a server reply, works out what is left and stores the result as
 * live. The configured rows must therefore be loaded before the replies are handled. The list
 * methods hand out pointers into the maps, so a caller changes the stored entries themselves. The
 * countdowns take their time of day from ShopClock, which hides the difference between the
 * device's zone and the one channel's wall clock.
 */
#include "model/shop/ShopDataProxy.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "bridge/SdkManager.h"
#include "framework/HelperTime.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "model/core/SdkHelper.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/shop/ShopKeys.h"
#include "model/vip/VipDataProxy.h"
#include "protocol/common.pb.h"

namespace model {

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHour = 3600;
// The wall clock of one channel runs this far behind UTC.
constexpr std::int64_t kWallClockBehind = 4 * kHour;
// The shop's day turns at 05:00, which is where the countdown of the normal goods ends.
constexpr std::int64_t kDayStart = 5 * kHour;
// Must stay in ascending order: getCurRefreshTimeIdx takes the first start later than now, and
// after the last one it uses the first entry for the next day.
constexpr std::array<std::int64_t, 4> kSlotStarts{5 * kHour, 12 * kHour, 18 * kHour, 22 * kHour};
// Shown in place of a countdown while an offer is not running.
constexpr const char* kNoCountdown = "--:--:--";

}  // namespace

// --- clocks ----------------------------------------------------------------------------------------------------

bool ShopClock::onChannelWallClock() {
    return bridge::SdkManager::getInstance().getSdkPlatform() == SdkHelper::channel::quindle;
}

std::int64_t ShopClock::secondsOfDay(std::int64_t t) {
    if (onChannelWallClock()) {
        const std::int64_t wall = t - kWallClockBehind;
        // In C++ the remainder of a negative number is negative, so a day is added and the
        // remainder taken again. For t = 3600 the wall time is -10800, which gives 75600, or 21:00
        // of the day before.
        return ((wall % kDay) + kDay) % kDay;
    }
    const std::time_t time = t;
    std::tm fields{};
    localtime_r(&time, &fields);
    return fields.tm_hour * kHour + fields.tm_min * 60 + fields.tm_sec;
}

std::int64_t ShopClock::now() {
    const std::int64_t server = framework::ServerTimerManager::getInstance().getCurTime();
    if (!onChannelWallClock()) return server;
    const std::time_t wall = server - kWallClockBehind;
    std::tm fields{};
    gmtime_r(&wall, &fields);
    // gmtime_r leaves this field at 0, which would tell mktime that no summer time applies. With
    // -1, mktime decides by the device zone's own rules.
    fields.tm_isdst = -1;
    // The result is a shifted time and not the real unix time. At 12:00 UTC the wall clock shows
    // 08:00, and a device 8 hours ahead of UTC reads that as its own 08:00, which is 00:00 UTC.
    return std::mktime(&fields);
}

std::string NormalItemVo::getLeftTime() const {
    const std::int64_t of = ShopClock::secondsOfDay(framework::ServerTimerManager::getInstance().getCurTime());
    // Before 05:00 the countdown ends today, otherwise tomorrow: 03:00 leaves 2 hours, 06:00
    // leaves 23, and 05:00 sharp leaves the full 24.
    const std::int64_t left = of < kDayStart ? kDayStart - of : kDay - of + kDayStart;
    return framework::Helper::sec2TimeStr(std::max<std::int64_t>(left, 0));
}

std::string ShopQuotaItemVo::getLeftTime() const {
    if (type == ShopCfg::QuotaType::Festival) {
        const std::int64_t now = ShopClock::now();
        // The start second belongs to the offer and the end second does not.
        if (start_time <= now && now < end_time)
            return framework::Helper::sec2TimeStr(std::max<std::int64_t>(end_time - now, 0));
        return kNoCountdown;
    }
    const int day = ShopDataProxy::getInstance().getOpenDay();
    // Both the first and the last day belong to the offer.
    if (day < start_day || day > end_day) return kNoCountdown;
    const std::int64_t of = ShopClock::secondsOfDay(framework::ServerTimerManager::getInstance().getCurTime());
    // Counts to 23:59:59 of the last day, so this offer ends around midnight and not at 05:00. On
    // day 5 at 20:00 with end_day 7, 14399 seconds of today and 172800 for two more days make
    // 187199.
    const std::int64_t left = (kDay - 1 - of) + static_cast<std::int64_t>(end_day - day) * kDay;
    return framework::Helper::sec2TimeStr(std::max<std::int64_t>(left, 0));
}

// --- the model -------------------------------------------------------------------------------------------------

std::vector<NormalItemVo*> ShopDataProxy::ofTeamLevel(Goods& goods) {
    // Both ends of the level range count as inside. The pointers stay good while their entries
    // remain in the map, so a list must not be kept across a call that clears it, such as
    // clearMysteryVoList.
    const int level = CharacterManager::getInstance().getTeamData().getLev();
    std::vector<NormalItemVo*> shown;
    for (auto& [key, vo] : goods)
        if (vo.limitMin <= level && level <= vo.limitMax) shown.push_back(&vo);
    return shown;
}

std::vector<ShopQuotaItemVo*> ShopDataProxy::all(Quotas& quotas) {
    std::vector<ShopQuotaItemVo*> shown;
    for (auto& [key, vo] : quotas)
        shown.push_back(&vo);
    return shown;
}

// Leaves left_num and the day or time range alone; makeLiveOffer sets those itself.
void ShopDataProxy::makeQuotaItem(ShopQuotaItemVo& live, const ShopQuotaItemVo& configured) {
    live.id = configured.id;
    live.type = configured.type;
    live.bid = configured.bid;
    live.name = configured.name;
    live.price = configured.price;
    live.personLimit = configured.personLimit;
    live.currency = configured.currency;
    live.total_num = configured.total_num;
}

bool ShopDataProxy::makeLiveOffer(int quotaType, int id, int sold) {
    // Any type other than OpenServer is looked up and stored as a festival offer.
    const bool open = quotaType == ShopCfg::QuotaType::OpenServer;
    const ShopQuotaItemVo* configured = open ? getOpenQuotaDataById(id) : getFestivalQuotaDataById(id);
    // An id without a configured row leaves the live offers unchanged.
    if (configured == nullptr) return false;
    ShopQuotaItemVo live = createQuotaItemVo();
    // A configured total of 0 means that no zone-wide stock is counted, so the personal limit
    // stands as what is left. Otherwise a total of 50 with 12 sold leaves 38.
    live.left_num = configured->total_num == 0 ? configured->personLimit : configured->total_num - sold;
    makeQuotaItem(live, *configured);
    // Only the range that getLeftTime reads for this kind of offer is copied: days for an
    // open-server offer, times for a festival one.
    if (open) {
        live.start_day = configured->start_day;
        live.end_day = configured->end_day;
        setOpenQuotaItemVo(live);
    } else {
        live.start_time = configured->start_time;
        live.end_time = configured->end_time;
        setFestivalQuotaItemVo(live);
    }
    return true;
}

std::pair<std::int64_t, int> ShopDataProxy::getCurRefreshTimeIdx() const {
    const std::int64_t of = ShopClock::secondsOfDay(framework::ServerTimerManager::getInstance().getCurTime());
    // At 13:00 the first later start is 18:00, which gives 18000 seconds and slot 3. A start that
    // is exactly now counts as begun, so 12:00 sharp also points to 18:00.
    for (std::size_t i = 0; i < kSlotStarts.size(); ++i)
        if (of < kSlotStarts[i]) return {kSlotStarts[i] - of, static_cast<int>(i) + 1};
    // After 22:00 the next start is tomorrow's first: 23:00 gives 3600 + 18000 = 21600 seconds and
    // slot 1.
    return {kDay - of + kSlotStarts.front(), 1};
}

std::string ShopDataProxy::getNextRefreshTimeStr() const {
    return framework::Helper::sec2TimeStr(getCurRefreshTimeIdx().first);
}

void ShopDataProxy::refreshShop() {
    shopSceneVo.leftReset = VipDataProxy::getInstance().getPrivilegeValue(VipPrivilegeType::MysteryShop);
}

void ShopDataProxy::applyExtMystery(const pb::ext_info& ext) {
    const auto& notify = ext.notify_info();
    if (notify.is_filled() <= 0 || notify.mysticism() <= 0) return;
    // While the player can't open the Black Market yet, the news is dropped: neither the flag nor
    // the tip is set.
    if (!ActivateDataProxy::getInstance().isCanOpen(ActivateCfg::Mystery, {}, false)) return;
    // Set before the event, so a listener that looks at the flag already finds it raised.
    isCanFreshMystery = 1;
    framework::Notifier::getInstance().dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, std::string(NewTipsEnum::mystery));
}

// The returned map is the stored one, so changes made through the pointer reach the shop's lists.
// Callers must check for nullptr, which any type without a case gets.
ShopDataProxy::Goods* ShopDataProxy::goodsOfShopType(int shopType) {
    switch (shopType) {
        case ShopCfg::shopType::common:
            return &_normal;
        case ShopCfg::shopType::tower:
            return &_tower;
        case ShopCfg::shopType::glory:
            return &_glory;
        case ShopCfg::shopType::arena:
            return &_arena;
        default:
            return nullptr;
    }
}

}  // namespace model
