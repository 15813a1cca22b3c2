#pragma once
// A run of the client owns every singleton. getInstance() builds an instance inside the current run; ending the
// run destroys the instances in the reverse order of their creation. There is no other mutable global, so a test
// gets a fresh client by starting a new run.
//
//   class ItemManager : public base::Singleton<ItemManager> {
//       friend base::Singleton<ItemManager>;
//       ItemManager();  // private: only getInstance() builds one
//   };

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace base {

namespace detail {
// Numbers the singleton types from 0 in the order in which they are first asked for, once per process, so that a
// run finds an instance by indexing a vector instead of hashing the type's name on every getInstance(). The number
// names the type only: every run has its own instances.
std::size_t newTypeSlot();
template <class T>
std::size_t typeSlot() {
    static const std::size_t slot = newTypeSlot();
    return slot;
}
}  // namespace detail

class Run {
public:
    // Whether a run nested in another sees the outer run's instances: an isolated run (the default) builds its
    // own of everything, as a second client in one process does; a run that sees its outer one takes the outer
    // instances it finds and builds only the others, as the game's run inside the client's does (the engine, the
    // bridge and the diagnostics stay in the client's run while the game's singletons come and go).
    enum class Outer { Isolated, Seen };

    explicit Run(Outer outer = Outer::Isolated);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The innermost run that is alive; throws std::logic_error when there is none.
    static Run& current();
    static bool exists();

    // The instance of T in this run, built by make() on first use.
    template <class T, class Make>
    T& obtain(Make&& make) {
        if (T* found = find<T>()) return *found;
        if (_ending) throw std::logic_error("a singleton was asked for while its run was ending");
        std::unique_ptr<T> made = make();
        T* raw = made.get();
        // make() may have built other singletons first, which may have grown the table of slots.
        const std::size_t slot = detail::typeSlot<T>();
        if (slot >= _bySlot.size()) _bySlot.resize(slot + 1, nullptr);
        _bySlot[slot] = raw;
        _entries.push_back(
            Entry{std::shared_ptr<void>(made.release(), [](void* p) { delete static_cast<T*>(p); }), &typeid(T), slot});
        return *raw;
    }

    template <class T>
    [[nodiscard]] bool has() const {
        return find<T>() != nullptr;
    }

    // Destroys every instance, newest first. The run may be used again afterwards.
    void clear();

    // The readable type names of the instances alive in this run, oldest first ("bridge::Global").
    [[nodiscard]] std::vector<std::string> typeNames() const;

private:
    // The instance of T in this run, or in the outer runs that it sees; null when none has one.
    template <class T>
    [[nodiscard]] T* find() const {
        const std::size_t slot = detail::typeSlot<T>();
        for (const Run* run = this; run != nullptr; run = run->_seesOuter ? run->_outer : nullptr) {
            if (slot < run->_bySlot.size() && run->_bySlot[slot] != nullptr) return static_cast<T*>(run->_bySlot[slot]);
        }
        return nullptr;
    }

    struct Entry {
        std::shared_ptr<void> object;
        const std::type_info* type;
        std::size_t slot;
    };
    // Oldest first.
    std::vector<Entry> _entries;
    // The instance of each type by its slot; null where this run has none.
    std::vector<void*> _bySlot;
    Run* _outer = nullptr;
    bool _seesOuter = false;
    bool _ending = false;
};

// The base of a run-scoped singleton. T declares `friend base::Singleton<T>;` and a private constructor.
template <class T>
class Singleton {
public:
    static T& getInstance() {
        return Run::current().obtain<T>([] { return std::unique_ptr<T>(new T()); });
    }
    static bool hasInstance() { return Run::exists() && Run::current().has<T>(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};

}  // namespace base
