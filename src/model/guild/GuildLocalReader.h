#pragma once
// Reads the guild table into the guild model once per run. For now that is its logos.

#include "base/Run.h"

namespace model {

class GuildLocalReader : public base::Singleton<GuildLocalReader> {
public:
    // The first call reads the table; later calls do nothing.
    void loadInProxy();

private:
    friend base::Singleton<GuildLocalReader>;
    GuildLocalReader() = default;

    bool _loaded = false;
};

}  // namespace model
