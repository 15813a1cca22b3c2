/*
 * Keeps the declared kinds in a map keyed by battle type. Adding a type twice throws and leaves
 * the first declaration in place; looking up an undeclared type gives null, and declared() lists
 * the types in ascending order.
 */
#include "battle/flow/BattleKinds.h"

#include <stdexcept>
#include <string>

namespace battle {

void BattleKinds::add(int battleType, BattleKind kind) {
    if (!_kinds.try_emplace(battleType, std::move(kind)).second)
        throw std::logic_error("the battle kind " + std::to_string(battleType) + " is declared already");
}

const BattleKind* BattleKinds::find(int battleType) const {
    const auto it = _kinds.find(battleType);
    return it == _kinds.end() ? nullptr : &it->second;
}

std::vector<int> BattleKinds::declared() const {
    std::vector<int> out;
    for (const auto& [type, kind] : _kinds)
        out.push_back(type);
    return out;
}

}  // namespace battle
