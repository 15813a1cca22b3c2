#pragma once
// An XQueue with a cursor that goes round: next() gives the item under the cursor and moves it on, back to the
// first slot after the last.

#include <cstddef>
#include <utility>

#include "framework/XQueue.h"

namespace framework {

template <class T>
class XCQueue : public XQueue<T> {
public:
    // The item at the cursor (nullptr for an emptied slot or an empty queue) and the cursor after it moved.
    std::pair<const T*, std::size_t> next() {
        if (this->size() == 0) return {nullptr, _topIdx = 0};
        if (_topIdx >= this->size()) _topIdx = 0;
        const T* item = this->at(_topIdx);
        _topIdx = _topIdx + 1 >= this->size() ? 0 : _topIdx + 1;
        return {item, _topIdx};
    }
    [[nodiscard]] std::size_t topIdx() const { return _topIdx; }

private:
    std::size_t _topIdx = 0;
};

}  // namespace framework
