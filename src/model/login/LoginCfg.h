#pragma once
// The login screen's view types: the whole login, or the update scene's background and message box host.

namespace model::LoginCfg {

inline constexpr int Normal = 0;
inline constexpr int Update = 1;

}  // namespace model::LoginCfg
