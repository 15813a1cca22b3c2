#pragma once
// What the forge window asks of each of its tabs: made once (create), then on every showing given the worn piece
// and its slot (setData) and opened, and closed when another tab or nothing takes its place. close() may come
// twice in a row: the window closes its last tab again at its next opening.

#include <memory>

#include "framework/WidgetBase.h"

namespace model {
class Item;
}

namespace screens {

class ForgeTabPanel : public framework::WidgetBase {
public:
    // The panel's size, the forge window's content area; the piece's icon stands at kIconAt inside it, a spot
    // that every tab's layout leaves free.
    static constexpr float kWidth = 820;
    static constexpr float kHeight = 553;
    static constexpr float kIconX = 122;
    static constexpr float kIconY = 452;

    virtual void setData(std::shared_ptr<const model::Item> item, int location) = 0;
};

}  // namespace screens
