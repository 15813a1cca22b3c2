#pragma once
// The lasting key-value stores of the device, in one SQLite file under the data folder: the game's own store
// (where an absent key differs from an empty one) and the user defaults. Each write is committed before it
// returns. An empty path keeps everything in memory, for tests.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace SQLite {
class Database;
}

namespace bridge {

class KeyValueStore {
public:
    // The stores that share the file.
    enum class Scope { Device, UserDefaults };

    // Opens or creates the file; throws SQLite::Exception when it cannot.
    explicit KeyValueStore(const std::filesystem::path& file);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    [[nodiscard]] std::optional<std::string> get(Scope scope, std::string_view key) const;
    void set(Scope scope, std::string_view key, std::string_view value);
    void remove(Scope scope, std::string_view key);

private:
    std::unique_ptr<SQLite::Database> _db;
};

}  // namespace bridge
