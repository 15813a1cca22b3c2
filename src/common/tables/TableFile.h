#pragma once
// Loading a table file: the bytes of "<stem>.dat" hold exactly one container message of the schema named like the
// stem (tbl::ziv_arena_data in "ziv_arena_data.dat"), with nothing added. The bytes come from the caller: the
// client hands in its packaged-file read (the bridge's asset files, updated ones first), the stand-in server its
// own read of the same packed assets, so this layer knows no file system.
//
//   auto arena = common::tables::loadTable<tbl::ziv_arena_data>(readPackagedFile);
//   for (const auto& row : arena.day_reward_rows()) ...
//
// A file that is missing or whose bytes do not parse is logged by name, reported as a missing asset, and fills
// nothing: the reader gets the empty container and its feature works with empty tables. Empty bytes are a valid
// file whose sheets have no rows.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace common::tables {

// The whole content of a packaged file by name, or nothing when there is no such file.
using ReadFile = std::function<std::optional<std::string>(std::string_view name)>;

// "ziv_arena_data.dat" for the container tbl::ziv_arena_data.
std::string tableFileName(const google::protobuf::Message& container);

// Fills `container` from its file; false, with `container` left empty, when the file is missing or damaged.
bool readTable(const ReadFile& read, google::protobuf::Message& container);

// The same from bytes already read (nothing = a missing file).
bool parseTable(const std::optional<std::string>& bytes, google::protobuf::Message& container);

// Fills `container` from the bytes and says what is wrong with them, reporting nothing: empty when they are a
// whole file, else the fault ("table file ziv_arena_data.dat is missing"), with `container` left empty.
std::string fillTable(const std::optional<std::string>& bytes, google::protobuf::Message& container);

template <class Container>
Container loadTable(const ReadFile& read) {
    Container container;
    readTable(read, container);
    return container;
}

}  // namespace common::tables
