/*
 * Exchanges the Sky Altar's messages with the server and keeps GloryDataProxy in step with them.
 * Requests carry no data; their replies rewrite the run record, shares or ranking, and then an
 * event tells the windows to redraw. Between full replies, shares attached to other messages come
 * through applyExtGlory, and gloryHandleBattleEnd moves the run on after a battle. Stations must
 * already be loaded from the configuration, because guardians are only attached to stations that
 * exist.
 */
#include "model/glory/GloryNetTask.h"

#include <algorithm>
#include <cstdlib>

#include "framework/Alert.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/WindowCtrl.h"
#include "model/arena/ArenaManager.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/glory/GloryCfg.h"
#include "model/glory/GloryDataProxy.h"
#include "model/hero/HeroKeys.h"
#include "model/role/RoleKeys.h"
#include "model/team/TeamManager.h"
#include "model/vip/VipDataProxy.h"
#include "protocol/common.pb.h"
#include "protocol/glory.pb.h"

namespace model {

namespace {

constexpr int kStations = 12;

// A station's guardian and the shares of its heroes; beaten ones at 0 of 0.
void applyStation(GloryDataProxy& altar, const pb::other_role_infos& entry, bool beaten) {
    // The entry's own pass number picks the station; an entry for an unknown station is dropped.
    auto* station = altar.getStationVoById(entry.pass());
    if (!station) return;
    auto enemies = GloryDataProxy::createEnemyVo();
    for (const auto& hp : entry.other_hp()) {
        auto hero = GloryDataProxy::createHeroVo();
        hero.id = hp.hero_id();
        hero.maxHp = hp.denominator();
        // Only the share differs for a beaten guardian; maxHp keeps the server's denominator
        // either way.
        if (beaten)
            hero.setShare(0, 0);
        else
            hero.setShare(hp.molecular(), hp.denominator());
        enemies.heroVoDict.insert_or_assign(hero.id, hero);
    }
    // The whole enemy record is replaced, so heroes of an earlier guardian do not linger.
    station->enemyVo = std::move(enemies);
    station->battleVo = arenaRoleOf(entry.targets());
    station->fcMax = entry.targets().fc();
}

}  // namespace

GloryNetTask::GloryNetTask() : IManager("Glory Debug") {
    init();
}

void GloryNetTask::init() {
    using framework::Ext;
    using framework::Refusal;
    // A refusal shows its code's text as a toast and changes nothing. The state and reset replies redraw the
    // altar only once their attached changes, which may hold its hit points, are applied: each has a second
    // binding, heard after the first, that raises the redraw.
    framework::bindReply(this, &GloryNetTask::handleGlorySceneInfo, Ext::after, Refusal::toast);
    // Quiet, because the first binding of the same reply already shows the refusal.
    framework::bindReply(this, &GloryNetTask::sceneInfoApplied, Ext::none, Refusal::quiet);
    framework::bindReply(this, &GloryNetTask::handleGloryRank, Ext::after, Refusal::toast);
    framework::bindReply(this, &GloryNetTask::handleGloryReset, Ext::after, Refusal::toast);
    framework::bindReply(this, &GloryNetTask::resetApplied, Ext::none, Refusal::quiet);
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::UpdateHeroListView, {this, &GloryNetTask::onHeroGained});
    bus.regist(CmdName::VIP_INFO_UPDATE, {this, &GloryNetTask::onVipChange});
}

void GloryNetTask::requestGlorySceneInfo() {
    log("ask for the Sky Altar");
    sendProto(pb::glory_info_req{});
}

void GloryNetTask::requestGloryReset() {
    log("ask for a Sky Altar reset");
    sendProto(pb::glory_resetting_req{});
}

void GloryNetTask::requestGloryRank() {
    log("ask for the Sky Altar ranking");
    sendProto(pb::glory_rank_info_req{});
}

void GloryNetTask::handleGlorySceneInfo(const pb::glory_info_rsp& reply) {
    log("Sky Altar state %d", reply.ret());
    auto& altar = GloryDataProxy::getInstance();
    // Marks the held state as current; onHeroGained sets the flag again when the hero list
    // changes.
    altar.isCanRefresh = 0;
    auto& run = altar.createGlorySceneVo();
    // The reply counts the resets used, so an allowance of 3 and num 1 leave 2.
    run.leftReset = GloryDataProxy::allowance() - static_cast<int>(reply.num());
    run.nowStation = static_cast<int>(reply.now_pass());
    run.isFinish = static_cast<int>(reply.clearance());
    // A cleared run stands at the last station, whatever number the reply gives.
    if (run.isFinish == 1) run.nowStation = kStations;
    const int now = run.nowStation;
    // Whether a guardian is beaten goes by the entry's place in the list, so the list has to be in
    // station order: with now at 5, the first four entries get 0 of 0. The smaller bound keeps a
    // short list from being read past its end.
    for (int i = 1; i <= std::min(kStations, reply.targets_size()); ++i)
        applyStation(altar, reply.targets(i - 1), i < now);
    for (const auto& entry : reply.hero_id()) {
        auto hero = GloryDataProxy::createHeroVo();
        hero.id = entry.id();
        // A hero starts at full, and stays so if my_hp does not name it.
        hero.setShare(1, 1);
        for (const auto& hp : reply.my_hp())
            if (hp.hero_id() == entry.id()) {
                // A numerator of 0 is stored as 0 of 0, the same mark for a fallen hero that the
                // battle's end uses.
                if (hp.molecular() == 0)
                    hero.setShare(0, 0);
                else
                    hero.setShare(hp.molecular(), hp.denominator());
            }
        altar.setMyHeroVo(hero);
    }
}

void GloryNetTask::sceneInfoApplied(const pb::glory_info_rsp& /*reply*/) {
    framework::Notifier::getInstance().dispatchCmd(GloryEvent::CB_UPDATE_SCENE);
}

// Starts the run over: a new run record, each guardian in the reply with the share it gives, and
// every held own hero back at 1 of 1. Shares attached to the reply are applied after this, so they
// overrule these values.
void GloryNetTask::handleGloryReset(const pb::glory_resetting_rsp& reply) {
    log("Sky Altar reset %d", reply.ret());
    auto& altar = GloryDataProxy::getInstance();
    auto& run = altar.createGlorySceneVo();
    run.leftReset = GloryDataProxy::allowance() - static_cast<int>(reply.num());
    run.nowStation = static_cast<int>(reply.now_pass());
    run.isFinish = 0;
    for (const auto& entry : reply.targets())
        applyStation(altar, entry, false);
    for (auto& [id, hero] : altar.getMyHeroVoList())
        hero.setShare(1, 1);
}

void GloryNetTask::resetApplied(const pb::glory_resetting_rsp& /*reply*/) {
    framework::Notifier::getInstance().dispatchCmd(GloryEvent::CB_UPDATE_SCENE);
    framework::Alert::show("Glory Road reset");
}

void GloryNetTask::handleGloryRank(const pb::glory_rank_info_rsp& reply) {
    log("Sky Altar ranking %d", reply.ret());
    auto& altar = GloryDataProxy::getInstance();
    // Emptied first, so that a shorter ranking leaves no rows of the previous one.
    altar.clearRankVoList();
    for (const auto& entry : reply.ranks()) {
        auto role = arenaRoleOf(entry);
        // Sorted before the role is moved into the ranking.
        role->sortHeros();
        altar.setRankVo(std::move(role));
    }
    framework::Notifier::getInstance().dispatchCmd(GloryEvent::CB_UPDATE_RANK);
}

// Updates shares that are already held and adds none: unknown heroes are skipped, and a station
// without a guardian ends the work after the own heroes are done.
void GloryNetTask::handleGloryInfoBySvr(const google::protobuf::RepeatedPtrField<pb::combat_hero_info>& myHp,
                                        const pb::other_role_infos& station) {
    log("Sky Altar change: %d own heroes, station %d", myHp.size(), station.pass());
    auto& altar = GloryDataProxy::getInstance();
    auto& own = altar.getMyHeroVoList();
    for (const auto& hp : myHp)
        if (const auto found = own.find(hp.hero_id()); found != own.end())
            found->second.setShare(hp.molecular(), hp.denominator());
    auto* held = altar.getStationVoById(station.pass());
    if (!held || !held->enemyVo) return;
    for (const auto& hp : station.other_hp()) {
        const auto found = held->enemyVo->heroVoDict.find(hp.hero_id());
        if (found == held->enemyVo->heroVoDict.end()) continue;
        found->second.setShare(hp.molecular(), hp.denominator());
        // A guardian's maximum is the server's denominator. Own heroes get none here, as
        // getMyHeroVoById works theirs out from their attributes.
        found->second.maxHp = hp.denominator();
    }
}

void GloryNetTask::applyExtGlory(const pb::ext_info& ext) {
    // The block can be present yet not filled; it then changes nothing.
    if (!ext.has_glory_info() || ext.glory_info().is_filled() <= 0) return;
    handleGloryInfoBySvr(ext.glory_info().my_hp(), ext.glory_info().targets());
}

void GloryNetTask::gloryHandleBattleEnd() {
    auto& battles = BattleManager::getInstance();
    // Replays, battles without a result and other battle types must not move the run.
    if (battles.getIsOB() || !battles.getBattleResultData() || battles.getType() != BattleType::GLORY_ROAD) return;
    auto& altar = GloryDataProxy::getInstance();
    auto* run = altar.getGlorySceneVo();
    if (!run) return;
    if (battles.getBattleResultData()->resultType == BattleResultType::VICTORY) {
        // The beaten guardian is emptied before the station number moves on, or the next guardian
        // would be emptied instead: a win at 5 clears station 5 and then makes 6 the current one.
        if (auto* station = altar.getStationVoById(run->nowStation); station && station->enemyVo)
            for (auto& [id, hero] : station->enemyVo->heroVoDict)
                hero.setShare(0, 0);
        if (run->nowStation < kStations) {
            ++run->nowStation;
        } else {
            // A win at station 12 leaves the number at 12 and sets the finish flag, so the number
            // never passes the last station.
            run->isFinish = 1;
            framework::WindowCtrl::getInstance().open(
                CmdName::Comm_MsgBox, {.txt = "Congratulations, you've cleared Sky Altar!",
                                       .okFunc = {GloryNetTask::getInstance(), "again",
                                                  [] {
                                                      // Looked up when the button is pressed, since the
                                                      // run record may have changed while the box was
                                                      // open.
                                                      auto* now = GloryDataProxy::getInstance().getGlorySceneVo();
                                                      if (!now || now->leftReset <= 0) {
                                                          framework::Alert::show("Your daily resets have been used");
                                                          return;
                                                      }
                                                      GloryNetTask::getInstance().requestGloryReset();
                                                  }},
                                       .okBtnName = "Challenge again",
                                       .cancelBtnName = "OK"});
        }
    } else {
        // A defeat marks the whole formation fallen, whatever the attached shares said.
        auto& own = altar.getMyHeroVoList();
        // The formation can name a hero that the altar does not hold; such a hero is skipped.
        for (const auto& [position, heroId] : TeamManager::getInstance().getBattleHeroList(TeamType::Glory))
            if (const auto found = own.find(heroId); found != own.end()) found->second.setShare(0, 0);
    }
    // Raised after a win and a defeat alike, once the shares and station are final.
    framework::Notifier::getInstance().dispatchCmd(GloryEvent::CB_UPDATE_SCENE_AFTER_BATTLE);
}

void GloryNetTask::onHeroGained(const int& /*heroId*/) {
    GloryDataProxy::getInstance().isCanRefresh = 1;
}

void GloryNetTask::onVipChange(const VipChange& change) {
    // Without a run record there is nothing to adjust; the next state reply works out the resets
    // from the new allowance.
    auto& altar = GloryDataProxy::getInstance();
    auto* run = altar.getGlorySceneVo();
    if (!run) return;
    auto& vip = VipDataProxy::getInstance();
    const int now = vip.getPrivilegeValue(VipPrivilegeType::ResetGloryLimit);
    const int before = vip.getPrivilegeValueByLev(VipPrivilegeType::ResetGloryLimit, change.oldVipLev);
    // Adds the difference between the two allowances, capped at the new one: with none left, a
    // rise from 1 to 3 gives min(0 + 2, 3) = 2, so the reset already used stays used.
    run->leftReset = std::min(run->leftReset + std::abs(now - before), now);
    framework::Notifier::getInstance().dispatchCmd(GloryEvent::CB_UPDATE_SCENE);
}

}  // namespace model
