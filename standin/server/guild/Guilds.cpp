/*
 * Stores guilds, memberships, applications, skills, bosses, auctions, bids and made-up figures as
 * SQLite rows and turns them into plain records and back. The constructor creates the tables;
 * after that the methods go straight to the store and cache nothing, so a write shows in the next
 * read. Rows are read and bound by position, which ties the column lists, the row readers and the
 * binders to one order. The code at the end builds the shared object and, before handing it out,
 * moves boss hit points out of the roles' own state.
 */
#include "standin/server/guild/Guilds.h"

#include <SQLiteCpp/Statement.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Statements.h"
#include "standin/server/Store.h"

namespace standin {

// A boss's owner binds three values: its guild, and the role's key when it has no guild.
static void bindNext(SQLite::Statement& statement, int& at, const BossOwner& owner) {
    statement.bind(at++, owner.guildId);
    // Guild 12 binds 12, 0, 0 and a guildless role of account 5 in zone 1 binds 0, 5, 1. A role
    // left in a guild's owner is ignored, so all members of the guild reach the same rows.
    sql::bindNext(statement, at, owner.guildId == 0 ? owner.role : RoleKey{0, 0});
}

namespace {

using sql::bindAll;
using sql::change;
using sql::firstRow;
using sql::readAll;
using sql::rowsOf;

// guildOf reads these by position. A new column has to go at the same place here, in guildOf and
// bindGuild, and in the column lists of found and save.
constexpr const char* kGuildColumns =
    "id, zone, name, icon, board, lev, free_level, flag, funds, funds_today, mails_sent, declaration, cheers, "
    "founded_at";
// Serves the SELECTs and also the INSERT in saveMember, so its order binds both memberOfRow and
// the values given there.
constexpr const char* kMemberColumns =
    "guild_id, account, zone, post, joined_at, worshipped, worshipped_today, worship_coin";

Guild guildOf(SQLite::Statement& row) {
    Guild guild;
    readAll(row, guild.id, guild.zone, guild.name, guild.icon, guild.board, guild.lev, guild.freeLevel, guild.flag,
            guild.funds, guild.fundsToday, guild.mailsSent, guild.declaration, guild.cheers, guild.foundedAt);
    return guild;
}

// The guild's columns from zone on, in their order, then the values after them.
template <class... Values>
void bindGuild(SQLite::Statement& statement, const Guild& guild, const Values&... after) {
    // The id is left out because an insert has none yet; save passes it in the trailing values,
    // where it lands on the placeholder of the WHERE clause.
    bindAll(statement, guild.zone, guild.name, guild.icon, guild.board, guild.lev, guild.freeLevel, guild.flag,
            guild.funds, guild.fundsToday, guild.mailsSent, guild.declaration, guild.cheers, guild.foundedAt, after...);
}

GuildMember memberOfRow(SQLite::Statement& row) {
    GuildMember member;
    // A RoleKey takes two columns, account and then zone, so seven fields cover the eight columns.
    readAll(row, member.guildId, member.role, member.post, member.joinedAt, member.worshipped, member.worshippedToday,
            member.worshipCoin);
    return member;
}

GuildApplication applicationOf(SQLite::Statement& row) {
    GuildApplication application;
    readAll(row, application.guildId, application.role, application.at);
    return application;
}

}  // namespace

// Each statement is harmless on a store that already has its tables. For the same reason a column
// added to one of these texts does not reach a table that exists already; that takes a separate
// ALTER TABLE.
Guilds::Guilds(Store& store) : _store(store) {
    auto& db = _store.db();
    // AUTOINCREMENT keeps SQLite from reusing the id of a deleted guild, so an old id held
    // elsewhere can't come to mean a new guild. The UNIQUE pair allows the same name in two zones
    // but not twice in one.
    db.exec(
        "CREATE TABLE IF NOT EXISTS guilds (id INTEGER PRIMARY KEY AUTOINCREMENT, zone INTEGER NOT NULL, name TEXT "
        "NOT NULL, icon INTEGER NOT NULL, board TEXT NOT NULL, lev INTEGER NOT NULL, free_level INTEGER NOT NULL, "
        "flag INTEGER NOT NULL, funds INTEGER NOT NULL, funds_today INTEGER NOT NULL, mails_sent INTEGER NOT NULL, "
        "declaration TEXT NOT NULL, cheers INTEGER NOT NULL, founded_at INTEGER NOT NULL, UNIQUE (zone, name))");
    // The key is the role alone, without the guild, and this is what holds a role to one guild at
    // a time.
    db.exec(
        "CREATE TABLE IF NOT EXISTS guild_members (account INTEGER NOT NULL, zone INTEGER NOT NULL, guild_id INTEGER "
        "NOT NULL, post INTEGER NOT NULL, joined_at INTEGER NOT NULL, worshipped INTEGER NOT NULL, "
        "worshipped_today INTEGER NOT NULL, worship_coin INTEGER NOT NULL, PRIMARY KEY (account, zone))");
    // Listing a guild's members can't use the primary key, which starts with the account.
    db.exec("CREATE INDEX IF NOT EXISTS guild_members_by_guild ON guild_members (guild_id)");
    // With the guild in the key, a role may wait at several guilds at once, but once at each.
    db.exec(
        "CREATE TABLE IF NOT EXISTS guild_applications (guild_id INTEGER NOT NULL, account INTEGER NOT NULL, zone "
        "INTEGER NOT NULL, at INTEGER NOT NULL, PRIMARY KEY (guild_id, account, zone))");
    db.exec(
        "CREATE TABLE IF NOT EXISTS guild_skills (guild_id INTEGER NOT NULL, skill_id INTEGER NOT NULL, lev INTEGER "
        "NOT NULL, PRIMARY KEY (guild_id, skill_id))");
    // The first three key columns are the owner as bindNext writes it: a guild's bosses have
    // account and zone 0, a lone role's have guild_id 0.
    db.exec(
        "CREATE TABLE IF NOT EXISTS guild_bosses (guild_id INTEGER NOT NULL, account INTEGER NOT NULL, zone INTEGER "
        "NOT NULL, boss_id INTEGER NOT NULL, hp REAL NOT NULL, active INTEGER NOT NULL, opened INTEGER NOT NULL, "
        "killed_at INTEGER NOT NULL, PRIMARY KEY (guild_id, account, zone, boss_id))");
    // Two roles appear here: owner_account and owner_zone belong to the boss's owner, account and
    // zone to the role that dealt the damage.
    db.exec(
        "CREATE TABLE IF NOT EXISTS guild_boss_damage (guild_id INTEGER NOT NULL, owner_account INTEGER NOT NULL, "
        "owner_zone INTEGER NOT NULL, boss_id INTEGER NOT NULL, account INTEGER NOT NULL, zone INTEGER NOT NULL, "
        "damage INTEGER NOT NULL, PRIMARY KEY (guild_id, owner_account, owner_zone, boss_id, account, zone))");
    db.exec(
        "CREATE TABLE IF NOT EXISTS guild_auctions (id INTEGER PRIMARY KEY AUTOINCREMENT, guild_id INTEGER NOT NULL, "
        "base_id INTEGER NOT NULL, quantity INTEGER NOT NULL, source INTEGER NOT NULL, start_time INTEGER NOT NULL, "
        "closed INTEGER NOT NULL, winner_account INTEGER NOT NULL, winner_zone INTEGER NOT NULL, price INTEGER NOT "
        "NULL, closed_at INTEGER NOT NULL)");
    db.exec(
        "CREATE TABLE IF NOT EXISTS guild_figures (account INTEGER NOT NULL, zone INTEGER NOT NULL, name TEXT NOT "
        "NULL, lev INTEGER NOT NULL, face INTEGER NOT NULL, sex INTEGER NOT NULL, fc INTEGER NOT NULL, contribute "
        "INTEGER NOT NULL, total INTEGER NOT NULL, last_login INTEGER NOT NULL, heroes TEXT NOT NULL, PRIMARY KEY "
        "(account, zone))");
    // A bid's number orders equal prices by when they were first offered.
    db.exec(
        "CREATE TABLE IF NOT EXISTS guild_bids (number INTEGER PRIMARY KEY AUTOINCREMENT, auction_id INTEGER NOT "
        "NULL, account INTEGER NOT NULL, zone INTEGER NOT NULL, price INTEGER NOT NULL, UNIQUE (auction_id, account, "
        "zone))");
}

// Any id in the argument is ignored and replaced. A name already taken in the zone breaks the
// UNIQUE rule and the insert throws, so callers that want a polite refusal look with findByName
// first.
Guild Guilds::found(Guild guild) {
    SQLite::Statement insert(
        _store.db(),
        "INSERT INTO guilds (zone, name, icon, board, lev, free_level, flag, funds, funds_today, "
        "mails_sent, declaration, cheers, founded_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bindGuild(insert, guild);
    insert.exec();
    // Has to come right after the insert, since another insert on this connection would change the
    // value.
    guild.id = static_cast<int>(_store.db().getLastInsertRowid());
    return guild;
}

std::optional<Guild> Guilds::find(int id) {
    return firstRow(_store.db(), std::string("SELECT ") + kGuildColumns + " FROM guilds WHERE id = ?", guildOf, id);
}

// Names compare byte by byte under SQLite's default collation, so "Wolf" and "wolf" are different
// guilds. The UNIQUE pair means at most one row matches.
std::optional<Guild> Guilds::findByName(int zone, const std::string& name) {
    return firstRow(_store.db(), std::string("SELECT ") + kGuildColumns + " FROM guilds WHERE zone = ? AND name = ?",
                    guildOf, zone, name);
}

std::vector<Guild> Guilds::inZone(int zone) {
    return rowsOf(_store.db(), std::string("SELECT ") + kGuildColumns + " FROM guilds WHERE zone = ? ORDER BY id",
                  guildOf, zone);
}

// Writes the whole record, so the caller should start from a freshly read guild or it puts old
// values back over newer ones. An id without a row changes nothing and raises no error.
void Guilds::save(const Guild& guild) {
    SQLite::Statement update(_store.db(),
                             "UPDATE guilds SET zone = ?, name = ?, icon = ?, board = ?, lev = ?, free_level = ?, "
                             "flag = ?, funds = ?, funds_today = ?, mails_sent = ?, declaration = ?, cheers = ?, "
                             "founded_at = ? WHERE id = ?");
    bindGuild(update, guild, guild.id);
    update.exec();
}

// Deletes rows and nothing more: bids vanish without a refund here, so whatever is owed for them
// must be handed back beforehand. The bids have to go before the auctions, because their DELETE
// finds them through guild_auctions. Figures carry no guild id and stay.
void Guilds::disband(int id) {
    for (const char* sql :
         {"DELETE FROM guilds WHERE id = ?", "DELETE FROM guild_members WHERE guild_id = ?",
          "DELETE FROM guild_applications WHERE guild_id = ?", "DELETE FROM guild_skills WHERE guild_id = ?",
          "DELETE FROM guild_bosses WHERE guild_id = ?", "DELETE FROM guild_boss_damage WHERE guild_id = ?",
          "DELETE FROM guild_bids WHERE auction_id IN (SELECT id FROM guild_auctions WHERE "
          "guild_id = ?)",
          "DELETE FROM guild_auctions WHERE guild_id = ?"})
        change(_store.db(), sql, id);
}

std::optional<GuildMember> Guilds::memberOf(RoleKey role) {
    return firstRow(_store.db(),
                    std::string("SELECT ") + kMemberColumns + " FROM guild_members WHERE account = ? AND zone = ?",
                    memberOfRow, role);
}

// The posts are numbered 0, 1 and 2 upwards in rank, which is why descending order puts the master
// first. Account and zone settle equal join times, so the order is stable.
std::vector<GuildMember> Guilds::members(int guildId) {
    return rowsOf(_store.db(),
                  std::string("SELECT ") + kMemberColumns +
                      " FROM guild_members WHERE guild_id = ? ORDER BY post DESC, joined_at, "
                      "account, zone",
                  memberOfRow, guildId);
}

std::vector<RoleKey> Guilds::memberKeys(int guildId) {
    std::vector<RoleKey> keys;
    for (const auto& member : members(guildId))
        keys.push_back(member.role);
    return keys;
}

// The replace rewrites the full row, worship counts and unclaimed coin included, so a change of
// post must pass on the other fields as they were read.
void Guilds::saveMember(const GuildMember& member) {
    change(_store.db(),
           std::string("INSERT OR REPLACE INTO guild_members (") + kMemberColumns + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
           member.guildId, member.role, member.post, member.joinedAt, member.worshipped, member.worshippedToday,
           member.worshipCoin);
}

// Leaves the role's bids and applications in place; those go through withdrawBid and withdraw.
void Guilds::removeMember(RoleKey role) {
    change(_store.db(), "DELETE FROM guild_members WHERE account = ? AND zone = ?", role);
}

std::vector<GuildApplication> Guilds::applications(int guildId) {
    return rowsOf(_store.db(),
                  "SELECT guild_id, account, zone, at FROM guild_applications WHERE guild_id = ? "
                  "ORDER BY at, account",
                  applicationOf, guildId);
}

std::vector<GuildApplication> Guilds::applicationsOf(RoleKey role) {
    return rowsOf(_store.db(),
                  "SELECT guild_id, account, zone, at FROM guild_applications WHERE account = ? AND "
                  "zone = ? ORDER BY at, guild_id",
                  applicationOf, role);
}

// Applying again to the same guild replaces the row with its new time. An applicant from time 100
// who applies again at 300 then comes after one from time 200.
void Guilds::apply(const GuildApplication& application) {
    change(_store.db(), "INSERT OR REPLACE INTO guild_applications (guild_id, account, zone, at) VALUES (?, ?, ?, ?)",
           application.guildId, application.role, application.at);
}

void Guilds::withdraw(int guildId, RoleKey role) {
    change(_store.db(), "DELETE FROM guild_applications WHERE guild_id = ? AND account = ? AND zone = ?", guildId,
           role);
}

// A skill that was never set has no entry in the map, so look it up with find or a default rather
// than at().
std::map<int, int> Guilds::skills(int guildId) {
    const auto rows = rowsOf(
        _store.db(), "SELECT skill_id, lev FROM guild_skills WHERE guild_id = ?",
        [](SQLite::Statement& row) {
            std::pair<int, int> skill;
            readAll(row, skill.first, skill.second);
            return skill;
        },
        guildId);
    return {rows.begin(), rows.end()};
}

// Stores the level as given and does not add to it; the caller works out the next level.
void Guilds::setSkill(int guildId, int skillId, int lev) {
    change(_store.db(), "INSERT OR REPLACE INTO guild_skills (guild_id, skill_id, lev) VALUES (?, ?, ?)", guildId,
           skillId, lev);
}

// Decided by the membership at the moment of the call. A role that joins a guild switches to the
// guild's bosses, while its own rows stay under guild 0 and count again if it leaves.
BossOwner Guilds::bossOwnerOf(RoleKey role) {
    if (const auto member = memberOf(role)) return {member->guildId, {}};
    return {0, role};
}

// Nothing comes back for a boss that has not been saved yet, which means full hit points and not a
// dead boss.
std::optional<GuildBoss> Guilds::boss(const BossOwner& owner, int bossId) {
    return firstRow(
        _store.db(),
        "SELECT hp, active, opened, killed_at FROM guild_bosses WHERE guild_id = ? AND account = ? AND zone = ? AND "
        "boss_id = ?",
        [&](SQLite::Statement& row) {
            // The owner and boss id are taken from the arguments because the SELECT does not fetch
            // them.
            GuildBoss boss{owner, bossId};
            readAll(row, boss.hp, boss.active, boss.opened, boss.killedAt);
            return boss;
        },
        owner, bossId);
}

void Guilds::saveBoss(const GuildBoss& boss) {
    change(_store.db(),
           "INSERT OR REPLACE INTO guild_bosses (guild_id, account, zone, boss_id, hp, active, opened, killed_at) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
           boss.owner, boss.bossId, boss.hp, boss.active, boss.opened, boss.killedAt);
}

std::vector<BossDamage> Guilds::damage(const BossOwner& owner, int bossId) {
    return rowsOf(
        _store.db(),
        "SELECT account, zone, damage FROM guild_boss_damage WHERE guild_id = ? AND owner_account = ? AND "
        "owner_zone = ? AND boss_id = ? ORDER BY damage DESC, account, zone",
        [](SQLite::Statement& row) {
            BossDamage line;
            readAll(row, line.role, line.damage);
            return line;
        },
        owner, bossId);
}

// The first hit inserts a line and later ones add to it: 300 and then 200 leave one line of 500.
// In the update, plain damage is the stored value and excluded.damage the new one.
void Guilds::addDamage(const BossOwner& owner, int bossId, RoleKey role, std::int64_t damage) {
    change(_store.db(),
           "INSERT INTO guild_boss_damage (guild_id, owner_account, owner_zone, boss_id, account, zone, damage) "
           "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET damage = damage + excluded.damage",
           owner, bossId, role, damage);
}

// Removes the ranking alone; the boss's hit points and opened count are in guild_bosses and need
// saveBoss.
void Guilds::clearDamage(const BossOwner& owner, int bossId) {
    change(_store.db(),
           "DELETE FROM guild_boss_damage WHERE guild_id = ? AND owner_account = ? AND owner_zone = ? AND boss_id = ?",
           owner, bossId);
}

namespace {

// The same order rule holds as for guilds: auctionOf, bindAuction and the statements of putUp and
// saveAuction follow this list.
constexpr const char* kAuctionColumns =
    "id, guild_id, base_id, quantity, source, start_time, closed, winner_account, winner_zone, price, closed_at";

GuildAuction auctionOf(SQLite::Statement& row) {
    GuildAuction auction;
    // The winner fills two columns, and stays at account 0 and zone 0 as long as nobody has won.
    readAll(row, auction.id, auction.guildId, auction.baseId, auction.quantity, auction.source, auction.startTime,
            auction.closed, auction.winner, auction.price, auction.closedAt);
    return auction;
}

// The auction's columns from guild_id on, in their order, then the values after them.
template <class... Values>
void bindAuction(SQLite::Statement& statement, const GuildAuction& auction, const Values&... after) {
    bindAll(statement, auction.guildId, auction.baseId, auction.quantity, auction.source, auction.startTime,
            auction.closed, auction.winner, auction.price, auction.closedAt, after...);
}

GuildBid bidOf(SQLite::Statement& row) {
    GuildBid bid;
    readAll(row, bid.auctionId, bid.role, bid.price);
    return bid;
}

}  // namespace

// As with found, the id passed in is ignored and the record returned carries the new one.
GuildAuction Guilds::putUp(GuildAuction auction) {
    SQLite::Statement insert(_store.db(),
                             "INSERT INTO guild_auctions (guild_id, base_id, quantity, source, start_time, closed, "
                             "winner_account, winner_zone, price, closed_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bindAuction(insert, auction);
    insert.exec();
    auction.id = static_cast<int>(_store.db().getLastInsertRowid());
    return auction;
}

std::optional<GuildAuction> Guilds::auction(int id) {
    return firstRow(_store.db(), std::string("SELECT ") + kAuctionColumns + " FROM guild_auctions WHERE id = ?",
                    auctionOf, id);
}

std::vector<GuildAuction> Guilds::auctions(int guildId, bool closed) {
    return rowsOf(
        _store.db(),
        std::string("SELECT ") + kAuctionColumns + " FROM guild_auctions WHERE guild_id = ? AND closed = ? ORDER BY id",
        auctionOf, guildId, closed);
}

// Closing a sale is a save with closed set, together with winner, price and closedAt; the bids are
// not touched here.
void Guilds::saveAuction(const GuildAuction& auction) {
    SQLite::Statement update(_store.db(),
                             "UPDATE guild_auctions SET guild_id = ?, base_id = ?, quantity = ?, source = ?, "
                             "start_time = ?, closed = ?, winner_account = ?, winner_zone = ?, price = ?, "
                             "closed_at = ? WHERE id = ?");
    bindAuction(update, auction, auction.id);
    update.exec();
}

// The first entry is the leading bid. The number column decides between equal prices but is not
// part of the record.
std::vector<GuildBid> Guilds::bids(int auctionId) {
    return rowsOf(_store.db(),
                  "SELECT auction_id, account, zone, price FROM guild_bids WHERE auction_id = ? "
                  "ORDER BY price DESC, number",
                  bidOf, auctionId);
}

std::vector<GuildBid> Guilds::bidsOf(RoleKey role) {
    return rowsOf(_store.db(),
                  "SELECT auction_id, account, zone, price FROM guild_bids WHERE account = ? AND zone = ? "
                  "ORDER BY auction_id",
                  bidOf, role);
}

// Updates in place instead of replacing the row, so a raised bid keeps its number. If A bids 100,
// B bids 150 and A then raises to 150, A has the lower number and is listed before B. The price is
// the new total, not an increase.
void Guilds::bid(const GuildBid& bid) {
    change(_store.db(),
           "INSERT INTO guild_bids (auction_id, account, zone, price) VALUES (?, ?, ?, ?) "
           "ON CONFLICT (auction_id, account, zone) DO UPDATE SET price = excluded.price",
           bid.auctionId, bid.role, bid.price);
}

// Gives nothing back by itself. A role that bids again afterwards gets a new, higher number and so
// loses its place among equal prices.
void Guilds::withdrawBid(int auctionId, RoleKey role) {
    change(_store.db(), "DELETE FROM guild_bids WHERE auction_id = ? AND account = ? AND zone = ?", auctionId, role);
}

// Works in two passes: it collects the affected roles first and writes afterwards, so the roles
// table is not updated while a query is still reading it.
void moveEarlierGuildBosses(Store& store, Guilds& guilds) {
    constexpr const char* kEarlierKey = "guildBoss";
    std::vector<std::pair<RoleKey, nlohmann::json>> earlier;
    {
        // The text search is a cheap first filter. It can also hit the quoted word deeper in the
        // state or in a value, so the parsed state is checked for the key at its top level.
        SQLite::Statement query(store.db(), "SELECT account, zone, state FROM roles WHERE instr(state, ?) > 0");
        query.bind(1, std::string("\"") + kEarlierKey + "\"");
        while (query.executeStep()) {
            // With exceptions turned off, broken JSON gives a discarded value that is not an
            // object, and that role's state stays as it is.
            auto state = nlohmann::json::parse(query.getColumn(2).getString(), nullptr, false);
            if (state.is_object() && state.contains(kEarlierKey))
                earlier.emplace_back(RoleKey{query.getColumn(0).getInt64(), query.getColumn(1).getInt()},
                                     std::move(state));
        }
    }
    for (auto& [role, state] : earlier) {
        const auto& kept = state[kEarlierKey];
        if (kept.is_object()) {
            for (const auto& [boss, hp] : kept.items()) {
                // An entry whose hit points are not a number is dropped, because the whole key is
                // erased below.
                if (!hp.is_number()) continue;
                int bossId = 0;
                try {
                    // JSON keys are text, so "7" becomes boss 7. A key that is no number, or too
                    // large for an int, throws and is skipped.
                    bossId = std::stoi(boss);
                } catch (const std::exception&) {
                    continue;
                }
                // The old form held hit points alone, so the boss starts as not active, never
                // opened and never killed.
                guilds.saveBoss({guilds.bossOwnerOf(role), bossId, hp.get<double>(), false, 0, 0});
            }
        }
        // Must follow the loop, since kept refers into this state. With the key gone, a later
        // start finds nothing to move and can't overwrite newer hit points.
        state.erase(kEarlierKey);
        change(store.db(), "UPDATE roles SET state = ? WHERE account = ? AND zone = ?", state.dump(), role);
    }
}

}  // namespace standin

namespace standin {

std::optional<GuildFigure> Guilds::figure(RoleKey role) {
    return firstRow(
        _store.db(),
        "SELECT name, lev, face, sex, fc, contribute, total, last_login, heroes FROM guild_figures WHERE account = ? "
        "AND zone = ?",
        [&](SQLite::Statement& row) {
            GuildFigure figure{role};
            std::string heroes;
            readAll(row, figure.name, figure.lev, figure.faceId, figure.sex, figure.fc, figure.contribute,
                    figure.totalContribute, figure.lastLogin, heroes);
            // The heroes are a JSON array of pairs: [[101,5],[102,3]] gives hero 101 with 5 stars
            // and hero 102 with 3. Text that is not valid JSON throws here.
            for (const auto& hero : nlohmann::json::parse(heroes))
                figure.heroes.emplace_back(hero.at(0).get<int>(), hero.at(1).get<int>());
            return figure;
        },
        role);
}

void Guilds::saveFigure(const GuildFigure& figure) {
    // Starting from an explicit array makes a figure without heroes store "[]" instead of "null".
    nlohmann::json heroes = nlohmann::json::array();
    for (const auto& [id, stars] : figure.heroes)
        heroes.push_back({id, stars});
    change(_store.db(),
           "INSERT OR REPLACE INTO guild_figures (account, zone, name, lev, face, sex, fc, contribute, total, "
           "last_login, heroes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
           figure.role, figure.name, figure.lev, figure.faceId, figure.sex, figure.fc, figure.contribute,
           figure.totalContribute, figure.lastLogin, heroes.dump());
}

namespace {

const Handlers guildsShared([](Registry& r) {
    r.shared<Guilds>([](Core& core) {
        auto guilds = std::make_unique<Guilds>(core.store);
        // The constructor must have run by now, as the move writes to guild_bosses.
        moveEarlierGuildBosses(core.store, *guilds);
        return guilds;
    });
});

}  // namespace

}  // namespace standin
