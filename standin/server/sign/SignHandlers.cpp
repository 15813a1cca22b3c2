// The monthly sign-in: the month's list of daily rewards and the day's claim. The n-th sign-in of a month takes
// the n-th reward, whatever the date; some days carry a VIP level, from which a second claim of that day pays the
// reward again so that the day gives its multiple in all. The month's count, the day of the last base claim and
// whether that day's VIP claim was made are the server's own, under "sign" in the role's state; the snapshot's
// green.signin says whether a claim waits (0) at login.

#include <array>
#include <ctime>

#include "protocol/error_code.pb.h"
#include "protocol/signin.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/ServerClock.h"
#include "standin/server/bag/Bag.h"
#include "standin/server/role/RoleState.h"

namespace standin {
namespace {

constexpr const char* kSignStateKey = "sign";
constexpr std::uint32_t kSignOk = 0;
constexpr std::uint32_t kSignFinished = 1;
constexpr std::uint32_t kSignBaseTaken = 2;

// The rewards of the month's days, in turn: an item, its count, and for a VIP day the level and multiple.
struct SignDay {
    std::int32_t baseId = 0;
    std::int32_t num = 0;
    std::int32_t vip = 0;
    std::int32_t multiple = 1;
};
constexpr std::array<SignDay, 10> kSignCycle{{
    {50002, 2000, 0, 1},
    {40001, 2, 0, 1},
    {50004, 300, 1, 2},
    {50003, 20, 3, 3},
    {40011, 1, 0, 1},
    {40002, 2, 2, 2},
    {50002, 5000, 0, 1},
    {40003, 1, 0, 1},
    {50003, 40, 2, 2},
    {40005, 1, 0, 1},
}};

struct SignCalendar {
    int month = 0;  // year * 100 + month of the game day
    int days = 0;   // days in that month
};

// The game's day starts at 05:00, so the month of a time is that of the day it belongs to.
SignCalendar signCalendar(std::int64_t now) {
    const std::time_t start = dayStart(now);
    std::tm fields{};
    localtime_r(&start, &fields);
    std::tm next = fields;
    next.tm_mon += 1;
    next.tm_mday = 0;  // the last day of this month
    next.tm_hour = 12;
    next.tm_isdst = -1;
    std::mktime(&next);
    return {.month = (fields.tm_year + 1900) * 100 + fields.tm_mon + 1, .days = next.tm_mday};
}

SignDay signDay(int index) {
    return kSignCycle[static_cast<std::size_t>((index - 1) % static_cast<int>(kSignCycle.size()))];
}

nlohmann::json& signState(Request& request, Role& role) {
    auto& state = objectAt(role.state, kSignStateKey);
    const int month = signCalendar(request.now()).month;
    if (state.value("month", 0) != month) state = {{"month", month}, {"count", 0}};
    return state;
}

// Today's state: open until today's base claim, then open for VIP while the day carries a VIP level and its
// second claim was not made, else done. A month signed to its end has nothing left.
std::uint32_t signToday(Request& request, Role& role) {
    auto& state = signState(request, role);
    const int count = state.value("count", 0);
    const std::int64_t today = dayStart(request.now());
    if (state.value("base_at", std::int64_t{0}) >= today) {
        const SignDay day = signDay(count);
        return day.vip > 0 && !state.value("vip_taken", false) ? kSignBaseTaken : kSignFinished;
    }
    return count >= signCalendar(request.now()).days ? kSignFinished : kSignOk;
}

int signVip(const Role& role) {
    return static_cast<int>(role.snapshot.base_info().vip().lev());
}

// The login red dot: 0 while a claim that the role can make waits.
void tellSignWaiting(Request& request, Role& role) {
    const auto status = signToday(request, role);
    const int count = signState(request, role).value("count", 0);
    const bool waits = status == kSignOk || (status == kSignBaseTaken && signVip(role) >= signDay(count).vip);
    role.snapshot.mutable_base_info()->mutable_green()->set_signin(waits ? 0 : 1);
}

pb::signin_click_rsp signList(Request& request, Role& role, const pb::signin_click_req&) {
    const auto& state = signState(request, role);
    pb::signin_click_rsp response;
    response.set_cumulative(static_cast<std::uint32_t>(state.value("count", 0)));
    response.set_status(signToday(request, role));
    response.set_now_time(static_cast<std::uint32_t>(request.now()));
    const int days = signCalendar(request.now()).days;
    for (int i = 1; i <= days; ++i) {
        const SignDay day = signDay(i);
        auto& entry = *response.add_lists();
        entry.set_id(static_cast<std::uint32_t>(day.baseId));
        entry.set_num(static_cast<std::uint32_t>(day.num));
        entry.set_vip(static_cast<std::uint32_t>(day.vip));
        entry.set_multiple(static_cast<std::uint32_t>(day.multiple));
    }
    return response;
}

// The server picks the day: the next one for a base claim, today's again for its VIP claim. The request names
// the day's item, which must be that day's.
pb::signin_reward_rsp signClaim(Request& request, Role& role, const pb::signin_reward_req& message) {
    const auto status = signToday(request, role);
    auto& state = signState(request, role);
    const int count = state.value("count", 0);
    pb::signin_reward_rsp response;
    std::int32_t given = 0;
    SignDay day;
    if (status == kSignOk) {
        day = signDay(count + 1);
        if (static_cast<std::int32_t>(message.id()) != day.baseId) throw Refused(pb::msg_ret::err_illegal_target);
        state["count"] = count + 1;
        state["base_at"] = dayStart(request.now());
        state["vip_taken"] = false;
        given = day.num;
        response.set_status(day.vip > 0 ? kSignBaseTaken : kSignFinished);
    } else if (status == kSignBaseTaken) {
        day = signDay(count);
        if (static_cast<std::int32_t>(message.id()) != day.baseId) throw Refused(pb::msg_ret::err_illegal_target);
        if (signVip(role) < day.vip) throw Refused(pb::msg_ret::err_illegal_target);
        state["vip_taken"] = true;
        given = day.num * (day.multiple - 1);
        response.set_status(kSignFinished);
    } else {
        throw Refused(pb::msg_ret::err_task_done);
    }
    if (given > 0)
        for (auto& item : giveItems(request, role, day.baseId, given))
            *response.add_items() = std::move(item);
    *response.mutable_assets() = role.fullAssets();
    tellSignWaiting(request, role);
    return response;
}

const Handlers signHandlers([](Registry& r) {
    r.onRoleLoaded(tellSignWaiting);
    r.on(signList);
    r.on(signClaim);
});

}  // namespace
}  // namespace standin
