// Feeds arbitrary text to the battle record reader as a downloaded record would arrive, then asks it every query
// that a replay asks. Whatever the text holds, reading and querying must never crash or run away.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ReplayQueries.h"
#include "base/Log.h"
#include "base/Run.h"
#include "model/battle/BattlePlayReportData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static base::Run run;  // the reader looks its buff rows and the running wave up through the run's singletons
    static const bool quiet = [] {
        base::log::setLevel("off");
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto record = model::BattlePlayReportData::readRecord(text);
    if (!record) return 0;
    model::BattlePlayReportData reader;
    reader.setSeedData(*record);
    fuzz::askEveryReplayQuery(reader);
    return 0;
}
