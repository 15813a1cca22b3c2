/*
 * Shows a hero's transformation in the guide and applies it when it is confirmed. create settles
 * the effect id, stands the figure on the front layer and lets HeroActPlayer run the hero's list;
 * the panel takes taps only between runs, so a replay cannot cut into one under way. onOk hands
 * the stored hero and effect ids to the battle and then calls the caller's callback.
 */
#include "widgets/guide/GuideChangeSkinView.h"

#include <utility>

#include "battle/flow/BattleController.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutCache.h"
#include "framework/DisplayUtil.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/reward/RewardKeys.h"
#include "widgets/PlayerSex.h"
#include "widgets/cards/HeroActPlayer.h"

namespace widgets {

std::shared_ptr<GuideChangeSkinView> GuideChangeSkinView::create(std::function<void()> onConfirm, int effectId,
                                                                 int heroId) {
    auto view = std::make_shared<GuideChangeSkinView>();
    view->_onConfirm = std::move(onConfirm);
    view->_heroId = heroId;
    // The player's own effect has a female variant; other ids pass unchanged. The choice is made
    // before the id is stored, so the battle gets the same look as the figure here.
    if (effectId == kPlayerEffect) effectId = playerIsFemale() ? kPlayerEffectFemale : kPlayerEffect;
    view->_effectId = effectId;

    view->_layout = engine::ui::loadLayout(kLayout);
    view->setContentSize(view->_layout->contentSize());
    view->addChildWidget(view->_layout);
    // The view stands in the stories' fitted layer; its backdrop still covers a wider screen whole.
    const auto& display = framework::DisplayUtil::getInstance();
    // Dividing by min_scale takes out the layer's own scale: with a view scale of 1.5 by 1.2 and a
    // min_scale of 1.2, the backdrop gets 1.25 by 1.
    view->_layout->get<engine::ui::ImageView>("img_bg")->setScale(display.viewScale.x / display.min_scale,
                                                                  display.viewScale.y / display.min_scale);
    view->_click = view->_layout->get<engine::ui::Widget>("panel_click");
    view->_click->setTouchEnabled(false);
    view->_click->onTap(view.get(), &GuideChangeSkinView::onReplay);
    view->_layout->get<engine::ui::Button>("btn_ok")->onTap(view.get(), &GuideChangeSkinView::onOk);

    // The back layer is added before the front one, so its effects are drawn behind the figure,
    // which is a child of the front. Both stand on the same point.
    view->_back = engine::Node::create();
    view->_back->setPosition(kFigureX, kFigureY);
    view->addChild(view->_back);
    view->_front = engine::Node::create();
    view->_front->setPosition(kFigureX, kFigureY);
    view->addChild(view->_front);
    view->_figure = framework::AnimateManager::getInstance().getArmatureFromEffectId(effectId);
    if (view->_figure) {
        view->_figure->getAnimation().play(HeroActPlayer::kStand, engine::ArmatureAnimation::kFileBlend,
                                           engine::Loop::Forever);
        view->_front->addChild(view->_figure);
    }
    view->_show = std::make_unique<HeroActPlayer>(view->_figure, view->_front, view->_back, heroId, false);
    // Comes after _click is set, because play may call its callback at once, when there is no
    // figure or no list.
    view->playList();

    // The offer waits for the battle's end in the window controller.
    framework::WindowCtrl::getInstance().open(CmdName::Reward_FirstRechargeView);
    return view;
}

// Defined here, where HeroActPlayer is a complete type, as the unique_ptr needs in order to delete
// it.
GuideChangeSkinView::~GuideChangeSkinView() = default;

void GuideChangeSkinView::playList() {
    _show->play([this] { _click->setTouchEnabled(true); });
}

void GuideChangeSkinView::onReplay() {
    // Touch goes off before the run starts: a run that ends at once turns it on inside playList,
    // and the other order would leave the panel dead.
    _click->setTouchEnabled(false);
    playList();
}

void GuideChangeSkinView::onOk() {
    battle::BattleController::getInstance().transformEntity(_heroId, _effectId);
    // Called last, because the callback may drop the view, and nothing of the view is read after
    // it.
    if (_onConfirm) _onConfirm();
}

}  // namespace widgets
