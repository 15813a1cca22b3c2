#pragma once
// Accounts, login tokens and zone sessions of the stand-in server. Passwords are kept as libsodium password
// hashes and tokens as hashes; a session number is what the client shows on every frame after its zone login.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

class Store;

struct Session {
    std::uint64_t number = 0;
    std::int64_t account = 0;
    int zone = 0;
};

class Accounts {
public:
    explicit Accounts(Store& store);

    enum class Check { Ok, Unknown, WrongPassword };

    // A new account; nullopt when the name is taken.
    std::optional<std::int64_t> create(std::string_view name, std::string_view password, int channel);
    // The account of a name and password.
    Check check(std::string_view name, std::string_view password, std::int64_t* account);
    [[nodiscard]] std::optional<std::string> name(std::int64_t account);
    // The account of a name.
    [[nodiscard]] std::optional<std::int64_t> find(std::string_view name);

    // A fresh login token for the account, valid until the given server time.
    std::string issueToken(std::int64_t account, std::int64_t validUntil);
    // The account whose token this is, while the token is valid.
    std::optional<std::int64_t> redeemToken(std::string_view token, std::int64_t now);

    // A fresh session number for a zone login.
    Session openSession(std::int64_t account, int zone, std::int64_t now);
    [[nodiscard]] std::optional<Session> session(std::uint64_t number);
    void closeSession(std::uint64_t number);

private:
    Store& _store;
};

// A random text of letters and digits, from the system's secure source.
std::string randomText(std::size_t length);

}  // namespace standin
