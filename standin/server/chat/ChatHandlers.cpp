// Chat: lines said in a zone's world channel or a guild's, polls that bring each role the lines it has not been
// sent, and questions to the game masters with their answers. The channels are shared tables; each role has a
// read cursor per channel, so every line reaches every listener once, in the order said. A role's blacklist is
// applied here: a blacklisted player's lines never reach it. The made-up players of the world talk too.

#include <algorithm>
#include <array>

#include "protocol/chat.pb.h"
#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/chat/ChatChannels.h"
#include "standin/server/chat/ChatNews.h"
#include "standin/server/guild/GuildRecords.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/players/MadeUpPlayers.h"
#include "standin/server/role/Role.h"

namespace standin {
namespace {

constexpr int kPrivate = 3;
constexpr int kHistoryLines = 15;
constexpr int kMostLinesSent = 60;
constexpr std::size_t kLongestLine = 300;
constexpr int kWorldLevel = 12;
// A made-up player speaks in a world channel that has been quiet this long.
constexpr std::int64_t kQuietSeconds = 45;
// A game master answers a question after this long.
constexpr std::int64_t kAnswerSeconds = 120;
constexpr int kNotifyField = 2;  // ext_info.notify_info

// What the made-up players say, in turn: plain talk, a game master, the guide, and a guild's recruiting call.
struct MadeUpLine {
    int label = 0;
    const char* text = "";
    bool recruit = false;
};
constexpr std::array kMadeUpLines{
    MadeUpLine{0, "Anyone for the Sunken Gate? Need one more healer /a03"},
    MadeUpLine{0, "The ferry keeper finally paid me. Only took three days."},
    MadeUpLine{2, "New here? Tap the quest scroll on the left to see what to do next."},
    MadeUpLine{0, "Ember Drake dropped two shards today /a12"},
    MadeUpLine{1, "The mill road is closed for repairs until the evening bell."},
    MadeUpLine{0, "Riverwatch is recruiting! Friendly guild, daily boss runs.", true},
    MadeUpLine{0, "Does anyone know where the blue moss grows?"},
    MadeUpLine{0, "Good luck in the arena tonight, all /a01"},
};

bool blacklisted(const Role& role, const pb::role_id& from) {
    const auto found = role.state.find("blacklist");
    if (found == role.state.end() || !found->is_array()) return false;
    return std::any_of(found->begin(), found->end(), [&](const nlohmann::json& entry) {
        return entry.value("uin", 0) == from.uin() && entry.value("channel_id", 0) == from.channel_id() &&
               entry.value("zone_id", 0) == from.zone_id();
    });
}

// The channel that a role hears in an area; nothing for a guild area without a guild.
std::optional<ChatChannel> channelOf(Request& request, const Role& role, int type) {
    if (type == channel::kWorld) return ChatChannel{.type = channel::kWorld, .zone = role.key.zone};
    if (type == channel::kGuild) {
        const auto member = request.shared<Guilds>().memberOf(role.key);
        if (!member) return std::nullopt;
        return ChatChannel{.type = channel::kGuild, .guildId = member->guildId};
    }
    return std::nullopt;
}

pb::chat_msg_info lineOf(Request& request, const Role& role, const std::string& text) {
    pb::chat_msg_info line;
    auto& from = *line.mutable_from();
    from.set_uin(static_cast<std::int32_t>(role.key.account));
    from.set_channel_id(kChannel);
    from.set_zone_id(role.key.zone);
    const auto& base = role.snapshot.base_info();
    line.set_from_name(base.base().name());
    line.set_content(text);
    line.set_time(static_cast<std::int32_t>(request.now()));
    line.set_face_id(base.base().face_id());
    line.set_sex(base.base().sex());
    line.set_team_lev(base.team_base().lev());
    line.set_team_fc(base.team_base().fc());
    line.set_label(base.label());
    if (const auto member = request.shared<Guilds>().memberOf(role.key)) {
        if (const auto guild = request.shared<Guilds>().find(member->guildId)) line.set_team_guild(guild->name);
    }
    return line;
}

// A made-up player speaks when the world channel has been quiet a while: the channel's next line of the rota.
void madeUpTalk(Request& request, const ChatChannel& world) {
    auto& chat = request.shared<ChatChannels>();
    const auto last = chat.lines(world, 0, 1);
    if (!last.empty() && request.now() - last.back().line.time() < kQuietSeconds) return;
    const auto players = request.shared<MadeUpPlayers>().all();
    if (players.empty()) return;
    const std::int64_t turn = last.empty() ? 0 : last.back().number;
    const MadeUpLine& said = kMadeUpLines[static_cast<std::size_t>(turn) % kMadeUpLines.size()];
    const MadeUpPlayer& who = players[static_cast<std::size_t>(turn) % players.size()];
    pb::chat_msg_info line;
    line.mutable_from()->set_uin(who.uin);
    line.mutable_from()->set_channel_id(kChannel);
    line.mutable_from()->set_zone_id(world.zone);
    line.set_from_name(said.label == 1 ? "Raz" : who.name);
    line.set_content(said.text);
    line.set_time(static_cast<std::int32_t>(request.now()));
    line.set_face_id(who.face_id);
    line.set_sex(who.sex);
    line.set_team_lev(who.team_lev);
    line.set_team_fc(who.fight_capacity);
    line.set_label(said.label);
    for (const auto& hero : who.heroes) {
        auto* entry = line.add_chat_heros();
        entry->set_hero_id(hero.hero_id);
        entry->set_hero_stars(hero.stars);
    }
    if (said.recruit) {
        // The recruiting guild is the zone's first guild, when there is one.
        const auto guilds = request.shared<Guilds>().inZone(world.zone);
        if (!guilds.empty()) {
            line.set_guild_id(guilds.front().id);
            line.set_guild_apply_lev(guilds.front().freeLevel);
            line.set_guild_is_activation(guilds.front().flag);
            line.set_team_guild(guilds.front().name);
        }
    }
    chat.say(world, line);
}

// The lines of the channel that the role has not been sent (its history on a first poll), without those of the
// players it blacklisted; the cursor moves past all of them.
template <class Reply>
void sendLines(Request& request, const Role& role, const ChatChannel& channel, bool history, Reply& reply) {
    auto& chat = request.shared<ChatChannels>();
    const auto lines = history ? chat.lines(channel, 0, kHistoryLines)
                               : chat.lines(channel, chat.seen(role.key, channel), kMostLinesSent);
    for (const auto& line : lines)
        if (!blacklisted(role, line.line.from())) *reply.add_msgs() = line.line;
    if (!lines.empty()) chat.markSeen(role.key, channel, std::max(lines.back().number, chat.seen(role.key, channel)));
}

pb::chat_say_rsp say(Request& request, Role& role, const pb::chat_say_req& message) {
    const std::string& text = message.content();
    if (text.empty() || text.size() > kLongestLine) throw Refused(pb::msg_ret::err_cfg_illegal);
    if (message.type() == kPrivate) throw Refused(pb::msg_ret::err_cfg_illegal);
    if (message.type() == channel::kWorld && role.snapshot.base_info().team_base().lev() < kWorldLevel)
        throw Refused(pb::msg_ret::err_cfg_illegal);
    const auto channel = channelOf(request, role, message.type());
    if (!channel) throw Refused(pb::msg_ret::err_cfg_illegal);
    sayAndTell(request, *channel, lineOf(request, role, text));
    pb::chat_say_rsp response;
    response.set_type(message.type());
    sendLines(request, role, *channel, false, response);
    return response;
}

pb::chat_info_rsp poll(Request& request, Role& role, const pb::chat_info_req& message) {
    pb::chat_info_rsp response;
    response.set_type(static_cast<std::int32_t>(message.type()));
    const auto channel = channelOf(request, role, static_cast<int>(message.type()));
    if (!channel) return response;
    if (channel->type == channel::kWorld) madeUpTalk(request, *channel);
    sendLines(request, role, *channel, message.is_relogin() == 1, response);
    return response;
}

// The role's questions to the game masters, kept in its state: {mid, fbtype, title, content, time, sent}; a
// question is answered a while after it was asked, and the answer is sent once.
nlohmann::json& questionsOf(Role& role) {
    auto& list = role.state["gmQuestions"];
    if (!list.is_array()) list = nlohmann::json::array();
    return list;
}

std::string answerTo(const nlohmann::json& question) {
    if (question.value("fbtype", 0) == 12) return "Thank you for the report, the workshop will mend it soon.";
    return "Thank you! The council will read your suggestion.";
}

pb::chat_fb_rsp ask(Request& request, Role& role, const pb::chat_fb_req& message) {
    if (message.content().empty() || message.content().size() > kLongestLine)
        throw Refused(pb::msg_ret::err_cfg_illegal);
    if (message.fbtype() != 11 && message.fbtype() != 12) throw Refused(pb::msg_ret::err_cfg_illegal);
    auto& list = questionsOf(role);
    const int mid = role.state.value("gmLastMid", 0) + 1;
    role.state["gmLastMid"] = mid;
    list.push_back({{"mid", mid},
                    {"fbtype", message.fbtype()},
                    {"title", message.title()},
                    {"content", message.content()},
                    {"time", request.now()},
                    {"sent", false}});
    pb::chat_fb_rsp response;
    return response;
}

pb::chat_fb_info_rsp answers(Request& request, Role& role, const pb::chat_fb_info_req& message) {
    pb::chat_fb_info_rsp response;
    for (auto& question : questionsOf(role)) {
        const bool answered = request.now() - question.value("time", std::int64_t{0}) >= kAnswerSeconds;
        const bool sent = question.value("sent", false);
        // A first poll shows every question with its answer so far; later polls only the new answers.
        if (message.is_relogin() != 1 && (sent || !answered)) continue;
        auto& entry = *response.add_msgs();
        entry.set_mid(question.value("mid", 0));
        entry.set_fbtype(question.value("fbtype", 0));
        entry.set_title(question.value("title", ""));
        entry.set_content(question.value("content", ""));
        entry.set_time(static_cast<std::int32_t>(question.value("time", std::int64_t{0})));
        if (answered) {
            entry.set_answer(answerTo(question));
            question["sent"] = true;
            question["told"] = true;
        }
    }
    return response;
}

// Once a question's answer is due, the role's next reply tells it that a game master has answered, once. The
// game masters' own poll brings the answer itself instead: news on its reply would mark an answer already shown.
void tellAnswers(Request& request, Role& role) {
    if (request.command() == static_cast<std::uint32_t>(pb::commandOf<pb::chat_fb_info_req>())) return;
    const auto found = role.state.find("gmQuestions");
    if (found == role.state.end() || !found->is_array()) return;
    bool due = false;
    for (auto& question : *found) {
        if (question.value("told", false)) continue;
        if (request.now() - question.value("time", std::int64_t{0}) < kAnswerSeconds) continue;
        question["told"] = true;
        due = true;
    }
    if (!due) return;
    pb::ext_info news;
    news.mutable_notify_info()->set_is_filled(1);
    news.mutable_notify_info()->set_has_new_gm(1);
    request.attach(news);
}

// The speaker of a made-up guild line: the first member of the guild, by post, that is no real role.
std::optional<GuildMember> madeUpMemberOf(Request& request, int guildId) {
    std::optional<GuildMember> speaker;
    for (const auto& member : request.shared<Guilds>().members(guildId)) {
        if (request.core().roles.load(member.role)) continue;
        if (!speaker || member.post > speaker->post) speaker = member;
    }
    return speaker;
}

const Handlers chatHandlers([](Registry& r) {
    r.on(say);
    // The chat news waits for a later reply: applying it here would poll again within the sender's repeat window.
    r.on(poll).keepsBack(kNotifyField);
    r.on(ask);
    r.on(answers);
    r.onRoleLoaded(tellAnswers);
});

}  // namespace

void sayAndTell(Request& request, const ChatChannel& channel, const pb::chat_msg_info& line) {
    auto& chat = request.shared<ChatChannels>();
    chat.say(channel, line);
    pb::ext_info news;
    news.mutable_notify_info()->set_is_filled(1);
    news.mutable_notify_info()->add_new_chats(channel.type);
    const pb::role_id& from = line.from();
    for (const RoleKey& key : chat.listeners(channel)) {
        if (key.account == from.uin() && key.zone == from.zone_id()) continue;
        // Made-up listeners hear nothing, and one that blacklisted the speaker no news of the line either.
        const auto listener = request.core().roles.load(key);
        if (!listener || blacklisted(*listener, from)) continue;
        request.attachTo(key, news);
    }
}

std::optional<std::string> chatDeveloperCommand(Request& request, const std::vector<std::string>& words) {
    if (words[0] != "guildsay" || words.size() < 2) return std::nullopt;
    const auto member = request.shared<Guilds>().memberOf(request.role().key);
    if (!member) return "not in a guild";
    const auto speaker = madeUpMemberOf(request, member->guildId);
    if (!speaker) return "no made-up member";
    std::string text = words[1];
    for (std::size_t i = 2; i < words.size(); ++i)
        text += " " + words[i];
    const pb::guild_members card = memberRecord(request, *speaker);
    pb::chat_msg_info line;
    *line.mutable_from() = card.id();
    line.set_from_name(card.name());
    line.set_content(text);
    line.set_time(static_cast<std::int32_t>(request.now()));
    line.set_face_id(card.face_id());
    line.set_sex(card.sex());
    line.set_team_lev(card.lev());
    line.set_team_fc(card.fc());
    if (const auto guild = request.shared<Guilds>().find(member->guildId)) line.set_team_guild(guild->name);
    sayAndTell(request, ChatChannel{.type = channel::kGuild, .guildId = member->guildId}, line);
    return card.name() + " said it";
}

}  // namespace standin
