#include "app/Wiring.h"

#include <optional>
#include <string>

#include "app/BattleSceneRunner.h"
#include "app/Boot.h"
#include "app/Client.h"
#include "app/WindowWiring.h"
#include "app/console/GmView.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "battle/flow/BattleController.h"
#include "bridge/Global.h"
#include "bridge/NativeCommands.h"
#include "engine/scene/Scene.h"
#include "framework/Alert.h"
#include "framework/ComResMgr.h"
#include "framework/ComSender.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameLayerMgr.h"
#include "framework/GmManager.h"
#include "framework/HelperErrors.h"
#include "framework/Loading.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/SceneCtrl.h"
#include "framework/ServerTimerManager.h"
#include "framework/SpecialErrCodeMgr.h"
#include "framework/Timer.h"
#include "framework/TimerManager.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/EffectManager.h"
#include "framework/sound/AudioEngine.h"
#include "framework/sound/SoundLocalReader.h"
#include "model/battle/BattleManager.h"
#include "model/dungeon/DungeonManager.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideNetTask.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemManager.h"
#include "model/login/LoginCfg.h"
#include "model/pet/PetDataProxy.h"
#include "model/quest/TaskManager.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/settings/SysSettingMgr.h"
#include "model/team/TeamManager.h"
#include "protocol/role.pb.h"
#include "screens/guide/GuideDungeon.h"
#include "screens/hero/HeroView.h"
#include "screens/login/LoginScene.h"
#include "screens/login/SceneInit.h"
#include "screens/login/UpdateScene.h"
#include "screens/town/ColudItem.h"
#include "widgets/banner/ScrollBroad.h"
#include "widgets/guide/GuideLayer.h"
#include "widgets/guide/GuideRenderMgr.h"
#include "widgets/guide/GuideStoryRender.h"
#include "widgets/guide/GuideTutorialRender.h"
#include "widgets/guide/GuideVipSpeedTips.h"

namespace app {

namespace {

// The owner of the wiring's own callbacks: it lives as long as the run of the game that it wires.
class GameWiring : public base::Singleton<GameWiring>, public base::Owner {
    friend base::Singleton<GameWiring>;
    GameWiring() = default;

public:
    Client* client = nullptr;

    void toast(const std::string& text) { framework::Alert::show(text); }
    void heartbeatRefused(int code) {
        // The text is not shown: only the special codes' repair or forced re-login acts.
        (void)framework::Helper::getErrStr(code);
    }
    void closeAllWin() { framework::WindowCtrl::getInstance().closeAllWin(); }
    void showSingleButtonBox(const std::string& text, const base::Callback<void()>& onOk) {
        framework::WindowCtrl::getInstance().open(CmdName::Comm_MsgBox,
                                                  {.txt = text, .okFunc = onOk, .isSingleBtn = 1});
    }
    void reLogin() { framework::SceneCtrl::getInstance().reLogin(); }
    void restart() { client->requestRestart(); }
    bool isBattle() { return model::BattleManager::getInstance().isBattle(); }
    // The guide ends a story battle through the battle's controller.
    void showBattleResult() { battle::BattleController::getInstance().showBattleResult(); }
    std::int64_t getDiamond() { return model::CharacterManager::getInstance().getAssetData().getDiamond(); }
    std::shared_ptr<engine::Scene> createLoginScene() {
        auto scene = engine::Scene::create();
        scene->addChild(screens::LoginScene::create(model::LoginCfg::Normal));
        return scene;
    }
    void disposeLoginLayer() {
        if (auto login = screens::LoginScene::getInstance()) login->dispose();
    }
    // The developer console of a development build, above every layer of the main scene (once per run).
    void createGmView() {
        if (console.lock()) return;
        auto view = console::GmView::create();
        console = view;
        framework::GameLayerMgr::getInstance().getMainScene()->addChild(view, framework::kConsoleZOrder);
    }
    std::optional<framework::Loading::ArmatureRes> currentPetRes() {
        const auto pet = model::PetDataProxy::getInstance().getCurPetRes();
        if (!pet) return std::nullopt;
        return framework::Loading::ArmatureRes{pet->file, pet->name};
    }
    void showScrollBroad() { widgets::ScrollBroad::getInstance().show(); }
    void reportTimerError(const std::string& text) { framework::GmManager::getInstance().addErrorInfo(text); }

    std::weak_ptr<console::GmView> console;
    void renderMainFlag(const std::shared_ptr<engine::Node>& container, int stepId, const std::string& target,
                        std::optional<engine::Vec2> offset) {
        widgets::GuideRenderMgr::getInstance().renderMainFlag(container, stepId, target, offset);
    }
    void forceFinishEvent() { widgets::GuideRenderMgr::getInstance().forceFinishEvent(); }
    void makeBattleGuideLayer() { (void)screens::GuideDungeon::getInstance(); }
    void makeTipLayer() { (void)widgets::GuideLayer::getInstance(); }
    void hideDungeon(const std::shared_ptr<engine::ui::Widget>& panel, int endType) {
        screens::GuideDungeon::getInstance().hide(panel, endType);
    }
    std::shared_ptr<engine::Node> createNamePanel(std::function<void()> onDone) {
        return screens::GuideDungeon::getInstance().createNamePanel(std::move(onDone));
    }
    void showVipSpeedTips() { widgets::GuideVipSpeedTips::getInstance().show(); }
    void hideTipLayer(int groupType) { widgets::GuideLayer::getInstance().hide(groupType); }
    void hideTutorial(const std::shared_ptr<engine::ui::Widget>& panel, int endType) {
        screens::GuideDungeon::getInstance().hideTutorial(panel, endType);
    }
    int playerSex() { return model::CharacterManager::getInstance().getBaseData().getSex(); }
    std::shared_ptr<engine::Scene> createUpdateScene() { return screens::UpdateScene::create(); }
    // The worn gear of the team positions, each piece worn by the hero who stands there, from the snapshot and
    // from the holdings push (which empties the store first).
};

}  // namespace

void wireGame(Client& client) {
    auto& wiring = GameWiring::getInstance();
    wiring.client = &client;

    // Time: the client's clock for the server clock and the sender's repeat guard; then both timer services.
    framework::ServerTimerManager::getInstance().useClock(client.clock());
    framework::ComSender::getInstance().useClock(client.clock());
    screens::ColudItem::useClock(&client.clock());
    screens::HeroView::useClock(&client.clock());
    framework::Timer::getInstance().init();
    framework::TimerManager::getInstance().start();
    framework::TimerManager::getInstance().setErrorListener({&wiring, &GameWiring::reportTimerError});
    // Made now, so that its minute purge of unused textures runs from the start.
    framework::ComResMgr::getInstance();

    framework::ToastSink::getInstance().setShow({&wiring, &GameWiring::toast});
    framework::Alert::setSteps({.getDiamond = {&wiring, &GameWiring::getDiamond}});
    framework::Loading::setSteps({.currentPetRes = {&wiring, &GameWiring::currentPetRes}});
    model::CharacterDataProxy::getInstance().setSteps({.showScrollBroad = {&wiring, &GameWiring::showScrollBroad}});
    // The guide's model draws through the guide's renderer, makes the battle's guide layer and the tip layer
    // before it announces to them and shows the speed hint in the battle; the renderer hides the tip layer at a
    // flag step's end. The tip layer listens for its steps from the start.
    model::GuideDataProxy::getInstance().setSteps({.renderMainFlag = {&wiring, &GameWiring::renderMainFlag},
                                                   .showVipSpeedTips = {&wiring, &GameWiring::showVipSpeedTips},
                                                   .forceFinishEvent = {&wiring, &GameWiring::forceFinishEvent},
                                                   .makeBattleGuideLayer = {&wiring, &GameWiring::makeBattleGuideLayer},
                                                   .makeTipLayer = {&wiring, &GameWiring::makeTipLayer}});
    widgets::GuideRenderMgr::getInstance().setSteps({.hideTipLayer = {&wiring, &GameWiring::hideTipLayer}});
    (void)widgets::GuideLayer::getInstance();
    model::GuideNetTask::getInstance().setSteps({.showBattleResult = {&wiring, &GameWiring::showBattleResult}});
    // A story draws on the battle guide layer and takes it off the battle when it ends.
    widgets::GuideStoryRender::getInstance().setSteps({.hideDungeon = {&wiring, &GameWiring::hideDungeon},
                                                       .createNamePanel = {&wiring, &GameWiring::createNamePanel}});
    // So does a battle tutorial, with the fighters left in view.
    widgets::GuideTutorialRender::getInstance().setSteps({.hideTutorial = {&wiring, &GameWiring::hideTutorial}});
    const base::Callback<bool()> isBattle{&wiring, &GameWiring::isBattle};
    framework::GameLayerMgr::getInstance().setBattleRunning(isBattle);
    framework::ComResMgr::getInstance().setBattleRunning(isBattle);
    framework::WindowCtrl::getInstance().setSteps({.isBattle = isBattle});
    wireWindows();
    // The battle manager's battles are shown on the battle scene from here on. What a battle's teardown reaches
    // is made first, so that a battle still shown when the run ends is taken down before any of it.
    wireBattle();

    // The sender's steps, each list in the order of its records: the holdings push (heroes, gear, team, assets,
    // bag), the attached changes by sub-record, and the 05:00 reset (glory, purchases, dungeons, sign-in, chests,
    // tower, guild, arena, quests). Features not yet in the game have no step.
    auto& sender = framework::ComSender::getInstance();
    auto& role = model::CharacterManager::getInstance();
    auto& roleData = model::CharacterDataProxy::getInstance();
    auto& quests = model::TaskManager::getInstance();
    auto& heroes = model::HeroManager::getInstance();
    auto& items = model::ItemManager::getInstance();
    // The bag's questions about the heroes that wear gear and eat potions.
    items.setHeroSteps({
        .holdsBattlePosition = {&heroes, &model::HeroManager::holdsBattlePosition},
        .battleSlotItem = {&heroes, &model::HeroManager::battleSlotItem},
        .setBattleSlotItem = {&heroes, &model::HeroManager::setBattleSlotItem},
        .findHeroByGemId = {&heroes, &model::HeroManager::soulStoneHero},
        .heroLevel = {&heroes, &model::HeroManager::heroLevel},
        .updateHeroInfoByClient = {&heroes, &model::HeroManager::applyHeroRecord},
        .refreshAllHero = {&heroes, &model::HeroManager::refreshAllHero},
        .findFitHeroToEqmOn = {&heroes, &model::HeroManager::findFitHeroToEqmOn},
        .getBetterEqmGuideInfos = {&heroes, &model::HeroManager::betterGuidesForBag},
        .getBetterEqmGuideInfoById = {&heroes, &model::HeroManager::betterGuideForBag},
    });
    auto& team = model::TeamManager::getInstance();
    sender.setSteps({
        .isGameStarted = {&role, &model::CharacterManager::gameStarted},
        .heartbeatRefused = {&wiring, &GameWiring::heartbeatRefused},
        .transform = {{&heroes, &model::HeroManager::applyTransform},
                      {&team, &model::TeamManager::applyTransformTeam},
                      {&role, &model::CharacterManager::applyTransformAssets},
                      {&items, &model::ItemManager::applyTransformBag}},
        .ext = {{&model::DungeonManager::getInstance(), &model::DungeonManager::applyExtDungeon},
                {&heroes, &model::HeroManager::applyExtHeroes},
                {&team, &model::TeamManager::applyExtTeam},
                {&quests, &model::TaskManager::applyExtTask},
                {&role, &model::CharacterManager::applyExtNotify},
                {&sender, &framework::ComSender::applySystemInfo},
                {&sender, &framework::ComSender::applyGlobalReset},
                {&role, &model::CharacterManager::applyExtVip},
                {&role, &model::CharacterManager::applyExtCharge}},
        .reset = {{&roleData, &model::CharacterDataProxy::applyResetPhysical},
                  {&model::DungeonManager::getInstance(), &model::DungeonManager::applyResetDungeon},
                  {&role, &model::CharacterManager::applyResetGuild},
                  {&quests, &model::TaskManager::applyResetTask}},
    });

    // The snapshot's steps of the models built so far: the timed free-energy claim before the server clock, then
    // the bag, the quests, the heroes, the team records with the team sprite, the worn gear, and last the daily
    // reset's time and the device settings.
    role.setSnapshotSteps({
        .first = {{&quests, &model::TaskManager::applySnapshotTime}},
        .models = {{&items, &model::ItemManager::applySnapshotBag},
                   {&quests, &model::TaskManager::applySnapshotTasks},
                   {&heroes, &model::HeroManager::applySnapshotHeroes},
                   {&team, &model::TeamManager::applySnapshotTeam},
                   {&model::DungeonManager::getInstance(), &model::DungeonManager::applySnapshotDungeon},
                   {&heroes, &model::HeroManager::applySnapshotEqms},
                   {&model::SysSettingMgr::getInstance(), &model::SysSettingMgr::applySnapshotSettings}},
    });

    // The special codes: close every window, ask with a one-button box, restart.
    framework::SpecialErrCodeMgr::getInstance().setSteps({
        .replaceBag = {&items, &model::ItemManager::applyRepairBag},
        .replaceQuests = {&quests, &model::TaskManager::replaceTasks},
        .closeAllWin = {&wiring, &GameWiring::closeAllWin},
        .showSingleButtonBox = {&wiring, &GameWiring::showSingleButtonBox},
        .reLogin = {&wiring, &GameWiring::reLogin},
    });

    // Effects swap the player's own model by the role's sex, and sound plays by the device settings. The sound
    // table is read as the login scene is built, and the effect table here, until the loading panel's steps
    // read it.
    framework::EffectManager::getInstance().setSteps({.playerSex = {&wiring, &GameWiring::playerSex}});
    auto& settings = model::SysSettingMgr::getInstance();
    framework::AudioEngine::getInstance().setSteps({
        .isPlayBgMusic = {&settings, &model::SysSettingMgr::isPlayBgMusic},
        .isPlaySoundEffect = {&settings, &model::SysSettingMgr::isPlaySoundEffect},
    });
    framework::SoundLocalReader::getInstance().loadInProxy();
    framework::EffectManager::getInstance().parseEffectData();

    // The entry into the main scene: the HUD and the town come with the first role snapshot.
    auto& sceneInit = screens::SceneInit::getInstance();
    sceneInit.setSteps({
        .createMainUI = {wiring, "createHud", [] { createHud(); }},
        .createMainScene = {wiring, "createTown", [] { createTown(); }},
        .delayAction = {wiring, "townDelayAction", [] { townDelayAction(); }},
        .createGmView = {&wiring, &GameWiring::createGmView},
    });
    framework::SceneCtrl::getInstance().setSteps({
        .isGameStarted = {&role, &model::CharacterManager::gameStarted},
        .reqRoleInitReq = {&sceneInit, &screens::SceneInit::reqRoleInitReq},
        .createLoginScene = {&wiring, &GameWiring::createLoginScene},
        .disposeLoginLayer = {&wiring, &GameWiring::disposeLoginLayer},
        .createUpdateScene = {&wiring, &GameWiring::createUpdateScene},
        .restart = {&wiring, &GameWiring::restart},
    });

    // The boot: the update check, the first scene (the title stands for the login scene until that is built), and
    // then the network's state: the socket error's "Retry" box and the busy overlay.
    Main_Win(client);
}

}  // namespace app
