/*
 * Keeps one busy overlay with a spinner and an optional companion figure. A singleton holds the
 * overlay and the steps separately, so the steps can be set before anything is built. Showing
 * starts the animations and then adds the overlay to the message layer; hiding stops them and
 * detaches it. Each start of the animations also checks whether the companion has to be exchanged.
 */
#include "framework/Loading.h"

#include "base/Run.h"
#include "bridge/Global.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/TouchGroup.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameLayerMgr.h"
#include "framework/SceneCtrl.h"
#include "framework/TouchPriority.h"
#include "framework/effect/AnimateManager.h"

namespace framework {

namespace {

constexpr const char* kSpin = "Animation1";
constexpr const char* kStand = "stand02";
// Where the two figures stand from the layout's placeholder.
constexpr engine::Vec2 kLoadingOffset{45, 0};
constexpr engine::Vec2 kPeopleOffset{-115, -80};

class SharedLoading : public base::Singleton<SharedLoading> {
    friend base::Singleton<SharedLoading>;
    SharedLoading() = default;

public:
    // Built on first use.
    Loading& shared() {
        if (!overlay) overlay = engine::Node::create<Loading>();
        return *overlay;
    }
    // This pointer keeps the overlay alive while it stands on no layer, so the next show() finds
    // the same one.
    std::shared_ptr<Loading> overlay;
    Loading::Steps steps;
};

// The team sprite's figure is loaded straight into the engine's armature data, outside the counted cache.
std::shared_ptr<engine::Armature> figureFrom(const std::string& file, const std::string& name) {
    engine::ArmatureDataCache::getInstance().addFile(file);
    return engine::Armature::create(name);
}

}  // namespace

Loading::Loading() {
    _uiLayer = engine::ui::TouchGroup::create();
    _uiLayer->setTouchPriority(TouchPriority::lock);
    addChild(_uiLayer);
    _widget = engine::ui::loadLayout(kLayout);
    _uiLayer->addWidget(_widget);
    // Without "p_icon" in the layout, _icon keeps its default and both figures are placed from
    // there.
    if (auto icon = _widget->find("p_icon")) _icon = icon->position();

    auto& animate = AnimateManager::getInstance();
    _armLoading = animate.getArmature(armLoadingPath, kLoadingName);
    _armLoading->setPosition(_icon + kLoadingOffset);
    _widget->addChild(_armLoading);

    // When the file is absent _armPeople stays null, which playAnim() and stopAnim() test before
    // they use it.
    if (bridge::Global::getInstance().isFileExist(kFirstPeoplePath)) {
        _armPeoplePath = kFirstPeoplePath;
        _armPeople = animate.getArmature(kFirstPeoplePath, kFirstPeopleName);
        placePeople();
    }
}

Loading::~Loading() = default;

Loading& Loading::getInstance() {
    return SharedLoading::getInstance().shared();
}

void Loading::setSteps(Steps steps) {
    // Replaces the whole set; a shown overlay takes no notice until playAnim() runs again.
    SharedLoading::getInstance().steps = std::move(steps);
}

// Needs _armPeople to be set, and runs once for each new figure. With the icon at (300, 200) the
// companion stands at (185, 120), mirrored left to right by the scale of -1.
void Loading::placePeople() {
    _armPeople->setScale(-1, 1);
    _armPeople->setPosition(_icon + kPeopleOffset);
    _widget->addChild(_armPeople);
}

void Loading::show() {
    if (parent() != nullptr) return;
    setTag(kLoadingTag);
    playAnim();
    GameLayerMgr::getInstance().getMsgLayer()->addChild(shared());
}

void Loading::hide() {
    stopAnim();
    if (parent() != nullptr) removeFromParent(false);
}

void Loading::playAnim() {
    _armLoading->getAnimation().stop();
    _armLoading->getAnimation().play(kSpin, engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);

    const bool inMainScene = SceneCtrl::getInstance().getCurScene() == CmdName::MAIN_SCENE.name;
    const auto& steps = SharedLoading::getInstance().steps;
    // The step is asked only in the main scene and only when one is set. An empty answer leaves
    // the present figure standing, even one from an earlier team sprite.
    const auto pet = inMainScene && steps.currentPetRes ? steps.currentPetRes() : std::nullopt;
    // Only an existing companion is exchanged; none is created here. Comparing the file paths
    // avoids rebuilding the same figure each time the overlay is shown.
    if (_armPeople && pet && pet->file != _armPeoplePath) {
        // The team sprite changed: its figure takes the companion's place.
        _armPeople->getAnimation().stop();
        _armPeople->getAnimation().setMovementHandler({});
        _armPeople->removeFromParent(true);
        _armPeople.reset();
        // _armPeoplePath must still name the old file here, so it is overwritten only after this
        // call.
        AnimateManager::getInstance().clear(_armPeoplePath);
        _armPeople = figureFrom(pet->file, pet->name);
        _armPeoplePath = pet->file;
        placePeople();
    }
    if (_armPeople) {
        _armPeople->getAnimation().stop();
        _armPeople->getAnimation().play(kStand, engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
    }
}

void Loading::stopAnim() {
    _armLoading->getAnimation().stop();
    if (_armPeople) _armPeople->getAnimation().stop();
}

}  // namespace framework
