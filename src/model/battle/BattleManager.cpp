/*
 * Starts battles and runs their rounds, stones and switches. A start passes its checks, clears the
 * last battle's state, stores _startData and then either asks the server or, for the opening and
 * test battles, fills the stones locally. All three roads meet in _initStartParam, which sets the
 * counters, and _enterBattle, which sets the speed limits and hands over to the runner;
 * BATTLE_RSP_START goes out last. The order matters, because later steps read what earlier ones
 * stored: the first-strike choice needs the mask and team skills, and the treasure kind needs the
 * item list. After that the scene draws stones through two cursors, one over the backup gems and
 * one over the group sizes.
 */
#include "model/battle/BattleManager.h"

#include "framework/Alert.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameRandom.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/TimerManager.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattlePlayReportData.h"
#include "model/battle/CombatDataStorage.h"
#include "model/core/GuideKeys.h"
#include "model/core/GuideProgress.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/hero/HeroManager.h"
#include "model/hero/OtherRoleInfo.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/rescontend/ResContendManager.h"
#include "model/role/CharacterManager.h"
#include "model/role/CharacterNetTask.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "protocol/combat.pb.h"
#include "protocol/error_code.pb.h"

namespace model {

namespace BT = BattleType;

namespace {

// The combat_type of the start request for a battle kind.
pb::combat_info::combat_type combatTypeOf(int kind) {
    switch (kind) {
        case BT::CLIMBING:
            return pb::combat_info::climbing;
        case BT::ARENA:
            return pb::combat_info::arena;
        case BT::GLORY_ROAD:
            return pb::combat_info::glory;
        case BT::GUILD_BOSS:
            return pb::combat_info::guild_boss;
        case BT::GUILD_FIGHT:
            return pb::combat_info::guild_combat;
        case BT::RES_DUNGEON:
            return pb::combat_info::res_dungeon;
        case BT::RIDDLE_DUNGEON:
            return pb::combat_info::puzzle_dungeon;
        case BT::SKY_WAR:
            return pb::combat_info::sky_battle;
        default:
            // Kinds without a case of their own, DUNGEON among them, are requested as a normal
            // dungeon.
            return pb::combat_info::normal_dungeon;
    }
}

// Decides three things at once: whether the reply's target becomes otherRoleInfo, whether agility
// picks the side that strikes first, and whether acceleration is withheld. A kind added here gets
// all three.
bool isPvpKind(int kind) {
    return kind == BT::ARENA || kind == BT::GLORY_ROAD || kind == BT::GUILD_FIGHT || kind == BT::SKY_WAR;
}

void setRoleId(pb::role_id& to, const RoleId& from) {
    to.set_uin(static_cast<std::int32_t>(from.uin));
    to.set_channel_id(from.channel_id);
    to.set_zone_id(from.zone_id);
}

// Keeps the server's order and ids. The ids matter more than the order, since getGemListById
// searches by id and the backup cursor counts in ids.
std::vector<CombatGemMsg> gemsOf(const google::protobuf::RepeatedPtrField<pb::combat_gem>& gems) {
    std::vector<CombatGemMsg> list;
    list.reserve(static_cast<std::size_t>(gems.size()));
    for (const auto& gem : gems)
        list.push_back(CombatGemMsg::create(static_cast<int>(gem.id()), static_cast<int>(gem.type())));
    return list;
}

}  // namespace

// The counter moves before the event, so a listener that reads getRoundIndex gets the new round.
void BattleProcessData::increaseRound() {
    ++_roundIndex;
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_UPDATE_ROUND);
}

void BattleProcessData::setNextWave() {
    ++_waveIndex;
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_UPDATE_WAVE);
}

BattleManager::BattleManager() : IManager("Battle Debug") {
    // Before the first battle the counters read wave 1, round 1, as they do once a battle has begun.
    _processData.setWaveIndex(1);
    // Bound once here because reqGem sends without awaiting a reply of its own. Refused replies
    // reach the handler as well, so it has to check the result code itself.
    framework::bindReply(this, &BattleManager::onGetGemRsp, framework::Ext::midway, framework::Refusal::handler);
}

// --- starting ---------------------------------------------------------------------------------------------------

bool BattleManager::_hasBattleScene() const {
    if (_runner) return true;
    // A build without the battle's scene cannot show a battle: the player hears that it is still to come.
    framework::ToastSink::getInstance().show("This feature is not yet unlocked, please stay tuned. ");
    return false;
}

// Gatekeeper for a new battle. The state is cleared only once the checks have passed, so a start
// refused here leaves the last battle's start and result data readable. Callers must fill
// _startData after this call, as anything stored earlier would be wiped.
bool BattleManager::_validBattleStart(int kind) {
    if (_isBattle) return false;
    // The opening story and replays do not fight with the player's own team, so they may begin
    // with no hero placed. Other kinds need at least one position of the Normal team with a hero
    // id above 0.
    if (kind != BT::PLOT && kind != BT::OBSERVE) {
        bool anyHero = false;
        for (const auto& [position, heroId] : TeamManager::getInstance().getBattleHeroList(TeamType::Normal))
            anyHero = anyHero || heroId > 0;
        if (!anyHero) {
            log("Unable to send challenge, no active heroes");
            return false;
        }
    }
    _resetData();
    // The definitions are parsed at the first start that gets this far and kept for later ones;
    // the flag is not part of _resetData.
    if (!_definitionsParsed) {
        CombatDataStorage::getInstance().parseConfigData();
        _definitionsParsed = true;
    }
    return true;
}

// Puts back the per-battle state that a start does not necessarily overwrite. _enterBattle relies
// on it: its PvP branch leaves _maxTimeScale at the 1 set here. Because _isOB is cleared too, a
// replay has to set that flag after the checks, not before.
void BattleManager::_resetData() {
    _startData.reset();
    _resultData.reset();
    _isAutoPlay = false;
    _isOB = false;
    _isPause = false;
    _isPauseAccelerate = false;
    _currentTimeScale = 1;
    _maxTimeScale = 1;
    _canAccelerate = false;
}

// Sends the start request and returns; the battle itself begins in onBattleStartRsp. Only one
// request may be waiting at a time, and a second call during the wait does nothing. What the
// caller alone knows, such as the opponent, boss or cheer bonus, is put into _startData now and
// completed from the reply.
void BattleManager::reqBattleStart(int id, int subId, std::optional<TeamType> teamType,
                                   const BattleStartOptions& options) {
    if (_isWaitRsp || !_hasBattleScene()) return;
    _isWaitRsp = true;
    // This listener and the timer below belong together with _isWaitRsp, and _clearWait undoes all
    // three. Anything more that is registered for the wait must be removed there as well.
    framework::Notifier::getInstance().regist(CmdName::ERR_SERVER, {this, &BattleManager::onServerError});
    framework::TimerManager::getInstance().addTimer(kStartTimeoutMs, {this, &BattleManager::onStartWaitOver});
    if (!_validBattleStart(BT::DUNGEON)) return;
    auto definition = CombatDataStorage::getInstance().getCombatInitData(id, subId);
    if (!definition) {
        log("Unable to find battle data, id: %d, subId: %d", id, subId);
        return;
    }
    BattleStartData start;
    // Only the base part is assigned, so the fields that BattleStartData adds keep their defaults
    // until they are set below.
    static_cast<CombatInitData&>(start) = std::move(*definition);
    start.teamType = teamType.value_or(TeamType::Normal);
    start.roleId = options.roleId;
    pb::combat_start_req request;
    auto& info = *request.mutable_info();
    info.set_type(combatTypeOf(start.battleType));
    info.set_dun_id(id);
    // The Glory Road kind may send a level of the caller's choice in place of the sub id; with no
    // level given the sub id goes out as for the other kinds.
    info.set_dun_difficulty(start.battleType == BT::GLORY_ROAD ? options.level.value_or(subId) : subId);
    if ((start.battleType == BT::ARENA || start.battleType == BT::GUILD_FIGHT || start.battleType == BT::SKY_WAR) &&
        options.roleId)
        setRoleId(*info.mutable_target_id(), *options.roleId);
    if (start.battleType == BT::GUILD_BOSS) {
        info.set_boss_id(options.bossId.value_or(0));
        // The encrypted HP stays empty until the reply brings it. Creating the boss here is also
        // what lets applyStartReply store that value, as it skips a start without a boss.
        start.boss = BattleBossData{options.bossId.value_or(0), options.bossHp.value_or(0), {}};
    }
    if (start.battleType == BT::GUILD_FIGHT) {
        start.fightArea = options.fightArea.value_or(GuildFightArea::Common);
        // The option is in per cent and is stored as a fraction: 15 becomes 0.15, and a missing
        // option becomes 0.
        start.cheerPercent = options.cheerPerc.value_or(0) / 100;
    }
    // Stored before sending, because the reply handler builds on this record and drops a
    // successful reply when there is none. The handler is registered before sending for the same
    // reason.
    _startData = std::move(start);
    framework::awaitReply(this, &BattleManager::onBattleStartRsp, framework::Ext::midway, framework::Refusal::handler);
    sendProto(request);
}

// Ends the wait for a start reply, whichever comes first: the reply, the timeout or a server
// error. With the timer removed, an answered request cannot later be reported as refused.
void BattleManager::_clearWait() {
    _isWaitRsp = false;
    framework::Notifier::getInstance().remove(CmdName::ERR_SERVER, {this, &BattleManager::onServerError});
    framework::TimerManager::getInstance().removeTimer({this, &BattleManager::onStartWaitOver});
}

void BattleManager::onStartWaitOver() {
    _clearWait();
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_START_REFUSED);
}

void BattleManager::onServerError(const std::string& /*text*/) {
    _clearWait();
}

// Turns the start reply into a running battle, or into a refusal that listeners hear as
// BATTLE_START_REFUSED. A reply that arrives while a battle runs is dropped before anything is
// touched, so the running battle keeps its seed and stones.
void BattleManager::onBattleStartRsp(const pb::combat_start_rsp& reply, framework::AttachedChanges& changes) {
    if (_isBattle) return;
    _clearWait();
    _randSeed = reply.rand_seed();
    if (reply.ret() != pb::msg_ret::success) {
        log("Battle start error:  %d", reply.ret());
        // Too little stamina leads to the purchase check and a raid refresh instead of an error
        // message; other codes show their message.
        if (reply.ret() == pb::msg_ret::err_not_physical) {
            CharacterNetTask::getInstance().requestCheckBuyPhysical();
            framework::Notifier::getInstance().dispatchCmd(CmdName::DUNGEON_UPDATE_RAIDS,
                                                           std::optional<DungeonRaidsVO>{});
        } else {
            framework::Helper::showErrMsg(reply.ret());
        }
        framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_START_REFUSED);
        return;
    }
    if (!_startData) return;  // a reply that no request of this run asked for
    GuideProgress::getInstance().finishStep("click_startbattle", {kGuideStartStep});
    // Set before the reply is applied, because that step already raises BATTLE_UPDATE_WAVE and its
    // listeners should find isBattle true.
    _isBattle = true;
    applyStartReply(reply);
    framework::WindowCtrl::getInstance().close(CmdName::Team_View);
    _enterBattle();
    // The attached changes go in first and the reply's assets after them, both before
    // BATTLE_RSP_START, so its listeners read the updated player data.
    changes.apply();
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_RSP_START);
}

// Fills _startData and the stone queues from a successful reply. It needs the _startData that
// reqBattleStart stored, which it dereferences unchecked, and it ends with _initStartParam because
// that step reads the skills, rival and treasure gathered here.
void BattleManager::applyStartReply(const pb::combat_start_rsp& reply) {
    auto& start = *_startData;
    _initGemList = gemsOf(reply.init_gems());
    _initGemLen = static_cast<int>(_initGemList.size());
    _waitGemList = gemsOf(reply.backup_gems());
    _waitGemNumList.assign(reply.round_gems().begin(), reply.round_gems().end());
    // Both cursors start over with the new queues; 0 means that nothing has been drawn yet.
    _waitIndex = 0;
    _waitGemNumIndex = 0;
    // The mask has to be in place before any masked value of this battle is read; _initStartParam
    // unmasks the team skills at the end of this call.
    setEncryptMask(reply.encrypt_mask());

    auto& heroes = HeroManager::getInstance();
    start.selfRoleData.heroDict.clear();
    for (const auto& entry : reply.self_info().heroes()) {
        BattleEncryptHeroData data;
        data.id = entry.hero_id();
        // A hero that the player's records do not hold still enters the battle with its id and
        // server attributes, but with level 1, no skills and resource ids of 0. For a known hero
        // the look and skills are copied, so later changes to the record do not reach the battle.
        if (const HeroInfo* hero = heroes.getHeroInfoByBaseId(entry.hero_id())) {
            data.base_id = hero->base_id;
            data.animat_res_id = hero->animat_res_id;
            data.icon_res_id = hero->icon_res_id;
            data.img_res_id = hero->img_res_id;
            data.race = hero->race;
            data.atk_type = hero->atk_type;
            data.default_skills = hero->default_skills;
            data.pas_skills = hero->pas_skills;
            data.cur_lev = hero->cur_lev;
            // A hero without a model id of its own, marked by 0, uses its animation resource id
            // instead.
            data.modelId = hero->_modelId != 0 ? hero->_modelId : hero->animat_res_id;
        }
        data.getEncryptAttrData().setIsEncrypt(true);
        data.getEncryptAttrData().setServerAttrs(entry.attrs());
        // If the reply lists a hero id twice, the later entry replaces the earlier one.
        start.selfRoleData.heroDict.insert_or_assign(data.id, std::move(data));
    }
    start.teamSkills.clear();
    for (const auto& skill : reply.self_info().team_skills())
        start.teamSkills.push_back({skill.id(), skill.lev()});

    if (isPvpKind(start.battleType) && reply.has_target()) {
        const auto& target = reply.target();
        auto rival = std::make_shared<OtherRoleInfo>();
        rival->setBaseInfo(target.id(), target.name(), target.team_lev(), target.fc(), target.face_id(), target.rank(),
                           target.win_num(), target.guild_name(), target.sex());
        rival->setHeros(target.heroes());
        rival->setTeamSkills(target.team_skills());
        rival->setPetAttr(target.sprite_lev(), target.sprite_stars());
        start.otherRoleInfo = std::move(rival);
    }
    if (start.battleType == BT::GUILD_BOSS && start.boss && reply.boss().hp_size() > 0)
        start.boss->encryptedHp = reply.boss().hp(0).encrypted_hp();
    if (start.battleType == BT::RES_DUNGEON) {
        start.resDungeonStatus = reply.info().res_dungeon_status();
        start.guards.clear();
        // Guards are taken over only when the status is not 0; with status 0 the map stays empty.
        if (*start.resDungeonStatus != 0) {
            auto& contend = ResContendManager::getInstance();
            for (const auto& entry : reply.guards()) {
                const ResGuardData* guard = contend.getGuardData(entry.base_id());
                const auto position = TEAM_POS_FOR_BATTLE_DICT.find(entry.pos());
                // A guard of an unknown type, or off the six slots, has nothing to fight with.
                if (guard == nullptr || position == TEAM_POS_FOR_BATTLE_DICT.end()) continue;
                // The stars, experience, position and attributes below belong to this battle
                // alone, so they are written to a copy and the shared template stays as it was.
                auto copy = std::make_shared<ResGuardData>(*guard);
                copy->stars = entry.stars();
                copy->currentExp = entry.exp();
                copy->pos = position->second;
                copy->getEncryptAttrData().setIsEncrypt(true);
                copy->getEncryptAttrData().setServerAttrs(entry.attrs());
                start.guards.insert_or_assign(copy->pos, std::move(copy));
            }
        }
    }

    _treasureItemList.clear();
    auto& items = ItemManager::getInstance();
    for (const auto& entry : reply.info().items()) {
        const ItemModel* model = items.getItemModelByBaseId(entry.base_id());
        if (model == nullptr) continue;
        auto item = std::make_shared<Item>();
        item->setItemInfo(entry.id(), entry.base_id(), entry.quantity());
        // The item itself keeps the raw count, and only the list's separate quantity is scaled:
        // 250 diamonds are listed as 2.5. It is a double so that the fraction survives.
        double quantity = entry.quantity();
        // The server counts a treasure's diamonds in hundredths.
        if (model->item_type == ItemHelper::itemType::diamond) quantity /= 100;
        _treasureItemList.push_back({std::move(item), quantity});
    }

    if (start.battleType == BT::DUNGEON || start.battleType == BT::PLOT) {
        // The callback's optional is tested for presence, not value, so a story with id 0 would
        // count too.
        if (_guideSteps.storyBeforeStage(start.id, start.subId)) _hasIntoPlot = true;
    }
    _initStartParam();
}

// Sets the counters, the first-strike side and the treasure kind from _startData, and resets the
// runner's record. Every start in this class calls it before _enterBattle. Outside PvP the
// player's side strikes first.
void BattleManager::_initStartParam() {
    auto& start = *_startData;
    _processData = BattleProcessData();
    const bool pvp = isPvpKind(start.battleType);
    bool allyFirst = true;
    if (pvp) {
        double ours = 0;
        for (const auto& skill : start.teamSkills) {
            // Skill ids are kept masked, so each is unmasked for the comparison. The first agility
            // skill found settles the matter, and if its configuration row is missing our agility
            // stays 0.
            if (static_cast<int>(getDecryptValue(skill.id)) != TeamSkillID::AGILITY) continue;
            const auto* row = TeamManager::getInstance().getConfigSkillData(
                TeamSkillID::AGILITY, static_cast<int>(getDecryptValue(skill.lev)));
            if (const auto* agility = dynamic_cast<const TeamSkillAgilityVO*>(row)) ours = agility->agility;
            break;
        }
        const double theirs = start.otherRoleInfo ? start.otherRoleInfo->agility : 0;
        // The higher agility strikes first, so 12 against 9 gives the player the first attack.
        // Equal values, including 0 against 0 when neither side has the skill, are decided by a
        // random draw.
        if (ours == theirs)
            allyFirst = framework::GameRandom::getInstance().generator().between(1, 100) > 50;
        else
            allyFirst = ours > theirs;
    }
    _processData.setPvType(pvp ? BT::PVP : BT::PVE);
    _processData.setWaveTotalIndex(static_cast<int>(start.waveList.size()));
    // Moves the fresh counters on to the first wave and announces it, so BATTLE_UPDATE_WAVE is
    // heard before BATTLE_RSP_START.
    _processData.setNextWave();
    _processData.setAllyAttackFirst(allyFirst);

    _treasureDungeonType.reset();
    if (start.battleType == BT::DUNGEON) {
        const auto* stage = DungeonManager::getInstance().getDungeonData(start.id, start.subId);
        // A treasure stage whose items are all unknown is fought as an ordinary one: there is no first item to
        // take the kind from.
        if (stage != nullptr && stage->_type == DungeonEnumType::Treasure && !_treasureItemList.empty() &&
            _treasureItemList.front().item->mode)
            _treasureDungeonType = _treasureItemList.front().item->mode->item_type;
    }
    // Done last because the record takes the PvP or PvE type that was set above.
    if (_runner) _runner->resetRecord({_processData.getPvType(), start.id, start.subId, start.resDungeonStatus});
}

// Fixes the speed limits and then starts the scene. Replays are tested first, so a replayed PvP
// battle can still be accelerated although a live one cannot.
void BattleManager::_enterBattle() {
    const int kind = _startData ? _startData->battleType : 0;
    if (_isOB) {
        _canAccelerate = true;
        _maxTimeScale = kReplayMaxSpeed;
        _showAccelerate = true;
    } else if (isPvpKind(kind)) {
        _canAccelerate = false;
        _showAccelerate = false;
    } else {
        _showAccelerate = true;
        const int vip = CharacterManager::getInstance().getBaseData().getVipLv();
        // VIP 0 stays at speed 1, VIP 1 and 2 reach 2, and VIP 3 and above reach 3. With a limit
        // of 1 there is nothing to switch to, so acceleration is off.
        _maxTimeScale = vip >= 3 ? 3 : (vip >= 1 ? 2 : 1);
        _canAccelerate = _maxTimeScale > 1;
    }
    // Applied before the battle begins, so the scene does not start at the speed left from an
    // earlier battle.
    applyTimeScale();
    if (_runner) _runner->beginBattle();
}

// Starts the opening battle without the server. The definition and the guide's scripted stones
// take the place of the reply, and the test flag lets it end without a result request. If the
// definition is missing it returns before _isBattle is set, so another start remains possible.
void BattleManager::reqBattlePlot() {
    if (!_hasBattleScene() || !_validBattleStart(BT::PLOT)) return;
    auto definition = CombatDataStorage::getInstance().getCombatInitData(kPlotBattleId, 1);
    if (!definition) {
        log("Unable to find battle data, id: %d, subId: %d", kPlotBattleId, 1);
        return;
    }
    _isBattle = true;
    BattleStartData start;
    static_cast<CombatInitData&>(start) = std::move(*definition);
    start.test = true;
    start.teamType = TeamType::PLOT;
    _startData = std::move(start);
    _initStartParam();
    auto stones = _guideSteps.openingStones();
    _initGemList = std::move(stones.initial);
    _initGemLen = static_cast<int>(_initGemList.size());
    _waitGemList = std::move(stones.waiting);
    _waitGemNumList = std::move(stones.waitingCounts);
    _waitIndex = 0;
    _waitGemNumIndex = 0;
    if (_guideSteps.storyBeforeStage(_startData->id, _startData->subId)) _hasIntoPlot = true;
    _enterBattle();
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_RSP_START);
}

// Starts a battle from a given definition, with a fixed opening board and random refills in place
// of the server's stones. It checks the player's team as a dungeon start does, and the test flag
// keeps its end off the server.
void BattleManager::reqBattleTest(const CombatInitData& battle) {
    if (!_hasBattleScene() || !_validBattleStart(BT::DUNGEON)) return;
    _isBattle = true;
    BattleStartData start;
    static_cast<CombatInitData&>(start) = battle;
    start.test = true;
    start.teamType = TeamType::Normal;
    _startData = std::move(start);
    _initStartParam();
    using namespace BattleStoneType::colorType;
    static constexpr int kOpening[] = {BLUE, BLUE, PURPLE, RED, PURPLE, PURPLE, RED, PURPLE, BLUE, RED};
    static constexpr int kBackupGems = 500;
    _initGemList.clear();
    for (int i = 0; i < 10; ++i)
        _initGemList.push_back(CombatGemMsg::create(i + 1, kOpening[i]));
    _initGemLen = static_cast<int>(_initGemList.size());
    auto& random = framework::GameRandom::getInstance().generator();
    _waitGemList.clear();
    for (int i = 1; i <= kBackupGems; ++i) {
        // One draw picks the colour: half of the stones are RED and each of the other five colours
        // gets a tenth. A draw of 0.65, for example, fails the first two tests and gives PURPLE.
        const double r = random.unit();
        const int color = r < 0.5   ? RED
                          : r < 0.6 ? BLUE
                          : r < 0.7 ? PURPLE
                          : r < 0.8 ? RED_ADD
                          : r < 0.9 ? BLUE_ADD
                                    : UNIVERSAL;
        // Ids run from 1 without gaps, as getWaitNextGem expects.
        _waitGemList.push_back(CombatGemMsg::create(i, color));
    }
    _waitGemNumList.clear();
    // Group sizes are added until they cover the queue, and the last one may go past it: from 496
    // a group of 9 makes 505. The surplus draws simply wrap round to the first gem.
    for (int total = 0; total < kBackupGems;) {
        const int size = static_cast<int>(random.between(8, 10));
        _waitGemNumList.push_back(size);
        total += size;
    }
    _waitIndex = 0;
    _waitGemNumIndex = 0;
    _enterBattle();
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_RSP_START);
}

// --- rounds -----------------------------------------------------------------------------------------------------

void BattleManager::reqNextRound() {
    _processData.increaseRound();
}

void BattleManager::reqFightNextWaveEnemy() {
    // The round is reset before the wave moves on, so listeners of the wave event already see the
    // new wave's round count.
    _processData.resetRound();
    _processData.setNextWave();
}

// --- stones -----------------------------------------------------------------------------------------------------

std::optional<CombatGemMsg> BattleManager::getGemListById(int id, int list) const {
    for (const auto& gem : list == 1 ? _initGemList : _waitGemList)
        if (gem.id == id) return gem;
    return std::nullopt;
}

// The cursor is the id of the gem last drawn, not a position in the list, so the queue's ids have
// to run from 1 to its size. With 500 gems, id 500 is followed by id 1. A missing id, or an empty
// queue, gives nothing.
std::optional<CombatGemMsg> BattleManager::getWaitNextGem() {
    if (_waitIndex >= static_cast<int>(_waitGemList.size())) _waitIndex = 0;
    ++_waitIndex;
    return getGemListById(_waitIndex, 2);
}

// Takes the next group size, starting again after the last one, and draws that many gems. Ids that
// are not found are left out, so a group can come back shorter than its size, or empty.
std::vector<CombatGemMsg> BattleManager::getWaitNextSeqGem() {
    std::vector<CombatGemMsg> gems;
    if (_waitGemNumList.empty()) return gems;
    if (_waitGemNumIndex >= static_cast<int>(_waitGemNumList.size())) _waitGemNumIndex = 0;
    ++_waitGemNumIndex;
    const int size = _waitGemNumList[static_cast<std::size_t>(_waitGemNumIndex - 1)];
    for (int i = 0; i < size; ++i)
        if (auto gem = getWaitNextGem()) gems.push_back(*gem);
    return gems;
}

// Asked for 12 stones with groups of 9, it takes the first group whole and 3 of the second; the
// other 6 are used up, because the cursors have already passed them.
std::vector<CombatGemMsg> BattleManager::getResetGemSeq(int count) {
    std::vector<CombatGemMsg> gems;
    while (static_cast<int>(gems.size()) < count) {
        const auto group = getWaitNextSeqGem();
        // An empty group ends the search. Without this an empty queue would keep the loop running
        // for ever, so callers may get fewer gems than they asked for.
        if (group.empty()) break;
        for (const auto& gem : group)
            if (static_cast<int>(gems.size()) < count) gems.push_back(gem);
    }
    return gems;
}

void BattleManager::reqGem() {
    log("Midway gem request");
    sendProto(pb::combat_gem_req());
}

void BattleManager::onGetGemRsp(const pb::combat_gem_rsp& reply, framework::AttachedChanges& changes) {
    // Every code but success keeps the queues, not only the generic failure.
    if (reply.ret() != pb::msg_ret::success) {
        log("Midway gem request failed");
        return;
    }
    _waitGemList = gemsOf(reply.backup_gems());
    _waitGemNumList.assign(reply.round_gems().begin(), reply.round_gems().end());
    // The old cursors counted through the replaced queues, so both return to the start. This
    // happens before the event, whose listeners may draw at once.
    _waitIndex = 0;
    _waitGemNumIndex = 0;
    changes.apply();
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_RSP_GET_GEM);
}

// --- switches ---------------------------------------------------------------------------------------------------

void BattleManager::applyTimeScale() {
    // The one place that passes the speed to the runner. While acceleration is suspended the scene
    // runs at 1, but the player's chosen speed is kept and returns with resumeAcclerate.
    if (_runner) _runner->setTimeScale(_isPauseAccelerate ? 1 : _currentTimeScale);
}

void BattleManager::reqAccelerate() {
    if (!_canAccelerate) {
        framework::Alert::show("Become VIP 1 to enable Battle Acceleration");
        return;
    }
    // Steps up by one and falls back to 1 after the limit: with a limit of 3 the speeds go 1, 2,
    // 3, 1. The event carries the chosen speed even while acceleration is suspended.
    _currentTimeScale = _currentTimeScale + 1 > _maxTimeScale ? 1 : _currentTimeScale + 1;
    applyTimeScale();
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_UPDATE_ACCELERATE, _currentTimeScale);
}

// Suspending is a flag, not a count: however many calls came before, one resumeAcclerate ends it.
void BattleManager::pauseAccelerate() {
    if (_isPauseAccelerate) return;
    _isPauseAccelerate = true;
    applyTimeScale();
}

void BattleManager::resumeAcclerate() {
    if (!_isPauseAccelerate) return;
    _isPauseAccelerate = false;
    applyTimeScale();
}

void BattleManager::reqUpdateAutoPlay(bool on) {
    if (on == _isAutoPlay) return;
    // The level is checked only when switching on; switching off works at any level.
    if (on && CharacterManager::getInstance().getTeamData().getLev() < kAutoPlayLevel) {
        framework::Alert::show("Auto mode unlocks at Lv.12");
        return;
    }
    _isAutoPlay = on;
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_UPDATE_AUTO_PLAY);
}

// Records the state and raises the event when it changes; the runner is not called from here, so
// stopping the scene is up to those who listen or ask isPause.
void BattleManager::reqPause(bool paused) {
    if (paused == _isPause) return;
    _isPause = paused;
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_UPDATE_PAUSE_STATUS);
}

// --- reads ------------------------------------------------------------------------------------------------------

const BattleTreasureItem* BattleManager::getTreasureItem() const {
    if (_treasureItemList.empty()) return nullptr;
    const int hits = _runner ? _runner->enemyHurtTimes() : 0;
    const auto n = static_cast<int>(_treasureItemList.size());
    const int k = hits % n;
    // Hits walk through the items in a circle. With three items, hits 1, 2 and 3 show indexes 0, 1
    // and 2, and hit 4 shows index 0 again. Before the first hit the remainder is 0 as well, so
    // the last item is shown.
    return &_treasureItemList[static_cast<std::size_t>(k == 0 ? n - 1 : k - 1)];
}

// Asks the guide afresh at each call, since the answer depends on the current wave and round. Only
// DUNGEON and PLOT battles can have such a tutorial, so other kinds are answered without asking.
bool BattleManager::isPlotControlStone() const {
    if (!_isBattle || !_startData) return false;
    if (_startData->battleType != BT::DUNGEON && _startData->battleType != BT::PLOT) return false;
    return _guideSteps.tutorialControlsStones(_startData->id, _startData->subId);
}

}  // namespace model
