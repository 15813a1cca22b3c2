#pragma once
// Packs one table container from CSV sheets written into a scratch content folder, and parses the packed bytes back
// with the container's generated message.

#include <string>
#include <utility>
#include <vector>

#include "PackFixture.h"
#include "pack/tables/TableStage.h"

class TableFixture : public PackFixture {
protected:
    using Sheets = std::vector<std::pair<std::string, std::string>>;

    // Writes content/tables/<table>/<sheet>.csv for each sheet, where <table> is the container's name without its
    // "ziv_", packs that folder and parses the result as T.
    template <class Container>
    Container packed(const Sheets& sheets) {
        const std::string table = Container::descriptor()->name().substr(4);
        for (const auto& [sheet, csv] : sheets)
            write("tables/" + table + "/" + sheet + ".csv", csv);
        Container container;
        EXPECT_TRUE(
            container.ParseFromString(pack::packTable(*Container::descriptor(), context.source / "tables" / table)))
            << table;
        return container;
    }
};
