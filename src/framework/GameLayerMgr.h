#pragma once
// Builds the main scene once, with its fixed stack of layers, and hands each layer to its users: the town on the
// scene layer, windows and the HUD on the window layer, the guide's tips and dark lock, and the message layer
// for toasts, tooltips, banners and overlays. While a battle runs, the message layer in use is the battle's own.
//
//   auto& layers = framework::GameLayerMgr::getInstance();
//   layers.getMsgLayer()->addChild(toast);           // over the battle while one runs
//   layers.darkMainScene();                          // the guide's black lock, which swallows every touch

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Run.h"
#include "framework/TouchPriority.h"

namespace engine {
class ColorLayer;
class Node;
class Scene;
namespace ui {
class Layout;
class TouchGroup;
}  // namespace ui
}  // namespace engine

namespace framework {

// The tags of the message layer's own users, the toast and the busy overlay. Every other user declares its tag
// beside itself and its feature's registration claims it (claimMsgTag); each user replaces its earlier child of
// its tag when it shows again.
enum MsgLayerTag : int {
    kToastTag = 1005,
    kLoadingTag = 1006,
};

// The developer console sits over all the layers of the main scene.
inline constexpr int kConsoleZOrder = 100;

class GameLayerMgr : public base::Singleton<GameLayerMgr> {
public:
    using NodePtr = std::shared_ptr<engine::Node>;

    // "Is a battle running", filled in by the battle's registration; none means no battle.
    void setBattleRunning(base::Callback<bool()> isBattle) { _isBattle = std::move(isBattle); }

    [[nodiscard]] const std::shared_ptr<engine::Scene>& getMainScene() const { return _mainScene; }
    [[nodiscard]] const NodePtr& getSceneLayer() const { return _sceneLayer; }
    [[nodiscard]] const NodePtr& getLeftWinLayer() const { return _leftWinLayer; }
    [[nodiscard]] const NodePtr& getMidWinLayer() const { return _middleWinLayer; }
    [[nodiscard]] const NodePtr& getRightWinLayer() const { return _rightWinLayer; }
    [[nodiscard]] const NodePtr& getWinLayer() const { return _winLayer; }
    [[nodiscard]] const NodePtr& getFreshmanTipLayer() const { return _freshmanTipLayer; }
    [[nodiscard]] NodePtr getFreshmanLayer() const;
    // The battle's message layer while a battle runs, else the main scene's.
    [[nodiscard]] NodePtr getMsgLayer() const;
    [[nodiscard]] const NodePtr& getBattleWinLayer() const { return _battleWinLayer; }
    [[nodiscard]] const NodePtr& getBattleMsgLayer() const { return _battleMsgLayer; }
    // The battle scene hands over its window and message layers when it builds itself.
    void injectBattleLayer(NodePtr winLayer, NodePtr msgLayer);

    // Removes every child of the main scene's message layer; the battle's is never touched.
    void cleanMsgLayer();
    // Shows the guide's black lock and lets its catcher take touches; lightMainScene undoes both.
    void darkMainScene();
    void lightMainScene();
    [[nodiscard]] bool isDark() const;

    // The side window layer of a container type: right also for top.
    [[nodiscard]] NodePtr getLayerByContainerType(ContainerType type) const;

    // Claims a tag of the message layer for one user, from its feature's registration; a tag that another user
    // holds throws, so that no two users take each other's child off the layer.
    void claimMsgTag(int tag, std::string_view user);
    // The user that holds a tag; nothing for a tag unclaimed.
    [[nodiscard]] std::optional<std::string_view> msgTagUser(int tag) const;
    [[nodiscard]] const std::map<int, std::string>& msgTags() const { return _msgTags; }

private:
    friend base::Singleton<GameLayerMgr>;
    GameLayerMgr();

    // A touch group holding one touch-enabled layout as large as the design space.
    void makeLockFreshLayer();

    base::Callback<bool()> _isBattle;
    std::shared_ptr<engine::Scene> _mainScene;
    NodePtr _sceneLayer;
    NodePtr _leftWinLayer;
    NodePtr _middleWinLayer;
    NodePtr _rightWinLayer;
    NodePtr _winLayer;
    NodePtr _freshmanTipLayer;
    std::shared_ptr<engine::ColorLayer> _freshmanLayer;
    std::shared_ptr<engine::ui::TouchGroup> _lock;
    std::shared_ptr<engine::ui::Layout> _lockLayout;
    NodePtr _msgLayer;
    NodePtr _battleWinLayer;
    NodePtr _battleMsgLayer;
    std::map<int, std::string> _msgTags;
};

}  // namespace framework
