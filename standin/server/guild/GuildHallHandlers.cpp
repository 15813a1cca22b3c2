// The guild hall's member operations: worship and its gold, EP gifts, donations in gold and diamonds, and the
// president's mail to every member. A member's counts of the day are its own (its role's daily state); what others
// did to it is the guild's (its member record), which the guild's own day starts again.

#include <algorithm>
#include <cstdlib>

#include "protocol/error_code.pb.h"
#include "protocol/guild.pb.h"
#include "protocol/mail.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/ServerClock.h"
#include "standin/server/guild/GuildBosses.h"
#include "standin/server/guild/GuildRecords.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/mail/MailCommands.h"
#include "standin/server/mail/MailKinds.h"
#include "standin/server/role/Role.h"
#include "standin/server/role/RoleState.h"
#include "standin/server/vip/VipPrivileges.h"
#include "tables/ziv_guild_data.pb.h"
#include "tables/ziv_vip_data.pb.h"

namespace standin {
namespace {

using Handle = pb::handle_guild_info;

constexpr int kGiftsPerDay = 5;                      // EP gifts a member may send a day
constexpr int kGiftEnergy = 2;                       // the EP that a gift brings
// Indexed directly by the worship kind, so the range check in worship has to match its length:
// three entries, kinds 0 to 2.
constexpr int kWorshipGold[] = {1000, 3000, 10000};  // gold that a worship earns the worshipped, by kind

// A count that has not been written today reads as 0. The key is tested first because the state is
// held by const reference, and indexing that cannot add a missing key.
int dailyCount(Role& role, const char* key) {
    const auto& daily = dailyCounters(role);
    return daily.contains(key) ? daily[key].get<int>() : 0;
}

// Another member of the role's guild.
GuildMember fellow(Request& request, const Guild& guild, const pb::role_id& id) {
    // The member is looked up by account and zone; the channel in the message is not used. A role
    // outside any guild, one in another guild and the requesting role itself get the same refusal,
    // so nobody can worship or send EP to themselves. The result is a copy of the member record,
    // and changes to it last only once saved.
    const RoleKey key{id.uin(), id.zone_id()};
    const auto member = request.shared<Guilds>().memberOf(key);
    if (!member || member->guildId != guild.id || key == request.role().key)
        throw Refused(pb::msg_ret::err_illegal_target);
    return *member;
}

// Takes two halves of the same person: the member record gives the worships and gold received, the
// role gives its own allowance. Passing the requester's role with another's record would mix two
// people.
pb::worship_info worshipSummary(Request& request, const GuildMember& member, Role& role) {
    pb::worship_info summary;
    summary.set_worship_num(member.worshipped);
    const int most = vipPrivileges(request.core().tables, role).worship_max();
    // What is left today, not what was done: with 3 allowed and 1 given it sends 2. The floor of 0
    // covers a count that stands above the present allowance.
    summary.set_worship_today(std::max(0, most - dailyCount(role, "guild_worships")));
    summary.set_coin(member.worshipCoin);
    return summary;
}

// --- worship ---

pb::guild_worship_rsp worship(Request& request, const pb::guild_worship_req& message) {
    // All of this function's own refusals come before the payment, and the payment comes before
    // any count changes, so a throw up to there leaves the worship uncounted and the target's
    // record as it was.
    auto [me, guild] = guildMembership(request);
    auto& role = request.role();
    auto target = fellow(request, guild, message.role_id());
    const auto& vip = vipPrivileges(request.core().tables, role);
    // The limit is on worships given, counted in the worshipper's daily state; how often the
    // target was worshipped today is not looked at.
    if (dailyCount(role, "guild_worships") >= vip.worship_max()) throw Refused(pb::msg_ret::err_not_enough_num);
    const int kind = message.type();
    // The kind comes from the client and later indexes kWorshipGold, so it must be 0, 1 or 2
    // before anything uses it.
    if (kind < 0 || kind > 2) throw Refused(pb::msg_ret::err_cfg_illegal);
    if (kind == 2 && vip.guild_worship3() == 0) throw Refused(pb::msg_ret::err_guild_no_right);
    // The price and the EP are the table's, whatever the client showed.
    int cost = 0;
    int energy = 0;
    // The loop does not stop at a match, so the last row of the kind decides both values.
    for (const auto& row : request.core().tables.get<tbl::ziv_guild_data>().config_data_rows())
        if (row.worship_type() == kind) {
            cost = row.cost();
            energy = row.physical();
        }
    // Kind 1 is paid in gold and kind 2 in diamonds. Kind 0 takes no payment, even if its row
    // names a cost.
    if (kind == 1) role.payCoin(cost);
    if (kind == 2) role.payDiamonds(cost);
    auto& assets = role.assets();
    // The EP goes to the worshipper; the worshipped member earns gold instead.
    assets.set_physical(assets.physical() + static_cast<std::uint32_t>(energy));
    dailyCounters(role)["guild_worships"] = dailyCount(role, "guild_worships") + 1;
    target.worshipped += 1;
    target.worshippedToday += 1;
    // The gold waits in the member record until its owner claims it through claimWorship. A kind 0
    // worship followed by a kind 2 leaves 1000 + 10000 = 11000 to claim.
    target.worshipCoin += kWorshipGold[kind];
    // The target is a copy from fellow, so without this save the worship would be lost.
    request.shared<Guilds>().saveMember(target);
    // The worshipped member learns its new summary with its next reply.
    if (!isFigure(target.role)) {
        // The summary needs the worshipped role's own VIP allowance and daily count, hence the
        // load. If the role cannot be loaded there is no news, but the worship already saved
        // stands.
        if (auto other = request.core().roles.load(target.role)) {
            pb::ext_info ext;
            auto& news = *ext.mutable_guild_info();
            news.set_is_filled(1);
            news.mutable_id()->set_uin(static_cast<std::int32_t>(target.role.account));
            news.mutable_id()->set_channel_id(kChannel);
            news.mutable_id()->set_zone_id(target.role.zone);
            news.set_guild_id(guild.id);
            *news.mutable_worship() = worshipSummary(request, target, *other);
            request.attachTo(target.role, ext);
        }
    }
    // Built last, so the assets sent back show both the payment and the EP gained.
    pb::guild_worship_rsp response;
    *response.mutable_assets() = role.fullAssets();
    return response;
}

pb::guild_worship_okami_rsp worshipOwn(Request& request, const pb::guild_worship_okami_req&) {
    auto [me, guild] = guildMembership(request);
    const auto summary = worshipSummary(request, me, request.role());
    pb::guild_worship_okami_rsp response;
    response.set_worship_num(summary.worship_num());
    response.set_worship_today(summary.worship_today());
    response.set_coin(summary.coin());
    return response;
}

// --- EP gifts ---

std::vector<std::int64_t> giftsSent(Role& role) {
    // The day's gifts are kept as a list of receiving accounts, which serves as both the count and
    // the check against a second gift to the same member. The result is a copy: a gift recorded
    // later does not show in it.
    std::vector<std::int64_t> sent;
    const auto& daily = dailyCounters(role);
    if (daily.contains("guild_gifts"))
        for (const auto& account : daily["guild_gifts"])
            sent.push_back(account.get<std::int64_t>());
    return sent;
}

// The stored gifts hold just account numbers, so the zone is filled in from the asking role's own
// key.
pb::guild_physical_lists_rsp giftList(Request& request, const pb::guild_physical_lists_req&) {
    auto [me, guild] = guildMembership(request);
    auto& role = request.role();
    pb::guild_physical_lists_rsp response;
    for (const auto account : giftsSent(role)) {
        auto& entry = *response.add_lists()->mutable_role_id();
        entry.set_uin(static_cast<std::int32_t>(account));
        entry.set_channel_id(kChannel);
        entry.set_zone_id(role.key.zone);
    }
    response.set_receive_num(dailyCount(role, "guild_gifts_received"));
    response.set_give_num(static_cast<int>(giftsSent(role).size()));
    return response;
}

// --- donations ---

pb::guild_contribute_num_rsp donationsToday(Request& request, const pb::guild_contribute_num_req&) {
    guildMembership(request);
    pb::guild_contribute_num_rsp response;
    response.set_coin(dailyCount(request.role(), "guild_gold_donated"));
    // The two fields differ in kind: coin is the amount of gold given today, while gold is the
    // number of diamond donations, which donate raises by 1 each time.
    response.set_gold(dailyCount(request.role(), "guild_diamond_donations"));
    return response;
}

// Raises two totals together. The first is a balance that learnSkill spends; the second is left
// alone by that spending.
void addContribution(Role& role, int amount) {
    auto& assets = role.assets();
    assets.set_guild_contribute(assets.guild_contribute() + amount);
    assets.set_guild_total_contribute(assets.guild_total_contribute() + amount);
}

// A gift costs the sender a place in the day's list and no EP. A member that is a figure still
// uses up the place, though there is no role to receive anything.
void giveEnergy(Request& request, const Guild& guild, GuildMember& me, pb::guild_handle_rsp& response,
                const pb::role_id& id) {
    auto& role = request.role();
    const auto target = fellow(request, guild, id);
    auto sent = giftsSent(role);
    // One gift a day for each receiver. This is tested before the day's limit, so a repeated
    // receiver is refused as an illegal target even when all five gifts are spent.
    if (std::find(sent.begin(), sent.end(), target.role.account) != sent.end())
        throw Refused(pb::msg_ret::err_illegal_target);
    if (static_cast<int>(sent.size()) >= kGiftsPerDay) throw Refused(pb::msg_ret::err_not_enough_num);
    // The first gift of the day creates the list, as indexing adds the missing key and the append
    // turns it into an array.
    dailyCounters(role)["guild_gifts"].push_back(target.role.account);
    if (!isFigure(target.role))
        if (auto other = request.core().roles.load(target.role)) {
            auto& assets = other->assets();
            assets.set_physical(assets.physical() + kGiftEnergy);
            auto& daily = dailyCounters(*other);
            daily["guild_gifts_received"] = dailyCount(*other, "guild_gifts_received") + 1;
            // The receiver is not the role this request belongs to, so its EP and its count of
            // gifts received are saved here explicitly.
            request.core().roles.save(*other);
        }
    response.set_receive_num(dailyCount(role, "guild_gifts_received"));
    // The list was copied before this gift was added, hence the 1: after two earlier gifts it
    // sends 3.
    response.set_give_num(static_cast<int>(sent.size()) + 1);
    (void)me;
}

// Type 0 gives gold in steps, type 1 a fixed sum of diamonds; other types are refused. Both raise
// the member's contribution and the guild's funds, and the guild is saved once at the end, so a
// refusal on the way saves no funds.
void donate(Request& request, Guild& guild, const pb::handle_guild_info& handle, pb::guild_handle_rsp& response) {
    auto& role = request.role();
    const auto& table = request.core().tables.get<tbl::ziv_guild_data>();
    response.set_contribute_type(handle.contribute_type());
    if (handle.contribute_type() == 0) {
        if (table.contribute_loss_rows_size() == 0) throw Refused(pb::msg_ret::err_cfg_illegal);
        // The last row of the table is the rule for gold donations.
        const auto& rule = *table.contribute_loss_rows().rbegin();
        // The step size must be positive since the amount is divided by it below, and a negative
        // number of steps would shrink the donation.
        if (handle.contribute_coin_num() < 0 || rule.coin_add() <= 0) throw Refused(pb::msg_ret::err_cfg_illegal);
        // A base amount plus the chosen steps, widened to 64 bits before multiplying so that a
        // large client number does not overflow. With a base of 1000, a step of 500 and 3 steps
        // chosen, it is 2500.
        const std::int64_t amount =
            rule.init_donate() + static_cast<std::int64_t>(handle.contribute_coin_num()) * rule.coin_add();
        const int donated = dailyCount(role, "guild_gold_donated");
        // The day's allowance of the VIP level holds however the donations come.
        if (donated + amount > vipPrivileges(request.core().tables, role).donate_coin())
            throw Refused(pb::msg_ret::err_not_enough_num);
        role.payCoin(amount);
        // The base counts towards the reward too: 2500 at 500 a step makes 5 steps, not the 3
        // chosen. A remainder smaller than a step earns nothing.
        const int steps = static_cast<int>(amount / rule.coin_add());
        addContribution(role, steps * rule.donate_me_add());
        guild.funds += steps * rule.donate_guild_add();
        dailyCounters(role)["guild_gold_donated"] = donated + static_cast<int>(amount);
        response.set_cont_cointotal(donated + static_cast<int>(amount));
    } else if (handle.contribute_type() == 1) {
        if (role.snapshot.base_info().vip().lev() <= 0) throw Refused(pb::msg_ret::err_guild_no_right);
        if (table.contribute_gold_loss_rows_size() == 0) throw Refused(pb::msg_ret::err_cfg_illegal);
        const tbl::ziv_guild_data::ziv_contribute_gold_loss_unit* row = nullptr;
        // The row for count 1 is used however many diamond donations were made today, so the price
        // and reward stay the same through the day.
        for (const auto& candidate : table.contribute_gold_loss_rows())
            if (candidate.cout() == 1) row = &candidate;
        if (row == nullptr) throw Refused(pb::msg_ret::err_cfg_illegal);
        role.payDiamonds(row->cost());
        addContribution(role, row->donate());
        guild.funds += row->donate();
        dailyCounters(role)["guild_diamond_donations"] = dailyCount(role, "guild_diamond_donations") + 1;
        // The total reported is the day's gold even after a diamond donation, which does not
        // change it.
        response.set_cont_cointotal(dailyCount(role, "guild_gold_donated"));
    } else {
        throw Refused(pb::msg_ret::err_cfg_illegal);
    }
    request.shared<Guilds>().save(guild);
}

// Moves the gold gathered by worships into the role's assets. The record is set to 0 and saved in
// the same step, so the same gold cannot be claimed twice; an empty balance is refused.
void claimWorship(Request& request, GuildMember& me) {
    if (me.worshipCoin <= 0) throw Refused(pb::msg_ret::err_not_enough_num);
    auto& assets = request.role().assets();
    assets.set_coin(assets.coin() + static_cast<std::uint32_t>(me.worshipCoin));
    me.worshipCoin = 0;
    request.shared<Guilds>().saveMember(me);
}

// Sends one text to the whole guild, paid by the president in diamonds. The president is a member
// as well and is not skipped in the delivery.
void groupMail(Request& request, Guild& guild, const GuildMember& me, const std::string& text) {
    if (me.post != post::kMaster) throw Refused(pb::msg_ret::err_guild_no_right);
    // The limit is in bytes, so text in a multi-byte encoding reaches it with fewer than 600
    // characters.
    if (text.empty() || text.size() > 600) throw Refused(pb::msg_ret::err_cfg_illegal);
    const auto& rows = request.core().tables.get<tbl::ziv_guild_data>().mail_loss_rows();
    const tbl::ziv_guild_data::ziv_mail_loss_unit* row = nullptr;
    // The price depends on which mail this is: with 2 already sent, the row for count 3 applies.
    // The table also sets the limit, as a count without a row is refused.
    for (const auto& candidate : rows)
        if (candidate.cout() == guild.mailsSent + 1) row = &candidate;
    if (row == nullptr) throw Refused(pb::msg_ret::err_not_enough_num);
    request.role().payDiamonds(row->cost());
    guild.mailsSent += 1;
    // Payment and count are settled before delivery starts, so a failure part way through the
    // members still leaves the mail counted.
    request.shared<Guilds>().save(guild);
    // A guild's mail: each real member may send a gift back for it, within the day's allowance.
    const auto mail = mailOf(guild.name, request.role().snapshot.base_info().base().name(), text,
                             static_cast<std::uint32_t>(request.now()), {}, mail_kind::kGuild);
    for (const auto& member : request.shared<Guilds>().members(guild.id))
        if (request.core().roles.load(member.role)) deliverMail(request, member.role, mail);
}

// The configured row of a skill at a level, or nothing.
const tbl::ziv_guild_data::ziv_guild_pas_skill_unit* skillRow(Request& request, int skill, int lev) {
    // The table keeps these numbers as text, hence the conversion. The pointer returned refers
    // into the table itself and is not a copy.
    for (const auto& row : request.core().tables.get<tbl::ziv_guild_data>().guild_pas_skill_rows())
        if (std::atoi(row.id().c_str()) == skill && std::atoi(row.lev().c_str()) == lev) return &row;
    return nullptr;
}

// Raises the guild's own level of a skill by one, paid from guild funds. That level is the ceiling
// for what members can learn in learnSkill.
void raiseGuildSkill(Request& request, Guild& guild, const GuildMember& me, int skill) {
    if (me.post != post::kMaster) throw Refused(pb::msg_ret::err_guild_no_right);
    auto& guilds = request.shared<Guilds>();
    const auto levels = guilds.skills(guild.id);
    const int now = levels.contains(skill) ? levels.at(skill) : 0;
    // The row of the level to be reached holds its price and the guild level it needs: going from
    // 4 to 5 reads row 5. A skill unknown to the table has no row either and gets the same refusal
    // as one at its highest level.
    const auto* next = skillRow(request, skill, now + 1);
    if (next == nullptr) throw Refused(pb::msg_ret::err_lev_max);
    if (std::atoi(next->guild_lev().c_str()) > guild.lev) throw Refused(pb::msg_ret::err_not_enough_team_lev);
    const int cost = std::atoi(next->levup_donate_cost().c_str());
    if (guild.funds < cost) throw Refused(pb::msg_ret::err_not_enough_point);
    guild.funds -= cost;
    guilds.save(guild);
    guilds.setSkill(guild.id, skill, now + 1);
}

// Raises the role's own level of a skill by one, paid from its contribution and not from guild
// funds. The levels live in the role's snapshot, apart from the guild's.
void learnSkill(Request& request, const Guild& guild, int skill, pb::guild_handle_rsp& response) {
    auto& role = request.role();
    auto& own = *role.snapshot.mutable_base_info()->mutable_guild()->mutable_skills();
    int have = 0;
    pb::skill_info* entry = nullptr;
    // A skill not learned yet leaves the entry null and the level at 0, so the first level is
    // looked up as row 1.
    for (auto& learned : own)
        if (learned.skill_id() == skill) {
            entry = &learned;
            have = learned.lev();
        }
    const auto levels = request.shared<Guilds>().skills(guild.id);
    const int guildLevel = levels.contains(skill) ? levels.at(skill) : 0;
    // Never above the guild's level of the skill.
    if (guildLevel <= have) throw Refused(pb::msg_ret::err_lev_max);
    const auto* next = skillRow(request, skill, have + 1);
    if (next == nullptr) throw Refused(pb::msg_ret::err_lev_max);
    // The same row serves guild and member but with separate prices: this one is for learning,
    // while raiseGuildSkill reads the one for raising.
    const int cost = std::atoi(next->learn_donate_cost().c_str());
    auto& assets = role.assets();
    if (assets.guild_contribute() < cost) throw Refused(pb::msg_ret::err_not_enough_point);
    assets.set_guild_contribute(assets.guild_contribute() - cost);
    // The entry is added only after the last refusal, so a failed attempt leaves no skill at level
    // 0 in the list.
    if (entry == nullptr) {
        entry = own.Add();
        entry->set_skill_id(skill);
    }
    entry->set_lev(have + 1);
    // The reply carries the whole list of learned skills, not just the one raised.
    for (const auto& learned : own) {
        auto& out = *response.add_skills();
        out.set_skill_id(static_cast<std::uint32_t>(learned.skill_id()));
        out.set_skill_lev(static_cast<std::uint32_t>(learned.lev()));
    }
}

// Registers the requests that have a message of their own; the message type follows from each
// function's parameter. The remaining operations arrive through runMoreOperation.
const Handlers guildHallHandlers([](Registry& r) {
    r.on(worship);
    r.on(worshipOwn);
    r.on(giftList);
    r.on(donationsToday);
});

}  // namespace

// Returns false for a type it does not handle, so the caller can tell that from a refusal, which
// is thrown. The member and the guild are the caller's objects, and the operations change them in
// place.
bool runMoreOperation(Request& request, const pb::handle_guild_info& handle, GuildMember& me, Guild& guild,
                      pb::guild_handle_rsp& response) {
    // Comes before the switch so that the operations see the guild as of the current day;
    // groupMail, for one, picks its price by the guild's count of mails.
    startGuildDay(request.core(), guild, request.now());
    switch (handle.type()) {
        case Handle::guild_give_physical:
            giveEnergy(request, guild, me, response, handle.role_id());
            return true;
        case Handle::guild_worship_reward:
            claimWorship(request, me);
            return true;
        case Handle::guild_add_contribute:
            donate(request, guild, handle, response);
            return true;
        case Handle::guild_send_group_mails:
            groupMail(request, guild, me, handle.mails_content());
            return true;
        case Handle::guild_add_skill:
            raiseGuildSkill(request, guild, me, handle.skill_id());
            return true;
        case Handle::guild_study_skill:
            learnSkill(request, guild, handle.skill_id(), response);
            return true;
        case Handle::guild_open_boss:
            openGuildBoss(request, guild, me, handle.boss_id(), response);
            return true;
        default:
            return false;
    }
}

}  // namespace standin
