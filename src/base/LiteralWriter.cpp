/*
 * Turns a table into literal text by walking its entries depth first and appending to one string.
 * Each entry is first built in a string of its own, so that it can be dropped whole when its value
 * is a table already written. One Writer serves one top-level call, and its set of visited tables
 * is shared by all nesting levels of that call.
 */
#include "base/LiteralWriter.h"

#include <cstdio>
#include <set>

#include "base/LiteralTable.h"

namespace base::literal {

namespace {

bool isName(std::string_view key) {
    // These four words are refused as bare keys, so they are written in the quoted form, as in
    // ["nil"]=1.
    if (key.empty() || key == "nil" || key == "true" || key == "false" || key == "return") return false;
    const auto nameStart = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!nameStart(key[0])) return false;
    for (const char c : key)
        if (!nameStart(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

// "[%d]": a whole number in brackets, which reads back as that number key.
bool isIndexKey(std::string_view key) {
    // Three characters are the least that can hold a digit, which also makes front() below valid
    // on the inner part. "[-5]" passes, while "[]" and "[-]" do not.
    if (key.size() < 3 || key.front() != '[' || key.back() != ']') return false;
    std::string_view digits = key.substr(1, key.size() - 2);
    if (digits.front() == '-') digits.remove_prefix(1);
    if (digits.empty()) return false;
    for (const char c : digits)
        if (c < '0' || c > '9') return false;
    return true;
}

void writeText(std::string& out, std::string_view text) {
    out += '"';
    // Only the backslash, the quote and the two line-break characters are escaped; other bytes,
    // UTF-8 included, pass through unchanged.
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    out += '"';
}

class Writer {
public:
    void table(std::string& out, const Table& table) {
        // Marked before its entries are walked, so that a table containing itself is found in the
        // set and the recursion ends.
        _written.insert(&table);
        out += '{';
        bool first = true;
        for (const auto& [key, value] : table.entries()) {
            std::string entry;
            if (const std::string* text = key.text()) {
                if (isName(*text) || isIndexKey(*text)) {
                    entry += *text;
                } else {
                    // Keys that the game never makes, written so that they still read back as the same text.
                    entry += '[';
                    writeText(entry, *text);
                    entry += ']';
                }
                entry += '=';
            }
            // The comma and the key are held back until the value is known to be written. Without
            // that, a left-out table would leave a dangling "key=" or a doubled comma.
            if (!this->value(entry, value)) continue;
            if (!first) out += ',';
            first = false;
            out += entry;
        }
        out += '}';
    }

private:
    // False when the value is a table written before, which leaves its entry out.
    bool value(std::string& out, const Value& value) {
        if (const Table* table = value.table()) {
            if (_written.contains(table)) return false;
            this->table(out, *table);
        } else if (const std::string* text = value.text()) {
            writeText(out, *text);
        } else if (const auto number = value.number()) {
            char buffer[32];
            // Fourteen significant digits drop binary noise: 0.1 + 0.2 gives "0.3" and 3.0 gives
            // "3". The longest results, such as "-1.2345678901234e-308", take 21 characters and
            // fit the buffer.
            std::snprintf(buffer, sizeof buffer, "%.14g", *number);
            out += buffer;
        } else if (const auto truth = value.truth()) {
            out += *truth ? "true" : "false";
        }
        return true;
    }

    // Tables are told apart by address, so two separate tables with equal entries are both
    // written.
    std::set<const Table*> _written;
};

}  // namespace

std::string tableText(const Table& table) {
    std::string out;
    Writer().table(out, table);
    return out;
}

std::string serializeTable(std::string_view name, const Table& table) {
    std::string out(name);
    out += " = ";
    out += tableText(table);
    out += "; return ";
    out += name;
    return out;
}

}  // namespace base::literal
