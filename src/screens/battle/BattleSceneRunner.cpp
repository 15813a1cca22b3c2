#include "screens/battle/BattleSceneRunner.h"

#include <algorithm>

#include "base/Diagnostics.h"
#include "battle/board/ManagerGemSource.h"
#include "battle/flow/BattleSchedule.h"
#include "screens/battle/board/EliminateStoneLayer.h"

#include <cmath>

#include "battle/flow/BattleController.h"
#include "battle/flow/BattleReportManager.h"
#include "battle/flow/BattleSceneManager.h"
#include "battle/flow/BattleStatisticManager.h"
#include "battle/rules/AIManager.h"
#include "battle/rules/BuffManager.h"
#include "battle/rules/EntityManager.h"
#include "battle/rules/PassiveSkillManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/DisplayUtil.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameLayerMgr.h"
#include "framework/Notifier.h"
#include "framework/SceneCtrl.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/EffectManager.h"
#include "framework/sound/AudioEngine.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleManager.h"
#include "model/battle/BattlePlayReportData.h"
#include "model/battle/CombatDataStorage.h"
#include "model/core/AttrHelper.h"
#include "model/core/BattleEnums.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/hero/HeroManager.h"
#include "model/role/CharacterManager.h"
#include "screens/battle/result/BattlePlaybackView.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/battle/scene/BattleSceneView.h"
#include "screens/battle/scene/TouchBattleLayer.h"
#include "screens/guide/GuideDungeon.h"

namespace screens {

namespace BT = model::BattleType;
namespace WT = model::BattleWindowType;

namespace {

// What the guide hears of a battle and what it holds for one: the stories before and after it.
battle::GuideHooks guideHooks() {
    battle::GuideHooks hooks;
    hooks.hasIntoPlot = [] { return model::BattleManager::getInstance().hasIntoPlot(); };
    hooks.hasPosStory = [](int id, int subId) {
        return model::GuideDataProxy::getInstance().isHasPosStoryDungeon(id, subId).has_value();
    };
    hooks.dungeonEvent = [](int cond, int first, int second) {
        std::vector<int> payload{cond};
        if (cond == model::GuideCondType::Round || cond == model::GuideCondType::Pass) {
            payload.push_back(first);
            payload.push_back(second);
        }
        framework::Notifier::getInstance().dispatchCmd(GuideEvent::Dungeon, payload);
    };
    return hooks;
}

}  // namespace

void wireBattle() {
    // A run ends its singletons newest first: these outlive the runner, so a battle still shown then comes down
    // while all it reaches is there.
    (void)model::BattleManager::getInstance();
    (void)battle::EntityManager::getInstance();
    (void)battle::AIManager::getInstance();
    (void)battle::BuffManager::getInstance();
    (void)battle::PassiveSkillManager::getInstance();
    (void)battle::BattleReportManager::getInstance();
    (void)battle::BattleStatisticManager::getInstance();
    (void)battle::BattleController::getInstance();
    (void)screens::BattleWindowManager::getInstance();
    (void)framework::TimerManager::getInstance();
    (void)framework::Notifier::getInstance();
    (void)framework::GameLayerMgr::getInstance();
    (void)framework::EffectManager::getInstance();
    (void)framework::AnimateManager::getInstance();
    (void)framework::AudioEngine::getInstance();
    (void)framework::WindowCtrl::getInstance();
    (void)framework::DisplayUtil::getInstance();
    BattleSceneRunner::getInstance().wire();
}

BattleSceneRunner::BattleSceneRunner() = default;

BattleSceneRunner::~BattleSceneRunner() {
    // The run is ending with a battle shown (a restart in mid-battle): the battle and its scene come down as when
    // the player leaves, while everything that they reach is still there (wireBattle), only no scene is shown.
    base::guarded("the battle's teardown", [this] {
        tearDown();
        if (model::BattleManager::hasInstance()) model::BattleManager::getInstance().setRunner(nullptr);
    });
}

void BattleSceneRunner::wire() {
    model::BattleManager::getInstance().setRunner(this);
    auto& notifier = framework::Notifier::getInstance();
    notifier.regist(CmdName::BATTLE_RSP_RESULT, {this, &BattleSceneRunner::onResult});
    // The manager's switches, shown by the scene's controls; auto play reaches the board, and the pause holds the
    // battle at the end of the current round.
    notifier.regist(CmdName::BATTLE_UPDATE_AUTO_PLAY, framework::Notifier::Stays<void>(*this, "auto", [this] {
                        const bool on = model::BattleManager::getInstance().getAutoPlay();
                        if (_layer) _layer->onAutoPlay(on);
                        if (_board) _board->board().setAutoPlay(on);
                    }));
    notifier.regist(CmdName::BATTLE_UPDATE_PAUSE_STATUS, framework::Notifier::Stays<void>(*this, "pause", [this] {
                        const bool paused = model::BattleManager::getInstance().isPause();
                        if (_layer) _layer->onPause(paused);
                        if (_battle) _battle->schedule().setPause(paused);
                    }));
    // In a treasure stage every hit on a foe brings in the stage's next treasure, which the counter adds up.
    notifier.regist(CmdName::BATTLE_UPDATE_ENEMY_HURT_TIMES, framework::Notifier::Stays<void>(*this, "hits", [this] {
                        const auto& battles = model::BattleManager::getInstance();
                        if (!_layer || !battles.getTreasureDungeonType()) return;
                        if (const auto* treasure = battles.getTreasureItem()) _layer->onEnemyHurt(treasure->quantity);
                    }));
    notifier.regist(CmdName::BATTLE_UPDATE_ACCELERATE,
                    framework::Notifier::Stays<int>(*this, "speed", [this](const int& speed) {
                        if (_layer) _layer->onAccelerate(speed);
                    }));
}

battle::BattleSetup BattleSceneRunner::makeSetup() {
    auto& battles = model::BattleManager::getInstance();
    auto& role = model::CharacterManager::getInstance();
    battle::BattleStartData data;
    data.data = *battles.getStartData();
    data.pvType = battles.getPvType();
    data.allyAttackFirst = battles.isAllyAttackFirst();
    data.teamLevel = role.getTeamData().getLev();
    data.seed = static_cast<std::uint64_t>(battles.getRandSeed());
    data.role =
        battle::ReportRole{role.getBaseData().getName(), role.getTeamData().getLev(), role.getBaseData().getFaceId()};
    if (battles.getIsOB()) {
        data.replay = battles.getReportData();
        // A replay tells the guide that a battle begins, as every battle does; it waits for no story.
        data.guide.dungeonEvent = guideHooks().dungeonEvent;
    } else {
        data.guide = guideHooks();
    }
    _sceneManager = std::make_unique<battle::BattleSceneManager>(std::move(data));
    return _sceneManager->makeSetup(&_outcome);
}

void BattleSceneRunner::beginBattle() {
    auto& battles = model::BattleManager::getInstance();
    if (!battles.getStartData()) return;
    tearDown();
    _outcome = {};
    _settled.reset();
    const bool observe = battles.getIsOB() && battles.getReportData() != nullptr;
    auto setup = makeSetup();
    setup.onSettled = [this](const battle::BattleOutcome& outcome) { onSettled(outcome); };

    const auto& start = *battles.getStartData();
    screens::TouchBattleOptions options;
    options.observe = observe;
    options.battleType = start.battleType;
    options.plot = start.battleType == BT::PLOT;
    options.treasureItemType = battles.getTreasureDungeonType();
    options.showAccelerate = battles.showAccelerate();
    options.speed = battles.getCurrentSpeed();
    options.autoPlay = battles.getAutoPlay();
    options.waveTotal = std::max<int>(1, static_cast<int>(start.waveList.size()));
    _layer = screens::TouchBattleLayer::create(options);
    // The controls come when the battle goes on, after the story that may open it.
    _layer->hideUI();
    std::vector<std::string> backgrounds;
    for (const auto& wave : start.waveList)
        if (!wave.sceneFileName.empty()) backgrounds.push_back(wave.sceneFileName);
    if (!backgrounds.empty()) _layer->createMap(start.sceneType, backgrounds, 1);
    _layer->setRequests(
        {.reqPause = [](bool paused) { model::BattleManager::getInstance().reqPause(paused); },
         .reqUpdateAutoPlay = [](bool on) { model::BattleManager::getInstance().reqUpdateAutoPlay(on); },
         .reqAccelerate = [] { model::BattleManager::getInstance().reqAccelerate(); },
         .reqBattleEnd = [] { model::BattleManager::getInstance().reqBattleEnd(); }});
    _scene = engine::Scene::create();
    _scene->addChild(_layer);
    screens::BattleWindowManager::getInstance().setWindowLayer(_layer->getWindowLayer());
    framework::GameLayerMgr::getInstance().injectBattleLayer(_layer->getWindowLayer(), _layer->getMsgLayer());

    // A fought battle waits for the player's chain on the stone board at each turn.
    if (!observe) {
        setup.beginPlay = [this] {
            if (_layer) _layer->beginGemClear();
        };
        _gems = std::make_unique<battle::board::ManagerGemSource>();
        _boardRandom = std::make_unique<base::Random>(static_cast<std::uint64_t>(battles.getRandSeed()) + 1);
        _board = screens::EliminateStoneLayer::create(*_gems, *_boardRandom);
        _layer->setBoard(_board);
        _layer->setGemClearStarter([this] {
            if (_board) _board->board().beginPlay();
        });
    }
    _battle = std::make_unique<battle::Battle>(std::move(setup));
    _sceneManager->setBattle(_battle.get());
    if (_board) {
        _board->board().registPlayCallFunc([this](int color, int length, int bonus) {
            if (_battle) _battle->invokeChain({color, length, static_cast<double>(bonus)});
            // The guide's battle steps wait for each chain that has reached the round.
            framework::Notifier::getInstance().dispatchCmd(GuideEvent::LineFinish);
        });
        _board->board().enterBattle();
        _board->board().setAutoPlay(battles.getAutoPlay());
    }
    _view = std::make_unique<screens::BattleSceneView>(*_layer, _battle->viewRandom());
    _battle->setView(*_view);
    _battle->setDisplay(*_view);
    _view->driveClock(_battle->clock());
    engine::Director::getInstance().replaceScene(_scene);
    // The guide's battle tutorials and stories not yet played count their conditions afresh in this battle.
    auto& guide = model::GuideDataProxy::getInstance();
    guide.cleanDungeonTutorialCond();
    guide.cleanDungeonStoryCond();
    battle::BattleController::getInstance().beginBattle();
    // The battle guide layer listens before the battle reports, so that a story that opens the battle is drawn.
    (void)screens::GuideDungeon::getInstance();
    _battle->begin();
    framework::AudioEngine::getInstance().playRandomBattleMuisc(true);
}

void BattleSceneRunner::onSettled(const battle::BattleOutcome& outcome) {
    _settled = outcome;
    // The battle is still inside its own step: the manager hears of it on the next frame, since a test battle
    // ends (and takes this battle down) as soon as it is told.
    framework::TimerManager::getInstance().addFrame(1, {this, &BattleSceneRunner::reportOutcome});
}

void BattleSceneRunner::reportOutcome() {
    if (!_settled) return;
    auto& battles = model::BattleManager::getInstance();
    if (battles.getIsOB()) {
        framework::TimerManager::getInstance().addTimer(kResultWindowMs, {this, &BattleSceneRunner::showPlayback});
        return;
    }
    battles.reqBattleResult(_settled->result, _settled->bossHpLeft);
}

void BattleSceneRunner::onResult() {
    if (!_battle) return;
    if (_layer) _layer->hideUI();
    framework::TimerManager::getInstance().addTimer(kResultWindowMs, {this, &BattleSceneRunner::showResultWindow});
}

void BattleSceneRunner::showResultWindow() {
    const auto& result = model::BattleManager::getInstance().getBattleResultData();
    if (!_battle || !result) return;
    if (result->resultType == model::BattleResultType::VICTORY) {
        _layer->displayWinLayer(*result);
    } else {
        _layer->displayFailLayer(*result);
    }
}

void BattleSceneRunner::showPlayback() {
    auto& battles = model::BattleManager::getInstance();
    if (!_battle || !_settled) return;
    screens::PlaybackSummary shown;
    const int type = battles.getType();
    const auto status = battles.getStartData() ? battles.getStartData()->resDungeonStatus : std::nullopt;
    shown.summary = battle::BattleStatisticManager::getInstance().getHurtSummaryData(battles.getPvType(), type, status);
    if (const auto* reader = battles.getReportData()) {
        shown.myHeroInfo = reader->getRole(BT::ATTACKER);
        shown.enemyHeroInfo = reader->getRole(BT::STRIKER);
    }
    shown.result = _settled->result;
    screens::BattleWindowManager::getInstance().openWindow(WT::PLAYBACK_VIEW, shown);
}

void BattleSceneRunner::endBattle() {
    battle::BattleController::getInstance().endBattle();
    tearDown();
    // Scene control brings the retained main scene back and calls each open window's enter, so the windows
    // that were open before the battle show what it changed.
    framework::SceneCtrl::getInstance().goToScene(CmdName::MAIN_SCENE);
}

void BattleSceneRunner::tearDown() {
    auto& timers = framework::TimerManager::getInstance();
    timers.removeTimer({this, &BattleSceneRunner::reportOutcome});
    timers.removeTimer({this, &BattleSceneRunner::showResultWindow});
    timers.removeTimer({this, &BattleSceneRunner::showPlayback});
    if (!_battle && !_layer) return;
    screens::BattleWindowManager::getInstance().closeAllWindow();
    framework::GameLayerMgr::getInstance().injectBattleLayer(nullptr, nullptr);
    if (_battle) _battle->terminate();
    if (_sceneManager) _sceneManager->endBattle();
    _battle.reset();
    _sceneManager.reset();
    _view.reset();
    if (_layer) _layer->uninit();
    // The board's node may outlive this battle in the old scene until the frame ends; it must not reach the
    // gem source or the random generator that go now, nor hear the guide or a gem reply meanwhile.
    if (_board) {
        _board->board().quitBattle();
        _board->board().dispose();
    }
    _board.reset();
    _gems.reset();
    _layer.reset();
    _scene.reset();
}

model::BattleSummary BattleSceneRunner::summary() {
    auto& stats = battle::BattleStatisticManager::getInstance();
    model::BattleSummary made;
    const auto& dead = stats.getDeadSummaryData();
    made.deadNums = dead.allyNumDead;
    made.killedMonsters = dead.monsterDeadDict;
    const auto [self, target] = stats.getTeamHpData();
    for (const auto& [baseId, hp] : self)
        made.selfHeroes.push_back({baseId, static_cast<int>(std::ceil(hp.first)), static_cast<int>(hp.second)});
    for (const auto& [baseId, hp] : target)
        made.targetHeroes.push_back({baseId, static_cast<int>(std::ceil(hp.first)), static_cast<int>(hp.second)});
    made.allyTotalHurt = stats.getAllyTotalHurt();
    made.enemyHurtTimes = stats.getEnemyHurtTimes();
    return made;
}

int BattleSceneRunner::enemyHurtTimes() {
    return battle::BattleStatisticManager::getInstance().getEnemyHurtTimes();
}

void BattleSceneRunner::clearStatistics() {
    battle::BattleStatisticManager::getInstance().clearData();
}

void BattleSceneRunner::resetRecord(const model::BattleRecordInit& init) {
    auto& record = battle::BattleReportManager::getInstance();
    record.reset();
    record.setInitData({init.pvType, init.id, init.subId, init.resDungeonStatus});
}

std::string BattleSceneRunner::generateReport() {
    return battle::BattleReportManager::getInstance().generateReport();
}

void BattleSceneRunner::setTimeScale(double scale) {
    engine::Director::getInstance().setTimeScale(scale);
}

}  // namespace screens
