/*
 * Turns packets into wire bytes and cuts an arriving byte stream back into packets. encodeFrame
 * lays the header down in wire order and checksums it before adding the body. On the receiving
 * side feed appends bytes and judges the first unread header, and next hands out one frame per
 * call by moving _start forward; the consumed bytes are erased by the following feed. An error
 * stays in _error, empties the buffer and makes both calls refuse from then on, so a caller drains
 * next until it gives nothing and then looks at broken().
 */
#include "common/net/Frame.h"

#include <zlib.h>

#include <array>

namespace common::net {

namespace {

constexpr unsigned char kMagic0 = 0x54;  // 'T'
constexpr unsigned char kMagic1 = 0x53;  // 'S'
constexpr std::uint8_t kFlagResend = 0x01;
constexpr std::size_t kChecksumOffset = 32;

// Most significant byte first: a 4-byte value goes out with shifts 24, 16, 8 and 0. The shift is a
// signed int because the loop ends when it drops below 0.
template <class T>
void put(std::string& out, T value) {
    for (int shift = (sizeof(T) - 1) * 8; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xff));
    }
}

template <class T>
T get(const char* in) {
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        // Without the cast to unsigned char, a byte of 0x80 or more could be sign-extended and
        // overwrite the bits gathered so far.
        value = static_cast<T>((value << 8) | static_cast<unsigned char>(in[i]));
    }
    return value;
}

// Covers the 32 header bytes in front of the checksum field and then the body, so encodeFrame can
// call it before that field exists and next can repeat it on the received bytes.
std::uint32_t checksum(const char* header, std::string_view body) {
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(header), static_cast<uInt>(kChecksumOffset));
    // zlib takes lengths as uInt; bodies are bounded far below that.
    crc = crc32(crc, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return static_cast<std::uint32_t>(crc);
}

}  // namespace

std::string encodeFrame(const Frame& frame) {
    std::string out;
    out.reserve(kFrameHeaderSize + frame.body.size());
    out.push_back(static_cast<char>(kMagic0));
    out.push_back(static_cast<char>(kMagic1));
    out.push_back(static_cast<char>(kFrameVersion));
    out.push_back(static_cast<char>(frame.resend ? kFlagResend : 0));
    put<std::uint32_t>(out, static_cast<std::uint32_t>(frame.body.size()));
    put<std::uint32_t>(out, frame.command);
    put<std::uint32_t>(out, frame.request);
    put<std::uint64_t>(out, frame.account);
    put<std::uint64_t>(out, frame.session);
    // The header has to be exactly 32 bytes long here (4 + 3 x 4 + 2 x 8), and the checksum is
    // computed before put appends to the same string.
    put<std::uint32_t>(out, checksum(out.data(), frame.body));
    out += frame.body;
    return out;
}

std::string_view describe(FrameError error) {
    switch (error) {
        case FrameError::None:
            return "no error";
        case FrameError::BadMagic:
            return "the peer does not speak the game's protocol";
        case FrameError::BadVersion:
            return "the peer speaks another version of the protocol";
        case FrameError::BadFlags:
            return "the peer sent a frame with unknown flags";
        case FrameError::TooLarge:
            return "the peer sent a packet larger than allowed";
        case FrameError::BadChecksum:
            return "the peer sent a damaged packet";
    }
    return "unknown frame error";
}

bool FrameDecoder::feed(std::string_view bytes) {
    if (broken()) return false;
    // Drop what was read before appending, so the buffer stays within one frame and a piece.
    if (_start > 0) {
        _buffer.erase(0, _start);
        _start = 0;
    }
    _buffer.append(bytes);
    return checkHeader();
}

bool FrameDecoder::checkHeader() {
    const std::size_t have = _buffer.size() - _start;
    const char* p = _buffer.data() + _start;
    // Judge each header field as soon as its bytes are in, so that garbage is refused before it is buffered.
    if (have >= 1 && static_cast<unsigned char>(p[0]) != kMagic0) _error = FrameError::BadMagic;
    if (have >= 2 && static_cast<unsigned char>(p[1]) != kMagic1) _error = FrameError::BadMagic;
    if (!broken() && have >= 3 && static_cast<std::uint8_t>(p[2]) != kFrameVersion) _error = FrameError::BadVersion;
    if (!broken() && have >= 4 && (static_cast<std::uint8_t>(p[3]) & ~kFlagResend) != 0) _error = FrameError::BadFlags;
    // The length is judged from the eighth byte on, so next waits only for bodies within _maxBody.
    if (!broken() && have >= 8 && get<std::uint32_t>(p + 4) > _maxBody) _error = FrameError::TooLarge;
    if (broken()) {
        _buffer.clear();
        _start = 0;
        return false;
    }
    return true;
}

std::optional<Frame> FrameDecoder::next() {
    if (broken()) return std::nullopt;
    const std::size_t have = _buffer.size() - _start;
    if (have < kFrameHeaderSize) return std::nullopt;
    const char* p = _buffer.data() + _start;
    const std::uint32_t length = get<std::uint32_t>(p + 4);
    // Nothing is consumed while the body is incomplete; a later call reads the same header again.
    if (have < kFrameHeaderSize + length) return std::nullopt;

    const std::string_view body(p + kFrameHeaderSize, length);
    if (checksum(p, body) != get<std::uint32_t>(p + kChecksumOffset)) {
        _error = FrameError::BadChecksum;
        _buffer.clear();
        _start = 0;
        return std::nullopt;
    }
    Frame frame;
    frame.resend = (static_cast<std::uint8_t>(p[3]) & kFlagResend) != 0;
    frame.command = get<std::uint32_t>(p + 8);
    frame.request = get<std::uint32_t>(p + 12);
    frame.account = get<std::uint64_t>(p + 16);
    frame.session = get<std::uint64_t>(p + 24);
    // The body is copied out before checkHeader runs, since that may clear the buffer which p and
    // body point into.
    frame.body.assign(body);
    _start += kFrameHeaderSize + length;
    // The header of the frame after this one may already be here: judge it now.
    checkHeader();
    // This frame passed its checksum, so it is returned even if checkHeader has just broken the
    // decoder over the bytes behind it.
    return frame;
}

}  // namespace common::net
