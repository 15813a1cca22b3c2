/*
 * Keeps each zone's guild war as one JSON text in a SQLite row and works out a war week's
 * timetable from a start time and a round count. A change means loading the whole document,
 * editing it and saving it whole, as setRounds does, since save replaces the row and any key left
 * out is lost. warWeekStart supplies the start that warWeek builds on, and roundAt searches the
 * rounds it made.
 */
#include "standin/server/guildwar/GuildWars.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <ctime>

#include "standin/server/Registry.h"
#include "standin/server/Store.h"

namespace standin {

namespace {

constexpr std::int64_t kSignupOpens = 22 * 3600 + 10 * 60;   // Monday 22:10
constexpr std::int64_t kSignupCloses = 86400 + 10 * 3600;    // Tuesday 10:00
constexpr std::int64_t kWarEnds = 6 * 86400 + kSignupOpens;  // Sunday 22:10

}  // namespace

const WarRound* WarWeek::roundAt(std::int64_t t) const {
    // The end is exclusive, so at the second where two rounds meet the later one holds. The
    // pointer leads into this week's own vector.
    for (const auto& round : rounds)
        if (round.ready_start <= t && t < round.combat_end) return &round;
    return nullptr;
}

std::int64_t warCooldown(const std::map<int, std::int64_t>& byCount, int attacks) {
    if (byCount.empty()) return 0;
    const int count = std::max(1, attacks);
    // With rows 1, 2 and 4, zero attacks read row 1, while three or nine attacks read row 4.
    if (const auto row = byCount.find(count); row != byCount.end()) return row->second;
    return count < byCount.begin()->first ? byCount.begin()->second : byCount.rbegin()->second;
}

std::int64_t warWeekStart(std::int64_t t) {
    const std::time_t at = t;
    std::tm local{};
    localtime_r(&at, &local);
    // tm_wday counts Sunday as 0, so Sunday goes back 6 days and Monday none. mktime carries a day
    // of zero or less into the month before, and tm_isdst -1 lets it work out summer time.
    const int sinceMonday = (local.tm_wday + 6) % 7;
    local.tm_mday -= sinceMonday;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

WarWeek warWeek(std::int64_t weekStart, int rounds) {
    rounds = std::clamp(rounds, kLeastWarRounds, kMostWarRounds);
    WarWeek week;
    week.start = weekStart;
    week.signup_start = weekStart + kSignupOpens;
    week.signup_end = weekStart + kSignupCloses;
    // Six rounds get 475800 / 6 = 79300 s each, 75100 s of it preparation. Nine get 52866 s, and
    // the dropped remainder ends the war 6 s early.
    const std::int64_t each = (kWarEnds - kSignupCloses) / rounds;
    std::int64_t at = week.signup_end;
    for (int m = 1; m <= rounds; ++m) {
        WarRound round;
        round.matches = m;
        round.ready_start = at;
        round.combat_end = at + each;
        round.combat_start = round.combat_end - kWarBattle;
        round.ready_end = round.combat_start - kWarPause;
        week.rounds.push_back(round);
        at = round.combat_end;
    }
    return week;
}

GuildWars::GuildWars(Store& store) : _store(store) {
    _store.db().exec("CREATE TABLE IF NOT EXISTS guild_wars (zone INTEGER PRIMARY KEY, doc TEXT NOT NULL)");
}

nlohmann::json GuildWars::load(int zone) {
    SQLite::Statement query(_store.db(), "SELECT doc FROM guild_wars WHERE zone = ?");
    query.bind(1, zone);
    if (!query.executeStep()) return nlohmann::json::object();
    // With exceptions off, text that does not parse gives a discarded value, which is no object
    // and so reads as an empty document.
    auto doc = nlohmann::json::parse(query.getColumn(0).getString(), nullptr, false);
    return doc.is_object() ? doc : nlohmann::json::object();
}

void GuildWars::save(int zone, const nlohmann::json& doc) {
    SQLite::Statement update(_store.db(), "INSERT OR REPLACE INTO guild_wars (zone, doc) VALUES (?, ?)");
    update.bind(1, zone);
    update.bind(2, doc.dump());
    update.exec();
}

int GuildWars::rounds(int zone) {
    const auto doc = load(zone);
    return doc.value("rounds", kDefaultWarRounds);
}

void GuildWars::setRounds(int zone, int rounds) {
    auto doc = load(zone);
    doc["rounds"] = std::clamp(rounds, kLeastWarRounds, kMostWarRounds);
    save(zone, doc);
}

namespace {

const Handlers guildWarsShared([](Registry& r) { r.shared<GuildWars>(); });

}  // namespace

}  // namespace standin
