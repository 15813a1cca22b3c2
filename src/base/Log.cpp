#include "base/Log.h"

namespace base::log {

void setLevel(std::string_view name) {
    const auto level = spdlog::level::from_str(std::string(name));
    if (level != spdlog::level::off || name == "off") spdlog::set_level(level);
}

}  // namespace base::log
