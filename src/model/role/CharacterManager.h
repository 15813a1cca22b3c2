#pragma once
// The player's own role for the whole run: who the player is, the role's base data, assets, team level and own
// guild. The role snapshot fills it once after login; afterwards the server's answers keep it current, and
// nearly every feature reads it. Each update stores first and then raises its event.
//
//   auto& role = model::CharacterManager::getInstance();
//   if (role.getBaseData().getSex() == model::CharacterCfg::Female) ...
//   role.getTeamData().getLev();
//
// The snapshot's reply fans out to the other features' models in a fixed order: each feature declares its step
// at its place (snapshotSteps(), baseInfoSteps(); the places are in model/role/SnapshotPlaces.h), and the role
// declares its own.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"
#include "framework/OrderedSteps.h"
#include "model/role/RoleRecords.h"
#include "model/role/SnapshotPlaces.h"

namespace pb {
class ext_info;
class ext_info_global_reset;
class global_guild_info;
class green_status;
class role_assets;
class role_assets_rsp;
class role_info_base;
class role_info_rsp;
class role_transform_info_rsp;
class team_base_info;
}  // namespace pb

namespace model {

class CharacterManager : public base::Singleton<CharacterManager>, public base::Owner, public framework::IManager {
public:
    using SnapshotSteps = framework::OrderedSteps<SnapshotPlace, pb::role_info_rsp>;
    using BaseInfoSteps = framework::OrderedSteps<BaseInfoPlace, pb::role_info_base>;

    [[nodiscard]] LoginData& getLoginData() { return _loginData; }
    [[nodiscard]] RoleBaseData& getBaseData() { return _baseData; }
    [[nodiscard]] RoleAssetData& getAssetData() { return _assetData; }
    [[nodiscard]] TeamBaseData& getTeamData() { return _teamData; }
    [[nodiscard]] GuildData& getGuildData() { return _guildData; }
    [[nodiscard]] const RoleId& getRoleId() { return _loginData.getRoleId(); }

    // True from the snapshot's reply on (a failed one included).
    [[nodiscard]] bool getIsInitRoleInfo() const { return _isInitRoleInfo; }
    // The game-start flag that the sender and the scene controller read.
    [[nodiscard]] bool isGameStart() const { return _is_game_star; }
    void setIsGameStart(bool flag) { _is_game_star = flag; }

    // Whether another player's role belongs to the player's own server (channel and zone).
    [[nodiscard]] bool isSameServer(const RoleId& other);

    void updateRoleAssets(const pb::role_assets& assets);
    void updateTeam(const pb::team_base_info& team);
    void updateRoleName(const std::string& name);
    void updateVIPdata(int lev, int exp);
    void updatePayData(int goodsType, std::int64_t endDay);
    // Energy changed by n (negative to spend).
    void addRolePhysical(std::int64_t n);
    // n points regenerated, capped at the level's maximum; nothing when energy is already there.
    void addAutoRolePhysical(std::int64_t n);
    // The daily reset's guild counters.
    void refreshCharacter(const pb::global_guild_info& guild);

    // --- the role snapshot ---------------------------------------------------------------------------------------

    // The snapshot's steps, by place, and those of its base info.
    [[nodiscard]] SnapshotSteps& snapshotSteps() { return _snapshotSteps; }
    [[nodiscard]] BaseInfoSteps& baseInfoSteps() { return _baseInfoSteps; }
    // The mail list of the base info; answers the mail dot's value (1: every listed mail has been read). Unset:
    // no dot.
    void setMailTip(base::Callback<int(const pb::role_info_base&)> mailTip) { _mailTip = std::move(mailTip); }
    // Asks for the snapshot once per run.
    void requireRoleInfo();
    // The snapshot's reply handler (registered for the run by requireRoleInfo).
    void onRoleInfoRsp(const pb::role_info_rsp& reply);
    void setRoleBaseInfo(const pb::role_info_base& baseInfo);
    // The failure box of a refused snapshot: its one button restarts the client.
    void dealLoginError(int code);
    // Asks for the assets alone; held ready, no caller.
    void requireRoleAsset();
    void onRoleAssetRsp(const pb::role_assets_rsp& reply);

    // --- attached changes (steps of dealExtInfo) ------------------------------------------------------------------

    // The red-dot news of the role, each at its place of the news: new mail, the rolling notices, arena news, a
    // VIP gift pack, the first-recharge reward. The news of chat, the Black Market, notices, sign-in and the guild
    // is theirs to apply.
    void applyExtMailTip(const pb::ext_info& ext);
    void applyExtRollingNotices(const pb::ext_info& ext);
    void applyExtArenaTip(const pb::ext_info& ext);
    void applyExtGiftTip(const pb::ext_info& ext);
    void applyExtFirstCharge(const pb::ext_info& ext);
    void applyExtVip(const pb::ext_info& ext);
    // The recharge record: the card first, the assets last (the goods offered are the shop's, between them).
    void applyExtChargePay(const pb::ext_info& ext);
    void applyExtChargeAssets(const pb::ext_info& ext);
    // The holdings push's step: the assets.
    void applyTransformAssets(const pb::role_transform_info_rsp& push);
    // The sender's and the scene controller's game-started step.
    bool gameStarted() { return _is_game_star; }
    // The daily reset's step: the guild counters.
    void applyResetGuild(const pb::ext_info_global_reset& reset);

private:
    friend base::Singleton<CharacterManager>;
    CharacterManager();

    // The role's own steps of the snapshot and of its base info.
    void applySnapshotSrvTime(const pb::role_info_rsp& reply);
    void applySnapshotOpenDay(const pb::role_info_rsp& reply);
    void applySnapshotPhyStatus(const pb::role_info_rsp& reply);
    void applySnapshotBaseInfo(const pb::role_info_rsp& reply);
    void raiseRoleInfo(const pb::role_info_rsp& reply);
    void applyBaseRecord(const pb::role_info_base& baseInfo);
    void applyTeamRecord(const pb::role_info_base& baseInfo);
    void applyRedDots(const pb::role_info_base& baseInfo);
    void applyGuideLotteryBox(const pb::role_info_base& baseInfo);
    void applyBaseAssets(const pb::role_info_base& baseInfo);
    void applyGuildRecord(const pb::role_info_base& baseInfo);

    LoginData _loginData;
    RoleBaseData _baseData;
    RoleAssetData _assetData;
    TeamBaseData _teamData;
    GuildData _guildData;
    bool _isInitRoleInfo = false;
    bool _is_game_star = false;
    bool _roleInfoBound = false;
    SnapshotSteps _snapshotSteps;
    BaseInfoSteps _baseInfoSteps;
    base::Callback<int(const pb::role_info_base&)> _mailTip;
};

}  // namespace model
