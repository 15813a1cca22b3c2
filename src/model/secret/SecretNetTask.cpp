/*
 * Sends the puzzle dungeon's requests and writes the replies into SecretDataProxy; the screen
 * learns of changes through events, map hooks and windows. A step and a stand position are
 * separate exchanges: a step's reply only marks hints and announces the direction, while the
 * position changes with the mark reply, the info reply or a won battle. A won battle is applied to
 * the model at once, without waiting for the server's answer to the position request it sends.
 */
#include "model/secret/SecretNetTask.h"

#include <vector>

#include "framework/Alert.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/gate/ActivateNetTask.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/secret/SecretCfg.h"
#include "model/secret/SecretDataProxy.h"
#include "protocol/dungeon.pb.h"
#include "protocol/error_code.pb.h"

namespace model {

namespace {

// Marks a hint as bought. An unknown stage or hint number is passed over, and using find keeps
// such a number from adding an empty hint to the stage.
void markHint(int id, int diff, int prompt) {
    auto* stage = SecretDataProxy::getInstance().getDungeonVoById(id, diff);
    if (!stage) return;
    const auto hint = stage->promptList.find(prompt);
    if (hint != stage->promptList.end()) hint->second.isBuy = 1;
}

}  // namespace

SecretNetTask::SecretNetTask() : IManager("Secret debug") {
    using framework::Ext;
    using framework::Refusal;
    // A refusal shows its code's text as a toast and changes nothing, but for a move's, which says only why it
    // may not skip ahead. The attached changes come after each reply's steps; the info reply's once the map is
    // drawn, before the rules of a first visit. The chest's reply carries none that the client takes: the server
    // keeps what else it has to tell for the next reply.
    framework::bindReply(this, &SecretNetTask::handleSecretInfo, Ext::midway, Refusal::toast);
    framework::bindReply(this, &SecretNetTask::handleSecretMarkPos, Ext::after, Refusal::toast);
    framework::bindReply(this, &SecretNetTask::handleSecretUnlock, Ext::after, Refusal::toast);
    framework::bindReply(this, &SecretNetTask::handleSecretRun, Ext::after, Refusal::handler);
    framework::bindReply(this, &SecretNetTask::handleSecretGetBox, Ext::none, Refusal::toast);
}

// --- requests ----------------------------------------------------------------------------------------------------

void SecretNetTask::requestSecretInfo() {
    log("requestSecretInfo");
    sendProto(pb::dungeon_puzzle_req{});
}

void SecretNetTask::requestSecretMarkPos(int id, int diff) {
    log("requestSecretMarkPos id %d diff %d", id, diff);
    pb::puzzle_dungeon_mobile_lists_req request;
    request.set_id(id);
    request.set_diff(diff);
    sendProto(request);
}

void SecretNetTask::requestSecretUnlock(int id, int diff, int prompt) {
    log("requestSecretUnlock id %d diff %d prompt %d", id, diff, prompt);
    pb::dungeon_puzzle_gain_prompt_req request;
    request.set_id(id);
    request.set_diff(diff);
    request.set_prompt(prompt);
    sendProto(request);
}

void SecretNetTask::requestSecretRun(int id, int diff, int direction) {
    log("requestSecretRun id %d diff %d direction %d", id, diff, direction);
    // Kept for handleSecretRun, which takes the direction from here and not from the reply. The
    // field holds one value, that of the latest request.
    _direction = direction;
    pb::puzzle_change_direction_req request;
    request.set_id(id);
    request.set_diff(diff);
    request.set_direction(direction);
    sendProto(request);
}

void SecretNetTask::requestGetBox(int id, int diff) {
    log("requestGetBox id %d diff %d", id, diff);
    pb::puzzle_dungeon_box_reward_req request;
    request.set_id(id);
    request.set_diff(diff);
    sendProto(request);
}

// --- replies -------------------------------------------------------------------------------------------------------

void SecretNetTask::handleSecretInfo(const pb::dungeon_puzzle_rsp& reply, framework::AttachedChanges& changes) {
    framework::WindowCtrl::getInstance().open(CmdName::SecretView);
    auto& puzzle = SecretDataProxy::getInstance();
    auto& map = puzzle.getMapVo();
    // The visited cells are rebuilt from the reply, so those from an earlier entry must not
    // remain.
    map.hasBeenWayList.clear();
    // A last difficulty without a map shows the first.
    map.curDiff = puzzle.gridOf(reply.last_diff()) ? reply.last_diff() : 1;
    // Puts each difficulty on its start cell, id 0; the entries below then replace the ones for
    // which the reply has a position.
    for (int d = 1; d <= 4; ++d)
        map.curStandPos[d] = {0, d};
    for (const auto& entry : reply.coordinate()) {
        auto& visited = map.hasBeenWayList[entry.diff()];
        // Keyed by stage id, so a cell listed twice is kept once.
        for (const auto& cell : entry.mobile())
            visited[cell.id()] = {cell.id(), entry.diff()};
        map.curStandPos[entry.diff()] = {entry.now_lattice_id(), entry.diff()};
    }
    // The done marks go in before UpdateScene is sent, so a listener that reads the stages finds
    // them up to date.
    puzzle.setHasBeenDone(reply);
    framework::Notifier::getInstance().dispatchCmd(SecretEvent::UpdateScene);
    changes.apply();
    // A first visit: the rules.
    if (reply.coordinate().empty()) _hooks.showRules();
    // The first prompt_num hints of the stage stood on are bought; a count beyond its hints marks them all.
    const auto& stand = map.curStandPos[map.curDiff];
    // Id 0 is the start cell, which has no stage and so no hints to mark. Hints count from 1: a
    // prompt_num of 2 marks hints 1 and 2 and leaves 3 as it is.
    if (auto* stage = stand.id > 0 ? puzzle.getDungeonVoById(stand.id, map.curDiff) : nullptr)
        for (auto& [number, hint] : stage->promptList)
            if (number <= reply.prompt_num()) hint.isBuy = 1;
}

void SecretNetTask::handleSecretMarkPos(const pb::puzzle_dungeon_mobile_lists_rsp& reply) {
    auto& map = SecretDataProxy::getInstance().getMapVo();
    // Both records are filed under the reply's own difficulty, so they land in the right place
    // even if another one is on show by now.
    map.curStandPos[reply.diff()] = {reply.id(), reply.diff()};
    map.hasBeenWayList[reply.diff()][reply.id()] = {reply.id(), reply.diff()};
}

void SecretNetTask::handleSecretUnlock(const pb::dungeon_puzzle_gain_prompt_rsp& reply) {
    CharacterManager::getInstance().updateRoleAssets(reply.assets());
    // Marked before the event below, so that a preview redrawn by it finds the hint bought.
    markHint(reply.prompt_info().id(), reply.prompt_info().diff(), reply.prompt_info().prompt());
    framework::Notifier::getInstance().dispatchCmd(SecretEvent::UpdatePerpare);
}

void SecretNetTask::handleSecretRun(const pb::puzzle_change_direction_rsp& reply) {
    // Refusals reach this handler too. Skipping ahead shows a toast and other codes end quietly;
    // either way no Run event is sent and no hint is marked.
    if (reply.ret() != pb::msg_ret::success) {
        if (reply.ret() == pb::msg_ret::err_dungeon_leapfrog) framework::Alert::show("不能越级挑战");
        return;
    }
    // The hints named in the reply are marked first, so they already count as bought when the step
    // is announced.
    for (const auto& hint : reply.prompt_info())
        markHint(hint.id(), hint.diff(), hint.prompt());
    framework::Notifier::getInstance().dispatchCmd(SecretEvent::Run, _direction);
}

void SecretNetTask::handleSecretGetBox(const pb::puzzle_dungeon_box_reward_rsp& reply) {
    ItemManager::getInstance().addMultiItem(reply.items());
    CharacterManager::getInstance().updateRoleAssets(reply.assets());
    // A chest is a stage like the others, and its done mark has to be set before updateGrid is
    // asked to redraw the cell.
    SecretDataProxy::getInstance().markDone(reply.diff(), reply.id());
    SecretRewardParams params;
    // The panel gets its own list of ids and amounts, with each quantity converted to int.
    for (const auto& item : reply.items())
        params.items.push_back({item.base_id(), static_cast<int>(item.quantity())});
    framework::WindowCtrl::getInstance().open(CmdName::SecretRewardPanel, params);
    _hooks.updateGrid(reply.id(), reply.diff());
}

void SecretNetTask::handleUpdateBySvr(int stageId, int diff) {
    auto& battles = BattleManager::getInstance();
    const auto& result = battles.getBattleResultData();
    // Nothing changes when getIsOB is true, when there is no result, or, by the next line, after
    // another type of battle or one that was not won.
    if (battles.getIsOB() || !result) return;
    if (battles.getType() != BattleType::RIDDLE_DUNGEON || result->resultType != BattleResultType::VICTORY) return;
    auto& puzzle = SecretDataProxy::getInstance();
    auto& map = puzzle.getMapVo();
    // The position is sent only for a cell linked to a monster stage; mode is null where a cell
    // has no stage, so it is tested first.
    if (const auto* cell = puzzle.getMapGridVoById(stageId);
        cell && cell->mode && cell->mode->type == SecretDungeonType::Monstor)
        requestSecretMarkPos(cell->dunId, map.curDiff);
    auto* stage = puzzle.getDungeonVoById(stageId, diff);
    if (!stage) return;
    // The floor cell's mode points to this same stage, so getPassDiffNum counts the win from here
    // on.
    stage->isDone = 1;
    _hooks.updateGrid(stageId, diff);
    // Set without waiting for the mark reply, because the next two hooks place the map and the
    // avatar right away. The visited list is left to handleSecretMarkPos.
    map.curStandPos[diff] = {stageId, diff};
    _hooks.forcePosition();
    _hooks.forceRole();
    framework::WindowCtrl::getInstance().close(CmdName::SecretPerpareView);
    ActivateEventTask::getInstance().event_secret_pass(stageId, diff);
    // Sent last, when the done mark and stand position are set and the preview has been told to
    // close.
    framework::Notifier::getInstance().dispatchCmd(SecretEvent::UpdateBattle);
}

}  // namespace model
