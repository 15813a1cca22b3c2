#pragma once
// The one event bus of the client. Listeners are owner-bound callbacks and are known by them: registering the
// same callback again for an event changes nothing, and a listener whose owner is gone is dropped unheard.
// A listener that returns true is removed after its call; one that returns nothing stays.
//
//   notifier.regist(CmdName::BACKPACK_DEL, {this, &BagView::onItemsRemoved});   // void onItemsRemoved(const T&)
//   notifier.dispatchCmd(CmdName::BACKPACK_DEL, removedIds);
//   notifier.remove(CmdName::BACKPACK_DEL, {this, &BagView::onItemsRemoved});
//
// Callbacks may re-enter the bus. A dispatch calls the listeners it found when it began, in registration order,
// passing over any removed meanwhile; listeners registered during it are first called by the next dispatch; a
// nested dispatch of the same event runs to its end first, and no listener is called twice by one dispatch.
// An exception from a listener is not caught here: it reaches whoever raised the event.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>

#include "base/Callback.h"
#include "base/Run.h"
#include "framework/EventKey.h"
#include "framework/XArray.h"

namespace framework {

// The callbacks an Event<T> takes: returning nothing (stays) or a truth value (true removes it).
template <class T>
struct EventCallbacks {
    using Stays = base::Callback<void(const T&)>;
    using MayLeave = base::Callback<bool(const T&)>;
};
template <>
struct EventCallbacks<void> {
    using Stays = base::Callback<void()>;
    using MayLeave = base::Callback<bool()>;
};

class Notifier : public base::Singleton<Notifier> {
public:
    template <class T>
    using Stays = typename EventCallbacks<T>::Stays;
    template <class T>
    using MayLeave = typename EventCallbacks<T>::MayLeave;

    // Adds a listener at the end of the event's list, unless the list already holds this callback.
    template <class T>
    void regist(const Event<T>& event, Stays<T> fn) {
        add<T>(event.name, Listener<T>{std::move(fn)});
    }
    template <class T>
    void regist(const Event<T>& event, MayLeave<T> fn) {
        add<T>(event.name, Listener<T>{std::move(fn)});
    }

    // Removes the listener with this callback; an unknown event or callback: nothing.
    template <class T>
    void remove(const Event<T>& event, const Stays<T>& fn) {
        drop<T>(event.name, Listener<T>{fn});
    }
    template <class T>
    void remove(const Event<T>& event, const MayLeave<T>& fn) {
        drop<T>(event.name, Listener<T>{fn});
    }

    // Forgets every listener of the event; a dispatch under way still calls the ones it had.
    template <class T>
    void removeByName(const Event<T>& event) {
        removeByName(event.name);
    }
    void removeByName(std::string_view name);

    template <class T>
    void dispatchCmd(const Event<T>& event, const T& data) {
        dispatch<T>(event.name, [&](const Listener<T>& l) { return l.call(data); });
    }
    void dispatchCmd(const Event<void>& event) {
        dispatch<void>(event.name, [](const Listener<void>& l) { return l.call(); });
    }

    // The live listeners of an event, for tests and the console.
    [[nodiscard]] std::size_t listenerCount(std::string_view name) const;

private:
    friend base::Singleton<Notifier>;
    Notifier() = default;

    struct AnyListener {
        virtual ~AnyListener() = default;
        [[nodiscard]] virtual bool alive() const = 0;
    };

    template <class T>
    struct Listener final : AnyListener {
        explicit Listener(Stays<T> f) : fn(std::move(f)) {}
        explicit Listener(MayLeave<T> f) : fn(std::move(f)) {}
        [[nodiscard]] bool alive() const override {
            return std::visit([](const auto& f) { return f.alive(); }, fn);
        }
        [[nodiscard]] bool sameAs(const Listener& other) const { return fn == other.fn; }
        template <class... A>
        bool call(const A&... data) const {
            if (const auto* stays = std::get_if<Stays<T>>(&fn)) {
                (*stays)(data...);
                return false;
            }
            return std::get<MayLeave<T>>(fn)(data...);
        }
        std::variant<Stays<T>, MayLeave<T>> fn;
    };

    // One event's listeners. A dispatch holds the list, so it outlives removeByName; while any dispatch of it
    // runs, slots are only emptied, never compacted, so that every dispatch's slot numbers stay right.
    struct List {
        explicit List(std::type_index t) : payload(t) {}
        std::type_index payload;
        XArray<std::shared_ptr<AnyListener>> slots;
        int dispatching = 0;
    };

    std::shared_ptr<List> listFor(std::string_view name, std::type_index payload, bool create);

    template <class T>
    void add(std::string_view name, Listener<T> listener) {
        if (!listener.alive()) return;
        auto list = listFor(name, typeid(T), true);
        for (std::size_t i = 0; i < list->slots.size(); ++i) {
            const auto* slot = list->slots.at(i);
            if (!slot) continue;
            if (!(*slot)->alive()) {
                list->slots.removeAt(i);
                continue;
            }
            if (static_cast<const Listener<T>&>(**slot).sameAs(listener)) return;
        }
        list->slots.add(std::make_shared<Listener<T>>(std::move(listener)));
    }

    template <class T>
    void drop(std::string_view name, const Listener<T>& listener) {
        auto list = listFor(name, typeid(T), false);
        if (!list) return;
        for (std::size_t i = 0; i < list->slots.size(); ++i) {
            const auto* slot = list->slots.at(i);
            if (slot && (*slot)->alive() && static_cast<const Listener<T>&>(**slot).sameAs(listener)) {
                list->slots.removeAt(i);
                return;
            }
        }
    }

    template <class T, class Call>
    void dispatch(std::string_view name, Call&& call) {
        auto list = listFor(name, typeid(T), false);
        if (!list) return;
        if (list->dispatching == 0) list->slots.cleanUp();
        struct Depth {
            explicit Depth(List& l) : list(l) { ++list.dispatching; }
            ~Depth() { --list.dispatching; }
            Depth(const Depth&) = delete;
            Depth& operator=(const Depth&) = delete;
            List& list;
        } depth(*list);
        const std::size_t count = list->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            const auto* slot = list->slots.at(i);
            if (!slot) continue;
            std::shared_ptr<AnyListener> held = *slot;
            if (!held->alive()) {
                list->slots.removeAt(i);
                continue;
            }
            if (call(static_cast<const Listener<T>&>(*held))) {
                // Only if the slot still holds this listener: it may have been removed meanwhile.
                const auto* now = list->slots.at(i);
                if (now && *now == held) list->slots.removeAt(i);
            }
        }
    }

    std::map<std::string, std::shared_ptr<List>, std::less<>> _lists;
};

}  // namespace framework
