#pragma once
// Reads the team sprite's level, star and action-list sheets into PetDataProxy once per run.

#include "base/Run.h"

namespace tbl {
class ziv_pet_data;
}

namespace model {

class PetLocalReader : public base::Singleton<PetLocalReader> {
public:
    // The first call reads "ziv_pet_data.dat"; later calls do nothing.
    void loadInProxy();
    // Fills the proxy from a table already read (the first call of either kind counts).
    void loadInProxy(const tbl::ziv_pet_data& table);

private:
    friend base::Singleton<PetLocalReader>;
    PetLocalReader() = default;

    bool _loaded = false;
};

}  // namespace model
