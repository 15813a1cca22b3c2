#pragma once
// The town's building table: which buildings and decorations stand in the town, how each is drawn and whether
// it opens a feature. Read once per run; the town takes each record out as it builds that building.
//
//   auto& mgr = model::MainSceneMgr::getInstance();
//   mgr.readData();
//   for (const auto& [name, info] : mgr.scene_info) ...

#include <map>
#include <string>

#include "base/Run.h"

namespace tbl {
class ziv_main_scene_data;
}

namespace model {

struct SceneInfo {
    std::string name;
    int icon_type = 0;
    int icon_effect = 0;
};

class MainSceneMgr : public base::Singleton<MainSceneMgr> {
    friend base::Singleton<MainSceneMgr>;
    MainSceneMgr() = default;

public:
    // Reads "ziv_main_scene_data.dat" the first time; later calls only log.
    void readData();
    void readData(const tbl::ziv_main_scene_data& table);

    std::map<std::string, SceneInfo> scene_info;
    bool isRead = false;
};

}  // namespace model
