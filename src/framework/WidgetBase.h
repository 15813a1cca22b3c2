#pragma once
// The base of the panels hosted inside a window (its tabs, some of its rows). The host creates each panel once
// and keeps it; on switching it calls close of the panel it hides and open of the one it shows, after giving it
// its data, and it closes the shown panel in its own close hook.

#include <memory>

#include "engine/ui/Widget.h"

namespace framework {

class WidgetBase : public engine::ui::Widget {
public:
    static std::shared_ptr<WidgetBase> create() { return std::make_shared<WidgetBase>(); }

    virtual void open() {}
    virtual void close() {}
};

}  // namespace framework
