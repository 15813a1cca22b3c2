// Feeds arbitrary bytes to the frame decoder in pieces whose sizes the input chooses. The decoder must never
// crash, never hold more than one bounded frame, and never deliver a frame that its encoder would not make.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/net/Frame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::uint32_t kBound = 64 * 1024;
    common::net::FrameDecoder decoder(kBound);
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        // The first byte of each round picks how many of the following bytes arrive together.
        const std::size_t piece = std::min<std::size_t>(rest.size() - 1, static_cast<unsigned char>(rest[0]) + 1);
        rest.remove_prefix(1);
        if (!decoder.feed(rest.substr(0, piece))) break;
        rest.remove_prefix(piece);
        while (auto frame = decoder.next()) {
            if (frame->body.size() > kBound) std::abort();
            const std::string again = common::net::encodeFrame(*frame);
            common::net::FrameDecoder check(kBound);
            check.feed(again);
            const auto same = check.next();
            if (!same || !(*same == *frame)) std::abort();
        }
        if (decoder.buffered() > kBound + common::net::kFrameHeaderSize + 256) std::abort();
    }
    return 0;
}
