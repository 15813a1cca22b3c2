#pragma once
// A literal table: values under number keys and text keys. Its positional entries are the number keys 1, 2, 3 ...;
// entries are walked with the number keys first in ascending order, then the text keys in byte order.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/LiteralValue.h"

namespace base::literal {

class Key {
public:
    Key(double number) : _key(number) {}  // NOLINT(google-explicit-constructor): keys are written as literals
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) Key(I number)
        : _key(static_cast<double>(number)) {}          // NOLINT(google-explicit-constructor)
    Key(std::string text) : _key(std::move(text)) {}    // NOLINT(google-explicit-constructor)
    Key(const char* text) : _key(std::string(text)) {}  // NOLINT(google-explicit-constructor)

    [[nodiscard]] const double* number() const { return std::get_if<double>(&_key); }
    [[nodiscard]] const std::string* text() const { return std::get_if<std::string>(&_key); }

    friend bool operator<(const Key& a, const Key& b) { return a._key < b._key; }  // numbers before texts
    friend bool operator==(const Key& a, const Key& b) { return a._key == b._key; }

private:
    std::variant<double, std::string> _key;
};

class Table {
public:
    [[nodiscard]] const Value& get(const Key& key) const;  // nothing when absent
    // Setting nothing removes the entry. A number key that is not a number (NaN) is ignored.
    void set(Key key, Value value);
    // Appends after the last positional entry: the value goes under sequenceLength() + 1.
    void append(Value value);

    [[nodiscard]] std::size_t size() const { return _entries.size(); }
    [[nodiscard]] bool empty() const { return _entries.empty(); }
    // The n for which the keys 1 to n are all present and n + 1 is not.
    [[nodiscard]] std::size_t sequenceLength() const;
    // The values under 1 to sequenceLength(), in order.
    [[nodiscard]] std::vector<Value> sequence() const;
    [[nodiscard]] const std::map<Key, Value>& entries() const { return _entries; }

    static TablePtr make() { return std::make_shared<Table>(); }

private:
    std::map<Key, Value> _entries;
};

}  // namespace base::literal
