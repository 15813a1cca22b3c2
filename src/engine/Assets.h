#pragma once
// Finds packed assets by the paths the game asks for ("ui/common/common.plist"). An updates folder, when set,
// stands in front of the packaged folder and wins over it. No path may leave those folders: "..", absolute paths
// and symbolic links that lead outside are refused.
//
//   auto bytes = engine::Assets::getInstance().read("tables/ziv_item.dat");

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/Run.h"

namespace engine {

class Assets : public base::Singleton<Assets> {
public:
    // The packaged folder, and optionally the updates folder in front of it.
    void setRoots(std::filesystem::path packaged, std::optional<std::filesystem::path> updates = std::nullopt);
    [[nodiscard]] const std::filesystem::path& packagedRoot() const { return _packaged; }
    [[nodiscard]] const std::optional<std::filesystem::path>& updatesRoot() const { return _updates; }

    // The file behind an asset path, from the updates folder first; nothing when missing or refused.
    [[nodiscard]] std::optional<std::filesystem::path> resolve(std::string_view path) const;
    [[nodiscard]] bool exists(std::string_view path) const { return resolve(path).has_value(); }
    // The bytes of an asset; nothing when missing or refused.
    [[nodiscard]] std::optional<std::string> read(std::string_view path) const;
    // False for a path that may never be looked up: empty, absolute, or with a ".." part.
    [[nodiscard]] static bool isSafePath(std::string_view path);

    // The folder that holds the program, as the platform reports it.
    [[nodiscard]] static std::filesystem::path programDir();

private:
    friend base::Singleton<Assets>;
    Assets();
    std::filesystem::path _packaged;
    std::optional<std::filesystem::path> _updates;
};

}  // namespace engine
