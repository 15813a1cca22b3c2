/*
 * Answers what a literal value holds and manages the entries of a table of such values. Each typed
 * query looks for one alternative of the variant and gives an empty answer when another is held,
 * without converting. Table writes go through set(), which append() calls with the next free
 * index. A sequence counts from key 1 and ends at the first missing number.
 */
#include "base/LiteralValue.h"

#include <cmath>
#include <limits>

#include "base/LiteralTable.h"

namespace base::literal {

namespace {
// get() and sharedTable() return references, so their empty answers need objects that outlive the
// call.
const TablePtr kNoTable;
const Value kNil;
}  // namespace

Value::Value(TablePtr table) {
    if (table) _value = std::move(table);
}

std::optional<bool> Value::truth() const {
    if (const bool* truth = std::get_if<bool>(&_value)) return *truth;
    return std::nullopt;
}

std::optional<double> Value::number() const {
    if (const double* number = std::get_if<double>(&_value)) return *number;
    return std::nullopt;
}

std::optional<std::int64_t> Value::integer() const {
    const double* number = std::get_if<double>(&_value);
    // 2^63 is exactly representable; every double below it in magnitude that is whole fits.
    constexpr double kLimit = 9223372036854775808.0;
    // NaN fails the comparison with its own trunc and infinity fails the range test, while -2^63
    // itself still passes.
    if (number == nullptr || std::trunc(*number) != *number || *number >= kLimit || *number < -kLimit)
        return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

const Table* Value::table() const {
    const TablePtr* table = std::get_if<TablePtr>(&_value);
    return table ? table->get() : nullptr;
}

const TablePtr& Value::sharedTable() const {
    const TablePtr* table = std::get_if<TablePtr>(&_value);
    return table ? *table : kNoTable;
}

bool operator==(const Value& a, const Value& b) {
    const Table* left = a.table();
    const Table* right = b.table();
    // With at most one table involved, the variant comparison decides, and values of different
    // kinds are unequal.
    if (left == nullptr || right == nullptr) return a._value == b._value;
    return left == right || left->entries() == right->entries();
}

const Value& Table::get(const Key& key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? kNil : found->second;
}

void Table::set(Key key, Value value) {
    if (const double* number = key.number(); number && std::isnan(*number)) return;
    if (value.isNil()) {
        // Storing nothing deletes the key, so get() answers kNil for it afterwards.
        _entries.erase(key);
    } else {
        _entries.insert_or_assign(std::move(key), std::move(value));
    }
}

// With keys 1, 2 and 4 the sequence length is 2, so the value goes to key 3, and the length is
// then 4.
void Table::append(Value value) {
    set(static_cast<double>(sequenceLength() + 1), std::move(value));
}

std::size_t Table::sequenceLength() const {
    std::size_t n = 0;
    while (_entries.contains(static_cast<double>(n + 1)))
        ++n;
    return n;
}

std::vector<Value> Table::sequence() const {
    std::vector<Value> values;
    for (std::size_t i = 1;; ++i) {
        const auto found = _entries.find(static_cast<double>(i));
        if (found == _entries.end()) return values;
        values.push_back(found->second);
    }
}

}  // namespace base::literal
