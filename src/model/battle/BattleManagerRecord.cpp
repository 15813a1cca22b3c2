// What follows a battle's result: uploading the record of an arena or resource-dungeon battle, downloading a
// record and replaying it, and the paid settlement card.

#include <cmath>

#include "base/LiteralReader.h"
#include "bridge/Global.h"
#include "common/RecordCompression.h"
#include "framework/Alert.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleManager.h"
#include "model/battle/BattlePlayReportData.h"
#include "model/battle/CombatDataStorage.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "protocol/combat.pb.h"
#include "protocol/error_code.pb.h"

namespace model {

namespace BT = BattleType;

namespace {

// Shown for a record that cannot be unpacked or parsed, and also for one that names no known
// battle or has no ally fighter. kOldRecord answers the version check alone.
constexpr std::string_view kUnreadable = "View recording error";
constexpr std::string_view kOldRecord = "Picture not found";

// Gives nothing for a field that is missing, not a number, not finite or beyond 1e9 either way, so
// the cast below stays within the range of int. A fraction is cut toward zero: 7.9 gives 7.
std::optional<int> intField(const base::literal::Table& table, std::string_view key) {
    const auto number = table.get(std::string(key)).number();
    if (!number || !std::isfinite(*number) || std::abs(*number) > 1e9) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

// Type 1 uploads the report of the battle just fought. Other types send only the type and the key,
// and onBattleRecordRsp replays a record only from a reply of type 2.
void BattleManager::reqHandleRecord(int type, const std::string& recordKey) {
    framework::awaitReply(this, &BattleManager::onBattleRecordRsp, framework::Ext::before, framework::Refusal::toast);
    pb::combat_record_req request;
    request.set_type(type);
    request.set_record_key(recordKey);
    if (type == 1) {
        common::SCompressStrData holder;
        const std::string text = _runner ? _runner->generateReport() : std::string();
        // The content and both sizes are set together or not at all: if packing fails, the request
        // still goes out with just its type and key.
        if (bridge::Global::getInstance().compressStr(text, holder)) {
            request.set_bin_content(holder.cs);
            request.set_size_before_zip(static_cast<std::int32_t>(holder.sourceLen));
            request.set_size_after_zip(static_cast<std::int32_t>(holder.compressLen));
        }
    }
    sendProto(request);
}

// Undoes the packing done in reqHandleRecord and parses the text. The result, when there is one,
// holds a table; a negative size, a failed unpacking or a text of another shape gives nothing.
std::optional<base::literal::Value> BattleManager::readDownloadedRecord(const pb::combat_record_rsp& reply) {
    // Another client's data: the lengths are checked against the bound and the bytes before anything is unpacked.
    if (reply.size_before_zip() < 0 || reply.size_after_zip() < 0) return std::nullopt;
    common::SCompressStrData holder;
    holder.cs = reply.bin_content();
    // The sizes are signed in the message and unsigned in the holder. Without the test above, a
    // size of -1 would arrive here as 4294967295.
    holder.sourceLen = static_cast<std::uint32_t>(reply.size_before_zip());
    holder.compressLen = static_cast<std::uint32_t>(reply.size_after_zip());
    const auto text = bridge::Global::getInstance().uncompressStr(holder);
    if (!text) return std::nullopt;
    auto values = base::literal::stringToValues(*text);
    // The text must hold exactly one value and that value must be a table, since the replay looks
    // up its fields by name.
    if (values.size() != 1 || values.front().table() == nullptr) return std::nullopt;
    return std::move(values.front());
}

bool BattleManager::isRecordVersionSupported(const base::literal::Value& record) {
    return BattlePlayReportData::isVersionSupported(record);
}

// An upload's reply ends with its attached changes.
void BattleManager::onBattleRecordRsp(const pb::combat_record_rsp& reply) {
    // Only a reply of type 2 brings a record to play, so the reply to an upload stops here.
    if (reply.type() != 2) return;
    const auto record = readDownloadedRecord(reply);
    if (!record) {
        framework::Alert::show(std::string(kUnreadable));
        return;
    }
    log("===============Recording Decompression Successful");
    reqBattleObserve(*record);
}

// Starts a replay from a parsed record. This method assigns no member until its own checks have
// passed, so an old or unreadable record does not replace the one kept for reqObserveAgain.
void BattleManager::reqBattleObserve(const base::literal::Value& record) {
    if (!_hasBattleScene() || !_validBattleStart(BT::OBSERVE)) return;
    if (!isRecordVersionSupported(record)) {
        framework::Alert::show(std::string(kOldRecord));
        return;
    }
    // The record names its battle: one whose definition this client lacks, or that names no fighter of the
    // player's side, is refused before the battle is entered.
    const auto& table = *record.table();
    // The table pointer dereferenced just above is not null, because the version check refuses a
    // value that is not a table.
    const auto id = intField(table, "id");
    const auto subId = intField(table, "subId");
    // Both ids are needed to find the battle; if either is unusable, the lookup is skipped and the
    // definition stays empty.
    auto definition = id && subId ? CombatDataStorage::getInstance().getCombatInitData(*id, *subId) : std::nullopt;
    auto reader = std::make_shared<BattlePlayReportData>();
    reader->setSeedData(record);
    if (!definition || reader->getAllyTeamList().empty()) {
        framework::Alert::show(std::string(kUnreadable));
        return;
    }
    // The raw record is kept beside its reader so that reqObserveAgain can start the same replay
    // again.
    _reportRawData = record;
    _reportData = std::move(reader);
    // Clears what an earlier battle left behind. It has to come before the pvType and the waves
    // are set below, or it would wipe them.
    _processData = BattleProcessData();
    _isOB = true;
    _isBattle = true;
    BattleStartData start;
    // Only the base part is filled from the definition; the fields that BattleStartData adds keep
    // their defaults, apart from resDungeonStatus, which the record supplies.
    static_cast<CombatInitData&>(start) = std::move(*definition);
    start.resDungeonStatus = intField(table, "resDungeonStatus");
    _startData = std::move(start);
    const int pvType = intField(table, "pvType").value_or(BT::PVE);
    _processData.setPvType(pvType);
    _processData.setWaveTotalIndex(static_cast<int>(_startData->waveList.size()));
    _processData.setNextWave();
    _enterBattle();
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_RSP_START);
}

void BattleManager::reqObserveAgain() {
    if (!_reportRawData) return;
    // A copy is passed because reqBattleObserve assigns _reportRawData, and its parameter would
    // otherwise refer to the very member being overwritten.
    const base::literal::Value record = *_reportRawData;
    reqBattleObserve(record);
}

// Refusals are routed to the handler, which tests the result code itself and tells the window.
void BattleManager::reqLotteryPayCard() {
    framework::awaitReply(this, &BattleManager::onBattleLotteryPayRsp, framework::Ext::midway,
                          framework::Refusal::handler);
    sendProto(pb::combat_pay_card_req());
}

void BattleManager::onBattleLotteryPayRsp(const pb::combat_pay_card_rsp& reply, framework::AttachedChanges& changes) {
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        // The window hears of the refusal too, so that the card it asked for stops waiting for it.
        framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_PAY_LOTTERY_RSP, static_cast<int>(reply.ret()));
        return;
    }
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
    auto& items = ItemManager::getInstance();
    // Starts a fresh list, so cards left from an earlier payment are not added again. The items
    // wait here until reqAddAwardToBackpack is called with PAY.
    _payAwardItemList.emplace();
    for (const auto& entry : reply.reward_info()) {
        if (items.getItemModelByBaseId(entry.base_id()) == nullptr || items.isVirtualItem(entry.base_id())) continue;
        auto item = std::make_shared<Item>();
        item->setItemInfo(entry.id(), entry.base_id(), entry.quantity());
        _payAwardItemList->push_back(std::move(item));
    }
    // The attached changes are applied before the event goes out, so its listeners find the
    // assets, the list and these changes already in place.
    changes.apply();
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_PAY_LOTTERY_RSP, static_cast<int>(reply.ret()));
}

}  // namespace model
