#pragma once
// The one store of skill configuration, read once per run during the loading steps: active skills by level and
// stone tier, passive skills by level, buff definitions, the look of each active skill in battle and the effect of
// each passive script. Active skill texts are parsed when an id and tier is first asked for.
//
//   auto& skills = model::SkillManager::getInstance();
//   skills.parseConfig();
//   auto detail = skills.getSkillDetailCfg(100001, 2, chainLength);   // a copy: cfg and args
//   const auto* passive = skills.getPassiveSkillData(100004, 1);      // shared: callers do not change it

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Run.h"
#include "framework/IManager.h"
#include "model/core/SkillVO.h"

namespace tbl {
class ziv_skill_data_convert_2_ziv_pas_skill_unit;
}

namespace model {

class SkillManager : public base::Singleton<SkillManager>, public framework::IManager {
public:
    // Reads both skill files on the first call; later calls read nothing.
    void parseConfig();

    // The active record for the tier that `gemCount` reaches and the skill's look; nothing when either is missing.
    [[nodiscard]] std::optional<SkillDetailCfg> getSkillDetailCfg(int skillId, int level, int gemCount);
    // A copy of the active record of that level and tier, or nothing.
    [[nodiscard]] std::optional<SkillVO> getInitiativeSkillData(int skillId, int level, int gemCount);
    // The passive record of that level (the level-th row of the id in file order), or nothing.
    [[nodiscard]] const SkillPassiveVO* getPassiveSkillData(int skillId, int level);
    // By the id's kind: the active record at the tier of `gemCount`, or the passive record; nothing for an unknown id.
    [[nodiscard]] std::optional<SkillData> getSkillData(int skillId, int level, int gemCount = 3);
    [[nodiscard]] std::optional<SkillArgumentCfg> getSkillArgsCfg(int skillId) const;
    [[nodiscard]] const BattleBuffVO* getBattleBuffConfigData(int buffId) const;
    [[nodiscard]] std::optional<SkillType> getSkillType(int skillId) const;
    [[nodiscard]] const SkillPasEffectVO* getPasEffectData(int scriptId) const;

private:
    friend base::Singleton<SkillManager>;
    SkillManager() : IManager("Debug Skills") {}

    // A passive row as read: its record without script arguments, and the arguments' text, parsed on first use.
    struct PassiveRow {
        SkillPassiveVO record;
        std::string scriptArgs;
    };
    void parseSkillData2();
    void parsePassiveSkillData(const tbl::ziv_skill_data_convert_2_ziv_pas_skill_unit& row);
    void parseSkillArgument();
    // Parses one skill text and files every level of it under the text's own id and tier.
    std::map<int, SkillVO>* createSkillData(const std::string& text);

    using IdTier = std::pair<int, int>;
    std::map<IdTier, std::string> _configSkillDataDict;                   // (id, tier) -> unparsed skill text
    std::map<IdTier, std::map<int, SkillVO>> _skillDataDict;              // (id, tier) -> level -> record
    std::map<int, std::vector<PassiveRow>> _configPassiveDataDict;        // id -> its rows in file order
    std::map<std::pair<int, int>, SkillPassiveVO> _passiveSkillDataDict;  // (id, level) -> record
    std::map<int, SkillType> _skillTypeDict;
    std::map<int, SkillArgumentCfg> _skillArgs;
    std::map<int, SkillPasEffectVO> _pasSkillEffectDict;
    std::map<int, BattleBuffVO> _battleBuffDict;
    bool _isParseSkillData = false;
};

}  // namespace model
