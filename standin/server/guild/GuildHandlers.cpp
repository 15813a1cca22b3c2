// The guild outside its war: the join list, finding, applying, joining and founding; the hall's member list and
// every guild; management (settings, applicants, posts, kicks, the guild's level, leaving and disbanding). Every
// post right, price, count and limit is checked here, whatever the client checked. The members that other members'
// actions concern hear of them at once when they are connected (a heartbeat's answer pushed to them, whose attached
// guild record names them).

#include <algorithm>

#include "protocol/error_code.pb.h"
#include "protocol/guild.pb.h"
#include "protocol/role.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/guild/GuildRecords.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/role/Role.h"
#include "tables/ziv_guild_data.pb.h"

namespace standin {
namespace {

using Handle = pb::handle_guild_info;

// Charged in found and echoed to the client as the answer's gold, so both use this one constant.
constexpr int kFoundPrice = 100;  // diamonds
constexpr int kFoundLevel = 20;
constexpr std::int64_t kRejoinWait = 3600;  // seconds after leaving before founding or joining again
constexpr int kNameUnits = 12;

// Compares nothing but membership: any guild at all, in whatever post, makes the role ineligible.
// Applying, quick joining and founding call it first, before they look at the target guild or take
// payment.
void refuseInGuild(Request& request) {
    if (request.shared<Guilds>().memberOf(request.role().key)) throw Refused(pb::msg_ret::err_guild_joined);
}

// A role that left a guild waits an hour before it founds or joins another.
void refuseWithinWait(Request& request) {
    // A role whose state has no guildLeftAt has no wait to serve and passes. Otherwise the hour is
    // counted from the stamp: one set at 10000 refuses up to 13599 and lets the role through at
    // 13600.
    const auto& state = request.role().state;
    if (!state.contains("guildLeftAt")) return;
    if (request.now() - state["guildLeftAt"].get<std::int64_t>() < kRejoinWait)
        throw Refused(pb::msg_ret::err_in_cooldown);
}

// Stamps only the Role object it is given. The stamp lasts only if that object is saved, which is
// why kick, working on a role it loaded itself, saves it straight afterwards.
void markLeft(Core& core, Role& role, std::int64_t now) {
    role.state["guildLeftAt"] = now;
    (void)core;
}

// Someone's news pushed to that role now: the answer to a heartbeat, whose attached guild record names it.
void tell(Request& request, RoleKey whom, const pb::ext_info_guild& news) {
    // The acting role learns the result from its own answer, and a figure is not a real player who
    // could receive a push, so neither is told.
    if (whom == request.role().key || isFigure(whom)) return;
    pb::role_notify_rsp push;
    push.set_ret(pb::msg_ret::success);
    auto& record = *push.mutable_ext()->mutable_guild_info();
    record = news;
    record.set_is_filled(1);
    request.pushTo(Audience::of(whom), push);
}

// Builds the part common to all member news: whom it concerns, which guild, and the operation that
// happened. Callers add what their operation needs, such as the new post or the assets, before
// passing it to tell.
pb::ext_info_guild newsFor(RoleKey whom, int guildId, int operate) {
    pb::ext_info_guild news;
    news.mutable_id()->set_uin(static_cast<std::int32_t>(whom.account));
    news.mutable_id()->set_channel_id(kChannel);
    news.mutable_id()->set_zone_id(whom.zone);
    news.set_guild_id(guildId);
    news.set_operate(operate);
    return news;
}

// The join list's state of a guild for the role.
int joinStatus(Core& core, const Guild& guild, RoleKey role) {
    auto& guilds = core.shared<Guilds>();
    for (const auto& application : guilds.applicationsOf(role))
        if (application.guildId == guild.id) return 2;
    if (static_cast<int>(guilds.members(guild.id).size()) >= memberLimit(core, guild)) return 3;
    return 0;
}

// guildRecord leaves the status at 0 because it knows no viewer; this replaces it with the one
// that holds for the asking role.
pb::guild_info listed(Core& core, const Guild& guild, RoleKey role) {
    auto record = guildRecord(core, guild);
    record.set_status(joinStatus(core, guild, role));
    return record;
}

// --- the join list ---

pb::guild_lists_rsp guildList(Request& request, const pb::guild_lists_req&) {
    const int zone = request.role().key.zone;
    // Seeding comes before the read, so the first role to open the list in a zone already finds
    // guilds there. Later calls return at once.
    seedZoneGuilds(request.core(), zone, request.now());
    pb::guild_lists_rsp response;
    for (const auto& guild : request.shared<Guilds>().inZone(zone))
        *response.add_lists() = listed(request.core(), guild, request.role().key);
    return response;
}

// The text is tried as a name first and as a guild number second, so a guild that is actually
// named "12" is found before the guild with id 12. It seeds the zone like guildList does, because
// a search may arrive before the list was ever opened.
pb::guild_select_rsp selectGuild(Request& request, const pb::guild_select_req& message) {
    const int zone = request.role().key.zone;
    seedZoneGuilds(request.core(), zone, request.now());
    auto& guilds = request.shared<Guilds>();
    std::optional<Guild> found = guilds.findByName(zone, message.name_id());
    if (!found) {
        const auto& text = message.name_id();
        // Fewer than ten characters, all digits, means at most 999999999, which fits an int, so
        // std::stoi cannot throw here. The id lookup is not bound to a zone, hence the zone
        // comparison on the next line.
        if (!text.empty() && text.size() < 10 && std::all_of(text.begin(), text.end(), ::isdigit))
            if (auto byId = guilds.find(std::stoi(text)); byId && byId->zone == zone) found = byId;
    }
    if (!found) throw Refused(pb::msg_ret::err_guild_not_found);
    pb::guild_select_rsp response;
    *response.mutable_lists() = listed(request.core(), *found, request.role().key);
    return response;
}

pb::guild_lookup_all_guild_rsp allGuilds(Request& request, const pb::guild_lookup_all_guild_req&) {
    // Called for its effects only: it refuses a role without a guild and starts the own guild's
    // new day, so that guild's funds of today are current in the list. The records keep status 0,
    // since a member has nothing to join.
    guildMembership(request);
    const int zone = request.role().key.zone;
    pb::guild_lookup_all_guild_rsp response;
    for (const auto& guild : request.shared<Guilds>().inZone(zone))
        *response.add_lists() = guildRecord(request.core(), guild);
    return response;
}

// Gets a guild by the id the client sent. A guild of another zone is answered exactly like one
// that doesn't exist. The caller receives a copy, so changes to it need a save.
Guild openGuild(Request& request, int id) {
    const auto guild = request.shared<Guilds>().find(id);
    if (!guild || guild->zone != request.role().key.zone) throw Refused(pb::msg_ret::err_guild_not_found);
    return *guild;
}

// The limit itself is already full: with a limit of 10, the tenth member is admitted and the
// eleventh refused. A guild level without a table row has limit 0 and so admits nobody.
void refuseFull(Core& core, const Guild& guild) {
    if (static_cast<int>(core.shared<Guilds>().members(guild.id).size()) >= memberLimit(core, guild))
        throw Refused(pb::msg_ret::err_guild_full);
}

// Applying works whatever the guild's free-join flag says, but not while the guild is full. The
// guild may fill up before an officer answers, so acceptApplicant counts the members again.
pb::guild_apply_rsp applyTo(Request& request, const pb::guild_apply_req& message) {
    refuseInGuild(request);
    const Guild guild = openGuild(request, message.id());
    refuseFull(request.core(), guild);
    request.shared<Guilds>().apply({guild.id, request.role().key, request.now()});
    pb::guild_apply_rsp response;
    response.set_id(guild.id);
    // The same 2 that joinStatus gives for a guild applied to.
    response.set_status(2);
    return response;
}

pb::guild_cancel_apply_rsp cancelApply(Request& request, const pb::guild_cancel_apply_req& message) {
    const Guild guild = openGuild(request, message.id());
    request.shared<Guilds>().withdraw(guild.id, request.role().key);
    pb::guild_cancel_apply_rsp response;
    response.set_id(guild.id);
    // Worked out anew after the withdrawal, so it becomes 3 if the guild is full by now, and 0
    // otherwise.
    response.set_status(joinStatus(request.core(), guild, request.role().key));
    return response;
}

// The role joins the guild: its applications elsewhere are withdrawn.
void join(Request& request, const Guild& guild, RoleKey role, int post) {
    auto& guilds = request.shared<Guilds>();
    for (const auto& application : guilds.applicationsOf(role))
        guilds.withdraw(application.guildId, role);
    GuildMember member;
    member.guildId = guild.id;
    member.role = role;
    member.post = post;
    member.joinedAt = request.now();
    guilds.saveMember(member);
}

// Shared by quickJoin and found, whose answers both carry the guild and its members. It has to run
// after join, so that the member count and the member list include the newcomer.
template <class Response>
void fillJoined(Request& request, Response& response, const Guild& guild) {
    *response.mutable_lists() = guildRecord(request.core(), guild);
    for (const auto& member : request.shared<Guilds>().members(guild.id))
        *response.add_members() = memberRecord(request, member);
}

pb::guild_free_apply_rsp quickJoin(Request& request, const pb::guild_free_apply_req& message) {
    refuseInGuild(request);
    refuseWithinWait(request);
    const Guild guild = openGuild(request, message.id());
    refuseFull(request.core(), guild);
    // Flag 1 marks a guild that admits without approval; only then does freeLevel count as an
    // entry level. With a freeLevel of 15, a role of team level 14 is refused and one of level 15
    // becomes a common member at once.
    if (guild.flag != 1) throw Refused(pb::msg_ret::err_guild_no_right);
    if (teamLevel(request.role()) < guild.freeLevel) throw Refused(pb::msg_ret::err_not_enough_team_lev);
    join(request, guild, request.role().key, post::kCommon);
    pb::guild_free_apply_rsp response;
    fillJoined(request, response, guild);
    return response;
}

// Every check on the role, the name and the icon stands before the payment, and the guild is
// stored only after it. Keep new checks above payDiamonds, so that a request refused by them never
// reaches the charge.
pb::guild_create_rsp found(Request& request, const pb::guild_create_req& message) {
    refuseInGuild(request);
    auto& role = request.role();
    if (teamLevel(role) < kFoundLevel) throw Refused(pb::msg_ret::err_not_enough_team_lev);
    refuseWithinWait(request);
    // An empty measure is refused along with one that is too long, so 1 to 12 units pass. The
    // length is taken from nameUnits and not from the string's byte size.
    const int units = nameUnits(message.name());
    if (units == 0 || units > kNameUnits) throw Refused(pb::msg_ret::err_change_namesex_size);
    const int icons = request.core().tables.get<tbl::ziv_guild_data>().guild_icon_rows_size();
    if (message.icon() < 1 || message.icon() > icons) throw Refused(pb::msg_ret::err_cfg_illegal);
    auto& guilds = request.shared<Guilds>();
    // Names need to be unique within a zone only; the same name may exist in another one.
    if (guilds.findByName(role.key.zone, message.name())) throw Refused(pb::msg_ret::err_guild_name_used);
    role.payDiamonds(kFoundPrice);
    Guild guild;
    guild.zone = role.key.zone;
    guild.name = message.name();
    guild.icon = message.icon();
    guild.board = message.board();
    // A new guild asks every applicant to wait for approval.
    guild.freeLevel = 0;
    guild.flag = 0;
    guild.foundedAt = request.now();
    // The returned guild replaces the local one because the join and the answer below need the id
    // it was stored under.
    guild = guilds.found(guild);
    join(request, guild, role.key, post::kMaster);
    pb::guild_create_rsp response;
    fillJoined(request, response, guild);
    response.set_gold(kFoundPrice);
    return response;
}

// --- the hall ---

pb::guild_one_list_rsp memberList(Request& request, const pb::guild_one_list_req&) {
    // Fetching the membership also starts the guild's new day if it is due, so it must come before
    // the records are built; otherwise they could show yesterday's funds as today's.
    const auto [me, guild] = guildMembership(request);
    auto& core = request.core();
    pb::guild_one_list_rsp response;
    *response.mutable_lists() = guildRecord(core, guild);
    for (const auto& member : core.shared<Guilds>().members(guild.id))
        *response.add_members() = memberRecord(request, member);
    const auto applications = core.shared<Guilds>().applications(guild.id);
    // Common members get no applicant list. For officers each applicant is put through
    // memberRecord as if it were a common member of this guild, which gives applicants and members
    // the same card.
    if (me.post != post::kCommon)
        for (const auto& application : applications)
            *response.add_apply_lists() = memberRecord(request, {guild.id, application.role, post::kCommon});
    // 0 shows the applicants' red dot to an officer.
    response.set_apply_status(me.post != post::kCommon && !applications.empty() ? 0 : 1);
    return response;
}

pb::guild_leader_apply_status_rsp applyStatus(Request& request, const pb::guild_leader_apply_status_rep&) {
    const auto [me, guild] = guildMembership(request);
    pb::guild_leader_apply_status_rsp response;
    // Follows the same rule as memberList: 0 only for an officer whose guild has applicants
    // waiting, 1 for everybody else.
    response.set_apply_status(me.post != post::kCommon && !request.shared<Guilds>().applications(guild.id).empty() ? 0
                                                                                                                   : 1);
    return response;
}

// --- management ---

struct HandleContext {
    // What one management operation works on. The member and the guild are copies, so an operation
    // that changes them must save them through Guilds; the response is the one being built by
    // handle, so what is set there reaches the client.
    Request& request;
    const Handle& handle;
    GuildMember me;
    Guild guild;
    pb::guild_handle_rsp& response;
};

// Takes over the account and the zone only; the channel that the client sent plays no part in
// finding a role.
RoleKey keyOf(const pb::role_id& id) {
    return {id.uin(), id.zone_id()};
}

// Lets the master and the deputies through, since only the common post is turned away.
void needOfficer(const GuildMember& me) {
    if (me.post == post::kCommon) throw Refused(pb::msg_ret::err_guild_no_right);
}

void needMaster(const GuildMember& me) {
    if (me.post != post::kMaster) throw Refused(pb::msg_ret::err_guild_no_right);
}

// Resolves the member an operation is aimed at. It refuses a role without a guild, one of another
// guild and the acting member itself, so kick, appoint and abdicate can rely on two different
// members of the same guild.
GuildMember otherMember(HandleContext& c) {
    const auto member = c.request.shared<Guilds>().memberOf(keyOf(c.handle.role_id()));
    if (!member || member->guildId != c.guild.id || member->role == c.me.role)
        throw Refused(pb::msg_ret::err_illegal_target);
    return *member;
}

// Changes the context's copy and saves once at the end, so a refusal over the icon after the board
// was set leaves the stored guild as it was. A level of 15 stores flag 1 and freeLevel 15; a level
// of 0 stores flag 0.
void options(HandleContext& c) {
    needOfficer(c.me);
    auto& guild = c.guild;
    guild.board = c.handle.board();
    const int icons = c.request.core().tables.get<tbl::ziv_guild_data>().guild_icon_rows_size();
    if (c.handle.icon() < 1 || c.handle.icon() > icons) throw Refused(pb::msg_ret::err_cfg_illegal);
    guild.icon = c.handle.icon();
    // A free-join level of 0 asks every applicant to wait for approval.
    guild.flag = c.handle.lev() > 0 ? 1 : 0;
    guild.freeLevel = c.handle.lev();
    c.request.shared<Guilds>().save(guild);
}

void refuseApplicant(HandleContext& c) {
    needOfficer(c.me);
    const RoleKey who = keyOf(c.handle.role_id());
    auto& guilds = c.request.shared<Guilds>();
    // The application is looked up first, so nobody who never applied, or has withdrawn meanwhile,
    // is sent news of a refusal.
    const auto applications = guilds.applications(c.guild.id);
    if (std::none_of(applications.begin(), applications.end(), [&](const auto& a) { return a.role == who; }))
        throw Refused(pb::msg_ret::err_illegal_target);
    guilds.withdraw(c.guild.id, who);
    tell(c.request, who, newsFor(who, c.guild.id, Handle::guild_lose_apply));
}

void acceptApplicant(HandleContext& c) {
    needOfficer(c.me);
    const RoleKey who = keyOf(c.handle.role_id());
    auto& core = c.request.core();
    const auto applications = core.shared<Guilds>().applications(c.guild.id);
    if (std::none_of(applications.begin(), applications.end(), [&](const auto& a) { return a.role == who; }))
        throw Refused(pb::msg_ret::err_illegal_target);
    // An applicant who joined another guild meanwhile is no applicant any more.
    if (core.shared<Guilds>().memberOf(who)) {
        core.shared<Guilds>().withdraw(c.guild.id, who);
        throw Refused(pb::msg_ret::err_guild_joined);
    }
    // Checked at this moment and not only when the role applied, because others may have joined in
    // between.
    refuseFull(core, c.guild);
    join(c.request, c.guild, who, post::kCommon);
    tell(c.request, who, newsFor(who, c.guild.id, Handle::guild_agree_apply));
}

// A role leaves its guild: bids on the guild's open auctions are refunded and the role waits before it joins
// again.
void leave(Request& request, RoleKey who, const Guild& guild) {
    // The guild id is passed to the refund explicitly, so it works although the membership is
    // already gone. The waiting time isn't stamped here; kick and signOut each do it with
    // markLeft, since they hold different Role objects.
    auto& guilds = request.shared<Guilds>();
    guilds.removeMember(who);
    refundBids(request, guild.id, who);
}

void kick(HandleContext& c) {
    needOfficer(c.me);
    const auto member = otherMember(c);
    // Officers can remove common members only. A deputy has to be put back to the common post with
    // appoint first.
    if (member.post != post::kCommon) throw Refused(pb::msg_ret::err_guild_no_right);
    leave(c.request, member.role, c.guild);
    auto news = newsFor(member.role, c.guild.id, Handle::guild_eliminate);
    // Loaded only after leave, because refundBids may have loaded, credited and saved this role. A
    // copy taken earlier and saved here would overwrite the refund, and the assets in the news
    // would lack it.
    if (auto kicked = c.request.core().roles.load(member.role)) {
        markLeft(c.request.core(), *kicked, c.request.now());
        c.request.core().roles.save(*kicked);
        *news.mutable_assets() = kicked->fullAssets();
    }
    tell(c.request, member.role, news);
}

void appoint(HandleContext& c) {
    needMaster(c.me);
    auto member = otherMember(c);
    if (member.post == post::kMaster) throw Refused(pb::msg_ret::err_illegal_target);
    // One operation serves both ways: a common member becomes deputy, and a deputy becomes common
    // again. The new post goes both into the answer and into the news to the member.
    member.post = member.post == post::kDeputy ? post::kCommon : post::kDeputy;
    c.request.shared<Guilds>().saveMember(member);
    c.response.set_post(member.post);
    auto news = newsFor(member.role, c.guild.id, Handle::guild_appointment);
    news.set_post(member.post);
    tell(c.request, member.role, news);
}

// The officer and a common member swap posts: a master makes the member master and becomes common,
// a deputy hands on the deputy's post in the same way. As the target must be common, a master who
// wants a deputy as successor has to demote that deputy first.
void abdicate(HandleContext& c) {
    needOfficer(c.me);
    auto member = otherMember(c);
    if (member.post != post::kCommon) throw Refused(pb::msg_ret::err_illegal_target);
    member.post = c.me.post;
    c.me.post = post::kCommon;
    auto& guilds = c.request.shared<Guilds>();
    // Both sides are saved together; saving just one would leave the guild with two holders of the
    // post or with none.
    guilds.saveMember(member);
    guilds.saveMember(c.me);
    c.response.set_post(member.post);
    auto news = newsFor(member.role, c.guild.id, Handle::guild_abdicate);
    news.set_post(member.post);
    tell(c.request, member.role, news);
}

void signOut(HandleContext& c) {
    auto& guilds = c.request.shared<Guilds>();
    // A guild must not lose its master this way. The master hands the post over with abdicate, or
    // ends the guild with dissolve.
    if (c.me.post == post::kMaster) throw Refused(pb::msg_ret::err_guild_no_right);
    leave(c.request, c.me.role, c.guild);
    markLeft(c.request.core(), c.request.role(), c.request.now());
    (void)guilds;
}

void dissolve(HandleContext& c) {
    needMaster(c.me);
    auto& guilds = c.request.shared<Guilds>();
    // Only a guild whose master is the last member can be disbanded, so nobody else's membership
    // or bids need settling here.
    for (const auto& member : guilds.members(c.guild.id))
        if (member.role != c.me.role) throw Refused(pb::msg_ret::err_guild_no_right);
    // The refund looks up each bid's auction and passes over those it can't find, so it runs
    // before the guild is disbanded.
    refundBids(c.request, c.guild.id, c.me.role);
    guilds.disband(c.guild.id);
    markLeft(c.request.core(), c.request.role(), c.request.now());
}

void raiseLevel(HandleContext& c) {
    needMaster(c.me);
    const auto& table = c.request.core().tables.get<tbl::ziv_guild_data>();
    // The row for exactly the next level holds the price; having none means that the guild is at
    // the top. A guild of level 3 looks for row 4, and if that costs 5000 of its 5200 funds, it
    // ends at level 4 with 200. Funds equal to the price are enough.
    const tbl::ziv_guild_data::ziv_lev_add_loss_unit* next = nullptr;
    for (const auto& row : table.lev_add_loss_rows())
        if (row.lev() == c.guild.lev + 1) next = &row;
    if (next == nullptr) throw Refused(pb::msg_ret::err_lev_max);
    if (c.guild.funds < next->coin()) throw Refused(pb::msg_ret::err_not_enough_point);
    c.guild.funds -= next->coin();
    c.guild.lev += 1;
    c.request.shared<Guilds>().save(c.guild);
}

// Operations that other files of the guild add.
const std::map<int, void (*)(HandleContext&)>& handleOperations() {
    static const std::map<int, void (*)(HandleContext&)> operations{
        {Handle::guild_options, options},
        {Handle::guild_lose_apply, refuseApplicant},
        {Handle::guild_agree_apply, acceptApplicant},
        {Handle::guild_eliminate, kick},
        {Handle::guild_appointment, appoint},
        {Handle::guild_abdicate, abdicate},
        {Handle::guild_sign_out, signOut},
        {Handle::guild_dissolution, dissolve},
        {Handle::guild_add_lev, raiseLevel},
    };
    return operations;
}

// Runs every management operation through one path: read the membership, pick the operation by its
// type, then report the guild and the role's assets as they stand afterwards. The membership is
// read inside the try block, so a role without a guild also gets its refusal in this answer's
// form.
pb::guild_handle_rsp handle(Request& request, const pb::guild_handle_req& message) {
    const auto& handle = message.handle();
    pb::guild_handle_rsp response;
    response.set_operate(handle.type());
    *response.mutable_role_id() = handle.role_id();
    try {
        auto [me, guild] = guildMembership(request);
        HandleContext context{request, handle, me, guild, response};
        const auto& operations = handleOperations();
        const auto it = operations.find(handle.type());
        if (it == operations.end()) {
            // A type missing from the map is offered to runMoreOperation; only when that declines
            // it too does the request fail.
            if (!runMoreOperation(request, handle, me, guild, response)) throw Refused(pb::msg_ret::failed);
        } else {
            it->second(context);
        }
        // The guild afterwards; a disbanded guild or one the role has left is reported with id 0.
        // An opened boss stays named in the record, with its hit points.
        const int openedBoss = response.lists().boss_id();
        const int openedHp = response.lists().hp();
        // Both are read again from Guilds, because the local copies date from before the
        // operation, which may have changed, left or disbanded the guild.
        if (const auto after = request.shared<Guilds>().find(guild.id);
            after && request.shared<Guilds>().memberOf(request.role().key))
            *response.mutable_lists() = guildRecord(request.core(), *after);
        else
            response.mutable_lists()->set_id(0);
        if (openedBoss != 0) {
            response.mutable_lists()->set_boss_id(openedBoss);
            response.mutable_lists()->set_hp(openedHp);
        }
        *response.mutable_assets() = request.role().fullAssets();
    } catch (const Refused& refused) {
        // A refusal echoes the operation and its role, so that the client's handler of it runs; it changes
        // nothing, the transaction's savepoint drops every write.
        pb::guild_handle_rsp refusal;
        // The refusal is a fresh message, so nothing the operation had already put into the
        // response is sent along with it.
        refusal.set_operate(handle.type());
        *refusal.mutable_role_id() = handle.role_id();
        refusal.set_ret(refused.code());
        return refusal;
    }
    return response;
}

pb::guild_get_id_rsp guildId(Request& request, const pb::guild_get_id_req&) {
    pb::guild_get_id_rsp response;
    const auto member = request.shared<Guilds>().memberOf(request.role().key);
    // Having no guild is a normal answer here, given as 0, and not a refusal.
    response.set_guild_id(member ? member->guildId : 0);
    return response;
}

// A member's worship of the day starts again at 05:00.
void resetWorship(Request& request, Role& role) {
    auto& guilds = request.shared<Guilds>();
    auto member = guilds.memberOf(role.key);
    if (!member || member->worshippedToday == 0) return;
    member->worshippedToday = 0;
    guilds.saveMember(*member);
}

const Handlers guildHandlers([](Registry& r) {
    r.on(guildId);
    r.on(guildList);
    r.on(selectGuild);
    r.on(allGuilds);
    r.on(applyTo);
    r.on(cancelApply);
    r.on(quickJoin);
    r.on(found);
    r.on(memberList);
    r.on(applyStatus).holdsExt();  // the client applies nothing that it carries
    r.on(handle);
    r.onDailyReset(resetWorship);
});

}  // namespace
}  // namespace standin
