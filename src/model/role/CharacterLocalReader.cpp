/*
 * Copies two configuration tables, row by row, into the in-memory lookups that the role and VIP
 * code read. The overload without arguments loads both tables and hands them to the second one,
 * which does the copying. The VIP part takes three passes whose order matters: the levels are
 * stored first, because the passes for view texts and gift items look a stored level up again and
 * add to it.
 */
#include "model/role/CharacterLocalReader.h"

#include "framework/FileUtils.h"
#include "model/core/VipLevelTable.h"
#include "model/role/CharacterDataProxy.h"
#include "tables/ziv_physical_data.pb.h"
#include "tables/ziv_vip_data.pb.h"

namespace model {

namespace {

// A flag column grants its privilege, with its fixed value, only when it holds 1.
void addFlag(VipLevelVo& level, int column, VipPrivilegeType type, int value) {
    if (column == 1) level.privilegeTbl[type] = VipLevelTable::createPrivilegeVo(type, value);
}

// The column's number becomes the privilege's value as it stands. A 0 is still written as an
// entry, whereas addFlag writes nothing for a 0.
void addCount(VipLevelVo& level, int column, VipPrivilegeType type) {
    level.privilegeTbl[type] = VipLevelTable::createPrivilegeVo(type, column);
}

constexpr int kThreeSweeps = 3;
constexpr int kTenSweeps = 10;

}  // namespace

void CharacterLocalReader::loadInProxy() {
    // Tested here as well as in the overload, so that a repeated call does not load both tables
    // just to drop them.
    if (_loaded) return;
    loadInProxy(framework::FileUtils::loadConfigTable<tbl::ziv_physical_data>(),
                framework::FileUtils::loadConfigTable<tbl::ziv_vip_data>());
}

void CharacterLocalReader::loadInProxy(const tbl::ziv_physical_data& physical, const tbl::ziv_vip_data& vip) {
    if (_loaded) return;
    // Both overloads share this flag: once tables have been handed in directly, a later call
    // without arguments reads no files.
    _loaded = true;
    auto& proxy = CharacterDataProxy::getInstance();
    for (const auto& row : physical.lev_physical_limit_rows()) {
        proxy.lev_physical_max[row.lev()] = row.physical();
        proxy.lev_physical_add[row.lev()] = row.add_physical();
        proxy.lev_coin_add[row.lev()] = row.add_coin();
    }
    for (const auto& row : physical.loss_gold_rows()) {
        proxy.buycout_diamon_physical[row.num()] = row.diamon_physical();
        proxy.buycout_diamon_coin[row.num()] = row.diamon_coin();
    }

    auto& levels = VipLevelTable::getInstance();
    for (const auto& row : vip.vip_privilege_rows()) {
        VipLevelVo level = VipLevelTable::createVipLevelVo();
        level.level = row.lev();
        level.expMax = row.vip_exp();
        level.giftId = row.gift_id();
        // Only a non-zero gift id gets a gift record here. It has to exist before the level is
        // stored, since the last pass appends its items to it.
        if (level.giftId != 0) level.giftVo = VipLevelTable::createVipGiftVo();
        addFlag(level, row.is_dungeon_sweep(), VipPrivilegeType::DungeonDiff2Dadius, kThreeSweeps);
        addFlag(level, row.dungeon_radius_diff1_10(), VipPrivilegeType::DungeonDiff1Dadius, kTenSweeps);
        addFlag(level, row.is_arean_reset(), VipPrivilegeType::ArenaCD, 1);
        addFlag(level, row.guild_worship3(), VipPrivilegeType::GuildWorship3, 1);
        addCount(level, row.buy_coin(), VipPrivilegeType::BuyCoin);
        addCount(level, row.buy_physical(), VipPrivilegeType::BuyPhysical);
        addCount(level, row.buy_dungeon_diff2(), VipPrivilegeType::DungeonDiff2);
        addCount(level, row.buy_dungeon_diff3(), VipPrivilegeType::DungeonDiff3);
        addCount(level, row.arena_max(), VipPrivilegeType::BuyArenaReset);
        addCount(level, row.mystery_refresh(), VipPrivilegeType::MysteryShop);
        addCount(level, row.reset_tower(), VipPrivilegeType::ResetTowerLimit);
        addCount(level, row.glory_reset(), VipPrivilegeType::ResetGloryLimit);
        addCount(level, row.worship_max(), VipPrivilegeType::GuildWorshipMax);
        addCount(level, row.donate_coin(), VipPrivilegeType::GuildDonateCoin);
        // The level is moved into the table, so the later passes must fetch it from there.
        levels.setVipLevelVo(std::move(level));
    }
    for (const auto& row : vip.vip_view_rows()) {
        // A text for a level that the first pass did not store is dropped. Several rows for one
        // level add up in table order.
        if (VipLevelVo* level = levels.getVipLevelVoById(row.lev()))
            level->viewPrivilegeTbl.push_back(row.privilege_content());
    }
    for (const auto& row : vip.vip_gift_rows()) {
        VipLevelVo* level = levels.getLevelVoByGiftId(row.gift_id());
        // Gift rows are joined by gift id, not by level. A row whose id belongs to no level, or
        // whose level has no gift record, is skipped.
        if (level == nullptr || !level->giftVo) continue;
        VipGiftItemVo item = VipLevelTable::createVipGiftItemVo();
        item.giftId = row.gift_id();
        item.baseId = row.base_id();
        item.num = row.num();
        level->giftVo->giftItemTbl.push_back(item);
    }
}

}  // namespace model
