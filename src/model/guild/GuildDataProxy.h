#pragma once
// The guild model of the run. For now it holds what the shared widgets need of it: the guild logos of the guild
// table. The guild's own state joins it with the guild feature.

#include <map>
#include <string>

#include "base/Run.h"

namespace model {

// One guild logo: its picture (a sprite frame name without ".png") and its backing.
struct GuildIconVo {
    int id = 0;
    std::string resId;
    std::string bgId;
};

class GuildDataProxy : public base::Singleton<GuildDataProxy> {
public:
    // The logo of that id; nothing for an id the guild table lacks.
    [[nodiscard]] const GuildIconVo* getIconVoById(int id) const;
    void setIconVo(GuildIconVo vo) { _icons.insert_or_assign(vo.id, std::move(vo)); }

private:
    friend base::Singleton<GuildDataProxy>;
    GuildDataProxy() = default;

    std::map<int, GuildIconVo> _icons;
};

}  // namespace model
