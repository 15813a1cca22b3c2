// Feeds arbitrary text to both forms of the literal table reader. Reading must never crash or run away; whatever
// it accepts, the writer writes as text that the reader accepts again, and writing that second reading gives the
// same text once more.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/LiteralReader.h"
#include "base/LiteralTable.h"
#include "base/LiteralWriter.h"
#include "base/Log.h"

namespace {

void checkRoundTrip(const base::literal::Value& value) {
    const base::literal::Table* table = value.table();
    if (table == nullptr) return;
    const std::string once = base::literal::tableText(*table);
    const auto again = base::literal::stringToTable(once);
    if (!again || again->table() == nullptr) std::abort();
    const std::string twice = base::literal::tableText(*again->table());
    const auto third = base::literal::stringToTable(twice);
    if (!third || base::literal::tableText(*third->table()) != twice) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        base::log::setLevel("off");
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = base::literal::stringToTable(text)) checkRoundTrip(*value);
    for (const auto& value : base::literal::stringToValues(text))
        checkRoundTrip(value);
    return 0;
}
