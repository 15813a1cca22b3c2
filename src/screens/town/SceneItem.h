#pragma once
// One building or decoration of the town, made from its record of the building table: a still picture or an
// animated body, and for a function building a name plate under it and a warm light behind it while pressed.
//
//   auto item = screens::SceneItem::create(record);
//   host->addChild(item);
//   item->setSelect(true); item->zoomInIcon();   // a finger is on it

#include <memory>
#include <string>

#include "base/Owner.h"
#include "engine/ui/Widget.h"
#include "model/town/MainSceneMgr.h"

namespace engine {
class Armature;
struct MovementEvent;
namespace ui {
class ImageView;
}
}  // namespace engine

namespace screens {

class SceneItem : public engine::ui::Widget {
public:
    static std::shared_ptr<SceneItem> create(const model::SceneInfo& info);

    void setSelect(bool flag);
    void zoomInIcon();
    void zoomOutIcon();
    // Plays that movement of an animated body in a loop.
    void changeAnimState(const std::string& movement);

    [[nodiscard]] bool isFunction() const;
    [[nodiscard]] bool isSelected() const { return _selected; }

    model::SceneInfo scene_item_info;
    std::shared_ptr<engine::Node> main_body;
    std::shared_ptr<engine::ui::ImageView> select_light;
    std::shared_ptr<engine::ui::ImageView> name_bg;
    std::shared_ptr<engine::ui::ImageView> name_label;

private:
    void init();
    void onButterflyMovement(const engine::MovementEvent& event);
    void replayButterfly();

    std::shared_ptr<engine::Armature> _armature;
    bool _selected = false;
};

}  // namespace screens
