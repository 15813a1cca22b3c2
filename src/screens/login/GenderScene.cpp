/*
 * Runs the gender choice as a small state machine around the chosen portrait and a flag that says
 * an animation is under way. A tap goes through onPortrait, which moves the choice, starts the
 * brightness runs and opens the confirm button; confirming sends the sex to the server task. The
 * window then waits for CB_CLOSE_GENDER, on which it closes itself and hands over to the guide and
 * the battle. What init loads and registers, dispose gives back, so the two must be changed
 * together.
 */
#include "screens/login/GenderScene.h"

#include "base/Run.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/TouchGroup.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/guide/GuideEventTask.h"
#include "model/guide/GuideLocalReader.h"
#include "model/login/GenderKeys.h"
#include "model/role/CharacterNetTask.h"
#include "model/role/RoleKeys.h"

namespace screens {

namespace {

constexpr engine::Vec2 kDesignCentre{480, 320};

// One window at a time; the module remembers the last one made, for the length of the run.
class LastMade : public base::Singleton<LastMade> {
    friend base::Singleton<LastMade>;
    LastMade() = default;

public:
    // Held weakly, so that remembering a window does not keep it alive; getInstance gives null
    // once it is gone.
    std::weak_ptr<GenderScene> window;
};

std::weak_ptr<GenderScene>& lastMade() {
    return LastMade::getInstance().window;
}

engine::Color3 greyOf(int tenths) {
    // Integer arithmetic rounds down: 3 tenths give 255 * 3 / 10 = 76, and 10 tenths give the full
    // 255.
    const auto level = static_cast<std::uint8_t>(255 * tenths / GenderScene::kBright);
    return {level, level, level};
}

}  // namespace

GenderScene::GenderScene() {
    is_dispose = true;
}

std::shared_ptr<framework::WindowBase> GenderScene::create() {
    auto window = std::make_shared<GenderScene>();
    lastMade() = window;
    return window;
}

std::shared_ptr<GenderScene> GenderScene::getInstance() {
    return lastMade().lock();
}

void GenderScene::init() {
    framework::ComResMgr::getInstance().loadResWithPlist(kSheet);
    _layout = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_layout);

    auto background = engine::Sprite::create(kBackground);
    const auto& display = framework::DisplayUtil::getInstance();
    background->setAnchorPoint({0.5F, 0.5F});
    background->setPosition(kDesignCentre);
    // Each axis gets its own factor, so the picture may be stretched unevenly: a view scale of 1.5
    // over a min_scale of 1.2 gives 1.25 on that axis.
    background->setScale(display.viewScale.x / display.min_scale, display.viewScale.y / display.min_scale);
    background->setName("img_gender_bg");
    _layout->get<engine::ui::Widget>("panel_bg")->addChild(background);

    _btnOk = _layout->get<engine::ui::Button>("btn_ok");
    // Nothing is chosen yet, so confirming stays closed until onPortrait accepts the first tap.
    _btnOk->setVisible(false);
    _btnOk->setEnabled(false);
    _btnOk->onTap(this, &GenderScene::onConfirm);
    _male = _layout->get<engine::ui::ImageView>("img_m");
    _female = _layout->get<engine::ui::ImageView>("img_f");
    // The brightness runs set a colour on the portrait alone; cascading carries it to the
    // portrait's children, which would otherwise stay bright.
    for (const auto& portrait : {_male, _female})
        portrait->setCascadeColor(true);
    _male->onTap(this, &GenderScene::onTapMale);
    _female->onTap(this, &GenderScene::onTapFemale);

    framework::Notifier::getInstance().regist(CharacterEvent::CB_CLOSE_GENDER, {this, &GenderScene::onCloseGender});
}

void GenderScene::dispose() {
    // The layout is null if init has not run, hence the test.
    if (_layout) _layout->removeFromParent();
    framework::Notifier::getInstance().remove(CharacterEvent::CB_CLOSE_GENDER, {this, &GenderScene::onCloseGender});
    framework::ComResMgr::getInstance().remove(kSheet);
    engine::Director::getInstance().textures().remove(kBackground);
}

std::optional<int> GenderScene::chosenSex() const {
    if (!_chosen) return std::nullopt;
    // The value is the tag carried by the portrait widget, so the tags in the layout must agree
    // with the sex codes that requestCreateGender sends.
    return _chosen->tag();
}

void GenderScene::onTapMale() {
    onPortrait(_male);
}

void GenderScene::onTapFemale() {
    onPortrait(_female);
}

void GenderScene::onPortrait(const std::shared_ptr<engine::ui::ImageView>& portrait) {
    // Taps are dropped while a run is under way, and a tap on the portrait already chosen changes
    // nothing.
    if (*_animating || portrait == _chosen) return;
    const bool first = !_chosen;
    // The choice moves before the runs start, since ableAnim and disableAnim both read it. Both
    // portraits begin bright, so the first tap only dims the other one; a later tap also brightens
    // the new choice from 3 to 10.
    _chosen = portrait;
    if (!first) ableAnim();
    disableAnim();
    _btnOk->setVisible(true);
    _btnOk->setEnabled(true);
}

void GenderScene::ableAnim() {
    if (_chosen) runBrightness(_chosen, kDim, kBright);
}

void GenderScene::disableAnim() {
    for (const auto& portrait : {_male, _female})
        if (portrait != _chosen) runBrightness(portrait, kBright, kDim);
}

// The two ends must differ, because the first level is already one step past the start: from 3 to
// 10 it sets 4, 5 and so on up to 10, with six waits of 0.02 s between, 0.12 s in all. The
// portraits share one flag, and their runs are equally long.
void GenderScene::runBrightness(const std::shared_ptr<engine::ui::ImageView>& portrait, int from, int to) {
    *_animating = true;
    const int step = to > from ? 1 : -1;
    std::vector<engine::ActionPtr> steps;
    // The first tenth at once, then one every step time, seven in all.
    for (int level = from + step;; level += step) {
        const bool last = level == to;
        steps.push_back(engine::action::call([flag = _animating, level, last](engine::Node& node) {
            node.setColor(greyOf(level));
            if (last) *flag = false;
        }));
        if (last) break;
        steps.push_back(engine::action::delay(kStepSeconds));
    }
    // An earlier run is stopped first, or two sequences would set the colour of the same portrait
    // in turn.
    portrait->stopAllActions();
    portrait->runAction(engine::action::sequence(std::move(steps)));
}

void GenderScene::onConfirm() {
    if (const auto sex = chosenSex()) model::CharacterNetTask::getInstance().requestCreateGender(*sex);
}

void GenderScene::onCloseGender() {
    _btnOk->setVisible(false);
    _btnOk->setEnabled(false);
    // Closing may dispose of this window, so its own members are used before this line and not
    // after it.
    framework::WindowCtrl::getInstance().close(CmdName::GENDER_SCENE);
    // The bare call makes sure the task object exists before InitDungeon is sent out on the next
    // line.
    model::GuideEventTask::getInstance();
    framework::Notifier::getInstance().dispatchCmd(GuideEvent::InitDungeon);
    model::GuideLocalReader::getInstance().loadInProxy();
    model::BattleManager::getInstance().reqBattlePlot();
}

}  // namespace screens
