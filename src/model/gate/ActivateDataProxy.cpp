/*
 * Keeps one record per gated feature, keyed by feature id, and answers from it whether the feature
 * opens and whether its badge is pending. The server's list raises the two flags, and the badge
 * queries combine them: unlocked and not yet seen. Seeing a badge sets the second flag, tells the
 * server and hides the mark. Features and badges have separate ids, so each record can be looked
 * up by either.
 */
#include "model/gate/ActivateDataProxy.h"

#include <algorithm>

#include "framework/Log.h"
#include "framework/Notifier.h"
#include "model/gate/ActivateCfg.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterNetTask.h"
#include "model/role/RoleKeys.h"

namespace model {

namespace {

constexpr int kForgeBadges[] = {NewImgEnum::forge_enchant, NewImgEnum::forge_gem, NewImgEnum::forge_identity,
                                NewImgEnum::forge_upgrade};
constexpr int kDungeonBadges[] = {NewImgEnum::dungeon_diff2, NewImgEnum::dungeon_diff3};

}  // namespace

bool ActivateDataProxy::isCanOpen(int featureId, const base::Callback<void()>& onOpen, bool showAlert) {
    ActivateEventVo* record = getEventVoById(featureId);
    if (record == nullptr) return false;
    // An unlocked feature skips its conditions and stays open even if one no longer holds.
    // Otherwise the loop stops at the first unmet condition, so one call toasts at most once.
    // Passing does not set hasExecute.
    if (record->hasExecute != 1) {
        for (const auto& cond : record->condTbl)
            if (!cond.hasBeDone(showAlert)) return false;
    }
    onOpen();
    return true;
}

// The list mixes feature ids and badge ids. The first pass must finish before the second, which
// marks badges only on unlocked features. For a record with id 10004 and badge 7, the list {10004}
// leaves the badge pending and {10004, 7} marks it seen. Flags are only raised here: an id absent
// from a later list keeps its flag.
void ActivateDataProxy::setHadBeenDoneList(const std::vector<int>& list) {
    for (const int id : list) {
        framework::cclog("Activated ID %d", id);
        if (ActivateEventVo* record = getEventVoById(id)) record->hasExecute = 1;
    }
    for (auto& [id, record] : voEventList) {
        if (record.hasExecute == 1 && std::find(list.begin(), list.end(), record.newViewId) != list.end())
            record.hasViewNew = 1;
    }
    checkShowNewsImg();
}

void ActivateDataProxy::checkShowNewsImg() {
    auto& bus = framework::Notifier::getInstance();
    for (const auto& [id, record] : voEventList)
        if (record.hasExecute == 1 && record.hasViewNew != 1)
            bus.dispatchCmd(CmdName::MAIN_SHOW_NEWS_IMG, record.newViewId);
}

void ActivateDataProxy::setEventVoDoneViewNew(int badgeId) {
    ActivateEventVo* record = getEventVoByViewNewId(badgeId);
    // A badge already seen returns here, so a repeated call sends no second request and raises no
    // second event.
    if (record == nullptr || record->hasViewNew == 1) return;
    record->hasViewNew = 1;
    CharacterNetTask::getInstance().requestRoleActivate(badgeId);
    framework::Notifier::getInstance().dispatchCmd(CmdName::MAIN_HIDE_NEWS_IMG, badgeId);
}

// The map is keyed by feature id, so this is a scan; if records share a badge, the one with the
// lowest feature id is returned.
ActivateEventVo* ActivateDataProxy::getEventVoByViewNewId(int badgeId) {
    for (auto& [id, record] : voEventList)
        if (record.newViewId == badgeId) return &record;
    return nullptr;
}

ActivateEventVo* ActivateDataProxy::getEventVoById(int featureId) {
    const auto found = voEventList.find(featureId);
    return found == voEventList.end() ? nullptr : &found->second;
}

void ActivateDataProxy::setEventVo(ActivateEventVo record) {
    const int id = record.id;
    // A record already held under this id is replaced whole, its two flags and condition marks
    // included.
    voEventList.insert_or_assign(id, std::move(record));
}

void ActivateDataProxy::cleanCond() {
    for (auto& [id, record] : voEventList)
        if (record.hasExecute != 1) record.clearCondDone();
}

bool ActivateDataProxy::isBadgePending(int badgeId) {
    const ActivateEventVo* record = getEventVoByViewNewId(badgeId);
    return record != nullptr && record->hasExecute == 1 && record->hasViewNew != 1;
}

void ActivateDataProxy::showForgeNewImg(const base::Callback<void(int)>& fn) {
    for (const int badge : kForgeBadges)
        if (isBadgePending(badge)) fn(badge);
}

void ActivateDataProxy::showDungeonNewImg(const base::Callback<void(int)>& fn) {
    for (const int badge : kDungeonBadges)
        if (isBadgePending(badge)) fn(badge);
}

void ActivateDataProxy::showSecretNewImg(const base::Callback<void(int)>& fn) {
    for (const int badge : {NewImgEnum::secret_diff1, NewImgEnum::secret_diff2})
        if (isBadgePending(badge)) fn(badge);
}

bool ActivateDataProxy::isCanHideForgetNew() {
    // Also true when no record carries these badges, since an unknown badge is not pending.
    return std::none_of(std::begin(kForgeBadges), std::end(kForgeBadges),
                        [this](int badge) { return isBadgePending(badge); });
}

bool ActivateDataProxy::isCanHideDungeonNew() {
    return std::none_of(std::begin(kDungeonBadges), std::end(kDungeonBadges),
                        [this](int badge) { return isBadgePending(badge); });
}

// Asks the gate without toasts, as the player has not tapped anything. With only appraising and
// advancing closed the result is {2, 5}; tab 1 is never listed.
std::vector<int> ActivateDataProxy::getForgeHideTbl() {
    std::vector<int> hidden;
    const std::pair<int, int> tabs[] = {
        {ActivateCfg::Authenticate, 2}, {ActivateCfg::Enchant, 3}, {ActivateCfg::Inlay, 4}, {ActivateCfg::Upgrade, 5}};
    for (const auto& [feature, tab] : tabs)
        if (!isCanOpen(feature, {}, false)) hidden.push_back(tab);
    return hidden;
}

}  // namespace model
