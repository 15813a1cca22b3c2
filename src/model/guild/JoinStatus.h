#pragma once
// How a guild takes a player who asks to join it: by an application that waits for approval, or at once.

namespace model::JoinStatus {

inline constexpr int APPLY_JOIN = 0;
inline constexpr int QUICI_JOIN = 1;

}  // namespace model::JoinStatus
