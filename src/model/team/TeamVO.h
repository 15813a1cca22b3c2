#pragma once
// The vocabulary of formations: the team kinds, the team slots and the battle positions that they map to, the
// state of a hero in one formation, the team skills' ids, and the plain records that the team manager builds its
// formations from.
//
// A formation has six battle slots (1 and 2 the back row, 3 and 4 the middle, 5 and 6 the front) and a row of
// standby slots that the Assist team skill opens. Every owned hero has one TeamHeroVO per team kind, owned by the
// kind's hero list; the slot containers only point at those entries.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace model {

class HeroInfo;

enum class TeamType {
    Normal = 0,
    Arena_atk = 1,
    Arena_def = 2,
    Glory = 3,
    Guild_def = 4,
    Guild_atk = 5,
    Sky_Battle_Atk = 6,  // the sky war's line
    PLOT = 99,           // the guide's scripted battle; never sent
};

// Every kind, in the order the manager walks them.
inline constexpr std::array<TeamType, 8> kAllTeamTypes{
    TeamType::Normal,    TeamType::Arena_atk, TeamType::Arena_def,      TeamType::Glory,
    TeamType::Guild_def, TeamType::Guild_atk, TeamType::Sky_Battle_Atk, TeamType::PLOT};

// Team slot (1 to 6) to battle position: back 5, 6; middle 3, 4; front 1, 2.
inline const std::map<int, int> TEAM_POS_FOR_BATTLE_DICT{{1, 5}, {2, 6}, {3, 3}, {4, 4}, {5, 1}, {6, 2}};

enum class TeamHeroBattleType { NONE = 0, BATTLE = 1, STANDBY = 2 };

// Declared with the other enums; no operation returns it.
enum class TeamChangeHeroTypeResult { SUCCESS = 0, BATTLE_FULL = -1, FAILED = -2 };

namespace TeamSkillID {
inline constexpr int STORAGE = 10000;
inline constexpr int CHARGED = 10001;
inline constexpr int KNOWING = 10002;
inline constexpr int RED_EDGE = 10003;
inline constexpr int BLUE_GURAD = 10004;
inline constexpr int COLOR_ENEGRY = 10005;
inline constexpr int ASSIST = 11000;
inline constexpr int AGILITY = 12000;
inline constexpr int MAGIC_STRIKE = 13000;
inline constexpr int STRONG_PHYSIQUE = 13100;
inline constexpr int STRONG_BONE = 13200;
}  // namespace TeamSkillID

struct TeamBaseVO {
    int level = 0;
    int exp = 0;
    int fightCapacity = 0;
    static TeamBaseVO create() { return {}; }
};

struct TeamUpgradeVO {
    int level = 0;
    int upgradeExp = 0;
    static TeamUpgradeVO create() { return {}; }
};

// A hero's entry in one formation.
struct TeamHeroVO {
    int pos = 0;  // battle slot 1 to 6, standby slot number, or 0
    int heroId = 0;
    TeamHeroBattleType battleType = TeamHeroBattleType::NONE;
    HeroInfo* rawData = nullptr;  // absent only for a bare standby entry
    bool enabled = true;          // false: fallen in a Sky Altar or guild-war attack formation
    static std::unique_ptr<TeamHeroVO> create() { return std::make_unique<TeamHeroVO>(); }
};

// The base of both slot containers: slot number to entry, and the standby attribute bonus.
class TeamStandHeroData {
public:
    virtual ~TeamStandHeroData() = default;
    std::map<int, TeamHeroVO*>& getHeroList() { return _heroList; }
    [[nodiscard]] const std::map<int, TeamHeroVO*>& getHeroList() const { return _heroList; }
    virtual std::optional<int> addHero(TeamHeroVO& /*vo*/) { return std::nullopt; }
    virtual std::optional<int> removeHero(int /*heroId*/) { return std::nullopt; }
    virtual void clearHeroList() { _heroList.clear(); }
    // Hit points, attack, defence, in that order.
    void setAttrAddition(double hp, double attack, double defense) {
        _hp = hp;
        _attack = attack;
        _defense = defense;
    }
    [[nodiscard]] std::array<double, 3> getAttrAddition() const { return {_hp, _attack, _defense}; }

protected:
    // Puts the entry into the slot as that type; an entry that held the slot gives it up and stands nowhere.
    void seat(TeamHeroVO& vo, int slot, TeamHeroBattleType type);
    // Takes the hero's entry out of its slot and out of the team: the slot it held, or nothing.
    std::optional<int> unseat(int heroId);

    std::map<int, TeamHeroVO*> _heroList;
    double _hp = 0;
    double _attack = 0;
    double _defense = 0;
};

// The six battle slots of a formation, and the map of battle position to hero id that battles receive.
class TeamBattleHeroData : public TeamStandHeroData {
public:
    static std::unique_ptr<TeamBattleHeroData> create() { return std::make_unique<TeamBattleHeroData>(); }
    std::optional<int> addHero(TeamHeroVO& vo) override;
    std::optional<int> removeHero(int heroId) override;
    void clearHeroList() override;
    void setFightCapacity(int n) { _fightCapacity = n; }
    [[nodiscard]] int getFightCapacity() const { return _fightCapacity; }
    std::map<int, int>& getForCombatHeroDict() { return _forCombatHeroDict; }
    // A line's two slots in the order the automatic placement tries them; none for Unlimit.
    [[nodiscard]] static std::vector<int> standSlots(int limitStand);
    // Line (limitStand of ItemHelper) to its two slots: Front 5, 6; Middle 3, 4; Back 1, 2.
    static const std::map<int, std::vector<int>> _standPosWithIndexDict;

private:
    std::map<int, int> _forCombatHeroDict;
    int _fightCapacity = 0;
};

// The standby slots of a formation: slots 1 to the open limit are open.
class TeamStandbyHeroData : public TeamStandHeroData {
public:
    static std::unique_ptr<TeamStandbyHeroData> create() { return std::make_unique<TeamStandbyHeroData>(); }
    std::optional<int> addHero(TeamHeroVO& vo) override;
    std::optional<int> removeHero(int heroId) override;
    void setHeroLimit(int n) { _heroLimit = n; }
    [[nodiscard]] int getHeroLimit() const { return _heroLimit; }
    void setOpenLimit(int n) { _openLimit = n < _heroLimit ? n : _heroLimit; }
    [[nodiscard]] int getOpenLimit() const { return _openLimit; }
    [[nodiscard]] int getStandByHeroNum() const;
    [[nodiscard]] bool isFull() const { return getStandByHeroNum() == _openLimit; }

private:
    int _heroLimit = 0;
    int _openLimit = 0;
};

// One level of a team skill.
struct TeamSkillVO {
    virtual ~TeamSkillVO() = default;
    int id = 0;
    std::string name;
    int level = 0;
    int petLevel = 0;
    int goldCost = 0;
    std::string desc;
    std::string short_desc;
    int view_sort = 0;
    int team_fc_add = 0;
    TeamSkillVO* nextData = nullptr;  // the next level of the same skill
    static std::unique_ptr<TeamSkillVO> create() { return std::make_unique<TeamSkillVO>(); }
    [[nodiscard]] virtual std::unique_ptr<TeamSkillVO> clone() const { return std::make_unique<TeamSkillVO>(*this); }
};

struct TeamSkillAssistVO : TeamSkillVO {
    int attrPercent = 0;  // per 10000 of the standby heroes' attributes
    int numHero = 0;      // standby heroes that this level allows
    static std::unique_ptr<TeamSkillAssistVO> create() { return std::make_unique<TeamSkillAssistVO>(); }
    [[nodiscard]] std::unique_ptr<TeamSkillVO> clone() const override {
        return std::make_unique<TeamSkillAssistVO>(*this);
    }
};

struct TeamSkillAgilityVO : TeamSkillVO {
    int agility = 0;
    static std::unique_ptr<TeamSkillAgilityVO> create() { return std::make_unique<TeamSkillAgilityVO>(); }
    [[nodiscard]] std::unique_ptr<TeamSkillVO> clone() const override {
        return std::make_unique<TeamSkillAgilityVO>(*this);
    }
};

// The attribute skills act on the client only through team_fc_add.
struct TeamSkillAttrVO : TeamSkillVO {
    int attack = 0;
    int hpMax = 0;
    int defense = 0;
    static std::unique_ptr<TeamSkillAttrVO> create() { return std::make_unique<TeamSkillAttrVO>(); }
    [[nodiscard]] std::unique_ptr<TeamSkillVO> clone() const override {
        return std::make_unique<TeamSkillAttrVO>(*this);
    }
};

}  // namespace model
