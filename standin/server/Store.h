#pragma once
// The stand-in server's state: one SQLite file, or memory. Every request is carried out in one transaction that is
// committed before its reply is written, so a server killed at any moment keeps everything that it had answered.
// The file is held by one server at a time.

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace standin {

// Another server holds the state folder.
class StateBusy : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An answer as it was first written, kept so that a repeated request gets it again.
struct KeptReply {
    std::uint32_t command = 0;
    std::uint64_t account = 0;
    std::uint64_t session = 0;
    std::string body;
    bool dropped = false;  // the reply was never written: the controls dropped it
};

class Store {
public:
    // stateDir empty: in memory. Throws StateBusy when another server holds the folder.
    explicit Store(const std::filesystem::path& stateDir);

    SQLite::Database& db() { return _db; }

    [[nodiscard]] std::optional<std::string> meta(std::string_view key);
    void setMeta(std::string_view key, std::string_view value);

    // The answer given to (session, request), if there was one.
    [[nodiscard]] std::optional<KeptReply> keptReply(std::uint64_t session, std::uint32_t request);
    // Keeps the answer to (session, request) and forgets the session's answers to far older requests.
    void keepReply(std::uint64_t session, std::uint32_t request, const KeptReply& reply);
    void markDelivered(std::uint64_t session, std::uint32_t request);

private:
    SQLite::Database _db;
};

}  // namespace standin
