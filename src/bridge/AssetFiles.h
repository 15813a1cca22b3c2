#pragma once
// The packaged files as the game asks for them by name ("ziv_arena_data.dat", "ui/login/login.plist"): looked up
// first in the folder of updated files, then in the packaged assets. A name that would lead out of those folders
// (absolute, with "..", a backslash or a NUL, or through a link that points outside) is refused and logged.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bridge {

class AssetFiles {
public:
    AssetFiles() = default;
    // updatedDir may be empty or missing; packagedDir is the packed assets.
    AssetFiles(std::filesystem::path updatedDir, std::filesystem::path packagedDir);

    // The file's bytes; nothing when it is absent in both folders or its name is refused.
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const;
    [[nodiscard]] bool exists(std::string_view name) const;
    // Where the file lies, or nothing.
    [[nodiscard]] std::optional<std::filesystem::path> locate(std::string_view name) const;

    // True when name is a relative path that stays inside the folder it is looked up in.
    static bool isSafeName(std::string_view name);

private:
    std::vector<std::filesystem::path> _roots;  // most preferred first
};

}  // namespace bridge
