/*
 * Feeds the samples to a LAME encoder in chunks, gathers the bytes it returns, and finishes with a
 * tag written over the start of the output. The order is fixed: settings, then lame_init_params,
 * then the chunks, then the flush, and the tag last, since it describes the finished stream. A
 * failing step throws std::runtime_error, and the unique_ptr closes the encoder on that path too.
 */
#include "pack/sound/Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "pack/sound/Synth.h"

namespace pack::sound {

namespace {
constexpr int kBitRate = 128;    // kbit/s: transparent for these sounds
constexpr int kQuality = 2;      // LAME's scale, 0 best to 9 fastest
constexpr int kChunk = 1 << 14;  // samples handed to the encoder at once
}  // namespace

std::vector<std::uint8_t> encodeMp3(const std::vector<float>& samples) {
    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
    if (!lame) throw std::runtime_error("cannot start the MP3 encoder");
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), kBitRate);
    lame_set_quality(lame.get(), kQuality);
    lame_set_bWriteVbrTag(lame.get(), 1);
    // An ID3 tag put first would displace the frame that the copy at the end overwrites.
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("the MP3 encoder refused its settings");

    std::vector<std::uint8_t> out;
    // For a full chunk this is 1.25 * 16384 + 7200 = 27680 bytes, LAME's worst case; the flush and
    // the tag reuse it.
    std::vector<unsigned char> buffer(static_cast<std::size_t>(1.25 * kChunk + 7200));
    for (std::size_t at = 0; at < samples.size(); at += kChunk) {
        const int n = static_cast<int>(std::min<std::size_t>(kChunk, samples.size() - at));
        const int written = lame_encode_buffer_ieee_float(lame.get(), samples.data() + at, samples.data() + at, n,
                                                          buffer.data(), static_cast<int>(buffer.size()));
        if (written < 0) throw std::runtime_error("the MP3 encoder failed");
        out.insert(out.end(), buffer.begin(), buffer.begin() + written);
    }
    const int flushed = lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
    if (flushed < 0) throw std::runtime_error("the MP3 encoder failed to finish");
    out.insert(out.end(), buffer.begin(), buffer.begin() + flushed);

    // The encoder left room for its tag in the first frame; the tag is known only now.
    const std::size_t tagSize = lame_get_lametag_frame(lame.get(), buffer.data(), buffer.size());
    if (tagSize == 0 || tagSize > out.size()) throw std::runtime_error("the MP3 encoder wrote no gapless tag");
    // Overwrites bytes already in place, so the audio frames behind them do not shift.
    std::copy_n(buffer.begin(), tagSize, out.begin());
    return out;
}

}  // namespace pack::sound
