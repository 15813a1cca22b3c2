// What belongs to no one role: guilds, the arena's ladder, rankings, chat channels, mail, battle records and the
// made-up players, each in a table of the server's state, kept or dropped with the request's transaction, and the
// same for every role of the server.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "ServerFixture.h"
#include "common/BattleChecksum.h"
#include "common/Masking.h"
#include "protocol/combat.pb.h"
#include "protocol/guild.pb.h"
#include "standin/server/Core.h"
#include "standin/server/arena/ArenaLadder.h"
#include "standin/server/battle/BattleRecords.h"
#include "standin/server/chat/ChatChannels.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/mail/Mailboxes.h"
#include "standin/server/players/MadeUpPlayers.h"
#include "standin/server/rank/Rankings.h"

namespace test {
namespace {

// The zone of every role key in these tests. The test of the earlier form writes its role into the
// database with a literal 3 and then loads it through kRole, so this constant has to come out as 3
// there.
constexpr int kZone = kNewestZone;
// The same number stands as text in the JSON of the earlier form's test, as the key of the role's
// guild boss; change both together.
constexpr int kGuildBoss = 300021;

// A state folder of the test's own, removed afterwards.
class StateFolder {
public:
    // The process id keeps test processes that run side by side apart, and the counter keeps
    // folders within one process apart: the third one made by process 812 ends in "-812-3". A
    // folder left behind by an earlier process with the same id is cleared first. The folder
    // itself is not created here, so a test that writes into it before a Core opens has to create
    // it.
    StateFolder()
        : _path(std::filesystem::temp_directory_path() /
                ("talsun-shared-state-" + std::to_string(::getpid()) + "-" + std::to_string(++_count))) {
        std::filesystem::remove_all(_path);
    }
    // Runs after the Core of the same test has been destroyed, because each test declares its
    // folder first and locals are destroyed in reverse order. Declaring the Core first would
    // remove the database while it is still open.
    ~StateFolder() { std::filesystem::remove_all(_path); }
    [[nodiscard]] const std::filesystem::path& path() const { return _path; }

private:
    static inline int _count = 0;
    std::filesystem::path _path;
};

// Gives the settings of a server that keeps its state in the folder. The seed is fixed, so a Core
// opened a second time on the same folder starts with the same settings as the first. Tests that
// do not reopen their state pass an empty path.
standin::ServerSettings settingsFor(const std::filesystem::path& folder) {
    standin::ServerSettings settings;
    settings.stateDir = folder;
    settings.seed = 3;
    return settings;
}

// One record of every table, written by a role of zone 3 whose account is 42.
struct Written {
    // The guild as found() returned it, with the id that was given to it; the checks look up
    // nearly everything of the guild by this id.
    standin::Guild guild;
    standin::GuildMember member;
    // The number that say() gave the line, also stored as the last one that the role has seen.
    std::int64_t chatLine = 0;
    pb::mail_info mail;
    // The auction that stays open. The sold one is not kept here; the checks find it again through
    // the list of closed auctions.
    standin::GuildAuction auction;
};

constexpr standin::RoleKey kRole{42, kZone};

// Fills the tables through their classes and returns what the checks cannot know beforehand, such
// as ids and numbers. It needs a state in which only the made-up players are present: the ranks 61
// and 58 below and the mail number 1 checked later hold only then, so a second call works only
// after the first was rolled back.
Written writeEveryTable(standin::Core& core) {
    Written written;
    written.guild = core.shared<standin::Guilds>().found(
        {.zone = kZone, .name = "Ember Hall", .icon = 3, .board = "Welcome", .foundedAt = 100});
    // After the post and the time come the worship received in all, the worship received today and
    // its gold, here 2, 1 and 600. The values are positional, so a field added in the middle of
    // GuildMember would shift them.
    written.member = {written.guild.id, kRole, standin::post::kMaster, 100, 2, 1, 600};
    core.shared<standin::Guilds>().saveMember(written.member);
    core.shared<standin::Guilds>().saveMember({written.guild.id, {900001, kZone}, standin::post::kDeputy, 120});
    core.shared<standin::Guilds>().apply({written.guild.id, {900003, kZone}, 130});
    core.shared<standin::Guilds>().setSkill(written.guild.id, 7, 2);
    // A boss belongs either to a guild or to a single role. The empty role key makes this the
    // guild's, and it has to equal what bossOwnerOf gives for a member, which the checks use to
    // find it.
    const standin::BossOwner owner{written.guild.id, {}};
    core.shared<standin::Guilds>().saveBoss({owner, kGuildBoss, 5000, true, 1, 0});
    // Damage adds up for each role: 300 and 200 become one entry of 500, which stands before the
    // 400 of the other member. It is a tally only, since the boss is still expected to have its
    // 5000 hp after 900 damage was entered.
    core.shared<standin::Guilds>().addDamage(owner, kGuildBoss, kRole, 300);
    core.shared<standin::Guilds>().addDamage(owner, kGuildBoss, kRole, 200);
    core.shared<standin::Guilds>().addDamage(owner, kGuildBoss, {900001, kZone}, 400);
    const auto sold = core.shared<standin::Guilds>().putUp(
        {.guildId = written.guild.id, .baseId = 40011, .quantity = 2, .source = kGuildBoss, .startTime = 150});
    // A role has one bid on an auction, and a new one replaces it. The bids 30, 30 and 25
    // therefore leave two entries: 30 for kRole, now in front, and 25 for the made-up player, who
    // was first until the bid was lowered.
    core.shared<standin::Guilds>().bid({sold.id, {900001, kZone}, 30});
    core.shared<standin::Guilds>().bid({sold.id, kRole, 30});
    core.shared<standin::Guilds>().bid({sold.id, {900001, kZone}, 25});
    written.auction =
        core.shared<standin::Guilds>().putUp({.guildId = written.guild.id, .baseId = 40012, .startTime = 160});
    // The sale is closed by saving a changed copy under the same id. The closed flag is what moves
    // it from the list of open auctions to the list of sales, while its quantity of 2 and its bids
    // stay readable.
    auto closed = sold;
    closed.closed = true;
    closed.winner = kRole;
    closed.price = 30;
    closed.closedAt = 43350;
    core.shared<standin::Guilds>().saveAuction(closed);

    EXPECT_EQ(core.shared<standin::ArenaLadder>().enter(kRole).rank, 61) << "below the lowest made-up player";
    // The result is the number of ranks climbed, not the new rank: kRole goes from 61 to 3, which
    // is 61 - 3 = 58, and the beaten player takes 61 in exchange. The role has to be entered
    // first, so that it has a rank to give away.
    EXPECT_EQ(core.shared<standin::ArenaLadder>().swapAfterWin(kRole, {900001, kZone}), 58);
    pb::arena_combat_info battle;
    battle.set_time(200);
    battle.set_combat_result(1);
    battle.set_rank_changed(58);
    battle.mutable_target()->set_name("Maren Ashgrove");
    battle.set_record_key("42-3-9");
    core.shared<standin::ArenaLadder>().addBattle(kRole, battle);

    core.shared<standin::Rankings>().set(standin::board::kGlory, kRole, 8, 300);
    core.shared<standin::Rankings>().set(standin::board::kGlory, {900004, kZone}, 12, 250);
    // An equal value does not count as a raise, so the entry keeps its first time: 8 against 8
    // returns false, and the checks still find 300 rather than 350.
    EXPECT_FALSE(core.shared<standin::Rankings>().raise(standin::board::kGlory, kRole, 8, 350)) << "not beaten";
    // On a board where the role has no entry yet, raise makes one and returns true. It is there so
    // that the clear that follows has something to remove.
    EXPECT_TRUE(core.shared<standin::Rankings>().raise(standin::board::kSkyBattleDay, kRole, 40, 350));
    core.shared<standin::Rankings>().clear(standin::board::kSkyBattleDay, kZone);

    pb::chat_msg_info line;
    line.set_from_name("Bram");
    line.set_content("Well met");
    written.chatLine = core.shared<standin::ChatChannels>().say({standin::channel::kWorld, kZone}, line);
    // How far a role has read is stored for each role and channel, apart from the lines
    // themselves, and reads as 0 before anything is marked.
    core.shared<standin::ChatChannels>().markSeen(kRole, {standin::channel::kWorld, kZone}, written.chatLine);

    pb::mail_info mail;
    mail.set_title("Arena reward");
    mail.set_content("For your rank");
    mail.set_from_name("System");
    mail.set_send_time(400);
    // The returned mail differs from the one passed in: it carries the id given on sending, so
    // this is the copy that the checks compare with the mailbox.
    written.mail = core.shared<standin::Mailboxes>().send(kRole, mail);

    core.shared<standin::BattleRecords>().keep("42-3-9", {"packed", 10, 6});
    // The find is dereferenced without a check because the made-up players are seeded when the
    // Core opens. The result is a copy, so the new level reaches the table only through save; the
    // seeded level is 42, which the check after the rollback relies on.
    auto maren = *core.shared<standin::MadeUpPlayers>().find(900001);
    maren.team_lev = 43;
    core.shared<standin::MadeUpPlayers>().save(maren);
    return written;
}

// Reads back everything that writeEveryTable wrote, changing nothing, so that it can run on the
// Core that wrote it as well as on one opened later. An ASSERT here leaves only this function, not
// the test that called it; its use is to stop before front() or an index reads from an empty list.
void expectEveryTableHolds(standin::Core& core, const Written& written) {
    EXPECT_EQ(core.shared<standin::Guilds>().find(written.guild.id), written.guild);
    EXPECT_EQ(core.shared<standin::Guilds>().findByName(kZone, "Ember Hall"), written.guild);
    EXPECT_EQ(core.shared<standin::Guilds>().memberOf(kRole), written.member);
    EXPECT_EQ(core.shared<standin::Guilds>().memberKeys(written.guild.id),
              (std::vector<standin::RoleKey>{kRole, {900001, kZone}}))
        << "the master first";
    ASSERT_EQ(core.shared<standin::Guilds>().applications(written.guild.id).size(), 1U);
    EXPECT_EQ(core.shared<standin::Guilds>().applicationsOf({900003, kZone}).front().guildId, written.guild.id);
    EXPECT_EQ(core.shared<standin::Guilds>().skills(written.guild.id), (std::map<int, int>{{7, 2}}));
    const standin::BossOwner owner = core.shared<standin::Guilds>().bossOwnerOf(kRole);
    EXPECT_EQ(owner.guildId, written.guild.id) << "a member fights its guild's bosses";
    EXPECT_EQ(core.shared<standin::Guilds>().boss(owner, kGuildBoss)->hp, 5000);
    EXPECT_EQ(core.shared<standin::Guilds>().damage(owner, kGuildBoss),
              (std::vector<standin::BossDamage>{{kRole, 500}, {{900001, kZone}, 400}}));

    // With false the list holds the open auctions only, so the sold one must be absent here; with
    // true, below, it holds the closed ones only.
    EXPECT_EQ(core.shared<standin::Guilds>().auctions(written.guild.id, false),
              std::vector<standin::GuildAuction>{written.auction});
    const auto sales = core.shared<standin::Guilds>().auctions(written.guild.id, true);
    ASSERT_EQ(sales.size(), 1U);
    EXPECT_EQ(sales[0].winner, kRole);
    EXPECT_EQ(sales[0].quantity, 2);
    EXPECT_EQ(core.shared<standin::Guilds>().bids(sales[0].id),
              (std::vector<standin::GuildBid>{{sales[0].id, kRole, 30}, {sales[0].id, {900001, kZone}, 25}}))
        << "a lowered bid goes behind";
    EXPECT_EQ(core.shared<standin::Guilds>().bidsOf(kRole).size(), 1U);

    // The two numbers are the present rank and the best one reached. Both are 3 after the swap,
    // although the role entered at 61.
    EXPECT_EQ(core.shared<standin::ArenaLadder>().placeOf(kRole), (standin::LadderPlace{kRole, 3, 3}));
    EXPECT_EQ(core.shared<standin::ArenaLadder>().at(kZone, 61)->role, (standin::RoleKey{900001, kZone}));
    const auto top = core.shared<standin::ArenaLadder>().top(kZone, 3);
    ASSERT_EQ(top.size(), 3U);
    EXPECT_EQ(top[0].role.account, 900004);
    EXPECT_EQ(top[1].rank, 2) << "every first rank is held";
    EXPECT_EQ(top[2].role, kRole);
    ASSERT_EQ(core.shared<standin::ArenaLadder>().battles(kRole).size(), 1U);
    EXPECT_EQ(core.shared<standin::ArenaLadder>().battles(kRole).front().record_key(), "42-3-9");

    const auto glory = core.shared<standin::Rankings>().top(standin::board::kGlory, kZone, 10);
    ASSERT_EQ(glory.size(), 2U);
    EXPECT_EQ(glory[0].role.account, 900004);
    // The rank is worked out from the values on the board: 12 of account 900004 stands before the
    // 8 of kRole, which makes kRole second.
    EXPECT_EQ(core.shared<standin::Rankings>().entryOf(standin::board::kGlory, kRole)->rank, 2);
    EXPECT_EQ(core.shared<standin::Rankings>().entryOf(standin::board::kGlory, kRole)->at, 300);
    EXPECT_FALSE(core.shared<standin::Rankings>().entryOf(standin::board::kSkyBattleDay, kRole)) << "emptied";

    // The 0 asks for lines from the beginning, and 15 is the most that are given.
    const auto lines = core.shared<standin::ChatChannels>().lines({standin::channel::kWorld, kZone}, 0, 15);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].line.content(), "Well met");
    EXPECT_EQ(core.shared<standin::ChatChannels>().seen(kRole, {standin::channel::kWorld, kZone}), written.chatLine);

    ASSERT_EQ(core.shared<standin::Mailboxes>().mails(kRole).size(), 1U);
    // Protobuf messages have no equality operator, so the serialized bytes are compared; this
    // covers every field, the given id included.
    EXPECT_EQ(core.shared<standin::Mailboxes>().mails(kRole).front().SerializeAsString(),
              written.mail.SerializeAsString());
    // Still 1 for the second writing, which follows a refused one. The counter behind the mail
    // numbers is therefore rolled back with the rest, instead of going on to 2.
    EXPECT_EQ(written.mail.id().sess_id(), 1);
    EXPECT_EQ(written.mail.id().zone_id(), kZone);

    EXPECT_EQ(core.shared<standin::BattleRecords>().find("42-3-9"), (standin::BattleRecord{"packed", 10, 6}));
    EXPECT_EQ(core.shared<standin::MadeUpPlayers>().find(900001)->team_lev, 43);
}

// Looks for the rows of a writing that was rolled back, using the ids it had been given. The
// made-up players are still there because they were seeded when the Core opened, before the
// transaction began; only the changes to them are undone.
void expectNothingWritten(standin::Core& core, const Written& written) {
    EXPECT_FALSE(core.shared<standin::Guilds>().find(written.guild.id));
    EXPECT_FALSE(core.shared<standin::Guilds>().memberOf(kRole));
    EXPECT_TRUE(core.shared<standin::Guilds>().applicationsOf({900003, kZone}).empty());
    EXPECT_FALSE(core.shared<standin::Guilds>().boss({written.guild.id, {}}, kGuildBoss));
    EXPECT_FALSE(core.shared<standin::Guilds>().auction(written.auction.id));
    EXPECT_TRUE(core.shared<standin::Guilds>().bidsOf(kRole).empty());
    EXPECT_FALSE(core.shared<standin::ArenaLadder>().placeOf(kRole));
    // The swap touched two roles, so the rollback has to restore the beaten one as well: she is
    // back from 61 to 3.
    EXPECT_EQ(core.shared<standin::ArenaLadder>().placeOf({900001, kZone})->rank, 3) << "Maren keeps her place";
    EXPECT_TRUE(core.shared<standin::ArenaLadder>().battles(kRole).empty());
    EXPECT_TRUE(core.shared<standin::Rankings>().top(standin::board::kGlory, kZone, 10).empty());
    EXPECT_TRUE(core.shared<standin::ChatChannels>().lines({standin::channel::kWorld, kZone}, 0, 15).empty());
    EXPECT_EQ(core.shared<standin::ChatChannels>().seen(kRole, {standin::channel::kWorld, kZone}), 0);
    EXPECT_TRUE(core.shared<standin::Mailboxes>().mails(kRole).empty());
    EXPECT_FALSE(core.shared<standin::BattleRecords>().find("42-3-9"));
    EXPECT_EQ(core.shared<standin::MadeUpPlayers>().find(900001)->team_lev, 42);
}

// Writes everything twice, first in a transaction that is dropped and then in one that is
// committed, and reads it a last time through a new Core on the same folder. The middle check
// proves the rollback and at the same time gives the second writing the untouched state it needs.
TEST(SharedState, EveryTableRoundTripsThroughItsRecordsAndRollsBackWithTheTransaction) {
    StateFolder folder;
    // Declared outside the block, since it has to outlive the first Core and be compared with what
    // the second one reads.
    Written written;
    {
        standin::Core core(settingsFor(folder.path()));
        {
            // No commit follows, so the transaction's destructor rolls back at the end of its
            // block. The check inside the block can already see the rows, because it reads through
            // the same open database.
            SQLite::Transaction refused(core.store.db());
            written = writeEveryTable(core);
            expectEveryTableHolds(core, written);
        }
        expectNothingWritten(core, written);

        SQLite::Transaction kept(core.store.db());
        // Replaces the result of the refused writing, whose ids belong to rows that no longer
        // exist.
        written = writeEveryTable(core);
        kept.commit();
    }
    // Kept across a restart, as read through the records.
    standin::Core reopened(settingsFor(folder.path()));
    expectEveryTableHolds(reopened, written);
}

// Each feature's class is made once, when the server starts, so that its tables are there before any request (a
// class made within a refused request would lose them); a class that no feature keeps is a fault at its first use.
TEST(SharedState, EachFeaturesClassIsMadeOnceAtTheStartAndAnUnkeptOneIsAFault) {
    StateFolder folder;
    standin::Core core(settingsFor(folder.path()));
    // Asks the database directly, before any call of shared, so that a table made only at first
    // use would be missing. The expected count of 11 is the number of names in this list; a new
    // name here raises it.
    SQLite::Statement tables(core.store.db(),
                             "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('made_up_players', "
                             "'guilds', 'arena_ladder', 'rankings', 'chat_lines', 'mails', 'battle_records', "
                             "'res_dungeons', 'shop_stocks', 'tower_clearers', 'guild_wars')");
    ASSERT_TRUE(tables.executeStep());
    EXPECT_EQ(tables.getColumn(0).getInt(), 11);
    // The addresses are compared, not the contents: both calls have to give the same object.
    EXPECT_EQ(&core.shared<standin::Guilds>(), &core.shared<standin::Guilds>());
    struct NotKept {};
    EXPECT_THROW((void)core.shared<NotKept>(), std::logic_error);
}

// Lines are trimmed by channel, while mail numbers run on for the whole server. Both parts work on
// one Core with an empty state folder.
TEST(SharedState, AChannelKeepsItsLatestLinesAndAMailboxNeverGivesANumberTwice) {
    standin::Core core(settingsFor({}));
    const standin::ChatChannel world{standin::channel::kWorld, kZone};
    const standin::ChatChannel guild{standin::channel::kGuild, 0, 5};
    pb::chat_msg_info line;
    std::int64_t tenth = 0;
    for (int i = 1; i <= standin::ChatChannels::kKeptLines + 20; ++i) {
        line.set_content("line " + std::to_string(i));
        const auto number = core.shared<standin::ChatChannels>().say(world, line);
        if (i == 10) tenth = number;
    }
    line.set_content("to the guild");
    core.shared<standin::ChatChannels>().say(guild, line);

    const auto kept = core.shared<standin::ChatChannels>().lines(world, 0, 1000);
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(standin::ChatChannels::kKeptLines));
    EXPECT_EQ(kept.front().line.content(), "line 21");
    EXPECT_EQ(kept.back().line.content(), "line 220");
    // When more lines fit than the limit allows, the newest win, yet they come in the order they
    // were said: of 21 to 220 the last 15 are 206 to 220.
    const auto latest = core.shared<standin::ChatChannels>().lines(world, 0, 15);
    ASSERT_EQ(latest.size(), 15U);
    EXPECT_EQ(latest.front().line.content(), "line 206") << "the latest, oldest first";
    // The number given is itself excluded. Starting two below the last number leaves two lines,
    // the last and the one before it.
    EXPECT_EQ(core.shared<standin::ChatChannels>().lines(world, kept.back().number - 2, 15).size(), 2U);
    EXPECT_LT(tenth, kept.front().number);
    ASSERT_EQ(core.shared<standin::ChatChannels>().lines(guild, 0, 15).size(), 1U) << "a guild's channel is its own";

    pb::mail_info mail;
    mail.set_title("one");
    const auto first = core.shared<standin::Mailboxes>().send(kRole, mail);
    EXPECT_TRUE(core.shared<standin::Mailboxes>().remove(kRole, first.id().sess_id()));
    EXPECT_FALSE(core.shared<standin::Mailboxes>().remove(kRole, first.id().sess_id()));
    // The mailbox is empty again at this point, and the next number is still 2, so numbers cannot
    // be taken from the mails that are left.
    EXPECT_EQ(core.shared<standin::Mailboxes>().send(kRole, mail).id().sess_id(), 2);
    EXPECT_EQ(core.shared<standin::Mailboxes>().send({43, kZone}, mail).id().sess_id(), 3)
        << "numbers count across every mailbox";
}

TEST(SharedState, ADisbandedGuildTakesItsMembersSkillsBossesAndAuctionsWithIt) {
    standin::Core core(settingsFor({}));
    const auto kept = core.shared<standin::Guilds>().found({.zone = kZone, .name = "Kept"});
    const auto gone = core.shared<standin::Guilds>().found({.zone = kZone, .name = "Gone"});
    EXPECT_GT(gone.id, kept.id);
    for (const auto& guild : {kept, gone}) {
        // The guild's id doubles as its member's account number. Each guild thus gets a member of
        // its own, whom the checks can name again from the guild alone.
        const standin::RoleKey member{guild.id, kZone};
        core.shared<standin::Guilds>().saveMember({guild.id, member, standin::post::kMaster});
        // The same role applies to both guilds, so that one application must go with the disbanded
        // guild and one must stay.
        core.shared<standin::Guilds>().apply({guild.id, {900003, kZone}});
        core.shared<standin::Guilds>().setSkill(guild.id, 1, 1);
        core.shared<standin::Guilds>().saveBoss({{guild.id, {}}, kGuildBoss, 10});
        core.shared<standin::Guilds>().addDamage({guild.id, {}}, kGuildBoss, member, 5);
        core.shared<standin::Guilds>().bid({core.shared<standin::Guilds>().putUp({.guildId = guild.id}).id, member, 3});
    }
    core.shared<standin::Guilds>().disband(gone.id);
    EXPECT_EQ(core.shared<standin::Guilds>().inZone(kZone), std::vector<standin::Guild>{kept});
    EXPECT_FALSE(core.shared<standin::Guilds>().memberOf({gone.id, kZone}));
    EXPECT_EQ(core.shared<standin::Guilds>().applicationsOf({900003, kZone}).size(), 1U);
    EXPECT_TRUE(core.shared<standin::Guilds>().skills(gone.id).empty());
    EXPECT_FALSE(core.shared<standin::Guilds>().boss({gone.id, {}}, kGuildBoss));
    EXPECT_TRUE(core.shared<standin::Guilds>().damage({gone.id, {}}, kGuildBoss).empty());
    EXPECT_TRUE(core.shared<standin::Guilds>().auctions(gone.id, false).empty());
    EXPECT_TRUE(core.shared<standin::Guilds>().bidsOf({gone.id, kZone}).empty());
    EXPECT_EQ(core.shared<standin::Guilds>().bidsOf({kept.id, kZone}).size(), 1U) << "the other guild keeps everything";
    EXPECT_EQ(core.shared<standin::Guilds>().damage({kept.id, {}}, kGuildBoss).size(), 1U);
    // The disbanded guild had the highest id, so an id counted from the remaining guilds would
    // come out the same again. The name, on the other hand, is free for use once more.
    const auto refounded = core.shared<standin::Guilds>().found({.zone = kZone, .name = "Gone"});
    EXPECT_GT(refounded.id, gone.id) << "an id is never given again";
}

// Runs the shared tables behind a real server with connected players. The tests mix two ways in:
// requests through a client, and direct calls on the server's Core to set up or read what the
// requests share.
class SharedStateOnTheWire : public StandinTest {
protected:
    std::string role() const override { return "champion"; }

    static standin::RoleKey keyOf(const WireClient& player) {
        return {static_cast<std::int64_t>(player.account), kZone};
    }

    // The kind is a plain int so that a test can also pass the bare number of the arena. A guild
    // boss fight names its boss as well, and a target of 0 means that none is sent.
    static pb::combat_start_rsp start(WireClient& player, int kind, int id, int diff, int target = 0) {
        pb::combat_start_req request;
        request.mutable_info()->set_type(static_cast<pb::combat_info::combat_type>(kind));
        request.mutable_info()->set_dun_id(id);
        request.mutable_info()->set_dun_difficulty(diff);
        if (kind == pb::combat_info::guild_boss) request.mutable_info()->set_boss_id(kGuildBoss);
        if (target != 0) {
            request.mutable_info()->mutable_target_id()->set_uin(target);
            request.mutable_info()->mutable_target_id()->set_channel_id(1);
            request.mutable_info()->mutable_target_id()->set_zone_id(kZone);
        }
        return player.call<pb::combat_start_rsp>(request);
    }

    // The hp travels masked, with the mask in the same answer. If it cannot be unmasked the result
    // is -1, which then fails the comparison in the test.
    static double bossHp(const pb::combat_start_rsp& started) {
        return common::unmaskValue(started.boss().hp(0).encrypted_hp(), started.encrypt_mask()).value_or(-1);
    }
};

TEST_F(SharedStateOnTheWire, AResentResultGetsItsFirstAnswerAndWoundsTheGuildBossOnce) {
    auto player = newPlayer();
    const auto started = start(*player, pb::combat_info::guild_boss, 6001, 1);
    ASSERT_EQ(started.ret(), pb::msg_ret::success);
    const double full = bossHp(started);

    pb::combat_result_req result;
    auto& outcome = *result.mutable_combat_result();
    outcome.set_combat_result(0);
    // The seed comes from the answer to the start and goes into the checksum too, so a result can
    // only be put together after its battle was started.
    outcome.set_rand_seed(started.rand_seed());
    outcome.set_checksum(common::battleResultChecksum(common::battleResultText(started.rand_seed(), 0, 0)));
    outcome.mutable_hp()->set_att_hp(700);
    const auto number = player->send(pb::commandOf<pb::combat_result_req>(), result.SerializeAsString());
    const auto first = player->awaitReply<pb::combat_result_rsp>(number);
    ASSERT_EQ(first.ret(), pb::msg_ret::success);
    // Sends the same bytes under the same number as before. The answer must be the stored first
    // one, byte for byte, and the 700 damage must not be taken off again.
    player->send(pb::commandOf<pb::combat_result_req>(), result.SerializeAsString(), true, number);
    const auto again = player->awaitReply<pb::combat_result_rsp>(number);
    EXPECT_EQ(again.SerializeAsString(), first.SerializeAsString());

    // A newly started battle shows what is left of the boss: one wound gives full - 700, where a
    // second would have given full - 1400.
    EXPECT_DOUBLE_EQ(bossHp(start(*player, pb::combat_info::guild_boss, 6001, 1)), full - 700);
    auto& guilds = server->core().shared<standin::Guilds>();
    EXPECT_EQ(guilds.damage(guilds.bossOwnerOf(keyOf(*player)), kGuildBoss),
              (std::vector<standin::BossDamage>{{keyOf(*player), 700}}));
}

TEST_F(SharedStateOnTheWire, TwoRolesSeeOneGuildAndOneLadder) {
    auto first = newPlayer();
    auto second = newPlayer();
    ASSERT_NE(keyOf(*first), keyOf(*second));
    auto& core = server->core();
    const auto guild = core.shared<standin::Guilds>().found({.zone = kZone, .name = "Ember Hall", .icon = 2, .lev = 3});
    core.shared<standin::Guilds>().saveMember({guild.id, keyOf(*first), standin::post::kMaster, 10});
    core.shared<standin::Guilds>().saveMember({guild.id, keyOf(*second), standin::post::kCommon, 20});
    // A made-up player as third member, which makes the count of 3 below and later puts the
    // guild's name on an arena target.
    core.shared<standin::Guilds>().saveMember({guild.id, {900002, kZone}, standin::post::kCommon, 30});

    for (auto* player : {first.get(), second.get()}) {
        EXPECT_EQ(player->call<pb::guild_get_id_rsp>(pb::guild_get_id_req()).guild_id(), guild.id);
        const auto record = snapshot(*player).base_info().guild();
        EXPECT_EQ(record.id(), guild.id);
        EXPECT_EQ(record.name(), "Ember Hall");
        EXPECT_EQ(record.lev(), 3);
        EXPECT_EQ(record.members(), 3);
    }
    EXPECT_EQ(snapshot(*first).base_info().guild().post(), standin::post::kMaster);
    EXPECT_EQ(snapshot(*second).base_info().guild().post(), standin::post::kCommon);

    // Tobin holds rank 7 for both; once the first role has beaten him, both see him below it.
    constexpr int kArena = 101;
    for (auto* player : {first.get(), second.get()})
        EXPECT_EQ(start(*player, kArena, 22000, 1, 900002).target().rank(), 7);
    // The rank is kept in a variable, since it depends on who is on the ladder already. The beaten
    // player has to turn up at exactly this rank, and the climb is the difference: from 61 it
    // would be 61 - 7 = 54.
    const int entered = core.shared<standin::ArenaLadder>().enter(keyOf(*first)).rank;
    EXPECT_EQ(core.shared<standin::ArenaLadder>().swapAfterWin(keyOf(*first), {900002, kZone}), entered - 7);
    for (auto* player : {first.get(), second.get()}) {
        const auto started = start(*player, kArena, 22000, 1, 900002);
        EXPECT_EQ(started.target().rank(), entered);
        EXPECT_EQ(started.target().name(), "Tobin Reedwater");
        EXPECT_EQ(started.target().guild_name(), "Ember Hall") << "a made-up player may be a member too";
    }
    EXPECT_EQ(core.shared<standin::ArenaLadder>().placeOf(keyOf(*first))->rank, 7);
    EXPECT_EQ(core.shared<standin::ArenaLadder>().placeOf(keyOf(*first))->best, 7);

    // Leaving the guild takes the role out of it for both.
    core.shared<standin::Guilds>().removeMember(keyOf(*second));
    // A guild id of 0 is the answer for a role without a guild.
    EXPECT_EQ(second->call<pb::guild_get_id_rsp>(pb::guild_get_id_req()).guild_id(), 0);
    EXPECT_EQ(snapshot(*first).base_info().guild().members(), 2);

    // Worship received today starts again at 05:00; what was received in all, and its gold, stay. The
    // snapshot's count is of the worships that the role itself made today, none here.
    core.shared<standin::Guilds>().saveMember({guild.id, keyOf(*first), standin::post::kMaster, 10, 5, 2, 60});
    EXPECT_EQ(snapshot(*first).base_info().guild().worship_today(), 0);
    EXPECT_EQ(snapshot(*first).base_info().guild().worship_reward(), 60);
    ASSERT_EQ(developer(*first, "clock +1d").ret(), pb::msg_ret::success);
    // The result is not needed. This is a request made on the new day, before the member's row is
    // read straight from the Core below.
    snapshot(*first);
    EXPECT_EQ(core.shared<standin::Guilds>().memberOf(keyOf(*first))->worshippedToday, 0);
    EXPECT_EQ(core.shared<standin::Guilds>().memberOf(keyOf(*first))->worshipped, 5);
    EXPECT_EQ(snapshot(*first).base_info().guild().worship_reward(), 60);
}

TEST(SharedState, AStateOfTheEarlierFormOpensWithItsBossesAndRecordsMovedOut) {
    StateFolder folder;
    // SQLite creates a missing database file but not its folder.
    std::filesystem::create_directories(folder.path());
    {
        // The earlier form: the settings and the roles, a role's guild boss in its own state, and a battle record
        // among the settings.
        SQLite::Database db((folder.path() / "state.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        db.exec(
            "CREATE TABLE roles (account INTEGER NOT NULL, zone INTEGER NOT NULL, snapshot BLOB NOT NULL, state TEXT "
            "NOT NULL, PRIMARY KEY (account, zone))");
        // The boss is stored as its id and the hp left. The next_id beside it has nothing to do
        // with the move and is there to show that other keys survive it.
        db.exec(
            "INSERT INTO roles VALUES (42, 3, x'', '{\"next_id\": 5, \"guildBoss\": {\"300021\": 1234.5}, "
            "\"daily\": {}}')");
        db.exec(
            "INSERT INTO meta VALUES ('battle-record:42-3-9', '{\"bin\": \"7061636b6564\", \"before\": 10, "
            "\"after\": 6}')");
    }
    standin::Core core(settingsFor(folder.path()));
    // This database holds no guild, so the owner found for kRole is the role itself, and the boss
    // moved out of its state has to be stored under that owner.
    const auto boss =
        core.shared<standin::Guilds>().boss(core.shared<standin::Guilds>().bossOwnerOf(kRole), kGuildBoss);
    ASSERT_TRUE(boss);
    EXPECT_DOUBLE_EQ(boss->hp, 1234.5);
    const auto role = core.roles.load(kRole);
    ASSERT_TRUE(role);
    // The old places are checked too, here and for the battle record below: what was moved must be
    // gone from them, or it would exist twice.
    EXPECT_FALSE(role->state.contains("guildBoss"));
    EXPECT_EQ(role->state.value("next_id", 0), 5) << "the rest of the role's state stays";
    EXPECT_EQ(core.shared<standin::BattleRecords>().find("42-3-9"), (standin::BattleRecord{"packed", 10, 6}));
    EXPECT_FALSE(core.store.meta("battle-record:42-3-9"));
    EXPECT_EQ(core.shared<standin::MadeUpPlayers>().all().size(), standin::madeUpSeeds().size()) << "seeded on opening";
}

}  // namespace
}  // namespace test
