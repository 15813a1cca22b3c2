#pragma once
// The campaign's model and its requests. It reads the chapters, stages, chest rewards, attempt prices, paid-draw
// prices and resource dungeons from "ziv_dungeon_data.dat" (once per run) and "ziv_drop_data.dat", and keeps the
// player's progress on them: stars, battles fought and left today, attempt purchases, the unlock state of every
// stage at every difficulty, the furthest chapter and stage of each difficulty, the claimed chapter chests and the
// open resource stages. Progress comes from the role snapshot, from the dungeon record attached to replies and
// from the 05:00 reset; every change raises a campaign event (DungeonKeys.h) that the windows follow.
//
//   auto& campaign = model::DungeonManager::getInstance();
//   if (const auto* stage = campaign.getScheduleDungeonData(10001, model::DungeonDiffType::NORMAL))
//       campaign.reqRaids(stage->_id, stage->_diff, 3);   // DUNGEON_UPDATE_RAIDS follows the reply

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/repeated_field.h>
#include <google/protobuf/repeated_ptr_field.h>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"
#include "model/dungeon/DungeonRecords.h"

namespace pb {
class ext_info;
class role_info_rsp;
class global_dungeon_info;
class ext_info_global_reset;
class dungeon_base_schedule;
class dungeon_chapter_info;
class buy_dungeon_info;
class dungeon_buy_num_rsp;
class dungeon_chapter_clearance_reward_rsp;
class dungeon_pay_card_rsp;
class dungeon_schedule_one_rsp;
class dungeon_schedule_rsp;
class dungeon_sweep_rsp;
}  // namespace pb

namespace framework {
class AttachedChanges;
}

namespace model {

class DungeonManager : public base::Singleton<DungeonManager>, public base::Owner, public framework::IManager {
public:
    // The largest sweep count.
    static constexpr int MAX_RAIDS_NUM = 10;

    using ScheduleList = google::protobuf::RepeatedPtrField<pb::dungeon_base_schedule>;
    using ChapterBoxList = google::protobuf::RepeatedPtrField<pb::dungeon_chapter_info>;
    using BuyList = google::protobuf::RepeatedPtrField<pb::buy_dungeon_info>;

    // --- configuration ---------------------------------------------------------------------------------------
    // Reads "ziv_dungeon_data.dat" once per run.
    void parseDungeonData();
    // Reads "ziv_drop_data.dat" and appends its paid-draw prices (each call again; lookups take the first row).
    void parseDropData();

    // --- progress input --------------------------------------------------------------------------------------
    // The role snapshot: the open resource stages, and at a later step the stage progress.
    void applySnapshotResDungeon(const pb::role_info_rsp& snapshot);
    void applySnapshotDungeon(const pb::role_info_rsp& snapshot);
    // An attached dungeon record: the open resource stages, then the one stage it names (an ext step).
    void applyExtDungeon(const pb::ext_info& ext);
    // The daily reset's attempts and purchases (a reset step).
    void applyResetDungeon(const pb::ext_info_global_reset& reset);

    void initDungeonSchedule(const ScheduleList& progsNormal, const ScheduleList& progsHard,
                             const ScheduleList& progsNightmare, const ChapterBoxList& chapterInfo,
                             const BuyList& buyDungeon);
    void initResDungeonSchedule(const google::protobuf::RepeatedField<int>& openResDuns);
    void updateOneScheduleBySrv(int stageId, int diff, int grade, int number);
    void refreshDungeon(const pb::global_dungeon_info& reset);

    // --- requests --------------------------------------------------------------------------------------------
    // Sweeps a stage count times; DUNGEON_UPDATE_RAIDS follows the reply. Nothing is checked here.
    void reqRaids(int stageId, int diff, int count);
    // The paid draw after the last sweep, for its count.
    void requestRaidsPayCard(int stageId, int diff);
    void requestDungeonBox(int diff, int chapter, int boxType);
    // Buys the stage's attempts back.
    void requestDungeonBuyBattleNum(int stageId, int diff);
    void reqScheduleInfo();
    void reqOneSchedule(int stageId, int diff);
    void reqCurrentOneSchedule();

    // --- queries ---------------------------------------------------------------------------------------------
    [[nodiscard]] const DungeonVO* getDungeonData(int stageId, int diff) const;
    [[nodiscard]] DungeonVO* getDungeonData(int stageId, int diff);
    // The stage when it is reachable (open or fought), else nothing.
    [[nodiscard]] const DungeonVO* getScheduleDungeonData(std::optional<int> stageId, std::optional<int> diff) const;
    // Difficulty to (stage id to stage), all three difficulties.
    [[nodiscard]] std::map<int, std::map<int, const DungeonVO*>> getDungeonDataDic() const;
    // The stage at a position (from 1) of the difficulty's campaign order, or nothing.
    [[nodiscard]] const DungeonVO* getDungeonDataByIdx(int diff, int position) const;
    // The stages of a difficulty in campaign (file) order, across the chapters.
    [[nodiscard]] const std::vector<std::pair<int, int>>& getDiffDungeonList(int diff) const;
    // The chapter's reachable stages of a difficulty, all kinds, in file order; nothing when there is none.
    [[nodiscard]] std::optional<std::vector<const DungeonVO*>> getScheduleDungeonList(int diff, int chapter) const;
    // The difficulty's furthest progress, or nothing before any stage of it is reachable.
    [[nodiscard]] const DungeonScheduleVO* getScheduleData(int diff) const;
    [[nodiscard]] const std::map<int, DungeonScheduleVO>& getScheduleDict() const { return _scheduleDict; }
    [[nodiscard]] const DungeonChapterVO* getChapterData(int id) const;
    // The chapter count: chapters are numbered from 1 without gaps.
    [[nodiscard]] int getMaxChapter() const { return static_cast<int>(_chapters.size()); }
    [[nodiscard]] DungeonOpenInfo isCanOpenDungeon(std::optional<int> stageId, std::optional<int> diff);
    [[nodiscard]] bool isHasGetBox(int diff, int chapter, int boxType) const;
    [[nodiscard]] const std::vector<DungeonClaimedBox>& getClaimedBoxes() const { return _claimedBoxes; }
    [[nodiscard]] std::optional<DungeonBoxReward> getDungeonBoxReward(int diff, int chapter, int boxType) const;
    [[nodiscard]] std::optional<DungeonDropCost> getDungeonDropCost(int stageId, int diff) const;
    // Diamonds of the next attempt purchase; nothing when the stage is not reachable or has no price for it.
    [[nodiscard]] std::optional<int> getBuyBattleCost(int stageId, int diff) const;
    // Attempt purchases allowed per day at the player's VIP level; none at NORMAL.
    [[nodiscard]] int getScheduleDungeonDataBuyLimit(int stageId, int diff) const;
    [[nodiscard]] int getCurrentRaidsNum() const { return _currentRaidsNum; }
    // One battle of a sweep result list that nothing fills: always nothing.
    [[nodiscard]] const DungeonRaidsRewardVO* getRaidsRewardData(int index) const;
    [[nodiscard]] const ResDungeonBaseData* getResDungeonData(int id) const;
    // The chapter's open resource stages; only NORMAL has any.
    [[nodiscard]] const std::vector<const DungeonVO*>* getResDunScheduleList(int diff, int chapter) const;
    void setCurrentHandleDungeonData(const DungeonVO* stage);
    [[nodiscard]] const DungeonVO* getCurrentHandleDungeonData() const;
    [[nodiscard]] const std::vector<DungeonChapterReward>& getChapterRewards() const { return _chapterRewards; }
    [[nodiscard]] const std::vector<DungeonPayCardPrice>& getPayCardPrices() const { return _payCardPrices; }

private:
    friend base::Singleton<DungeonManager>;
    DungeonManager();

    // --- replies: bound for the run when the manager is made, the sweep's awaited by each sweep ---------------
    void onScheduleRsp(const pb::dungeon_schedule_rsp& reply);
    void onUpdateScheduleOneRsp(const pb::dungeon_schedule_one_rsp& reply);
    void onUpdateRaids(const pb::dungeon_sweep_rsp& reply);
    // These two apply the attached changes among their steps: before the events that show what was paid.
    void onRaidsPayCard(const pb::dungeon_pay_card_rsp& reply, framework::AttachedChanges& changes);
    void onGetDungeonBox(const pb::dungeon_chapter_clearance_reward_rsp& reply, framework::AttachedChanges& changes);
    void onDungeonBuyBattleNum(const pb::dungeon_buy_num_rsp& reply);

    // Opens the stage after the cleared head of each difficulty's list, at most one a difficulty.
    void unlockPass();
    // The furthest chapter and stage of each difficulty.
    void computeSchedules();
    void raiseOneSchedule(const DungeonVO& stage);

    bool _parsed = false;
    std::map<std::pair<int, int>, DungeonVO> _stages;  // by (id, difficulty)
    std::array<std::vector<std::pair<int, int>>, 4> _diffLists;
    std::map<int, DungeonChapterVO> _chapters;
    std::vector<DungeonChapterReward> _chapterRewards;
    std::vector<DungeonPayCardPrice> _payCardPrices;
    std::map<int, ResDungeonBaseData> _resDungeons;

    std::map<int, DungeonScheduleVO> _scheduleDict;  // by difficulty
    std::vector<DungeonClaimedBox> _claimedBoxes;
    std::map<int, std::vector<const DungeonVO*>> _resDunSchedule;  // NORMAL: chapter -> open resource stages
    std::optional<std::vector<int>> _lastResDuns;
    int _currentRaidsNum = 0;
    std::vector<DungeonRaidsRewardVO> _raidsRewards;
    std::optional<std::pair<int, int>> _currentHandle;
    std::pair<int, int> _pendingBuy{};
    DungeonClaimedBox _pendingBox{};
};

}  // namespace model
