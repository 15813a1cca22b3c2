#pragma once
// Preloading of modules by the native side, which the running client does not start: names are gathered, start()
// asks the bridge to load them, and the bridge reports the loaded names through the native command given.

#include <string>
#include <string_view>
#include <vector>

#include "bridge/CommandRegistry.h"

namespace framework {

class RequireLoad {
public:
    // Binds callback to the native command cmdName.
    RequireLoad(std::string cmdName, bridge::CommandHandler callback);
    void require(std::string name) { _names.push_back(std::move(name)); }
    void start();
    // Unbinds the callback and forgets the names.
    void uninit();

    [[nodiscard]] const std::vector<std::string>& names() const { return _names; }

private:
    std::string _cmdName;
    bridge::CommandHandler _callback;
    std::vector<std::string> _names;
};

}  // namespace framework
