/*
 * Turns folders of CSV sheets into serialized protobuf messages, one output file per table
 * container. The plan step lists the sheets of each container and queues a job; when the job runs,
 * it lists the folder again, fills a fresh message through reflection and writes its bytes. Column
 * and sheet names are matched against the message descriptors, so the schema alone decides what a
 * CSV may contain. A bad name or cell raises PackError, during planning for stray files and
 * folders and inside the job for sheet contents.
 */
#include "pack/tables/TableStage.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "base/Utf8.h"
#include "pack/SourceText.h"
#include "pack/tables/Csv.h"
#include "tables/Containers.h"

namespace pack {

namespace {

namespace gpb = google::protobuf;

constexpr std::string_view kPrefix = "ziv_";
constexpr std::string_view kRowsSuffix = "_rows";

// The sheets of a table folder. Anything else in it is refused, so that a misnamed file cannot leave its sheet
// empty without a word.
std::vector<fs::path> csvFiles(const fs::path& folder) {
    // A missing folder gives an empty list rather than an error, which is how a container without
    // sheets gets packed empty.
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".csv")
            throw PackError(entry.path(), 0, "a table folder holds only <sheet>.csv files");
        files.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting keeps the job inputs, and the sheet whose
    // error is reported first, the same on every run.
    std::sort(files.begin(), files.end());
    return files;
}

// Strips spaces and tabs only, at both ends: " 12\t" gives "12", and an all-blank cell gives an
// empty view. The result points into the argument, so it must not outlive it.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// One sheet's CSV into the rows field `rows` of `container`.
void packSheet(gpb::Message& container, const gpb::FieldDescriptor& rows, const fs::path& file) {
    const auto csv = readCsv(readSource(file), file);
    if (csv.empty()) throw PackError(file, 1, "the first row must name the columns");
    const gpb::Descriptor& unit = *rows.message_type();
    // columns[c] is the field that cell c of each later row fills, so the columns of a CSV may
    // come in any order and may leave fields out.
    std::vector<const gpb::FieldDescriptor*> columns;
    std::set<std::string> seen;
    for (const auto& name : csv.front().cells) {
        const auto* column = unit.FindFieldByName(name);
        if (column == nullptr)
            throw PackError(file, csv.front().line, "unknown column \"" + name + "\" of " + unit.full_name());
        if (!seen.insert(name).second) throw PackError(file, csv.front().line, "column " + name + " appears twice");
        columns.push_back(column);
    }
    const gpb::Reflection& reflection = *container.GetReflection();
    for (std::size_t r = 1; r < csv.size(); ++r) {
        const CsvRow& row = csv[r];
        // Starts the error text for a cell. Rows are counted from 1 after the header, while the
        // line passed to PackError is the one in the file.
        const auto where = [&](std::size_t c) {
            return "row " + std::to_string(r) + ", column " + std::string(columns[c]->name()) + ": ";
        };
        // Must come before the cell loop, which indexes row.cells by the number of columns.
        if (row.cells.size() != columns.size())
            throw PackError(file, row.line,
                            "row " + std::to_string(r) + " has " + std::to_string(row.cells.size()) +
                                " cells, the first row names " + std::to_string(columns.size()) + " columns");
        // The new row belongs to the container message, so there is nothing to free here.
        gpb::Message& message = *reflection.AddMessage(&container, &rows);
        const gpb::Reflection& cells = *message.GetReflection();
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string& text = row.cells[c];
            const gpb::FieldDescriptor* column = columns[c];
            switch (column->cpp_type()) {
                case gpb::FieldDescriptor::CPPTYPE_INT32: {
                    const std::string_view digits = trimmed(text);
                    if (digits.empty()) break;  // unset: reads 0
                    std::int32_t value = 0;
                    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
                    // from_chars reports a number that is too large, such as 3000000000,
                    // separately from text that is no number, so the two get different messages.
                    if (error == std::errc::result_out_of_range)
                        throw PackError(file, row.line, where(c) + "\"" + text + "\" is out of the range of int32");
                    // The end check catches trailing characters: "12a" parses as 12 but stops at
                    // the "a". A leading plus sign is refused too, since from_chars does not
                    // accept one.
                    if (error != std::errc() || end != digits.data() + digits.size())
                        throw PackError(file, row.line, where(c) + "\"" + text + "\" is not a whole number");
                    cells.SetInt32(&message, column, value);
                    break;
                }
                case gpb::FieldDescriptor::CPPTYPE_STRING:
                    // Strings are not trimmed, so a cell of blanks is stored as it stands.
                    if (text.empty()) break;  // unset: reads empty
                    if (!base::utf8::isValid(text)) throw PackError(file, row.line, where(c) + "the text is not UTF-8");
                    cells.SetString(&message, column, text);
                    break;
                default:
                    throw PackError(file, row.line,
                                    where(c) + "the schema gives this column a type tables cannot hold");
            }
        }
    }
}

}  // namespace

std::string packTable(const gpb::Descriptor& container, const fs::path& folder) {
    // The generated factory knows only message types compiled into this program, so the container
    // must be one of those.
    const gpb::Message* prototype = gpb::MessageFactory::generated_factory()->GetPrototype(&container);
    std::unique_ptr<gpb::Message> message(prototype->New());
    for (const auto& file : csvFiles(folder)) {
        // A file named levels.csv fills the field levels_rows.
        const std::string sheet = file.stem().string() + std::string(kRowsSuffix);
        const auto* rows = container.FindFieldByName(sheet);
        // packSheet dereferences the message type and appends rows, so a field that is single or
        // scalar is refused here along with an unknown one.
        if (rows == nullptr || !rows->is_repeated() || rows->message_type() == nullptr)
            throw PackError(file, 0, "no sheet " + file.stem().string() + " in " + container.name());
        packSheet(*message, *rows, file);
    }
    std::string bytes;
    if (!message->SerializeToString(&bytes)) throw PackError(folder, 0, "cannot encode " + container.name());
    return bytes;
}

std::vector<Job> TableStage::plan(const Context& context) {
    const fs::path root = context.source / "tables";
    // Folder names claimed by a container, gathered in the loop and compared with the disk
    // afterwards.
    std::set<std::string> known;
    std::vector<Job> jobs;
    for (const gpb::Descriptor* container : tbl::containers()) {
        const std::string stem = container->name();
        if (!std::string_view(stem).starts_with(kPrefix))
            throw PackError(stem, 0, "a table container's name starts with " + std::string(kPrefix));
        // The container ziv_items reads the folder tables/items but writes ziv_items.dat, prefix
        // included.
        const std::string table = stem.substr(kPrefix.size());
        known.insert(table);
        const fs::path folder = root / table;
        const fs::path target = context.out / (stem + ".dat");
        Job job;
        job.label = "tables/" + stem + ".dat";
        job.inputs = csvFiles(folder);
        job.outputs = {target};
        // Captured by value because the job runs after these loop variables are gone.
        job.run = [container, folder, target] {
            // Packing comes before the target is opened, so a sheet error leaves an existing
            // output file untouched.
            const std::string bytes = packTable(*container, folder);
            std::ofstream out(target, std::ios::binary | std::ios::trunc);
            out << bytes;
            if (!out) throw std::runtime_error("cannot write " + target.string());
        };
        jobs.push_back(std::move(job));
    }
    if (fs::is_directory(root)) {
        // Only subfolders are checked; loose files directly under the root are ignored.
        for (const auto& entry : fs::directory_iterator(root))
            if (entry.is_directory() && !known.contains(entry.path().filename().string()))
                throw PackError(entry.path(), 0,
                                "no table container ziv_" + entry.path().filename().string() + " in the schemas");
    }
    return jobs;
}

}  // namespace pack
