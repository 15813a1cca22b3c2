// Feeds arbitrary bytes to the client as a downloaded record reply would bring them: the two stated lengths and
// the packed bytes, checked, unpacked and read, then every replay query of the reader. Whatever the reply holds,
// the client must refuse it or read it, never crash, run away or allocate what the lengths merely claim.
//
// Input: four bytes of the stated unpacked length, four of the stated packed length (both little-endian, read as
// the signed fields of the reply), then the packed bytes. Seed the corpus with a real record packed by zlib.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "ReplayQueries.h"
#include "base/Log.h"
#include "base/Run.h"
#include "model/battle/BattleManager.h"
#include "protocol/combat.pb.h"

namespace {

std::int32_t readLength(const std::uint8_t* data) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | data[i];
    std::int32_t length = 0;
    std::memcpy(&length, &value, sizeof length);
    return length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static base::Run run;
    static const bool quiet = [] {
        base::log::setLevel("off");
        return true;
    }();
    (void)quiet;
    constexpr std::size_t kHeader = 8;
    if (size < kHeader) return 0;
    pb::combat_record_rsp reply;
    reply.set_type(2);
    reply.set_size_before_zip(readLength(data));
    reply.set_size_after_zip(readLength(data + 4));
    reply.set_bin_content(std::string(reinterpret_cast<const char*>(data + kHeader), size - kHeader));
    const auto record = model::BattleManager::readDownloadedRecord(reply);
    if (!record) return 0;
    model::BattlePlayReportData reader;
    reader.setSeedData(*record);
    fuzz::askEveryReplayQuery(reader);
    return 0;
}
