#pragma once
// Files packaged with the game, read through the bridge (updated files first). Every configuration table is read
// this way:
//
//   auto arena = framework::FileUtils::loadConfigTable<tbl::ziv_arena_data>();
//   auto bytes = framework::FileUtils::readConfigFile("ziv_arena_data.dat");   // nothing when absent
//
// A missing or damaged table is reported by name, once in a run however many readers ask for it, and read as an
// empty one (see common/tables/TableFile.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/tables/TableFile.h"

namespace framework::FileUtils {

// The bytes of a packaged file; nothing when it is absent or its name would leave the asset folders.
[[nodiscard]] std::optional<std::string> readConfigFile(std::string_view name);

// A packaged text file cut into lines at every line feed (a last line feed leaves an empty last line); no lines
// when the file is absent.
[[nodiscard]] std::vector<std::string> readLineInTbl(std::string_view name);

// Fills a configuration table from its packaged file ("ziv_arena_data.dat" for tbl::ziv_arena_data); false,
// with the table left empty, when the file is missing or damaged.
bool readConfigTable(google::protobuf::Message& container);

template <class Container>
[[nodiscard]] Container loadConfigTable() {
    Container container;
    readConfigTable(container);
    return container;
}

}  // namespace framework::FileUtils
