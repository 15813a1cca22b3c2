#pragma once
// The line on which each value of a JSON text starts, by JSON pointer ("/tree/children/2/size"), so that an
// error found after parsing can still name its line. The text must already be known to be valid JSON.

#include <map>
#include <string>
#include <string_view>

namespace pack {

class JsonLines {
public:
    explicit JsonLines(std::string_view text);

    // The line (from 1) of the value at pointer, or of its nearest enclosing value that the text holds.
    [[nodiscard]] int lineOf(std::string pointer) const;

private:
    std::map<std::string, int, std::less<>> _lines;
};

}  // namespace pack
