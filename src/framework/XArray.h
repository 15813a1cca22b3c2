#pragma once
// A list whose removals only empty a slot: compaction waits for cleanUp(), so a walk over the slots can remove
// items, its own among them, without shifting what comes after. The event bus and the frame timer's handlers
// rest on it. Slots are numbered from 0; "none" is an empty optional.
//
//   framework::XArray<int> list;
//   list.build({1, 2, 3});
//   list.removeAt(1);      // size() stays 3, dirty() is true
//   list.cleanUp();        // 1, 3

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace framework {

template <class T>
class XArray {
public:
    // Appends in a new slot after the last one, even when earlier slots are empty.
    void add(T item) { _pool.emplace_back(std::move(item)); }
    void push(T item) { add(std::move(item)); }
    template <class Range>
    void build(const Range& items) {
        for (const auto& item : items)
            add(item);
    }
    void build(std::initializer_list<T> items) {
        for (const auto& item : items)
            add(item);
    }

    // Empties slot i and marks the list dirty; an empty or missing slot: nothing.
    void removeAt(std::size_t i) {
        if (i >= _pool.size() || !_pool[i]) return;
        _pool[i].reset();
        _dirty = true;
    }

    // Drops the empty slots, keeping the order of the rest.
    void cleanUp() {
        if (!_dirty) return;
        std::erase_if(_pool, [](const std::optional<T>& slot) { return !slot; });
        _dirty = false;
    }

    // Compacts, then calls predicate(item) for each slot; a true result empties that slot.
    template <class Predicate>
    void forEach(Predicate&& predicate) {
        cleanUp();
        for (std::size_t i = 0; i < _pool.size(); ++i) {
            if (_pool[i] && predicate(*_pool[i])) removeAt(i);
        }
    }

    // The first filled slot whose item satisfies predicate.
    template <class Predicate>
    [[nodiscard]] std::optional<std::size_t> findIf(Predicate&& predicate) const {
        for (std::size_t i = 0; i < _pool.size(); ++i) {
            if (_pool[i] && predicate(*_pool[i])) return i;
        }
        return std::nullopt;
    }
    // The first slot that holds item.
    [[nodiscard]] std::optional<std::size_t> find(const T& item) const {
        return findIf([&](const T& other) { return other == item; });
    }

    // The item in slot i, or nullptr when the slot is empty or missing.
    [[nodiscard]] T* at(std::size_t i) { return i < _pool.size() && _pool[i] ? &*_pool[i] : nullptr; }
    [[nodiscard]] const T* at(std::size_t i) const { return i < _pool.size() && _pool[i] ? &*_pool[i] : nullptr; }

    // Drops the last slot; on an empty list nothing happens.
    void pop() {
        if (!_pool.empty()) _pool.pop_back();
    }
    void clear() {
        _pool.clear();
        _dirty = false;
    }
    // Removes the first slot holding item; the later slots move down by one.
    void erase(const T& item) {
        if (auto i = find(item)) _pool.erase(_pool.begin() + static_cast<std::ptrdiff_t>(*i));
    }
    // Inserts item at pos (at most size()); the slots from pos on move up by one.
    void insert(std::size_t pos, T item) {
        pos = std::min(pos, _pool.size());
        _pool.insert(_pool.begin() + static_cast<std::ptrdiff_t>(pos), std::optional<T>(std::move(item)));
    }

    // Slots in use, empty ones included.
    [[nodiscard]] std::size_t size() const { return _pool.size(); }
    [[nodiscard]] bool dirty() const { return _dirty; }

protected:
    std::vector<std::optional<T>> _pool;
    bool _dirty = false;
};

}  // namespace framework
