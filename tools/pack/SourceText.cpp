/*
 * Reads a source as raw bytes and finds the line of an offset by counting the newlines before it.
 */
#include "pack/SourceText.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "pack/Stage.h"

namespace pack {

std::string readSource(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PackError(file, 0, "cannot read this file");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int lineAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

}  // namespace pack
