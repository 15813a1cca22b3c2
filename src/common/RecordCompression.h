#pragma once
// The compression of battle records, which travel zlib-compressed inside the record messages together with both
// lengths. A record read from the wire is checked before anything is allocated: its stated lengths must be
// within the bound and agree with the bytes that came.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// The largest record text that is packed or unpacked.
inline constexpr std::uint32_t kMaxRecordLength = 16u * 1024u * 1024u;

// A compressed record: the compressed bytes and the lengths before and after compression.
struct SCompressStrData {
    std::string cs;
    std::uint32_t sourceLen = 0;
    std::uint32_t compressLen = 0;
};

// Packs a record text; nothing when the text exceeds kMaxRecordLength.
std::optional<SCompressStrData> compressRecord(std::string_view text);

// The record text again; nothing when the lengths are out of bounds or disagree, or the bytes are damaged.
std::optional<std::string> uncompressRecord(const SCompressStrData& record);

}  // namespace common
