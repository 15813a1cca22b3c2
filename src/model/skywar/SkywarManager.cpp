/*
 * Loads the sky war's reward tables, sends its requests and keeps what the server answers in the
 * manager's own fields. Each request first names the handler of its reply and then goes out. The
 * info, rank, sign-up and match handlers store their data before they dispatch, so a listener can
 * read the manager at once. The reward lookups find rows only after readSkywarData has run.
 */
#include "model/skywar/SkywarManager.h"

#include "base/Format.h"
#include "framework/Alert.h"
#include "framework/FileUtils.h"
#include "framework/HelperErrors.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/ServerTimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/arena/ArenaManager.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/skywar/SkywarKeys.h"
#include "protocol/sky_battle.pb.h"
#include "tables/ziv_sky_battle_data.pb.h"

namespace model {

namespace {

// The sky war's icon on the HUD. The feature table holds no row for its gate, so the gate stays shut and the
// open-time check never raises anything.
constexpr char kSkyBattleTip[] = "sky_battle";

// Serves the refused sign-up, whose handler has to report the error itself.
void skywarBox(int code) {
    framework::WindowCtrl::getInstance().open(CmdName::Comm_MsgBox, {.txt = framework::Helper::getErrStr(code)});
}

// Gives one piece more than there are separators: "5,,2" gives "5", "" and "2", and an empty text
// gives one empty piece. Callers may therefore read the first piece without a check.
std::vector<std::string> splitKeepingEmpty(const std::string& text, char at) {
    std::vector<std::string> pieces;
    std::string piece;
    for (const char c : text) {
        if (c == at) {
            pieces.push_back(std::move(piece));
            // A moved-from string has no specified content, so it is emptied before the next piece
            // is gathered.
            piece.clear();
        } else {
            piece += c;
        }
    }
    pieces.push_back(std::move(piece));
    return pieces;
}

// Empty, non-numeric and overflowing text all make stoi throw and count as 0. Text after leading
// digits is ignored, so "12x" gives 12.
int numberOf(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// The text "101,5;102" gives item 101 with count 5 and item 102 with count 0, provided both items
// exist. A trailing ";" adds an empty piece, which is looked up as item 0. The pairs hold plain
// pointers and own no item.
std::vector<SkywarReward> SkywarManager::parseRewards(const std::string& text) {
    std::vector<SkywarReward> rewards;
    for (const auto& piece : splitKeepingEmpty(text, ';')) {
        const auto parts = splitKeepingEmpty(piece, ',');
        const int id = numberOf(parts[0]);
        const int count = parts.size() > 1 ? numberOf(parts[1]) : 0;
        if (const auto* item = ItemManager::getInstance().getItemModelByBaseId(id)) rewards.emplace_back(item, count);
    }
    return rewards;
}

// Loads the configuration file at most once. A table already given to the other overload also
// counts as read and is not replaced.
void SkywarManager::readSkywarData() {
    if (_read) return;
    readSkywarData(framework::FileUtils::loadConfigTable<tbl::ziv_sky_battle_data>());
}

// Clears the lists first, so a second call replaces the rows instead of doubling them. Row
// pointers handed out by the lookups before that call are no longer valid after it.
void SkywarManager::readSkywarData(const tbl::ziv_sky_battle_data& table) {
    log("读取天空之役数据");
    _periodRewardDataList.clear();
    _rewardDataList.clear();
    _finalRewardDataList.clear();
    for (const auto& row : table.sess_period_rows()) {
        SkywarPeriodRewardData data{row.sess(), row.day(), std::nullopt};
        // An empty text leaves the rewards unset, which differs from a set but empty list, the
        // result when no piece names a known item.
        if (!row.rewards().empty()) data.rewards = parseRewards(row.rewards());
        _periodRewardDataList.push_back(std::move(data));
    }
    for (const auto& row : table.section_reward_rows())
        _rewardDataList.push_back({row.section(), row.section_group(), row.name(), row.section_level(), row.score(),
                                   row.day_gold(), row.day_point(), row.week_gold(), row.week_point()});
    for (const auto& row : table.sess_reward_rows()) {
        SkywarFinalRewardData data{row.section(), std::nullopt};
        if (!row.rewards().empty()) data.rewards = parseRewards(row.rewards());
        _finalRewardDataList.push_back(std::move(data));
    }
    _read = true;
}

// The sky war's replies carry attached changes, but none of its handlers applies them: the server keeps them for
// the next reply of another kind.
void SkywarManager::sendSkywarInfoReq() {
    framework::awaitReply(this, &SkywarManager::onGetSkywarInfoRsp, framework::Ext::none, framework::Refusal::box);
    sendProto(pb::sky_battle_info_req{});
}

void SkywarManager::sendRankInfoReq(int rankType) {
    framework::awaitReply(this, &SkywarManager::onGetRankInfoRsp, framework::Ext::none, framework::Refusal::box);
    pb::sky_battle_rank_req request;
    request.set_rank_type(rankType);
    sendProto(request);
}

// Refusal::handler sends a refusal on to onGetSignupRsp, which must also raise
// Skywar_Cancel_Match.
void SkywarManager::sendSignupReq() {
    framework::awaitReply(this, &SkywarManager::onGetSignupRsp, framework::Ext::none, framework::Refusal::handler);
    sendProto(pb::sky_battle_signup_req{});
}

void SkywarManager::sendMatchResultReq() {
    framework::awaitReply(this, &SkywarManager::onGetMatchResultRsp, framework::Ext::none, framework::Refusal::box);
    sendProto(pb::sky_battle_matching_result_req{});
}

void SkywarManager::sendCancelMatchReq() {
    framework::awaitReply(this, &SkywarManager::onGetCancelMatchRsp, framework::Ext::none, framework::Refusal::box);
    sendProto(pb::sky_battle_cancel_matching_req{});
}

void SkywarManager::reqPickReward(int rewardType) {
    framework::awaitReply(this, &SkywarManager::onPickRewardRsp, framework::Ext::none, framework::Refusal::toast);
    pb::sky_battle_pick_reward_req request;
    request.set_reward_type(rewardType);
    sendProto(request);
}

// The role is built in a fresh local and assigned whole, so no value of an earlier reply survives.
// The season and the remaining time are replaced with it.
void SkywarManager::setBaseInfoBySrv(const pb::sky_battle_role_info& role, const pb::sky_battle_sess_info& sess,
                                     int leftTime) {
    SkywarRoleInfo info;
    // Without an id in the reply role_id stays empty, so a reader can tell a missing id from one
    // made of zeros.
    if (role.has_id()) {
        RoleId id;
        id.setData(static_cast<std::int64_t>(role.id().uin()), static_cast<int>(role.id().channel_id()),
                   static_cast<int>(role.id().zone_id()));
        info.role_id = id;
    }
    info.section_id = static_cast<int>(role.section_id());
    info.mark = static_cast<int>(role.mark());
    info.next_mark = static_cast<int>(role.next_mark());
    info.total_num = static_cast<int>(role.total_num());
    info.win_num = static_cast<int>(role.win_num());
    info.loss_num = static_cast<int>(role.loss_num());
    info.day_reward_coin = static_cast<int>(role.day_reward_coin());
    info.day_reward_battle_point = static_cast<int>(role.day_reward_battle_point());
    info.can_pick_day_reward = role.can_pick_day_reward();
    info.week_reward_coin = role.week_reward_coin();
    info.week_reward_battle_point = role.week_reward_battle_point();
    info.can_pick_week_reward = role.can_pick_week_reward();
    info.match_num = role.match_num();
    info.max_match_num = role.max_match_num();
    role_info = info;
    sess_info = {sess.sess_id(), sess.beg_time(), sess.end_time(), sess.day_left()};
    joinLeftTime = leftTime;
}

// Replaces the list rather than adding to it. There is one list for all rank kinds, so it holds
// the kind that was answered last; Skywar_Rank_Update tells which.
void SkywarManager::setRankInfoBySrv(const google::protobuf::RepeatedPtrField<pb::sky_battle_rank_info>& entries) {
    std::vector<SkywarRankData> list;
    for (const auto& entry : entries) {
        SkywarRankData data;
        data.roleId.setData(static_cast<std::int64_t>(entry.id().uin()), static_cast<int>(entry.id().channel_id()),
                            static_cast<int>(entry.id().zone_id()));
        data.name = entry.name();
        data.section = entry.section_id();
        data.score = entry.mark();
        data.teamLevel = entry.team_lev();
        list.push_back(std::move(data));
    }
    ranks = std::move(list);
}

// Compares the server's time with the open times and shows or hides the HUD icon when the result
// changes. An open time includes its start and excludes its end: with 100 to 200, 100 is open and
// 200 is shut. Two times that meet at 200 therefore leave no gap.
void SkywarManager::checkValidOpenTime() {
    const auto now = framework::ServerTimerManager::getInstance().getCurTime();
    bool open = false;
    // The feature gate comes first; while it is shut no open time is looked at and the result is
    // shut.
    if (ActivateDataProxy::getInstance().isCanOpen(ActivateCfg::SkyBattle, {}, false))
        for (const auto& time : _openTimeList)
            if (time.beg_time <= now && now < time.end_time) {
                open = true;
                break;
            }
    // Repeated calls with the same result raise nothing. The state starts as shut, so a first
    // check that finds it shut is silent too.
    if (open == _isOpen) return;
    _isOpen = open;
    framework::Notifier::getInstance().dispatchCmd(open ? CmdName::MAIN_SHOW_NEWS_ICON : CmdName::MAIN_HIDE_NEWS_ICON,
                                                   std::string(kSkyBattleTip));
}

// Returns the first row of that section, or null when there is none or the tables are not read
// yet. The pointer leads into the manager's own list and lasts until the tables are read again.
const SkywarRewardData* SkywarManager::getSectionRewardData(int section) const {
    for (const auto& row : _rewardDataList)
        if (row.section == section) return &row;
    return nullptr;
}

const SkywarFinalRewardData* SkywarManager::getFinalRewardData(int section) const {
    for (const auto& row : _finalRewardDataList)
        if (row.section == section) return &row;
    return nullptr;
}

// Searches by season number alone; where several rows share a season, the first in table order is
// returned and its day is not considered.
const SkywarPeriodRewardData* SkywarManager::getPeriodRewardData(int sess) const {
    for (const auto& row : _periodRewardDataList)
        if (row.sess == sess) return &row;
    return nullptr;
}

void SkywarManager::onGetSkywarInfoRsp(const pb::sky_battle_info_rsp& reply) {
    log("收到服务器返回的基础信息数据");
    setBaseInfoBySrv(reply.role_info(), reply.sess_info(), reply.left_time());
    framework::Notifier::getInstance().dispatchCmd(CmdName::Skywar_Base_Update);
}

void SkywarManager::onGetRankInfoRsp(const pb::sky_battle_rank_rsp& reply) {
    log("收到服务器返回的排行榜数据 %d", reply.ranks_size());
    setRankInfoBySrv(reply.ranks());
    framework::Notifier::getInstance().dispatchCmd(CmdName::Skywar_Rank_Update, reply.rank_type());
}

// A refusal shows its error and then raises the same event as a cancelled match, leaving
// count_time as it was. An accepted sign-up stores the count time before the event.
void SkywarManager::onGetSignupRsp(const pb::sky_battle_signup_rsp& reply) {
    auto& bus = framework::Notifier::getInstance();
    if (reply.ret() != pb::msg_ret::success) {
        skywarBox(reply.ret());
        bus.dispatchCmd(CmdName::Skywar_Cancel_Match);
        return;
    }
    setSignupInfo(reply.count_time());
    bus.dispatchCmd(CmdName::Skywar_Signup_Update);
}

// Answers one poll of the matching. Status 1 is a rival found and 2 a failed match; any other
// value changes nothing and raises nothing.
void SkywarManager::onGetMatchResultRsp(const pb::sky_battle_matching_result_rsp& reply) {
    log("收到服务器返回的定时查询信息 %d", reply.matching_status());
    auto& bus = framework::Notifier::getInstance();
    if (reply.matching_status() == 1) {
        const auto& record = reply.target();
        const auto& card = record.target();
        // The rival is filled completely before it is stored in target, and target is set before
        // the event, so a listener can call getMatchTarget straight away. The shared pointer lets
        // a copy of the target keep the rival alive after a later match replaces it.
        auto rival = std::make_shared<OtherRoleInfo>(OtherRoleInfo::create());
        rival->setBaseInfo(card.id(), card.name(), card.team_lev(), card.fc(), card.face_id(), card.rank(),
                           card.win_num(), card.guild_name(), card.sex());
        rival->setHeros(card.heroes());
        rival->setTeamSkills(card.team_skills());
        rival->setPetAttr(card.sprite_lev(), card.sprite_stars());
        target = SkywarTargetData{record.section_id(), record.mark(), std::move(rival)};
        bus.dispatchCmd(CmdName::Skywar_Match_Success, true);
    } else if (reply.matching_status() == 2) {
        bus.dispatchCmd(CmdName::Skywar_Match_Fail, false);
    }
}

// Raises the event that a refused sign-up raises too, so one listener covers both endings. The
// result code is only logged.
void SkywarManager::onGetCancelMatchRsp(const pb::sky_battle_cancel_matching_rsp& reply) {
    log("收到服务器返回的取消匹配信息 %d", reply.ret());
    framework::Notifier::getInstance().dispatchCmd(CmdName::Skywar_Cancel_Match);
}

// The assets are applied before the event, so a listener that reads the role's assets finds the
// reward included. The event carries the kind of reward, which tells a daily claim from a weekly
// one.
void SkywarManager::onPickRewardRsp(const pb::sky_battle_pick_reward_rsp& reply) {
    framework::Alert::show("领取奖励成功！");
    CharacterManager::getInstance().updateRoleAssets(reply.assets());
    framework::Notifier::getInstance().dispatchCmd(CmdName::SKYWAR_REWARD_SUCCESS, reply.reward_type());
}

}  // namespace model
