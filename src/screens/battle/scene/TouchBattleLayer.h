#pragma once
// The root of the battle scene, one a battle: the stack of layers on which a battle is drawn (the map and the
// fighters on the scene layer that shakes; the interface, story, window, pause, hero-animation and message
// layers above it), the fighters and the allies' portraits by battle position, the board's place, the runs of
// fighters to a target and back, the screen shake, the ultimate's shadow, the map's operations and the floating
// texts. It holds no battle rules: every decision arrives here as a call.
//
//   auto layer = TouchBattleLayer::create({.observe = false, .battleType = model::BattleType::DUNGEON});
//   layer->createMap(model::BattleSceneType::SCROLL, {"ui/scene/meadow_road.jpg", ...}, 1);
//   layer->setSelfTeam(1, fighter);               // BattleFighterNode and portrait at battle position 1
//   layer->moveFighterToTarget(id, targetId, 0.2, 0, onArrive);

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Random.h"
#include "engine/scene/Node.h"
#include "model/battle/BuffEffectVO.h"

namespace battle {
class EntityBase;
}

namespace battle {
struct HurtSummary;
}  // namespace battle
namespace model {
struct BattleResultData;
}  // namespace model

namespace screens {

class BattleFighterNode;
class BattleMapView;
class BattleRoleAvatarNode;
class BattleHitsView;
class BattlePhaseView;
class BattleRoundView;
class BattleAutoPlayButton;
class BattleAccelerateView;
class BattleTreasureView;
class BattlePauseView;

// What a battle's scene is set up for; read from the battle manager when a battle starts.
struct TouchBattleOptions {
    bool observe = false;                 // a replay: no board, no auto or pause button, the exit button
    int battleType = 0;                   // BattleType::Kind of the battle
    bool plot = false;                    // the definition's battle type is PLOT: no auto button
    std::optional<int> treasureItemType;  // a treasure dungeon's item type
    bool showAccelerate = false;
    int speed = 1;
    bool autoPlay = false;
    int waveTotal = 1;
};

// A damage or healing number over a fighter.
struct HurtNumData {
    std::shared_ptr<BattleFighterNode> node;
    std::optional<double> hurtNum;
    bool isCrit = false;
    bool isTotalNum = false;
    int rep = 1;
};

class TouchBattleLayer : public engine::Node {
public:
    using MoveDone = std::function<void(int param)>;
    static constexpr double kDefaultMapSeconds = 2;
    static constexpr float kDefaultApproach = 80;
    static constexpr int kShakeAmplitude = 12;
    static constexpr double kShakeStep = 0.06;
    static constexpr std::uint8_t kShadowOpacity = 150;

    static std::shared_ptr<TouchBattleLayer> create(const TouchBattleOptions& options);
    explicit TouchBattleLayer(TouchBattleOptions options) : _options(options) {}
    void init();
    void uninit();
    // The screen's random generator (shake order); the rules' is never drawn from here.
    void setRandom(base::Random& random) { _random = &random; }

    // --- map ---------------------------------------------------------------------------------------------------
    void createMap(int sceneType, std::vector<std::string> pathList, int sceneIndex);
    [[nodiscard]] const std::shared_ptr<BattleMapView>& getMapNode() const { return _mapView; }
    void moveMapTo(double g, std::function<void()> onDone = {}, double seconds = kDefaultMapSeconds);
    void moveMapToNext(int waveIndex);
    void moveMapBy(double distance, std::function<void()> onDone = {}, double seconds = kDefaultMapSeconds);
    [[nodiscard]] double calcMapMovePos(double distance) const;
    void jumpMapTo(float x);
    void addAnimationToMap(const std::shared_ptr<engine::Node>& node);
    void clearMap();
    // True hides the fighters, the effects and the interface until false shows them again; showUI meanwhile
    // waits for false.
    void showMapOnly(bool flag);

    // --- fighters and portraits --------------------------------------------------------------------------------
    void setSelfTeam(int position, battle::EntityBase& entity);
    void setEnemyTeam(int position, battle::EntityBase& entity);
    void updateAvatarPos();
    void moveFighter(int fighterId, engine::Vec2 point, double seconds, MoveDone onDone, int param);
    void moveFighterToTarget(int attackerId, int targetId, double seconds, double distance, MoveDone onDone);
    void moveFighterToOriginalPos(int fighterId, double seconds, MoveDone onDone);
    [[nodiscard]] engine::Vec2 getFighterPos(int fighterId) const;
    [[nodiscard]] std::shared_ptr<BattleFighterNode> fighterNode(int fighterId) const;
    [[nodiscard]] std::shared_ptr<BattleRoleAvatarNode> avatarOf(int fighterId) const;
    [[nodiscard]] const std::map<int, std::shared_ptr<BattleRoleAvatarNode>>& avatars() const { return _avatarList; }
    // A fighter leaves the scene for good.
    void removeFighter(int fighterId);

    // --- board -------------------------------------------------------------------------------------------------
    // The stone board's view goes into the board container; its panel stands at the screen's bottom right.
    void setBoard(const std::shared_ptr<engine::Node>& board);
    void setGemClearStarter(std::function<void()> starter) { _beginGemClear = std::move(starter); }
    void beginGemClear();

    // --- scene and header --------------------------------------------------------------------------------------
    void showUI();
    void hideUI();
    void moveUIWithStart();
    void shakeScreen(int shakeNum);
    void showUpanisadShadow(bool flag);
    void updateRound(int round);
    void showNewPhase(int wave, int waveTotal);
    void showRoundView();
    void showHitsView(int current, int total);

    // --- the battle's closing windows, on the window layer ---------------------------------------------------
    void displayWinLayer(const model::BattleResultData& resultData);
    void displayFailLayer(const model::BattleResultData& resultData);
    void showStatisticView(const battle::HurtSummary& summary);

    // --- floating texts ----------------------------------------------------------------------------------------
    void displayHurtNum(const HurtNumData& data);
    void displayTriggerText(BattleFighterNode& node, int kind);
    void displayTreasureText(BattleFighterNode& node, double value);
    void displayAddBuffEffect(BattleFighterNode& node, const model::BuffEffectVO& buff);

    // --- getters -----------------------------------------------------------------------------------------------
    [[nodiscard]] const TouchBattleOptions& options() const { return _options; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getSceneLayer() const { return _sceneLayer; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getMapLayer() const { return _mapLayer; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getFighterLayer() const { return _fighterLayer; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getUpanisadShadow() const { return _upanisadShadow; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getEffectContainer() const { return _effectLayer; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getBottomEffectContainer() const { return _bottomEffectLayer; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getUILayer() const { return _uiLayer; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getPlotLayer() const { return _plotLayer; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getWindowLayer() const { return _windowLayer; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getPauseLayer() const { return _pauseLayer; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getHeroAnimLayer() const { return _heroAnimLayer; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getMsgLayer() const { return _msgLayer; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getAvatarContainer() const { return _avatarContainer; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getBoardContainer() const { return _boardContainer; }
    [[nodiscard]] bool isShadowShown() const { return _isShowShadow; }
    [[nodiscard]] const std::shared_ptr<BattleHitsView>& hitsView() const { return _hitsView; }
    [[nodiscard]] const std::shared_ptr<BattlePhaseView>& phaseView() const { return _phaseView; }
    [[nodiscard]] const std::shared_ptr<BattleRoundView>& roundView() const { return _roundView; }
    [[nodiscard]] const std::shared_ptr<BattleAutoPlayButton>& autoButton() const { return _autoButton; }
    [[nodiscard]] const std::shared_ptr<BattleAccelerateView>& speedButton() const { return _speedButton; }
    [[nodiscard]] const std::shared_ptr<BattleTreasureView>& treasureView() const { return _treasureView; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& pauseButton() const { return _pauseButton; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& exitButton() const { return _exitButton; }
    [[nodiscard]] const std::shared_ptr<BattlePauseView>& pauseView() const { return _pauseView; }

    // --- what the battle manager announces ---------------------------------------------------------------------
    void onAutoPlay(bool autoPlay);
    void onPause(bool paused);
    void onAccelerate(int speed);
    void onEnemyHurt(double quantity);

    // The controls ask the battle manager; app/ or the controller fills these in.
    struct Requests {
        std::function<void(bool)> reqPause;
        std::function<void(bool)> reqUpdateAutoPlay;
        std::function<void()> reqAccelerate;
        std::function<void()> reqBattleEnd;
    };
    void setRequests(Requests requests) { _requests = std::move(requests); }
    [[nodiscard]] const Requests& requests() const { return _requests; }

    // The map's geometry for a screen of that many pixels and design-to-screen scale; worked out once a run.
    struct MapGeometry {
        float scale = 1;         // S: the picture covers the screen
        engine::Vec2 viewScale;  // the map view's scale
        engine::Vec2 home;       // (ox, oy)
        float ratio = 1;         // R: map travel per design unit of scene travel
    };
    [[nodiscard]] static MapGeometry mapGeometry(engine::Size pixels, engine::Vec2 viewScale);

private:
    void buildLayers();
    void buildNormal();
    void buildObserve();
    void placeFighter(int position, battle::EntityBase& entity, engine::Vec2 point);
    void makeAvatar(int index, battle::EntityBase& entity);
    // The replay's exit button asks first.
    void askToExit();
    [[nodiscard]] base::Random& random();

    TouchBattleOptions _options;
    base::Random* _random = nullptr;
    base::Random _ownRandom{1};
    Requests _requests;
    std::function<void()> _beginGemClear;

    std::shared_ptr<engine::Node> _sceneLayer, _mapLayer, _fighterLayer, _upanisadShadow, _bottomEffectLayer,
        _effectLayer, _uiLayer, _plotLayer, _windowLayer, _pauseLayer, _heroAnimLayer, _msgLayer;
    std::shared_ptr<engine::Node> _avatarContainer, _boardContainer, _buttonGroup;
    engine::Vec2 _avatarHome{60, 72};
    engine::Vec2 _boardHome{0, 0};

    std::map<int, std::shared_ptr<BattleFighterNode>> _fighters;
    std::map<int, std::shared_ptr<BattleRoleAvatarNode>> _avatarList;  // position, or team index in a replay
    std::map<int, int> _avatarOfFighter;                               // fighter id -> key of _avatarList
    std::map<int, MoveDone> _moveCallFuncs;
    std::map<int, int> _moveCallParams;
    std::map<int, engine::Vec2> _originalPos;

    std::shared_ptr<BattleMapView> _mapView;
    int _numMap = 1;

    std::shared_ptr<BattleHitsView> _hitsView;
    std::shared_ptr<BattlePhaseView> _phaseView;
    std::shared_ptr<BattleRoundView> _roundView;
    std::shared_ptr<BattleAutoPlayButton> _autoButton;
    std::shared_ptr<BattleAccelerateView> _speedButton;
    std::shared_ptr<BattleTreasureView> _treasureView;
    std::shared_ptr<engine::Node> _pauseButton;
    std::shared_ptr<engine::Node> _exitButton;
    std::shared_ptr<BattlePauseView> _pauseView;
    bool _isShowShadow = false;
    bool _mapOnly = false;  // a story shows the map alone (showMapOnly)
};

}  // namespace screens
