// The bridge's battle data services: masked values, the battle result's checksum and record compression.

#include "bridge/Global.h"

#include "base/Log.h"
#include "common/BattleChecksum.h"
#include "common/Masking.h"

namespace bridge {

std::string Global::simpleEncrypt(double number, std::int64_t mask) const {
    return common::maskValue(number, mask);
}

double Global::simpleDecrypt(std::string_view text, std::int64_t mask) const {
    if (text.empty()) return 0;  // a value that was never set
    // The condition tests whether a value came back, not the number itself, so a masked 0 returns
    // here without an error in the log.
    if (const auto value = common::unmaskValue(text, mask)) return *value;
    // Malformed text gives the same 0 as empty text, so a caller cannot tell the two apart; the
    // log is the only sign.
    base::log::error("Bridge >> \"{}\" is not a masked value; it reads as 0", text);
    return 0;
}

std::string Global::encryptBattleResult(std::string_view text) const {
    return common::battleResultChecksum(text);
}

bool Global::compressStr(std::string_view text, common::SCompressStrData& record) const {
    auto packed = common::compressRecord(text);
    if (!packed) {
        base::log::error("Bridge >> a battle record of {} bytes is too long to pack", text.size());
        return false;
    }
    // The caller's record is written only once packing has succeeded, so on false it still holds
    // what it held before.
    record = std::move(*packed);
    return true;
}

std::optional<std::string> Global::uncompressStr(const common::SCompressStrData& record) const {
    auto text = common::uncompressRecord(record);
    if (!text) {
        // The stated lengths come from the record itself, not from measuring its data. The empty
        // result then goes to the caller.
        base::log::error("Bridge >> a battle record (stated {} bytes from {}) could not be unpacked", record.sourceLen,
                         record.compressLen);
    }
    return text;
}

}  // namespace bridge
