#pragma once
// The zones that the stand-in's zone centre lists: two that take logins and one closed for maintenance, so that
// the login scene's every road can be walked.

#include <array>
#include <string_view>

namespace standin {

struct ZoneConfig {
    int id;
    std::string_view name;
    bool isNew;  // labelled "New" rather than "Hot"
    bool open;   // takes logins; a closed zone is listed as stopped
};

inline constexpr std::array<ZoneConfig, 3> kZones = {{
    {1, "Old Quarry", false, false},
    {2, "Riverford", false, true},
    {3, "Brightwater", true, true},
}};

// The name of a listed zone, which is also the name of its town; another id has none.
constexpr std::string_view zoneName(int id) {
    for (const ZoneConfig& zone : kZones)
        if (zone.id == id) return zone.name;
    return {};
}

// The connections of the zone centre, which serves the zone list and the accounts.
inline constexpr int kZoneCentre = 0;

}  // namespace standin
