/*
 * Shows the background that belongs to the current wave and keeps a record of the files it used.
 * setSceneIndex takes the wave, counted from 1, and the cross type decides whether the tile is
 * kept, swapped or advanced; makeTile creates the sprite and notes its path for dispose. The cross
 * type and path list have to be set before the first wave, since a wave beyond the list is
 * ignored.
 */
#include "screens/battle/scene/BattleMapView.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "model/core/BattleEnums.h"

namespace screens {

namespace SceneType = model::BattleSceneType;

std::shared_ptr<BattleMapView> BattleMapView::create() {
    auto view = std::make_shared<BattleMapView>();
    view->setAnchorPoint({0, 0});
    return view;
}

void BattleMapView::setScenePathList(std::vector<std::string> list) {
    _scenePathList = std::move(list);
    _totalSceneIndex = static_cast<int>(_scenePathList.size());
}

std::shared_ptr<engine::Sprite> BattleMapView::makeTile(int wave) {
    const std::string& path = _scenePathList[static_cast<std::size_t>(wave - 1)];
    auto tile = engine::Sprite::create(path);
    tile->setAnchorPoint({0, 0});
    addChild(tile);
    _tilePathDict.insert(path);
    _currentScenePath = path;
    return tile;
}

void BattleMapView::setSceneIndex(int wave) {
    if (wave > _totalSceneIndex || wave < 1 || wave == _currentSceneIndex) return;
    _currentSceneIndex = wave;
    switch (_crossType) {
        case SceneType::REPLACE:
            // Waves that share a file keep the sprite that is already there.
            if (_scenePathList[static_cast<std::size_t>(wave - 1)] == _currentScenePath) return;
            if (_mapTileSprite) _mapTileSprite->removeFromParent();
            _mapTileSprite = makeTile(wave);
            return;
        case SceneType::SCROLL:
            if (_mapTileSprite) _mapTileSprite->removeFromParent();
            // The preloaded tile is promoted as it stands, already in place, so waves are expected
            // to come in order; makeTile serves when nothing was preloaded.
            _mapTileSprite = _mapTileSprite2 ? std::move(_mapTileSprite2) : makeTile(wave);
            _mapTileSprite2 = nullptr;
            if (wave < _totalSceneIndex) {
                const float width = _mapTileSprite->contentSize().width;
                _mapTileSprite2 = makeTile(wave + 1);
                // Tiles lie end to end from x = 0: with a width of 1000, entering wave 2 puts the
                // third picture at 2000. This relies on pictures of equal width.
                _mapTileSprite2->setPosition(width * static_cast<float>(wave), 0);
            }
            return;
        default:  // SINGLE
            if (!_mapTileSprite) _mapTileSprite = makeTile(wave);
            return;
    }
}

int BattleMapView::getNumMapTile() {
    // -1 means not yet worked out. The result is kept, so the cross type and path list must be set
    // before the first call.
    if (_numTile < 0) _numTile = _crossType == SceneType::SCROLL ? _totalSceneIndex : 1;
    return _numTile;
}

void BattleMapView::dispose() {
    auto& textures = engine::Director::getInstance().textures();
    for (const auto& path : _tilePathDict)
        textures.remove(path);
}

}  // namespace screens
