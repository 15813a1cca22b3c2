#pragma once
// The text helpers that windows use to size, wrap and count texts. They share one simple model of the game's
// fonts, which name limits and window layouts rest on: a byte above 128 starts a wide character of three bytes,
// 22 units wide and counted as 2; any other byte is a narrow character, 12 units wide and counted as 1; a line is
// 22 units high. The model is kept as it is even where real UTF-8 differs, but the functions that hand back
// pieces of a text never cut inside a UTF-8 character and never read past the end.
//
//   Helper::coutStrWidth("勇者abc")    // 2 * 22 + 3 * 12 = 80
//   Helper::insertnl(text, 10)          // line breaks after wide characters and spaces past 9 * 22 units

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Rtf.h"

namespace framework::Helper {

inline constexpr int kWideCharWidth = 22;
inline constexpr int kNarrowCharWidth = 12;
inline constexpr int kLineHeight = 22;

// The characters of the text by the model.
[[nodiscard]] std::vector<std::string> separate(std::string_view text);
// The number of characters by the model.
[[nodiscard]] int numEnCnElem(std::string_view text);
// The display length: 2 for each wide character, 1 for each other byte.
[[nodiscard]] int lenEnCn(std::string_view text);
// The width in units.
[[nodiscard]] int coutStrWidth(std::string_view text);
// The number of line feeds.
[[nodiscard]] int nlCount(std::string_view text);

struct StrSize {
    double width = 0;
    double height = 0;
};
// The box of the text wrapped in `width`: at least one line, then one line for every `width` units of text.
[[nodiscard]] StrSize makeStrSize(std::string_view text, double width);

// The text with `sep` inserted after each wide character or space that takes the line past (n - 1) * 22 units.
// A run of narrow characters is never broken. With maxUnits, the text stops with "..." once it is
// maxUnits * 22 units wide.
[[nodiscard]] std::string insertnl(std::string_view text, int n, std::optional<int> maxUnits = std::nullopt,
                                   std::string_view sep = "\n");

// The UTF-8 bytes of the code point written in hexadecimal ("4E2D"), in the long form that reaches 2^31.
// Throws std::out_of_range("utf-8 sequence out of range") above that, std::invalid_argument for a text that is
// no hexadecimal number.
[[nodiscard]] std::string utf8(std::string_view hex);
// Replaces each "|" followed by four hexadecimal digits with that character ("|4E2D" -> "中"); a "|" followed by
// four other characters is dropped, a "|" near the end stays.
[[nodiscard]] std::string muliStrConvUtf8(std::string_view text);

// Loads the sensitive words when they are not yet loaded (ChatLocalReader) and tells whether any of them occurs
// in the text, matched as plain text. Player, guild and team-sprite names holding one are refused.
[[nodiscard]] bool hasSensitiveWord(std::string_view text);
// Whether a character of the text has no glyph in any of the game's typefaces (an emoji, a private-use sign):
// a name holding one would show as empty boxes wherever it is drawn, so the naming refuses it.
[[nodiscard]] bool hasUndrawableChar(std::string_view text);

// The texts of the text elements, joined in order.
[[nodiscard]] std::string getRtfTxt(const RtfElementList& elements);

// The digit word of 0 to 9 ("Seven"); nothing for other numbers.
[[nodiscard]] std::optional<std::string> converNumToChinese(int n);
// A count as shown in tight places: below 100000 the digits, else the whole ten-thousands in thousands
// (123456 gives "120k").
[[nodiscard]] std::string getChNumStr(std::int64_t n);

// The arguments of a settings call to the native side, joined by "#%#".
[[nodiscard]] std::string joinNativeArgs(std::initializer_list<std::string_view> args);

}  // namespace framework::Helper
