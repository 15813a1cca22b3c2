#pragma once
// Reads "ziv_activitie_data.dat" into the reward centre's model: the tabs with their places, the rewards of each
// kind, the fund's levels and the settings. Only the first call of a run reads the file.

#include "base/Run.h"
#include "model/reward/RewardVo.h"

namespace tbl {
class ziv_activitie_data;
}

namespace model {

class RewardLocalReader : public base::Singleton<RewardLocalReader> {
public:
    void loadInProxy();
    // Fills the model from these rows (each call again).
    static void loadInProxy(const tbl::ziv_activitie_data& table);
    // A reward list from its two cells: entries "id;count" joined by ",", and the highlighted ids joined by ";".
    // Empty pieces and pieces that are not two numbers give no entry.
    [[nodiscard]] static RewardList rewardList(const std::string& baseIds, const std::string& focusIds);

private:
    friend base::Singleton<RewardLocalReader>;
    RewardLocalReader() = default;
    bool _loaded = false;
};

}  // namespace model
