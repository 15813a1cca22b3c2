#pragma once
// The arena's model: the player's standing (free challenges left, the cooldown's end, rank and best rank, the
// challenges bought today), the three opponents offered, the top of the ladder and the player's battle records,
// the four arena requests and their replies, the arena record attached to other replies and the 05:00 reset.
//
//   auto& arena = model::ArenaManager::getInstance();
//   arena.sendArenaInfoReq();                                  // Arena_init, then new opponents: Arena_Enemy_Update
//   if (arena.remain_num == 0) arena.sendArenaResetReq(ArenaHelper::Reset::total_num);

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"
#include "model/arena/ArenaHelper.h"
#include "model/hero/OtherRoleInfo.h"

namespace pb {
class arena_combat_info;
class arena_combat_rsp;
class arena_info_rsp;
class arena_rank_rsp;
class arena_reset_challenge_rsp;
class ext_info;
class ext_info_global_reset;
class other_role_info;
}  // namespace pb

namespace tbl {
class ziv_arena_data;
}

namespace model {

// One of the player's arena battles.
struct ArenaRecordData {
    int combat_result = 0;  // 0 lost, 1 won
    int rank_changed = 0;   // places risen; below 0 fallen
    std::int64_t time = 0;  // seconds since the epoch
    std::shared_ptr<const OtherRoleInfo> role_info;
    std::string record_key;  // empty when the server keeps no record

    static ArenaRecordData create() { return {}; }
    void setData(int combatResult, int rankChanged, std::int64_t when, const pb::other_role_info& target,
                 std::string key);
};

// The daily prize of a band of ranks.
struct ArenaDayReward {
    int rank_from = 0;
    int rank_to = 0;
    int diamond = 0;
    int arena_point = 0;
    int coin = 0;
    std::string items;
};

// An opponent, ranking entry or record opponent made from its wire card.
[[nodiscard]] std::shared_ptr<OtherRoleInfo> arenaRoleOf(const pb::other_role_info& card);

class ArenaManager : public base::Singleton<ArenaManager>, public framework::IManager, public base::Owner {
public:
    int remain_num = 0;
    int total_num = 5;
    std::int64_t end_cold_date = 0;
    int arena_rank = 0;
    int history_rank = 0;
    int arena_reset_num = 0;
    std::map<int, std::shared_ptr<OtherRoleInfo>> enemy_list;  // positions 1 to 3
    std::map<int, std::shared_ptr<OtherRoleInfo>> rank_list;   // by rank
    std::vector<ArenaRecordData> record_list;                  // in the reply's order
    std::map<int, ArenaDayReward> day_rewards;                 // by row position from 1
    // The opponent for whom the formation window opens when a purchase or cooldown reset is confirmed; none
    // opens nothing. Set just before each such request.
    static std::optional<RoleId> send_reset_role_id;

    void sendArenaInfoReq();
    void sendArenaResetReq(ArenaHelper::Reset type);
    void sendArenaRankReq();
    void sendArenaRecordReq();

    void refreshArenaInfoBySrv(int left_num, std::int64_t cooldown_time, int rank,
                               const google::protobuf::RepeatedPtrField<pb::other_role_info>& targets, int reset_num,
                               int historyRank);
    // The arena sub-record of a reply's attached changes, when filled.
    void applyExtArena(const pb::ext_info& ext);
    void refreshNewDayData(int left_num, std::int64_t cd_time, int reset_num);
    void applyResetArena(const pb::ext_info_global_reset& reset);

    void readArenaData();
    void readArenaData(const tbl::ziv_arena_data& table);
    [[nodiscard]] const ArenaDayReward* getDayRewardData(int rank) const;
    [[nodiscard]] int getRestNum() const { return arena_reset_num; }
    [[nodiscard]] std::shared_ptr<OtherRoleInfo> getEnemyInfo(const RoleId& roleId) const;
    void cleanCdTimeByClient();

    // Opens the formation window to challenge that opponent.
    static void openChallenge(const RoleId& roleId);

private:
    friend base::Singleton<ArenaManager>;
    ArenaManager();
    void addListens() {}

    void onGetArenaInfoRsp(const pb::arena_info_rsp& reply);
    void onGetResetRsp(const pb::arena_reset_challenge_rsp& reply);
    void onGetArenaRankRsp(const pb::arena_rank_rsp& reply);
    void onGetArenaRecordRsp(const pb::arena_combat_rsp& reply);
    void setEnemies(const google::protobuf::RepeatedPtrField<pb::other_role_info>& targets);

    bool _readArena = false;
};

}  // namespace model
