#include "widgets/guide/GuidePanelRender.h"

#include "engine/ui/Widget.h"
#include "framework/Log.h"
#include "model/core/GuideVo.h"

namespace widgets {

std::function<void()> GuidePanelRender::guard(std::function<void()> fn) const {
    return [life = lifetime(), fn = std::move(fn)] {
        if (!life.expired()) fn();
    };
}

bool GuidePanelRender::countPart(model::GuideEventVo* step, const char* kind, int stepId) {
    if (step == nullptr || step->cout >= step->total) return false;
    ++step->cout;
    framework::cclog("%s eventVo.cout ,eventVo.total %d %d %d", kind, stepId, step->cout, step->total);
    return step->cout == step->total;
}

std::shared_ptr<engine::ui::Widget> GuidePanelRender::image(const char* name) const {
    auto panel = _panel.lock();
    return panel ? panel->find(name) : nullptr;
}

}  // namespace widgets
