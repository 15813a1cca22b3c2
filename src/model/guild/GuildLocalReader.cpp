/*
 * Copies the rows of one config table into the GuildDataProxy singleton, either through a setter
 * call per row or by writing into an object that the proxy hands out by reference. Control enters
 * at loadInProxy, which lets the load happen once and passes the table to readTable, where all the
 * copying is done. Columns that hold numbers or lists as text go through the small helpers first,
 * which yield zeros or skip malformed pairs instead of failing. Boss health is not in the table
 * but is looked up in MonsterManager during the read.
 */
#include "model/guild/GuildLocalReader.h"

#include <algorithm>
#include <charconv>

#include "base/LiteralReader.h"
#include "base/LiteralTable.h"
#include "common/hero/HeroAttrRules.h"
#include "framework/FileUtils.h"
#include "model/battle/MonsterManager.h"
#include "model/core/AttrHelper.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/OrganizCfg.h"
#include "tables/ziv_guild_data.pb.h"

namespace model {

namespace {

// A number written as text; 0 for an empty or wrong cell.
double guildCellNumber(const std::string& text) {
    // from_chars leaves value untouched when it cannot parse, so this start value is the result
    // for a bad cell. It reads the longest numeric prefix: "12x" gives 12, while a leading space
    // or plus sign gives 0.
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

int guildCellInt(const std::string& text) {
    // The cast drops the fraction toward zero, so "3.9" gives 3.
    return static_cast<int>(guildCellNumber(text));
}

// Empty parts are kept: "a,,b" gives three parts, "a," gives two with the last one empty, and an
// empty text gives one empty part, never an empty vector.
std::vector<std::string> splitGuildCell(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Pairs are split by commas and their two halves by a semicolon: "101;5,102;1" gives item 101 five
// times and item 102 once. A pair without exactly two halves is skipped and the rest are kept.
std::vector<GuildRankReward> rankRewardsOf(const std::string& text) {
    std::vector<GuildRankReward> rewards;
    if (text.empty()) return rewards;
    for (const auto& pair : splitGuildCell(text, ',')) {
        const auto parts = splitGuildCell(pair, ';');
        if (parts.size() != 2) continue;
        rewards.push_back({guildCellInt(parts[0]), guildCellInt(parts[1])});
    }
    return rewards;
}

// Gives 0 both when the monster has no attributes and when they lack an hp entry.
double bossFullHp(int baseId) {
    const auto* attrs = MonsterManager::getInstance().getBaseAttr(baseId);
    if (attrs == nullptr) return 0;
    const auto it = attrs->find(AttrHelper::hp);
    return it == attrs->end() ? 0 : it->second;
}

}  // namespace

void GuildLocalReader::loadInProxy() {
    if (_loaded) return;
    // Set before the read, so a read that throws is not tried again by a later call.
    _loaded = true;
    readTable(framework::FileUtils::loadConfigTable<tbl::ziv_guild_data>());
}

void GuildLocalReader::readTable(const tbl::ziv_guild_data& table) {
    auto& proxy = GuildDataProxy::getInstance();
    auto& worship = proxy.getWorshipChoiceVo();
    for (const auto& row : table.config_data_rows()) {
        // Rows of other worship types are ignored, and a second row of the same type overwrites
        // the first.
        if (row.worship_type() == WorshipType::Free) {
            worship.free_physical = row.physical();
            worship.free_cost = row.cost();
        } else if (row.worship_type() == WorshipType::Coin) {
            worship.coin_physical = row.physical();
            worship.coin_cost = row.cost();
        } else if (row.worship_type() == WorshipType::Diamon) {
            worship.diamon_physical = row.physical();
            worship.diamon_cost = row.cost();
        }
    }
    for (const auto& row : table.guild_icon_rows())
        proxy.setIconVo({row.id(), row.res_id(), row.bg_id()});
    for (const auto& row : table.lev_add_loss_rows())
        proxy.setLevupCostVo({row.lev(), row.coin()});
    for (const auto& row : table.mail_loss_rows())
        proxy.setMailCostVo({row.cout(), row.cost()});
    for (const auto& row : table.guild_lev_update_rows())
        proxy.setLevLimitVo({row.lev(), row.people(), row.today_limit_donate()});
    auto& donate = proxy.getDonatePanelVo();
    // All rows write the same four fields, so the last one wins; with no rows the store keeps what
    // it had.
    for (const auto& row : table.contribute_loss_rows()) {
        donate.initCoin = row.init_donate();
        donate.coinAdd = row.coin_add();
        donate.donateMeAdd = row.donate_me_add();
        donate.donateGuildAdd = row.donate_guild_add();
    }
    for (const auto& row : table.contribute_gold_loss_rows())
        proxy.setDiamonDonateCostVo({row.cout(), row.cost(), row.donate()});
    for (const auto& row : table.quick_join_rows())
        proxy.setQuickJoinVo({.lev = row.lev(), .id = row.guild_type()});
    // One row feeds two records, the passive skill and the skill's description, both with the same
    // id and level.
    for (const auto& row : table.guild_pas_skill_rows()) {
        SkillPassiveVO passive;
        passive.id = guildCellInt(row.id());
        passive.level = guildCellInt(row.lev());
        passive.heroLevel = guildCellInt(row.hero_lev());
        passive.upgradeCostGold = guildCellNumber(row.cost_gold());
        passive.attrs = common::hero::guildSkillBonus(row);
        passive.name = row.name();
        passive.desc = row.desc();
        passive.scriptId = guildCellInt(row.script_id());
        // Script id 0, which an empty cell also gives, means no script, so the arguments are not
        // even parsed. Text that does not parse to a table adds none.
        if (passive.scriptId != 0) {
            // The arguments are a literal list, read as data and never run.
            if (const auto args = base::literal::stringToTable(row.script_args())) {
                if (const auto* list = args->table()) {
                    for (auto& arg : list->sequence())
                        passive.addScriptArg(std::move(arg));
                }
            }
        }
        proxy.setSkillPassiveVo(std::move(passive));
        // Filled from the row again, since passive has been moved from by now.
        GuildSkillVo skill;
        skill.id = guildCellInt(row.id());
        skill.lev = guildCellInt(row.lev());
        skill.name = row.name();
        skill.desc = row.desc();
        skill.guild_lev = guildCellInt(row.guild_lev());
        skill.guild_donate_cost = guildCellInt(row.levup_donate_cost());
        skill.me_donate_cost = guildCellInt(row.learn_donate_cost());
        skill.cost_gold = guildCellInt(row.cost_gold());
        proxy.setSkillDescVo(std::move(skill));
    }
    // Collects each boss id once, though several rows may carry the same id, so that the numbering
    // below has no gaps or repeats.
    std::vector<int> bosses;
    for (const auto& row : table.guild_drop_boss_rows()) {
        GuildBossVo boss;
        boss.id = row.base_id();
        boss.rewardList = splitGuildCell(row.reward_list(), ',');
        boss.cost_donate = row.cost_donate();
        boss.guild_lev = row.lev();
        boss.scale = row.boss_scale();
        boss.pos = splitGuildCell(row.boss_pos(), ',');
        boss.battle_id = row.battle_id();
        boss.boss_img = row.boss_img();
        boss.hp = bossFullHp(boss.id);
        if (std::find(bosses.begin(), bosses.end(), boss.id) == bosses.end()) bosses.push_back(boss.id);
        proxy.setBossVo(std::move(boss));
    }
    // Numbers the bosses from 1 by ascending id, not by table order: ids 30, 10, 20 give 10 the
    // idx 1, 20 the idx 2 and 30 the idx 3. This has to follow the row loop, because the lookup
    // result is dereferenced unchecked and relies on each id having been stored.
    std::sort(bosses.begin(), bosses.end());
    for (std::size_t i = 0; i < bosses.size(); ++i)
        proxy.getBossVoById(bosses[i])->idx = static_cast<int>(i) + 1;
    // Moves the sorted ids away, so it must stay after the numbering loop.
    proxy.setBossVoTblList(std::move(bosses));
    // Hands over the function itself, so the store can look up the health of a boss by id later.
    proxy.bossBaseHp = bossFullHp;
    for (const auto& row : table.guild_auction_rows())
        proxy.setAuctionDataVo({.base_id = row.base_id(), .pass_left = row.pass_left(), .low_bid = row.low_bid()});
    auto& fight = proxy.getGuildFightSceneVo();
    // The cost column means different things by cost_type: an amount of guild donation or a guild
    // level.
    for (const auto& row : table.guild_signup_loss_rows()) {
        if (row.cost_type() == GuildCostType::GuildDonate)
            fight.signupCost = row.cost();
        else if (row.cost_type() == GuildCostType::GuildLev)
            fight.signupLev = row.cost();
    }
    for (const auto& row : table.guild_cheer_rows())
        proxy.setFightCheerVo({.id = row.step_num(),
                               .cheer_num = row.cheer_num(),
                               .protection_limit = row.protection_limit(),
                               .defence_limit = row.defence_limit(),
                               .power_limit = row.power_limit(),
                               .act_addition = row.act_addition(),
                               .hp_addition = row.hp_addition()});
    for (const auto& row : table.guild_battle_cold_rows())
        proxy.setCombatColdVo({row.combat_num(), row.cd_time()});
    // Keys 1 to 3 stand for single ranks, 4 for ranks 4 to 5 and 5 for ranks 6 to 10, so rank 7
    // belongs to key 5. Each row rewrites all five lists, so the last row wins.
    auto& rewards = proxy.getRankRewardList();
    for (const auto& row : table.guild_combat_reward_rows()) {
        rewards[1] = rankRewardsOf(row.members_rank_reward_1());
        rewards[2] = rankRewardsOf(row.members_rank_reward_2());
        rewards[3] = rankRewardsOf(row.members_rank_reward_3());
        rewards[4] = rankRewardsOf(row.members_rank_reward_4_5());
        rewards[5] = rankRewardsOf(row.members_rank_reward_6_10());
    }
}

}  // namespace model
