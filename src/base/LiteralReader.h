#pragma once
// Reads literal table texts as data; nothing in them is ever run. The value form is nil, true, false, a number
// (-12, 0.5, 1e-05), a text in double or single quotes (with backslash escapes), or a table:
//   {5, 6, version = "1.0", [7] = 'x', ["key"] = {}}
// whose entries are separated by "," or ";" (one may follow the last). Positional entries take the keys 1, 2, 3 ...
// in order, and a key given twice keeps its later entry. The statement form binds names and returns values:
//   reportData = {id = 1}; return reportData
// A text that holds anything else (a call, an operator, a name where a value belongs, text after the end) is
// refused whole and the refusal is logged with its place and reason; the text itself is not logged, since some
// of these texts carry login data.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/LiteralValue.h"

namespace base::literal {

struct Refusal {
    std::size_t offset = 0;  // the byte at which the text stopped making sense
    std::string reason;
};

// The one value of `text`, or nullopt when the text is malformed ("nil" gives a value that is nothing).
std::optional<Value> stringToTable(std::string_view text, Refusal* refusal = nullptr);

// The values that the statement text returns, in order (one or more); empty when the text is malformed.
std::vector<Value> stringToValues(std::string_view text, Refusal* refusal = nullptr);

// Tables nested deeper than this are refused, so that no text can exhaust the stack.
inline constexpr int kMaxDepth = 200;

}  // namespace base::literal
