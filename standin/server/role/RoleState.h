#pragma once
// The parts of a role's server-only state: objects under keys of it, made when they are missing, and the daily
// counters that the day's reset empties.
//
//   auto& claims = objectAt(role.state, kVipState);
//   dailyCounters(role)["sky_matches"] = matches + 1;

#include <nlohmann/json.hpp>

#include <string>

#include "standin/server/role/Role.h"

namespace standin {

// The object under the key, made anew when there is none or something else stands there.
inline nlohmann::json& objectAt(nlohmann::json& parent, const std::string& key) {
    auto& child = parent[key];
    if (!child.is_object()) child = nlohmann::json::object();
    return child;
}

// The role's daily counters, which the reset at the day's start empties.
inline nlohmann::json& dailyCounters(Role& role) {
    return objectAt(role.state, "daily");
}

}  // namespace standin
