#include "standin/server/guild/Guilds.h"

#include <SQLiteCpp/Statement.h>
#include <nlohmann/json.hpp>

#include <utility>

#include "standin/server/Store.h"

namespace standin {

namespace {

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

void bindGuild(SQLite::Statement& statement, const Guild& guild, int first) {
    statement.bind(first, guild.zone);
    statement.bind(first + 1, guild.name);
    statement.bind(first + 2, guild.icon);
    statement.bind(first + 3, guild.board);
    statement.bind(first + 4, guild.lev);
    statement.bind(first + 5, guild.freeLevel);
    statement.bind(first + 6, guild.flag);
    statement.bind(first + 7, guild.funds);
    statement.bind(first + 8, guild.fundsToday);
    statement.bind(first + 9, guild.mailsSent);
    statement.bind(first + 10, guild.declaration);
    statement.bind(first + 11, guild.cheers);
    statement.bind(first + 12, guild.foundedAt);
}

GuildMember memberOfRow(SQLite::Statement& query) {
    GuildMember member;
    member.guildId = query.getColumn(0).getInt();
    member.role = {query.getColumn(1).getInt64(), query.getColumn(2).getInt()};
    member.post = query.getColumn(3).getInt();
    member.joinedAt = query.getColumn(4).getInt64();
    member.worshipped = query.getColumn(5).getInt();
    member.worshippedToday = query.getColumn(6).getInt();
    member.worshipCoin = query.getColumn(7).getInt();
    return member;
}

void bindOwner(SQLite::Statement& statement, const BossOwner& owner, int first) {
    statement.bind(first, owner.guildId);
    statement.bind(first + 1, owner.guildId == 0 ? owner.role.account : 0);
    statement.bind(first + 2, owner.guildId == 0 ? owner.role.zone : 0);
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
    bindGuild(insert, guild, 1);
    insert.exec();
    guild.id = static_cast<int>(_store.db().getLastInsertRowid());
    return guild;
}

std::optional<Guild> Guilds::find(int id) {
    SQLite::Statement query(_store.db(), std::string("SELECT ") + kGuildColumns + " FROM guilds WHERE id = ?");
    query.bind(1, id);
    if (!query.executeStep()) return std::nullopt;
    return guildOf(query);
}

std::optional<Guild> Guilds::findByName(int zone, const std::string& name) {
    SQLite::Statement query(_store.db(),
                            std::string("SELECT ") + kGuildColumns + " FROM guilds WHERE zone = ? AND name = ?");
    query.bind(1, zone);
    query.bind(2, name);
    if (!query.executeStep()) return std::nullopt;
    return guildOf(query);
}

std::vector<Guild> Guilds::inZone(int zone) {
    SQLite::Statement query(_store.db(),
                            std::string("SELECT ") + kGuildColumns + " FROM guilds WHERE zone = ? ORDER BY id");
    query.bind(1, zone);
    std::vector<Guild> guilds;
    while (query.executeStep())
        guilds.push_back(guildOf(query));
    return guilds;
}

void Guilds::save(const Guild& guild) {
    SQLite::Statement update(_store.db(),
                             "UPDATE guilds SET zone = ?, name = ?, icon = ?, board = ?, lev = ?, free_level = ?, "
                             "flag = ?, funds = ?, funds_today = ?, mails_sent = ?, declaration = ?, cheers = ?, "
                             "founded_at = ? WHERE id = ?");
    bindGuild(update, guild, 1);
    update.bind(14, guild.id);
    update.exec();
}

void Guilds::disband(int id) {
    for (const char* sql :
         {"DELETE FROM guilds WHERE id = ?", "DELETE FROM guild_members WHERE guild_id = ?",
          "DELETE FROM guild_applications WHERE guild_id = ?", "DELETE FROM guild_skills WHERE guild_id = ?",
          "DELETE FROM guild_bosses WHERE guild_id = ?", "DELETE FROM guild_boss_damage WHERE guild_id = ?",
          "DELETE FROM guild_bids WHERE auction_id IN (SELECT id FROM guild_auctions WHERE "
          "guild_id = ?)",
          "DELETE FROM guild_auctions WHERE guild_id = ?"}) {
        SQLite::Statement forget(_store.db(), sql);
        forget.bind(1, id);
        forget.exec();
    }
}

std::optional<GuildMember> Guilds::memberOf(RoleKey role) {
    SQLite::Statement query(
        _store.db(), std::string("SELECT ") + kMemberColumns + " FROM guild_members WHERE account = ? AND zone = ?");
    query.bind(1, role.account);
    query.bind(2, role.zone);
    if (!query.executeStep()) return std::nullopt;
    return memberOfRow(query);
}

std::vector<GuildMember> Guilds::members(int guildId) {
    SQLite::Statement query(_store.db(), std::string("SELECT ") + kMemberColumns +
                                             " FROM guild_members WHERE guild_id = ? ORDER BY post DESC, joined_at, "
                                             "account, zone");
    query.bind(1, guildId);
    std::vector<GuildMember> members;
    while (query.executeStep())
        members.push_back(memberOfRow(query));
    return members;
}

std::vector<RoleKey> Guilds::memberKeys(int guildId) {
    std::vector<RoleKey> keys;
    for (const auto& member : members(guildId))
        keys.push_back(member.role);
    return keys;
}

void Guilds::saveMember(const GuildMember& member) {
    SQLite::Statement update(_store.db(), std::string("INSERT OR REPLACE INTO guild_members (") + kMemberColumns +
                                              ") VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    update.bind(1, member.guildId);
    update.bind(2, member.role.account);
    update.bind(3, member.role.zone);
    update.bind(4, member.post);
    update.bind(5, member.joinedAt);
    update.bind(6, member.worshipped);
    update.bind(7, member.worshippedToday);
    update.bind(8, member.worshipCoin);
    update.exec();
}

void Guilds::removeMember(RoleKey role) {
    SQLite::Statement forget(_store.db(), "DELETE FROM guild_members WHERE account = ? AND zone = ?");
    forget.bind(1, role.account);
    forget.bind(2, role.zone);
    forget.exec();
}

std::vector<GuildApplication> Guilds::applications(int guildId) {
    SQLite::Statement query(_store.db(),
                            "SELECT guild_id, account, zone, at FROM guild_applications WHERE guild_id = ? "
                            "ORDER BY at, account");
    query.bind(1, guildId);
    std::vector<GuildApplication> applications;
    while (query.executeStep())
        applications.push_back({query.getColumn(0).getInt(),
                                {query.getColumn(1).getInt64(), query.getColumn(2).getInt()},
                                query.getColumn(3).getInt64()});
    return applications;
}

std::vector<GuildApplication> Guilds::applicationsOf(RoleKey role) {
    SQLite::Statement query(_store.db(),
                            "SELECT guild_id, account, zone, at FROM guild_applications WHERE account = ? AND "
                            "zone = ? ORDER BY at, guild_id");
    query.bind(1, role.account);
    query.bind(2, role.zone);
    std::vector<GuildApplication> applications;
    while (query.executeStep())
        applications.push_back({query.getColumn(0).getInt(),
                                {query.getColumn(1).getInt64(), query.getColumn(2).getInt()},
                                query.getColumn(3).getInt64()});
    return applications;
}

void Guilds::apply(const GuildApplication& application) {
    SQLite::Statement insert(_store.db(),
                             "INSERT OR REPLACE INTO guild_applications (guild_id, account, zone, at) "
                             "VALUES (?, ?, ?, ?)");
    insert.bind(1, application.guildId);
    insert.bind(2, application.role.account);
    insert.bind(3, application.role.zone);
    insert.bind(4, application.at);
    insert.exec();
}

void Guilds::withdraw(int guildId, RoleKey role) {
    SQLite::Statement forget(_store.db(),
                             "DELETE FROM guild_applications WHERE guild_id = ? AND account = ? AND zone = ?");
    forget.bind(1, guildId);
    forget.bind(2, role.account);
    forget.bind(3, role.zone);
    forget.exec();
}

std::map<int, int> Guilds::skills(int guildId) {
    SQLite::Statement query(_store.db(), "SELECT skill_id, lev FROM guild_skills WHERE guild_id = ?");
    query.bind(1, guildId);
    std::map<int, int> skills;
    while (query.executeStep())
        skills[query.getColumn(0).getInt()] = query.getColumn(1).getInt();
    return skills;
}

void Guilds::setSkill(int guildId, int skillId, int lev) {
    SQLite::Statement update(_store.db(),
                             "INSERT OR REPLACE INTO guild_skills (guild_id, skill_id, lev) VALUES (?, ?, ?)");
    update.bind(1, guildId);
    update.bind(2, skillId);
    update.bind(3, lev);
    update.exec();
}

BossOwner Guilds::bossOwnerOf(RoleKey role) {
    if (const auto member = memberOf(role)) return {member->guildId, {}};
    return {0, role};
}

std::optional<GuildBoss> Guilds::boss(const BossOwner& owner, int bossId) {
    SQLite::Statement query(_store.db(),
                            "SELECT hp, active, opened, killed_at FROM guild_bosses WHERE guild_id = ? AND account = ? "
                            "AND zone = ? AND boss_id = ?");
    bindOwner(query, owner, 1);
    query.bind(4, bossId);
    if (!query.executeStep()) return std::nullopt;
    return GuildBoss{owner,
                     bossId,
                     query.getColumn(0).getDouble(),
                     query.getColumn(1).getInt() != 0,
                     query.getColumn(2).getInt(),
                     query.getColumn(3).getInt64()};
}

void Guilds::saveBoss(const GuildBoss& boss) {
    SQLite::Statement update(_store.db(),
                             "INSERT OR REPLACE INTO guild_bosses (guild_id, account, zone, boss_id, hp, active, "
                             "opened, killed_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    bindOwner(update, boss.owner, 1);
    update.bind(4, boss.bossId);
    update.bind(5, boss.hp);
    update.bind(6, boss.active ? 1 : 0);
    update.bind(7, boss.opened);
    update.bind(8, boss.killedAt);
    update.exec();
}

std::vector<BossDamage> Guilds::damage(const BossOwner& owner, int bossId) {
    SQLite::Statement query(_store.db(),
                            "SELECT account, zone, damage FROM guild_boss_damage WHERE guild_id = ? AND owner_account "
                            "= ? AND owner_zone = ? AND boss_id = ? ORDER BY damage DESC, account, zone");
    bindOwner(query, owner, 1);
    query.bind(4, bossId);
    std::vector<BossDamage> lines;
    while (query.executeStep())
        lines.push_back({{query.getColumn(0).getInt64(), query.getColumn(1).getInt()}, query.getColumn(2).getInt64()});
    return lines;
}

void Guilds::addDamage(const BossOwner& owner, int bossId, RoleKey role, std::int64_t damage) {
    SQLite::Statement update(_store.db(),
                             "INSERT INTO guild_boss_damage (guild_id, owner_account, owner_zone, boss_id, account, "
                             "zone, damage) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET damage = damage + "
                             "excluded.damage");
    bindOwner(update, owner, 1);
    update.bind(4, bossId);
    update.bind(5, role.account);
    update.bind(6, role.zone);
    update.bind(7, damage);
    update.exec();
}

void Guilds::clearDamage(const BossOwner& owner, int bossId) {
    SQLite::Statement update(
        _store.db(),
        "DELETE FROM guild_boss_damage WHERE guild_id = ? AND owner_account = ? AND owner_zone = ? "
        "AND boss_id = ?");
    bindOwner(update, owner, 1);
    update.bind(4, bossId);
    update.exec();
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
    auction.winner = {query.getColumn(7).getInt64(), query.getColumn(8).getInt()};
    auction.price = query.getColumn(9).getInt();
    auction.closedAt = query.getColumn(10).getInt64();
    return auction;
}

void bindAuction(SQLite::Statement& statement, const GuildAuction& auction) {
    statement.bind(1, auction.guildId);
    statement.bind(2, auction.baseId);
    statement.bind(3, auction.quantity);
    statement.bind(4, auction.source);
    statement.bind(5, auction.startTime);
    statement.bind(6, auction.closed ? 1 : 0);
    statement.bind(7, auction.winner.account);
    statement.bind(8, auction.winner.zone);
    statement.bind(9, auction.price);
    statement.bind(10, auction.closedAt);
}

std::vector<GuildBid> bidsOfQuery(SQLite::Statement& query) {
    std::vector<GuildBid> bids;
    while (query.executeStep())
        bids.push_back({query.getColumn(0).getInt(),
                        {query.getColumn(1).getInt64(), query.getColumn(2).getInt()},
                        query.getColumn(3).getInt()});
    return bids;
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
    query.bind(1, id);
    if (!query.executeStep()) return std::nullopt;
    return auctionOf(query);
}

std::vector<GuildAuction> Guilds::auctions(int guildId, bool closed) {
    SQLite::Statement query(_store.db(), std::string("SELECT ") + kAuctionColumns +
                                             " FROM guild_auctions WHERE guild_id = ? AND closed = ? ORDER BY id");
    query.bind(1, guildId);
    query.bind(2, closed ? 1 : 0);
    std::vector<GuildAuction> auctions;
    while (query.executeStep())
        auctions.push_back(auctionOf(query));
    return auctions;
}

void Guilds::saveAuction(const GuildAuction& auction) {
    SQLite::Statement update(_store.db(),
                             "UPDATE guild_auctions SET guild_id = ?, base_id = ?, quantity = ?, source = ?, "
                             "start_time = ?, closed = ?, winner_account = ?, winner_zone = ?, price = ?, "
                             "closed_at = ? WHERE id = ?");
    bindAuction(update, auction);
    update.bind(11, auction.id);
    update.exec();
}

std::vector<GuildBid> Guilds::bids(int auctionId) {
    SQLite::Statement query(_store.db(),
                            "SELECT auction_id, account, zone, price FROM guild_bids WHERE auction_id = ? "
                            "ORDER BY price DESC, number");
    query.bind(1, auctionId);
    return bidsOfQuery(query);
}

std::vector<GuildBid> Guilds::bidsOf(RoleKey role) {
    SQLite::Statement query(_store.db(),
                            "SELECT auction_id, account, zone, price FROM guild_bids WHERE account = ? AND zone = ? "
                            "ORDER BY auction_id");
    query.bind(1, role.account);
    query.bind(2, role.zone);
    return bidsOfQuery(query);
}

void Guilds::bid(const GuildBid& bid) {
    SQLite::Statement update(_store.db(),
                             "INSERT INTO guild_bids (auction_id, account, zone, price) VALUES (?, ?, ?, ?) "
                             "ON CONFLICT (auction_id, account, zone) DO UPDATE SET price = excluded.price");
    update.bind(1, bid.auctionId);
    update.bind(2, bid.role.account);
    update.bind(3, bid.role.zone);
    update.bind(4, bid.price);
    update.exec();
}

void Guilds::withdrawBid(int auctionId, RoleKey role) {
    SQLite::Statement update(_store.db(), "DELETE FROM guild_bids WHERE auction_id = ? AND account = ? AND zone = ?");
    update.bind(1, auctionId);
    update.bind(2, role.account);
    update.bind(3, role.zone);
    update.exec();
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
        SQLite::Statement update(store.db(), "UPDATE roles SET state = ? WHERE account = ? AND zone = ?");
        update.bind(1, state.dump());
        update.bind(2, role.account);
        update.bind(3, role.zone);
        update.exec();
    }
}

}  // namespace standin

namespace standin {

std::optional<GuildFigure> Guilds::figure(RoleKey role) {
    SQLite::Statement query(_store.db(),
                            "SELECT name, lev, face, sex, fc, contribute, total, last_login, heroes FROM guild_figures "
                            "WHERE account = ? AND zone = ?");
    query.bind(1, role.account);
    query.bind(2, role.zone);
    if (!query.executeStep()) return std::nullopt;
    GuildFigure figure;
    figure.role = role;
    figure.name = query.getColumn(0).getString();
    figure.lev = query.getColumn(1).getInt();
    figure.faceId = query.getColumn(2).getInt();
    figure.sex = query.getColumn(3).getInt();
    figure.fc = query.getColumn(4).getInt();
    figure.contribute = query.getColumn(5).getInt();
    figure.totalContribute = query.getColumn(6).getInt();
    figure.lastLogin = query.getColumn(7).getInt64();
    for (const auto& hero : nlohmann::json::parse(query.getColumn(8).getString()))
        figure.heroes.emplace_back(hero.at(0).get<int>(), hero.at(1).get<int>());
    return figure;
}

void Guilds::saveFigure(const GuildFigure& figure) {
    SQLite::Statement update(_store.db(),
                             "INSERT OR REPLACE INTO guild_figures (account, zone, name, lev, face, sex, fc, "
                             "contribute, total, last_login, heroes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    nlohmann::json heroes = nlohmann::json::array();
    for (const auto& [id, stars] : figure.heroes)
        heroes.push_back({id, stars});
    update.bind(1, figure.role.account);
    update.bind(2, figure.role.zone);
    update.bind(3, figure.name);
    update.bind(4, figure.lev);
    update.bind(5, figure.faceId);
    update.bind(6, figure.sex);
    update.bind(7, figure.fc);
    update.bind(8, figure.contribute);
    update.bind(9, figure.totalContribute);
    update.bind(10, figure.lastLogin);
    update.bind(11, heroes.dump());
    update.exec();
}

}  // namespace standin
