/*
 * Keeps the player's own role in step with the server, from the first full snapshot through the
 * changes that later replies carry. requireRoleInfo sends the request, and onRoleInfoRsp passes a
 * good reply through one ordered list of steps, one of which runs a second list for the base info.
 * Later changes come in through the applyExt steps and the update methods, which store their
 * values before they raise an event, so that listeners can read the new state. The login data must
 * be filled before a request is built, because the role id is taken from it.
 */
#include "model/role/CharacterManager.h"

#include <algorithm>

#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/ServerTimerManager.h"
#include "model/core/LoginKeys.h"
#include "model/core/VipKeys.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterNetTask.h"
#include "model/role/RoleKeys.h"
#include "model/role/RoleWindows.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"

namespace model {

// Both step lists are filled here, so the role's own steps are in place before a snapshot can
// arrive. A step's place value, not the order of these calls, is what positions it among the steps
// that other features add.
CharacterManager::CharacterManager() : IManager("Character debug") {
    _snapshotSteps.add(SnapshotPlace::srvTime, "setSrvTime", {this, &CharacterManager::applySnapshotSrvTime});
    _snapshotSteps.add(SnapshotPlace::openDay, "setOpenDay", {this, &CharacterManager::applySnapshotOpenDay});
    _snapshotSteps.add(SnapshotPlace::phyStatus, "setPhyStatus", {this, &CharacterManager::applySnapshotPhyStatus});
    _snapshotSteps.add(SnapshotPlace::roleBaseInfo, "setRoleBaseInfo",
                       {this, &CharacterManager::applySnapshotBaseInfo});
    _snapshotSteps.add(SnapshotPlace::roleInfoEvent, "RSP_GET_ROLE_INFO", {this, &CharacterManager::raiseRoleInfo});
    _baseInfoSteps.add(BaseInfoPlace::baseRecord, "baseRecord", {this, &CharacterManager::applyBaseRecord});
    _baseInfoSteps.add(BaseInfoPlace::teamRecord, "teamRecord", {this, &CharacterManager::applyTeamRecord});
    _baseInfoSteps.add(BaseInfoPlace::redDots, "redDots", {this, &CharacterManager::applyRedDots});
    _baseInfoSteps.add(BaseInfoPlace::guideLotteryBox, "_isGetGuideLotteryBox",
                       {this, &CharacterManager::applyGuideLotteryBox});
    _baseInfoSteps.add(BaseInfoPlace::assets, "updateRoleAssets", {this, &CharacterManager::applyBaseAssets});
    _baseInfoSteps.add(BaseInfoPlace::guildRecord, "guildRecord", {this, &CharacterManager::applyGuildRecord});
}

// Compares channel and zone only, so the player's own id also counts as being on the same server.
bool CharacterManager::isSameServer(const RoleId& other) {
    const RoleId& own = getRoleId();
    return own.channel_id == other.channel_id && own.zone_id == other.zone_id;
}

// The message holds totals, not differences: each field is overwritten, and one the server left
// out becomes 0 through the protobuf default. Callers must therefore pass a complete asset record.
// The single event at the end spares listeners a half-updated state.
void CharacterManager::updateRoleAssets(const pb::role_assets& assets) {
    // The names are shifted between protocol and client: the message's coin is the client's _gold,
    // and the message's gold is the client's _diamond. Matching them by name would swap the two
    // currencies.
    _assetData._gold = assets.coin();
    _assetData._diamond = assets.gold();
    _assetData.setPhysical(assets.physical());
    _assetData._skill_point = assets.skill_point();
    _assetData._arena_point = assets.arena_integral();
    _assetData._glory_point = assets.glory_integral();
    _assetData._tower_point = assets.climbing_integral();
    _assetData._guild_donate = assets.guild_contribute();
    _assetData._guild_donate_total = assets.guild_total_contribute();
    _assetData._guild_donate_today_limit = assets.guild_contribute_limit();
    framework::Notifier::getInstance().dispatchCmd(CmdName::RSP_UPDATE_ROLE_ASSET);
}

// Stores the fc value as well, which the snapshot's team step does not touch, and raises an event,
// which that step does not do.
void CharacterManager::updateTeam(const pb::team_base_info& team) {
    _teamData._lev = team.lev();
    _teamData._exp = team.exp();
    _teamData._fc = team.fc();
    framework::Notifier::getInstance().dispatchCmd(CmdName::CHARACTER_RSP_UPDATE_TEAM);
}

void CharacterManager::updateRoleName(const std::string& name) {
    // Marks the name as created at once, so the flag is right without another snapshot.
    _baseData._hasCreateName = 1;
    _baseData._name = name;
    framework::Notifier::getInstance().dispatchCmd(CmdName::RSP_UPDATE_ROLE_INFO);
}

void CharacterManager::updateVIPdata(int lev, int exp) {
    // A level of -1 means that none is known yet, so the first one to arrive is no rise. Going
    // from -1 to 3 opens no window, 3 to 4 may open one, and 4 to 4 with more experience only
    // raises the event.
    const bool risen = _baseData._vip_lv != -1 && _baseData._vip_lv < lev;
    // The old values must be captured before the two writes below, because listeners get them as
    // the event's payload and read the new ones from the base data.
    const VipChange change{.oldVipLev = _baseData._vip_lv, .oldVipExp = _baseData._vip_exp};
    _baseData._vip_lv = lev;
    _baseData._vip_exp = exp;
    framework::Notifier::getInstance().dispatchCmd(CmdName::VIP_INFO_UPDATE, change);
    // The window opens after the event, when listeners have already seen the new level, and is not
    // opened again if it is the first window already.
    if (risen && RoleWindows::firstWindowName() != CmdName::Vip_View.name) RoleWindows::openVipView();
}

void CharacterManager::updatePayData(int goodsType, std::int64_t endDay) {
    _baseData._pay_goods_type = goodsType;
    _baseData._pay_end_day = endDay;
    framework::Notifier::getInstance().dispatchCmd(VipEvent::CB_UPDATE_SCENE);
}

void CharacterManager::addRolePhysical(std::int64_t n) {
    // No maximum is applied here, unlike in addAutoRolePhysical, so a reward can lift energy above
    // the level's limit.
    _assetData.setPhysical(_assetData._physical + n);
    framework::Notifier::getInstance().dispatchCmd(CmdName::RSP_UPDATE_ROLE_ASSET);
}

void CharacterManager::addAutoRolePhysical(std::int64_t n) {
    const std::int64_t maximum = CharacterDataProxy::getInstance().getLevPhysicalMax();
    // Energy at or above the maximum is left alone, and no event is raised. With a maximum of 100,
    // 98 plus 5 gives 100, while a stock of 130 stays 130; without this test the min below would
    // cut it down to 100.
    if (_assetData._physical >= maximum) return;
    _assetData.setPhysical(std::min(_assetData._physical + n, maximum));
    framework::Notifier::getInstance().dispatchCmd(CmdName::RSP_UPDATE_ROLE_ASSET);
}

void CharacterManager::refreshCharacter(const pb::global_guild_info& guild) {
    _guildData._hasBeenFightNum = guild.combat_boss_num();
    // A new day's worships: a client that runs past 05:00 may worship again.
    _guildData._worship_today = 0;
}

// --- the role snapshot -----------------------------------------------------------------------------------------

void CharacterManager::requireRoleInfo() {
    // The flag turns true when a reply arrives, not when the request leaves, so a call made in
    // between sends again. The separate bound flag keeps the handler from being registered a
    // second time in that case.
    if (getIsInitRoleInfo()) return;
    if (!_roleInfoBound) {
        _roleInfoBound = true;
        // A refused snapshot, or one that cannot be read, is the failure box's; its attached changes are not
        // applied.
        framework::bindReply(this, &CharacterManager::onRoleInfoRsp, framework::Ext::none, framework::Refusal::handler);
    }
    pb::role_info_req request;
    auto& rid = *request.mutable_rid();
    // The account id is narrowed to 32 bits here, as the uin field is set from an int32.
    rid.set_uin(static_cast<std::int32_t>(_loginData.getAcctId()));
    rid.set_channel_id(_loginData.getChannelId());
    rid.set_zone_id(_loginData.getZoneId());
    sendProto(request);
}

void CharacterManager::onRoleInfoRsp(const pb::role_info_rsp& reply) {
    // Set before anything else, so that the sender opens even when the snapshot is refused or unreadable.
    _is_game_star = true;
    // A refused snapshot counts as received too, so requireRoleInfo sends nothing after it. The
    // way on is the failure box, whose button restarts the client.
    _isInitRoleInfo = true;
    if (reply.ret() != pb::msg_ret::success) {
        dealLoginError(reply.ret());
        return;
    }
    // Reached only on success: after a refusal no step runs, the records keep what they held and
    // RSP_GET_ROLE_INFO is not raised.
    _snapshotSteps.run(reply);
}

void CharacterManager::applySnapshotSrvTime(const pb::role_info_rsp& reply) {
    framework::ServerTimerManager::getInstance().setSrvTime(reply.system_info().time());
}

void CharacterManager::applySnapshotOpenDay(const pb::role_info_rsp& reply) {
    framework::ServerTimerManager::getInstance().setOpenDay(reply.system_info().open_day());
}

void CharacterManager::applySnapshotPhyStatus(const pb::role_info_rsp& reply) {
    // The purchase count and the last time end up in CharacterDataProxy's energy record, the same
    // one that handleBuyPhysical advances after each purchase.
    CharacterNetTask::getInstance().setPhyStatus(reply.physical_info().physical_num(),
                                                 reply.physical_info().last_time());
}

void CharacterManager::applySnapshotBaseInfo(const pb::role_info_rsp& reply) {
    // This runs the whole second list inside one snapshot step, so all base info steps are done
    // before the next snapshot step starts.
    setRoleBaseInfo(reply.base_info());
}

void CharacterManager::raiseRoleInfo(const pb::role_info_rsp& /*reply*/) {
    // Raised as a step of its own, so its place decides which data listeners find applied. A step
    // that they depend on needs an earlier place.
    framework::Notifier::getInstance().dispatchCmd(CmdName::RSP_GET_ROLE_INFO);
}

void CharacterManager::setRoleBaseInfo(const pb::role_info_base& baseInfo) {
    _baseInfoSteps.run(baseInfo);
}

void CharacterManager::applyBaseRecord(const pb::role_info_base& baseInfo) {
    const auto& base = baseInfo.base();
    _baseData._name = base.name();
    _baseData._sex = base.sex();
    _baseData._faceId = base.face_id();
    _baseData._uid = base.acct_id();
    _baseData._hasCreateGender = baseInfo.s_sex();
    _baseData._hasCreateName = baseInfo.s_name();
    // Written directly instead of through updateVIPdata: the snapshot sets the starting level, so
    // it raises no VIP event and opens no VIP window.
    _baseData._vip_lv = static_cast<int>(baseInfo.vip().lev());
    _baseData._vip_exp = static_cast<int>(baseInfo.vip().exp());
    _baseData._pay_goods_type = baseInfo.charge_info().goods_type();
    _baseData._pay_end_day = baseInfo.charge_info().end_day();
    // Each list is emptied before it is filled, so a second snapshot replaces the entries instead
    // of doubling them.
    _baseData._activateList.clear();
    for (const auto& entry : baseInfo.activate())
        _baseData._activateList.push_back(entry.activate_id());
    _baseData._guideList.clear();
    for (const auto& entry : baseInfo.guide())
        _baseData._guideList.push_back(entry.guide_id());
    _baseData._plotList.clear();
    for (const auto& entry : baseInfo.plot())
        _baseData._plotList.push_back(entry.guide_id());
    _baseData._roleFlag = baseInfo.label();
}

// Fills level and experience without an event; fc keeps its value until updateTeam delivers one.
void CharacterManager::applyTeamRecord(const pb::role_info_base& baseInfo) {
    _teamData._lev = baseInfo.team_base().lev();
    _teamData._exp = baseInfo.team_base().exp();
}

// In the tip list 0 stands for news and 1 for none, which is why the tests look inverted: one
// waiting chat gives 0, an empty chat list gives 1. The vip and login_buy_coin values are copied
// as the server sends them.
void CharacterManager::applyRedDots(const pb::role_info_base& baseInfo) {
    const auto& green = baseInfo.green();
    const int charge = green.activitie_is_charge();
    _baseData._chargeStatus = charge;
    // Built aside and moved in as a whole, so a key that is not set here disappears from the
    // earlier list.
    std::map<std::string, int, std::less<>> tips;
    tips[std::string(NewTipsEnum::chat)] = green.new_chats().empty() ? 1 : 0;
    tips[std::string(NewTipsEnum::first_charge)] = charge == 1 ? 0 : 1;
    tips[std::string(NewTipsEnum::guild)] = green.login_new_spoils_green() == 1 ? 0 : 1;
    // The mail feature answers through the callback, which receives the whole base info. If none
    // has been set, the value is 1, meaning no dot.
    tips[std::string(NewTipsEnum::mail)] = _mailTip ? _mailTip(baseInfo) : 1;
    tips[std::string(NewTipsEnum::vip)] = green.vip_gift();
    tips[std::string(NewTipsEnum::guard)] = green.rob_res_duns().empty() ? 1 : 0;
    tips[std::string(NewTipsEnum::login_buy_coin)] = green.login_buy_coin();
    _baseData._newsTipList = std::move(tips);
    // The same charge value feeds both lists. A 1 gives tip 0 and icon 0, a 2 gives tip 1 and icon
    // 1, and a 0 gives tip 1 and icon 0.
    _baseData._showIconList = {{std::string(NewTipsEnum::first_charge), charge == 2 ? 1 : 0}};
}

void CharacterManager::applyGuideLotteryBox(const pb::role_info_base& baseInfo) {
    _baseData._isGetGuideLotteryBox = baseInfo.green().boxdraw_people();
}

void CharacterManager::applyBaseAssets(const pb::role_info_base& baseInfo) {
    // Uses the same path as a live update, so the asset event goes out in the middle of the
    // snapshot. Its listeners cannot count on data from steps at later places.
    updateRoleAssets(baseInfo.assets());
}

// Replaces the guild record, both lists included. The boss fight count is not part of it and comes
// from refreshCharacter instead.
void CharacterManager::applyGuildRecord(const pb::role_info_base& baseInfo) {
    const auto& guild = baseInfo.guild();
    _guildData._id = guild.id();
    _guildData._name = guild.name();
    _guildData._worship_reward = guild.worship_reward();
    _guildData._worship_today = guild.worship_today();
    _guildData._apply_list.clear();
    for (const auto& apply : guild.apply_list())
        _guildData._apply_list.push_back(apply.guild_id());
    _guildData._curnum = guild.members();
    _guildData._post = guild.post();
    _guildData._skills.clear();
    for (const auto& skill : guild.skills())
        _guildData._skills.push_back({.skill_id = skill.skill_id(), .lev = skill.lev()});
    _guildData._logoId = guild.guild_icon();
    _guildData._lev = guild.lev();
    _guildData._cheerNum = guild.cheer_num();
}

void CharacterManager::dealLoginError(int code) {
    LoginMsgBox login;
    auto& box = login.box;
    // One code gets a fixed text about a frozen account. For the rest the number itself goes into
    // the text, so that the player can quote it to customer service.
    box.txt = code == pb::msg_ret::err_zone_role_no_login
                  ? "Due to account abnormalities, it has been frozen. \n Contact customer service if you have any "
                    "question."
                  : "Account abnormality: " + std::to_string(code) +
                        "\n Please contact the Customer Service if there is any problem.";
    box.okBtnName = "Exit";
    box.okFunc = {*this, "relogin", [] { RoleWindows::restartClient(); }};
    // The box is only described here and travels as the event's payload; a listener has to show
    // it.
    framework::Notifier::getInstance().dispatchCmd(LoginEvent::SHOW_MSGBOX, login);
}

void CharacterManager::requireRoleAsset() {
    framework::bindReply(this, &CharacterManager::onRoleAssetRsp, framework::Ext::after, framework::Refusal::quiet);
    pb::role_assets_req request;
    auto& rid = *request.mutable_rid();
    rid.set_uin(static_cast<std::int32_t>(_loginData.getAcctId()));
    rid.set_channel_id(_loginData.getChannelId());
    rid.set_zone_id(_loginData.getZoneId());
    sendProto(request);
}

void CharacterManager::onRoleAssetRsp(const pb::role_assets_rsp& reply) {
    updateRoleAssets(reply.assets());
}

// --- attached changes ------------------------------------------------------------------------------------------

namespace {

// Only announces the tip and stores nothing. A caller that wants the state to last beyond the
// event must record it itself.
void showNewsTip(std::string_view key) {
    framework::Notifier::getInstance().dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, std::string(key));
}

}  // namespace

void CharacterManager::applyExtMailTip(const pb::ext_info& ext) {
    const auto& notify = ext.notify_info();
    // is_filled is tested before the block's other fields are used, as in the other steps that
    // read an optional block. An absent protobuf message reads as zeros and empty strings, which
    // could pass for real values.
    if (notify.is_filled() > 0 && notify.has_new_mail() == 1) showNewsTip(NewTipsEnum::mail);
}

void CharacterManager::applyExtRollingNotices(const pb::ext_info& ext) {
    const auto& notify = ext.notify_info();
    if (notify.is_filled() <= 0 || notify.rolling_notices().empty()) return;
    CharacterDataProxy::getInstance().makeScrolCacheList(
        {notify.rolling_notices().begin(), notify.rolling_notices().end()});
}

void CharacterManager::applyExtArenaTip(const pb::ext_info& ext) {
    const auto& notify = ext.notify_info();
    if (notify.is_filled() <= 0 || notify.arena_reduce() <= 0) return;
    // This tip is both announced and recorded, with 0 for waiting news, so a window opened later
    // can still find it.
    showNewsTip(NewTipsEnum::arena);
    _baseData.setNewsTipStatus(NewTipsEnum::arena, 0);  // the arena window shows its dot when it opens
}

void CharacterManager::applyExtGiftTip(const pb::ext_info& ext) {
    const auto& notify = ext.notify_info();
    if (notify.is_filled() > 0 && notify.has_gift() >= 1) showNewsTip(NewTipsEnum::vip);
}

void CharacterManager::applyExtFirstCharge(const pb::ext_info& ext) {
    const auto& notify = ext.notify_info();
    if (notify.is_filled() <= 0 || notify.activitie_is_charge() != 1) return;
    // Stored before the tip is announced, so a listener that reads the charge status already finds
    // 1.
    _baseData._chargeStatus = 1;
    showNewsTip(NewTipsEnum::first_charge);
}

void CharacterManager::applyExtVip(const pb::ext_info& ext) {
    if (ext.vip_info().is_filled() <= 0) return;
    // Goes through updateVIPdata, so a level gained by any reply with this block can open the VIP
    // window.
    updateVIPdata(ext.vip_info().lev(), ext.vip_info().exp());
    log("VIP Exp~~~~%d~~Level~~~%d", ext.vip_info().exp(), ext.vip_info().lev());
}

void CharacterManager::applyExtChargePay(const pb::ext_info& ext) {
    const auto& charge = ext.charge_info();
    if (charge.is_filled() <= 0) return;
    // Handles only the goods type and end day of the charge block. The assets in the same block
    // wait for applyExtChargeAssets, so that another feature's step can run in between.
    updatePayData(charge.goods_type(), charge.end_day());
}

void CharacterManager::applyExtChargeAssets(const pb::ext_info& ext) {
    const auto& charge = ext.charge_info();
    if (charge.is_filled() <= 0) return;
    // These are totals after the recharge, so applying the same block twice does no harm to the
    // holdings.
    updateRoleAssets(charge.assets());
    log("goods_type=%d~~~~~end_day=%s", charge.goods_type(), std::to_string(charge.end_day()));
}

void CharacterManager::applyTransformAssets(const pb::role_transform_info_rsp& push) {
    updateRoleAssets(push.assets());
}

void CharacterManager::applyResetGuild(const pb::ext_info_global_reset& reset) {
    refreshCharacter(reset.guild());
}

}  // namespace model
