#pragma once
// The monsters of "ziv_monster_data.dat" by base id: their records and base attributes, read once during the
// loading steps after login.
//
//   auto& monsters = model::MonsterManager::getInstance();
//   if (const auto* info = monsters.getBaseInfo(200101)) show(info->name, info->icon_res_id);
//   monsters.setMonsterAtkAttr(200101, attrs);   // attrs["hp"], attrs["atk"], ... for the fighter

#include <map>
#include <string>

#include "base/Run.h"
#include "model/core/MonsterInfo.h"

namespace model {

class MonsterManager : public base::Singleton<MonsterManager> {
public:
    // Reads the file once per run; a second call logs and changes nothing.
    void readData();

    [[nodiscard]] const MonsterInfo* getBaseInfo(int baseId) const;
    // The base attributes by attribute flag, or nothing for a monster without an attribute row.
    [[nodiscard]] const AttrMap* getBaseAttr(int baseId) const;
    // Writes each base attribute of the monster under its key name ("hp", "atk", ...).
    void setMonsterAtkAttr(int baseId, std::map<std::string, double>& out) const;

private:
    friend base::Singleton<MonsterManager>;
    MonsterManager() = default;

    std::map<int, MonsterInfo> base_info_dic;
    std::map<int, MonsterAttr> attr_dic;
    bool _read = false;
};

}  // namespace model
