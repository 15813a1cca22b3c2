#pragma once
// The device settings and the local notices. For now it holds the one-off notices, scheduled once for each time
// asked (the energy record's full-energy notice among them).

#include <cstdint>
#include <string_view>

#include "base/Run.h"

namespace model {

// The names of the local notices, as the native notification calls know them.
namespace TipsNameList {
inline constexpr std::string_view LOTTERY_48H_TIPS = "com.morvent.talsun.LOTTERY_48H_TIPS";
inline constexpr std::string_view FULL_PHYS_TIPS = "com.morvent.talsun.FULL_PHYS_TIPS";
}  // namespace TipsNameList

class SysSettingMgr : public base::Singleton<SysSettingMgr> {
public:
    // Schedules the notice name at the unix time, unless it is already scheduled for exactly that time (the
    // time last scheduled is kept in the device store under the notice's name).
    void addOneOffNoticeByUnixTime(std::string_view name, std::int64_t time);

private:
    friend base::Singleton<SysSettingMgr>;
    SysSettingMgr() = default;
};

}  // namespace model
