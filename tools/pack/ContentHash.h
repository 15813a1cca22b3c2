#pragma once
// Hashes of file contents for the packer's incremental runs: a keyed BLAKE2b digest as hex text.

#include <filesystem>
#include <string>
#include <string_view>

namespace pack {

// The digest of a byte string, as 32 hex digits.
std::string hashBytes(std::string_view bytes);

// The digest of a file's contents; throws PackError when the file cannot be read.
std::string hashFile(const std::filesystem::path& file);

}  // namespace pack
