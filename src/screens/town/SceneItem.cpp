/*
 * Builds one town item from its record: create copies the record in first, then init reads its
 * name and types to choose an armature or a still picture and to lay out the parts. The light sits
 * behind the body, the plate and its text in front. Afterwards the press calls swap pictures and
 * scale the body and light together, while the butterfly runs its own cycle of play, pause and
 * timed replay.
 */
#include "screens/town/SceneItem.h"

#include <map>
#include <string_view>

#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "framework/TimerManager.h"
#include "framework/effect/AnimateManager.h"
#include "model/town/MainSceneHelper.h"

namespace screens {

namespace {

namespace act = engine::action;

constexpr float kLightScale = 1.8F;
constexpr float kLightScalePressed = 1.9F;
constexpr float kBodyScalePressed = 1.1F;
constexpr double kZoomSeconds = 0.1;
constexpr float kPlateBelowBase = 15;
constexpr int kButterflyRestMs = 5000;

// Where a building's plate stands off its usual place, centred under the body.
engine::Vec2 plateOffset(std::string_view name) {
    // The keys are literals, so the views in this static map stay valid. For "duplicate" with a
    // body 200 wide, the plate lands at x 100 + 10 = 110 and y -15 + 45 = 30; an unlisted name
    // gets no shift.
    static const std::map<std::string_view, engine::Vec2> offsets{
        {"mail", {0, -12}}, {"mystery_trader", {0, 12}}, {"sky_battle", {-50, -34}},   {"treasure", {0, 12}},
        {"guild", {0, -8}}, {"duplicate", {10, 45}},     {"monster_station", {0, -18}}};
    const auto found = offsets.find(name);
    return found == offsets.end() ? engine::Vec2{0, 0} : found->second;
}

}  // namespace

std::shared_ptr<SceneItem> SceneItem::create(const model::SceneInfo& info) {
    auto item = std::make_shared<SceneItem>();
    item->scene_item_info = info;
    item->init();
    return item;
}

bool SceneItem::isFunction() const {
    return scene_item_info.icon_effect == model::MainSceneHelper::icon_effect::fun_btn;
}

void SceneItem::init() {
    const auto& name = scene_item_info.name;
    if (scene_item_info.icon_type == model::MainSceneHelper::icon_type::animation) {
        _armature = framework::AnimateManager::getInstance().getArmature(
            "ui/main_scene/" + name + "/" + name + ".ExportJson", name);
        // The figure is drawn from its lower-left corner; its size is the box its parts cover.
        const auto bounds = _armature->partsBounds();
        // Measured from the origin, not just by the box's size: parts starting at (10, 5) and
        // covering 100 by 80 give 110 by 85. The light and plate positions below depend on this
        // size.
        _armature->setContentSize({bounds.origin.x + bounds.size.width, bounds.origin.y + bounds.size.height});
        _armature->getAnimation().playWithIndex(0);
        main_body = _armature;
    } else {
        main_body = engine::ui::ImageView::create(name + ".png");
    }
    const auto body = main_body->contentSize();

    select_light = engine::ui::ImageView::create("scene_select_light.png");
    select_light->setScale(kLightScale);
    select_light->setVisible(false);
    addChild(select_light, -1);
    addChild(main_body, 0);

    if (isFunction()) {
        main_body->setAnchorPoint({0, 0});
        main_body->setPosition(0, 0);
        select_light->setPosition(body.width / 2, body.height / 2);
        const auto offset = plateOffset(name);
        const engine::Vec2 plateAt{body.width / 2 + offset.x, -kPlateBelowBase + offset.y};
        name_bg = engine::ui::ImageView::create("btn_up_15.png");
        name_bg->setPosition(plateAt.x, plateAt.y);
        addChild(name_bg, 1);
        name_label = engine::ui::ImageView::create("i18n_" + name + "_txt.png");
        name_label->setPosition(plateAt.x, plateAt.y);
        addChild(name_label, 2);
    } else {
        // A decoration gets no plate, and its light stays hidden because setSelect returns early
        // for it.
        select_light->setPosition(body.width / 2, body.height / 2);
    }

    if (name == "butterfly" && _armature)
        _armature->getAnimation().setMovementHandler({this, &SceneItem::onButterflyMovement});
}

void SceneItem::onButterflyMovement(const engine::MovementEvent& event) {
    // A Start event must not pause the figure, or a movement would halt as it begins.
    if (event.type == engine::MovementEventType::Start) return;
    _armature->getAnimation().pause();
    framework::TimerManager::getInstance().addTimer(kButterflyRestMs, {this, &SceneItem::replayButterfly});
}

void SceneItem::replayButterfly() {
    if (_armature) _armature->getAnimation().playWithIndex(0);
}

void SceneItem::setSelect(bool flag) {
    // init makes name_bg for function buildings alone, so without this return a decoration would
    // dereference null below.
    if (!isFunction()) return;
    _selected = flag;
    name_bg->loadTexture(flag ? "btn_down_15.png" : "btn_up_15.png");
    select_light->setVisible(flag);
}

void SceneItem::zoomInIcon() {
    // The check reads the scale of this moment, so it skips a body that is already fully enlarged.
    if (main_body->scaleX() == kBodyScalePressed) return;
    main_body->runAction(act::scaleTo(kZoomSeconds, kBodyScalePressed));
    select_light->runAction(act::scaleTo(kZoomSeconds, kLightScalePressed));
}

void SceneItem::zoomOutIcon() {
    if (main_body->scaleX() == 1) return;
    main_body->runAction(act::scaleTo(kZoomSeconds, 1));
    select_light->runAction(act::scaleTo(kZoomSeconds, kLightScale));
}

void SceneItem::changeAnimState(const std::string& movement) {
    // A still picture has no _armature, so the call does nothing for it.
    if (!_armature) return;
    _armature->getAnimation().stop();
    _armature->getAnimation().play(movement, engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
}

}  // namespace screens
