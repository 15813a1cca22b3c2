#pragma once
// Literal table texts (configuration fields, SDK callbacks, the battle record) read as data; nothing in them is
// ever run. A malformed text gives nothing, and the caller goes on as if it were absent.
//
//   Helper::stringToTable("{" + cell + "}")                  // a table, or nothing
//   Helper::stringToValues("reportData = {id = 1}; return reportData")

#include <optional>
#include <string_view>
#include <vector>

#include "base/LiteralReader.h"

namespace framework::Helper {

[[nodiscard]] inline std::optional<base::literal::Value> stringToTable(std::string_view text) {
    return base::literal::stringToTable(text);
}

[[nodiscard]] inline std::vector<base::literal::Value> stringToValues(std::string_view text) {
    return base::literal::stringToValues(text);
}

}  // namespace framework::Helper
