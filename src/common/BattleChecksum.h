#pragma once
// The checksum of a battle result. The client sends it with the result; the server, which knows the battle's
// seed, computes it again from the reported outcome and losses and refuses a result that does not match.
//
//   const std::string text = common::battleResultText(seed, outcome, deadNums);
//   request.set_checksum(common::battleResultChecksum(text));

#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// The text that the checksum covers: the seed, the outcome and the number of fallen allies, as decimal
// numbers joined by "|".
std::string battleResultText(std::int64_t randSeed, std::int32_t outcome, std::int32_t deadNums);

// 32 lowercase hexadecimal digits: a 128-bit BLAKE2b hash of the text.
std::string battleResultChecksum(std::string_view text);

}  // namespace common
