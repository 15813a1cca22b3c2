#pragma once
// The lifetime token that owner-bound callbacks watch: once an Owner is destroyed, every Callback bound to it
// does nothing. Copying or moving an Owner makes a new identity; the two objects never share callbacks.

#include <memory>

namespace base {

class Owner {
public:
    Owner() : _token(std::make_shared<char>(0)) {}
    Owner(const Owner&) : Owner() {}
    // Assigning keeps this object's own identity: the callbacks bound to it stay bound to it.
    Owner& operator=(const Owner&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    ~Owner() = default;

    // The weak handle that callbacks hold. Expired once this owner is gone.
    [[nodiscard]] std::weak_ptr<const void> lifetime() const { return _token; }
    // A stable identity for comparing callbacks, valid as long as the owner lives.
    [[nodiscard]] const void* identity() const { return _token.get(); }

private:
    std::shared_ptr<char> _token;
};

}  // namespace base
