/*
 * Walks a JSON text once, in the constructor, and records the line on which each value starts
 * under its JSON pointer; lookups then only read that map. Scanner checks no syntax and steps over
 * quotes and colons by position, which is why the text must have parsed beforehand.
 */
#include "pack/layout/JsonLines.h"

#include <algorithm>

namespace pack {

namespace {

// A small recursive walk over a valid JSON text; it only tracks where values start.
class Scanner {
public:
    Scanner(std::string_view text, std::map<std::string, int, std::less<>>& lines) : _text(text), _lines(lines) {}

    void value(const std::string& pointer) {
        skipSpace();
        // Space is skipped first, so this is the line of the value itself, not of its key. For a
        // duplicate key, emplace keeps the first line.
        _lines.emplace(pointer, _line);
        if (_at >= _text.size()) return;
        char c = _text[_at];
        if (c == '{') {
            ++_at;
            while (true) {
                skipSpace();
                if (_at >= _text.size() || _text[_at] == '}') break;
                std::string key = string();
                skipSpace();
                ++_at;  // ':'
                value(pointer + "/" + escape(key));
                skipSpace();
                if (_at < _text.size() && _text[_at] == ',') ++_at;
            }
            ++_at;
        } else if (c == '[') {
            ++_at;
            for (int i = 0;; ++i) {
                skipSpace();
                if (_at >= _text.size() || _text[_at] == ']') break;
                value(pointer + "/" + std::to_string(i));
                skipSpace();
                if (_at < _text.size() && _text[_at] == ',') ++_at;
            }
            ++_at;
        } else if (c == '"') {
            string();
        } else {
            // A number, true, false or null runs up to the next delimiter, which is left for the
            // caller to read.
            while (_at < _text.size() && std::string_view(",]} \t\r\n").find(_text[_at]) == std::string_view::npos)
                ++_at;
        }
    }

private:
    void skipSpace() {
        while (_at < _text.size() && std::string_view(" \t\r\n").find(_text[_at]) != std::string_view::npos) {
            // Valid JSON has no raw line break inside a string, so counting between tokens is
            // enough.
            if (_text[_at] == '\n') ++_line;
            ++_at;
        }
    }
    // Reads a string and gives its raw contents (escapes are kept; keys of layouts need none).
    std::string string() {
        std::string out;
        ++_at;  // opening quote
        while (_at < _text.size() && _text[_at] != '"') {
            // The backslash and the character after it are taken together, so an escaped quote
            // does not end the string.
            if (_text[_at] == '\\' && _at + 1 < _text.size()) out += _text[_at++];
            out += _text[_at++];
        }
        ++_at;  // closing quote
        return out;
    }
    // Escapes a key as JSON pointers require: a/b becomes a~1b, so lineOf() does not take its
    // slash for a level.
    static std::string escape(const std::string& key) {
        std::string out;
        for (char c : key) {
            if (c == '~')
                out += "~0";
            else if (c == '/')
                out += "~1";
            else
                out += c;
        }
        return out;
    }

    std::string_view _text;
    std::map<std::string, int, std::less<>>& _lines;
    std::size_t _at = 0;
    int _line = 1;
};

}  // namespace

JsonLines::JsonLines(std::string_view text) {
    Scanner(text, _lines).value("");
}

// Cuts the last segment until a pointer is found: with no entry for /tree/size/x or /tree/size,
// the line of /tree is given. The walk records the whole text under the empty pointer, where the
// search ends at the latest.
int JsonLines::lineOf(std::string pointer) const {
    while (true) {
        auto it = _lines.find(pointer);
        if (it != _lines.end()) return it->second;
        auto slash = pointer.rfind('/');
        if (slash == std::string::npos) return 1;
        pointer.resize(slash);
    }
}

}  // namespace pack
