/*
 * Holds the chat's records and news flags, and turns wire lines, GM answers and system notices
 * into records of one shape. The player's own record is made in the constructor and brought up to
 * date from the role whenever it is looked up. Records are handed out as shared pointers, so a
 * change made by one holder is seen by the others. Notices raised by a level rise wait in a queue
 * of their own until a poll reply empties it.
 */
#include "model/chat/ChatDataProxy.h"

#include "framework/Notifier.h"
#include "model/guild/OrganizCfg.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "protocol/chat.pb.h"
#include "protocol/common.pb.h"

namespace model {

namespace {

constexpr int kWorldChatLevel = 12;
constexpr char kWorldUnlockNotice[] =
    "Dear player, you can now chat in the world channel Oh ~ fast and you say hello to it!";

// The GM's constants, shared by the automatic reply, the system notices and the GM answers.
void makeGm(ChatPlayerVo& vo) {
    // createGmAnswerVo overwrites this id afterwards, so makeGm has to run before the fields that
    // differ per answer are set.
    vo.id = "0";
    vo.isGm = 1;
    vo.name = ChatDataProxy::kGmName;
    vo.level = ChatDataProxy::kGmLevel;
    vo.fightValue = ChatDataProxy::kGmFightValue;
    vo.roleFlag = static_cast<int>(RoleFlag::Gm);
    vo.heroList.clear();
}

}  // namespace

PlayerVo ChatPlayerVo::toPlayerVo() const {
    PlayerVo vo;
    vo.id = id;
    vo.playerId = playerId;
    vo.channelId = channelId;
    vo.zoneId = zoneId;
    vo.name = name;
    vo.level = level;
    // faceId and isGm may be unset in a chat record; the card then gets 0.
    vo.faceId = faceId.value_or(0);
    vo.sex = sex;
    vo.isGm = isGm.value_or(0);
    vo.guild = guild;
    vo.fightValue = fightValue;
    for (const auto& hero : heroList)
        vo.heroList.push_back({hero.hero_id, hero.stars});
    return vo;
}

ChatDataProxy::ChatDataProxy() {
    auto& role = CharacterManager::getInstance();
    auto own = createChatVo();
    own->role_id = role.getLoginData().getRoleId();
    own->id = own->role_id.getKeyIdx();
    own->playerId = own->role_id.uin;
    own->channelId = own->role_id.channel_id;
    own->zoneId = own->role_id.zone_id;
    // The record must be in voList before the lookup below, which finds it there and fills in
    // name, level, face and guild. The key is fixed here while ownKey reads the login data each
    // time, so the role id has to be known before the proxy is made.
    voList[own->id] = own;
    (void)getChatVoById(own->id);
    _gmAutoChatVo = createSystemChatVo(kAutoReply);
}

std::string ChatDataProxy::ownKey() const {
    return CharacterManager::getInstance().getLoginData().getRoleId().getKeyIdx();
}

std::shared_ptr<ChatPlayerVo> ChatDataProxy::getChatVoById(const std::string& key) {
    const auto found = voList.find(key);
    // clear() drops the player's own record too, so afterwards even getOwnVo gives null.
    if (found == voList.end()) return nullptr;
    if (key == ownKey()) {
        auto& role = CharacterManager::getInstance();
        const auto& base = role.getBaseData();
        auto& own = *found->second;
        own.faceId = base.getFaceId();
        own.name = base.getName();
        own.sex = base.getSex();
        own.roleFlag = base.getRoleFlag();
        own.level = CharacterDataProxy::getInstance().getTeamLev();
        // A guild id of 0 empties the name, so a guild the player has left does not linger on the
        // record.
        own.guild = role.getGuildData().getId() > 0 ? role.getGuildData().getName() : std::string();
    }
    return found->second;
}

std::shared_ptr<ChatPlayerVo> ChatDataProxy::createChatVo() {
    return std::make_shared<ChatPlayerVo>();
}

std::shared_ptr<ChatFreeBackVo> ChatDataProxy::createGmFbVo() {
    return std::make_shared<ChatFreeBackVo>();
}

std::shared_ptr<ChatPlayerVo> ChatDataProxy::createSystemChatVo(const std::string& text) {
    auto vo = createChatVo();
    makeGm(*vo);
    vo->txt = text;
    return vo;
}

std::shared_ptr<ChatPlayerVo> ChatDataProxy::createLineVo(const pb::chat_msg_info& info) {
    auto vo = createChatVo();
    vo->role_id.setData(info.from().uin(), info.from().channel_id(), info.from().zone_id());
    vo->id = vo->role_id.getKeyIdx();
    vo->playerId = info.from().uin();
    vo->channelId = info.from().channel_id();
    vo->zoneId = info.from().zone_id();
    vo->txt = info.content();
    vo->faceId = info.face_id();
    vo->level = info.team_lev();
    vo->name = info.from_name();
    vo->time = info.time();
    if (info.guild_id() > 0) {
        vo->roleFlag = static_cast<int>(RoleFlag::Guild);
        vo->param.guild_id = info.guild_id();
        // With a required level of 20 and activation 1, a player at 25 gets QUICI_JOIN and one at
        // 15 gets APPLY_JOIN. The choice is made when the record is built and does not follow
        // later level changes.
        const bool quick =
            info.guild_is_activation() == 1 && CharacterDataProxy::getInstance().getTeamLev() >= info.guild_apply_lev();
        vo->param.join_guild_flag = quick ? JoinStatus::QUICI_JOIN : JoinStatus::APPLY_JOIN;
    } else {
        vo->roleFlag = info.label();
    }
    vo->guild = info.team_guild();
    vo->fightValue = info.team_fc();
    vo->sex = info.sex();
    for (const auto& hero : info.chat_heros())
        vo->heroList.push_back({hero.hero_id(), hero.hero_stars()});
    return vo;
}

std::shared_ptr<ChatFreeBackVo> ChatDataProxy::createGmAnswerVo(const pb::chat_fb_msg_info& info) {
    auto vo = createGmFbVo();
    makeGm(*vo);
    vo->id = std::to_string(info.mid());
    vo->faceId = kGmFaceId;
    vo->type = info.fbtype();
    vo->title = info.title();
    vo->txt = info.answer().empty() ? std::string(kAutoReply) : info.answer();
    vo->time = info.time();
    return vo;
}

bool ChatDataProxy::makeChatNewTips(const std::vector<int>& areas) {
    // An empty list therefore clears the flags and gives false, and an area listed twice leaves
    // one flag.
    _chatNewsArr.clear();
    for (const int area : areas)
        _chatNewsArr[area] = "done";
    return !_chatNewsArr.empty();
}

void ChatDataProxy::setChatVo(std::shared_ptr<ChatPlayerVo> vo) {
    // The pointer is moved from only inside the assignment, after vo->id has been read for the
    // key. A record with the same id is replaced.
    if (vo) voList[vo->id] = std::move(vo);
}

void ChatDataProxy::setGmFbVo(std::shared_ptr<ChatFreeBackVo> vo) {
    if (vo) gmFbVoList[vo->id] = std::move(vo);
}

std::shared_ptr<ChatFreeBackVo> ChatDataProxy::getGmFbById(const std::string& id) const {
    const auto found = gmFbVoList.find(id);
    return found == gmFbVoList.end() ? nullptr : found->second;
}

void ChatDataProxy::isShowMainSceneTips() const {
    auto& bus = framework::Notifier::getInstance();
    if (_chatNewsArr.empty())
        bus.dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP, std::string(NewTipsEnum::chat));
    else
        bus.dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, std::string(NewTipsEnum::chat));
}

void ChatDataProxy::onTeamLevelUp(const std::vector<int>& levels) {
    // A rise from 11 to 12 or from 10 to 14 crosses the limit and goes on; 12 to 13 stops here.
    if (levels.size() < 2 || levels[0] >= kWorldChatLevel || levels[1] < kWorldChatLevel) return;
    framework::Notifier::getInstance().dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, std::string(NewTipsEnum::chat));
    _systemCacheList.push_back(createSystemChatVo(kWorldUnlockNotice));
}

}  // namespace model
