#pragma once
// Writes tables as literal table text that base/LiteralReader.h reads back. Positional entries (number keys) are
// written as their values alone, in ascending key order, so they read back as 1, 2, 3 ...; text keys follow in
// byte order as key=value. A text key of the form "[5]" is written unchanged and reads back as the number key 5,
// which is how keys that are not 1 to n survive. A table reached a second time while writing (shared, or enclosing
// itself) is left out together with its key. Numbers are written as "%.14g" writes them; callers give finite ones.
//
//   serializeTable("reportData", record)   // "reportData = {5,6,version=\"1.0\"}; return reportData"

#include <string>
#include <string_view>

namespace base::literal {

class Table;

// The table's own text: "{...}".
std::string tableText(const Table& table);

// The statement "<name> = <table text>; return <name>".
std::string serializeTable(std::string_view name, const Table& table);

}  // namespace base::literal
