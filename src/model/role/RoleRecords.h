#pragma once
// The five records of the player's own role that CharacterManager keeps for the run. Their fields are public:
// besides the manager's operations some features write a field directly, and no event is raised then.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/core/RoleId.h"
#include "model/role/CharacterCfg.h"

namespace pb {
class role_assets;
}

namespace model {

// A read-only view of the login model: each getter reads it anew.
class LoginData {
public:
    [[nodiscard]] std::int64_t getAcctId() const;
    [[nodiscard]] std::string getAcctName() const;
    [[nodiscard]] int getChannelId() const;
    [[nodiscard]] int getZoneId() const;
    [[nodiscard]] std::string getZoneName() const;
    [[nodiscard]] std::string getSession() const;
    [[nodiscard]] std::string getDeviceId() const;
    // The player's identity, made from the login ids on the first call and kept for the run.
    [[nodiscard]] const RoleId& getRoleId();

private:
    std::optional<RoleId> _roldId;
};

class RoleBaseData {
public:
    std::string _name;
    int _sex = CharacterCfg::Male;
    int _faceId = 0;
    int _vip_lv = -1;  // -1 until received
    int _vip_exp = 0;
    int _pay_goods_type = 0;
    std::int64_t _pay_end_day = 0;
    int _hasCreateName = 1;
    std::optional<int> _hasCreateGender;  // 0 while the sex is still to be chosen
    std::vector<int> _activateList;       // feature unlocks recorded and badges seen
    std::vector<int> _guideList;          // guide steps done
    std::vector<int> _plotList;           // story and battle-tutorial events done
    int _chargeStatus = 0;                // 0 never paid, 1 first-recharge reward waiting, 2 taken
    // Red dots by NewTipsEnum key: 0 shows the dot and 1 hides it, except login_buy_coin, where 1 shows it.
    std::map<std::string, int, std::less<>> _newsTipList;
    std::map<std::string, int, std::less<>> _showIconList;  // first_charge: 0 shows the icon
    std::optional<int> _isGetGuideLotteryBox;
    int _roleFlag = static_cast<int>(RoleFlag::Normal);
    std::string _uid;

    [[nodiscard]] const std::string& getName() const { return _name; }
    [[nodiscard]] int getSex() const { return _sex; }
    [[nodiscard]] int getFaceId() const { return _faceId; }
    [[nodiscard]] int getVipLv() const { return _vip_lv; }
    [[nodiscard]] int getVipExp() const { return _vip_exp; }
    [[nodiscard]] int getPayGoodsType() const { return _pay_goods_type; }
    [[nodiscard]] std::int64_t getPayEndDay() const { return _pay_end_day; }
    [[nodiscard]] int getHasCreateName() const { return _hasCreateName; }
    [[nodiscard]] std::optional<int> getHasCreateGender() const { return _hasCreateGender; }
    [[nodiscard]] const std::vector<int>& getActivateList() const { return _activateList; }
    [[nodiscard]] const std::vector<int>& getGuideList() const { return _guideList; }
    [[nodiscard]] const std::vector<int>& getPlotList() const { return _plotList; }
    [[nodiscard]] int getChargeStatus() const { return _chargeStatus; }
    [[nodiscard]] const std::map<std::string, int, std::less<>>& getNewsTipList() const { return _newsTipList; }
    void setNewsTipStatus(std::string_view key, int value) { _newsTipList.insert_or_assign(std::string(key), value); }
    [[nodiscard]] const std::map<std::string, int, std::less<>>& getShowIconList() const { return _showIconList; }
    [[nodiscard]] std::optional<int> isGetGuideLotteryBox() const { return _isGetGuideLotteryBox; }
    [[nodiscard]] int getRoleFlag() const { return _roleFlag; }
    [[nodiscard]] const std::string& getUid() const { return _uid; }
};

class RoleAssetData {
public:
    std::int64_t _gold = 0;     // gold, the common currency (wire coin)
    std::int64_t _diamond = 0;  // diamonds, the paid currency (wire gold)
    std::int64_t _physical = 0;
    std::int64_t _skill_point = 0;
    std::int64_t _arena_point = 0;
    std::int64_t _glory_point = 0;
    std::int64_t _tower_point = 0;
    std::int64_t _guild_donate = 0;
    std::int64_t _guild_donate_total = 0;
    std::int64_t _guild_donate_today_limit = 0;

    [[nodiscard]] std::int64_t getGold() const { return _gold; }
    [[nodiscard]] std::int64_t getDiamond() const { return _diamond; }
    [[nodiscard]] std::int64_t getPhysical() const { return _physical; }
    [[nodiscard]] std::int64_t getSkillPoint() const { return _skill_point; }
    [[nodiscard]] std::int64_t getArenaPoint() const { return _arena_point; }
    [[nodiscard]] std::int64_t getGloryPoint() const { return _glory_point; }
    [[nodiscard]] std::int64_t getTowerPoint() const { return _tower_point; }
    [[nodiscard]] std::int64_t getDonate() const { return _guild_donate; }
    [[nodiscard]] std::int64_t getDonateTotal() const { return _guild_donate_total; }
    [[nodiscard]] std::int64_t getDonateTodayLimit() const { return _guild_donate_today_limit; }

    // Stores the larger of 0 and value. When energy drops from the level's maximum or above to below it, the
    // regeneration clock restarts now; while energy is below the maximum the full-energy notice is scheduled.
    void setPhysical(std::int64_t value);
};

class TeamBaseData {
public:
    int _lev = 0;  // the team level: the player's level and the gate of most features
    std::int64_t _exp = 0;
    std::int64_t _fc = 0;  // fight capacity of the formation

    [[nodiscard]] int getLev() const { return _lev; }
    [[nodiscard]] std::int64_t getExp() const { return _exp; }
    [[nodiscard]] std::int64_t getFC() const { return _fc; }
};

// A guild skill as the snapshot lists it.
struct GuildSkillLevel {
    int skill_id = 0;
    int lev = 0;
};

// The player's own guild; id 0 is no guild.
class GuildData {
public:
    int _id = 0;
    std::string _name;
    std::string _desc;
    int _lev = 0;
    int _maxnum = 0;
    int _curnum = 0;
    int _logoId = 0;
    int _free = 0;
    int _post = 0;  // 0 member, 1 deputy, 2 master
    std::string _declaration;
    int _worship_reward = 0;
    std::optional<int> _worship_today;
    int _isActive = 0;
    int _hasBeenFightNum = 0;
    int _cheerNum = 0;
    std::vector<int> _apply_list;  // guild ids applied to
    std::vector<GuildSkillLevel> _skills;

    [[nodiscard]] int getId() const { return _id; }
    [[nodiscard]] const std::string& getName() const { return _name; }
    [[nodiscard]] const std::string& getDesc() const { return _desc; }
    [[nodiscard]] int getLev() const { return _lev; }
    [[nodiscard]] int getMaxnum() const { return _maxnum; }
    [[nodiscard]] int getCurrNum() const { return _curnum; }
    [[nodiscard]] int getLogoId() const { return _logoId; }
    [[nodiscard]] int getFree() const { return _free; }
    [[nodiscard]] int getPost() const { return _post; }
    [[nodiscard]] const std::string& getDeclaration() const { return _declaration; }
    [[nodiscard]] int getWorshipReward() const { return _worship_reward; }
    [[nodiscard]] std::optional<int> getWorshipToday() const { return _worship_today; }
    [[nodiscard]] int getIsActive() const { return _isActive; }
    [[nodiscard]] int getHasBeenFightNum() const { return _hasBeenFightNum; }
    [[nodiscard]] int getCheerNum() const { return _cheerNum; }

    // A player who has just joined has no worship left that day: today's worships become the VIP allowance.
    void initJoinGuild();
};

}  // namespace model
