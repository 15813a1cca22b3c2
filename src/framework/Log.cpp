/*
 * Passes text on to the bridge's log without formatting it.
 */
#include "framework/Log.h"

#include "bridge/Global.h"

namespace framework {

void _trace(std::string_view text) {
    bridge::Global::getInstance().cclog(text);
}

}  // namespace framework
