#pragma once
// Reads the guide's table once per run. The guide's steps are not in the game yet; for now it keeps the ids of
// the main-guide steps, which the sample tables leave empty until the guide's driver exists.

#include <set>

#include "base/Run.h"

namespace model {

class GuideLocalReader : public base::Singleton<GuideLocalReader> {
public:
    // The first call reads "ziv_guide_data.dat"; later calls do nothing.
    void loadInProxy();
    [[nodiscard]] const std::set<int>& normalStepIds() const { return _normalSteps; }

private:
    friend base::Singleton<GuideLocalReader>;
    GuideLocalReader() = default;

    bool _loaded = false;
    std::set<int> _normalSteps;
};

}  // namespace model
