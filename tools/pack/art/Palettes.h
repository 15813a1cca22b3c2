#pragma once
// The named palettes of content/art/palettes.txt: one line each, "<name> <key>=<value> ...", whose keys fill a
// template's holes. Blank lines and lines starting with # are skipped.

#include <filesystem>
#include <map>
#include <string>

#include "pack/art/Template.h"

namespace art {

using Palettes = std::map<std::string, Variables, std::less<>>;

// Throws pack::PackError with the line of a malformed or repeated palette.
Palettes loadPalettes(const std::filesystem::path& file);

}  // namespace art
