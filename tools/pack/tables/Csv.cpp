/*
 * Walks the text once with one index and builds rows cell by cell. Each pass of the outer loop
 * reads one cell, quoted or plain, then looks at what ended it: a comma starts the next cell, a
 * line break closes the row through endRow, and the end of the text leaves the last row to the
 * check after the loop.
 */
#include "pack/tables/Csv.h"

#include "pack/Stage.h"

namespace pack {

std::vector<CsvRow> readCsv(std::string_view text, const std::filesystem::path& file) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    std::vector<CsvRow> rows;
    CsvRow row{1, {}};
    std::string cell;
    int line = 1;
    std::size_t i = 0;
    // A row of one empty cell is a line with nothing on it.
    const auto endRow = [&] {
        row.cells.push_back(std::move(cell));
        // A moved-from string has no set content, so it is cleared before the next cell.
        cell.clear();
        if (!(row.cells.size() == 1 && row.cells[0].empty())) rows.push_back(std::move(row));
        row = CsvRow{line, {}};
    };
    while (i < text.size()) {
        // At the start of a cell.
        if (text[i] == '"') {
            const int opened = line;
            ++i;
            for (;;) {
                if (i >= text.size()) throw PackError(file, opened, "a quoted cell is never closed");
                const char c = text[i++];
                if (c == '"') {
                    if (i < text.size() && text[i] == '"') {
                        cell += '"';
                        ++i;
                        continue;
                    }
                    break;
                }
                if (c == '\n') ++line;
                cell += c;
            }
            if (i < text.size() && text[i] != ',' && text[i] != '\n' && !text.substr(i).starts_with("\r\n"))
                throw PackError(file, line, "text after the closing quote of a cell");
        } else {
            while (i < text.size() && text[i] != ',' && text[i] != '\n' && !text.substr(i).starts_with("\r\n"))
                cell += text[i++];
        }
        if (i >= text.size()) break;
        if (text[i] == ',') {
            row.cells.push_back(std::move(cell));
            cell.clear();
            ++i;
            continue;
        }
        i += text[i] == '\r' ? 2 : 1;
        // Counted before endRow, which stamps the next row with this line.
        ++line;
        endRow();
    }
    // Closes a last line without a break; after "a," it adds the empty second cell. Text ending in
    // a break leaves both empty and adds no row.
    if (!cell.empty() || !row.cells.empty()) endRow();
    return rows;
}

}  // namespace pack
