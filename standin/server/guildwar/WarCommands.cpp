// The guild war's developer commands, for tests to reach a war's states without playing a week.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/guild/GuildRecords.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/guildwar/GuildWarBattles.h"
#include "standin/server/guildwar/GuildWars.h"
#include "standin/server/guildwar/War.h"

namespace standin::guildwar {

namespace {

// The numbers that follow a command's first two words, all of them; nothing when one does not read.
std::optional<std::vector<int>> warCommandNumbers(const std::vector<std::string>& words) {
    std::vector<int> numbers;
    try {
        for (std::size_t i = 2; i < words.size(); ++i)
            numbers.push_back(std::stoi(words[i]));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return numbers;
}

}  // namespace

}  // namespace standin::guildwar

namespace standin {

constexpr std::int64_t kFirstRecruit = kFirstFigure + 500;  // past the figures of the zone's made-up guilds
constexpr int kMostRecruits = 20;
constexpr std::array<const char*, 6> kRecruitNames{"Orla Brackwater", "Tam Reddings", "Sefa Holloway",
                                                   "Bram Quillon",    "Nessa Tarn",   "Ivo Carrow"};

std::optional<std::string> warDeveloperCommand(Request& request, const std::vector<std::string>& words) {
    using namespace guildwar;
    if (words.size() < 3 || words[0] != "war") return std::nullopt;
    const auto numbers = warCommandNumbers(words);
    if (!numbers) return std::nullopt;
    if (words[1] == "rounds" && numbers->size() == 1) {
        const int rounds = (*numbers)[0];
        if (rounds < kLeastWarRounds || rounds > kMostWarRounds) return std::nullopt;
        request.shared<GuildWars>().setRounds(request.role().key.zone, rounds);
        return "guild war of " + std::to_string(rounds) + " rounds a week";
    }
    // The role's attack heroes (or those of them named) wounded to a share of their hit points, for a test to meet
    // a weak or a fallen team.
    if (words[1] == "wounds" && numbers->size() >= 2) {
        const int left = (*numbers)[0];
        const int whole = (*numbers)[1];
        if (whole <= 0 || left < 0 || left > whole || !request.shared<Guilds>().memberOf(request.role().key))
            return std::nullopt;
        const std::vector<int> named(numbers->begin() + 2, numbers->end());
        auto war = openWar(request);
        auto& hp = attacker(war, war.current, request.role().key)["hp"];
        for (const int hero : attackHeroes(request.role()))
            if (named.empty() || std::find(named.begin(), named.end(), hero) != named.end())
                hp[std::to_string(hero)] = {left, whole};
        closeWar(war);
        return "attack heroes at " + std::to_string(left) + "/" + std::to_string(whole) + " of their hit points";
    }
    // Made-up members join the role's guild, for a test to fill an area that its real members cannot fill alone.
    if (words[1] == "recruits" && numbers->size() == 1) {
        auto& guilds = request.shared<Guilds>();
        const auto member = guilds.memberOf(request.role().key);
        const int count = (*numbers)[0];
        if (!member || count < 1 || count > kMostRecruits) return std::nullopt;
        const int zone = request.role().key.zone;
        std::int64_t account = kFirstRecruit;
        for (int i = 0; i < count; ++i) {
            while (guilds.figure({account, zone}))
                ++account;
            const int no = static_cast<int>(account - kFirstRecruit);
            GuildFigure recruit;
            recruit.role = {account, zone};
            recruit.name = std::string(kRecruitNames[static_cast<std::size_t>(no) % kRecruitNames.size()]);
            recruit.lev = 30 + 4 * (no % 5);
            recruit.faceId = 10000 + no % 4;
            recruit.sex = no % 2;
            recruit.fc = 2400 + 210 * recruit.lev;
            recruit.lastLogin = request.now();
            recruit.heroes = {{10000 + no % 4, 2}, {10000 + (no + 1) % 4, 1}, {10000 + (no + 2) % 4, 1}};
            guilds.saveFigure(recruit);
            guilds.saveMember({member->guildId, recruit.role, post::kCommon, request.now() + i});
        }
        return std::to_string(count) + " made-up members joined the guild";
    }
    // The role's guild at a level and with funds, for a test to reach the war without a guild's long way up.
    if (words[1] == "guild" && numbers->size() == 2) {
        const int level = (*numbers)[0];
        const int funds = (*numbers)[1];
        auto& guilds = request.shared<Guilds>();
        const auto member = guilds.memberOf(request.role().key);
        if (!member || level < 1 || funds < 0) return std::nullopt;
        auto guild = guilds.find(member->guildId);
        if (!guild) return std::nullopt;
        guild->lev = level;
        guild->funds = funds;
        guilds.save(*guild);
        return "guild " + guild->name + " at level " + std::to_string(level) + " with " + std::to_string(funds) +
               " funds";
    }
    return std::nullopt;
}

}  // namespace standin
