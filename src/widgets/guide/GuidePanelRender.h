#pragma once
// What the story and the tutorial renderers share: the battle guide layer's panel that they draw on, the objects
// that each of their steps drew, and callbacks that do nothing once the renderer is gone.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/Owner.h"
#include "widgets/guide/GuideRenderMgr.h"

// What the renderers name in their headers without needing their definitions.
namespace engine {
class Armature;
class Node;
namespace ui {
class Widget;
}
}  // namespace engine
namespace model {
struct GuideEventVo;
struct GuideAnimPart;
struct GuidePoint;
}  // namespace model

namespace widgets {

class GuidePanelRender : public base::Owner {
public:
    // The objects that a step drew and that go, or move to the kept list, when it ends.
    [[nodiscard]] std::vector<GuideDrawnObj>& objects(int stepId) { return _objects[stepId]; }

protected:
    // The panel's widget of that name, or nothing while no panel is drawn on.
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> image(const char* name) const;
    // Counts one completion of a part of the step (a story or a tutorial, "Scene" or "Course" in the log); true
    // when that completes the step, false for no step or one complete already.
    static bool countPart(model::GuideEventVo* step, const char* kind, int stepId);
    // The part's armature at its place, moving on to its second place when it has one and then running onArrived
    // while the renderer lives; nothing when the file has no such armature.
    [[nodiscard]] std::shared_ptr<engine::Armature> placeArmature(const model::GuideAnimPart& part,
                                                                  std::function<void()> onArrived) const;
    // fn, run only while the renderer lives.
    [[nodiscard]] std::function<void()> guard(std::function<void()> fn) const;

    std::weak_ptr<engine::ui::Widget> _panel;
    std::map<int, std::vector<GuideDrawnObj>> _objects;
};

}  // namespace widgets
