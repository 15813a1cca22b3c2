#pragma once
// Reading a source file whole and naming the line of a place in it: what every stage needs for its sources and
// for the "file:line: reason" of a bad one.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace pack {

// The file's bytes; a file that cannot be read throws PackError "file: cannot read this file".
std::string readSource(const std::filesystem::path& file);

// The line (from 1) on which the byte at offset stands; an offset past the end gives the last line.
int lineAt(std::string_view text, std::size_t offset);

}  // namespace pack
