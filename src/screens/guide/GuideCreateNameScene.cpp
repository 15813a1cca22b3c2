/*
 * Runs the naming form as a window and, once the name is accepted, leads the player into the first
 * stage. create remembers the new window weakly for getInstance, init builds the form and
 * registers for CB_CLOSE_NAME, and dispose undoes both. The event drives onNameAccepted, which
 * closes the window, loads the guide's data, selects the stage and asks for its battle, in that
 * order.
 */
#include "screens/guide/GuideCreateNameScene.h"

#include "base/Run.h"
#include "engine/ui/TouchGroup.h"
#include "framework/Alert.h"
#include "framework/GameLayerMgr.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/core/GuideKeys.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideEventTask.h"
#include "model/guide/GuideLocalReader.h"
#include "model/role/RoleKeys.h"

namespace screens {

namespace {

class LastMade : public base::Singleton<LastMade> {
    friend base::Singleton<LastMade>;
    LastMade() = default;

public:
    // A weak pointer, so this record does not keep a closed window alive; getInstance then returns
    // null.
    std::weak_ptr<GuideCreateNameScene> window;
};

}  // namespace

GuideCreateNameScene::GuideCreateNameScene() {
    is_dispose = true;
}

std::shared_ptr<framework::WindowBase> GuideCreateNameScene::create() {
    auto window = std::make_shared<GuideCreateNameScene>();
    LastMade::getInstance().window = window;
    return window;
}

std::shared_ptr<GuideCreateNameScene> GuideCreateNameScene::getInstance() {
    return LastMade::getInstance().window.lock();
}

void GuideCreateNameScene::init() {
    model::GuideDataProxy::getInstance().showCreateNameArea = model::GuideCreateNameArea::MainScene;
    GuideNameForm::Options options;
    options.shadeOpacity = 0;
    options.fieldPriority = kFieldPriority;
    options.fieldZ = kFieldZ;
    options.showText = [](const std::string& text) { framework::Alert::show(text); };
    // The random names are read with the guide's data, which a player who left before naming has not loaded.
    options.beforeRandom = [] { model::GuideLocalReader::getInstance().loadInProxy(); };
    // The form is built here and not with the window, so form() returns null before init and after
    // dispose.
    _form.emplace(std::move(options));
    createUiLayer().addWidget(_form->layout());
    _form->placeField();
    framework::Notifier::getInstance().regist(
        CharacterEvent::CB_CLOSE_NAME, framework::Notifier::Stays<void>{this, &GuideCreateNameScene::onNameAccepted});
}

void GuideCreateNameScene::dispose() {
    framework::Notifier::getInstance().remove(
        CharacterEvent::CB_CLOSE_NAME, framework::Notifier::Stays<void>{this, &GuideCreateNameScene::onNameAccepted});
    if (_form) _form->layout()->removeFromParent();
    // Destroying the form also removes the name field, which sits beside the layout and would
    // outlast the layout's own removal.
    _form.reset();
}

void GuideCreateNameScene::onNameAccepted() {
    auto& windows = framework::WindowCtrl::getInstance();
    // Closing leads to this window's destruction, so the steps below use singletons and locals and
    // no member.
    windows.close(CmdName::NICKNAME_SCENE);
    framework::GameLayerMgr::getInstance().darkMainScene();
    // The random button loads this data too, but a player who typed a name may never have pressed
    // it.
    model::GuideLocalReader::getInstance().loadInProxy();
    (void)model::GuideEventTask::getInstance();  // it uncovers the town again should the start be refused
    auto& campaign = model::DungeonManager::getInstance();
    // The stage is made current before the dungeon view opens, so the view can find it.
    campaign.setCurrentHandleDungeonData(
        campaign.getDungeonData(model::GuideEventTask::kFirstStageId, model::GuideEventTask::kFirstStageDiff));
    windows.open(CmdName::Dungeon_View);
    model::BattleManager::getInstance().reqBattleStart(model::GuideEventTask::kFirstStageId,
                                                       model::GuideEventTask::kFirstStageDiff, model::TeamType::Normal);
}

}  // namespace screens
