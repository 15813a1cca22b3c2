// Service requests: the client's error reports, and the developer console's commands, which set the role and the
// server up for a test: level, energy, items, the clock, a rolling notice, the stones of the next battles, and
// what happens to the next request.

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/Log.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "protocol/sp.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/bag/Catalogue.h"
#include "standin/server/chat/ChatNews.h"
#include "standin/server/guild/GuildBosses.h"
#include "standin/server/guildwar/GuildWarBattles.h"
#include "standin/server/mail/MailCommands.h"
#include "standin/server/quest/Quests.h"
#include "standin/server/role/Holdings.h"

namespace standin {

namespace {

constexpr std::size_t kLoggedReportLength = 2000;
constexpr int kHighestTeamLevel = 999;
constexpr int kMostItemsGiven = 9999;
constexpr int kGiftPackFunc = 11;  // a gift pack, opened from the bag
constexpr int kMostQuestProgress = 9999;
constexpr std::int64_t kLongestDelayMs = 120000;
constexpr int kMostEnergy = 9999;
constexpr std::int64_t kMostCoin = 999999999;
constexpr std::size_t kLongestStonePattern = 300;

constexpr std::string_view kHelp =
    "level N | energy N | coin N | item BASE_ID [COUNT] | quest ID [PROGRESS] | clock [+|-]N[s|m|h|d] | notice TEXT | "
    "stones [COLOUR[xCOUNT]...] | refuse [CODE] | delay MS | drop | mail plain|gift|guild|auto | unmail N | "
    "post SECONDS [pop] [gift] TITLE | war rounds N | war guild LEVEL FUNDS | guildboss BOSS HP | outbid PRICE | "
    "guildsay TEXT";

std::optional<std::int64_t> number(std::string_view text) {
    std::int64_t value = 0;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "90", "15m", "-2h", "+1d" in seconds.
std::optional<std::int64_t> duration(std::string_view text) {
    std::int64_t unit = 1;
    if (!text.empty()) {
        switch (text.back()) {
            case 's':
                unit = 1;
                break;
            case 'm':
                unit = 60;
                break;
            case 'h':
                unit = 3600;
                break;
            case 'd':
                unit = 86400;
                break;
            default:
                unit = 0;
                break;
        }
        if (unit != 0)
            text.remove_suffix(1);
        else
            unit = 1;
    }
    const auto value = number(text);
    if (!value) return std::nullopt;
    return *value * unit;
}

void attachTeam(Request& request, Role& role) {
    const auto& team = role.snapshot.team_info();
    pb::ext_info ext;
    auto& part = *ext.mutable_team_info();
    part.set_is_filled(1);
    part.set_type(team.type());
    *part.mutable_base() = team.base();
    *part.mutable_combat_info() = team.combat_info();
    *part.mutable_standby_info() = team.standby_info();
    part.mutable_skills()->CopyFrom(team.skills());
    request.attach(ext);
}

// The answer text, or nullopt for a command that was not understood.
std::optional<std::string> developerCommand(Request& request, const std::vector<std::string>& words) {
    Core& core = request.core();
    const std::string& verb = words[0];
    const auto argument = [&](std::size_t i) -> std::optional<std::int64_t> {
        return i < words.size() ? number(words[i]) : std::nullopt;
    };
    if (verb == "help") return std::string(kHelp);
    if (auto answer = mailDeveloperCommand(request, words)) return answer;
    if (auto answer = warDeveloperCommand(request, words)) return answer;
    if (auto answer = guildDeveloperCommand(request, words)) return answer;
    if (auto answer = chatDeveloperCommand(request, words)) return answer;
    if (verb == "level") {
        const auto level = argument(1);
        if (!level || *level < 1 || *level > kHighestTeamLevel || words.size() != 2) return std::nullopt;
        Role& role = request.role();
        role.snapshot.mutable_base_info()->mutable_team_base()->set_lev(static_cast<std::int32_t>(*level));
        role.snapshot.mutable_team_info()->mutable_base()->set_lev(static_cast<std::int32_t>(*level));
        attachTeam(request, role);
        return "team level " + std::to_string(*level);
    }
    if (verb == "energy") {
        const auto energy = argument(1);
        if (!energy || *energy < 0 || *energy > kMostEnergy || words.size() != 2) return std::nullopt;
        request.role().assets().set_physical(static_cast<std::uint32_t>(*energy));
        pushHoldings(request);
        return "energy " + std::to_string(*energy);
    }
    // The gold that players see (the assets' coin, not the diamonds that the protocol calls gold).
    if (verb == "coin") {
        const auto coin = argument(1);
        if (!coin || *coin < 0 || *coin > kMostCoin || words.size() != 2) return std::nullopt;
        request.role().assets().set_coin(static_cast<std::uint32_t>(*coin));
        pushHoldings(request);
        return "gold " + std::to_string(*coin);
    }
    // The first stones of the next battles' boards, opening and refills alike, in these colours (1 red, 2 blue,
    // 3 purple, 4 and 5 their bonus stones, 6 any colour; "2x40": forty blue ones); the stones after them are
    // drawn as usual. None returns to drawn stones only.
    if (verb == "stones") {
        nlohmann::json pattern = nlohmann::json::array();
        for (std::size_t i = 1; i < words.size(); ++i) {
            const auto times = words[i].find('x');
            const auto colour = number(std::string_view(words[i]).substr(0, times));
            const auto count =
                times == std::string::npos ? std::optional<std::int64_t>(1) : number(words[i].substr(times + 1));
            if (!colour || *colour < 1 || *colour > 6 || !count || *count < 1 ||
                pattern.size() + static_cast<std::size_t>(*count) > kLongestStonePattern)
                return std::nullopt;
            for (std::int64_t n = 0; n < *count; ++n)
                pattern.push_back(*colour);
        }
        auto& state = request.role().state;
        if (pattern.empty()) {
            state.erase("stones");
            return std::string("drawn stones");
        }
        state["stones"] = pattern;
        return "stones " + pattern.dump();
    }
    if (verb == "item") {
        const auto baseId = argument(1);
        const auto count = words.size() > 2 ? argument(2) : std::optional<std::int64_t>(1);
        if (!baseId || !count || *baseId <= 0 || *count < 1 || *count > kMostItemsGiven || words.size() > 3)
            return std::nullopt;
        auto& given = request.role().addItem(static_cast<std::int32_t>(*baseId), static_cast<std::int32_t>(*count));
        // A timed gift pack's hours run from its arrival, as they do for a pack that any reply gives.
        if (const auto row = itemRow(request, given.base_id());
            row && row->func_type == kGiftPackFunc && !given.has_create_time())
            given.set_create_time(static_cast<std::int32_t>(request.now()));
        pushHoldings(request);
        return "gave " + std::to_string(*count) + " of " + std::to_string(*baseId);
    }
    if (verb == "quest") {
        const auto id = argument(1);
        const auto progress = words.size() > 2 ? argument(2) : std::optional<std::int64_t>(kMostQuestProgress);
        if (!id || !progress || *progress < 0 || *progress > kMostQuestProgress || words.size() > 3)
            return std::nullopt;
        if (!advanceQuest(request, request.role(), static_cast<std::int32_t>(*id),
                          static_cast<std::int32_t>(*progress)))
            return "no quest " + std::to_string(*id) + " in progress";
        return "quest " + std::to_string(*id) + " advanced";
    }
    if (verb == "clock") {
        if (words.size() == 1) return "server time " + std::to_string(request.now());
        const auto seconds = duration(words[1]);
        if (!seconds || words.size() != 2) return std::nullopt;
        core.moveClock(*seconds);
        return "server time " + std::to_string(request.now());
    }
    if (verb == "notice") {
        if (words.size() < 2) return std::nullopt;
        std::string text = words[1];
        for (std::size_t i = 2; i < words.size(); ++i)
            text += " " + words[i];
        // A rolling notice is a rich text of one line, as the announcement banner rolls it. Every player of the
        // zone who is connected now hears it, the one who typed it too: as a heartbeat's answer that the server
        // sends unasked, the message whose whole meaning is the attached changes.
        const nlohmann::json line = nlohmann::json::array({{{"type", "txt"}, {"txt", text}}});
        pb::role_notify_rsp push;
        push.set_ret(pb::msg_ret::success);
        auto& notify = *push.mutable_ext()->mutable_notify_info();
        notify.set_is_filled(1);
        notify.add_rolling_notices(line.dump());
        request.pushTo(Audience::everyoneIn(request.role().key.zone), push);
        return "notice: " + text;
    }
    if (verb == "refuse") {
        const auto code = words.size() > 1 ? argument(1) : std::optional<std::int64_t>(pb::msg_ret::failed);
        if (!code || words.size() > 2 || !pb::msg_ret::code_IsValid(static_cast<int>(*code))) return std::nullopt;
        core.controls.refuseNext(static_cast<int>(*code));
        return "the next request is refused with " + std::to_string(*code);
    }
    if (verb == "delay") {
        const auto ms = argument(1);
        if (!ms || *ms < 0 || *ms > kLongestDelayMs || words.size() != 2) return std::nullopt;
        core.controls.delayNext(*ms);
        return "the next answer waits " + std::to_string(*ms) + " ms";
    }
    if (verb == "drop") {
        if (words.size() != 1) return std::nullopt;
        core.controls.dropNext();
        return "the next answer is lost";
    }
    if (verb == "cut") {
        if (words.size() != 1) return std::nullopt;
        core.controls.cutNext();
        return "the next request cuts the connection";
    }
    return std::nullopt;
}

pb::sp_client_gm_rsp developer(Request& request, const pb::sp_client_gm_req& message) {
    pb::sp_client_gm_rsp response;
    if (!request.core().settings.developerCommands) {
        response.set_ret(pb::msg_ret::failed);
        response.set_msg("developer commands are off");
        return response;
    }
    std::vector<std::string> words;
    std::istringstream line(message.cmd());
    for (std::string word; line >> word;)
        words.push_back(word);
    const auto answer = words.empty() ? std::nullopt : developerCommand(request, words);
    if (!answer) {
        response.set_ret(pb::msg_ret::failed);
        response.set_msg("not understood; try " + std::string(kHelp));
        return response;
    }
    base::log::info("Stand-in >> developer command: {}", *answer);
    response.set_msg(*answer);
    return response;
}

pb::sp_client_err_submit_rsp errorReport(Request&, const pb::sp_client_err_submit_req& message) {
    std::string text = message.err().substr(0, kLoggedReportLength);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < ' ' && c != '\n') c = ' ';
    base::log::warn("Stand-in >> the client reports an error: {}", text);
    pb::sp_client_err_submit_rsp response;
    return response;
}

const Handlers serviceHandlers([](Registry& r) {
    r.on(developer);
    // The client reads nothing of an error report's reply: what the role is owed waits for its next one.
    r.on(errorReport).open().holdsExt();
});

}  // namespace

}  // namespace standin
