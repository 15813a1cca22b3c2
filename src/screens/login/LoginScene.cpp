#include "screens/login/LoginScene.h"

#include <algorithm>
#include <cmath>

#include "bridge/UserDefault.h"
#include "engine/Assets.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TouchGroup.h"
#include "framework/Alert.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/Loading.h"
#include "framework/Notifier.h"
#include "framework/sound/AudioEngine.h"
#include "framework/sound/SoundCfg.h"
#include "model/login/LoginCfg.h"
#include "model/login/LoginKeys.h"
#include "widgets/msgbox/WarningBox.h"

namespace screens {

namespace {

constexpr const char* kVersionFormat = "Version: ";
constexpr const char* kVersionKey = "current-version-code";
constexpr engine::Color4 kOutline{48, 29, 28};
constexpr engine::Color4 kLoadingColor{251, 241, 160};
constexpr engine::Color4 kVersionColor{255, 240, 0};
constexpr engine::Vec2 kLoadingTextAt{480, 105};
constexpr engine::Vec2 kVersionAt{813, 10};
constexpr float kLoadingTextSize = 22;
constexpr float kPercentSize = 24;
constexpr float kVersionSize = 22;
constexpr int kShownPanelZ = 4;
constexpr int kHiddenPanelZ = 1;
constexpr double kBackgroundDelay = 0.1;
constexpr const char* kPanels[] = {"panel_opening", "panel_quicklogin", "panel_normallogin", "panel_server",
                                   "panel_regist",  "panel_accout",     "panel_loading"};

std::shared_ptr<engine::ui::Label> outlinedLabel(float size, engine::Color4 color, float outline) {
    engine::ui::TextLook look;
    look.font = "body";
    look.size = size;
    look.color = color;
    look.outline = kOutline;
    look.outlineWidth = outline;
    return engine::ui::Label::create({}, look);
}

}  // namespace

std::shared_ptr<LoginScene> LoginScene::create(int viewType) {
    std::shared_ptr<LoginScene> scene(new LoginScene(viewType));
    scene->build();
    return scene;
}

// The bus drops the listeners of a layer that is gone by itself.
LoginScene::~LoginScene() = default;

void LoginScene::build() {
    setContentSize(engine::kDesignSize);
    framework::ComResMgr::getInstance().loadResWithPlist(kSheet);
    _uiLayer = engine::ui::TouchGroup::create();
    addChild(_uiLayer);
    _layout = engine::ui::loadLayout(kLayout);
    _uiLayer->addWidget(_layout);
    _layout->get<engine::ui::Widget>("panel_hero")->setVisible(false);
    // The backdrop comes a moment after the rest, so that the first frame is quick.
    runAction(engine::action::sequence(
        {engine::action::delay(kBackgroundDelay), engine::action::call([this] { addBackground(); })}));

    for (const char* name : kPanels) {
        if (auto panel = _layout->find(name)) panel->setVisible(false);
    }
    showPanel("panel_opening");
    buildLoadingPanel();

    _version = engine::ui::Label::create(
        kVersionFormat + bridge::UserDefault::getStringForKey(kVersionKey),
        {.font = "body", .size = kVersionSize, .color = kVersionColor, .outline = kOutline, .outlineWidth = 1});
    _version->setAnchorPoint({0, 0});
    _version->setPosition(kVersionAt);
    _version->setName("lab_version");
    _layout->addChild(_version, kShownPanelZ + 1);

    registerEvents();
    framework::AudioEngine::getInstance().playMusic(framework::SoundCfg::MainBgMusic, true);
}

void LoginScene::addBackground() {
    auto panel = _layout->find("panel_bg");
    if (!panel || !engine::Assets::getInstance().exists(kBackground)) return;
    auto picture = engine::Sprite::create(kBackground);
    picture->setAnchorPoint({0, 0});
    picture->setContentSize(engine::kDesignSize);
    picture->setName("login_bg");
    panel->addChild(picture, -1);
}

void LoginScene::buildLoadingPanel() {
    auto panel = _layout->get<engine::ui::Widget>("panel_loading");
    _bar = panel->get<engine::ui::LoadingBar>("prog_loading");
    _percent = outlinedLabel(kPercentSize, engine::Color4{255, 255, 255}, 1.5f);
    _percent->setName("lab_percent");
    panel->get<engine::ui::Widget>("p_1")->addChild(_percent);
    _loadingText = outlinedLabel(kLoadingTextSize, kLoadingColor, 1);
    _loadingText->setName("lab_loading");
    _loadingText->setText(kLoadingText);
    _loadingText->setPosition(kLoadingTextAt);
    panel->addChild(_loadingText, 2);
    updateProgloading(0, 1);
}

std::shared_ptr<engine::ui::Widget> LoginScene::getPanelByName(const std::string& name) const {
    return _layout->get<engine::ui::Widget>(name);
}

void LoginScene::showPanel(const std::string& name) {
    if (!_currentPanel.empty()) {
        if (auto current = _layout->find(_currentPanel)) {
            current->setVisible(false);
            current->setLocalZOrder(kHiddenPanelZ);
        }
    }
    auto next = getPanelByName(name);
    next->setVisible(true);
    next->setLocalZOrder(kShownPanelZ);
    _currentPanel = name;
}

void LoginScene::setProgLoadingTxt(const std::string& text) {
    _loadingText->setText(text);
}

void LoginScene::updateProgloading(double count, double total) {
    const double percent = total > count ? count / total * 100 : 100;
    _bar->setPercent(static_cast<float>(percent));
    _percent->setText(std::to_string(static_cast<int>(std::floor(percent))) + "%");
}

// --- the login phase's feedback ---------------------------------------------------------------------------------

void LoginScene::registerEvents() {
    auto& bus = framework::Notifier::getInstance();
    bus.regist(LoginEvent::SHOW_ALERT, {this, &LoginScene::onShowAlert});
    bus.regist(LoginEvent::SHOW_LOADING, {this, &LoginScene::onShowLoading});
    bus.regist(LoginEvent::HIDE_LOADING, {this, &LoginScene::onHideLoading});
    bus.regist(LoginEvent::SHOW_MSGBOX, {this, &LoginScene::onShowMsgBox});
    bus.regist(LoginEvent::CB_FINISH_LOGIN, {this, &LoginScene::onFinishLogin});
}

void LoginScene::removeNotifier() {
    auto& bus = framework::Notifier::getInstance();
    bus.remove(LoginEvent::SHOW_ALERT, {this, &LoginScene::onShowAlert});
    bus.remove(LoginEvent::SHOW_LOADING, {this, &LoginScene::onShowLoading});
    bus.remove(LoginEvent::HIDE_LOADING, {this, &LoginScene::onHideLoading});
    bus.remove(LoginEvent::SHOW_MSGBOX, {this, &LoginScene::onShowMsgBox});
    bus.remove(LoginEvent::CB_FINISH_LOGIN, {this, &LoginScene::onFinishLogin});
}

void LoginScene::onShowAlert(const std::string& text) {
    if (auto old = _uiLayer->childByTag(kAlertTag)) old->removeFromParent();
    auto toast = framework::Alert::create(text);
    toast->setTag(kAlertTag);
    toast->animate();
    toast->setPosition(engine::kDesignSize.width / 2, engine::kDesignSize.height / 2);
    _uiLayer->addChild(toast, kMsgBoxTag);
}

void LoginScene::onShowLoading() {
    if (_uiLayer->childByTag(kLoadingTag)) return;
    auto& overlay = framework::Loading::getInstance();
    overlay.playAnim();
    overlay.setTag(kLoadingTag);
    _uiLayer->addChild(overlay.shared(), kLoadingTag);
}

void LoginScene::onHideLoading() {
    if (auto overlay = _uiLayer->childByTag(kLoadingTag)) overlay->removeFromParent();
}

void LoginScene::onShowMsgBox(const model::LoginMsgBox& params) {
    // One box at a time: a second request keeps the first box's buttons as they are.
    if (_uiLayer->childByTag(kMsgBoxTag)) return;
    auto& box = widgets::WarningBox::getInstance();
    box.setTag(kMsgBoxTag);
    box.open(params.box);
    box.isSingleBtn(!params.is_double_btn);
    _uiLayer->addChild(box.shared(), kMsgBoxTag);
}

void LoginScene::onFinishLogin() {
    showPanel("panel_loading");
}

void LoginScene::dispose() {
    if (_disposed) return;
    _disposed = true;
    removeNotifier();
    stopAllActions();
    if (_layout) _layout->removeFromParent();
    removeFromParent();
}

}  // namespace screens
