/*
 * Shows a gained hero's card above a full-size cover that takes the touches, and chains the
 * first-charge heroes in the town. init builds the cover once, while open replaces the card from
 * the window's parameters, so one window can be opened again with another hero. close advances the
 * list kept in RewardDataProxy and schedules the next opening on the main scene; dispose removes
 * both nodes.
 */
#include "screens/guide/GuideHeroAnimScene.h"

#include "base/Run.h"
#include "engine/action/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TouchGroup.h"
#include "framework/GameLayerMgr.h"
#include "framework/TouchPriority.h"
#include "framework/WindowCtrl.h"
#include "model/guide/GuideDataProxy.h"
#include "model/reward/RewardDataProxy.h"
#include "widgets/lottery/LotteryRenderMgr.h"

namespace screens {

namespace {

namespace act = engine::action;

class GuideHeroAnimSceneLastMade : public base::Singleton<GuideHeroAnimSceneLastMade> {
    friend base::Singleton<GuideHeroAnimSceneLastMade>;
    GuideHeroAnimSceneLastMade() = default;

public:
    // Weak, so a destroyed window reads as null through getInstance.
    std::weak_ptr<GuideHeroAnimScene> window;
};

}  // namespace

GuideHeroAnimScene::GuideHeroAnimScene() {
    is_dispose = true;
}

std::shared_ptr<framework::WindowBase> GuideHeroAnimScene::create() {
    auto window = std::make_shared<GuideHeroAnimScene>();
    GuideHeroAnimSceneLastMade::getInstance().window = window;
    return window;
}

std::shared_ptr<GuideHeroAnimScene> GuideHeroAnimScene::getInstance() {
    return GuideHeroAnimSceneLastMade::getInstance().window.lock();
}

void GuideHeroAnimScene::init() {
    auto& group = createUiLayer();
    group.setTouchPriority(framework::TouchPriority::guide);
    // Nothing behind the card can be touched.
    _cover = engine::ui::Layout::create();
    _cover->setContentSize(engine::kDesignSize);
    _cover->setTouchEnabled(true);
    group.addWidget(_cover, kLayoutZ);
}

std::shared_ptr<engine::ui::Layout> GuideHeroAnimScene::cardLayout() const {
    // The card is found by its tag and not kept in a member, so the result is null before init and
    // until open has added one.
    if (!uiLayer) return nullptr;
    return std::dynamic_pointer_cast<engine::ui::Layout>(uiLayer->childByTag(kCardTag));
}

void GuideHeroAnimScene::open() {
    _params = paramsOr<model::GuideHeroAnimParams>();
    model::GuideDataProxy::getInstance().showGetHeroArea = _params.area;
    // Opening again must drop the old card first, or two layouts would share the tag and lie on
    // top of each other.
    if (auto old = cardLayout()) old->removeFromParent();
    auto card = engine::ui::Layout::create();
    card->setContentSize(engine::kDesignSize);
    card->setTag(kCardTag);
    uiLayer->addWidget(card, kLayoutZ);
    widgets::LotteryRenderMgr::getInstance().renderShowCard(card, _params.hero_id, _params.heroItemVo);
}

void GuideHeroAnimScene::close() {
    if (_params.area != model::GuideGetHeroArea::MainScene) return;
    // A reference to the proxy's own list, so the erase below lasts. The first entry is dropped
    // without comparing ids: a town card must therefore be opened with the front hero. With two
    // heroes, the first closing leaves one and opens its card; the second leaves none and ends the
    // chain.
    auto& heroes = model::RewardDataProxy::getInstance().getFirstChargeGetHeroList();
    if (!heroes.empty()) heroes.erase(heroes.begin());
    if (heroes.empty()) return;
    // The next card once this closing is over: the controller forgets this window first.
    framework::GameLayerMgr::getInstance().getMainScene()->runAction(act::call([] {
        // Runs later and captures nothing, so it does not depend on this window still existing.
        // The list is read again because it may have changed meanwhile.
        auto& left = model::RewardDataProxy::getInstance().getFirstChargeGetHeroList();
        if (left.empty()) return;
        framework::WindowCtrl::getInstance().open(
            CmdName::GuideHeroAnimScene,
            {.hero_id = left.front().heroId, .heroItemVo = left.front(), .area = model::GuideGetHeroArea::MainScene});
    }));
}

void GuideHeroAnimScene::dispose() {
    if (auto card = cardLayout()) card->removeFromParent();
    if (_cover) _cover->removeFromParent();
    _cover.reset();
}

}  // namespace screens
