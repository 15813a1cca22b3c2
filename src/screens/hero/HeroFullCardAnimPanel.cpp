/*
 * Plays a hero card's growth into a sideways full-screen card, then lets a tap close the window.
 * init makes the screen-sized widget that carries the card; open adds the card and starts turning,
 * growing and gliding together. The end of the growth calls onGrown, and the card gets its click
 * handler only there, so a tap during the movement does not close the window.
 */
#include "screens/hero/HeroFullCardAnimPanel.h"

#include "engine/action/Actions.h"
#include "framework/WindowCtrl.h"
#include "model/hero/HeroKeys.h"
#include "screens/hero/HeroPanels.h"
#include "widgets/cards/HeroImgView.h"

namespace screens {

namespace act = engine::action;

void HeroFullCardAnimPanel::init() {
    is_dispose = true;
    _widget = engine::ui::Widget::create();
    _widget->setContentSize({960, 640});
    _widget->setTouchEnabled(true);
    _widget->setName("full_card_layer");
    createUiLayer().addWidget(_widget);
    uiLayer->setLocalZOrder(10);
}

void HeroFullCardAnimPanel::open() {
    imgCard = widgets::HeroImgView::create();
    imgCard->setData(paramsOr<int>());
    imgCard->setFull(true);
    imgCard->find("card_hint_bg")->setVisible(false);
    imgCard->setAnchorPoint({0.5F, 0.5F});
    imgCard->setPosition(220, 260);
    imgCard->setName("full_card");
    _widget->addChildWidget(imgCard);
    // The growth multiplies the scale the card already has: a card at 0.5 would end at 0.905.
    const float scale = imgCard->scaleX();
    // The card turns on its side while it grows to fill the screen's width and glides to the centre.
    imgCard->runAction(
        act::spawn({act::rotateTo(kSeconds, kTurn),
                    act::sequence({act::scaleTo(kSeconds, scale * kScale), act::call([this] { onGrown(); })}),
                    act::moveTo(kSeconds, {480, 320})}));
}

void HeroFullCardAnimPanel::onGrown() {
    _grown = true;
    imgCard->setClickHandler({*this, "close", [](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                  if (type == engine::ui::TouchEventType::Ended)
                                      framework::WindowCtrl::getInstance().close(CmdName::HeroFullCardAnimPanel);
                              }});
}

void HeroFullCardAnimPanel::dispose() {
    // The check covers a window disposed of before open has made the card.
    if (imgCard) imgCard->close();
    if (_widget) _widget->removeFromParent();
}

}  // namespace screens
