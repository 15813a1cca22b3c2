#include "framework/ComResMgr.h"

#include "base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/TimerManager.h"

namespace framework {

const std::vector<ComResMgr::Sheet>& ComResMgr::commonSheets() {
    static const std::vector<Sheet> sheets{{"ui/common/common.plist", "ui/common/common.png"}};
    return sheets;
}

ComResMgr::ComResMgr() {
    // The minute's purge lets go of the sheets that nothing shows as well, so that their textures go with it. The
    // other purges (a scene entered, a window disposed) drop textures only: a window closed and opened again within
    // the minute finds its sheets still read.
    const auto minute = [this] {
        if (_isBattle && _isBattle()) return;
        engine::Director::getInstance().spriteFrames().purgeUnused();
        clearCache();
    };
    TimerManager::getInstance().addTimer(kPurgeIntervalMs, {*this, "purge", minute}, true);
}

void ComResMgr::loadRes(std::string_view plist, std::string_view texture) {
    if (plist.empty() || isLoaded(plist)) return;
    base::log::debug("ComResMgr >> loading the sheet {} ({})", plist, texture);
    if (engine::Director::getInstance().spriteFrames().addSheet(plist)) _loaded.emplace(plist);
}

void ComResMgr::loadResWithPlist(std::string_view plist) {
    loadRes(plist, {});
}

void ComResMgr::loadOtherRes() {
    loadRes("ui/common/other.plist", "ui/common/other.pvr.ccz");
}

void ComResMgr::loadInitRes() {
    for (const auto& sheet : commonSheets())
        loadRes(sheet.plist, sheet.texture);
}

void ComResMgr::remove(std::string_view plist) {
    auto it = _loaded.find(plist);
    if (it != _loaded.end()) _loaded.erase(it);
    engine::Director::getInstance().spriteFrames().removeSheet(plist);
}

bool ComResMgr::isLoaded(std::string_view plist) const {
    return _loaded.find(plist) != _loaded.end();
}

void ComResMgr::clearCache() {
    if (_isBattle && _isBattle()) return;
    engine::Director::getInstance().textures().purgeUnused();
}

}  // namespace framework
