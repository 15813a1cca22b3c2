#pragma once
// The one door into and out of a battle. A feature asks for a battle by its definition id and sub id; the manager
// asks the server to start it, keeps what the reply brings (seed, stones, the masked attributes of the player's
// heroes, team skills, the opponent, boss or treasure), sets the counters and speed limits and has the battle
// begun through the BattleRunner that the application gives it. At the end it reports the outcome, turns the
// reply into the settlement record, moves the won items into the bag and raises BATTLE_RSP_END. It also keeps the
// in-battle switches (speed, auto-play, pause), the stone queues of the board, the record upload and download,
// replays and the paid settlement card.
//
//   auto& battles = model::BattleManager::getInstance();
//   battles.reqBattleStart(10101, 1);                  // BATTLE_RSP_START once the scene runs
//   ...
//   battles.reqBattleResult(model::BattleResultType::VICTORY);   // BATTLE_RSP_RESULT with getBattleResultData()
//   battles.reqBattleEnd();                            // BATTLE_RSP_END

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/LiteralTable.h"
#include "base/Run.h"
#include "framework/IManager.h"
#include "model/battle/BattleEncryptHeroData.h"
#include "model/battle/BattleProcessData.h"
#include "model/battle/BattleResultData.h"
#include "model/battle/BattleRunner.h"
#include "model/battle/CombatInitData.h"
#include "model/core/BattleMask.h"
#include "model/core/CombatGemMsg.h"
#include "model/core/GuildFightArea.h"
#include "model/core/RoleId.h"
#include "model/item/Item.h"
#include "model/rescontend/ResGuardData.h"
#include "model/team/TeamVO.h"

namespace pb {
class combat_gem_rsp;
class combat_pay_card_rsp;
class combat_record_rsp;
class combat_result_rsp;
class combat_start_rsp;
}  // namespace pb

namespace framework {
class AttachedChanges;
}

namespace common {
struct SCompressStrData;
}

namespace model {

struct OtherRoleInfo;
class BattlePlayReportData;

// The optional fourth argument of reqBattleStart.
struct BattleStartOptions {
    std::optional<RoleId> roleId;  // the opponent (arena, guild war)
    std::optional<int> level;      // Sky Altar: sent as the difficulty in place of the sub id
    std::optional<int> bossId;     // guild boss
    std::optional<double> bossHp;  // the boss's HP as the caller knows it
    std::optional<GuildFightArea> fightArea;
    std::optional<double> cheerPerc;  // per cent
};

struct BattleBossData {
    int id = 0;
    double hp = 0;            // as the caller knew it
    std::string encryptedHp;  // the start reply's, masked
};

struct BattleTeamSkill {
    std::string id;   // masked
    std::string lev;  // masked
};

// The start data: a copy of the battle definition with what the start adds to it.
struct BattleStartData : CombatInitData {
    TeamType teamType = TeamType::Normal;
    std::optional<RoleId> roleId;
    std::optional<int> resDungeonStatus;
    std::optional<BattleBossData> boss;
    GuildFightArea fightArea = GuildFightArea::Common;
    double cheerPercent = 0;
    BattleEncryptRoleData selfRoleData;
    std::vector<BattleTeamSkill> teamSkills;
    std::shared_ptr<OtherRoleInfo> otherRoleInfo;
    // A resource dungeon held by a player: battle position -> a copy of each guard's template, masked attributes.
    std::map<int, std::shared_ptr<ResGuardData>> guards;
    bool test = false;  // ends without a result request
};

// A treasure stage's item, whose diamond count may be a fraction.
struct BattleTreasureItem {
    std::shared_ptr<Item> item;
    double quantity = 0;
};

class BattleManager : public base::Singleton<BattleManager>, public framework::IManager, public base::Owner {
public:
    static constexpr int kStartTimeoutMs = 20000;
    static constexpr int kAutoPlayLevel = 12;
    static constexpr int kPlotBattleId = 50000;
    static constexpr int kGuideStartStep = 10002;
    static constexpr int kReplayMaxSpeed = 3;

    // The application's battle. Until it is given, no battle starts.
    void setRunner(BattleRunner* runner) { _runner = runner; }

    // The scripted stones of the opening battle: those on the board at its start, the refills, and how many
    // refill stones each drop takes.
    struct OpeningStones {
        std::vector<CombatGemMsg> initial;
        std::vector<CombatGemMsg> waiting;
        std::vector<int> waitingCounts;
    };
    // What the battle asks of the guide, which the guide's registration fills in; until then no story or tutorial
    // belongs to a stage and the opening battle has no scripted stones.
    struct GuideSteps {
        // A story not yet shown that comes before this stage, or nothing.
        base::Callback<std::optional<int>(int stageId, int diff)> storyBeforeStage;
        // True while a tutorial not yet ended begins on this stage at the battle's current wave and round.
        base::Callback<bool(int stageId, int diff)> tutorialControlsStones;
        base::Callback<OpeningStones()> openingStones;
    };
    void setGuideSteps(GuideSteps steps) { _guideSteps = std::move(steps); }

    // --- starting ---
    void reqBattleStart(int id, int subId, std::optional<TeamType> teamType = std::nullopt,
                        const BattleStartOptions& options = {});
    void reqBattlePlot();
    void reqBattleTest(const CombatInitData& battle);

    // --- rounds and the end ---
    void reqNextRound();
    void reqFightNextWaveEnemy();
    // Reports the outcome (a BattleResultType); bossHpLeft only for a guild boss.
    void reqBattleResult(int resultType, double bossHpLeft = 0);
    // FREE or PAY of BattleAwardType.
    void reqAddAwardToBackpack(int awardType);
    void reqBattleEnd();
    // The "Retry" of a broken connection during a battle: the kept result request again, else the sender's last.
    void sendLastPkg();
    void reqGem();
    // A fighter id that no fighter of this run has had: the count starts at 1 and is never reset.
    [[nodiscard]] int generateFighterId() { return ++_fighterIdSeed; }

    // --- records, replays and the paid card ---
    // 1 uploads the battle just fought under the key, 2 downloads the key's record and replays it.
    void reqHandleRecord(int type, const std::string& recordKey = {});
    void reqBattleObserve(const base::literal::Value& record);
    void reqObserveAgain();
    void reqLotteryPayCard();
    // The record text of a downloaded reply, or nothing when its lengths or bytes or text cannot be trusted.
    [[nodiscard]] static std::optional<base::literal::Value> readDownloadedRecord(const pb::combat_record_rsp& reply);
    // Whether a record of that version can be replayed by this client.
    [[nodiscard]] static bool isRecordVersionSupported(const base::literal::Value& record);

    // --- switches ---
    void reqUpdateAutoPlay(bool on);
    void reqPause(bool paused);
    void reqAccelerate();
    void pauseAccelerate();
    void resumeAcclerate();

    // --- reads ---
    [[nodiscard]] bool isBattle() const { return _isBattle; }
    [[nodiscard]] bool isWaitRsp() const { return _isWaitRsp; }
    [[nodiscard]] const std::optional<BattleStartData>& getStartData() const { return _startData; }
    [[nodiscard]] int getType() const { return _startData ? _startData->battleType : 0; }
    [[nodiscard]] const std::optional<BattleResultData>& getBattleResultData() const { return _resultData; }
    [[nodiscard]] BattleProcessData& getProcessData() { return _processData; }
    [[nodiscard]] int getWaveIndex() const { return _processData.getWaveIndex(); }
    [[nodiscard]] int getRoundIndex() const { return _processData.getRoundIndex(); }
    [[nodiscard]] int getPvType() const { return _processData.getPvType(); }
    [[nodiscard]] bool isAllyAttackFirst() const { return _processData.isAllyAttackFirst().value_or(true); }
    [[nodiscard]] bool hasIntoPlot() const { return _hasIntoPlot; }
    [[nodiscard]] bool getAutoPlay() const { return _isAutoPlay; }
    [[nodiscard]] bool isPause() const { return _isPause; }
    [[nodiscard]] int getCurrentSpeed() const { return _currentTimeScale; }
    [[nodiscard]] int getMaxSpeed() const { return _maxTimeScale; }
    [[nodiscard]] bool canAccelerate() const { return _canAccelerate; }
    [[nodiscard]] bool showAccelerate() const { return _showAccelerate; }
    [[nodiscard]] std::optional<int> getTreasureDungeonType() const { return _treasureDungeonType; }
    [[nodiscard]] const std::vector<BattleTreasureItem>& getTreasureItemList() const { return _treasureItemList; }
    // The treasure shown for the enemy side's latest hit; none without treasure items.
    [[nodiscard]] const BattleTreasureItem* getTreasureItem() const;
    [[nodiscard]] bool isPlotControlStone() const;
    [[nodiscard]] int getRandSeed() const { return _randSeed; }
    [[nodiscard]] const std::string& getRecordKey() const { return _recordKey; }
    [[nodiscard]] bool getIsOB() const { return _isOB; }
    [[nodiscard]] const BattlePlayReportData* getReportData() const { return _reportData.get(); }
    [[nodiscard]] bool hasFreeAwards() const { return _freeAwardItemList.has_value(); }
    [[nodiscard]] bool hasPayAwards() const { return _payAwardItemList.has_value(); }

    // The battle's mask is kept by BattleMask, which the masked records below the battle read too.
    void setEncryptMask(std::int64_t mask) { BattleMask::getInstance().setMask(mask); }
    [[nodiscard]] std::int64_t getEncryptMask() const { return BattleMask::getInstance().mask(); }
    [[nodiscard]] std::string getEncryptValue(double value) const { return BattleMask::getInstance().maskValue(value); }
    // The plain value of a masked text; 0 for a text that holds no masked value.
    [[nodiscard]] double getDecryptValue(std::string_view masked) const {
        return BattleMask::getInstance().unmaskValue(masked);
    }

    // --- stones ---
    [[nodiscard]] const std::vector<CombatGemMsg>& getInitGemList() const { return _initGemList; }
    [[nodiscard]] int getInitGemLen() const { return _initGemLen; }
    [[nodiscard]] const std::vector<CombatGemMsg>& getWaitGemList() const { return _waitGemList; }
    [[nodiscard]] const std::vector<int>& getWaitGemNumList() const { return _waitGemNumList; }
    // List 1 is the initial list, any other the backup queue.
    [[nodiscard]] std::optional<CombatGemMsg> getGemListById(int id, int list) const;
    // The next gem of the endless backup queue.
    std::optional<CombatGemMsg> getWaitNextGem();
    // The next refill group.
    std::vector<CombatGemMsg> getWaitNextSeqGem();
    // Whole groups until count gems are gathered; the rest of the last group is drawn and dropped.
    std::vector<CombatGemMsg> getResetGemSeq(int count);

    // The round and wave counters, also set by the battle's flow as it moves on.
    void setWaveIndex(int wave) { _processData.setWaveIndex(wave); }
    void setRoundIndex(int round) { _processData.setRoundIndex(round); }

    // For the tests of features that settle after a battle: what a finished battle leaves.
    void setStartData(std::optional<BattleStartData> start) { _startData = std::move(start); }
    void setIsOB(bool observed) { _isOB = observed; }
    void setBattleResultData(std::optional<BattleResultData> result) { _resultData = std::move(result); }
    void setShowAccelerate(bool shown) { _showAccelerate = shown; }

    // The replies, on the reply road; those that take the attached changes apply them among their steps.
    void onBattleStartRsp(const pb::combat_start_rsp& reply, framework::AttachedChanges& changes);
    void onGetGemRsp(const pb::combat_gem_rsp& reply, framework::AttachedChanges& changes);
    void onBattleResultRsp(const pb::combat_result_rsp& reply, framework::AttachedChanges& changes);
    void onBattleRecordRsp(const pb::combat_record_rsp& reply);
    void onBattleLotteryPayRsp(const pb::combat_pay_card_rsp& reply, framework::AttachedChanges& changes);

private:
    GuideSteps _guideSteps;
    friend base::Singleton<BattleManager>;
    BattleManager();

    // Whether the application has given its battle; without it every start toasts that battles are still to come.
    [[nodiscard]] bool _hasBattleScene() const;
    bool _validBattleStart(int kind);
    void _resetData();
    void _initStartParam();
    void _enterBattle();
    void _clearWait();
    void onStartWaitOver();
    void onServerError(const std::string& text);
    void applyStartReply(const pb::combat_start_rsp& reply);
    void applyTimeScale();

    BattleRunner* _runner = nullptr;
    int _fighterIdSeed = 0;
    bool _isBattle = false;
    bool _isWaitRsp = false;
    bool _definitionsParsed = false;
    std::optional<BattleStartData> _startData;
    BattleProcessData _processData;
    int _resultType = -1;
    std::optional<BattleResultData> _resultData;
    int _randSeed = 0;
    std::vector<CombatGemMsg> _initGemList;
    int _initGemLen = 0;
    std::vector<CombatGemMsg> _waitGemList;
    int _waitIndex = 0;
    std::vector<int> _waitGemNumList;
    int _waitGemNumIndex = 0;
    std::vector<BattleTreasureItem> _treasureItemList;
    std::optional<int> _treasureDungeonType;
    std::optional<std::vector<std::shared_ptr<Item>>> _freeAwardItemList;
    std::optional<std::vector<std::shared_ptr<Item>>> _payAwardItemList;
    bool _hasIntoPlot = false;
    bool _isAutoPlay = false;
    bool _isPause = false;
    bool _isPauseAccelerate = false;
    int _currentTimeScale = 1;
    int _maxTimeScale = 1;
    bool _canAccelerate = false;
    bool _showAccelerate = false;
    std::optional<std::string> _lastPkg;  // the unanswered result request, serialised
    int _lastPkgCmd = 0;
    bool _isOB = false;
    std::optional<base::literal::Value> _reportRawData;
    std::shared_ptr<BattlePlayReportData> _reportData;
    std::string _recordKey;
};

}  // namespace model
