/*
 * Formats printf-style patterns in one pass from left to right. formatChecked copies plain text,
 * parses each directive into a Directive and hands it to renderValue with the next argument;
 * renderValue converts by the argument's stored type first and the conversion letter second, then
 * pads. Disagreements never stop the pass: they clear the outcome's matched flag, which formatArgs
 * turns into one warning.
 */
#include "base/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "base/Log.h"

namespace base {

namespace {

// Precision stays empty when the directive has no dot, so the default of 6 decimals applies; "%.f"
// stores 0 and prints none.
struct Directive {
    bool leftAlign = false;
    bool zeroPad = false;
    bool plus = false;
    int width = 0;
    std::optional<int> precision;
    char conversion = 0;
};

// Width is counted in bytes, so a text with multi-byte characters gets fewer fill characters than
// its visible length suggests.
std::string pad(std::string body, const Directive& d) {
    if (static_cast<int>(body.size()) >= d.width) return body;
    const std::size_t fill = static_cast<std::size_t>(d.width) - body.size();
    if (d.leftAlign) return body + std::string(fill, ' ');
    if (d.zeroPad && d.conversion != 's') {
        // Zeros go behind the sign: -5 under "%04d" becomes "-005", not "00-5". Left alignment was
        // tested earlier and wins over zero padding.
        std::size_t signAt = (!body.empty() && (body[0] == '-' || body[0] == '+')) ? 1 : 0;
        return body.insert(signAt, std::string(fill, '0'));
    }
    return std::string(fill, ' ') + body;
}

// Only ever clears matched, so a mismatch found by an earlier directive survives later ones that
// fit.
std::string renderValue(const FormatArg& arg, const Directive& d, bool& matched) {
    const char c = d.conversion;
    const bool wantsInt = c == 'd' || c == 'i' || c == 'u' || c == 'x' || c == 'X' || c == 'c';
    const bool wantsFloat = c == 'f' || c == 'F' || c == 'g' || c == 'G' || c == 'e' || c == 'E';
    std::string body;
    if (const auto* i = std::get_if<std::int64_t>(&arg)) {
        if (wantsFloat) {
            body = fmt::format("{:.{}f}", static_cast<double>(*i), d.precision.value_or(6));
        } else if (c == 'x') {
            body = fmt::format("{:x}", *i);
        } else if (c == 'X') {
            body = fmt::format("{:X}", *i);
        } else {
            if (!wantsInt && c != 's') matched = false;
            body = (d.plus && *i >= 0 ? "+" : "") + std::to_string(*i);
        }
    } else if (const auto* f = std::get_if<double>(&arg)) {
        if (wantsInt) {
            // The cast drops the fraction toward zero: 2.9 under "%d" prints "2", and this does
            // not count as a mismatch.
            body = std::to_string(static_cast<std::int64_t>(*f));
        } else if (c == 'g' || c == 'G') {
            body = fmt::format("{:g}", *f);
        } else if (c == 's') {
            body = fmt::format("{}", *f);
        } else {
            body = fmt::format("{:.{}f}", *f, d.precision.value_or(6));
        }
        if (d.plus && *f >= 0) body.insert(0, "+");
    } else {
        const auto& s = std::get<std::string>(arg);
        if (c != 's') matched = false;
        body = (c == 's' && d.precision) ? s.substr(0, static_cast<std::size_t>(*d.precision)) : s;
    }
    return pad(std::move(body), d);
}

}  // namespace

FormatOutcome formatChecked(std::string_view pattern, std::span<const FormatArg> args) {
    FormatOutcome out;
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char ch = pattern[i];
        if (ch != '%') {
            out.text.push_back(ch);
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            out.text.push_back('%');
            i += 2;
            continue;
        }
        // Parse %[flags][width][.precision][length]conversion.
        const std::size_t start = i++;
        Directive d;
        while (i < pattern.size() &&
               (pattern[i] == '-' || pattern[i] == '0' || pattern[i] == '+' || pattern[i] == ' ')) {
            d.leftAlign |= pattern[i] == '-';
            d.zeroPad |= pattern[i] == '0';
            d.plus |= pattern[i] == '+';
            ++i;
        }
        while (i < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[i]))) {
            // The cap is applied after each digit, which keeps the int from overflowing and bounds
            // the padding: "999" goes 9, 99, 256.
            d.width = std::min(d.width * 10 + (pattern[i++] - '0'), 256);
        }
        if (i < pattern.size() && pattern[i] == '.') {
            ++i;
            int p = 0;
            while (i < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[i]))) {
                p = std::min(p * 10 + (pattern[i++] - '0'), 64);
            }
            d.precision = p;
        }
        while (i < pattern.size() && (pattern[i] == 'l' || pattern[i] == 'h' || pattern[i] == 'z'))
            ++i;
        // No argument is used up here, and i stays on the character that did not fit, so the main
        // loop reads it afresh. In "5% off" the blank is taken as a flag and "o" fails, so "% " is
        // copied and "off" follows as plain text.
        if (i >= pattern.size() || std::string_view("diuxXcsfFgGeE").find(pattern[i]) == std::string_view::npos) {
            // Not a directive: keep the text as written.
            out.text.append(pattern.substr(start, i - start));
            out.matched = false;
            continue;
        }
        d.conversion = pattern[i++];
        // The index is already past the conversion letter, so the whole directive is copied as
        // written.
        if (next >= args.size()) {
            out.text.append(pattern.substr(start, i - start));
            out.matched = false;
            continue;
        }
        out.text += renderValue(args[next++], d, out.matched);
    }
    // Arguments left over after the last directive also count as a mismatch.
    if (next < args.size()) out.matched = false;
    return out;
}

std::string formatArgs(std::string_view pattern, std::span<const FormatArg> args) {
    FormatOutcome out = formatChecked(pattern, args);
    if (!out.matched) {
        log::warn("format text \"{}\" does not match its {} argument(s)", pattern, args.size());
    }
    return std::move(out.text);
}

}  // namespace base
