#pragma once
// A test switch that the client sets to 0 and never reads.

namespace framework::QKCfg {
inline constexpr int g_testCfg = 0;
}  // namespace framework::QKCfg
