#pragma once
// Reads the chest table (ziv_boxdraw_data) into the chest draws' model, once per run: the price rows, the six
// chest cells with their previews, and the hero-stone rows.

#include "base/Run.h"

namespace tbl {
class ziv_boxdraw_data;
}

namespace model {

class LotteryLocalReader : public base::Singleton<LotteryLocalReader> {
public:
    // The first call of a run reads the packed table; later calls do nothing.
    void loadInProxy();
    // Reads a table that the caller holds (the model's tests).
    static void loadInProxy(const tbl::ziv_boxdraw_data& table);

private:
    friend base::Singleton<LotteryLocalReader>;
    LotteryLocalReader() = default;
    bool _loaded = false;
};

}  // namespace model
