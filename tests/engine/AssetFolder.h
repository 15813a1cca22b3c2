/*
 * Makes a randomly named directory under the system's temporary path and deletes it with the
 * object.
 */
#pragma once
// A throw-away asset folder for a test: pictures, sheets and files written on the spot, and the asset
// resolver pointed at it.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/Assets.h"
#include "engine/render/Image.h"

class AssetFolder {
public:
    AssetFolder() {
        std::random_device seed;
        root = std::filesystem::temp_directory_path() / ("talsun-assets-" + std::to_string(seed()));
        std::filesystem::create_directories(root);
        // The resolver is shared: of several folders the last one built wins, until a test sets
        // the roots itself.
        engine::Assets::getInstance().setRoots(root);
    }
    ~AssetFolder() {
        // With an error code `remove_all` reports failure without throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // A copy would delete the same directory twice.
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    std::filesystem::path write(const std::string& path, const std::string& bytes) const {
        const auto file = root / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes with this statement, so the bytes are written before the
        // path is returned.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    void picture(const std::string& path, const engine::Image& image) const {
        std::filesystem::create_directories((root / path).parent_path());
        image.savePng((root / path).string());
    }

    std::filesystem::path root;
};
