/*
 * Shows the tower's floor list with the resets left and the current difficulty, and leads to the
 * help, reset and shop windows. init builds the rows once and subscribes to the notifier; from
 * then on update refreshes the labels and has TowerRenderMgr redraw the rows, either at opening or
 * on CB_UPDATE_SCENE. The lock and unlock events only flip _scrollLocked, which onPartialScroll
 * reads.
 */
#include "screens/tower/TowerScene.h"

#include <string>

#include "base/NameTable.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Alert.h"
#include "framework/ComResMgr.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleKeys.h"
#include "model/dungeon/DungeonRecords.h"
#include "model/shop/ShopKeys.h"
#include "model/tower/TowerCfg.h"
#include "model/tower/TowerDataProxy.h"
#include "model/tower/TowerKeys.h"
#include "model/tower/TowerLocalReader.h"
#include "model/tower/TowerNetTask.h"
#include "screens/tower/TowerRenderMgr.h"
#include "widgets/help/HelpKeys.h"

namespace screens {

namespace {

constexpr char kTowerSceneLayout[] = "tower/TowerScene.ExportJson";
constexpr char kTowerSheet[] = "ui/tower/tower.plist";
constexpr char kTowerTexture[] = "ui/tower/tower.png";

}  // namespace

std::string towerDiffName(int difficulty) {
    return std::string(base::nameAt(model::DungeonType, difficulty));
}

std::shared_ptr<framework::WindowBase> TowerScene::create() {
    return std::make_shared<TowerScene>();
}

void TowerScene::init() {
    auto& resources = framework::ComResMgr::getInstance();
    resources.loadOtherRes();
    resources.loadRes(kTowerSheet, kTowerTexture);
    // Must come before renderAllTier, which takes its number of rows from the floor list in the
    // proxy.
    model::TowerLocalReader::getInstance().loadInProxy();
    _layout = engine::ui::loadLayout(kTowerSceneLayout);
    createUiLayer().addWidget(_layout);
    _list = _layout->get<engine::ui::ListView>("list_tier");
    _resets = _layout->get<engine::ui::Label>("lab_reset");
    _diff = _layout->get<engine::ui::Label>("lab_diff");
    TowerRenderMgr::getInstance().renderAllTier(*_list);
    _layout->get<engine::ui::Button>("btn_desc")->onTap(this, &TowerScene::onDesc);
    _layout->get<engine::ui::Button>("btn_reset")->onTap(this, &TowerScene::onReset);
    _layout->get<engine::ui::Button>("btn_exchange")->onTap(this, &TowerScene::onExchange);

    auto& bus = framework::Notifier::getInstance();
    bus.regist(TowerEvent::CB_UPDATE_SCENE, {*this, "update", [this](const bool& animate) { update(animate); }});
    auto& net = model::TowerNetTask::getInstance();
    // The handler belongs to the net task, not to this window, so the end of a battle goes
    // straight to the model.
    bus.regist(CmdName::BATTLE_RSP_END, {&net, &model::TowerNetTask::towerHandleBattleEnd});
    bus.regist(TowerEvent::MSG_LOCK_TOWER_SCROL_EVENT, {*this, "lock", [this] { _scrollLocked = true; }});
    bus.regist(TowerEvent::MSG_UNLOCK_TOWER_SCROL_EVENT, {*this, "unlock", [this] { _scrollLocked = false; }});
}

void TowerScene::open() {
    framework::ComResMgr::getInstance().loadRes(kTowerSheet, kTowerTexture);
    // Asks the server only when the proxy is marked for refresh; otherwise it redraws at once from
    // the state already held, without the climb.
    if (model::TowerDataProxy::getInstance().isCanRefresh == 1)
        model::TowerNetTask::getInstance().requestTowerInfo();
    else
        update(false);
}

void TowerScene::close() {
    // Stops the delayed climb that updateAllTier may have left running on the list.
    _list->stopAllActions();
}

void TowerScene::update(bool animate) {
    const auto* scene = model::TowerDataProxy::getInstance().getTowerSceneVo();
    // Until the climb's state has come, the labels and rows stay as they are.
    if (!scene) return;
    _resets->setText(std::to_string(scene->leftReset));
    _diff->setText("(" + towerDiffName(scene->nowDungeonType) + ")");
    TowerRenderMgr::getInstance().updateAllTier(*_list, animate);
}

void TowerScene::onDesc() {
    framework::WindowCtrl::getInstance().open(
        CmdName::Comm_DescPanel, widgets::DescPanelParams{.title = "Inferno Tower ",
                                                          .content = std::string(model::TowerCfg::DescContent),
                                                          .rewardArr = {{"reward_hero_exp.png", "EX potion"},
                                                                        {"reward_gem.png", "Gem"},
                                                                        {"reward_pet.png", "Evolve Esse."}}});
}

void TowerScene::onReset() {
    // Before the climb's state has come there is nothing to reset.
    const auto* scene = model::TowerDataProxy::getInstance().getTowerSceneVo();
    if (!scene) return;
    auto& windows = framework::WindowCtrl::getInstance();
    // The count is checked first, so with no resets left neither window opens.
    if (scene->leftReset <= 0) {
        framework::Alert::show("No more times left");
    } else if (scene->historyDungeonType > 1) {
        // With more than one difficulty unlocked the player chooses where to start. With only the
        // first, a plain confirmation is enough, and its OK resets to difficulty 1.
        windows.open(CmdName::Tower_Scene_ResetPanel);
    } else {
        windows.open(CmdName::Comm_MsgBox,
                     {.txt = "Resetting will lose saved progress, start again from the bottom?",
                      .okFunc = {*this, "reset", [] { model::TowerNetTask::getInstance().requestResetTower(1); }}});
    }
}

void TowerScene::onExchange() {
    framework::WindowCtrl::getInstance().open(CmdName::Shop_View, {.area = std::string(model::BuyArea::Tower)});
}

void TowerScene::onPartialScroll(engine::ui::ScrollView& /*view*/, engine::ui::ScrollEvent event) {
    // While a newly added row settles, every scroll event is dropped, including those that would
    // only show or hide rows.
    if (_scrollLocked) return;
    auto& rows = TowerRenderMgr::getInstance();
    // Reaching an end adds one floor there; scrolling in between only updates which rows are
    // visible.
    if (event == engine::ui::ScrollEvent::ScrollToTop)
        rows.insertTierTop(*_list);
    else if (event == engine::ui::ScrollEvent::ScrollToBottom)
        rows.pushTierBottom(*_list);
    else if (event == engine::ui::ScrollEvent::Scrolling)
        rows.showNearRows(*_list);
}

}  // namespace screens
