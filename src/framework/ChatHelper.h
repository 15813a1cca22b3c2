#pragma once
// The chat converter: what a player typed becomes at most two RtfJson lines. Sensitive words are masked, the
// emoticon codes of ChatCfg become faces, and the text is fitted into two lines of given widths. The rich-text
// widgets are built from its output by widgets/rich/ChatHelper.h.
//
//   auto [first, second] = framework::ChatHelper::getJsonFromChatTxt("hello /a01", "FFFFFF");

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Rtf.h"

namespace framework::ChatHelper {

inline constexpr double kFirstLineWidth = 480;
inline constexpr double kSecondLineWidth = 440;

// The words that chat masks, as ChatLocalReader loaded them (empty before it loaded them).
[[nodiscard]] const std::vector<std::string>& sensitiveTbl();

// Replaces every occurrence of each sensitive word, one word after the other, by a single "*".
[[nodiscard]] std::string maskSensitiveWords(std::string_view text);

struct ChatLines {
    RtfJson first;   // "" for an empty line
    RtfJson second;  // likewise
};

// The two lines of a chat text. The colour is six hexadecimal digits, or nothing for the default; a true noMask
// leaves sensitive words alone (the GM's lines). A line ends at the first space that comes after its width is
// reached; the second line then ends with "...".
[[nodiscard]] ChatLines getJsonFromChatTxt(std::string_view text, const std::optional<std::string>& color = {},
                                           double firstWidth = kFirstLineWidth, double secondWidth = kSecondLineWidth,
                                           bool noMask = false);

}  // namespace framework::ChatHelper
