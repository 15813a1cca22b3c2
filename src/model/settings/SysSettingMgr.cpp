#include "model/settings/SysSettingMgr.h"

#include <string>

#include "bridge/Global.h"
#include "framework/Log.h"

namespace model {

void SysSettingMgr::addOneOffNoticeByUnixTime(std::string_view name, std::int64_t time) {
    auto& global = bridge::Global::getInstance();
    const auto stored = global.getStringForKey(name);
    if (stored && *stored == std::to_string(time)) {
        framework::cclog("%s message notices exist for that time, no need to add, goal time %d", std::string(name),
                         time);
        return;
    }
    framework::cclog("%s message notices don't exist, must add, goal time %d", std::string(name), time);
    global.setStringForKey(name, std::to_string(time));
    global.addOneNoticeByUnixTime(name, time);
}

}  // namespace model
