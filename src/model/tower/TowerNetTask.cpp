/*
 * Sends the climb's requests and writes the replies into the scene, floor and chest records of
 * TowerDataProxy, then tells the views through CB_UPDATE_SCENE or opens a window. The state reply
 * has to come first, because it makes the scene record; a reset, a battle's end and a VIP change
 * leave the climb alone without it. Between a door request and its reply, _doorFloor holds the
 * floor number. A battle's end takes its facts from BattleManager instead of a reply.
 */
#include "model/tower/TowerNetTask.h"

#include <algorithm>
#include <cstdlib>

#include "framework/Alert.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/tower/TowerDataProxy.h"
#include "model/tower/TowerKeys.h"
#include "model/vip/VipDataProxy.h"
#include "protocol/climbing.pb.h"
#include "protocol/error_code.pb.h"

namespace model {

TowerNetTask::TowerNetTask() : IManager("Tower debug") {
    using framework::Ext;
    using framework::Refusal;
    // A refusal shows its code's text as a toast and changes nothing; the door's handler hears its refusal too,
    // to let the next door tap through. The attached changes come after the state reply's steps, and before the
    // window that the door and chest replies open. A reset is shown once its attached changes are applied, since
    // a day's reset that comes with it gives back the resets left: a second binding, heard after the first, redraws
    // the climb, closes the reset dialog and says so.
    framework::bindReply(this, &TowerNetTask::handleTowerInfo, Ext::after, Refusal::toast);
    framework::bindReply(this, &TowerNetTask::handlePerpareTower, Ext::midway, Refusal::handler);
    framework::bindReply(this, &TowerNetTask::handleResetTower, Ext::after, Refusal::toast);
    framework::bindReply<pb::climbing_resetting_rsp>(
        *this, "reset shown",
        [](const pb::climbing_resetting_rsp&) {
            // Without a scene, handleResetTower changed nothing, so nothing is announced here
            // either.
            if (!TowerDataProxy::getInstance().getTowerSceneVo()) return;
            framework::Notifier::getInstance().dispatchCmd(TowerEvent::CB_UPDATE_SCENE, false);
            framework::WindowCtrl::getInstance().close(CmdName::Tower_Scene_ResetPanel);
            showAlert("Reset");
        },
        Ext::none, Refusal::quiet);
    framework::bindReply(this, &TowerNetTask::handleTowerGetBox, Ext::midway, Refusal::toast);
    framework::Notifier::getInstance().regist(CmdName::VIP_INFO_UPDATE, {this, &TowerNetTask::onVipChange});
}

void TowerNetTask::showAlert(const std::string& text) {
    framework::Alert::show(text);
}

// --- requests ------------------------------------------------------------------------------------------------

void TowerNetTask::requestTowerInfo() {
    sendProto(pb::climbing_icon_click_req{});
}

void TowerNetTask::requestPerpareTower(int floor) {
    if (_doorFloor) return;
    const auto* tier = TowerDataProxy::getInstance().getTowerTierVoById(floor);
    // An unknown floor leaves before _doorFloor is set; otherwise the door would stay pending with
    // no request sent, and later taps would be ignored.
    if (!tier) return;
    _doorFloor = floor;
    pb::climbing_door_click_req request;
    request.set_number(tier->id);
    request.set_climbing_id(tier->dungeonId);
    request.set_diff(tier->dungeonType);
    sendProto(request);
}

void TowerNetTask::requestResetTower(int difficulty) {
    pb::climbing_resetting_req request;
    request.set_diff(difficulty);
    sendProto(request);
}

void TowerNetTask::requestTowerGetBox(int chestId, int battleId, int difficulty) {
    pb::climbing_box_reward_req request;
    request.set_id(chestId);
    request.set_climbing_id(battleId);
    request.set_diff(difficulty);
    sendProto(request);
}

// --- replies ---------------------------------------------------------------------------------------------------

void TowerNetTask::handleTowerInfo(const pb::climbing_icon_click_rsp& reply) {
    auto& tower = TowerDataProxy::getInstance();
    tower.isCanRefresh = 0;
    auto& scene = tower.createTowerSceneVo();
    // The reply counts the resets used, so an allowance of 3 with 1 used leaves 2.
    scene.leftReset = VipDataProxy::getInstance().getPrivilegeValue(VipPrivilegeType::ResetTowerLimit) - reply.num();
    scene.historyDungeonType = reply.diff();
    scene.nowTier = static_cast<int>(reply.id_diff().number());
    scene.nowDungeonType = static_cast<int>(reply.id_diff().diff());
    for (const auto& entry : reply.lists())
        if (auto* floor = tower.getTowerTierVoById(static_cast<int>(entry.number())))
            floor->dungeonStarNum = static_cast<int>(entry.grade());
    for (const auto& entry : reply.today_lists())
        if (auto* floor = tower.getTowerTierVoById(static_cast<int>(entry.number()))) {
            floor->isPass = 1;
            // This runs after the loop over lists, so the better grade stays: 3 from lists and 2
            // from today_lists give 3.
            floor->dungeonStarNum = std::max(floor->dungeonStarNum, static_cast<int>(entry.grade()));
        }
    if (auto* floors = tower.getTowerTierVoList())
        for (auto& [number, floor] : *floors)
            for (const auto& box : reply.box_lists())
                if (floor.hasBox == box.id()) floor.isGet = 1;
    // Sent last, so that listeners draw from the finished scene and floors.
    framework::Notifier::getInstance().dispatchCmd(TowerEvent::CB_UPDATE_SCENE, false);
}

void TowerNetTask::handlePerpareTower(const pb::climbing_door_click_rsp& reply, framework::AttachedChanges& changes) {
    const auto floorNumber = _doorFloor;
    // Cleared before the first return, so that a refused door can be tapped again too. The number
    // is copied first, as the reply cannot supply it.
    _doorFloor.reset();
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    auto* floor = floorNumber ? TowerDataProxy::getInstance().getTowerTierVoById(*floorNumber) : nullptr;
    if (!floor) {
        log("a door reply for no floor");
        // Without a floor there is nothing to fill or show, but the attached changes still have to
        // reach the model.
        changes.apply();
        return;
    }
    floor->lastTime = reply.time();
    // Both records are set on each successful reply. When the server names nobody they hold an
    // empty name, which differs from an optional that was not yet filled.
    floor->firstPass = TowerPassVo{reply.first().role_name(), reply.first().role_fc()};
    floor->lowestPass = TowerPassVo{reply.lowest().role_name(), reply.lowest().role_fc()};
    changes.apply();
    framework::WindowCtrl::getInstance().open(CmdName::Tower_Scene_Perpare, {.id = floor->id});
}

void TowerNetTask::handleResetTower(const pb::climbing_resetting_rsp& reply) {
    auto& tower = TowerDataProxy::getInstance();
    auto* scene = tower.getTowerSceneVo();
    if (!scene) {
        log("a reset before the climb's state");
        return;
    }
    // The reply brings the new difficulty but no count, so the count is lowered here; the next
    // state reply works it out afresh from the allowance.
    scene->leftReset -= 1;
    scene->nowTier = 1;
    scene->nowDungeonType = reply.diff();
    if (auto* floors = tower.getTowerTierVoList())
        for (auto& [number, floor] : *floors) {
            // The marks of the old climb go, while the stars earned on the floor stay.
            floor.isPass = 0;
            floor.isGet = 0;
        }
}

void TowerNetTask::handleTowerGetBox(const pb::climbing_box_reward_rsp& reply, framework::AttachedChanges& changes) {
    auto& tower = TowerDataProxy::getInstance();
    ItemManager::getInstance().addMultiItem(reply.items());
    // The loop does not stop at the first match, so floors that share a chest id are all marked as
    // claimed.
    if (auto* floors = tower.getTowerTierVoList())
        for (auto& [number, floor] : *floors)
            if (floor.hasBox == reply.box_id()) floor.isGet = 1;
    if (auto* box = tower.getTowerBoxVoById(reply.box_id())) {
        // A claim that gave nothing leaves the chest as it was configured.
        if (!reply.items().empty()) {
            // The first item alone is recorded for the chest. Further items still went to the bag
            // through addMultiItem above.
            box->baseId = reply.items(0).base_id();
            box->num = static_cast<int>(reply.items(0).quantity());
        }
    }
    framework::Notifier::getInstance().dispatchCmd(TowerEvent::CB_UPDATE_SCENE, false);
    // The reply's assets and then the attached changes go in before the window opens, so that it
    // opens on the updated model.
    CharacterManager::getInstance().updateRoleAssets(reply.assets());
    changes.apply();
    framework::WindowCtrl::getInstance().open(CmdName::Tower_Scene_BoxPanel, {.id = reply.box_id()});
}

// --- the battle's end, VIP ---------------------------------------------------------------------------------------

void TowerNetTask::towerHandleBattleEnd() {
    auto& battles = BattleManager::getInstance();
    const auto& result = battles.getBattleResultData();
    // Watched battles, battles without a result and battles of other types end here and touch
    // nothing.
    if (battles.getIsOB() || !result || battles.getType() != BattleType::CLIMBING) return;
    auto& tower = TowerDataProxy::getInstance();
    auto* scene = tower.getTowerSceneVo();
    if (!scene) return;
    auto* floor = tower.getTowerTierVoById(scene->nowTier);
    // Only the current floor's battle moves the climb: a won floor fought again after its cooldown does not.
    const bool currentFloor = floor && battles.getStartData() && battles.getStartData()->id == floor->dungeonId;
    // currentFloor also vouches that floor is not null, which the block relies on.
    if (currentFloor && result->resultType == BattleResultType::VICTORY) {
        floor->isPass = 1;
        // The size of the list serves as the top floor's number, so floors must be numbered from 1
        // without gaps. With 30 floors, a win on 12 moves to 13, and a win on 30 stays there.
        const int count = static_cast<int>(tower.getTowerTierVoList()->size());
        if (scene->nowTier < count) {
            scene->nowTier += 1;
        } else if (scene->nowTier == count && scene->nowDungeonType == scene->historyDungeonType) {
            // Winning the top floor opens the next difficulty when this climb was on the highest
            // one unlocked: 1 becomes 2, and 3 stays 3. A climb on 1 with 2 already unlocked
            // changes nothing.
            scene->historyDungeonType = std::min(3, scene->nowDungeonType + 1);
        }
        floor->dungeonStarNum = result->numStars;
    }
    // Outside the victory block on purpose of flow: a loss or a repeated floor also closes the
    // preparation window and redraws.
    framework::WindowCtrl::getInstance().close(CmdName::Tower_Scene_Perpare);
    framework::Notifier::getInstance().dispatchCmd(TowerEvent::CB_UPDATE_SCENE, true);
}

void TowerNetTask::onVipChange(const VipChange& change) {
    auto* scene = TowerDataProxy::getInstance().getTowerSceneVo();
    if (!scene) return;
    const auto& vip = VipDataProxy::getInstance();
    const int now = vip.getPrivilegeValue(VipPrivilegeType::ResetTowerLimit);
    const int before = vip.getPrivilegeValueByLev(VipPrivilegeType::ResetTowerLimit, change.oldVipLev);
    // The gain in allowance is added to what is left, so used resets stay used: going from 2 to 4
    // with 1 left gives 3. The cap keeps the count within the new allowance.
    scene->leftReset = std::min(scene->leftReset + std::abs(now - before), now);
    framework::Notifier::getInstance().dispatchCmd(TowerEvent::CB_UPDATE_SCENE, false);
}

}  // namespace model
