#pragma once
// A reader of the CSV files under content/tables: cells separated by ",", rows by a line break ("\n" or "\r\n").
// A cell that starts with a double quote is quoted: it runs to the next lone double quote, may hold commas and line
// breaks, and writes a double quote inside as two. A double quote inside an unquoted cell is taken as it stands,
// so literal-table texts need no quoting unless they hold a comma. Lines with nothing on them are skipped.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

struct CsvRow {
    int line = 0;  // the line of the file on which the row starts, from 1
    std::vector<std::string> cells;
};

// Throws PackError naming `file` and the line of a quoted cell that is never closed or is followed by more text.
std::vector<CsvRow> readCsv(std::string_view text, const std::filesystem::path& file);

}  // namespace pack
