/*
 * Holds the resource dungeon contention: guard templates and ratios from the table, owned guards,
 * guards placed per dungeon, dungeon states, album bonuses and battle records. A reply's data is
 * stored before its events are raised, so listeners read finished state. Owned guards are copies
 * of templates, and placed guards are copies of owned ones with battle attributes for the
 * dungeon's level added. reqAcquireGuard brings both from the server; reqUpdateGuard then edits a
 * placement locally, and reqSetGuard sends it.
 */
#include "model/rescontend/ResContendManager.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/Log.h"
#include "framework/Alert.h"
#include "framework/FileUtils.h"
#include "framework/FrameworkKeys.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/SendProto.h"
#include "framework/WindowCtrl.h"
#include "model/core/AttrColumns.h"
#include "model/core/BattleEnums.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemManager.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/team/TeamManager.h"
#include "model/team/TeamVO.h"
#include "protocol/res_dungeon.pb.h"
#include "tables/ziv_res_contend_data.pb.h"

namespace model {

namespace {

// The table writes ratios as whole ten-thousandths: 12500 becomes 1.25.
constexpr double kRatioScale = 10000;

ResGuardAttrData attrData(const AttrMap& attrs) {
    ResGuardAttrData data;
    data.getAttrs() = attrs;
    return data;
}

}  // namespace

// Runs once; later calls return at the flag. Guard rows come first because the attribute and album
// rows below also write into the template of the same id; a row without a template is kept just in
// its own map.
void ResContendManager::parseData() {
    if (_isParseData) return;
    _isParseData = true;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_res_contend_data>();
    for (const auto& row : table.guard_base_rows()) {
        ResGuardData guard;
        guard.baseId = row.base_id();
        guard.modelId = row.animat_res_id();
        guard.avatarId = row.icon_res_id();
        guard.name = row.name();
        guard.desc = row.desc();
        guard.race = row.race();
        guard.atk_type = row.atk_type();
        guard.stars = row.stars();
        // The passives are listed second, third, first.
        guard.setDefaultSkill(row.act_skill1(), row.act_skill2(), row.act_skill3(), row.pas_skill2(), row.pas_skill3(),
                              row.pas_skill1());
        guard.setAtkAction(row.atk_action1(), row.atk_action2(), row.atk_action3());
        guard.dead_audio_id = row.dead_audio_id();
        _guardDataDict.insert_or_assign(guard.baseId, std::move(guard));
    }
    for (const auto& row : table.base_attr_rows()) {
        const auto attrs = readAttrColumns(row);
        // Kept apart from the template's copy because the formulas start from these untouched base
        // values, while an owned guard's attrData is overwritten with the result of cardAttrs.
        _guardBaseAttrDict.insert_or_assign(row.base_id(), attrData(attrs));
        if (auto found = _guardDataDict.find(row.base_id()); found != _guardDataDict.end())
            found->second.attrData = attrs;
    }
    for (const auto& row : table.attr_grow_rows()) {
        auto attrs = readAttrColumns(row);
        // Stored as fractions for placedAttrs: 1150 becomes 0.115. The whole numbers of the same
        // rows are kept separately further down for levelBonus.
        for (auto& [flag, value] : attrs)
            value /= kRatioScale;
        _guardGrowAttrDict.insert_or_assign(row.dun_id(), attrData(attrs));
    }
    // Points at the entry of the row before, so the rows must come in rising star order. Costs of
    // 10, 20 and 40 for stars 1, 2 and 3 end as 20, 40 and 40. The growth ratios are not shifted:
    // they belong to the row's own star count.
    GuardUpgradeCostData* previous = nullptr;
    for (const auto& row : table.upgrade_cost_rows()) {
        // A row's cost is that of reaching its star count, so each star count keeps the next row's cost: what
        // rising from it costs. The last row keeps its own.
        if (previous) {
            previous->card = row.soul_gem();
            previous->gold = row.cost_coin();
        }
        GuardUpgradeCostData cost{.stars = row.star(),
                                  .card = row.soul_gem(),
                                  .gold = row.cost_coin(),
                                  .growRation1 = row.grow_ration_one() / kRatioScale,
                                  .growRation2 = row.grow_ration_two() / kRatioScale};
        previous = &_guardUpgradeDict.insert_or_assign(row.star(), cost).first->second;
        // A whole per cent for growthPercent: 12500 gives 125.
        _growPercent.insert_or_assign(row.star(), row.grow_ration_one() / 100);
    }
    for (const auto& row : table.gallery_attr_rows()) {
        const auto attrs = readAttrColumns(row);
        _guardIsAttrDict.insert_or_assign(row.base_id(), attrData(attrs));
        if (auto found = _guardDataDict.find(row.base_id()); found != _guardDataDict.end())
            found->second.isAttrData = attrs;
    }
    for (const auto& row : table.attr_grow_rows()) {
        auto& columns = _growColumns[row.dun_id()];
        columns[AttrHelper::hp] = row.hp_max();
        columns[AttrHelper::atk] = row.atk();
        columns[AttrHelper::pdef] = row.pdef();
    }
}

// Loads the table on first need. The pointer leads into the shared template, so callers copy it
// before setting stars or experience; a change in place would reach each guard built from it
// later. Null for an id without a row.
ResGuardData* ResContendManager::getGuardData(int baseId) {
    parseData();
    auto it = _guardDataDict.find(baseId);
    return it == _guardDataDict.end() ? nullptr : &it->second;
}

// Unlike getGuardData it does not load the table, so parseData has to run first. Null means that
// the table has no row for this star count.
const GuardUpgradeCostData* ResContendManager::getUpgradeData(int stars) const {
    const auto found = _guardUpgradeDict.find(stars);
    return found == _guardUpgradeDict.end() ? nullptr : &found->second;
}

std::vector<AttrMap> ResContendManager::albumAttrs() const {
    std::vector<AttrMap> attrs;
    for (const auto& [guardId, album] : getAcquireIsAttr())
        attrs.push_back(album.getAttrs());
    return attrs;
}

std::optional<int> ResContendManager::growthPercent(int stars) const {
    const auto found = _growPercent.find(stars);
    if (found == _growPercent.end()) return std::nullopt;
    return found->second;
}

// The pointer leads into the owned map, which reqAcquireGuard and its reply clear, so it must not
// be kept across that request.
ResGuardData* ResContendManager::getAcquireGuard(int guardId) {
    auto found = _acquireGuardDict.find(guardId);
    return found == _acquireGuardDict.end() ? nullptr : &found->second;
}

int ResContendManager::getGuardFC(int dunId) const {
    const auto found = _guardFCDict.find(dunId);
    return found == _guardFCDict.end() ? 0 : found->second;
}

// --- formulas ---------------------------------------------------------------------------------------------

std::optional<AttrMap> ResContendManager::cardAttrs(int guardId) const {
    const auto owned = _acquireGuardDict.find(guardId);
    const auto base = _guardBaseAttrDict.find(guardId);
    if (owned == _acquireGuardDict.end() || base == _guardBaseAttrDict.end()) return std::nullopt;
    // The owned entry's star count picks the ratio, so it has to be stored before this runs. With
    // a ratio of 1.5 a base of 200 becomes 300; special attributes keep their base value. Without
    // a star row the ratio is 0, and so are the scaled attributes.
    const auto* row = getUpgradeData(owned->second.stars);
    const double ratio = row ? row->growRation1 : 0;
    AttrMap attrs;
    for (const auto& [flag, value] : base->second.getAttrs())
        attrs[flag] = AttrHelper::isSpecialAttr(flag) ? value : value * ratio;
    return attrs;
}

std::optional<AttrMap> ResContendManager::placedAttrs(int guardId, int dunId, int level) const {
    const auto owned = _acquireGuardDict.find(guardId);
    const auto base = _guardBaseAttrDict.find(guardId);
    if (owned == _acquireGuardDict.end() || base == _guardBaseAttrDict.end()) return std::nullopt;
    const auto* row = getUpgradeData(owned->second.stars);
    const double r1 = row ? row->growRation1 : 0;
    const double r2 = row ? row->growRation2 : 0;
    // A missing growth row leaves growth at 0, so an attribute comes out as base times r1, the
    // same as on the card.
    const auto grow = _guardGrowAttrDict.find(dunId);
    if (grow == _guardGrowAttrDict.end())
        base::log::warn("ResContend >> dungeon {} has no growth row: its guards do not grow with its level", dunId);
    AttrMap attrs;
    for (const auto& [flag, b] : base->second.getAttrs()) {
        if (AttrHelper::isSpecialAttr(flag)) {
            attrs[flag] = b;
            continue;
        }
        const double g = grow == _guardGrowAttrDict.end() ? 0 : grow->second.getData(flag).value_or(0);
        // With b 1000, level 3, g 0.1, r1 1.2 and r2 0.5: (1000 + 1000 * 2 * 0.1) * 1.2 is 1440,
        // plus 1000 * 0.1 * 0.5 is 50, together 1490. At level 1 the level term vanishes and 1250
        // remains, so growth counts there through r2 alone.
        attrs[flag] = (b + b * (level - 1) * g) * r1 + b * g * r2;
    }
    return attrs;
}

std::map<int, double> ResContendManager::levelBonus(int dunId, int level) const {
    // Worked out from the table's whole numbers (ratios in 1/10000), so that no fraction of a ratio drops a per
    // cent: a column of 1150 at level 1 gives 11.
    std::map<int, double> bonus{{AttrHelper::hp, 0}, {AttrHelper::atk, 0}, {AttrHelper::pdef, 0}};
    // The three keys start at 0, so the result has hp, atk and pdef even for a dungeon without a
    // growth row.
    const auto columns = _growColumns.find(dunId);
    if (columns == _growColumns.end()) return bonus;
    for (auto& [flag, percent] : bonus) {
        const auto found = columns->second.find(flag);
        // Multiplying before the whole-number division keeps parts of a per cent: 1150 at level 3
        // gives 3450 / 100 = 34, where three times 11 would give 33.
        if (found != columns->second.end()) percent = static_cast<double>(found->second * level / 100);
    }
    return bonus;
}

// Sums the battleAttrData of the placed copies, so it has to run after each change of the
// placement. An empty or missing placement stores 0.
void ResContendManager::updateGuardFC(int dunId) {
    int power = 0;
    if (const auto found = _putOnDict.find(dunId); found != _putOnDict.end())
        for (const auto& [pos, guard] : found->second)
            power += HeroManager::calHeroAttrFc(guard.battleAttrData);
    _guardFCDict[dunId] = power;
}

// Until the dungeon's state has arrived, level 1 is assumed, at which placedAttrs adds no level
// term.
int ResContendManager::levelOf(int dunId) const {
    const auto* state = getDungeonInfo(dunId);
    return state ? state->level : 1;
}

// Because parseData shifted the costs, these are what the next star costs, not what the present
// one did. It has to run again whenever guard.stars changes.
void ResContendManager::applyStarRow(ResGuardData& guard) const {
    const auto* row = getUpgradeData(guard.stars);
    guard.totalExp = row ? row->card : 0;
    guard.totalGold = row ? row->gold : 0;
}

// Builds the album afresh instead of adding to it. Each id adds its values to the sum, so the list
// has to name an id once: a repeated one would count twice in the sum while the map holds it once.
void ResContendManager::initIllustrateAttr(const std::vector<int>& guardIds) {
    parseData();
    _acquireIsAttrDict.clear();
    ResGuardAttrData total;
    for (const int id : guardIds) {
        const auto found = _guardIsAttrDict.find(id);
        if (found == _guardIsAttrDict.end()) {
            base::log::warn("ResContend >> owned guard {} has no album row: it adds no bonus", id);
            continue;
        }
        _acquireIsAttrDict.insert_or_assign(id, found->second);
        for (const auto& [flag, value] : found->second.getAttrs())
            total.getAttrs()[flag] += value;
    }
    _isAllAttrData = std::move(total);
}

// The ids are copied first because initIllustrateAttr clears the map they come from. Comparing
// what was stored, not the given list, keeps ids without an album row from triggering the team's
// power update.
void ResContendManager::rebuildAlbum(const std::vector<int>& guardIds) {
    std::vector<int> before;
    for (const auto& [id, album] : _acquireIsAttrDict)
        before.push_back(id);
    initIllustrateAttr(guardIds);
    std::vector<int> after;
    for (const auto& [id, album] : _acquireIsAttrDict)
        after.push_back(id);
    if (after != before) TeamManager::getInstance().updateTeamFc();
}

// --- placement --------------------------------------------------------------------------------------------

void ResContendManager::reqUpdateGuard(int dunId, int value, int action) {
    // For PUT_ON value is a guard's base id, for GET_OFF a battle position. The change is local
    // until reqSetGuard sends it. Indexing creates an empty placement for a dungeon that has none
    // yet.
    auto& placement = _putOnDict[dunId];
    auto& bus = framework::Notifier::getInstance();
    const auto standsElsewhere = [&placement](int guardId) {
        return std::any_of(placement.begin(), placement.end(),
                           [guardId](const auto& entry) { return entry.second.baseId == guardId; });
    };
    if (action == ResContendEnum::PUT_ON) {
        const auto* owned = getAcquireGuard(value);
        if (!owned) return;
        // 0 means that no position is free, so posList must not contain 0. Otherwise the first
        // free position in the order of posList is taken.
        int pos = 0;
        for (const int candidate : BattlePosType::posList) {
            if (placement.contains(candidate)) continue;
            pos = candidate;
            break;
        }
        // A copy, so the battle attributes for this dungeon do not reach the owned entry, and one
        // owned guard type can stand on several positions.
        ResGuardData placed = *owned;
        placed.battleAttrData = placedAttrs(value, dunId, levelOf(dunId)).value_or(AttrMap{});
        if (pos == 0) {
            pos = BattlePosType::posList.front();
            // Read before the overwrite, since the old guard is gone afterwards. With every
            // position taken the first of posList gives way, and its leaving is told before the
            // arrival on the same position. If guard 7 displaces another guard 7, the leaving
            // event carries 0, because 7 still stands there.
            const int displaced = placement.at(pos).baseId;
            placement.insert_or_assign(pos, std::move(placed));
            bus.dispatchCmd(CmdName::RES_CT_GET_OFF,
                            ResContendGuardMove{.pos = pos, .guardId = standsElsewhere(displaced) ? 0 : displaced});
        } else {
            placement.insert_or_assign(pos, std::move(placed));
        }
        // Marks unsent changes; reqSetGuard sends nothing while this is false.
        _isUpdatePutOnGuard = true;
        bus.dispatchCmd(CmdName::RES_CT_PUT_ON, ResContendGuardMove{.pos = pos, .guardId = value});
    } else if (action == ResContendEnum::GET_OFF) {
        // Taking off from an empty position changes nothing: no mark, no events, no new power.
        const auto found = placement.find(value);
        if (found == placement.end()) return;
        const int guardId = found->second.baseId;
        placement.erase(found);
        _isUpdatePutOnGuard = true;
        bus.dispatchCmd(CmdName::RES_CT_GET_OFF,
                        ResContendGuardMove{.pos = value, .guardId = standsElsewhere(guardId) ? 0 : guardId});
    } else {
        return;
    }
    // Both actions end here; the sum is stored before the event, so getGuardFC already answers
    // with the new power.
    updateGuardFC(dunId);
    bus.dispatchCmd(CmdName::RES_CT_UPDATE_GUARD_FC, dunId);
}

namespace {

using framework::Notifier;

// Every reply of the feature waits for its request, shows a refusal's text as a toast and applies its attached
// changes before its own fields; the placement's come after its toast (reqSetGuard).
template <class Reply>
void awaitAccepted(ResContendManager* manager, void (ResContendManager::*handler)(const Reply&)) {
    framework::awaitReply(manager, handler, framework::Ext::before, framework::Refusal::toast);
}

}  // namespace

// Shared by the single state and the full list; it builds a value and leaves storing and
// announcing it to the caller.
ResDungeonData ResContendManager::makeDungeonData(const pb::res_dungeon_info& info) {
    parseData();
    ResDungeonData data;
    data.baseData = _resDungeonBase(info.base_id());
    data.id = info.id();
    data.baseId = info.base_id();
    data.level = info.lev();
    data.status = info.status();
    data.ownerId.setData(info.owner_id().uin(), info.owner_id().channel_id(), info.owner_id().zone_id());
    data.ownerName = info.owner_name();
    data.ownerLevel = info.owner_lev();
    data.numContendRes = info.rob_reward();
    for (const auto& guard : info.guards()) {
        const auto* type = getGuardData(guard.base_id());
        // The map is asked here with a team slot for the battle position, and in reqSetGuard with
        // the position for the slot, so its pairs have to work in both directions.
        const auto slot = TEAM_POS_FOR_BATTLE_DICT.find(guard.pos());
        if (!type || slot == TEAM_POS_FOR_BATTLE_DICT.end()) {
            base::log::warn("ResContend >> dungeon {} names guard {} at slot {}, which has no template or no place",
                            info.base_id(), guard.base_id(), guard.pos());
            continue;
        }
        // Starts from the template and takes id, stars and experience from the server; attrData
        // stays at the template's base values.
        ResGuardData copy = *type;
        copy.id = guard.id();
        copy.stars = guard.stars();
        copy.currentExp = guard.exp();
        data.guards.insert_or_assign(slot->second, std::move(copy));
    }
    data.ownTime = info.own_time();
    data.canGainsRes = info.can_pick_res();
    data.remainTime = info.left_produce_time();
    data.maxFullTime = info.max_produce_time();
    data.canChangeOppo = info.can_change_dun() == 1;
    data.produceSpeed = info.produce_rate();
    return data;
}

void ResContendManager::initDungeonData(const pb::res_dungeon_info& info) {
    ResDungeonData data = makeDungeonData(info);
    // A dungeon already in the full list is refreshed there as well; one that is not listed is not
    // added. The copy has to be made before data is moved into the map below.
    for (auto& entry : _allDungeonInfoList) {
        if (entry.baseId != data.baseId) continue;
        entry = data;
        break;
    }
    const auto [at, added] = _dungeonDataDict.insert_or_assign(data.baseId, std::move(data));
    auto& notifier = Notifier::getInstance();
    notifier.dispatchCmd(CmdName::RES_CT_RSP_DUNGEON_DATA, at->second);
    notifier.dispatchCmd(CmdName::RES_CT_RSP_ALL_DUNGEON);
}

const ResDungeonData* ResContendManager::getDungeonInfo(int dunId) const {
    const auto found = _dungeonDataDict.find(dunId);
    return found == _dungeonDataDict.end() ? nullptr : &found->second;
}

const std::map<int, ResGuardData>* ResContendManager::getPutOnGuards(int dunId) const {
    const auto found = _putOnDict.find(dunId);
    return found == _putOnDict.end() ? nullptr : &found->second;
}

void ResContendManager::applyExtResContend(const pb::ext_info& ext) {
    // The parts that follow are independent of each other: an absent one leaves its stored data as
    // it was.
    if (!ext.has_dungeon_info() || ext.dungeon_info().is_filled() <= 0) return;
    const auto& record = ext.dungeon_info();
    if (record.res_dun_info().base_id() > 0) initDungeonData(record.res_dun_info());
    if (!record.new_res_dun_guard_base_ids().empty()) {
        const std::vector<int> won{record.new_res_dun_guard_base_ids().begin(),
                                   record.new_res_dun_guard_base_ids().end()};
        // A guard won is an owned guard type from now on: its album bonus counts at once, as the server counts it,
        // and not only once the guard list or the next login brings the album again.
        std::vector<int> owned;
        // rebuildAlbum replaces the whole album, so the ids already in it have to be passed along
        // with the new ones, and the search keeps an id from being listed twice. An album of 3 and
        // 5 and won guards 5 and 8 give 3, 5 and 8.
        for (const auto& [id, album] : _acquireIsAttrDict)
            owned.push_back(id);
        for (const int id : won)
            if (std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(id);
        rebuildAlbum(owned);
        addNewGuardIds(won);
    }
    if (!record.rob_res_duns().empty()) {
        setBeRobResDun({record.rob_res_duns().begin(), record.rob_res_duns().end()});
        Notifier::getInstance().dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, std::string(NewTipsEnum::guard));
    }
}

// Each call pairs its ids with a new version, so the same dungeon plundered again gives a
// different pair, for example (1, 4) and then (2, 4). The old list is replaced, not extended.
void ResContendManager::setBeRobResDun(const std::vector<int>& ids) {
    ++_beRobIdVersion;
    std::vector<std::pair<int, int>> pairs;
    pairs.reserve(ids.size());
    for (const int id : ids)
        pairs.emplace_back(_beRobIdVersion, id);
    _beRobIds = std::move(pairs);
    Notifier::getInstance().dispatchCmd(CmdName::RES_CT_UPDATE_GREEN);
}

void ResContendManager::addNewGuardIds(const std::vector<int>& ids) {
    _newGuardIds.insert(_newGuardIds.end(), ids.begin(), ids.end());
    // A list that an earlier listener already showed is empty: nothing opens for it.
    const auto showPending = [this] {
        if (_newGuardIds.empty()) return;
        // The list is emptied before the window opens, so whatever runs during the opening finds
        // nothing pending and cannot show the same guards again.
        auto pending = std::exchange(_newGuardIds, {});
        framework::WindowCtrl::getInstance().open(CmdName::RES_CONTEND_NG_VIEW, {.guardIds = std::move(pending)});
    };
    // While windows wait in the queue the ids stay in _newGuardIds, where later wins join them:
    // with guard 3 pending and guard 5 added, one window lists both.
    if (framework::WindowCtrl::getInstance().getWaitWinNum() > 0) {
        // Each announcement waits with a listener of its own; the first to run shows every pending guard.
        Notifier::getInstance().regist(
            CmdName::LastWaitWinClosed,
            Notifier::MayLeave<void>{*this, base::formatText("newGuards_%d", ++_newGuardListeners), [showPending] {
                                         showPending();
                                         return true;
                                     }});
        return;
    }
    showPending();
}

// --- requests ---------------------------------------------------------------------------------------------

void ResContendManager::reqDungeonInfo(int dunId) {
    awaitAccepted(this, &ResContendManager::onDungeonInfoRsp);
    pb::res_dungeon_info_req request;
    request.set_base_id(dunId);
    framework::sendProto(request);
}

void ResContendManager::onDungeonInfoRsp(const pb::res_dungeon_info_rsp& reply) {
    initDungeonData(reply.dun_info());
}

void ResContendManager::reqGatherRes(int dunId) {
    awaitAccepted(this, &ResContendManager::onGatherResRsp);
    pb::res_dungeon_pick_req request;
    request.set_base_id(dunId);
    framework::sendProto(request);
}

void ResContendManager::onGatherResRsp(const pb::res_dungeon_pick_rsp& reply) {
    // Assets and items are booked first and the gather event comes last, so its listeners find
    // both the new holdings and the dungeon's new state.
    CharacterManager::getInstance().updateRoleAssets(reply.assets());
    ItemManager::getInstance().addMultiItem(reply.items());
    initDungeonData(reply.dun_info());
    Notifier::getInstance().dispatchCmd(CmdName::RES_CT_UPDATE_GATHER);
}

void ResContendManager::reqAcquireGuard(int dunId) {
    // Emptied before the reply is back, so meanwhile getAcquireGuard finds nothing and a PUT_ON is
    // ignored.
    _acquireGuardDict.clear();
    awaitAccepted(this, &ResContendManager::onAcquireGuardRsp);
    pb::res_dungeon_idle_guards_req request;
    request.set_base_id(dunId);
    framework::sendProto(request);
}

void ResContendManager::onAcquireGuardRsp(const pb::res_dungeon_idle_guards_rsp& reply) {
    // Loaded up front because levelBonus and the formulas read the maps as they are; with an empty
    // guard list no getGuardData call would load them in time.
    parseData();
    const int dunId = reply.base_id();
    const int level = reply.lev();
    _acquireGuardDict.clear();
    _acquireGuardIdList.clear();
    // The server's placement replaces the local one, including edits not yet sent. With a base id
    // of 0 no placement is touched.
    if (dunId != 0) _putOnDict[dunId].clear();
    for (const auto& entry : reply.all_guards()) {
        const auto* type = getGuardData(entry.base_id());
        if (!type || !getUpgradeData(entry.stars())) {
            base::log::warn("ResContend >> owned guard {} at {} stars has no template or no star row: left out",
                            entry.base_id(), entry.stars());
            continue;
        }
        ResGuardData guard = *type;
        guard.stars = entry.stars();
        guard.currentExp = entry.exp();
        applyStarRow(guard);
        const auto [at, added] = _acquireGuardDict.insert_or_assign(guard.baseId, std::move(guard));
        // A repeated base id replaces the stored guard but is not listed again, so rebuildAlbum
        // gets distinct ids, as its sum requires.
        if (added) _acquireGuardIdList.push_back(entry.base_id());
        // cardAttrs looks the guard up in the owned map, so it can run only now that the entry is
        // stored.
        at->second.attrData = cardAttrs(entry.base_id()).value_or(AttrMap{});
    }
    ResContendInitGuard init{.dunId = dunId, .dunLevel = level};
    if (dunId != 0) {
        auto& placement = _putOnDict[dunId];
        // Placed guards are copies of owned ones, so the loop over the owned guards has to be
        // finished by now.
        for (const auto& entry : reply.guards()) {
            const auto* owned = getAcquireGuard(entry.base_id());
            const auto slot = TEAM_POS_FOR_BATTLE_DICT.find(entry.pos());
            if (!owned || slot == TEAM_POS_FOR_BATTLE_DICT.end()) {
                base::log::warn("ResContend >> dungeon {} places guard {} at slot {}, which is not owned or no place",
                                dunId, entry.base_id(), entry.pos());
                continue;
            }
            ResGuardData placed = *owned;
            // The reply's own level is used rather than levelOf, which falls back to 1 if the
            // dungeon's state has not come.
            placed.battleAttrData = placedAttrs(entry.base_id(), dunId, level).value_or(AttrMap{});
            placement.insert_or_assign(slot->second, std::move(placed));
        }
        updateGuardFC(dunId);
        init.addAttr = levelBonus(dunId, level);
    }
    // The placement now follows the server's, so there is nothing for reqSetGuard to send.
    _isUpdatePutOnGuard = false;
    rebuildAlbum(_acquireGuardIdList);
    auto& bus = Notifier::getInstance();
    bus.dispatchCmd(CmdName::RES_CT_INIT_GUARD, init);
    if (dunId != 0) bus.dispatchCmd(CmdName::RES_CT_UPDATE_GUARD_FC, dunId);
}

void ResContendManager::reqSetGuard(int dunId) {
    // Nothing goes out for a dungeon without a placement or without changes. A placement emptied
    // by GET_OFF does go out, as a request with no guards.
    const auto found = _putOnDict.find(dunId);
    if (found == _putOnDict.end() || !_isUpdatePutOnGuard) return;
    _isUpdatePutOnGuard = false;
    framework::awaitReply(this, &ResContendManager::onSetGuardRsp, framework::Ext::midway, framework::Refusal::toast);
    pb::res_dungeon_assign_guards_req request;
    request.set_base_id(dunId);
    for (const auto& [pos, guard] : found->second) {
        // The keys come from posList or from this map. at throws std::out_of_range for a key it
        // does not hold, so a new position in posList needs its slot there.
        const int slot = TEAM_POS_FOR_BATTLE_DICT.at(pos);
        auto& entry = *request.add_guards();
        entry.set_base_id(guard.baseId);
        entry.set_pos(slot);
        base::log::info("===========Guard {} {} at battle position {}, team slot {}", guard.baseId, guard.name, pos,
                        slot);
    }
    framework::sendProto(request);
}

void ResContendManager::onSetGuardRsp(const pb::res_dungeon_assign_guards_rsp& reply,
                                      framework::AttachedChanges& changes) {
    framework::Alert::show("Guard Set");
    // With midway the handler has to apply the attached changes itself. The event waits for them,
    // so its listeners see the state that came with the reply.
    changes.apply();
    Notifier::getInstance().dispatchCmd(CmdName::RES_CT_UPDATE_PUTON_GUARD, reply.base_id());
}

void ResContendManager::reqUpgradeGuard(int guardId) {
    awaitAccepted(this, &ResContendManager::onUpgradeGuardRsp);
    pb::res_dungeon_upgrade_req request;
    request.set_base_id(guardId);
    framework::sendProto(request);
}

void ResContendManager::onUpgradeGuardRsp(const pb::res_dungeon_upgrade_rsp& reply) {
    const int guardId = reply.guard().base_id();
    auto* guard = getAcquireGuard(guardId);
    // Both are needed: an owned entry to change and a star row for its ratios and costs.
    const bool known = guard && getUpgradeData(reply.guard().stars());
    std::optional<ResGuardData> before;
    if (known) {
        // A copy for the window's view of before and after; guard points into the owned map and
        // changes in place from here on.
        before = *guard;
        guard->stars = reply.guard().stars();
        guard->currentExp = reply.guard().exp();
        // Costs and attributes both depend on the star count, which must therefore be set first;
        // cardAttrs reads it through the owned map, from the entry that guard points to.
        applyStarRow(*guard);
        guard->attrData = cardAttrs(guardId).value_or(AttrMap{});
    } else {
        base::log::warn("ResContend >> star-up of guard {} to {} stars: not owned or no star row, nothing shown",
                        guardId, reply.guard().stars());
    }
    // Assets are taken over even for a guard that cannot be shown, and before the event, so its
    // listeners read the new amounts.
    CharacterManager::getInstance().updateRoleAssets(reply.assets());
    if (!known) return;
    Notifier::getInstance().dispatchCmd(CmdName::RES_CT_RSP_UPGRADE_GUARD, guardId);
    framework::WindowCtrl::getInstance().open(CmdName::RES_CONTEND_SG_VIEW, {.lastGd = *before, .gd = *guard});
}

void ResContendManager::reqRecord(int dunId) {
    awaitAccepted(this, &ResContendManager::onRecordRsp);
    pb::res_dungeon_combat_req request;
    request.set_base_id(dunId);
    framework::sendProto(request);
}

void ResContendManager::onRecordRsp(const pb::res_dungeon_combat_rsp& reply) {
    std::vector<ResRecordData> records;
    records.reserve(static_cast<std::size_t>(reply.combats_size()));
    for (const auto& combat : reply.combats()) {
        ResRecordData record;
        record.time = static_cast<int>(combat.time());
        record.camp = static_cast<int>(combat.side());
        record.result = combat.combat_result();
        const auto& target = combat.target();
        record.target.setBaseInfo(target.id(), target.name(), target.team_lev(), target.fc(), target.face_id(),
                                  target.rank(), target.win_num(), target.guild_name());
        record.recordKey = combat.record_key();
        record.dunId = static_cast<int>(combat.dun_base_id());
        const int amount = static_cast<int>(combat.res());
        // A combat_result of 0 turns the amount negative: 500 becomes -500. Other results keep it
        // as sent.
        record.res = record.result == 0 ? -amount : amount;
        records.push_back(std::move(record));
    }
    // The finished list replaces the old one as a whole, so records of a dungeon asked for earlier
    // do not remain.
    _recordList = std::move(records);
    Notifier::getInstance().dispatchCmd(CmdName::RES_CT_UPDATE_RECORD);
}

void ResContendManager::reqChangeDungeon(int dunId) {
    awaitAccepted(this, &ResContendManager::onChangeDungeonRsp);
    pb::res_dungeon_change_req request;
    request.set_base_id(dunId);
    framework::sendProto(request);
}

// The state is stored under the base id in the reply and announced by the same two events as a
// plain state request.
void ResContendManager::onChangeDungeonRsp(const pb::res_dungeon_change_rsp& reply) {
    initDungeonData(reply.dun_info());
}

void ResContendManager::reqAllBrifeInfo() {
    awaitAccepted(this, &ResContendManager::onAllBrifeInfoRsp);
    framework::sendProto(pb::res_dungeon_all_info_req{});
}

// Replaces the full list alone. getDungeonInfo and levelOf read the other map, so a dungeon listed
// here has no state there until initDungeonData stores one.
void ResContendManager::onAllBrifeInfoRsp(const pb::res_dungeon_all_info_rsp& reply) {
    _allDungeonInfoList.clear();
    for (const auto& info : reply.dun_infos())
        _allDungeonInfoList.push_back(makeDungeonData(info));
    Notifier::getInstance().dispatchCmd(CmdName::RES_CT_RSP_ALL_DUNGEON);
}

}  // namespace model
