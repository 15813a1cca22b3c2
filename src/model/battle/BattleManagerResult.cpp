// The end of a battle: the result request and its reply, the won items into the bag, leaving the battle and the
// re-send after a broken connection.

#include "bridge/Global.h"
#include "common/BattleChecksum.h"
#include "framework/ComSender.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleManager.h"
#include "model/dungeon/DungeonManager.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamManager.h"
#include "protocol/combat.pb.h"
#include "protocol/error_code.pb.h"

namespace model {

namespace BT = BattleType;

namespace {

// Returns null for an item whose base id has no model here, so callers must be ready for an empty
// pointer.
std::shared_ptr<Item> itemOf(const pb::item_info& info) {
    if (ItemManager::getInstance().getItemModelByBaseId(info.base_id()) == nullptr) return nullptr;
    auto item = std::make_shared<Item>();
    item->setItemInfo(info.id(), info.base_id(), info.quantity());
    return item;
}

// A card with an unknown item is still added, with a null item, so the number and order of the
// cards match the reply.
void addCards(std::vector<BattleAwardCardData>& to,
              const google::protobuf::RepeatedPtrField<pb::combat_award_card>& cards) {
    for (const auto& card : cards)
        to.push_back({card.is_award(), itemOf(card.card_info())});
}

}  // namespace

// Reports the outcome of the battle to the server. A test battle, or one without start data, has
// nothing to report and is ended locally at once.
void BattleManager::reqBattleResult(int resultType, double bossHpLeft) {
    pauseAccelerate();
    if (!_startData || _startData->test) {
        reqBattleEnd();
        return;
    }
    const auto& start = *_startData;
    log("Request battle results %d", resultType);
    // Kept because onBattleResultRsp takes the result type from here when it fills the settlement
    // data, not from the reply.
    _resultType = resultType;
    framework::awaitReply(this, &BattleManager::onBattleResultRsp, framework::Ext::midway, framework::Refusal::handler);
    // Without a runner the request is still sent, built from a default summary.
    const BattleSummary summary = _runner ? _runner->summary() : BattleSummary{};
    pb::combat_result_req request;
    auto& result = *request.mutable_combat_result();
    result.set_combat_result(resultType);
    result.set_dead_nums(summary.deadNums);
    // One lambda serves both sides: molecular takes the hp left and denominator the total, so a
    // hero with 300 of 1200 hp is sent as 300 and 1200.
    const auto fill = [](auto* list, const std::vector<BattleHeroHp>& side) {
        for (const auto& hero : side) {
            auto& entry = *list->Add();
            entry.set_hero_id(hero.heroId);
            entry.set_molecular(hero.left);
            entry.set_denominator(hero.total);
        }
    };
    if (start.battleType == BT::GLORY_ROAD || start.battleType == BT::GUILD_FIGHT) {
        fill(result.mutable_self_heroes(), summary.selfHeroes);
        fill(result.mutable_target_heroes(), summary.targetHeroes);
    } else if (start.battleType == BT::DUNGEON) {
        if (const auto* stage = DungeonManager::getInstance().getDungeonData(start.id, start.subId)) {
            // The stamina is taken off on the client as the request is built, without waiting for
            // the reply. A victory and any other result have separate costs in the stage data.
            const int cost = resultType == BattleResultType::VICTORY ? stage->_physicalCost : stage->_physicalCostFail;
            CharacterManager::getInstance().addRolePhysical(-cost);
        }
    } else if (start.battleType == BT::GUILD_BOSS && start.boss) {
        auto& hp = *result.mutable_hp();
        hp.set_id(start.boss->id);
        hp.set_att_num(static_cast<std::int32_t>(summary.allyTotalHurt.value_or(0)));
        // The encrypted hp takes precedence, and the plain field is used only when there is no
        // encrypted one.
        const double atStart =
            start.boss->encryptedHp.empty() ? start.boss->hp : getDecryptValue(start.boss->encryptedHp);
        // The damage is the hp at the start less what is left: 5000 at the start and 1200 left
        // give 3800. The cast drops any fraction.
        hp.set_att_hp(static_cast<std::int32_t>(atStart - bossHpLeft));
    }
    // Kills are listed for every kind of battle except one between players.
    if (_processData.getPvType() != BT::PVP) {
        for (const auto& [baseId, num] : summary.killedMonsters) {
            auto& killed = *result.add_killed_monsters();
            killed.set_base_id(baseId);
            killed.set_num(num);
        }
    }
    result.set_att_num(summary.enemyHurtTimes);
    // The checksum is made from the seed, the result type and the deaths, which also travel as
    // plain fields of this request. A change to how one of them is computed must reach both
    // places.
    result.set_checksum(bridge::Global::getInstance().encryptBattleResult(
        common::battleResultText(_randSeed, resultType, summary.deadNums)));
    result.set_rand_seed(_randSeed);
    // The serialized request and its command are kept together so that sendLastPkg can repeat this
    // exact result after a broken connection. They are dropped when the reply arrives or the
    // battle ends.
    _lastPkg = request.SerializeAsString();
    _lastPkgCmd = pb::commandOf<pb::combat_result_req>();
    sendProto(request);
}

// Turns the reply into _resultData, the list of free awards and updates of the role, team and
// heroes, then announces the result. The won items reach the bag later, through
// reqAddAwardToBackpack.
void BattleManager::onBattleResultRsp(const pb::combat_result_rsp& reply, framework::AttachedChanges& changes) {
    // Done before the result code is read, so a refused result is not kept for re-sending either.
    // The command is compared so that only a stored result request is cleared.
    if (_lastPkgCmd == pb::commandOf<pb::combat_result_req>()) {
        _lastPkg.reset();
        _lastPkgCmd = 0;
    }
    log("Battle Results:  %d", reply.ret());
    if (reply.ret() != pb::msg_ret::success) {
        // On a refusal no settlement data is built; the battle is left through reqBattleEnd once
        // the player presses OK.
        framework::WindowCtrl::getInstance().open(CmdName::Comm_MsgBox,
                                                  {.txt = "Battle termination anomaly, tap OK to exit",
                                                   .okFunc = {this, &BattleManager::reqBattleEnd},
                                                   .okBtnName = "OK",
                                                   .isSingleBtn = 1,
                                                   .isCloseAnimate = false});
        return;
    }
    _recordKey = reply.record_key();
    BattleResultData data;
    data.resultType = _resultType;
    data.numStars = reply.stars_num();
    // The start data may be absent by the time the reply comes, in which case the normal
    // settlement is used.
    data.settlementType = _startData ? _startData->settlementType : BattleSettlementType::NORMAL;
    data.isTreasureDungeon = _treasureDungeonType.has_value();
    auto& items = ItemManager::getInstance();
    // This list supplies only the skill points and the gold shown in the settlement; experience
    // and items come from reward_info below.
    for (const auto& entry : reply.must()) {
        const ItemModel* model = items.getItemModelByBaseId(entry.base_id());
        if (model == nullptr) continue;
        if (model->item_type == ItemHelper::itemType::skill_point) data.skillPoint = entry.quantity();
        if (model->item_type == ItemHelper::itemType::gold) data.gold = entry.quantity();
    }
    // Created even when the reply holds no reward, and it replaces a list left from an earlier
    // battle.
    _freeAwardItemList.emplace();
    for (const auto& entry : reply.reward_info()) {
        const ItemModel* model = items.getItemModelByBaseId(entry.base_id());
        if (model == nullptr) continue;
        const int type = model->item_type;
        if (type == ItemHelper::itemType::team_exp) {
            data.exp = entry.quantity();
        } else if (type == ItemHelper::itemType::hero_exp) {
            data.heroExp = entry.quantity();
        } else if ((type == ItemHelper::itemType::gold || type == ItemHelper::itemType::diamond) &&
                   !data.isTreasureDungeon) {
            // Outside a treasure dungeon, gold and diamonds are left out of both item lists. In
            // one, they fail this test, pass on to the next branch and are listed as items.
            continue;
        } else if (auto item = itemOf(entry)) {
            // Both lists share the same item object. The settlement keeps its own pointer, so it
            // can still show the item after reqAddAwardToBackpack has dropped the other list.
            _freeAwardItemList->push_back(item);
            data.itemList.push_back(std::move(item));
        }
    }
    addCards(data.freeAwardList, reply.free_reward_info());
    addCards(data.payAwardList, reply.pay_reward_info());
    data.payCardCostType = reply.pay_card_loss_info().type();
    data.payCardCostValue = reply.pay_card_loss_info().loss_value();
    for (const auto& upgrade : reply.hero_upgrades())
        HeroManager::getInstance().upgradeHero(upgrade.id(), upgrade.lev(), upgrade.exp());
    data.resContendData = {reply.res_rob_info().base_id(), reply.res_rob_info().res()};
    _resultData = std::move(data);
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
    if (reply.has_team_base()) TeamManager::getInstance()._initBaseData(reply.team_base());
    // Runs after the assets and team data of the reply and before the event, so listeners of
    // BATTLE_RSP_RESULT see the state with all of them applied.
    changes.apply();
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_RSP_RESULT);
    const int kind = getType();
    // The upload waits until now because the record key comes with this reply. It reads the report
    // from the runner, so the runner must still hold the battle.
    if (kind == BT::ARENA || kind == BT::RES_DUNGEON) reqHandleRecord(1, _recordKey);
}

// Adds one waiting list of awards to the bag. Any type other than PAY selects the free list.
void BattleManager::reqAddAwardToBackpack(int awardType) {
    auto& list = awardType == BattleAwardType::PAY ? _payAwardItemList : _freeAwardItemList;
    if (!list) return;
    auto& items = ItemManager::getInstance();
    for (const auto& item : *list) {
        // Null items, items without a model and virtual items are passed over; the rest are added
        // by quantity.
        if (!item || !item->mode || items.isVirtualItem(item->mode->base_id)) continue;
        items.changeDataByClient(item->id, item->mode->base_id, item->quantity, ItemHelper::change_type::add);
    }
    // Dropping the list makes a second call do nothing, so the same awards are not added twice.
    list.reset();
}

// Leaves the battle from whatever point it has reached: after a settlement, after a refused
// result, or directly for a test battle. It is also what moves the free awards into the bag.
void BattleManager::reqBattleEnd() {
    // With the battle over, its result must not be sent again when a connection is restored.
    _lastPkg.reset();
    _lastPkgCmd = 0;
    _hasIntoPlot = false;
    reqAddAwardToBackpack(BattleAwardType::FREE);
    _isBattle = false;
    if (_runner) {
        // The statistics are cleared first, while the battle has not yet been ended. The runner
        // may be absent, for example when the battle never got that far.
        _runner->clearStatistics();
        _runner->endBattle();
    }
    pauseAccelerate();
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_RSP_END);
}

// Repeats the stored battle result if one is still unanswered. When none is stored, or its bytes
// cannot be parsed back, the general re-send of ComSender takes over.
void BattleManager::sendLastPkg() {
    if (_lastPkg && _lastPkgCmd == pb::commandOf<pb::combat_result_req>()) {
        pb::combat_result_req request;
        if (request.ParseFromString(*_lastPkg)) {
            sendProto(request, 1);
            return;
        }
    }
    framework::ComSender::getInstance().sendLastPkg();
}

}  // namespace model
