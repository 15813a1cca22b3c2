#pragma once
// Reads the guild table into the guild store once per run: worship options, logos, level-up and group-mail costs,
// per-level limits, donation steps, quick-join levels, guild skills, bosses, auction floors, the war's signup
// cost and level, inspire steps, attack cooldowns and the war's rank rewards.

#include "base/Run.h"

namespace tbl {
class ziv_guild_data;
}

namespace model {

class GuildLocalReader : public base::Singleton<GuildLocalReader> {
public:
    // The first call reads the table; later calls do nothing.
    void loadInProxy();
    // Reads a table given whole (for tests); does not mark the table read.
    static void readTable(const tbl::ziv_guild_data& table);

private:
    friend base::Singleton<GuildLocalReader>;
    GuildLocalReader() = default;

    bool _loaded = false;
};

}  // namespace model
