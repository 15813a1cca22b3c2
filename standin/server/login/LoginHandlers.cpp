// The zone centre and the zones' logins: the zone list, quick and named accounts, account login and zone login.

#include <set>
#include <string>

#include "base/Log.h"
#include "protocol/error_code.pb.h"
#include "protocol/zone.pb.h"
#include "protocol/zone_center.pb.h"
#include "standin/sdk/ChannelService.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/RoleTemplates.h"
#include "standin/server/Zones.h"
#include "tables/ziv_nickname_data.pb.h"

namespace standin {

namespace {

// A login token may be used for this long after the account login that issued it.
constexpr std::int64_t kTokenLifetime = std::int64_t{24} * 3600;
constexpr std::size_t kQuickPasswordLength = 10;
constexpr std::size_t kLongestName = 32;
constexpr std::size_t kLongestPassword = 64;
// The channel recorded for accounts made by a channel SDK login.
constexpr int kChannelOfSdkAccounts = 100;

// A new role whose template's name another role of the zone already bears takes a name of its own from the
// random-name table, as the naming window draws them, so that two players of one zone never share a name.
void nameApart(Core& core, Role& role) {
    auto& base = *role.snapshot.mutable_base_info()->mutable_base();
    if (base.name().empty()) return;  // a role that names itself in the naming window
    std::set<std::string> taken;
    for (const RoleKey other : core.roles.inZone(role.key.zone))
        if (const auto loaded = core.roles.load(other)) taken.insert(loaded->snapshot.base_info().base().name());
    if (!taken.contains(base.name())) return;
    const auto& rows = core.tables.get<tbl::ziv_nickname_data>().random_name_rows();
    if (rows.empty()) return;
    const bool male = base.sex() == 1;
    const int n = rows.size();
    for (int i = 0; i < n * n; ++i) {
        const auto& first = rows[static_cast<int>((role.key.account + i) % n)];
        const auto& last = rows[static_cast<int>((role.key.account / n + i * 7) % n)];
        std::string name =
            (male ? first.male_pre() : first.female_pre()) + (male ? last.male_suf() : last.female_suf());
        if (!name.empty() && !taken.contains(name)) {
            base.set_name(name);
            return;
        }
    }
}

pb::zc_zone_list_rsp zoneList(Request& request, const pb::zc_zone_list_req&) {
    pb::zc_zone_list_rsp response;
    for (const ZoneConfig& config : kZones) {
        pb::zone_info& zone = *response.add_zones();
        zone.set_zone_id(static_cast<std::uint32_t>(config.id));
        zone.set_ip("127.0.0.1");
        const auto port = request.core().zonePorts.find(config.open ? config.id : kZoneCentre);
        zone.set_port(port->second);
        zone.set_show_status(config.isNew ? pb::st_new : pb::st_old);
        zone.set_real_status(config.open ? pb::st_normal : pb::st_stop);
        zone.set_zone_name(std::string(config.name));
    }
    // No opening is announced for the closed zone: the client shows its maintenance notice.
    response.set_first_open_time(0);
    return response;
}

std::string issueToken(Request& request, std::int64_t account) {
    return request.core().accounts.issueToken(account, request.now() + kTokenLifetime);
}

pb::acct_quick_register_rsp quickRegister(Request& request, const pb::acct_quick_register_req& message) {
    auto& accounts = request.core().accounts;
    const std::string password = randomText(kQuickPasswordLength);
    std::optional<std::int64_t> account;
    std::string name;
    while (!account) {
        name = "guest" + randomText(6);
        account = accounts.create(name, password, message.channel_id());
    }
    request.answerAs(*account);
    pb::acct_quick_register_rsp response;
    response.set_acct_name(name);
    response.set_password(password);
    response.set_token(issueToken(request, *account));
    base::log::info("Stand-in >> quick account {} made", name);
    return response;
}

bool acceptableName(const std::string& name) {
    if (name.empty() || name.size() > kLongestName) return false;
    for (unsigned char c : name)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

pb::acct_manual_register_rsp manualRegister(Request& request, const pb::acct_manual_register_req& message) {
    pb::acct_manual_register_rsp response;
    if (!acceptableName(message.acct_name()) || message.password().empty() ||
        message.password().size() > kLongestPassword) {
        response.set_ret(pb::msg_ret::err_user_acct_wrong);
        return response;
    }
    const auto account = request.core().accounts.create(message.acct_name(), message.password(), message.channel_id());
    if (!account) {
        response.set_ret(pb::msg_ret::err_user_acct_duplicated);
        return response;
    }
    request.answerAs(*account);
    response.set_acct_name(message.acct_name());
    return response;
}

pb::acct_login_rsp accountLogin(Request& request, const pb::acct_login_req& message) {
    pb::acct_login_rsp response;
    std::int64_t account = 0;
    switch (request.core().accounts.check(message.acct_name(), message.password(), &account)) {
        case Accounts::Check::Unknown:
            response.set_ret(pb::msg_ret::err_user_acct_not_exists);
            return response;
        case Accounts::Check::WrongPassword:
            response.set_ret(pb::msg_ret::err_user_acct_wrong);
            return response;
        case Accounts::Check::Ok:
            break;
    }
    request.answerAs(account);
    response.set_token(issueToken(request, account));
    return response;
}

// The name of a channel user's game account. It holds a blank, which no registered name may, so that nobody can
// take it by registering.
std::string channelAccountName(const ChannelUser& user) {
    return "channel " + user.uid;
}

void addPair(pb::acct_sdk_login_rsp& response, std::string key, std::string value) {
    pb::login_ext_info& pair = *response.add_ext_infos();
    pair.set_key(std::move(key));
    pair.set_value(std::move(value));
}

// A channel SDK login: the channel's session id is checked with the channel, which names its user; the user's
// game account is made on the first login. What the client claims in its extra pairs is not trusted.
pb::acct_sdk_login_rsp sdkLogin(Request& request, const pb::acct_sdk_login_req& message) {
    pb::acct_sdk_login_rsp response;
    ChannelService* channel = request.core().settings.channel;
    const auto user = channel ? channel->verify(message.token()) : std::nullopt;
    if (!user) {
        response.set_ret(pb::msg_ret::err_user_acct_wrong);
        return response;
    }
    auto& accounts = request.core().accounts;
    const std::string name = channelAccountName(*user);
    std::optional<std::int64_t> account = accounts.find(name);
    if (!account) account = accounts.create(name, randomText(kQuickPasswordLength), kChannelOfSdkAccounts);
    request.answerAs(*account);
    response.set_token(issueToken(request, *account));
    addPair(response, "uid", user->uid);
    addPair(response, "nickname", user->nickname);
    base::log::info("Stand-in >> channel user {} logged in", user->uid);
    return response;
}

pb::zone_login_rsp zoneLogin(Request& request, const pb::zone_login_req& message) {
    pb::zone_login_rsp response;
    const int zone = request.connectionZone();
    const auto config =
        std::find_if(kZones.begin(), kZones.end(), [zone](const ZoneConfig& z) { return z.id == zone; });
    if (config == kZones.end()) {
        response.set_ret(pb::msg_ret::err_zone_illegal);
        return response;
    }
    if (!config->open) {
        response.set_ret(pb::msg_ret::err_system_maintain);
        return response;
    }
    Core& core = request.core();
    const auto account = core.accounts.redeemToken(message.token(), request.now());
    if (!account) {
        response.set_ret(pb::msg_ret::err_user_acct_wrong);
        return response;
    }
    const RoleKey key{*account, zone};
    if (!core.roles.load(key)) {
        Role role = makeRole(key, core.settings.role, request.now());
        nameApart(core, role);
        core.roles.save(role);
        base::log::info("Stand-in >> new role of account {} in zone {} from the template {}", key.account, zone,
                        core.settings.role);
    }
    const Session session = core.accounts.openSession(*account, zone, request.now());
    request.answerAs(*account);
    request.offerSession(session.number);
    return response;
}

pb::zone_logout_rsp zoneLogout(Request& request, const pb::zone_logout_req& message) {
    pb::zone_logout_rsp response;
    response.set_zone_id(message.zone_id());
    if (request.session()) request.core().accounts.closeSession(request.session()->number);
    return response;
}

pb::zone_system_time_rsp systemTime(Request& request, const pb::zone_system_time_req&) {
    pb::zone_system_time_rsp response;
    response.set_time(static_cast<std::uint32_t>(request.now()));
    return response;
}

const Handlers loginHandlers([](Registry& r) {
    r.on(zoneList).open().holdsExt();
    r.on(quickRegister).open().holdsExt().secretReply();
    r.on(manualRegister).open().holdsExt();
    r.on(accountLogin).open().holdsExt().secretReply();
    r.on(sdkLogin).open().holdsExt().secretReply();
    r.on(zoneLogin).open().holdsExt();
    r.on(zoneLogout);
    r.on(systemTime).holdsExt();
});

}  // namespace

}  // namespace standin
