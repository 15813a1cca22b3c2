/*
 * Reads literal texts with a recursive descent parser that moves one cursor forward over the text.
 * value picks a reader by the first character, and table and bracketedKey call back into it for
 * nested entries. statements adds the assignments and the return list on top. The first error
 * throws Malformed from wherever the cursor stands; the two public functions catch it, so a caller
 * gets a whole result or none. Both call expectEnd after parsing, which is what refuses trailing
 * text.
 */
#include "base/LiteralReader.h"

#include <charconv>
#include <cmath>
#include <map>

#include "base/LiteralTable.h"
#include "base/Log.h"

namespace base::literal {

namespace {

// The reason points at a string literal, so it stays valid while the exception unwinds the parser.
struct Malformed {
    std::size_t offset;
    const char* reason;
};

bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isNameChar(char c) {
    return isNameStart(c) || isDigit(c);
}
bool isReserved(std::string_view word) {
    return word == "nil" || word == "true" || word == "false" || word == "return";
}

class Parser {
public:
    explicit Parser(std::string_view text) : _text(text) {}

    // Depth is the number of tables already open around this value. On return the cursor stands
    // right after the value, with trailing blanks unread.
    Value value(int depth) {
        skipBlanks();
        if (atEnd()) fail("a value is missing");
        const char c = peek();
        if (c == '{') return Value(table(depth + 1));
        if (c == '"' || c == '\'') return Value(text());
        if (c == '-' || isDigit(c)) return Value(number());
        if (isNameStart(c)) {
            const std::size_t start = _at;
            const std::string_view word = name();
            if (word == "nil") return {};
            if (word == "true") return Value(true);
            if (word == "false") return Value(false);
            // Stepping back makes the refusal's offset point at the start of the word instead of
            // its end.
            _at = start;
            fail("a name stands where a value belongs");
        }
        fail("a value cannot start here");
    }

    // Names bound by the statement form's assignments, then its returned values.
    std::vector<Value> statements() {
        std::map<std::string, Value, std::less<>> bound;
        for (;;) {
            skipBlanks();
            if (atEnd() || !isNameStart(peek())) fail("the text must end with return and its values");
            const std::size_t start = _at;
            const std::string_view word = name();
            if (word == "return") break;
            if (isReserved(word)) {
                _at = start;
                fail("a value cannot be assigned to");
            }
            expectAssignment();
            // The right side is read by value, which knows no bound names, so "b = a" is refused
            // even when a was assigned before. Assigning a name twice keeps the later value.
            bound.insert_or_assign(std::string(word), value(0));
            skipBlanks();
            // The semicolon is optional: "a = 1 return a" reads the same as with one.
            if (!atEnd() && peek() == ';') ++_at;
        }
        std::vector<Value> values;
        // Runs at least once, so a bare "return" is refused. The loop condition also steps over
        // the comma, after which another value must follow: "return 1," is refused.
        do {
            skipBlanks();
            if (!atEnd() && isNameStart(peek())) {
                const std::size_t start = _at;
                const std::string_view word = name();
                if (!isReserved(word)) {
                    const auto found = bound.find(word);
                    // An unbound name is no error here; it returns a value that is nothing, which
                    // keeps the later values in their places.
                    values.push_back(found == bound.end() ? Value() : found->second);
                    skipBlanks();
                    // In a do-while loop continue jumps to the condition, so the comma is still
                    // looked for after a name.
                    continue;
                }
                // nil, true and false are handed back to value; a second "return" is refused
                // there.
                _at = start;
            }
            values.push_back(value(0));
            skipBlanks();
        } while (!atEnd() && peek() == ',' && ++_at);
        if (!atEnd() && peek() == ';') ++_at;
        return values;
    }

    void expectEnd() {
        skipBlanks();
        if (!atEnd()) fail("text follows the last value");
    }

    // Never returns, which is why callers such as value can end on it without a return statement.
    [[noreturn]] void fail(const char* reason) const { throw Malformed{_at, reason}; }

private:
    [[nodiscard]] bool atEnd() const { return _at >= _text.size(); }
    [[nodiscard]] char peek() const { return _text[_at]; }

    void skipBlanks() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++_at;
    }

    std::string_view name() {
        const std::size_t start = _at;
        while (!atEnd() && isNameChar(peek()))
            ++_at;
        return _text.substr(start, _at - start);
    }

    void expectAssignment() {
        skipBlanks();
        // A doubled "==" is turned away as well, so a comparison is not mistaken for an
        // assignment.
        if (atEnd() || peek() != '=' || (_at + 1 < _text.size() && _text[_at + 1] == '=')) fail("\"=\" is missing");
        ++_at;
    }

    // Demands at least one digit, so "-", "1." and "1e" are refused.
    void digits() {
        if (atEnd() || !isDigit(peek())) fail("digits are missing");
        while (!atEnd() && isDigit(peek()))
            ++_at;
    }

    // The cursor first walks the accepted form, and only that span goes to from_chars. This keeps
    // out spellings such as "-inf" that from_chars itself would take. Leading zeros are allowed:
    // "007" gives 7.
    double number() {
        const std::size_t start = _at;
        if (peek() == '-') ++_at;
        digits();
        if (!atEnd() && peek() == '.') {
            ++_at;
            digits();
        }
        if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
            ++_at;
            if (!atEnd() && (peek() == '+' || peek() == '-')) ++_at;
            digits();
        }
        double value = 0;
        const auto [end, error] = std::from_chars(_text.data() + start, _text.data() + _at, value);
        if (error != std::errc() || end != _text.data() + _at || !std::isfinite(value)) {
            _at = start;
            fail("the number is out of range");
        }
        return value;
    }

    std::string text() {
        const char quote = _text[_at++];
        std::string out;
        for (;;) {
            if (atEnd()) fail("a text is never closed");
            const char c = _text[_at++];
            if (c == quote) return out;
            if (c == '\n' || c == '\r') {
                // Steps back so that the offset names the line break itself.
                --_at;
                fail("a line break inside a text");
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (atEnd()) fail("a text is never closed");
            const char e = _text[_at++];
            switch (e) {
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'a':
                    out += '\a';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'v':
                    out += '\v';
                    break;
                case '\n':
                case '\r':
                    // An escaped line break, "\r\n" or "\n\r" counting as one.
                    if (!atEnd() && (peek() == '\n' || peek() == '\r') && peek() != e) ++_at;
                    out += '\n';
                    break;
                default:
                    // Takes up to three decimal digits as one byte: "\065" goes 0, 6, 65 and gives
                    // "A", while in "\0651" the last 1 is an ordinary character.
                    if (isDigit(e)) {
                        int byte = e - '0';
                        for (int i = 0; i < 2 && !atEnd() && isDigit(peek()); ++i)
                            byte = byte * 10 + (_text[_at++] - '0');
                        if (byte > 255) fail("an escaped byte above 255");
                        out += static_cast<char>(byte);
                    } else {
                        out += e;  // \\, \", \' and any other character stand for themselves
                    }
            }
        }
    }

    Key bracketedKey(int depth) {
        ++_at;  // "["
        const std::size_t start = _at;
        // The key is parsed as a full value at the table's own depth, so tables inside brackets
        // count toward the nesting limit too, even though a table is then refused as a key.
        Value key = value(depth);
        skipBlanks();
        if (atEnd() || peek() != ']') fail("\"]\" is missing");
        ++_at;
        if (const auto number = key.number()) return *number;
        if (const std::string* text = key.text()) return *text;
        // The key has been read whole by now; going back to its start lets the refusal point at
        // it.
        _at = start;
        fail(key.isNil() ? "a key cannot be nil" : "a key is a number or a text");
    }

    TablePtr table(int depth) {
        // Checked before anything of the table is read. The outermost table has depth 1, so 200
        // nested tables pass and the 201st is refused.
        if (depth > kMaxDepth) fail("tables are nested too deep");
        ++_at;  // "{"
        auto table = Table::make();
        // Advances for positional entries only, so {5, x = 1, 6} puts 6 under key 2. A nil still
        // uses up its number: {1, nil, 3} holds keys 1 and 3, since setting nothing stores no
        // entry.
        double position = 0;
        for (;;) {
            skipBlanks();
            if (atEnd()) fail("\"}\" is missing");
            if (peek() == '}') break;
            if (peek() == '[') {
                Key key = bracketedKey(depth);
                expectAssignment();
                table->set(std::move(key), value(depth));
            } else if (isNameStart(peek())) {
                const std::size_t start = _at;
                const std::string_view word = name();
                skipBlanks();
                // A word is a key only if a single "=" follows. Otherwise the cursor goes back and
                // the word is read as a positional value, which suits {true, nil} and makes value
                // refuse a stray name.
                const bool assigned = !atEnd() && peek() == '=' && !(_at + 1 < _text.size() && _text[_at + 1] == '=');
                if (assigned && !isReserved(word)) {
                    ++_at;
                    table->set(std::string(word), value(depth));
                } else {
                    _at = start;
                    table->set(++position, value(depth));
                }
            } else {
                table->set(++position, value(depth));
            }
            skipBlanks();
            if (atEnd()) fail("\"}\" is missing");
            // A separator may stand before the closing brace, but not without an entry in front of
            // it: {1,} is read and {,} is refused.
            if (peek() == ',' || peek() == ';') {
                ++_at;
            } else if (peek() != '}') {
                fail("\",\" or \"}\" is missing");
            }
        }
        ++_at;  // "}"
        return table;
    }

    std::string_view _text;
    std::size_t _at = 0;
};

// The refusal pointer may be null; the warning is logged either way.
void refuse(const Malformed& malformed, std::size_t length, Refusal* refusal) {
    log::warn("Literal table text of {} bytes refused at byte {}: {}", length, malformed.offset, malformed.reason);
    if (refusal) *refusal = Refusal{malformed.offset, malformed.reason};
}

}  // namespace

// On success the refusal object is left untouched, so callers must go by the result, not by its
// fields. A text of "nil" gives a filled optional, distinct from nullopt.
std::optional<Value> stringToTable(std::string_view text, Refusal* refusal) {
    Parser parser(text);
    try {
        Value value = parser.value(0);
        parser.expectEnd();
        return value;
    } catch (const Malformed& malformed) {
        refuse(malformed, text.size(), refusal);
        return std::nullopt;
    }
}

// An empty vector can only mean a refusal, because an accepted text returns at least one value,
// even if that value is nothing.
std::vector<Value> stringToValues(std::string_view text, Refusal* refusal) {
    Parser parser(text);
    try {
        auto values = parser.statements();
        parser.expectEnd();
        return values;
    } catch (const Malformed& malformed) {
        refuse(malformed, text.size(), refusal);
        return {};
    }
}

}  // namespace base::literal
