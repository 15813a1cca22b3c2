/*
 * Builds the node tree of a battle and carries out what is asked of it: placing and moving
 * fighters, moving the map, shaking the scene, and showing header, texts and windows. Map and
 * fighters share one scene layer, while the interface, pause view and windows lie on layers beside
 * it. The set-up differs between a fought battle and an observed one, so many parts may be absent
 * and are checked before use. Buttons only send requests through callbacks; the on... methods then
 * bring the view in line with the answer. Finished moves report through a table by fighter id,
 * which uninit empties before it takes the tree down.
 */
#include "screens/battle/scene/TouchBattleLayer.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/BattleController.h"
#include "battle/flow/BattleStatisticManager.h"
#include "battle/rules/EntityBase.h"
#include "battle/rules/EntityManager.h"
#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TouchGroup.h"
#include "framework/DisplayUtil.h"
#include "framework/GameLayerMgr.h"
#include "framework/MathUtil.h"
#include "framework/MsgBoxParams.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/EffectManager.h"
#include "model/battle/BattleResultData.h"
#include "model/battle/MonsterManager.h"
#include "model/core/BattleEnums.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/battle/scene/BattleAccelerateView.h"
#include "screens/battle/scene/BattleAutoPlayButton.h"
#include "screens/battle/scene/BattleFighterNode.h"
#include "screens/battle/scene/BattleFloatText.h"
#include "screens/battle/scene/BattleHitsView.h"
#include "screens/battle/scene/BattleMapView.h"
#include "screens/battle/scene/BattlePauseView.h"
#include "screens/battle/scene/BattlePhaseView.h"
#include "screens/battle/scene/BattleRoleAvatarNode.h"
#include "screens/battle/scene/BattleRoundView.h"
#include "screens/battle/scene/BattleTreasureView.h"
#include "screens/battle/scene/BuffAddEffect.h"

namespace screens {

namespace act = engine::action;
namespace BT = model::BattleType;
namespace Z = model::BATTLE_LAYER_Z;

namespace {

constexpr const char* kSheets[] = {"ui/battleui/battle_ui.plist", "ui/common/common.plist",
                                   "ui/common/hero_icon.plist"};
constexpr char kPanel[] = "bui_stone_panel.png";
constexpr engine::Vec2 kBoardAt{53, 46};
constexpr engine::Vec2 kShadowOffset{-20, -20};
constexpr float kShadowScale = 1.5F;
// The portraits start this far left of their home and slide in; the board starts kBoardSlide
// beyond the screen's right edge.
constexpr float kAvatarSlide = 550;
constexpr float kBoardSlide = 611;
constexpr double kSlideSeconds = 0.8;
constexpr double kShadowIn = 0.2;
constexpr double kShadowOut = 0.1;
constexpr double kRoundFadeWait = 0.2;
constexpr double kRoundFade = 0.5;
constexpr float kTopRow = 35;  // the header row's distance from the top
// The hit counter stands under the header row: a glow 90 high centred higher than this would cover the auto
// button's lower half while the hits count.
constexpr float kHitsFromRight = 120;
constexpr float kHitsY = 520;
// The observe set-up's panel under the portraits.
constexpr char kObservePanel[] = "bg_6.png";
constexpr engine::Insets kObservePanelInsets{30, 30, 20, 20};
constexpr engine::Size kObservePanelSize{884, 172};
constexpr engine::Vec2 kObservePanelAt{488, 115};
constexpr std::uint8_t kObservePanelOpacity = 160;
constexpr float kObserveStep = 115;
constexpr float kObserveRowY = 125;
constexpr float kObservePanelWidth = 884;
constexpr float kObserveSpan = 140;
// Guild bosses and super bosses stand on the big shadow.
constexpr double kBigBossShadowTypes[] = {3, 4};

engine::Size visible() {
    return framework::DisplayUtil::getInstance().visibleSize;
}

// Adds an empty layer to the parent at the given depth; fit chooses the layer fitted to the design
// size instead of a plain node.
std::shared_ptr<engine::Node> sublayer(engine::Node& parent, int z, bool fit = false) {
    auto layer = fit ? framework::DisplayUtil::newFitLayer() : engine::Node::create();
    parent.addChild(layer, z);
    return layer;
}

}  // namespace

std::shared_ptr<TouchBattleLayer> TouchBattleLayer::create(const TouchBattleOptions& options) {
    auto layer = std::make_shared<TouchBattleLayer>(options);
    layer->init();
    return layer;
}

base::Random& TouchBattleLayer::random() {
    // A generator handed in from outside wins over the layer's own, so shakes can draw from the
    // battle's view sequence.
    return _random != nullptr ? *_random : _ownRandom;
}

void TouchBattleLayer::init() {
    // The scene's own pictures, and the kit's and the portraits' that its buttons and portraits show.
    auto& frames = engine::Director::getInstance().spriteFrames();
    // The sheets come before any building, since the builders below create their sprites by frame
    // name.
    for (const char* sheet : kSheets)
        frames.addSheet(sheet);
    buildLayers();
    if (_options.observe) {
        buildObserve();
    } else {
        buildNormal();
    }
}

// The scene layer holds map and fighters together, so that a shake moves both while the interface
// and the windows stay still. The shade and the two effect layers are children of the fighter
// layer and share its fit. The window and message layers are handed to their managers at the end,
// once they exist; openWindow calls rely on that.
void TouchBattleLayer::buildLayers() {
    _sceneLayer = sublayer(*this, Z::container::SCENE);
    _mapLayer = sublayer(*_sceneLayer, Z::container::MAP);
    _fighterLayer = sublayer(*_sceneLayer, Z::container::FIGHT, true);
    // The shade covers the whole screen, not only the fighter layer's fitted 960 by 640: on a screen wider or
    // taller than the design the fitted layer leaves strips at its sides, which the shade reaches as well. Its
    // offset and its scale then make it overhang the screen, so the shaking scene shows no edge.
    const engine::Rect screen = framework::DisplayUtil::fitScreenRect();
    auto shadow = engine::ColorLayer::create({0, 0, 0, 255}, screen.size);
    shadow->setPosition(screen.origin + kShadowOffset);
    shadow->setScale(kShadowScale);
    shadow->setVisible(false);
    _upanisadShadow = shadow;
    _fighterLayer->addChild(_upanisadShadow, Z::fighterContainer::UPANISAD);
    _bottomEffectLayer = sublayer(*_fighterLayer, Z::fighterContainer::EFFECT_BOTTOM);
    _effectLayer = sublayer(*_fighterLayer, Z::fighterContainer::EFFECT);
    _uiLayer = sublayer(*this, Z::container::UI, true);
    _plotLayer = sublayer(*this, Z::container::PLOT);
    _windowLayer = sublayer(*this, Z::container::WINDOW);
    _pauseLayer = sublayer(*this, Z::container::PAUSE);
    _heroAnimLayer = sublayer(*this, Z::container::HERO_ANIM);
    _msgLayer = sublayer(*this, Z::container::MSG);
    framework::GameLayerMgr::getInstance().injectBattleLayer(_windowLayer, _msgLayer);
    BattleWindowManager::getInstance().setWindowLayer(_windowLayer);
}

// Sets up a battle that is played: portraits, board panel, header buttons and round display. The
// pause button, the auto button, the speed button and the treasure counter each depend on the
// options, so later calls must expect any of them to be missing.
void TouchBattleLayer::buildNormal() {
    const engine::Size size = visible();
    _avatarContainer = engine::Node::create();
    _avatarContainer->setPosition(_avatarHome);
    _uiLayer->addChild(_avatarContainer);
    _boardContainer = engine::Node::create();
    _uiLayer->addChild(_boardContainer);
    _buttonGroup = engine::ui::TouchGroup::create();
    _uiLayer->addChild(_buttonGroup, 1);

    if (_options.treasureItemType) {
        _treasureView = BattleTreasureView::create();
        _treasureView->setPosition(160, size.height - 80);
        _treasureView->setTreasureType(*_options.treasureItemType);
        _uiLayer->addChild(_treasureView, 1);
    }
    const int kind = _options.battleType;
    // A battle with a treasure counter gets no pause button whatever its type, and otherwise just
    // these three types have one.
    if (!_options.treasureItemType && (kind == BT::DUNGEON || kind == BT::CLIMBING || kind == BT::RES_DUNGEON)) {
        auto pause = engine::ui::Button::create("bui_stop_button_up.png", "bui_stop_button_down.png");
        pause->setName("battle_pause_btn");
        pause->setPosition(50, size.height - kTopRow);
        // The request goes out on the press itself, not on the release. The callback is looked up
        // at that moment, so it may be set after the button was built.
        pause->addTouchEventListener({*this, "pause", [this](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                          if (type == engine::ui::TouchEventType::Began && _requests.reqPause)
                                              _requests.reqPause(true);
                                      }});
        _buttonGroup->addChild(pause);
        _pauseButton = pause;
    }
    if (!_options.plot) {
        _autoButton = BattleAutoPlayButton::create();
        _autoButton->setPosition(size.width - 90, size.height - kTopRow);
        // The button starts in the state of the options. A press only asks for a change; the
        // picture follows when onAutoPlay reports the new state.
        _autoButton->setAutoPlay(_options.autoPlay);
        _autoButton->setOnRequest([this](bool flag) {
            if (_requests.reqUpdateAutoPlay) _requests.reqUpdateAutoPlay(flag);
        });
        _buttonGroup->addChild(_autoButton);
    }
    _roundView = BattleRoundView::create();
    _roundView->setPosition(0.5F * size.width, size.height - kTopRow);
    // The round display is built hidden and appears with showRoundView.
    _roundView->setVisible(false);
    _uiLayer->addChild(_roundView);
    if (_options.showAccelerate) {
        _speedButton = BattleAccelerateView::create(_options.speed);
        _speedButton->setPosition(0.15F * size.width, size.height - kTopRow);
        _speedButton->setOnRequest([this] {
            if (_requests.reqAccelerate) _requests.reqAccelerate();
        });
        _buttonGroup->addChild(_speedButton);
    }
    // The board's panel; the board itself comes with setBoard.
    auto panel = engine::Sprite::createWithFrame(kPanel);
    panel->setAnchorPoint({0, 0});
    _boardContainer->addChild(panel);
    // The panel's lower left corner is its anchor, so this puts its right edge on the screen's
    // right edge: a panel 560 wide on a screen 960 wide has its home at x 400. moveUIWithStart
    // slides back to this place.
    _boardHome = {size.width - panel->contentSize().width, 0};
    _boardContainer->setPosition(_boardHome);
}

// Sets up a battle that is only watched: a panel behind a single row of portraits, an exit button,
// the speed button in every case, and the playback mark. No board container is made here, which is
// why setBoard and moveUIWithStart check for one.
void TouchBattleLayer::buildObserve() {
    const engine::Size size = visible();
    _avatarContainer = engine::Node::create();
    _avatarContainer->setPosition(0, 0);
    // The home moves along with the container, because the opening slide ends at _avatarHome.
    _avatarHome = {0, 0};
    _uiLayer->addChild(_avatarContainer);
    auto panel = engine::NineSlice::createWithFrame(kObservePanel, kObservePanelInsets);
    panel->setContentSize(kObservePanelSize);
    panel->setAnchorPoint({0.5F, 0.5F});
    panel->setPosition(kObservePanelAt);
    panel->setOpacity(kObservePanelOpacity);
    // Depth -1 keeps the panel behind the portraits, which join the same container later.
    _avatarContainer->addChild(panel, -1);

    _buttonGroup = engine::ui::TouchGroup::create();
    _uiLayer->addChild(_buttonGroup, 1);
    auto exit = engine::ui::Button::create("btn_up_6.png", "btn_down_6.png");
    exit->setName("battle_exit_btn");
    exit->setPosition(60, 600);
    exit->onTap({*this, "exit", [this] { askToExit(); }});
    _buttonGroup->addChild(exit);
    _exitButton = exit;

    _speedButton = BattleAccelerateView::create(_options.speed);
    _speedButton->setPosition(0.15F * size.width, size.height - kTopRow);
    _speedButton->setOnRequest([this] {
        if (_requests.reqAccelerate) _requests.reqAccelerate();
    });
    _buttonGroup->addChild(_speedButton);
    _roundView = BattleRoundView::create();
    _roundView->setPosition(0.5F * size.width, size.height - kTopRow);
    _roundView->setVisible(false);
    _uiLayer->addChild(_roundView);
    auto mark = engine::Sprite::createWithFrame("i18n_bui_playback.png");
    mark->setAnchorPoint({0.5F, 0.5F});  // the mark's place is its centre, clear of the screen's right edge
    mark->setPosition(886, 611);
    _uiLayer->addChild(mark);
}

// --- map -------------------------------------------------------------------------------------------------------

TouchBattleLayer::MapGeometry TouchBattleLayer::mapGeometry(engine::Size pixels, engine::Vec2 viewScale) {
    constexpr float kW = 1024;
    constexpr float kH = 615;
    MapGeometry g;
    // The larger of the two ratios makes the picture cover the screen in both directions and
    // overhang in one. For 960 by 640 pixels and a view scale of 1 they are 0.9375 and 1.0407, so
    // the map is drawn at 1.0407 and is about 1065.6 wide.
    g.scale = std::max(pixels.width / kW, pixels.height / kH);
    // The node lives in scene units, which the view scale turns into pixels again; dividing by it
    // here keeps it from being applied twice.
    g.viewScale = {g.scale / viewScale.x, g.scale / viewScale.y};
    // Half of the overhang goes to each side. In the example above home is about -52.8 across and
    // 0 up.
    g.home = {-(kW * g.scale - pixels.width) / 2 / viewScale.x, -(kH * g.scale - pixels.height) / 2 / viewScale.y};
    // How far the map moves for one unit of scene movement: about 1.11 in the example, so one
    // screen width of travel moves the map by one full tile.
    g.ratio = kW * g.scale / pixels.width;
    return g;
}

namespace {
// The map's fit, worked out on a run's first map and kept for the run, whose screen keeps its size; the next run
// (a restart, perhaps on a window of another size) works it out afresh.
class RunMapGeometry : public base::Singleton<RunMapGeometry> {
public:
    std::optional<TouchBattleLayer::MapGeometry> geometry;

private:
    friend base::Singleton<RunMapGeometry>;
    RunMapGeometry() = default;
};

std::optional<TouchBattleLayer::MapGeometry>& runGeometry() {
    return RunMapGeometry::getInstance().geometry;
}
}  // namespace

// Builds the map view on the first call. While that view exists, a later call ignores its
// arguments and only reads the tile count again and attaches the view if it has no parent;
// clearMap must come first for another map to be built.
void TouchBattleLayer::createMap(int sceneType, std::vector<std::string> pathList, int sceneIndex) {
    auto& display = framework::DisplayUtil::getInstance();
    auto& geometry = runGeometry();
    if (!geometry) geometry = mapGeometry(display.frameSize, display.viewScale);
    if (!_mapView) {
        _mapView = BattleMapView::create();
        _mapView->setCrossType(sceneType);
        _mapView->setScenePathList(std::move(pathList));
        _mapView->setScale(geometry->viewScale.x, geometry->viewScale.y);
        _mapView->setSceneIndex(sceneIndex);
        _mapView->setPosition(geometry->home);
    }
    _numMap = _mapView->getNumMapTile();
    if (_mapView->parent() == nullptr) _mapLayer->addChild(_mapView);
}

// Moves the map to g scene units from its start and then calls onDone. Without a map it does
// nothing and onDone is not called. The geometry may be read without a check because a map view
// exists only after createMap has filled it.
void TouchBattleLayer::moveMapTo(double g, std::function<void()> onDone, double seconds) {
    if (!_mapView) return;
    const auto& geometry = *runGeometry();
    const double width = visible().width;
    const int wave = _mapView->currentSceneIndex();
    // The reach ends one screen past the current wave's tile, or at the last tile. With 3 tiles
    // and a width of 960, wave 1 allows up to 960 and wave 3 up to 1920.
    const double limit = _numMap <= wave ? (_numMap - 1) * width : wave * width;
    // With no tiles the limit would be -960; raising it to 0 keeps the bounds of clamp in order,
    // as it requires.
    g = std::clamp(g, 0.0, std::max(limit, 0.0));
    // A growing g moves the map to the left, which looks like walking to the right.
    const engine::Vec2 to{static_cast<float>(geometry.home.x - g * geometry.ratio), geometry.home.y};
    std::vector<engine::ActionPtr> steps{act::moveTo(seconds, to)};
    if (onDone) steps.push_back(act::call(std::move(onDone)));
    _mapView->runAction(act::sequence(std::move(steps)));
}

void TouchBattleLayer::moveMapToNext(int waveIndex) {
    // Wave 1 is at 0, wave 2 one screen width further, and so on; moveMapTo still cuts this to its
    // limit.
    moveMapTo((waveIndex - 1) * static_cast<double>(visible().width));
}

void TouchBattleLayer::moveMapBy(double distance, std::function<void()> onDone, double seconds) {
    if (!_mapView) return;
    const auto& geometry = *runGeometry();
    // The map's present place, turned back into scene units.
    const double current = (geometry.home.x - _mapView->position().x) / geometry.ratio;
    moveMapTo(current + distance, std::move(onDone), seconds);
}

double TouchBattleLayer::calcMapMovePos(double distance) const {
    const auto& geometry = runGeometry();
    // Turns a distance in scene units into the map's own travel; before the first map of a run it
    // comes back unchanged.
    return distance * (geometry ? geometry->ratio : 1);
}

void TouchBattleLayer::jumpMapTo(float x) {
    // The jump shifts the layer that holds the map, while moveMapTo moves the map view inside it,
    // so the two offsets add up.
    _mapLayer->stopAllActions();
    _mapLayer->setPositionX(x);
}

void TouchBattleLayer::addAnimationToMap(const std::shared_ptr<engine::Node>& node) {
    if (_mapView) _mapView->addChild(node);
}

void TouchBattleLayer::clearMap() {
    if (!_mapView) return;
    // The view is disposed while it is still in the tree. Dropping the pointer makes moves do
    // nothing and lets createMap build a new view.
    _mapView->dispose();
    _mapView->removeFromParent();
    _mapView = nullptr;
}

void TouchBattleLayer::showMapOnly(bool flag) {
    // The flag outlives the call: showUI looks at it and leaves the interface hidden until
    // showMapOnly(false) brings everything back.
    _mapOnly = flag;
    _fighterLayer->setVisible(!flag);
    _effectLayer->setVisible(!flag);
    _bottomEffectLayer->setVisible(!flag);
    _uiLayer->setVisible(!flag);
}

// --- fighters --------------------------------------------------------------------------------------------------

void TouchBattleLayer::placeFighter(int position, battle::EntityBase& entity, engine::Vec2 point) {
    // Makes the node of one fighter, gives it body, shadow and bars, and registers it by entity id
    // together with its starting point. setSelfTeam and setEnemyTeam go through here and add the
    // facing.
    auto node = BattleFighterNode::create();
    node->setEntityId(entity.getEntityID());
    node->setPosition(point);
    node->setScale(static_cast<float>(model::FIGHTER_SCALE));
    auto& effects = framework::EffectManager::getInstance();
    const int modelId = entity.getModelId();
    if (const auto* action = effects.getActionData(modelId)) node->setDefaultBodyHeight(action->defaultBodyHeight);
    std::string shadow = BattleFighterNode::kShadow;
    const int monsterType = entity.getBaseInfo().monsterType;
    // Only monsters get the big shadow; another fighter keeps the normal one even if its record
    // carries one of these type numbers.
    if (entity.getFighterType() == BT::MONSTER &&
        std::find(std::begin(kBigBossShadowTypes), std::end(kBigBossShadowTypes), monsterType) !=
            std::end(kBigBossShadowTypes))
        shadow = BattleFighterNode::kBigShadow;
    auto& animations = framework::AnimateManager::getInstance();
    auto body = animations.getArmatureFromEffectId(modelId);
    if (body) {
        // Bosses are drawn larger.
        if (const auto* monster = dynamic_cast<const battle::Monster*>(&entity))
            body->setScale(static_cast<float>(monster->getArmatureScale()));
        node->holdBodyFile(animations.getFileFromEffectId(modelId));
    }
    // A model without an armature leaves body null; the node is still set up and registered, so
    // the fighter can be found by id.
    node->setBodyModel(body, shadow);
    // The slot picks the depth and is kept within 1 to 6, so position 0 is drawn as 1 and 9 as 6.
    const std::size_t slot = std::clamp<std::size_t>(static_cast<std::size_t>(position), 1, 6);
    _fighterLayer->addChild(node, Z::normalFighter[slot]);
    node->initHp(entity.getCurrentHp(), entity.getTotalHp());
    if (entity.getTotalShieldHp() > 0) node->initShieldHp(entity.getTotalShieldHp());
    _fighters[entity.getEntityID()] = node;
    // This point is where moveFighterToOriginalPos returns to. removeFighter leaves it in place,
    // so it can still be asked for after the node is gone.
    _originalPos[entity.getEntityID()] = point;
}

// Makes a portrait and files it under its index, with a second table leading from the fighter's id
// to that index; avatarOf follows both. The index is cut to 1 to 6 only for the place on screen,
// not for the key.
void TouchBattleLayer::makeAvatar(int index, battle::EntityBase& entity) {
    const auto& table = _options.observe ? model::AvatarPositionOB : model::AvatarPosition;
    const auto& at = table[static_cast<std::size_t>(std::clamp(index, 1, 6))];
    auto avatar = BattleRoleAvatarNode::create();
    // A replay's row is laid by the portraits' centres (it is centred in its panel); the fought battle's two rows
    // are laid by their corners.
    if (_options.observe) avatar->setAnchorPoint({0.5F, 0.5F});
    avatar->setPosition(static_cast<float>(at.x), static_cast<float>(at.y));
    const auto& record = entity.getBaseInfo();
    avatar->setHeroInfo(record.baseId, record.level, 0);
    avatar->initHp(entity.getCurrentHp(), entity.getTotalHp());
    _avatarContainer->addChild(avatar, at.z);
    // The old portrait leaves the container before its entry is overwritten, because the entry is
    // how this layer finds it.
    if (auto old = _avatarList.find(index); old != _avatarList.end()) old->second->removeFromParent();
    _avatarList[index] = avatar;
    _avatarOfFighter[entity.getEntityID()] = index;
}

void TouchBattleLayer::setSelfTeam(int position, battle::EntityBase& entity) {
    const auto& at = model::ROLE_POSITION[static_cast<std::size_t>(std::clamp(position, 1, 6))];
    placeFighter(position, entity, {static_cast<float>(at.x), static_cast<float>(at.y)});
    // placeFighter has just filled this entry, so it must run first.
    _fighters[entity.getEntityID()]->setDirection(BT::directionType::RIGHT);
    // A watched battle lines its portraits up by team index, which updateAvatarPos needs to run
    // from 1 without gaps; a fought one uses the fighting position.
    makeAvatar(_options.observe ? entity.getTeamIndex() : position, entity);
}

// Places an enemy facing left. No portrait is made for it, so avatarOf finds nothing for an enemy
// placed only here. An enemy that is not a role is also looked up among the monsters, and one
// without a record there simply gets no aura.
void TouchBattleLayer::setEnemyTeam(int position, battle::EntityBase& entity) {
    const auto& at = model::MONSTER_POSITION[static_cast<std::size_t>(std::clamp(position, 1, 6))];
    placeFighter(position, entity, {static_cast<float>(at.x), static_cast<float>(at.y)});
    auto node = _fighters[entity.getEntityID()];
    node->setDirection(BT::directionType::LEFT);
    if (entity.getFighterType() != BT::ROLE) {
        if (const auto* monster = model::MonsterManager::getInstance().getBaseInfo(entity.getBaseInfo().baseId)) {
            // The aura plays as any effect on a fighter does: on its own layer of the node, as often as its
            // record says, facing with the fighter.
            if (monster->despot_effect != 0)
                battle::BattleController::getInstance().playEffectWithEntity(entity.getEntityID(),
                                                                             {monster->despot_effect});
        }
    }
}

// Centres the observe row in its panel. The count stops at the first missing index: with 1, 2 and
// 4 only the first two are placed.
void TouchBattleLayer::updateAvatarPos() {
    int n = 0;
    while (_avatarList.contains(n + 1))
        ++n;
    // One portrait gives a start of (884 - 140) / 2 = 372 and stands at 372 + 115 = 487, close to
    // the panel's centre at 488. Six give a start of 84.5 and run from 199.5 to 774.5.
    const float start = (kObservePanelWidth - (static_cast<float>(n - 1) * kObserveStep + kObserveSpan)) / 2;
    for (int i = 1; i <= n; ++i)
        _avatarList[i]->setPosition(start + static_cast<float>(i) * kObserveStep, kObserveRowY);
}

std::shared_ptr<BattleFighterNode> TouchBattleLayer::fighterNode(int fighterId) const {
    auto found = _fighters.find(fighterId);
    return found == _fighters.end() ? nullptr : found->second;
}

// Goes from fighter to index to portrait and gives null when either step finds nothing.
std::shared_ptr<BattleRoleAvatarNode> TouchBattleLayer::avatarOf(int fighterId) const {
    auto index = _avatarOfFighter.find(fighterId);
    if (index == _avatarOfFighter.end()) return nullptr;
    auto found = _avatarList.find(index->second);
    return found == _avatarList.end() ? nullptr : found->second;
}

void TouchBattleLayer::removeFighter(int fighterId) {
    auto found = _fighters.find(fighterId);
    if (found == _fighters.end()) return;
    // uninit comes before the node leaves the tree and the table. The portrait is not touched.
    found->second->uninit();
    found->second->removeFromParent();
    _fighters.erase(found);
}

engine::Vec2 TouchBattleLayer::getFighterPos(int fighterId) const {
    auto found = _originalPos.find(fighterId);
    // A fighter that was never placed gets the point 0, 0.
    return found == _originalPos.end() ? engine::Vec2{} : found->second;
}

// Runs a fighter to a point and then calls onDone with param. There is one entry per fighter, so a
// new move replaces a callback still waiting, which then never fires. Without a node the call
// returns and onDone is dropped.
void TouchBattleLayer::moveFighter(int fighterId, engine::Vec2 point, double seconds, MoveDone onDone, int param) {
    auto node = fighterNode(fighterId);
    if (!node) return;
    _moveCallFuncs[fighterId] = std::move(onDone);
    _moveCallParams[fighterId] = param;
    // A target straight above, below or at the fighter's own place makes it face left.
    node->setDirection(point.x > node->position().x ? BT::directionType::RIGHT : BT::directionType::LEFT);
    node->runAction(act::sequence({act::call([node] {
                                       if (auto* animation = node->getAnimation()) animation->play("run");
                                   }),
                                   act::moveTo(seconds, point), act::call([this, fighterId] {
                                       auto fn = _moveCallFuncs.find(fighterId);
                                       if (fn == _moveCallFuncs.end()) return;
                                       // The callback is taken out and its entries erased before
                                       // it is called, so that it can start another move of the
                                       // same fighter; erasing afterwards would delete the new
                                       // move's entry.
                                       MoveDone done = std::move(fn->second);
                                       const int value = _moveCallParams[fighterId];
                                       _moveCallFuncs.erase(fighterId);
                                       _moveCallParams.erase(fighterId);
                                       if (done) done(value);
                                   })}));
}

// Runs the attacker up to the target and stops short of it by the distance, on the side it comes
// from. onDone receives the attacker's id in both outcomes.
void TouchBattleLayer::moveFighterToTarget(int attackerId, int targetId, double seconds, double distance,
                                           MoveDone onDone) {
    auto& entities = battle::EntityManager::getInstance();
    auto attacker = fighterNode(attackerId);
    auto target = fighterNode(targetId);
    if (entities.getEntityWithID(attackerId) == nullptr || entities.getEntityWithID(targetId) == nullptr || !attacker ||
        !target) {
        // When either fighter has no entity or no node, the end is reported at once, so that
        // whoever waits for the run can go on.
        if (onDone) onDone(attackerId);
        return;
    }
    if (distance == 0) distance = kDefaultApproach;
    engine::Vec2 to = target->position();
    // From x 200 to a target at 700 with a distance of 100 the run ends at 600; from 700 to a
    // target at 200 it ends at 300.
    to.x += static_cast<float>(to.x > attacker->position().x ? -distance : distance);
    moveFighter(attackerId, to, seconds, std::move(onDone), attackerId);
}

void TouchBattleLayer::moveFighterToOriginalPos(int fighterId, double seconds, MoveDone onDone) {
    // The way home ends at the point stored by placeFighter, not where the last run began.
    moveFighter(fighterId, getFighterPos(fighterId), seconds, std::move(onDone), fighterId);
}

// --- board -----------------------------------------------------------------------------------------------------

void TouchBattleLayer::setBoard(const std::shared_ptr<engine::Node>& board) {
    // In an observed battle there is no board container, and the board is left out.
    if (!_boardContainer || !board) return;
    board->setAnchorPoint({0, 0});
    board->setPosition(kBoardAt);
    _boardContainer->addChild(board, 1);
}

void TouchBattleLayer::beginGemClear() {
    if (_beginGemClear) _beginGemClear();
}

// --- scene and header ------------------------------------------------------------------------------------------

void TouchBattleLayer::showUI() {
    // A battle that does not wait for its opening story (a replay) starts under the story's dialogue: the
    // interface then comes back when the story gives the field back, not over the dialogue.
    if (_mapOnly) return;
    _uiLayer->setVisible(true);
}

void TouchBattleLayer::hideUI() {
    _uiLayer->setVisible(false);
}

// Sets portraits and board off their places and slides both in together. Stopping earlier actions
// first keeps an unfinished slide from pulling against the new one.
void TouchBattleLayer::moveUIWithStart() {
    _avatarContainer->stopAllActions();
    _avatarContainer->setPosition(_avatarHome.x - kAvatarSlide, _avatarHome.y);
    _avatarContainer->runAction(act::backIn(act::moveTo(kSlideSeconds, _avatarHome)));
    if (_boardContainer) {
        _boardContainer->stopAllActions();
        // On a screen 960 wide the board starts at 960 + 611 = 1571 and slides left to its home.
        _boardContainer->setPosition(visible().width + kBoardSlide, _boardHome.y);
        _boardContainer->runAction(act::backIn(act::moveTo(kSlideSeconds, _boardHome)));
    }
}

// Shakes map and fighters up and down. Each round draws at random whether up or down comes first
// and repeats that pair three times, so a shakeNum of 2 gives 12 moves.
void TouchBattleLayer::shakeScreen(int shakeNum) {
    if (shakeNum <= 0) return;
    // A shake cut off midway would leave the layer displaced, so it goes back to 0, 0 before the
    // new one begins.
    _sceneLayer->setPosition(0, 0);
    _sceneLayer->stopAllActions();
    std::vector<engine::ActionPtr> moves;
    for (int k = 0; k < shakeNum; ++k) {
        std::vector<int> directions{1, -1};  // up, down
        framework::MathUtil::shuffleList(directions, random());
        for (int pass = 0; pass < 3; ++pass) {
            for (const int dir : directions)
                moves.push_back(act::moveTo(kShakeStep, {0, static_cast<float>(dir * kShakeAmplitude)}));
        }
    }
    // The action belongs to the layer itself, so a plain pointer is enough; a shared one would tie
    // the layer to its own action.
    moves.push_back(act::call([layer = _sceneLayer.get()] { layer->setPosition(0, 0); }));
    _sceneLayer->runAction(act::sequence(std::move(moves)));
}

void TouchBattleLayer::showUpanisadShadow(bool flag) {
    // A repeated call with the same flag must not restart the fade, which would make the shade
    // flicker.
    if (flag == _isShowShadow) return;
    _isShowShadow = flag;
    _upanisadShadow->stopAllActions();
    if (flag) {
        _upanisadShadow->setVisible(true);
        _upanisadShadow->setOpacity(0);
        _upanisadShadow->runAction(act::fadeTo(kShadowIn, kShadowOpacity));
    } else {
        // The shade stays visible as a node and is merely faded to nothing; the next showing
        // starts from opacity 0 again.
        _upanisadShadow->runAction(act::fadeTo(kShadowOut, 0));
    }
}

void TouchBattleLayer::updateRound(int round) {
    if (_roundView) _roundView->setRound(round);
}

// The phase view is built at the first wave and used again for later ones. Its numbers are set
// before the animation starts, and the header's wave display gets the same numbers.
void TouchBattleLayer::showNewPhase(int wave, int waveTotal) {
    if (!_phaseView) {
        _phaseView = BattlePhaseView::create();
        const engine::Size size = visible();
        _phaseView->setPosition(0.5F * size.width, 0.75F * size.height);
        _uiLayer->addChild(_phaseView, 2);
    }
    _phaseView->setPhase(wave, waveTotal);
    _phaseView->playAction();
    if (_roundView) _roundView->setWave(wave, waveTotal);
}

void TouchBattleLayer::showRoundView() {
    if (!_roundView) return;
    _roundView->setVisible(true);
    _roundView->setOpacity(0);
    // The display stays clear for 0.2 s and then fades in over 0.5 s.
    _roundView->runAction(act::sequence({act::delay(kRoundFadeWait), act::fadeTo(kRoundFade, 255)}));
}

void TouchBattleLayer::showHitsView(int current, int total) {
    if (!_hitsView) {
        _hitsView = BattleHitsView::create();
        _hitsView->setPosition(visible().width - kHitsFromRight, kHitsY);
        _uiLayer->addChild(_hitsView, 2);
    }
    _hitsView->setHitTimes(current, total);
}

// --- floating texts --------------------------------------------------------------------------------------------

void TouchBattleLayer::displayHurtNum(const HurtNumData& data) {
    // A missing number and a zero are both skipped, so a hit without damage shows no text from
    // here.
    if (!data.node || !data.hurtNum || *data.hurtNum == 0) return;
    // At least one copy is shown, even for a rep of 0. Copies start one gap apart: with 3 they
    // rise after 0, 1 and 2 gaps.
    for (int k = 0; k < std::max(data.rep, 1); ++k) {
        auto text = BattleFloatText::getBattleFloatText(*data.hurtNum, data.isCrit, data.isTotalNum);
        data.node->addDynamicText(text);
        BattleFloatText::floatUp(*text, k * BattleFloatText::kCopyGap);
    }
}

void TouchBattleLayer::displayTriggerText(BattleFighterNode& node, int kind) {
    auto text = BattleFloatText::triggerText(kind);
    // Some kinds may have no text, and then nothing is added.
    if (!text) return;
    node.addDynamicText(text);
    BattleFloatText::floatUp(*text, 0);
}

void TouchBattleLayer::displayTreasureText(BattleFighterNode& node, double value) {
    auto text = BattleFloatText::treasureText(value);
    node.addDynamicText(text);
    BattleFloatText::floatUp(*text, 0);
}

void TouchBattleLayer::displayAddBuffEffect(BattleFighterNode& node, const model::BuffEffectVO& buff) {
    auto popup = BuffAddEffect::create(buff);
    // The pop-up goes into the node's info container and takes itself out at the end of its run,
    // so nothing here keeps hold of it.
    node.getInfoContainer()->addChild(popup);
    popup->play(node.getDefaultBodyHeight());
}

// --- what the manager announces --------------------------------------------------------------------------------

void TouchBattleLayer::onAutoPlay(bool autoPlay) {
    if (_autoButton) _autoButton->setAutoPlay(autoPlay);
}

// Shows or removes the pause view, which is built at the first announcement and kept for the next.
// The requests are handed to it at that one time.
void TouchBattleLayer::onPause(bool paused) {
    if (!_pauseView) {
        _pauseView = BattlePauseView::create();
        _pauseView->setRequests(_requests.reqPause, _requests.reqBattleEnd);
    }
    if (paused) {
        // A second announcement of the same pause finds a parent and does not add the view twice.
        if (_pauseView->parent() == nullptr) _pauseLayer->addChild(_pauseView);
    } else {
        _pauseView->removeFromParent(false);
    }
}

void TouchBattleLayer::onAccelerate(int speed) {
    if (_speedButton) _speedButton->updateSpeed(speed);
}

void TouchBattleLayer::onEnemyHurt(double quantity) {
    // Only a battle with a treasure type has the counter; elsewhere the amount is ignored.
    if (_treasureView) _treasureView->addTreasure(quantity);
}

// Opens a question instead of leaving directly; the battle's end is requested only by the OK
// button.
void TouchBattleLayer::askToExit() {
    framework::MsgBoxParams box;
    box.txt = "Do you want to exit?";
    box.okBtnName = "OK";
    box.cancelBtnName = "Cancel";
    box.isCloseAnimate = false;
    box.okFunc = {*this, "exit_ok", [this] {
                      if (_requests.reqBattleEnd) _requests.reqBattleEnd();
                  }};
    framework::WindowCtrl::getInstance().open(CmdName::Comm_MsgBox, std::move(box));
}

void TouchBattleLayer::displayWinLayer(const model::BattleResultData& resultData) {
    BattleWindowManager::getInstance().openWindow(model::BattleWindowType::SETTLEMENT_VIEW, resultData);
}

void TouchBattleLayer::displayFailLayer(const model::BattleResultData& resultData) {
    BattleWindowManager::getInstance().openWindow(model::BattleWindowType::FAIL_VIEW, resultData);
}

void TouchBattleLayer::showStatisticView(const battle::HurtSummary& summary) {
    BattleWindowManager::getInstance().openWindow(model::BattleWindowType::STATISTIC_VIEW, summary);
}

// Takes the battle's view down. Callbacks go first, so a move that still finishes finds no entry
// and calls nothing. Views and effects are disposed of while their layers still exist, and the
// children are removed last.
void TouchBattleLayer::uninit() {
    _moveCallFuncs.clear();
    _moveCallParams.clear();
    BattleWindowManager::getInstance().closeAllWindow();
    _roundView = nullptr;
    _originalPos.clear();
    if (_hitsView) _hitsView->dispose();
    _hitsView = nullptr;
    // dispose stops the counter's timer before the pointer is dropped.
    if (_treasureView) _treasureView->dispose();
    _treasureView = nullptr;
    _autoButton = nullptr;
    if (_pauseView) _pauseView->removeFromParent();
    _pauseView = nullptr;
    auto& effects = framework::EffectManager::getInstance();
    effects.clearEffect(*_bottomEffectLayer);
    effects.clearEffect(*_effectLayer);
    effects.clearEffect(*_fighterLayer);
    // Every node is released while the table still holds it; clearing first would lose the way to
    // them.
    for (auto& [id, node] : _fighters)
        node->uninit();
    _fighters.clear();
    removeAllChildren();
}

}  // namespace screens
