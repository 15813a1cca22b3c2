/*
 * Binds one native command to a callback from construction until uninit(). Names go out under that
 * command at start(), so they must be gathered before it.
 */
#include "framework/RequireLoad.h"

#include "bridge/Global.h"

namespace framework {

RequireLoad::RequireLoad(std::string cmdName, bridge::CommandHandler callback)
    : _cmdName(std::move(cmdName)), _callback(std::move(callback)) {
    bridge::Global::getInstance().RegisterCmd(_cmdName, _callback);
}

void RequireLoad::start() {
    bridge::Global::getInstance().requireLoad(_names, _cmdName);
}

void RequireLoad::uninit() {
    bridge::Global::getInstance().UnregistCmd(_cmdName, _callback);
    _names.clear();
}

}  // namespace framework
