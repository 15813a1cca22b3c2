/*
 * Shows one feature in a window that is filled anew at each opening. init() loads the picture
 * sheet and the layout and puts one touch listener on the whole layout; open() then takes the
 * feature's id from the window's parameters, looks up its record and sets a looping light around
 * the picture. The light belongs to one showing: open() replaces it and close() drops it together
 * with its armature file.
 */
#include "screens/role/ActivateScene.h"

#include <string>

#include "base/Format.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/effect/AnimateManager.h"
#include "model/core/ActivateKeys.h"
#include "model/gate/ActivateDataProxy.h"

namespace screens {

namespace {

constexpr char kSheet[] = "ui/activate/activate.plist";
constexpr char kLayout[] = "activate/ActivateScene.ExportJson";
constexpr char kLightFile[] = "ui/effects_ui/xingongnengkaiqi/xingongnengkaiqi.ExportJson";
constexpr char kLightName[] = "xingongnengkaiqi";
// The ring of light reaches beyond the feature's picture.
constexpr float kLightScale = 1.6F;

}  // namespace

std::shared_ptr<framework::WindowBase> ActivateScene::create() {
    return std::make_shared<ActivateScene>();
}

void ActivateScene::init() {
    framework::ComResMgr::getInstance().loadResWithPlist(kSheet);
    _layout = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_layout);
    _layout->addTouchEventListener(this, &ActivateScene::onTouch);
}

void ActivateScene::open() {
    _featureId = paramsOr<model::ActivateParams>().id;
    // An id without a record leaves the picture and both texts as they were; the light and the
    // opening animation still run.
    if (const auto* record = model::ActivateDataProxy::getInstance().getEventVoById(_featureId)) {
        _layout->get<engine::ui::ImageView>("img_icon")->loadTexture(base::formatText("activate_%s.png", record->icon));
        _layout->get<engine::ui::Label>("lab_title")->setText(record->title);
        _layout->get<engine::ui::Label>("lab_desc")->setText(record->desc);
    }
    // A light left from an earlier open() goes first, so two never lie over each other.
    if (_light) _light->removeFromParent();
    _light = framework::AnimateManager::getInstance().getArmature(kLightFile, kLightName);
    if (_light) {
        _light->setScale(kLightScale);
        _layout->get<engine::ui::Widget>("p_1")->addChild(_light);
        _light->getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
    }
    addOpenAnim();
}

void ActivateScene::onTouch(engine::ui::Widget& /*widget*/, engine::ui::TouchEventType type) {
    // Only the end of a touch counts, so one tap closes the window once.
    if (type != engine::ui::TouchEventType::Ended) return;
    addCloseAnim();
    // Meant: every locked feature's marks go, not only this one's (the gate still admits by the live test).
    model::ActivateDataProxy::getInstance().cleanCond();
}

void ActivateScene::close() {
    if (_light) {
        _light->removeFromParent();
        _light = nullptr;
    }
    // The file is cleared after the light that was built from it has left the window.
    framework::AnimateManager::getInstance().clear(kLightFile);
}

}  // namespace screens
