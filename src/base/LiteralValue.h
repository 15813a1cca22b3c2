#pragma once
// One value of a literal table text: nothing, a truth value, a number, a text or a table. Such texts stand in table
// cells, battle records and a few platform replies; they are data only (base/LiteralReader.h reads them). A table
// is shared: copying a value that holds one refers to the same table, as a table held under two keys does.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace base::literal {

class Table;
using TablePtr = std::shared_ptr<Table>;

class Value {
public:
    Value() = default;  // nothing
    explicit Value(bool truth) : _value(truth) {}
    explicit Value(double number) : _value(number) {}
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) explicit Value(I number)
        : _value(static_cast<double>(number)) {}
    explicit Value(std::string text) : _value(std::move(text)) {}
    explicit Value(const char* text) : _value(std::string(text)) {}
    explicit Value(TablePtr table);  // a null table is nothing

    [[nodiscard]] bool isNil() const { return std::holds_alternative<std::monostate>(_value); }
    [[nodiscard]] std::optional<bool> truth() const;
    [[nodiscard]] std::optional<double> number() const;
    // The number when it is whole and fits: 2 but not 2.5, nor a text "2".
    [[nodiscard]] std::optional<std::int64_t> integer() const;
    [[nodiscard]] const std::string* text() const { return std::get_if<std::string>(&_value); }
    [[nodiscard]] const Table* table() const;
    [[nodiscard]] const TablePtr& sharedTable() const;

    // Deep equality; tables compare by their entries. Values that hold a table inside itself are not compared.
    friend bool operator==(const Value& a, const Value& b);

private:
    std::variant<std::monostate, bool, double, std::string, TablePtr> _value;
};

}  // namespace base::literal
