/*
 * Packs a text with one zlib call and unpacks it with another, turning a failed length check or a
 * zlib error into an empty result. The packed bytes travel with both lengths, which the unpacking
 * side uses to size its buffer and to verify the outcome.
 */
#include "common/RecordCompression.h"

#include <zlib.h>

namespace common {

std::optional<SCompressStrData> compressRecord(std::string_view text) {
    if (text.size() > kMaxRecordLength) return std::nullopt;
    SCompressStrData record;
    // The worst-case size gives compress2 enough room. It takes length as the capacity and
    // overwrites it with the size written, hence the second resize.
    uLongf length = compressBound(static_cast<uLong>(text.size()));
    record.cs.resize(length);
    const int rc =
        compress2(reinterpret_cast<Bytef*>(record.cs.data()), &length, reinterpret_cast<const Bytef*>(text.data()),
                  static_cast<uLong>(text.size()), Z_BEST_COMPRESSION);
    if (rc != Z_OK) return std::nullopt;
    record.cs.resize(length);
    record.sourceLen = static_cast<std::uint32_t>(text.size());
    record.compressLen = static_cast<std::uint32_t>(length);
    return record;
}

std::optional<std::string> uncompressRecord(const SCompressStrData& record) {
    if (record.sourceLen > kMaxRecordLength) return std::nullopt;
    if (record.compressLen != record.cs.size()) return std::nullopt;
    // No zlib stream of this length inflates beyond what compressBound allows for; a larger claim is a lie.
    if (record.compressLen > compressBound(record.sourceLen)) return std::nullopt;
    std::string text(record.sourceLen, '\0');
    uLongf length = record.sourceLen;
    uLong consumed = record.compressLen;
    const int rc = uncompress2(reinterpret_cast<Bytef*>(text.data()), &length,
                               reinterpret_cast<const Bytef*>(record.cs.data()), &consumed);
    // Z_OK alone is not enough: a stream may end before filling the buffer or before using up its
    // input, so both counts must match exactly.
    if (rc != Z_OK || length != record.sourceLen || consumed != record.compressLen) return std::nullopt;
    return text;
}

}  // namespace common
