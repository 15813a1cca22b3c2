#pragma once
// The contract of a row that a guild list keeps in its pool and binds again to another record while the list
// scrolls: made detached by create, drawn from the record by setData (which calls update), and redrawn by update
// any number of times. The hall's lists and the war's share it.

#include <concepts>
#include <memory>

namespace screens {

template <class Row, class Record>
concept PooledListRow = requires(Row& row, const Record& record) {
    { Row::create() } -> std::convertible_to<std::shared_ptr<Row>>;
    row.setData(record);
    row.update();
};

}  // namespace screens
