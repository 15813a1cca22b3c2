/*
 * Turns the stored activity record into claim marks on the reward lists, and answers from those
 * marks what can still be claimed. makeRewardBySvr comes first: it has the table read, then sets
 * isGet on the rows that the record names. The isCanGet queries weigh these marks against the
 * login days, the team level or the fund purchase, and isShowNewsTips folds them into one show or
 * hide event for the red dot. The validity functions work apart from the marks, on date texts and
 * the current time or open day.
 */
#include "model/reward/RewardDataProxy.h"

#include <algorithm>

#include "common/tables/Cells.h"
#include "framework/HelperTime.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "model/reward/RewardLocalReader.h"
#include "model/reward/RewardNetTask.h"
#include "model/reward/RewardTypeCfg.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/RoleKeys.h"
#include "model/shop/ShopDataProxy.h"

namespace model {

namespace {

constexpr std::int64_t kRewardDaySeconds = 86400;
constexpr int kOpeningWeek = 7;

// An empty list counts as fully claimed, because all_of is true when there is nothing to test.
template <class V>
bool allClaimed(const std::map<int, V>& list) {
    return std::ranges::all_of(list, [](const auto& entry) { return entry.second.isGet == 1; });
}

void rewardTip(const framework::Event<std::string>& event) {
    framework::Notifier::getInstance().dispatchCmd(event, std::string(NewTipsEnum::reward));
}

}  // namespace

void RewardDataProxy::makeRewardBySvr() {
    // The table rows must exist before the marks below, since each mark is set through a lookup
    // that returns null for an absent row.
    RewardLocalReader::getInstance().loadInProxy();
    _hasGetRegistReward = _activitie.register_reward();
    getFundViewVo().isBuy = _activitie.is_fund();
    // A claimed day or level that the table does not hold has no row to mark.
    for (const auto& login : _activitie.login())
        if (auto* vo = getLoginRewardVoById(login.day())) vo->isGet = 1;
    for (const auto& lev : _activitie.lev())
        if (auto* vo = getLevupRewardVoById(lev.lev())) vo->isGet = 1;
    for (const auto& fund : _activitie.fund())
        if (auto* vo = getFundItemVoById(fund.lev())) vo->isGet = 1;
    _totalLoginDay = _activitie.login_days();
    for (const auto& card : kLotteryCards) {
        RewardLotteryItemVo vo = createLotteryRewardVo();
        vo.id = card.id;
        vo.day = card.day;
        // Drawn entries are matched by digit, not by card id. A card without a match keeps its
        // fresh record; if two entries share a digit, the later one's coin stays.
        for (const auto& drawn : _activitie.luckdraw()) {
            if (drawn.digit() != card.digit) continue;
            vo.coin = drawn.coin();
            vo.isGet = 1;
        }
        setLotteryRewardVo(vo);
    }
    isShowActivityIcon();
    isShowNewsTips();
    RewardNetTask::getInstance();
}

void RewardDataProxy::applyExtLoginDays(int day) {
    _totalLoginDay = day;
    isShowNewsTips();
    isShowActivityIcon();
}

// Sorts the member itself on each call and returns it, so a tab added later finds its place at the
// next call. Entries (sort 2, id 1), (1, 5), (1, 3) come out as (1, 3), (1, 5), (2, 1).
std::vector<RewardViewSort>& RewardDataProxy::getViewSortList() {
    std::ranges::sort(viewSortList, [](const RewardViewSort& a, const RewardViewSort& b) {
        return a.sort != b.sort ? a.sort < b.sort : a.id < b.id;
    });
    return viewSortList;
}

bool RewardDataProxy::hasGetLoginReward() const {
    return allClaimed(loginItemVoList);
}

bool RewardDataProxy::hasGetLevupReward() const {
    return allClaimed(levupItemVoList);
}

bool RewardDataProxy::hasGetFundReward() const {
    return allClaimed(fundItemVoList);
}

// A card is finished only when it is open and its coin is 0: an open card still holding 500 keeps
// the answer false, and so does a card absent from the list.
bool RewardDataProxy::hasGetLotteryReward() const {
    for (const auto& card : kLotteryCards) {
        const auto it = lotteryItemList.find(card.id);
        if (it == lotteryItemList.end() || it->second.isGet != 1 || it->second.coin != 0) return false;
    }
    return true;
}

// Earlier unclaimed days count too: with 3 login days, an unclaimed day 2 gives true, while an
// unclaimed day 4 does not.
bool RewardDataProxy::isCanGetLogin() const {
    return std::ranges::any_of(loginItemVoList, [this](const auto& entry) {
        return entry.second.day <= _totalLoginDay && entry.second.isGet == 0;
    });
}

bool RewardDataProxy::isCanGetLevup() const {
    const int team = CharacterDataProxy::getInstance().getTeamLev();
    return std::ranges::any_of(
        levupItemVoList, [team](const auto& entry) { return entry.second.lev <= team && entry.second.isGet == 0; });
}

bool RewardDataProxy::isCanGetLottery() const {
    const auto closed = [this](int id) {
        const auto it = lotteryItemList.find(id);
        return it != lotteryItemList.end() && it->second.isGet == 0;
    };
    // Up to the first login day only card 6 can wait, and on the second day cards 4 to 6. From the
    // third day on, coins left on open cards count as waiting as well as closed cards.
    if (_totalLoginDay <= 1) return closed(6);
    if (_totalLoginDay == 2) return closed(6) || closed(5) || closed(4);
    return !hasGetLotteryReward();
}

bool RewardDataProxy::isCanGetFund() const {
    // Reads the optional directly because a const method cannot create the view; until something
    // has created it, no fund reward waits.
    if (!_fundView || _fundView->isBuy != 1) return false;
    const int team = CharacterDataProxy::getInstance().getTeamLev();
    return std::ranges::any_of(
        fundItemVoList, [team](const auto& entry) { return entry.second.lev <= team && entry.second.isGet == 0; });
}

int RewardDataProxy::lotteryTotal() const {
    int total = 0;
    // A negative coin adds nothing: coins 200, -1 and 300 total 300 + 200 = 500.
    for (const auto& [id, card] : lotteryItemList)
        total += std::max(card.coin, 0);
    return total;
}

void RewardDataProxy::isShowActivityIcon() {
    rewardTip(CmdName::MAIN_SHOW_NEWS_ICON);
}

void RewardDataProxy::isShowNewsTips() {
    // Recomputed from the current marks on each call, so call it after changing a mark, the login
    // days or the fund purchase, or the dot keeps its old state.
    const bool waiting =
        isCanGetLogin() || isCanGetLevup() || isCanGetLottery() || isCanGetFund() || _steps.signClaimWaiting();
    rewardTip(waiting ? CmdName::MAIN_SHOW_NEWS_TIP : CmdName::MAIN_HIDE_NEWS_TIP);
}

std::string RewardDataProxy::getCurActivityBtnRes() {
    return framework::ServerTimerManager::getInstance().getOpenDay() > kOpeningWeek ? "i18n_activity_btn2"
                                                                                    : "i18n_activity_btn";
}

std::pair<std::string, bool> RewardDataProxy::makeValidLeftTime(const std::string& validTime) const {
    // On the wall-clock channel every date is read on that channel's clock.
    const std::int64_t now = ShopClock::now();
    const auto validity = common::tables::validity(validTime);
    if (const auto* days = std::get_if<common::tables::OpenDayRange>(&validity)) {
        if (days->permanent()) return {"Permanent", false};
        if (days->first <= open_day && open_day <= days->last) {
            // It ends at 23:59:59 of its last open day, on the device's calendar.
            const std::int64_t lastDay = now + (days->last - open_day) * kRewardDaySeconds;
            const std::int64_t end = framework::Helper::localTimeOfDay(lastDay, 23, 59, 59);
            return {framework::Helper::getChCoutStringTime(std::max<std::int64_t>(0, end - now)), true};
        }
        if (days->last <= open_day) return {"Claim and finish", false};
        // The range has not begun yet: no text and no countdown.
        return {"", false};
    }
    if (const auto* span = std::get_if<common::tables::DateTimeSpan>(&validity)) {
        // The start second is inside the span and the end second is outside it, as in
        // checkValidActivity.
        if (now < span->start) return {"Event has not yet started", false};
        if (now >= span->end) return {"Event has already ended", false};
        return {framework::Helper::getChCoutStringTime(std::max<std::int64_t>(0, span->end - now)), true};
    }
    return {"", false};
}

bool RewardDataProxy::checkValidActivity(int kind) {
    if (kind != RewardTypeCfg::Advert) return false;
    const auto* menu = getMenuItemVoById(kind);
    if (!menu) return false;
    const auto validity = common::tables::validity(menu->valid_time);
    const auto* span = std::get_if<common::tables::DateTimeSpan>(&validity);
    // An open-day range does not count here, so an advert whose validity is written that way is
    // never valid.
    if (!span) return false;
    const std::int64_t now = framework::ServerTimerManager::getInstance().getCurTime();
    return span->start <= now && now < span->end;
}

}  // namespace model
