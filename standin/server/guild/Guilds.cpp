#include "standin/server/guild/Guilds.h"

#include <SQLiteCpp/Statement.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "standin/server/Statements.h"
#include "standin/server/Store.h"

namespace standin {

// A boss's owner binds three values: its guild, and the role's key when it has no guild.
static void bindNext(SQLite::Statement& statement, int& at, const BossOwner& owner) {
    statement.bind(at++, owner.guildId);
    sql::bindNext(statement, at, owner.guildId == 0 ? owner.role : RoleKey{0, 0});
}

namespace {

using sql::bindAll;
using sql::change;
using sql::firstRow;
using sql::roleAt;
using sql::rowsOf;

constexpr const char* kGuildColumns =
    "id, zone, name, icon, board, lev, free_level, flag, funds, funds_today, mails_sent, declaration, cheers, "
    "founded_at";
constexpr const char* kMemberColumns =
    "guild_id, account, zone, post, joined_at, worshipped, worshipped_today, worship_coin";

Guild guildOf(SQLite::Statement& query) {
    Guild guild;
    guild.id = query.getColumn(0).getInt();
    guild.zone = query.getColumn(1).getInt();
    guild.name = query.getColumn(2).getString();
    guild.icon = query.getColumn(3).getInt();
    guild.board = query.getColumn(4).getString();
    guild.lev = query.getColumn(5).getInt();
    guild.freeLevel = query.getColumn(6).getInt();
    guild.flag = query.getColumn(7).getInt();
    guild.funds = query.getColumn(8).getInt();
    guild.fundsToday = query.getColumn(9).getInt();
    guild.mailsSent = query.getColumn(10).getInt();
    guild.declaration = query.getColumn(11).getString();
    guild.cheers = query.getColumn(12).getInt();
    guild.foundedAt = query.getColumn(13).getInt64();
    return guild;
}

// The guild's columns from zone on, in their order, then the values after them.
template <class... Values>
void bindGuild(SQLite::Statement& statement, const Guild& guild, const Values&... after) {
    bindAll(statement, guild.zone, guild.name, guild.icon, guild.board, guild.lev, guild.freeLevel, guild.flag,
            guild.funds, guild.fundsToday, guild.mailsSent, guild.declaration, guild.cheers, guild.foundedAt, after...);
}

GuildMember memberOfRow(SQLite::Statement& query) {
    GuildMember member;
    member.guildId = query.getColumn(0).getInt();
    member.role = roleAt(query, 1);
    member.post = query.getColumn(3).getInt();
    member.joinedAt = query.getColumn(4).getInt64();
    member.worshipped = query.getColumn(5).getInt();
    member.worshippedToday = query.getColumn(6).getInt();
    member.worshipCoin = query.getColumn(7).getInt();
    return member;
}

GuildApplication applicationOf(SQLite::Statement& row) {
    return {row.getColumn(0).getInt(), roleAt(row, 1), row.getColumn(3).getInt64()};
}

}  // namespace

Guilds::Guilds(Store& store) : _store(store) {
    auto& db = _store.db();
    db.exec(
        "CREATE TABLE IF NOT EXISTS guilds (id INTEGER PRIMARY KEY AUTOINCREMENT, zone INTEGER NOT NULL, name TEXT "
        "NOT NULL, icon INTEGER NOT NULL, board TEXT NOT NULL, lev INTEGER NOT NULL, free_level INTEGER NOT NULL, "
        "flag INTEGER NOT NULL, funds INTEGER NOT NULL, funds_today INTEGER NOT NULL, mails_sent INTEGER NOT NULL, "
        "declaration TEXT NOT NULL, cheers INTEGER NOT NULL, founded_at INTEGER NOT NULL, UNIQUE (zone, name))");
    db.exec(
        "CREATE TABLE IF NOT EXISTS guild_members (account INTEGER NOT NULL, zone INTEGER NOT NULL, guild_id INTEGER "
        "NOT NULL, post INTEGER NOT NULL, joined_at INTEGER NOT NULL, worshipped INTEGER NOT NULL, "
        "worshipped_today INTEGER NOT NULL, worship_coin INTEGER NOT NULL, PRIMARY KEY (account, zone))");
    db.exec("CREATE INDEX IF NOT EXISTS guild_members_by_guild ON guild_members (guild_id)");
    db.exec(
        "CREATE TABLE IF NOT EXISTS guild_applications (guild_id INTEGER NOT NULL, account INTEGER NOT NULL, zone "
        "INTEGER NOT NULL, at INTEGER NOT NULL, PRIMARY KEY (guild_id, account, zone))");
    db.exec(
        "CREATE TABLE IF NOT EXISTS guild_skills (guild_id INTEGER NOT NULL, skill_id INTEGER NOT NULL, lev INTEGER "
        "NOT NULL, PRIMARY KEY (guild_id, skill_id))");
    db.exec(
        "CREATE TABLE IF NOT EXISTS guild_bosses (guild_id INTEGER NOT NULL, account INTEGER NOT NULL, zone INTEGER "
        "NOT NULL, boss_id INTEGER NOT NULL, hp REAL NOT NULL, active INTEGER NOT NULL, opened INTEGER NOT NULL, "
        "killed_at INTEGER NOT NULL, PRIMARY KEY (guild_id, account, zone, boss_id))");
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

Guild Guilds::found(Guild guild) {
    SQLite::Statement insert(
        _store.db(),
        "INSERT INTO guilds (zone, name, icon, board, lev, free_level, flag, funds, funds_today, "
        "mails_sent, declaration, cheers, founded_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bindGuild(insert, guild);
    insert.exec();
    guild.id = static_cast<int>(_store.db().getLastInsertRowid());
    return guild;
}

std::optional<Guild> Guilds::find(int id) {
    SQLite::Statement query(_store.db(), std::string("SELECT ") + kGuildColumns + " FROM guilds WHERE id = ?");
    return firstRow(bindAll(query, id), guildOf);
}

std::optional<Guild> Guilds::findByName(int zone, const std::string& name) {
    SQLite::Statement query(_store.db(),
                            std::string("SELECT ") + kGuildColumns + " FROM guilds WHERE zone = ? AND name = ?");
    return firstRow(bindAll(query, zone, name), guildOf);
}

std::vector<Guild> Guilds::inZone(int zone) {
    SQLite::Statement query(_store.db(),
                            std::string("SELECT ") + kGuildColumns + " FROM guilds WHERE zone = ? ORDER BY id");
    return rowsOf(bindAll(query, zone), guildOf);
}

void Guilds::save(const Guild& guild) {
    SQLite::Statement update(_store.db(),
                             "UPDATE guilds SET zone = ?, name = ?, icon = ?, board = ?, lev = ?, free_level = ?, "
                             "flag = ?, funds = ?, funds_today = ?, mails_sent = ?, declaration = ?, cheers = ?, "
                             "founded_at = ? WHERE id = ?");
    bindGuild(update, guild, guild.id);
    update.exec();
}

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
    SQLite::Statement query(
        _store.db(), std::string("SELECT ") + kMemberColumns + " FROM guild_members WHERE account = ? AND zone = ?");
    return firstRow(bindAll(query, role), memberOfRow);
}

std::vector<GuildMember> Guilds::members(int guildId) {
    SQLite::Statement query(_store.db(), std::string("SELECT ") + kMemberColumns +
                                             " FROM guild_members WHERE guild_id = ? ORDER BY post DESC, joined_at, "
                                             "account, zone");
    return rowsOf(bindAll(query, guildId), memberOfRow);
}

std::vector<RoleKey> Guilds::memberKeys(int guildId) {
    std::vector<RoleKey> keys;
    for (const auto& member : members(guildId))
        keys.push_back(member.role);
    return keys;
}

void Guilds::saveMember(const GuildMember& member) {
    change(_store.db(),
           std::string("INSERT OR REPLACE INTO guild_members (") + kMemberColumns + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
           member.guildId, member.role, member.post, member.joinedAt, member.worshipped, member.worshippedToday,
           member.worshipCoin);
}

void Guilds::removeMember(RoleKey role) {
    change(_store.db(), "DELETE FROM guild_members WHERE account = ? AND zone = ?", role);
}

std::vector<GuildApplication> Guilds::applications(int guildId) {
    SQLite::Statement query(_store.db(),
                            "SELECT guild_id, account, zone, at FROM guild_applications WHERE guild_id = ? "
                            "ORDER BY at, account");
    return rowsOf(bindAll(query, guildId), applicationOf);
}

std::vector<GuildApplication> Guilds::applicationsOf(RoleKey role) {
    SQLite::Statement query(_store.db(),
                            "SELECT guild_id, account, zone, at FROM guild_applications WHERE account = ? AND "
                            "zone = ? ORDER BY at, guild_id");
    return rowsOf(bindAll(query, role), applicationOf);
}

void Guilds::apply(const GuildApplication& application) {
    change(_store.db(), "INSERT OR REPLACE INTO guild_applications (guild_id, account, zone, at) VALUES (?, ?, ?, ?)",
           application.guildId, application.role, application.at);
}

void Guilds::withdraw(int guildId, RoleKey role) {
    change(_store.db(), "DELETE FROM guild_applications WHERE guild_id = ? AND account = ? AND zone = ?", guildId,
           role);
}

std::map<int, int> Guilds::skills(int guildId) {
    SQLite::Statement query(_store.db(), "SELECT skill_id, lev FROM guild_skills WHERE guild_id = ?");
    std::map<int, int> skills;
    for (const auto& [skill, lev] : rowsOf(bindAll(query, guildId), [](SQLite::Statement& row) {
             return std::pair{row.getColumn(0).getInt(), row.getColumn(1).getInt()};
         }))
        skills[skill] = lev;
    return skills;
}

void Guilds::setSkill(int guildId, int skillId, int lev) {
    change(_store.db(), "INSERT OR REPLACE INTO guild_skills (guild_id, skill_id, lev) VALUES (?, ?, ?)", guildId,
           skillId, lev);
}

BossOwner Guilds::bossOwnerOf(RoleKey role) {
    if (const auto member = memberOf(role)) return {member->guildId, {}};
    return {0, role};
}

std::optional<GuildBoss> Guilds::boss(const BossOwner& owner, int bossId) {
    SQLite::Statement query(_store.db(),
                            "SELECT hp, active, opened, killed_at FROM guild_bosses WHERE guild_id = ? AND account = ? "
                            "AND zone = ? AND boss_id = ?");
    return firstRow(bindAll(query, owner, bossId), [&](SQLite::Statement& row) {
        return GuildBoss{owner,
                         bossId,
                         row.getColumn(0).getDouble(),
                         row.getColumn(1).getInt() != 0,
                         row.getColumn(2).getInt(),
                         row.getColumn(3).getInt64()};
    });
}

void Guilds::saveBoss(const GuildBoss& boss) {
    change(_store.db(),
           "INSERT OR REPLACE INTO guild_bosses (guild_id, account, zone, boss_id, hp, active, opened, killed_at) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
           boss.owner, boss.bossId, boss.hp, boss.active, boss.opened, boss.killedAt);
}

std::vector<BossDamage> Guilds::damage(const BossOwner& owner, int bossId) {
    SQLite::Statement query(_store.db(),
                            "SELECT account, zone, damage FROM guild_boss_damage WHERE guild_id = ? AND owner_account "
                            "= ? AND owner_zone = ? AND boss_id = ? ORDER BY damage DESC, account, zone");
    return rowsOf(bindAll(query, owner, bossId), [](SQLite::Statement& row) {
        return BossDamage{roleAt(row, 0), row.getColumn(2).getInt64()};
    });
}

void Guilds::addDamage(const BossOwner& owner, int bossId, RoleKey role, std::int64_t damage) {
    change(_store.db(),
           "INSERT INTO guild_boss_damage (guild_id, owner_account, owner_zone, boss_id, account, zone, damage) "
           "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET damage = damage + excluded.damage",
           owner, bossId, role, damage);
}

void Guilds::clearDamage(const BossOwner& owner, int bossId) {
    change(_store.db(),
           "DELETE FROM guild_boss_damage WHERE guild_id = ? AND owner_account = ? AND owner_zone = ? AND boss_id = ?",
           owner, bossId);
}

namespace {

constexpr const char* kAuctionColumns =
    "id, guild_id, base_id, quantity, source, start_time, closed, winner_account, winner_zone, price, closed_at";

GuildAuction auctionOf(SQLite::Statement& query) {
    GuildAuction auction;
    auction.id = query.getColumn(0).getInt();
    auction.guildId = query.getColumn(1).getInt();
    auction.baseId = query.getColumn(2).getInt();
    auction.quantity = query.getColumn(3).getInt();
    auction.source = query.getColumn(4).getInt();
    auction.startTime = query.getColumn(5).getInt64();
    auction.closed = query.getColumn(6).getInt() != 0;
    auction.winner = roleAt(query, 7);
    auction.price = query.getColumn(9).getInt();
    auction.closedAt = query.getColumn(10).getInt64();
    return auction;
}

// The auction's columns from guild_id on, in their order, then the values after them.
template <class... Values>
void bindAuction(SQLite::Statement& statement, const GuildAuction& auction, const Values&... after) {
    bindAll(statement, auction.guildId, auction.baseId, auction.quantity, auction.source, auction.startTime,
            auction.closed, auction.winner, auction.price, auction.closedAt, after...);
}

GuildBid bidOf(SQLite::Statement& row) {
    return {row.getColumn(0).getInt(), roleAt(row, 1), row.getColumn(3).getInt()};
}

}  // namespace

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
    SQLite::Statement query(_store.db(),
                            std::string("SELECT ") + kAuctionColumns + " FROM guild_auctions WHERE id = ?");
    return firstRow(bindAll(query, id), auctionOf);
}

std::vector<GuildAuction> Guilds::auctions(int guildId, bool closed) {
    SQLite::Statement query(_store.db(), std::string("SELECT ") + kAuctionColumns +
                                             " FROM guild_auctions WHERE guild_id = ? AND closed = ? ORDER BY id");
    return rowsOf(bindAll(query, guildId, closed), auctionOf);
}

void Guilds::saveAuction(const GuildAuction& auction) {
    SQLite::Statement update(_store.db(),
                             "UPDATE guild_auctions SET guild_id = ?, base_id = ?, quantity = ?, source = ?, "
                             "start_time = ?, closed = ?, winner_account = ?, winner_zone = ?, price = ?, "
                             "closed_at = ? WHERE id = ?");
    bindAuction(update, auction, auction.id);
    update.exec();
}

std::vector<GuildBid> Guilds::bids(int auctionId) {
    SQLite::Statement query(_store.db(),
                            "SELECT auction_id, account, zone, price FROM guild_bids WHERE auction_id = ? "
                            "ORDER BY price DESC, number");
    return rowsOf(bindAll(query, auctionId), bidOf);
}

std::vector<GuildBid> Guilds::bidsOf(RoleKey role) {
    SQLite::Statement query(_store.db(),
                            "SELECT auction_id, account, zone, price FROM guild_bids WHERE account = ? AND zone = ? "
                            "ORDER BY auction_id");
    return rowsOf(bindAll(query, role), bidOf);
}

void Guilds::bid(const GuildBid& bid) {
    change(_store.db(),
           "INSERT INTO guild_bids (auction_id, account, zone, price) VALUES (?, ?, ?, ?) "
           "ON CONFLICT (auction_id, account, zone) DO UPDATE SET price = excluded.price",
           bid.auctionId, bid.role, bid.price);
}

void Guilds::withdrawBid(int auctionId, RoleKey role) {
    change(_store.db(), "DELETE FROM guild_bids WHERE auction_id = ? AND account = ? AND zone = ?", auctionId, role);
}

void moveEarlierGuildBosses(Store& store, Guilds& guilds) {
    constexpr const char* kEarlierKey = "guildBoss";
    std::vector<std::pair<RoleKey, nlohmann::json>> earlier;
    {
        SQLite::Statement query(store.db(), "SELECT account, zone, state FROM roles WHERE instr(state, ?) > 0");
        query.bind(1, std::string("\"") + kEarlierKey + "\"");
        while (query.executeStep()) {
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
                if (!hp.is_number()) continue;
                int bossId = 0;
                try {
                    bossId = std::stoi(boss);
                } catch (const std::exception&) {
                    continue;
                }
                guilds.saveBoss({guilds.bossOwnerOf(role), bossId, hp.get<double>(), false, 0, 0});
            }
        }
        state.erase(kEarlierKey);
        change(store.db(), "UPDATE roles SET state = ? WHERE account = ? AND zone = ?", state.dump(), role);
    }
}

}  // namespace standin

namespace standin {

std::optional<GuildFigure> Guilds::figure(RoleKey role) {
    SQLite::Statement query(_store.db(),
                            "SELECT name, lev, face, sex, fc, contribute, total, last_login, heroes FROM guild_figures "
                            "WHERE account = ? AND zone = ?");
    return firstRow(bindAll(query, role), [&](SQLite::Statement& row) {
        GuildFigure figure;
        figure.role = role;
        figure.name = row.getColumn(0).getString();
        figure.lev = row.getColumn(1).getInt();
        figure.faceId = row.getColumn(2).getInt();
        figure.sex = row.getColumn(3).getInt();
        figure.fc = row.getColumn(4).getInt();
        figure.contribute = row.getColumn(5).getInt();
        figure.totalContribute = row.getColumn(6).getInt();
        figure.lastLogin = row.getColumn(7).getInt64();
        for (const auto& hero : nlohmann::json::parse(row.getColumn(8).getString()))
            figure.heroes.emplace_back(hero.at(0).get<int>(), hero.at(1).get<int>());
        return figure;
    });
}

void Guilds::saveFigure(const GuildFigure& figure) {
    nlohmann::json heroes = nlohmann::json::array();
    for (const auto& [id, stars] : figure.heroes)
        heroes.push_back({id, stars});
    change(_store.db(),
           "INSERT OR REPLACE INTO guild_figures (account, zone, name, lev, face, sex, fc, contribute, total, "
           "last_login, heroes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
           figure.role, figure.name, figure.lev, figure.faceId, figure.sex, figure.fc, figure.contribute,
           figure.totalContribute, figure.lastLogin, heroes.dump());
}

}  // namespace standin
