#pragma once
// Reads "ziv_holiday_data.dat" into the holiday model: the entries with their menu places, the festivals, the
// reward records of every kind and the energy bonus. Only the first call of a run reads the file.

#include "base/Run.h"

namespace tbl {
class ziv_holiday_data;
}

namespace model {

class FestivalLocalReader : public base::Singleton<FestivalLocalReader> {
public:
    void loadInProxy();
    // Fills the model from these rows (each call again).
    static void loadInProxy(const tbl::ziv_holiday_data& table);

private:
    friend base::Singleton<FestivalLocalReader>;
    FestivalLocalReader() = default;
    bool _loaded = false;
};

}  // namespace model
