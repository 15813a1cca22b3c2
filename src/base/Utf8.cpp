/*
 * Measures, cuts and converts UTF-8 text by code point. Functions that step through characters
 * work on a sanitized copy, because the library's checked iteration throws on invalid input. Their
 * counts and results therefore include a U+FFFD wherever a bad sequence stood.
 */
#include "base/Utf8.h"

#include <utf8.h>

namespace base::utf8 {

bool isValid(std::string_view text) {
    return ::utf8::is_valid(text.begin(), text.end());
}

std::string sanitize(std::string_view text) {
    std::string out;
    ::utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

std::size_t length(std::string_view text) {
    const std::string clean = sanitize(text);
    return static_cast<std::size_t>(::utf8::distance(clean.begin(), clean.end()));
}

std::string slice(std::string_view text, std::size_t first, std::size_t count) {
    const std::string clean = sanitize(text);
    auto it = clean.begin();
    std::size_t skipped = 0;
    // Both loops stop at the end of the text, so a first beyond it gives an empty string and a
    // large count gives the rest. For "añb", first 1 and count 1 give "ñ", which is two bytes.
    while (it != clean.end() && skipped < first) {
        ::utf8::next(it, clean.end());
        ++skipped;
    }
    auto end = it;
    std::size_t taken = 0;
    while (end != clean.end() && taken < count) {
        ::utf8::next(end, clean.end());
        ++taken;
    }
    return std::string(it, end);
}

std::string head(std::string_view text, std::size_t count) {
    return slice(text, 0, count);
}

// The result is a view into the caller's text, which must outlive it, and nothing is sanitized
// here. With "aé" (61 C3 A9) and 2 bytes, text[2] is a continuation byte, so cut steps back to 1
// and "a" remains.
std::string_view fitBytes(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t cut = maxBytes;
    // Step back over continuation bytes (10xxxxxx) to the start of the character that would be split.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut);
}

std::u32string toUtf32(std::string_view text) {
    const std::string clean = sanitize(text);
    std::u32string out;
    ::utf8::utf8to32(clean.begin(), clean.end(), std::back_inserter(out));
    return out;
}

std::string fromUtf32(std::u32string_view text) {
    std::string out;
    for (char32_t cp : text)
        out += fromCodePoint(cp);
    return out;
}

std::string fromCodePoint(char32_t cp) {
    std::string out;
    // Surrogates and values above U+10FFFF have no UTF-8 form and append() would throw on them, so
    // they become U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    ::utf8::append(static_cast<std::uint32_t>(cp), std::back_inserter(out));
    return out;
}

}  // namespace base::utf8
