#pragma once
// The scroll view of a pooled list (rankings, guilds): vertical, clipped, touchable, whose inner height follows
// the number of records or their heights. DisplayUtil::refreshAdaptScrol binds the pooled rows to the records in
// view on each scroll.

#include <cmath>
#include <memory>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace framework {

class AdaptScrollView : public engine::ui::ScrollView {
public:
    static std::shared_ptr<AdaptScrollView> create(float width, float height, float rowHeight, int perRow);

    // The inner size for count records, perRow to a row.
    void setScrollHeight(int count);
    // The inner size for records of their own heights (each with a `height` field).
    template <class Record>
    void setInnerHeightWithList(const std::vector<Record>& list) {
        float height = 0;
        for (const auto& record : list)
            height += static_cast<float>(record.height);
        setInnerContainerSize({contentSize().width, height});
    }

private:
    float _rowHeight = 0;
    int _perRow = 1;
};

}  // namespace framework
