#pragma once
// The background of a battle: one picture a wave. A battle keeps one picture throughout (SINGLE), swaps it when a
// wave names another file (REPLACE), or lays the waves' pictures side by side and glides to the next while the
// allies run on (SCROLL, which keeps the shown tile and the next one preloaded). Anchored at its bottom-left.
//
//   auto map = BattleMapView::create();
//   map->setCrossType(model::BattleSceneType::SCROLL);
//   map->setScenePathList({"ui/scene/meadow_road.jpg", "ui/scene/darkwood.jpg"});
//   map->setSceneIndex(1);

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace screens {

class BattleMapView : public engine::Node {
public:
    static std::shared_ptr<BattleMapView> create();

    void setScenePathList(std::vector<std::string> list);
    void setCrossType(int sceneType) { _crossType = sceneType; }
    void setSceneIndex(int wave);
    // SCROLL: one tile a wave; else 1. Fixed on the first call.
    [[nodiscard]] int getNumMapTile();
    // Drops every background this view showed from the texture cache.
    void dispose();

    [[nodiscard]] int currentSceneIndex() const { return _currentSceneIndex; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& currentTile() const { return _mapTileSprite; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& preloadedTile() const { return _mapTileSprite2; }
    [[nodiscard]] const std::set<std::string>& loadedFiles() const { return _tilePathDict; }

private:
    std::shared_ptr<engine::Sprite> makeTile(int wave);

    std::vector<std::string> _scenePathList;
    int _totalSceneIndex = 0;
    int _currentSceneIndex = 0;
    int _crossType = 0;
    std::shared_ptr<engine::Sprite> _mapTileSprite;
    std::shared_ptr<engine::Sprite> _mapTileSprite2;
    std::string _currentScenePath;
    std::set<std::string> _tilePathDict;
    int _numTile = -1;
};

}  // namespace screens
