#pragma once
// An owner-bound callback: an owner plus a member function, or an owner plus a keyed lambda.
// Two callbacks are equal when both owner and function (or key) are equal, which is the identity that the
// event bus and the timers go by. Once the owner is destroyed the callback does nothing and returns R{}.

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "base/Owner.h"

namespace base {

namespace detail {
template <class R, class F, class... Args>
constexpr bool fitsCallback() {
    if constexpr (!std::is_invocable_r_v<R, F&, Args...>) {
        return false;
    } else {
        return !std::is_void_v<R> || std::is_void_v<std::invoke_result_t<F&, Args...>>;
    }
}
}  // namespace detail

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;

    // A member function of an object that derives from Owner.
    template <class T>
    Callback(T* object, R (T::*method)(Args...)) : _lifetime(object->lifetime()), _owner(object->identity()) {
        static_assert(std::is_base_of_v<Owner, T>, "the object of a member callback must derive from base::Owner");
        _invoke = [object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); };
        _method = std::make_shared<MethodKey>(typeid(T), method);
    }

    // A lambda bound to an owner; the key tells apart several lambdas of one owner. A callback that returns
    // nothing takes only lambdas that return nothing, so that a lambda returning a value picks its own overload.
    template <class F, class = std::enable_if_t<detail::fitsCallback<R, F, Args...>()>>
    Callback(const Owner& owner, std::string key, F&& fn)
        : _lifetime(owner.lifetime()), _owner(owner.identity()), _key(std::move(key)), _invoke(std::forward<F>(fn)) {}

    // True while the callback is set and its owner lives.
    [[nodiscard]] bool alive() const { return _invoke && !_lifetime.expired(); }
    explicit operator bool() const { return alive(); }

    R operator()(Args... args) const {
        auto hold = _lifetime.lock();
        if (!hold || !_invoke) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                return R{};
            }
        }
        // Keep the function object alive even if the call replaces this callback.
        auto invoke = _invoke;
        return invoke(std::forward<Args>(args)...);
    }

    [[nodiscard]] const void* owner() const { return _owner; }

    friend bool operator==(const Callback& a, const Callback& b) {
        if (a._owner != b._owner) return false;
        if (a._method || b._method) return a._method && b._method && *a._method == *b._method;
        return a._key == b._key;
    }

private:
    struct MethodKey {
        template <class M>
        MethodKey(std::type_index t, M m) : type(t), size(sizeof(M)) {
            static_assert(sizeof(M) <= sizeof(bytes));
            std::memcpy(bytes, &m, sizeof(M));
        }
        bool operator==(const MethodKey& o) const {
            return type == o.type && size == o.size && std::memcmp(bytes, o.bytes, size) == 0;
        }
        std::type_index type;
        std::size_t size;
        unsigned char bytes[32] = {};
    };

    std::weak_ptr<const void> _lifetime;
    const void* _owner = nullptr;
    std::string _key;
    std::shared_ptr<MethodKey> _method;
    std::function<R(Args...)> _invoke;
};

}  // namespace base
