#include "widgets/guide/GuidePanelRender.h"

#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Widget.h"
#include "framework/Log.h"
#include "framework/effect/AnimateManager.h"
#include "model/core/GuideVo.h"

namespace widgets {

std::function<void()> GuidePanelRender::guard(std::function<void()> fn) const {
    return [life = lifetime(), fn = std::move(fn)] {
        if (!life.expired()) fn();
    };
}

std::shared_ptr<engine::Armature> GuidePanelRender::placeArmature(const model::GuideAnimPart& part,
                                                                  std::function<void()> onArrived) const {
    namespace act = engine::action;
    auto armature = framework::AnimateManager::getInstance().getArmature(part.path, part.name);
    if (!armature) return nullptr;
    armature->setPosition(static_cast<float>(part.x), static_cast<float>(part.y));
    if (part.x2 && part.y2) {
        armature->runAction(act::sequence(
            {act::moveTo(part.moveTime.value_or(0), {static_cast<float>(*part.x2), static_cast<float>(*part.y2)}),
             act::call(guard(std::move(onArrived)))}));
    }
    return armature;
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
