#pragma once
// The limited offers' sales of each zone, which every role of the zone draws from: one count per offer.

#include <cstdint>

namespace standin {

class Store;

// The two kinds of limited offer, as the shop table has them.
enum class OfferKind : std::uint8_t { openServer = 1, holiday = 2 };

class ShopStocks {
public:
    explicit ShopStocks(Store& store);

    // How many of the offer the zone has sold.
    [[nodiscard]] int sold(int zone, OfferKind kind, int offerId);
    void addSold(int zone, OfferKind kind, int offerId, int count);

private:
    Store& _store;
};

}  // namespace standin
