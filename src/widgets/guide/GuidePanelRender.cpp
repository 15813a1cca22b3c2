#include "widgets/guide/GuidePanelRender.h"

#include "engine/ui/Widget.h"

namespace widgets {

std::function<void()> GuidePanelRender::guard(std::function<void()> fn) const {
    return [life = lifetime(), fn = std::move(fn)] {
        if (!life.expired()) fn();
    };
}

std::shared_ptr<engine::ui::Widget> GuidePanelRender::image(const char* name) const {
    auto panel = _panel.lock();
    return panel ? panel->find(name) : nullptr;
}

}  // namespace widgets
