#pragma once
// Reads the unlock table into the feature gate's records, once per run.

#include "base/Run.h"

namespace tbl {
class ziv_activate_data;
}

namespace model {

class ActivateLocalReader : public base::Singleton<ActivateLocalReader> {
public:
    // Builds the records from "ziv_activate_data.dat" the first time in a run; later calls do nothing.
    void loadInProxy();
    // The same from a table already read (tests hand in their own).
    void loadInProxy(const tbl::ziv_activate_data& table);

private:
    friend base::Singleton<ActivateLocalReader>;
    // Creating the reader creates the unlock engine too, so that progress is heard from the first read on.
    ActivateLocalReader();
    bool _loaded = false;
};

}  // namespace model
