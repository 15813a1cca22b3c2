#pragma once
// The battle definitions, backgrounds and defeat-window suggestions of "ziv_battle_data.dat", read once per run.
//
//   auto& storage = model::CombatDataStorage::getInstance();
//   storage.parseConfigData();
//   if (auto definition = storage.getCombatInitData(22000, 1)) ...   // a copy, the caller's to change

#include <map>
#include <optional>
#include <vector>

#include "base/Run.h"
#include "model/battle/CombatInitData.h"

namespace base {
class Random;
}

namespace model {

class CombatDataStorage : public base::Singleton<CombatDataStorage> {
public:
    // Reads the file on the first call of a run; later calls do nothing.
    void parseConfigData();

    // A copy of the definition, or nothing when the id or the sub id has none.
    [[nodiscard]] std::optional<CombatInitData> getCombatInitData(int id, int subId) const;
    [[nodiscard]] const CombatSceneData* getCombatSceneData(int sceneId) const;

    // Up to `count` suggestions offered at the player's team level: all of them in file order when there are no
    // more, else `count` of them after a shuffle drawn from `random`.
    [[nodiscard]] std::vector<CombatFailFuncData> getRandomOpenFuncData(int count, int teamLevel,
                                                                        base::Random& random) const;

private:
    friend base::Singleton<CombatDataStorage>;
    CombatDataStorage() = default;

    std::map<int, std::map<int, CombatInitData>> _definitions;
    std::map<int, CombatSceneData> _scenes;
    std::vector<CombatFailFuncData> _suggestions;
    bool _parsed = false;
};

}  // namespace model
