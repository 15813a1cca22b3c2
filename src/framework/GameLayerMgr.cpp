/*
 * The constructor creates the layers, claims the two tags the manager itself knows, and only then
 * parents the layers to the main scene. The guide's lock is a touch group inside its black colour
 * layer, and darkMainScene and lightMainScene switch visibility and touch together. The battle's
 * layers are kept beside the main ones, and getMsgLayer chooses between the two message layers
 * afresh at each call. Claims and lookups of message tags share one table held by the object.
 */
#include "framework/GameLayerMgr.h"

#include <stdexcept>

#include "engine/render/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TouchGroup.h"

namespace framework {

GameLayerMgr::GameLayerMgr() : _mainScene(engine::Scene::create()) {
    // Bottom to top, all at z-order 0: each layer draws over the ones added before it.
    _sceneLayer = engine::Node::create();
    _leftWinLayer = engine::Node::create();
    _middleWinLayer = engine::Node::create();
    _rightWinLayer = engine::Node::create();
    _winLayer = engine::Node::create();
    _freshmanTipLayer = engine::Node::create();
    _freshmanLayer = engine::ColorLayer::create({0, 0, 0, 255});
    // Hidden from the start, so isDark answers false until darkMainScene runs.
    _freshmanLayer->setVisible(false);
    _msgLayer = engine::Node::create();
    // Needs _freshmanLayer to exist already, because the lock is added as its child.
    makeLockFreshLayer();
    claimMsgTag(kToastTag, "Alert");
    claimMsgTag(kLoadingTag, "Loading");
    for (const auto& layer : {_sceneLayer, _leftWinLayer, _middleWinLayer, _rightWinLayer, _winLayer, _freshmanTipLayer,
                              NodePtr(_freshmanLayer), _msgLayer}) {
        _mainScene->addChild(layer);
    }
}

void GameLayerMgr::makeLockFreshLayer() {
    _lock = engine::ui::TouchGroup::create();
    _lockLayout = engine::ui::Layout::create();
    // As large as the screen, so that the dark lock really keeps every touch from the town and windows below.
    _lockLayout->setContentSize(engine::kDesignSize);
    _lockLayout->setTouchEnabled(true);
    _lock->addWidget(_lockLayout);
    _freshmanLayer->addChild(_lock);
}

GameLayerMgr::NodePtr GameLayerMgr::getFreshmanLayer() const {
    return _freshmanLayer;
}

GameLayerMgr::NodePtr GameLayerMgr::getMsgLayer() const {
    // The battle's layer is used only when the callback is set, it reports a battle and a layer
    // has been injected; in any other case the main layer serves. The answer changes with the
    // battle, so a caller should ask again rather than keep the pointer.
    if (_isBattle && _isBattle() && _battleMsgLayer) return _battleMsgLayer;
    return _msgLayer;
}

void GameLayerMgr::injectBattleLayer(NodePtr winLayer, NodePtr msgLayer) {
    _battleWinLayer = std::move(winLayer);
    _battleMsgLayer = std::move(msgLayer);
}

void GameLayerMgr::cleanMsgLayer() {
    _msgLayer->removeAllChildren(true);
}

void GameLayerMgr::darkMainScene() {
    _freshmanLayer->setVisible(true);
    _lockLayout->setTouchEnabled(true);
}

void GameLayerMgr::lightMainScene() {
    _freshmanLayer->setVisible(false);
    _lockLayout->setTouchEnabled(false);
}

bool GameLayerMgr::isDark() const {
    return _freshmanLayer->isVisible();
}

GameLayerMgr::NodePtr GameLayerMgr::getLayerByContainerType(ContainerType type) const {
    switch (type) {
        case ContainerType::left:
            return _leftWinLayer;
        case ContainerType::middle:
            return _middleWinLayer;
        case ContainerType::right:
        case ContainerType::top:
            return _rightWinLayer;
        // This type has no side layer and gets a null pointer, which callers must be ready for.
        case ContainerType::only_middle:
            break;
    }
    return nullptr;
}

void GameLayerMgr::claimMsgTag(int tag, std::string_view user) {
    // emplace leaves an existing entry alone, so "Alert" may claim 1005 twice without effect,
    // while another name for 1005 throws.
    const auto [it, added] = _msgTags.emplace(tag, std::string(user));
    if (!added && it->second != user)
        throw std::logic_error("the message layer's tag " + std::to_string(tag) + " is " + it->second + "'s, not " +
                               std::string(user) + "'s");
}

std::optional<std::string_view> GameLayerMgr::msgTagUser(int tag) const {
    const auto it = _msgTags.find(tag);
    if (it == _msgTags.end()) return std::nullopt;
    // The view points into the string stored in _msgTags.
    return it->second;
}

}  // namespace framework
