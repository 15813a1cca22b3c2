#pragma once
// One skill slot of a hero: the skill, its level and whether it is learned. Copies of other players' heroes hold
// the id and level masked with the battle's mask, and reading gives the plain values.

#include <optional>
#include <string>

namespace model {

class HeroSkillInfo {
public:
    int skill_id = 0;
    int skill_lev = 0;                     // 0: not learned
    bool is_open = false;                  // exactly while the level is above 0
    std::optional<std::string> masked_id;  // take the place of skill_id and skill_lev on reading
    std::optional<std::string> masked_lev;

    static HeroSkillInfo create() { return {}; }

    void setData(int id, int level);
    // Keeps both masked; the slot is open when the unmasked level is above 0.
    void setEncryptData(std::string maskedId, std::string maskedLevel);

    [[nodiscard]] int getSkillId() const;
    [[nodiscard]] int getSkillLevel() const;
    [[nodiscard]] bool isOpen() const { return is_open; }
};

}  // namespace model
