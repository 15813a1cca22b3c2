#pragma once
// The sky war's model: its configuration (the season's period rewards, the sections with their daily and weekly
// rewards, the season-end rewards by section), the player's state and the season from the server, the rank lists,
// the matching and its target, and the six requests of the feature with their replies. Nothing opens the sky
// war's windows: a test drives it.
//
//   auto& war = model::SkywarManager::getInstance();
//   war.sendSkywarInfoReq();          // Skywar_Base_Update
//   war.sendSignupReq();              // Skywar_Signup_Update, then the window polls sendMatchResultReq

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"
#include "model/core/RoleId.h"
#include "model/hero/OtherRoleInfo.h"

namespace pb {
class sky_battle_cancel_matching_rsp;
class sky_battle_info_rsp;
class sky_battle_matching_result_rsp;
class sky_battle_pick_reward_rsp;
class sky_battle_rank_info;
class sky_battle_rank_rsp;
class sky_battle_signup_rsp;
class sky_battle_role_info;
class sky_battle_sess_info;
}  // namespace pb
namespace tbl {
class ziv_sky_battle_data;
}
namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}

namespace model {

struct ItemModel;

// An item and its count.
using SkywarReward = std::pair<const ItemModel*, int>;

struct SkywarPeriodRewardData {
    int sess = 0;
    int day = 0;
    std::optional<std::vector<SkywarReward>> rewards;
};

struct SkywarRewardData {
    int section = 0;
    int sectionGroup = 0;
    std::string name;
    int sectionLevel = 0;
    int score = 0;
    int dayGold = 0;
    int dayPoint = 0;
    int weekGold = 0;
    int weekPoint = 0;
};

struct SkywarFinalRewardData {
    int section = 0;
    std::optional<std::vector<SkywarReward>> rewards;
};

struct SkywarTargetData {
    int sectionId = 0;
    int score = 0;
    std::shared_ptr<OtherRoleInfo> roleInfo;
};

struct SkywarRankData {
    RoleId roleId;
    std::string name;
    int section = 0;
    int score = 0;
    int teamLevel = 0;
};

struct SkywarRoleInfo {
    std::optional<RoleId> role_id;
    int section_id = 0;
    int mark = 0;
    int next_mark = 0;
    int total_num = 0;
    int win_num = 0;
    int loss_num = 0;
    int day_reward_coin = 0;
    int day_reward_battle_point = 0;
    int can_pick_day_reward = 0;
    int week_reward_coin = 0;
    int week_reward_battle_point = 0;
    int can_pick_week_reward = 0;
    int match_num = 0;
    int max_match_num = 0;
};

struct SkywarSessInfo {
    int sess_id = 0;
    std::int64_t beg_time = 0;
    std::int64_t end_time = 0;
    int day_left = 0;
};

struct SkywarOpenTime {
    std::int64_t beg_time = 0;
    std::int64_t end_time = 0;
};

class SkywarManager : public base::Singleton<SkywarManager>, public base::Owner, public framework::IManager {
public:
    SkywarRoleInfo role_info;
    SkywarSessInfo sess_info;
    std::int64_t joinLeftTime = 0;
    std::vector<SkywarRankData> ranks;
    int count_time = 0;

    void readSkywarData();
    void readSkywarData(const tbl::ziv_sky_battle_data& table);

    void sendSkywarInfoReq();
    void sendRankInfoReq(int rankType);
    void sendSignupReq();
    void sendMatchResultReq();
    void sendCancelMatchReq();
    void reqPickReward(int rewardType);

    void setBaseInfoBySrv(const pb::sky_battle_role_info& role, const pb::sky_battle_sess_info& sess, int leftTime);
    void setRankInfoBySrv(const google::protobuf::RepeatedPtrField<pb::sky_battle_rank_info>& entries);
    void setSignupInfo(int countTime) { count_time = countTime; }
    [[nodiscard]] const std::optional<SkywarTargetData>& getMatchTarget() const { return target; }
    void getResultData(SkywarTargetData data) { target = std::move(data); }
    void setOpenTime(std::vector<SkywarOpenTime> times) { _openTimeList = std::move(times); }
    void checkValidOpenTime();

    [[nodiscard]] const SkywarRewardData* getSectionRewardData(int section) const;
    [[nodiscard]] const SkywarFinalRewardData* getFinalRewardData(int section) const;
    [[nodiscard]] const SkywarPeriodRewardData* getPeriodRewardData(int sess) const;
    [[nodiscard]] const std::vector<SkywarRewardData>& getRewardDataList() const { return _rewardDataList; }
    [[nodiscard]] const std::vector<SkywarFinalRewardData>& getFinalRewardDataList() const {
        return _finalRewardDataList;
    }
    [[nodiscard]] const std::vector<SkywarPeriodRewardData>& getPeriodRewardDataList() const {
        return _periodRewardDataList;
    }

    // A reward text: pieces "id,count" joined by ";"; a piece naming no item is left out.
    [[nodiscard]] static std::vector<SkywarReward> parseRewards(const std::string& text);

private:
    friend base::Singleton<SkywarManager>;

    // The replies, each awaited by its request.
    void onGetSkywarInfoRsp(const pb::sky_battle_info_rsp& reply);
    void onGetRankInfoRsp(const pb::sky_battle_rank_rsp& reply);
    void onGetSignupRsp(const pb::sky_battle_signup_rsp& reply);
    void onGetMatchResultRsp(const pb::sky_battle_matching_result_rsp& reply);
    void onGetCancelMatchRsp(const pb::sky_battle_cancel_matching_rsp& reply);
    void onPickRewardRsp(const pb::sky_battle_pick_reward_rsp& reply);
    SkywarManager() : IManager("Skywar Debug") {}

    std::vector<SkywarPeriodRewardData> _periodRewardDataList;
    std::vector<SkywarRewardData> _rewardDataList;
    std::vector<SkywarFinalRewardData> _finalRewardDataList;
    std::optional<SkywarTargetData> target;
    std::vector<SkywarOpenTime> _openTimeList;
    bool _isOpen = false;
    bool _read = false;
};

}  // namespace model
