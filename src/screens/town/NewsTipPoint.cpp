/*
 * Makes the dot image under its fixed tag and hands the pulse itself over to MainScene's static
 * routine.
 */
#include "screens/town/NewsTipPoint.h"

#include "screens/town/MainScene.h"

namespace screens {

std::shared_ptr<NewsTipPoint> NewsTipPoint::create() {
    auto point = std::make_shared<NewsTipPoint>();
    point->loadTexture("tips_point.png");
    point->setTag(kTag);
    return point;
}

void NewsTipPoint::playAct() {
    MainScene::tipsPointPlayAct(*this);
}

}  // namespace screens
