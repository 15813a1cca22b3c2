/*
 * Fills the town's building map from its config table, keyed by building name, and lets that
 * happen once.
 */
#include "model/town/MainSceneMgr.h"

#include "framework/FileUtils.h"
#include "framework/Log.h"
#include "tables/ziv_main_scene_data.pb.h"

namespace model {

void MainSceneMgr::readData() {
    // Checked here as well as in the overload, so that a repeated call does not load the file
    // again.
    if (isRead) {
        framework::cclog("mian_scene_data had already read,don't call this method again");
        return;
    }
    readData(framework::FileUtils::loadConfigTable<tbl::ziv_main_scene_data>());
}

void MainSceneMgr::readData(const tbl::ziv_main_scene_data& table) {
    if (isRead) {
        framework::cclog("mian_scene_data had already read,don't call this method again");
        return;
    }
    isRead = true;
    // Of two rows with the same name, the later one stays.
    for (const auto& row : table.scene_info_rows())
        scene_info[row.name()] = SceneInfo{row.name(), row.icon_type(), row.icon_effect()};
}

}  // namespace model
