#pragma once
// An XArray read from the front: the order in which a battle round updates its fighters.

#include <optional>

#include "framework/XArray.h"

namespace framework {

template <class T>
class XQueue : public XArray<T> {
public:
    // The item of the first slot, or nullptr when the queue is empty or that slot was emptied.
    [[nodiscard]] const T* front() const { return this->at(0); }

    // Removes the first slot (the others move down) and gives what it held; an empty queue gives nothing.
    std::optional<T> popFront() {
        if (this->_pool.empty()) return std::nullopt;
        std::optional<T> item = std::move(this->_pool.front());
        this->_pool.erase(this->_pool.begin());
        return item;
    }
};

}  // namespace framework
