#pragma once
// Reads the shop table (ziv_shop_data) into the shop model, once per run: the goods of the four shops with
// sheets, the Black Market's rows and refresh prices, and the open-server and holiday offers.

#include "base/Run.h"

namespace tbl {
class ziv_shop_data;
}

namespace model {

class ShopLocalReader : public base::Singleton<ShopLocalReader> {
public:
    // The first call of a run reads the packed table; later calls do nothing.
    void loadInProxy();
    // Reads a table that the caller holds (the model's tests).
    static void loadInProxy(const tbl::ziv_shop_data& table);

private:
    friend base::Singleton<ShopLocalReader>;
    ShopLocalReader() = default;
    bool _loaded = false;
};

}  // namespace model
