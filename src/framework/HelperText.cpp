/*
 * Measures and cuts text, and converts numbers and code points to text. The measuring functions
 * share one walk, in which a byte above 128 opens a wide unit of three bytes and any other byte is
 * a narrow unit. The cutting functions, separate and insertnl, stretch that unit to the next UTF-8
 * character boundary. The remaining functions stand apart from this model and from its widths.
 */
#include "framework/HelperText.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/text/Typesetter.h"
#include "framework/ChatLocalReader.h"
#include "framework/Utils.h"

namespace framework::Helper {
namespace {

constexpr unsigned char kWideLead = 128;  // a byte above this starts a wide character
constexpr std::size_t kWideBytes = 3;

struct Unit {
    std::size_t end = 0;  // one past the unit's last byte
    bool wide = false;
};

bool isWideLead(char c) {
    return static_cast<unsigned char>(c) > kWideLead;
}
bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// The unit of the font model that starts at `pos`, cut short at the end of the text.
Unit modelUnit(std::string_view text, std::size_t pos) {
    if (isWideLead(text[pos])) return {std::min(pos + kWideBytes, text.size()), true};
    return {pos + 1, false};
}

// The same unit, moved on to the next character boundary so that a piece never ends inside a character.
Unit pieceUnit(std::string_view text, std::size_t pos) {
    Unit unit = modelUnit(text, pos);
    // A four-byte character has its last byte outside the three-byte unit, and this loop takes it
    // in. The measuring walk starts a new unit at that byte instead, so counts and pieces can
    // differ on such text.
    while (unit.end < text.size() && isContinuation(text[unit.end]))
        ++unit.end;
    return unit;
}

int widthOf(const Unit& unit) {
    return unit.wide ? kWideCharWidth : kNarrowCharWidth;
}

template <class F>
void forEachModelUnit(std::string_view text, F&& visit) {
    for (std::size_t pos = 0; pos < text.size();) {
        const Unit unit = modelUnit(text, pos);
        visit(unit);
        pos = unit.end;
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::vector<std::string> separate(std::string_view text) {
    std::vector<std::string> pieces;
    for (std::size_t pos = 0; pos < text.size();) {
        const Unit unit = pieceUnit(text, pos);
        pieces.emplace_back(text.substr(pos, unit.end - pos));
        pos = unit.end;
    }
    return pieces;
}

int numEnCnElem(std::string_view text) {
    int count = 0;
    forEachModelUnit(text, [&](const Unit&) { ++count; });
    return count;
}

int lenEnCn(std::string_view text) {
    int length = 0;
    // Wide units count double: "a" followed by one three-byte character gives 3 here and 2 in
    // numEnCnElem.
    forEachModelUnit(text, [&](const Unit& unit) { length += unit.wide ? 2 : 1; });
    return length;
}

int coutStrWidth(std::string_view text) {
    int width = 0;
    forEachModelUnit(text, [&](const Unit& unit) { width += widthOf(unit); });
    return width;
}

int nlCount(std::string_view text) {
    int count = 0;
    for (char c : text)
        count += c == '\n' ? 1 : 0;
    return count;
}

StrSize makeStrSize(std::string_view text, double width) {
    // The added 1 means that a text exactly as wide as the box takes two lines: 100 in a width of
    // 100 gives ceil(1.01) = 2. The width must be above zero, as it is the divisor.
    const double lines = std::max(1.0, std::ceil((1.0 + coutStrWidth(text)) / width));
    return {width, lines * kLineHeight};
}

std::string insertnl(std::string_view text, int n, std::optional<int> maxUnits, std::string_view sep) {
    // A break comes once the line exceeds n - 1 wide characters, so a line of wide characters
    // holds n of them: with n = 5 the fifth passes the limit and the separator follows it.
    const int limit = (n - 1) * kWideCharWidth;
    int lineWidth = 0;
    int totalWidth = 0;
    std::string result;
    for (std::size_t pos = 0; pos < text.size();) {
        const Unit unit = pieceUnit(text, pos);
        const int width = widthOf(unit);
        lineWidth += width;
        totalWidth += width;
        result.append(text.substr(pos, unit.end - pos));
        // Tested after the unit is appended, so the unit that reaches the limit is kept: with
        // maxUnits 3, the dots follow the third wide character.
        if (maxUnits && totalWidth >= *maxUnits * kWideCharWidth) return result + "...";
        // Lines break only after a wide character or a space, so a long run of narrow characters
        // without spaces goes past the limit uncut. This must be read before pos moves on.
        const bool breaks = unit.wide || text[pos] == ' ';
        pos = unit.end;
        // pos already stands behind the unit, so this last condition keeps a separator from ending
        // the text.
        if (breaks && lineWidth > limit && pos < text.size()) {
            lineWidth = 0;
            result.append(sep);
        }
    }
    return result;
}

std::string utf8(std::string_view hex) {
    if (hex.empty()) throw std::invalid_argument("not a hexadecimal code point");
    std::uint64_t cp = 0;
    for (char c : hex) {
        const int digit = hexValue(c);
        if (digit < 0) throw std::invalid_argument("not a hexadecimal code point");
        cp = cp * 16 + static_cast<std::uint64_t>(digit);
        // Checking at every digit keeps cp below 2^31, so the multiplication cannot overflow
        // however long the input is.
        if (cp >= 0x80000000) throw std::out_of_range("utf-8 sequence out of range");
    }
    if (cp < 0x80) return std::string(1, static_cast<char>(cp));
    // The long form: each extra byte carries six bits, and the lead byte's marker grows by one bit per byte.
    constexpr std::uint64_t kLimits[] = {0x800, 0x10000, 0x200000, 0x4000000, 0x80000000};
    std::size_t extra = 0;
    // Counts the limits that cp has reached: 0x20AC passes 0x800 but not 0x10000, so extra is 1
    // and the sequence has 3 bytes.
    while (extra < std::size(kLimits) && cp >= kLimits[extra])
        ++extra;
    if (extra == std::size(kLimits)) throw std::out_of_range("utf-8 sequence out of range");
    const std::size_t count = extra + 2;
    std::string bytes(count, '\0');
    // Fills the trailing bytes from the last to the second, taking the low six bits each time:
    // 0x20AC gives 0xAC, then 0x82, and leaves 2 for the lead byte.
    for (std::size_t i = count - 1; i > 0; --i) {
        bytes[i] = static_cast<char>(0x80U | (cp & 0x3FU));
        cp >>= 6U;
    }
    // The shift leaves as many leading one bits as there are bytes: for 3 it gives 0xE0, and
    // joined with the remaining 2 the lead is 0xE2.
    const unsigned lead = (0xFF00U >> count) & 0xFFU;
    bytes[0] = static_cast<char>(lead | cp);
    return bytes;
}

std::string muliStrConvUtf8(std::string_view text) {
    constexpr std::size_t kDigits = 4;
    std::string result;
    for (std::size_t pos = 0; pos < text.size();) {
        if (text[pos] != '|') {
            result.push_back(text[pos++]);
            continue;
        }
        // With fewer than four characters after the bar there can be no code, so the rest is
        // copied with its bar: "ab|4e" stays as it is.
        if (text.size() - pos - 1 < kDigits) {
            result.append(text.substr(pos));
            break;
        }
        const std::string_view digits = text.substr(pos + 1, kDigits);
        bool allHex = true;
        for (char c : digits)
            allHex = allHex && hexValue(c) >= 0;
        // The digits are checked beforehand, so utf8 does not throw here. "|4e2d" becomes the
        // bytes E4 B8 AD.
        if (allHex) {
            result.append(utf8(digits));
            pos += 1 + kDigits;
        } else {
            ++pos;  // the bar goes, the four characters are read on as they are
        }
    }
    return result;
}

std::optional<std::string> converNumToChinese(int n) {
    // Guards the table index below, which is valid here for single digits only.
    if (n < 0 || n > 9) return std::nullopt;
    return std::string(Utils::CHINESE_MAP[static_cast<std::size_t>(n)]);
}

std::string getChNumStr(std::int64_t n) {
    constexpr std::int64_t kShortFrom = 100000;
    constexpr std::int64_t kTenThousand = 10000;
    if (n < kShortFrom) return std::to_string(n);
    // The division comes first and drops the remainder, so the result moves in steps of ten
    // thousand: 123456 gives 12, then "120k". Negative numbers took the branch above and are
    // written in full.
    return std::to_string(n / kTenThousand * 10) + "k";
}

std::string joinNativeArgs(std::initializer_list<std::string_view> args) {
    std::string joined;
    bool first = true;
    for (std::string_view arg : args) {
        // The separator goes between arguments only, and an empty argument keeps its place: "a",
        // "" and "b" give "a#%##%#b".
        if (!first) joined.append("#%#");
        joined.append(arg);
        first = false;
    }
    return joined;
}

bool hasSensitiveWord(std::string_view text) {
    auto& reader = ChatLocalReader::getInstance();
    reader.loadInProxy();
    // The search is for exact bytes, so letter case matters and a word is also found inside a
    // longer one.
    for (const auto& word : reader.sensitiveTbl())
        if (text.find(word) != std::string_view::npos) return true;
    return false;
}

bool hasUndrawableChar(std::string_view text) {
    return !engine::text::Typesetter::getInstance().draws(text);
}

std::string getRtfTxt(const RtfElementList& elements) {
    // Elements that are not RtfText add nothing, not even a space, so the texts around them run
    // together.
    std::string joined;
    for (const auto& element : elements)
        if (const auto* text = std::get_if<RtfText>(&element)) joined += text->txt;
    return joined;
}

}  // namespace framework::Helper
