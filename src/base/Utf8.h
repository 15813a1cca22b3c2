#pragma once
// UTF-8 helpers: texts are measured and cut only between characters, never inside one.

#include <cstddef>
#include <string>
#include <string_view>

namespace base::utf8 {

[[nodiscard]] bool isValid(std::string_view text);
// Replaces invalid sequences with U+FFFD.
[[nodiscard]] std::string sanitize(std::string_view text);
// The number of characters (code points).
[[nodiscard]] std::size_t length(std::string_view text);
// The first `count` characters.
[[nodiscard]] std::string head(std::string_view text, std::size_t count);
// The characters from `first` on, at most `count` of them.
[[nodiscard]] std::string slice(std::string_view text, std::size_t first, std::size_t count);
// The longest prefix of at most `maxBytes` bytes that ends between characters.
[[nodiscard]] std::string_view fitBytes(std::string_view text, std::size_t maxBytes);
[[nodiscard]] std::u32string toUtf32(std::string_view text);
[[nodiscard]] std::string fromUtf32(std::u32string_view text);
[[nodiscard]] std::string fromCodePoint(char32_t cp);

}  // namespace base::utf8
