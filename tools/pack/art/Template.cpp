/*
 * Fills the {{...}} holes of a template from named values. parseAssignments reads key=value text,
 * both for the defaults comment inside a template and for palettes and recipe lines. expand then
 * replaces each hole: one that is exactly a key gets that key's text, and anything else is worked
 * out as arithmetic over numeric keys. The parsing helpers throw std::invalid_argument without a
 * place, and the callers that know the file and line add them.
 */
#include "pack/art/Template.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "pack/SourceText.h"
#include "pack/Stage.h"

namespace art {

namespace {

// A small recursive-descent reader of + - * / and parentheses over numbers and numeric keys.
class Arithmetic {
public:
    // Keeps a view and a reference, not copies, so the text and the variables must outlive the
    // reader.
    Arithmetic(std::string_view text, const Variables& variables) : _text(text), _variables(variables) {}

    double evaluate() {
        const double value = sum();
        skipSpace();
        // Whatever the grammar did not use is an error: "2 3" reads 2 and then stops at the 3.
        if (_at != _text.size()) throw std::invalid_argument("unexpected '" + std::string(_text.substr(_at)) + "'");
        return value;
    }

private:
    // Looping instead of recursing on the right makes the operators group from the left: 10 - 4 -
    // 3 is 3, not 9. product does the same for * and /, and binds tighter because sum calls it for
    // each term.
    double sum() {
        double value = product();
        for (;;) {
            skipSpace();
            if (accept('+'))
                value += product();
            else if (accept('-'))
                value -= product();
            else
                return value;
        }
    }
    double product() {
        double value = factor();
        for (;;) {
            skipSpace();
            if (accept('*')) {
                value *= factor();
            } else if (accept('/')) {
                const double divisor = factor();
                // Without this test the result would be an infinity or a NaN, which would end up
                // as text in the SVG.
                if (divisor == 0) throw std::invalid_argument("division by zero");
                value /= divisor;
            } else {
                return value;
            }
        }
    }
    double factor() {
        skipSpace();
        // The sign belongs to the factor, so 2 * -3 is allowed, as is a doubled minus.
        if (accept('-')) return -factor();
        if (accept('(')) {
            const double value = sum();
            skipSpace();
            if (!accept(')')) throw std::invalid_argument("missing ')'");
            return value;
        }
        // This takes any run of digits and dots; number then rejects one like 1.2.3. It must come
        // before the key branch, which would also accept digits.
        if (_at < _text.size() && (std::isdigit(static_cast<unsigned char>(_text[_at])) || _text[_at] == '.'))
            return number(readWhile([](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; }));
        // A minus ends the name, so a-b subtracts b from a, and a key spelled with a hyphen cannot
        // be used in arithmetic.
        const auto name = readWhile([](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
        if (name.empty()) throw std::invalid_argument("expected a number or a key");
        const auto it = _variables.find(name);
        if (it == _variables.end()) throw std::invalid_argument("unknown key '" + std::string(name) + "'");
        // The value must be a plain number, though it may carry a minus sign; a value that is
        // itself an expression is not evaluated.
        return number(it->second);
    }
    static double number(std::string_view text) {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops quietly at the first character it cannot use, so the end is checked as
        // well: "12px" would otherwise pass as 12.
        if (error != std::errc() || end != text.data() + text.size())
            throw std::invalid_argument("'" + std::string(text) + "' is not a number");
        return value;
    }
    template <typename Pred>
    std::string_view readWhile(Pred pred) {
        const auto start = _at;
        while (_at < _text.size() && pred(_text[_at]))
            ++_at;
        return _text.substr(start, _at - start);
    }
    bool accept(char c) {
        if (_at < _text.size() && _text[_at] == c) {
            ++_at;
            return true;
        }
        return false;
    }
    void skipSpace() {
        while (_at < _text.size() && std::isspace(static_cast<unsigned char>(_text[_at])))
            ++_at;
    }

    std::string_view _text;
    const Variables& _variables;
    std::size_t _at = 0;
};

std::string formatNumber(double value) {
    // Whole numbers, and results a rounding error away from one, are written without a decimal
    // point.
    if (std::abs(value - std::round(value)) < 1e-9) return std::to_string(static_cast<long long>(std::round(value)));
    std::ostringstream out;
    out.precision(4);
    out << std::fixed << value;
    std::string text = out.str();
    // The four fixed decimals guarantee a point, which stops this loop before it eats zeros of the
    // whole part: 2.5000 becomes 2.5, and 2.00001 goes through 2.0000 and "2." to 2.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

}  // namespace

// Line breaks count as spaces, so the defaults may run over several lines. A repeated key keeps
// its last value.
Variables parseAssignments(std::string_view words) {
    Variables result;
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t at = 0;
    while (true) {
        while (at < words.size() && isSpace(words[at]))
            ++at;
        if (at == words.size()) break;
        std::size_t end = at;
        while (end < words.size() && !isSpace(words[end]) && words[end] != '=')
            ++end;
        // Catches a word without "=", one where a space comes before it, and one with nothing in
        // front of it, such as "=4".
        if (end == words.size() || words[end] != '=' || end == at) {
            // Runs on to the end of the word so that the message quotes all of it.
            while (end < words.size() && !isSpace(words[end]))
                ++end;
            throw std::invalid_argument("'" + std::string(words.substr(at, end - at)) + "' is not key=value");
        }
        const std::string key(words.substr(at, end - at));
        at = end + 1;
        if (at < words.size() && words[at] == '"') {
            // A quoted value runs to the next quote, spaces and all: a caption of several words.
            const auto close = words.find('"', at + 1);
            if (close == std::string_view::npos) throw std::invalid_argument("'" + key + "' has an unclosed quote");
            // Both quotes are left out: label="Play now" stores Play now. There is no escape, so a
            // quoted value cannot contain a quote.
            result[key] = std::string(words.substr(at + 1, close - at - 1));
            at = close + 1;
            if (at < words.size() && !isSpace(words[at]))
                throw std::invalid_argument("'" + key + "' has text after its closing quote");
        } else {
            // Only a space ends an unquoted value, so a=b=c stores b=c under a, and "a=" stores an
            // empty text.
            end = at;
            while (end < words.size() && !isSpace(words[end]))
                ++end;
            result[key] = std::string(words.substr(at, end - at));
            at = end;
        }
    }
    return result;
}

Template loadTemplate(const std::filesystem::path& file) {
    Template result{file, pack::readSource(file), {}};
    static constexpr std::string_view kMarker = "<!-- defaults:";
    // Only the first marker is read, and a template without one has no defaults. The comment stays
    // in the text, so line numbers counted from it still match the file.
    if (const auto at = result.text.find(kMarker); at != std::string::npos) {
        const auto end = result.text.find("-->", at);
        if (end == std::string::npos) throw pack::PackError(file, pack::lineAt(result.text, at), "unclosed defaults");
        try {
            result.defaults =
                parseAssignments(std::string_view(result.text).substr(at + kMarker.size(), end - at - kMarker.size()));
        } catch (const std::invalid_argument& error) {
            throw pack::PackError(file, pack::lineAt(result.text, at), error.what());
        }
    }
    return result;
}

std::string expand(std::string_view text, const Variables& variables, const std::filesystem::path& file) {
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto open = text.find("{{", at);
        if (open == std::string_view::npos) {
            result.append(text.substr(at));
            break;
        }
        // The text before the hole is copied unchanged.
        result.append(text.substr(at, open - at));
        const auto close = text.find("}}", open + 2);
        if (close == std::string_view::npos) throw pack::PackError(file, pack::lineAt(text, open), "unclosed {{");
        const auto hole = trim(text.substr(open + 2, close - open - 2));
        // The lookup comes first, so values that are not numbers, such as colours or a shape's
        // markup, can fill a hole of their own. With w=25, {{w}} gives 25 and {{w / 2}} gives
        // 12.5.
        if (const auto it = variables.find(hole); it != variables.end()) {
            result.append(it->second);
        } else {
            try {
                result.append(formatNumber(Arithmetic(hole, variables).evaluate()));
            } catch (const std::invalid_argument& error) {
                throw pack::PackError(file, pack::lineAt(text, open),
                                      std::string(error.what()) + " in {{" + std::string(hole) + "}}");
            }
        }
        // Continues after the hole in the template, not in the inserted text, so braces inside a
        // value are left as they are and cannot cause endless expansion.
        at = close + 2;
    }
    return result;
}

}  // namespace art
