/*
 * Turns the rows of the holiday table into the model's entries, festivals, reward records and
 * energy bonus. The public load runs once per reader, guarded by a flag, and hands the table to
 * the overload that walks it sheet by sheet. Reward rows become records of their kind's class and
 * are filed by kind and key, so where two rows share both, the later one stays. That makes the
 * order of the sheets part of the result.
 */
#include "model/festival/FestivalLocalReader.h"

#include "framework/FileUtils.h"
#include "framework/HelperTime.h"
#include "model/festival/FestivalDataProxy.h"
#include "model/festival/FestivalTypeItemCfg.h"
#include "model/reward/RewardLocalReader.h"
#include "tables/ziv_holiday_data.pb.h"

namespace model {

namespace {

namespace Kind = FestivalTypeItemCfg;

// A time that cannot be read becomes 0. As a start it holds nothing back; as an end it keeps the
// entry from ever running.
std::int64_t festivalTime(const std::string& text) {
    return framework::Helper::getNewTime(text).value_or(0);
}

// A reward text with its highlights; pieces that name no item (an empty text or piece, a pair that is not two
// numbers) are left out, so that every entry names an item.
RewardList festivalRewards(const std::string& text, const std::string& focus) {
    return RewardLocalReader::rewardList(text, focus);
}

}  // namespace

void FestivalLocalReader::loadInProxy() {
    // Set first: a load that stops part-way is not tried again.
    if (_loaded) return;
    _loaded = true;
    loadInProxy(framework::FileUtils::loadConfigTable<tbl::ziv_holiday_data>());
}

void FestivalLocalReader::loadInProxy(const tbl::ziv_holiday_data& table) {
    auto& festivals = FestivalDataProxy::getInstance();
    int id = 0;
    for (const auto& row : table.all_holiday_cfg_rows()) {
        FestivalMenuVo vo = FestivalDataProxy::createMenuItemVo();
        // Entry ids are counted from 1 in row order and do not come from the table, so inserting a
        // row shifts the ids of all rows after it.
        vo.id = ++id;
        vo.festival_id = row.festival_id();
        vo.act_id = row.act_id();
        vo.title = row.title();
        vo.desc = row.desc();
        vo.start_time = festivalTime(row.start_time());
        vo.end_time = festivalTime(row.end_time());
        vo.res_icon = row.res_icon();
        festivals.setMenuItemVo(vo);
        // Here id carries the kind and idx the entry id, which is what getViewSortList uses to
        // order equal places.
        festivals.addViewSort({.sort = row.view_sort(), .idx = vo.id, .festival_id = vo.festival_id, .id = vo.act_id});
    }
    for (const auto& row : table.festival_cfg_rows()) {
        FestivalVo vo = FestivalDataProxy::createFestivalVo();
        vo.festival_id = row.f_id();
        vo.res_icon = row.icon_res();
        vo.start_time = festivalTime(row.start_time());
        vo.end_time = festivalTime(row.end_time());
        festivals.setFestivalVo(vo);
    }
    auto& all = festivals.getAllRewardList();
    // Indexing creates an empty list for each of these kinds, so code that walks the whole map
    // finds them even when their sheets have no rows.
    for (const int kind : {Kind::Recharge, Kind::Enchant, Kind::Exchange, Kind::FirstCharge, Kind::Physical,
                           Kind::Recost, Kind::CirculRecharge, Kind::GemLevup})
        all[kind];
    int place = 0;
    for (const auto& row : table.charge_total_cfg_rows()) {
        auto vo = FestivalDataProxy::createRechargeItemVo();
        // Keyed by the row's place in the sheet, 1, 2, 3 and so on; the amount to reach is kept
        // separately in total.
        vo->id = ++place;
        vo->title = row.title();
        vo->total = row.charge();
        vo->rewardList = festivalRewards(row.reward(), row.focus_base_id());
        festivals.setRewardItem(Kind::Recharge, vo);
    }
    // Restarted because the enchant records live in a list of their own, whose keys also begin at
    // 1.
    place = 0;
    for (const auto& row : table.enchant_cfg_rows()) {
        auto vo = FestivalDataProxy::createEnchantItemVo();
        vo->id = ++place;
        vo->title = row.title();
        vo->enchant_lev = row.enchant_lev();
        vo->rewardList = festivalRewards(row.reward(), row.focus_base_id());
        festivals.setRewardItem(Kind::Enchant, vo);
    }
    for (const auto& row : table.exchange_cfg_rows()) {
        auto vo = FestivalDataProxy::createExchangeItemVo();
        vo->id = row.base_id();
        vo->title = row.title();
        // The cost is parsed like a reward, which gives isCanGetExchange an item and a number to
        // compare with the bag.
        vo->cost = festivalRewards(row.cost(), row.focus_base_id());
        vo->rewardList = festivalRewards(row.reward(), row.focus_base_id());
        vo->exchange_num = row.exchange_num();
        festivals.setRewardItem(Kind::Exchange, vo);
    }
    for (const auto& row : table.first_charge_cfg_rows()) {
        auto vo = FestivalDataProxy::createFirstChargeItemVo();
        vo->id = row.base_id();
        vo->title = row.title();
        vo->rewardList = festivalRewards(row.reward(), row.focus_base_id());
        festivals.setRewardItem(Kind::FirstCharge, vo);
    }
    for (const auto& row : table.view_cfg_rows()) {
        auto vo = FestivalDataProxy::createEmptyItemVo();
        vo->id = row.sort_id();
        vo->title = row.desc();
        vo->rewardList = festivalRewards(row.reward(), row.focus_base_id());
        // The row itself names the kind, so its sort_id shares the keys of that kind's other
        // records. It replaces a record loaded above under the same key, and gives way to one
        // loaded below.
        festivals.setRewardItem(row.act_id(), vo);
    }
    for (const auto& row : table.loss_gold_cfg_rows()) {
        auto vo = FestivalDataProxy::createRecostItemVo();
        // The amount is both key and threshold: a row for 500 is found under key 500 and becomes
        // claimable at 500 spent.
        vo->id = row.loss_gold();
        vo->cost = row.loss_gold();
        vo->title = row.desc();
        vo->rewardList = festivalRewards(row.reward(), row.focus_base_id());
        festivals.setRewardItem(Kind::Recost, vo);
    }
    for (const auto& row : table.for_charge_cfg_rows()) {
        auto vo = FestivalDataProxy::createCircChargeItemVo();
        // Keyed by amount as well, so each charge tier can appear only once.
        vo->id = row.charge();
        vo->charge = row.charge();
        vo->title = row.desc();
        vo->rewardList = festivalRewards(row.reward(), row.focus_base_id());
        festivals.setRewardItem(Kind::CirculRecharge, vo);
    }
    for (const auto& row : table.gem_upgrade_cfg_rows()) {
        auto vo = FestivalDataProxy::createGemLevupItemVo();
        // One record per gem: the gem's id is the key.
        vo->id = row.gem_id();
        vo->title = row.desc();
        vo->rewardList = festivalRewards(row.reward(), row.focus_base_id());
        festivals.setRewardItem(Kind::GemLevup, vo);
    }
    // The last row's bonus stands.
    for (const auto& row : table.holiday_limit_physical_cfg_rows())
        festivals.setPhysicalAddition(row.addition_phyiscal());
}

}  // namespace model
