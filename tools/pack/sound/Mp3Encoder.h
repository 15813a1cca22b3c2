#pragma once
// Encodes synthesised samples to MP3 through LAME, with the tag that tells a decoder how much priming and padding
// to drop, so that the decoded sound starts and ends on the same sample as the input (and a loop stays seamless).

#include <cstdint>
#include <vector>

namespace pack::sound {

// `samples`: mono at the synthesiser's rate, from -1 to 1.
std::vector<std::uint8_t> encodeMp3(const std::vector<float>& samples);

}  // namespace pack::sound
