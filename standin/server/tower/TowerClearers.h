#pragma once
// Who cleared each tower floor first, and who cleared it with the lowest fighting capacity, for every player of
// the server: one row per difficulty and floor.

#include <cstdint>
#include <optional>
#include <string>

namespace standin {

class Store;

struct TowerClearer {
    std::string name;
    std::int64_t fc = 0;
};

struct TowerFloorClearers {
    std::optional<TowerClearer> first;
    std::optional<TowerClearer> lowest;
};

class TowerClearers {
public:
    explicit TowerClearers(Store& store);

    [[nodiscard]] TowerFloorClearers find(int diff, int floor);
    // A clear of the floor: the first one stays first, the lowest capacity replaces a higher one.
    void cleared(int diff, int floor, const TowerClearer& by);

private:
    Store& _store;
};

}  // namespace standin
