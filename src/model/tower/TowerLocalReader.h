#pragma once
// Reads "ziv_climbing_data.dat" into the tower's model: the floors of the three sheets, one a difficulty, and the
// floor chests. Only the first call of a run reads the file.

#include "base/Run.h"

namespace tbl {
class ziv_climbing_data;
}

namespace model {

class TowerLocalReader : public base::Singleton<TowerLocalReader> {
public:
    void loadInProxy();
    // Fills the model from these rows (each call again).
    static void loadInProxy(const tbl::ziv_climbing_data& table);

private:
    friend base::Singleton<TowerLocalReader>;
    TowerLocalReader() = default;
    bool _loaded = false;
};

}  // namespace model
