#include "standin/server/shop/ShopStocks.h"

#include <SQLiteCpp/Statement.h>

#include "standin/server/Store.h"

namespace standin {

ShopStocks::ShopStocks(Store& store) : _store(store) {
    _store.db().exec(
        "CREATE TABLE IF NOT EXISTS shop_stocks (zone INTEGER NOT NULL, kind INTEGER NOT NULL, offer INTEGER NOT "
        "NULL, sold INTEGER NOT NULL, PRIMARY KEY (zone, kind, offer))");
}

int ShopStocks::sold(int zone, OfferKind kind, int offerId) {
    SQLite::Statement query(_store.db(), "SELECT sold FROM shop_stocks WHERE zone = ? AND kind = ? AND offer = ?");
    query.bind(1, zone);
    query.bind(2, static_cast<int>(kind));
    query.bind(3, offerId);
    return query.executeStep() ? query.getColumn(0).getInt() : 0;
}

void ShopStocks::addSold(int zone, OfferKind kind, int offerId, int count) {
    SQLite::Statement update(_store.db(),
                             "INSERT INTO shop_stocks (zone, kind, offer, sold) VALUES (?, ?, ?, ?) "
                             "ON CONFLICT (zone, kind, offer) DO UPDATE SET sold = sold + excluded.sold");
    update.bind(1, zone);
    update.bind(2, static_cast<int>(kind));
    update.bind(3, offerId);
    update.bind(4, count);
    update.exec();
}

}  // namespace standin
