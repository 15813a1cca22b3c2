#pragma once
// The guilds of the server, in tables of their own in the state: each guild of a zone with its settings and
// funds, its members with their posts and what other members did to them (worship), the applications waiting,
// the guild's skills, its bosses with their hit points and damage ranking, and the auctions of their drops with
// the members' bids. Every read and write goes
// through these records inside the request's transaction, so a refused request leaves every guild as it was.
// What a member owns itself (its contribution, its own guild skills) stays with its role.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "standin/server/role/Role.h"

namespace standin {

class Store;

// The posts, as the client numbers them.
namespace post {
inline constexpr int kCommon = 0;
inline constexpr int kDeputy = 1;
inline constexpr int kMaster = 2;
}  // namespace post

struct Guild {
    int id = 0;  // given when it is founded, never given again
    int zone = 0;
    std::string name;
    int icon = 0;
    std::string board;  // the guild's notice
    int lev = 1;
    int freeLevel = 99;  // the team level from which a player joins without approval
    int flag = 0;        // 1 once the guild is activated
    int funds = 0;       // donated funds
    int fundsToday = 0;
    int mailsSent = 0;        // group mails sent
    std::string declaration;  // for the guild war
    int cheers = 0;           // inspirations in the current guild war
    std::int64_t foundedAt = 0;
    friend bool operator==(const Guild&, const Guild&) = default;
};

struct GuildMember {
    int guildId = 0;
    RoleKey role;
    int post = post::kCommon;
    std::int64_t joinedAt = 0;
    int worshipped = 0;       // times that other members worshipped it, in all
    int worshippedToday = 0;  // and today
    int worshipCoin = 0;      // gold from worship waiting to be claimed
    friend bool operator==(const GuildMember&, const GuildMember&) = default;
};

struct GuildApplication {
    int guildId = 0;
    RoleKey role;
    std::int64_t at = 0;
    friend bool operator==(const GuildApplication&, const GuildApplication&) = default;
};

// Whose boss it is: a guild's, or, for a role outside any guild (the stand-in lets it fight one), its own.
struct BossOwner {
    int guildId = 0;
    RoleKey role;  // only when guildId is 0
    friend bool operator==(const BossOwner&, const BossOwner&) = default;
};

struct GuildBoss {
    BossOwner owner;
    int bossId = 0;
    double hp = 0;  // hit points left; a boss not kept yet has its full hit points
    bool active = false;
    int opened = 0;  // times opened
    std::int64_t killedAt = 0;
    friend bool operator==(const GuildBoss&, const GuildBoss&) = default;
};

// One line of a boss's damage ranking.
struct BossDamage {
    RoleKey role;
    std::int64_t damage = 0;
    friend bool operator==(const BossDamage&, const BossDamage&) = default;
};

// An item that a felled boss dropped, auctioned to the guild's members for 43200 s from its start.
struct GuildAuction {
    int id = 0;  // given when it is put up, never given again
    int guildId = 0;
    int baseId = 0;
    int quantity = 0;
    int source = 0;  // the boss that dropped it
    std::int64_t startTime = 0;
    // Once the sale has closed: who won it, for how much and when (a sale without bids closes with no winner).
    bool closed = false;
    RoleKey winner;
    int price = 0;
    std::int64_t closedAt = 0;
    friend bool operator==(const GuildAuction&, const GuildAuction&) = default;
};

// A member's bid on an auction: the whole price that it offers, paid from its guild contribution.
struct GuildBid {
    int auctionId = 0;
    RoleKey role;
    int price = 0;
    friend bool operator==(const GuildBid&, const GuildBid&) = default;
};

// A made-up member or applicant of a guild, who is no player of the world's other features: its card, its
// contribution and its heroes (base id and stars). Account ids from 910001.
struct GuildFigure {
    RoleKey role;
    std::string name;
    int lev = 1;
    int faceId = 10000;
    int sex = 0;
    int fc = 0;
    int contribute = 0;
    int totalContribute = 0;
    std::int64_t lastLogin = 0;
    std::vector<std::pair<int, int>> heroes;
    friend bool operator==(const GuildFigure&, const GuildFigure&) = default;
};

class Guilds {
public:
    explicit Guilds(Store& store);

    // Founds the guild under a new id; the guild as kept.
    Guild found(Guild guild);
    [[nodiscard]] std::optional<Guild> find(int id);
    [[nodiscard]] std::optional<Guild> findByName(int zone, const std::string& name);
    // The zone's guilds, oldest first.
    [[nodiscard]] std::vector<Guild> inZone(int zone);
    void save(const Guild& guild);
    // Disbands the guild: its members, applications, skills, bosses and auctions go with it.
    void disband(int id);

    // The role's guild membership, or nothing.
    [[nodiscard]] std::optional<GuildMember> memberOf(RoleKey role);
    // The guild's members: the master first, then deputies, then in the order that they joined.
    [[nodiscard]] std::vector<GuildMember> members(int guildId);
    // The roles of the guild's members, for pushes and guild chat.
    [[nodiscard]] std::vector<RoleKey> memberKeys(int guildId);
    // Adds or changes a membership; a role is in one guild at a time, so joining another leaves the first.
    void saveMember(const GuildMember& member);
    void removeMember(RoleKey role);

    [[nodiscard]] std::vector<GuildApplication> applications(int guildId);
    [[nodiscard]] std::vector<GuildApplication> applicationsOf(RoleKey role);
    void apply(const GuildApplication& application);
    void withdraw(int guildId, RoleKey role);

    // The guild's skills: skill id -> level.
    [[nodiscard]] std::map<int, int> skills(int guildId);
    void setSkill(int guildId, int skillId, int lev);

    // The owner of the bosses that the role fights.
    [[nodiscard]] BossOwner bossOwnerOf(RoleKey role);
    [[nodiscard]] std::optional<GuildBoss> boss(const BossOwner& owner, int bossId);
    void saveBoss(const GuildBoss& boss);
    // The boss's damage ranking, most damage first.
    [[nodiscard]] std::vector<BossDamage> damage(const BossOwner& owner, int bossId);
    void addDamage(const BossOwner& owner, int bossId, RoleKey role, std::int64_t damage);
    // A boss opened again starts a new ranking.
    void clearDamage(const BossOwner& owner, int bossId);

    // Puts an item up for auction under a new id; the auction as kept.
    GuildAuction putUp(GuildAuction auction);
    [[nodiscard]] std::optional<GuildAuction> auction(int id);
    // The guild's auctions, open or closed, oldest first.
    [[nodiscard]] std::vector<GuildAuction> auctions(int guildId, bool closed);
    void saveAuction(const GuildAuction& auction);
    // An auction's bids, highest first (between equal prices, the earlier).
    [[nodiscard]] std::vector<GuildBid> bids(int auctionId);
    // Every bid of the role, by auction.
    [[nodiscard]] std::vector<GuildBid> bidsOf(RoleKey role);
    // Places or raises the role's bid.
    void bid(const GuildBid& bid);
    void withdrawBid(int auctionId, RoleKey role);

    [[nodiscard]] std::optional<GuildFigure> figure(RoleKey role);
    void saveFigure(const GuildFigure& figure);

private:
    Store& _store;
};

// An earlier form of the state kept the guild bosses' hit points in each role's own state (under "guildBoss",
// boss id -> hit points left), when no role could be in a guild: they become the bosses of those roles here.
void moveEarlierGuildBosses(Store& store, Guilds& guilds);

}  // namespace standin
