/*
 * Keeps the zones' sales of limited offers in one SQLite table, so they outlast the server
 * process. The constructor makes the table if needed, and the registration at the end shares one
 * store with the handlers.
 */
#include "standin/server/shop/ShopStocks.h"

#include <SQLiteCpp/Statement.h>

#include "standin/server/Registry.h"
#include "standin/server/Statements.h"
#include "standin/server/Store.h"

namespace standin {

ShopStocks::ShopStocks(Store& store) : _store(store) {
    _store.db().exec(
        "CREATE TABLE IF NOT EXISTS shop_stocks (zone INTEGER NOT NULL, kind INTEGER NOT NULL, offer INTEGER NOT "
        "NULL, sold INTEGER NOT NULL, PRIMARY KEY (zone, kind, offer))");
}

// An offer without a row has sold nothing yet and reads as 0.
int ShopStocks::sold(int zone, OfferKind kind, int offerId) {
    return sql::firstRow(
               _store.db(), "SELECT sold FROM shop_stocks WHERE zone = ? AND kind = ? AND offer = ?",
               [](SQLite::Statement& row) { return row.getColumn(0).getInt(); }, zone, static_cast<int>(kind), offerId)
        .value_or(0);
}

// The first sale inserts the row and later ones add to it. It checks no limit; the caller compares
// with sold() first.
void ShopStocks::addSold(int zone, OfferKind kind, int offerId, int count) {
    sql::change(_store.db(),
                "INSERT INTO shop_stocks (zone, kind, offer, sold) VALUES (?, ?, ?, ?) ON CONFLICT (zone, kind, offer) "
                "DO UPDATE SET sold = sold + excluded.sold",
                zone, static_cast<int>(kind), offerId, count);
}

namespace {

const Handlers shopStocksShared([](Registry& r) { r.shared<ShopStocks>(); });

}  // namespace

}  // namespace standin
