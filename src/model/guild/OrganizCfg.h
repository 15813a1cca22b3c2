/*
 * Holds compile-time constants and two small lookups, with no state and no start-up order to mind.
 * The enumerations are plain ints grouped by namespace, so they compare directly with numbers
 * copied from server records, and the compiler will not object when a value of one family is used
 * for another. Display names sit in arrays whose position follows the code's number, in two of
 * them shifted by one, so renumbering a code means moving its label as well. clazzName and
 * joinStatusName hide that shift; the other tables are indexed by the caller.
 */
#pragma once
// The guild's shared vocabulary: its limits, help texts and default descriptions, every guild enumeration with its
// display names, the confirmation and success texts, and the operation codes of the one guild-operation request.
// The team window's leave-guild dialog, chat's join buttons and the battle's guild-war damage read some of them.

#include <array>
#include <string_view>

#include "base/NameTable.h"
#include "model/core/GuildFightArea.h"

namespace model::OrganizCfg {

// Boss challenges per member per day.
inline constexpr int GuildBossFightLimit = 2;
// Fixed text without a placeholder, to be shown as it stands, unlike GuildInfo below, which has to
// be formatted first.
inline constexpr std::string_view GuildWorshipTips =
    "Guild is lacking Worship Points, a higher VIP level will grant more Benefits";

// The guild information panel's rules; the one %d is the day's fund cap of the guild's level.
inline constexpr std::string_view GuildInfo =
    "1. Guild members can spend 1 EP a day to increase 1 point of guild funds and 1 add 1 contribution point, with "
    "a daily max of 600. Members can also make as many donations as they wish to increase the guild funds and "
    "their own personal contribution. This way has no upper limit.\n\n"
    "2. The increasing funds of the guild by the member's consumed EP are limited. The upper limit of the guild "
    "is:  %d. \n\n"
    "3. Guild funds can be used by the Pres. and the Vice-pres. to level up, upgrade skills, and unlock bosses. \n\n"
    "4. Players take their contribution, skills, and items with them when leaving a guild to join a new one. \n\n"
    "5. If the Guild Pres. doesn't log-in 3 days straight, the system will automatically grant the title to "
    "another member. \n\n"
    "6. The daily limits get reset at 05: 00.";

// Adjacent literals are joined with nothing between them, so a piece that breaks off in
// mid-sentence has to keep its trailing space. The 24 hours are plain words here, and a changed
// rule means editing them by hand.
inline constexpr std::string_view AuctionInfo =
    "1. Defeating a BOSS in the guild dungeon can earn gear for auction. Only Guild members who challenge the "
    "dungeon can participate in that auction. \n\n"
    "2. Gear auctions close after 24 hours, and the gear will be sent to the mailbox of the highest bidder. If no "
    "one bids on an item, after 24 hours its value will be added to the Guild's activity points. \n\n"
    "3. Auction gears are paid from a player's own contribution. Each item has its own starting price. \n\n"
    "4. If two players bid the same price, the one that bid first gets the prize. \n\n"
    "5. Players who did not win the auction get their contribution back. \n\n"
    "6. Players who leave the Guild after bidding get their contribution back and are removed from the auction. "
    "\n\n";

// The "twice daily" of rule 1 repeats GuildBossFightLimit as text. Raising the limit to 3 would
// leave this sentence at two unless both are changed together.
inline constexpr std::string_view BossInfo =
    "1. Each member can challenge a BOSS twice daily, reset at 05: 00. \n\n"
    "2. The previous BOSS must have been defeated if the guild level requirement is met and a guild of appropriate "
    "level wishes to challenge the next one. \n\n"
    "3. Each guild BOSS has a challenge meter. The top 10 members who deal with the most damage can earn big bonus "
    "prizes. \n\n"
    "4. Guild Bosses can be unlocked and battles can only be reset once per day. The Pres. or the Vice-pres. can "
    "pay the funds required to unlock a new boss or reset a bad battle. \n\n"
    "5. Resetting a BOSS challenge will erase the DMG ranks and refill BOSS HP. \n\n"
    "6. Defeating a BOSS will reward awesome gears or Gear Shards for auction.";

// The level, times and number of areas are written out as text and derive from no constant, so
// they have to be kept in step by hand with the rules they describe.
inline constexpr std::string_view GuildFightInfo =
    "1. Application for the first battle opens on 22: 10 of the first day when server is online. Lv.2 and higher "
    "Guilds may enter. \n\n"
    "2. Guild wars are held every week, with applied guilds competing in one battle a day. The last round is "
    "fought on Sunday, with the ranks and prizes announced at 22: 10 that day. \n\n"
    "3. During the Guild War's prep phase, the system will automatically upload each member's team data to the "
    "battle team. Players can manually rearrange their team's heroes. The President and Vice-president can arrange "
    "teams into one of three areas, the stealth area (so other players can't see their stats), the open area "
    "(where they get an ATK bonus), and the fortified area ( where they get bonus HP).\n\n"
    "4. During the Guild Wars prep phase, guild members can support teams in the downhill and the fortified areas "
    "to make them stronger in bonus. \n\n"
    "5. During a guild war, each side can use their one ATK team to attack, with a cool down period in between. "
    "Each ATK will earn guild war points.\n\n"
    "6. During guild wars, a totally annihilated team will be the loser. If neither team gets annihilated, the "
    "winner will be granted to the team with the higher score. Prizes are awarded according to the amount of "
    "accumulated score points. Guild managers have authority to distribute items won in battle.";

// The boards that a new guild is founded with, one drawn at random (index 1 to 6; 0 is unused).
inline constexpr std::array<std::string_view, 7> GuildDefalutDesc{
    "",
    "This Guild's M/F balance is off, recruiting eligible bachelors ",
    "The Guild Pres. has got some Dragon Swords for members",
    "Destruction Theory and Practice, 30 years with a sword",
    "I taunt you and you dare come?",
    "We can't wait to use our special moves",
    "The Guild Pres. forgot the daily medicine and is feeling, so, so, CUTE!",
};

}  // namespace model::OrganizCfg

namespace model {

// A member's post.
namespace ClazzType {
// An ordinary member has no label: 0 + 1 = 1 picks a blank entry of ClazzTypeName.
inline constexpr int Common = 0;
inline constexpr int Deputy = 1;
// OrganizHelper::isMaster compares a member's clazz with this value. The clazz is the post of the
// server's record, copied unchanged, so these numbers have to agree with the protocol.
inline constexpr int Master = 2;  // the president
}  // namespace ClazzType
// The post's label, by post + 1.
inline constexpr std::array<std::string_view, 4> ClazzTypeName{"", "", "Vice-pres.", "President"};
// Adds 1 to turn a post into a table position: post 2 reads entry 3, "President", and post -1
// reads the blank entry 0. The 1LL widens the sum to long long, so even the largest int does not
// overflow before nameAt sees it.
[[nodiscard]] constexpr std::string_view clazzName(int post) {
    return base::nameAt(ClazzTypeName, post + 1LL);
}

// The join button of a guild in the join list.
namespace JoinStatus {
// The four values run from 0 without a gap, which the label lookup by status + 1 relies on.
inline constexpr int APPLY_JOIN = 0;
inline constexpr int QUICI_JOIN = 1;
inline constexpr int CANCEL_APPLY = 2;
// Its label "Full" is the last entry of JoinStatusName, so a further status needs a larger array
// as well as a new constant.
inline constexpr int HAD_FULLY = 3;
}  // namespace JoinStatus
// Entry 0 is blank and belongs to status -1; the labels after it have to keep the order of the
// constants above.
inline constexpr std::array<std::string_view, 5> JoinStatusName{"", "Apply", "Join", "Cancel", "Full"};
// Shifts like clazzName: status 0 reads entry 1, "Apply", and status 3 reads entry 4, "Full". The
// addition is done in long long here too.
[[nodiscard]] constexpr std::string_view joinStatusName(int status) {
    return base::nameAt(JoinStatusName, status + 1LL);
}

namespace WorshipType {
// Counts from 0, so a zero-initialised worship type already means Free, not "none chosen".
inline constexpr int Free = 0;
inline constexpr int Coin = 1;
inline constexpr int Diamon = 2;
}  // namespace WorshipType

namespace PhysicalStatus {
inline constexpr int UN_SEND = 0;
inline constexpr int HAD_SEND = 1;
}  // namespace PhysicalStatus
// The gift button's title, by the status's key name.
namespace PhysicalStatusName {
// These names repeat those of PhysicalStatus, but no array ties number to text. A new status needs
// an entry in both namespaces, and the caller has to pick the matching one.
inline constexpr std::string_view UN_SEND = "Send EP";
inline constexpr std::string_view HAD_SEND = "Sent";
}  // namespace PhysicalStatusName

namespace AuctionStatus {
inline constexpr int Normal = 0;
inline constexpr int HadBeen = 1;
inline constexpr int Forbid = 2;
}  // namespace AuctionStatus

// An empty team slot's text, by area; Common has none.
inline constexpr std::array<std::string_view, 4> GuildFightAreaHolder{"", "Arrange Teams in the Protective Area",
                                                                      "Arrange Teams in the Defensive Area",
                                                                      "Arrange Teams in the Power Area"};

namespace GuildFightMoment {
// Starts at 1, so a zeroed field matches none of the moments.
inline constexpr int SignupBefore = 1;
inline constexpr int SignupIng = 2;
inline constexpr int SignupAfter = 3;
inline constexpr int BattleIng = 4;
inline constexpr int BattleAfter = 5;
// Numbered after BattleIng and BattleAfter despite its name. The values are therefore no timeline:
// a test such as moment >= BattleIng would also accept BattleBefore. Compare with the single
// constants instead.
inline constexpr int BattleBefore = 6;
inline constexpr int BattleFinish = 7;
inline constexpr int BattleFinishPerpare = 8;
}  // namespace GuildFightMoment

namespace GuildFightTeamStatus {
// Here too 0 is left free, so an unset value is not mistaken for the player's own team.
inline constexpr int MyTeam = 1;
inline constexpr int EnemyTeam = 2;
inline constexpr int MyTeam_Fight = 3;
}  // namespace GuildFightTeamStatus

namespace GuildFightCombatStatus {
// OrganizHelper chooses these from the server's times and the heroes' HP. Members of the own side
// get Normal or Cold, those of the enemy side Normal, Fighting or Dead.
inline constexpr int Normal = 0;
inline constexpr int Fighting = 1;
// Outranks Fighting: makeEnemyFightMember tests for it first, so an enemy without HP is Dead even
// while a combat time is set.
inline constexpr int Dead = 2;
// Given to an own-side member whose start_combat_time is above 0; the same time is stored beside
// the status.
inline constexpr int Cold = 3;
}  // namespace GuildFightCombatStatus

namespace GuildFightScoreType {
inline constexpr int Current = 1;
inline constexpr int Last = 2;
}  // namespace GuildFightScoreType

namespace GuildFightWidget {
inline constexpr int FightPlayer = 1;
inline constexpr int FightArea = 2;
}  // namespace GuildFightWidget

namespace GuildFightMorror {
inline constexpr int Combat = 1;
inline constexpr int Perpare = 2;
}  // namespace GuildFightMorror

namespace GuildCostType {
// A separate numbering from WorshipType, though both are plain ints: 1 means GuildDonate here and
// Coin there.
inline constexpr int GuildDonate = 1;
inline constexpr int GuildLev = 2;
inline constexpr int PersonDonate = 3;
}  // namespace GuildCostType

// The spoils allotment ways, by way 1 to 3; 3 is automatic.
inline constexpr std::array<std::string_view, 4> GuildGloryAllotName{"", "Pres. can allocate", "All kinds of Pres.",
                                                                     "Auto Allocate"};

// The confirmation texts.
namespace OrganizTips {
inline constexpr std::string_view AppointDeputyConfirm = "Appoint this member as Vice-pres., confirm?";
inline constexpr std::string_view AppointCommonConfirm = "Discharge this member from his position, confirm?";
// Asks about handing over the presidency, not about leaving the guild; the texts for leaving are
// the three that begin with Exit.
inline constexpr std::string_view LeftConfirm = "Appoint this member as President, confirm?";
// Has the same wording as AppointDeputyConfirm but is a constant of its own, so a change of
// wording has to be made in both.
inline constexpr std::string_view LeftConfirmDeputy = "Appoint this member as Vice-pres., confirm?";
inline constexpr std::string_view KickConfirm = "This member will be kicked, confirm?";
// States a refusal and asks nothing, unlike the other texts in this group.
inline constexpr std::string_view ExitForbidMaster = "Guild Pres. cannot leave, first step down from the position";
inline constexpr std::string_view ExitOrganizMaster = "Guild only has 1 member left, leave and disband the guild?";
// The 1 hour and 48 hours are only text; nothing here enforces them.
inline constexpr std::string_view ExitOrganiz =
    "Must wait 1 hour to enter a new guild, 48 hours to return to this one, confirm?";
}  // namespace OrganizTips

// The success toasts of guild replies.
namespace OrganizMsgMap {
inline constexpr std::string_view success_apply_normal = "Application Sent";
inline constexpr std::string_view success_cancel_organiz = "Application canceled";
inline constexpr std::string_view success_worship_member = "Worshipped";
inline constexpr std::string_view success_get_reward = "Claimed";
inline constexpr std::string_view success_send_phyiscal = "EP Sent!";
inline constexpr std::string_view success_kick_member = "Kicked";
// Easily confused with success_let_clazz, one letter away: this is the general text, the other
// says that a president has stepped down.
inline constexpr std::string_view success_set_clazz = "Successful";
inline constexpr std::string_view success_let_clazz = "Abdicated";
}  // namespace OrganizMsgMap

// The operation codes of guild_handle_req and of the attached guild record; 2 and 3 are not assigned.
namespace OrganizCommHandle {
// These numbers are part of the protocol, so an existing code must keep its value; the gap before
// guild_flag has to stay when codes are added.
inline constexpr int guild_options = 1;
inline constexpr int guild_flag = 4;
inline constexpr int guild_lose_apply = 5;
inline constexpr int guild_agree_apply = 6;
inline constexpr int guild_eliminate = 7;
inline constexpr int guild_appointment = 8;
inline constexpr int guild_abdicate = 9;
inline constexpr int guild_give_physical = 10;
inline constexpr int guild_dissolution = 11;
inline constexpr int guild_sign_out = 12;
inline constexpr int guild_worship_reward = 13;
inline constexpr int guild_add_lev = 14;
inline constexpr int guild_add_contribute = 15;
inline constexpr int guild_send_group_mails = 16;
inline constexpr int guild_study_skill = 17;
inline constexpr int guild_add_skill = 18;
inline constexpr int guild_open_boss = 19;
}  // namespace OrganizCommHandle

}  // namespace model
