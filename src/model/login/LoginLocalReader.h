#pragma once
// Reads the login screen's tip table into the login model once per run.

#include "base/Run.h"

namespace tbl {
class ziv_tip_data;
}

namespace model {

class LoginLocalReader : public base::Singleton<LoginLocalReader> {
public:
    // The first call reads "ziv_tip_data.dat"; later calls do nothing.
    void loadInProxy();
    // The same from a table already parsed.
    void loadInProxy(const tbl::ziv_tip_data& table);

private:
    friend base::Singleton<LoginLocalReader>;
    LoginLocalReader() = default;

    bool _loaded = false;
};

}  // namespace model
