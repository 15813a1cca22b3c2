/*
 * Builds a short splash out of up to two pictures and then moves on to the login scene by itself.
 * The kind, taken from the SDK's platform number or passed in by the caller, decides which
 * children are added and whether one of them waits. All timing sits in one action sequence that
 * the scene runs on itself, so nothing outside has to drive it.
 */
#include "screens/login/ChannelScene.h"

#include "bridge/SdkManager.h"
#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "framework/FrameworkKeys.h"
#include "framework/SceneCtrl.h"
#include "model/core/SdkHelper.h"

namespace screens {

namespace {

constexpr double kChannelPageDelay = 0.2;
constexpr double kHold = 0.5;
constexpr engine::Vec2 kCentre{480, 320};

}  // namespace

ChannelScene::Kind ChannelScene::kindOf(int channel) {
    // One channel shows its own page; every other shows nothing.
    return channel == model::SdkHelper::channel::plimsey ? Kind::Only_Channel : Kind::None;
}

// kindOf yields only None or Only_Channel, so this overload never shows the company's picture;
// Only_Cp and Both_cp_channel are reached through the overload that takes a kind.
std::shared_ptr<ChannelScene> ChannelScene::create() {
    return create(kindOf(bridge::SdkManager::getInstance().getSdkPlatform()));
}

std::shared_ptr<ChannelScene> ChannelScene::create(Kind kind) {
    std::shared_ptr<ChannelScene> scene(new ChannelScene());
    scene->build(kind);
    return scene;
}

void ChannelScene::show() {
    engine::Director::getInstance().replaceScene(create());
}

void ChannelScene::build(Kind kind) {
    using namespace engine::action;
    std::vector<engine::ActionPtr> steps;
    switch (kind) {
        case Kind::None:
            break;
        case Kind::Only_Cp:
            addCompany();
            break;
        case Kind::Only_Channel:
            addChannelPage();
            break;
        // The company's picture is there from the start and the channel's page covers it 0.2 s
        // later; with the 0.5 s hold the login scene follows at 0.7 s, against 0.5 s for the other
        // kinds.
        case Kind::Both_cp_channel:
            addCompany();
            steps.push_back(delay(kChannelPageDelay));
            steps.push_back(call([this] { addChannelPage(); }));
            break;
    }
    steps.push_back(delay(kHold));
    steps.push_back(call([] { framework::SceneCtrl::getInstance().goToScene(CmdName::LOGIN_SCENE); }));
    runAction(sequence(std::move(steps)));
}

void ChannelScene::addCompany() {
    auto company = engine::Sprite::create(kCompanyImage);
    company->setAnchorPoint({0.5F, 0.5F});
    company->setPosition(kCentre);
    company->setName("img_company");
    addChild(company);
}

void ChannelScene::addChannelPage() {
    auto page = engine::ColorLayer::create(engine::Color4{255, 255, 255});
    page->setName("channel_page");
    auto picture = engine::Sprite::create(kChannelImage);
    picture->setAnchorPoint({0.5F, 0.5F});
    picture->setPosition(kCentre);
    picture->setName("img_channel");
    page->addChild(picture);
    // Order 1 lifts the white page over the company's picture, which was added with the default
    // order.
    addChild(page, 1);
}

}  // namespace screens
