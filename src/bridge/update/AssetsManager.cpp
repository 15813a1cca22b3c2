#include "bridge/update/AssetsManager.h"

#include "base/Log.h"

namespace bridge {

bool AssetsManager::checkUpdate() {
    base::log::info("Update >> version check at {}: this build has no newer version", _versionFileUrl);
    return false;
}

void AssetsManager::update() {
    base::log::warn("Update >> an update was started although no newer version was announced; nothing to do");
}

}  // namespace bridge
