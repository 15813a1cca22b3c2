#pragma once
// Reads the Sky Altar's configuration into its model once per run: the stations from the matching rules, and
// each station's reward by team level.

#include "base/Run.h"

namespace tbl {
class ziv_glory_data;
}

namespace model {

class GloryLocalReader : public base::Singleton<GloryLocalReader> {
public:
    void loadInProxy();
    // The same from a table in hand (tests).
    void loadInProxy(const tbl::ziv_glory_data& table);

private:
    friend base::Singleton<GloryLocalReader>;
    GloryLocalReader() = default;
    bool _loaded = false;
};

}  // namespace model
