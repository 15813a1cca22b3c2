/*
 * Holds the holiday entries, festivals and reward records in memory and works out from them what
 * runs and what can be claimed. A server list enters through makeFestivalInfos, which writes each
 * named entry's rewardInfos; the claim tests then compare that progress with the records shared by
 * the entry's kind. The icon and red-dot passes run last, since they read the finished state and
 * send HUD events from it. Entries must be stored before progress is applied, because progress for
 * an unknown festival and kind is dropped. Whether something runs is judged by the server's clock.
 */
#include "model/festival/FestivalDataProxy.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/HelperTime.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "model/festival/FestivalLocalReader.h"
#include "model/festival/FestivalTypeItemCfg.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterCfg.h"
#include "model/role/RoleKeys.h"

namespace model {

namespace {

namespace Kind = FestivalTypeItemCfg;

std::int64_t festivalNow() {
    return framework::ServerTimerManager::getInstance().getCurTime();
}

// The start belongs to the window and the end does not: with start 100 and end 200, a clock at 100
// runs and one at 200 no longer does. An end of 0, which the table reader stores for a time it
// could not read, therefore never runs.
bool festivalRunning(std::int64_t start, std::int64_t end) {
    const auto now = festivalNow();
    return start <= now && now < end;
}

// The separator keeps different pairs apart: 1 and 12 give "1_12", 11 and 2 give "11_2", while
// plain joining would give "112" for both. Storing and looking up both go through here, so the
// format can change in this one place.
std::string festivalDicKey(int festivalId, int kindId) {
    return base::formatText("%d_%d", festivalId, kindId);
}

void festivalTip(const framework::Event<std::string>& event) {
    framework::Notifier::getInstance().dispatchCmd(event, std::string(NewTipsEnum::festival));
}

bool festivalHas(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// A kind's records of one class; records of another class under that kind (a view-sheet row) are passed over.
template <class Record, class Test>
bool festivalAnyRecord(const FestivalDataProxy::RewardRecords& records, Test test) {
    return std::ranges::any_of(records, [&test](const auto& entry) {
        // A pointer cast yields null instead of throwing, also for an empty pointer, so the test
        // gets only records whose class has the fields it reads.
        const auto* record = dynamic_cast<const Record*>(entry.second.get());
        return record != nullptr && test(*record);
    });
}

}  // namespace

FestivalDataProxy::FestivalDataProxy() = default;
FestivalDataProxy::~FestivalDataProxy() = default;

// Both menu maps own the entries jointly, so an entry is released only once both are cleared. Raw
// pointers from the entry getters must not be kept across this call.
void FestivalDataProxy::destoryInstance() {
    viewSortList.clear();
    menuItemVoList.clear();
    menuItemVoDic.clear();
    festivalVoList.clear();
    allRewardList.clear();
    curTipsTarget.clear();
    curIconsTarget.clear();
    physical_addition = 0;
    festival_infos.reset();
    curShowViewKey.reset();
}

// The flag tells whether the entry runs; the text is a countdown only when it is true. The lookup
// merely checks that the model knows this id, while the times compared are those of the object
// itself. As in festivalRunning, the end moment already counts as expired.
std::pair<std::string, bool> FestivalMenuVo::getLeftTime() const {
    if (!FestivalDataProxy::getInstance().getMenuItemVoById(id)) return {"", false};
    const auto now = festivalNow();
    if (now < start_time) return {"未开始", false};
    if (now >= end_time) return {"已过期", false};
    return {framework::Helper::getChCoutStringTime(std::max<std::int64_t>(0, end_time - now)), true};
}

// Tests the festival's own window, which is stored apart from the windows of its entries;
// isValidFestival tests the latter.
bool FestivalVo::isVaild() const {
    return festivalRunning(start_time, end_time);
}

// The create methods for reward records return a new object that the model does not know yet; it
// joins a list only through setRewardItem. The concrete class matters, because the claim tests
// pick their records by it.
std::shared_ptr<FestivalRechargeItemVo> FestivalDataProxy::createRechargeItemVo() {
    return std::make_shared<FestivalRechargeItemVo>();
}
std::shared_ptr<FestivalEnchantItemVo> FestivalDataProxy::createEnchantItemVo() {
    return std::make_shared<FestivalEnchantItemVo>();
}
std::shared_ptr<FestivalExchangeItemVo> FestivalDataProxy::createExchangeItemVo() {
    return std::make_shared<FestivalExchangeItemVo>();
}
std::shared_ptr<FestivalFirstChargeItemVo> FestivalDataProxy::createFirstChargeItemVo() {
    return std::make_shared<FestivalFirstChargeItemVo>();
}
std::shared_ptr<FestivalRecostItemVo> FestivalDataProxy::createRecostItemVo() {
    return std::make_shared<FestivalRecostItemVo>();
}
std::shared_ptr<FestivalCircChargeItemVo> FestivalDataProxy::createCircChargeItemVo() {
    return std::make_shared<FestivalCircChargeItemVo>();
}
std::shared_ptr<FestivalGemLevupItemVo> FestivalDataProxy::createGemLevupItemVo() {
    return std::make_shared<FestivalGemLevupItemVo>();
}
std::shared_ptr<FestivalEmptyItemVo> FestivalDataProxy::createEmptyItemVo() {
    return std::make_shared<FestivalEmptyItemVo>();
}

void FestivalDataProxy::setMenuItemVo(const FestivalMenuVo& vo) {
    // One copy goes into both maps, so progress written through the festival-and-kind lookup is
    // also seen by the claim tests, which look up by id. Two separate copies would drift apart.
    auto entry = std::make_shared<FestivalMenuVo>(vo);
    menuItemVoList[vo.id] = entry;
    menuItemVoDic[festivalDicKey(vo.festival_id, vo.act_id)] = entry;
}

// The pointer is borrowed from the model, and null means that the id has no entry.
FestivalMenuVo* FestivalDataProxy::getMenuItemVoById(int id) {
    const auto it = menuItemVoList.find(id);
    return it == menuItemVoList.end() ? nullptr : it->second.get();
}

FestivalMenuVo* FestivalDataProxy::getMenuItemVoByActId(int festivalId, int kindId) {
    const auto it = menuItemVoDic.find(festivalDicKey(festivalId, kindId));
    return it == menuItemVoDic.end() ? nullptr : it->second.get();
}

std::vector<FestivalMenuVo*> FestivalDataProxy::getMenuListByFestivalId(int festivalId) {
    std::vector<FestivalMenuVo*> list;
    for (const auto& [id, entry] : menuItemVoList)
        if (entry->festival_id == festivalId) list.push_back(entry.get());
    return list;
}

std::vector<FestivalViewSort> FestivalDataProxy::getViewSortList(int festivalId) {
    std::vector<FestivalViewSort> list;
    std::ranges::copy_if(viewSortList, std::back_inserter(list),
                         [festivalId](const auto& entry) { return entry.festival_id == festivalId; });
    // The sort works on a copy, so the stored list keeps its insertion order. Written as (sort,
    // idx), the entries (2,1), (1,5), (1,3) come out as (1,3), (1,5), (2,1). The tie-break on idx
    // is needed because this sort does not keep equal elements in their former order.
    std::ranges::sort(list, [](const FestivalViewSort& a, const FestivalViewSort& b) {
        return a.sort != b.sort ? a.sort < b.sort : a.idx < b.idx;
    });
    return list;
}

const FestivalDataProxy::RewardRecords& FestivalDataProxy::getRewardListById(int kindId) const {
    // The result is a reference, so the empty list must outlive the call. Searching with find also
    // keeps a mere question from adding the kind to the map.
    static const RewardRecords kNone;
    const auto it = allRewardList.find(kindId);
    return it == allRewardList.end() ? kNone : it->second;
}

FestivalRewardPtr FestivalDataProxy::getRewardListItemById(int kindId, int key) const {
    const auto& records = getRewardListById(kindId);
    const auto it = records.find(key);
    return it == records.end() ? nullptr : it->second;
}

void FestivalDataProxy::setRewardItem(int kindId, FestivalRewardPtr record) {
    auto& records = allRewardList[kindId];
    // The id becomes the map key here, so it has to be filled in before the call, and the record
    // must not be null. Changing the id afterwards does not move the record.
    const int key = record->id;
    records[key] = std::move(record);
}

// --- claim tests ------------------------------------------------------------------------------------------------

bool FestivalDataProxy::isCanGetFirstCharge(int id) {
    const auto* entry = getMenuItemVoById(id);
    return entry != nullptr && entry->rewardInfos.is_charge == 1;
}

// A tier is claimable once the total reaches it and it is not among the claimed ones. With 500
// charged and tier 100 claimed, tiers 100, 300 and 1000 give true because of 300: 100 is finished
// and 1000 is not reached.
bool FestivalDataProxy::isCanGetRecharge(int id) {
    const auto* entry = getMenuItemVoById(id);
    if (!entry) return false;
    const auto& infos = entry->rewardInfos;
    return festivalAnyRecord<FestivalRechargeItemVo>(getRewardListById(Kind::Recharge), [&infos](const auto& vo) {
        return vo.total <= infos.total_charge && !festivalHas(infos.finish_total_charge, vo.total);
    });
}

bool FestivalDataProxy::isCanGetCircRecharge(int id) {
    const auto* entry = getMenuItemVoById(id);
    if (!entry) return false;
    // This is the charge left after earlier claims were deducted, so no list of claimed tiers is
    // consulted: a tier can be claimed again whenever the remainder covers it.
    const int held = entry->rewardInfos.circle_charge;
    return festivalAnyRecord<FestivalCircChargeItemVo>(getRewardListById(Kind::CirculRecharge),
                                                       [held](const auto& vo) { return vo.charge <= held; });
}

bool FestivalDataProxy::isCanGetRecost(int id) {
    const auto* entry = getMenuItemVoById(id);
    if (!entry) return false;
    const auto& infos = entry->rewardInfos;
    // Same rule as for the charge tiers, but on gold spent: the amount itself identifies a claimed
    // tier in total_cost_arr.
    return festivalAnyRecord<FestivalRecostItemVo>(getRewardListById(Kind::Recost), [&infos](const auto& vo) {
        return vo.cost <= infos.total_cost && !festivalHas(infos.total_cost_arr, vo.cost);
    });
}

bool FestivalDataProxy::isCanGetEnchant(int id) {
    const auto* entry = getMenuItemVoById(id);
    if (!entry) return false;
    // The waiting counts come from the server's progress, so the kind's records are not needed
    // here.
    return std::ranges::any_of(entry->rewardInfos.enchant, [](const auto& waiting) { return waiting.num > 0; });
}

bool FestivalDataProxy::isCanGetExchange(int id) {
    const auto* entry = getMenuItemVoById(id);
    if (!entry) return false;
    const int made = entry->rewardInfos.exchange_num;
    const auto& bag = ItemManager::getInstance();
    return festivalAnyRecord<FestivalExchangeItemVo>(getRewardListById(Kind::Exchange), [made, &bag](const auto& vo) {
        // The limit is compared with the entry's one exchange count. The test for an empty cost
        // must stay ahead of the next line, since front() on an empty list is undefined.
        if (vo.exchange_num <= made || vo.cost.empty()) return false;
        return bag.getQuantityByBaseId(vo.cost.front().base_id) >= vo.cost.front().num;
    });
}

bool FestivalDataProxy::isCanGet(int id) {
    const auto* entry = getMenuItemVoById(id);
    if (!entry) return false;
    // The kind is taken from the entry, while the tests receive the entry id. None of them looks
    // at the time window, so a caller that cares whether the entry still runs has to ask
    // isValidFestival as well.
    switch (entry->act_id) {
        case Kind::FirstCharge:
            return isCanGetFirstCharge(id);
        case Kind::Recharge:
            return isCanGetRecharge(id);
        case Kind::CirculRecharge:
            return isCanGetCircRecharge(id);
        case Kind::Recost:
            return isCanGetRecost(id);
        case Kind::Enchant:
            return isCanGetEnchant(id);
        case Kind::Exchange:
            return isCanGetExchange(id);
        default:
            return false;
    }
}

bool FestivalDataProxy::isValidFestival(int id) {
    const auto* entry = getMenuItemVoById(id);
    return entry != nullptr && festivalRunning(entry->start_time, entry->end_time);
}

// --- icon and red dot -------------------------------------------------------------------------------------------

void FestivalDataProxy::isShowFestivalIcon() {
    curIconsTarget.clear();
    for (const auto& [festivalId, festival] : festivalVoList) {
        const auto entries = getMenuListByFestivalId(festivalId);
        // Counts entries outside their window, so one that has not started yet counts like one
        // that is over. Of three entries, a count of 3 marks the festival and a count of 2 does
        // not; a festival without entries compares 0 with 0 and is marked.
        const auto ended = std::ranges::count_if(entries, [this](const auto* e) { return !isValidFestival(e->id); });
        if (ended == static_cast<std::ptrdiff_t>(entries.size())) curIconsTarget[festivalId] = 1;
    }
    festivalTip(curIconsTarget.empty() ? CmdName::MAIN_SHOW_NEWS_ICON : CmdName::MAIN_HIDE_NEWS_ICON);
}

void FestivalDataProxy::isShowNewsTips() {
    curTipsTarget.clear();
    for (const auto& [festivalId, festival] : festivalVoList) {
        // Unlike the icon map, this one gets a key for every festival, 0 meaning nothing to claim.
        // The first claimable entry settles it, hence the break below.
        curTipsTarget[festivalId] = 0;
        for (const auto* entry : getMenuListByFestivalId(festivalId)) {
            if (!isCanGet(entry->id)) continue;
            curTipsTarget[festivalId] = 1;
            break;
        }
    }
    // Which festival is marked is read from getCurTipsTarget().
    festivalTip(CmdName::MAIN_HIDE_NEWS_TIP);
    festivalTip(CmdName::MAIN_SHOW_NEWS_TIP);
}

// --- progress ---------------------------------------------------------------------------------------------------

void FestivalDataProxy::saveRewardInfo(const HolidayList& holidays) {
    // The table comes first so that the entries exist when the kept list is applied. The list is
    // only stored here; delayExcFestivalInfos writes it into the entries.
    FestivalLocalReader::getInstance().loadInProxy();
    festival_infos = holidays;
}

void FestivalDataProxy::delayExcFestivalInfos() {
    // The kept list stays after use, so another call writes the same progress again over later
    // changes.
    if (festival_infos) makeFestivalInfos(*festival_infos);
}

void FestivalDataProxy::makeFestivalInfos(const HolidayList& holidays) {
    for (const auto& holiday : holidays) {
        for (const auto& son : holiday.son()) {
            auto* entry = getMenuItemVoByActId(holiday.holiday_id(), son.son_id());
            if (!entry) continue;
            // Starting from a fresh object and replacing the old one whole keeps the claimed and
            // waiting lists from growing with every reply.
            FestivalRewardInfos infos;
            infos.total_charge = son.total_charge();
            infos.is_charge = son.is_charge();
            for (const auto& claimed : son.finish_total_charge())
                infos.finish_total_charge.push_back(claimed.charge());
            for (const auto& waiting : son.enchant())
                infos.enchant.push_back({.lev = waiting.enchant_lev(), .num = waiting.enchant_num()});
            infos.total_cost = son.loss_gold();
            // Charged gold minus the gold already used up by claims: 700 charged and 500 used
            // leave 200, which isCanGetCircRecharge compares with the tiers.
            infos.circle_charge = son.for_charge() - son.for_charge_finish_gold();
            for (const auto& claimed : son.loss_gold_reward())
                infos.total_cost_arr.push_back(claimed.gold());
            infos.exchange_num = son.exchange_num();
            entry->rewardInfos = std::move(infos);
        }
    }
    // Both passes must follow the loops, as the red dot is worked out from the progress just
    // written.
    isShowFestivalIcon();
    isShowNewsTips();
}

// --- energy bonus -----------------------------------------------------------------------------------------------

bool FestivalDataProxy::anyPhysicalRunning() {
    // Entries of all festivals are searched and one running is enough, so two at the same time
    // still add the bonus once: base 60 with an addition of 20 gives 80.
    return std::ranges::any_of(menuItemVoList, [this](const auto& entry) {
        return entry.second->act_id == Kind::Physical && isValidFestival(entry.first);
    });
}

int FestivalDataProxy::getFestivalGetPhysicalAddition(int base) {
    return anyPhysicalRunning() ? base + physical_addition : base;
}

std::string FestivalDataProxy::getFestivalGetPhysicalDesc(const std::string& text, int base) {
    if (!anyPhysicalRunning()) return text;
    static constexpr std::string_view kSixty = "60点";
    const std::string boosted = std::to_string(base + physical_addition) + "点";
    std::string out;
    std::size_t from = 0;
    for (auto at = text.find(kSixty); at != std::string::npos; at = text.find(kSixty, from)) {
        out.append(text, from, at - from);
        out += boosted;
        // The search goes on behind the match in the source text, never in the output. With an
        // addition of 0 the replacement can equal the searched text, and this step still
        // guarantees an end. The size is in bytes, as are the positions from find.
        from = at + kSixty.size();
    }
    // Appends what follows the last match, or the whole text when there was none.
    out.append(text, from);
    return out;
}

}  // namespace model
