#pragma once
// The client's log calls. cclog formats printf-style ("%d", "%s") through the checked formatter, so that a format
// text taken from a table or the server can never crash the caller, and writes one line. Logging never fails.
//
//   cclog("role_fix_info_rsp fail,i don't know why---%d", reply.ret());

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/Format.h"
#include "base/Log.h"

namespace framework {

template <class... A>
void cclog(std::string_view format, A&&... args) {
    base::log::info("{}", base::formatText(format, std::forward<A>(args)...));
}

// Several values on one line, separated by tabs.
template <class... A>
void logValues(const A&... values) {
    const std::vector<std::string> parts{fmt::format("{}", values)...};
    base::log::info("{}", fmt::join(parts, "\t"));
}

// Hands the text to the native log.
void _trace(std::string_view text);

}  // namespace framework
