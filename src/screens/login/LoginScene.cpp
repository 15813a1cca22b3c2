/*
 * Drives everything between the splash and the main scene on one layout whose panels are shown in
 * turn. Taps go to LoginNetTask or, on Android, to the SDK; the outcome comes back as LoginEvent
 * notifications, whose handlers switch and fill panels. LOADING_NEXT_RES then starts the timed
 * loading steps, and the last of them leads to the main scene. A Normal view gets the whole login,
 * any other view type only the feedback part: alerts, overlay, message box and loading panel.
 * _currentPanel must name the panel last shown, so panels are switched through showPanel.
 */
#include "screens/login/LoginScene.h"

#include <algorithm>
#include <cmath>

#include "base/Run.h"
#include "bridge/Global.h"
#include "bridge/UserDefault.h"
#include "engine/Assets.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TouchGroup.h"
#include "framework/Alert.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameRandom.h"
#include "framework/Loading.h"
#include "framework/Notifier.h"
#include "framework/SceneCtrl.h"
#include "framework/TimerManager.h"
#include "framework/sound/AudioEngine.h"
#include "framework/sound/SoundCfg.h"
#include "framework/sound/SoundLocalReader.h"
#include "model/core/LoginDataProxy.h"
#include "model/core/LoginKeys.h"
#include "model/core/SdkHelper.h"
#include "model/item/ItemHelper.h"
#include "model/login/LoginCfg.h"
#include "model/login/LoginLocalReader.h"
#include "model/login/LoginNetTask.h"
#include "model/login/SdkChannelMgr.h"
#include "screens/login/LoginRenderMgr.h"
#include "screens/login/SceneInit.h"
#include "screens/login/ZoneItem.h"
#include "widgets/msgbox/WarningBox.h"

namespace screens {

namespace {

constexpr const char* kVersionFormat = "Version: ";
constexpr const char* kVersionKey = "current-version-code";
constexpr engine::Color4 kOutline{48, 29, 28};
constexpr engine::Color4 kLoadingColor{251, 241, 160};
constexpr engine::Vec2 kLoadingTextAt{480, 105};
constexpr engine::Vec2 kVersionAt{813, 10};
constexpr float kLoadingTextSize = 22;
constexpr float kPercentSize = 24;
constexpr float kVersionSize = 22;
// The shown panel is raised above the hidden ones, and the version label, one higher at 5, stays
// above both.
constexpr int kShownPanelZ = 4;
constexpr int kHiddenPanelZ = 1;
constexpr double kBackgroundDelay = 0.1;
constexpr const char* kZoneSheet = "ui/login/ZoneItem0.plist";
constexpr const char* kEffectFolder = "ui/login/resource/effect/";
constexpr const char* kMovement = "Animation1";
constexpr const char* kWalker = "denglujiemianjiazai";
constexpr engine::Vec2 kWalkerAt{157, 145};
constexpr int kWalkerZ = 10;
constexpr engine::Vec2 kArmatureAt{480, 320};
constexpr const char* kBlankName = "Account can't be blank";
constexpr const char* kBlankPassword = "Password can't be blank";
constexpr const char* kZoneKey = "zoneId";
constexpr const char* kPlaceholder = "Please enter";
constexpr engine::Size kTextBoxSize{250, 35};
constexpr float kTextBoxOffset = 103;
constexpr int kTextBoxLength = 12;
constexpr float kAccountFontSize = 24;
constexpr float kRegistFontSize = 22;
constexpr float kTipSize = 20;
// Half of each loading step's 0.1 s comes before the step, half after it.
constexpr double kHalfStep = 0.05;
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

namespace {

// The scene made last, kept for the length of the run.
class CurrentScene : public base::Singleton<CurrentScene> {
    friend base::Singleton<CurrentScene>;
    CurrentScene() = default;

public:
    // A weak reference: the scene's lifetime belongs to its owners, and getInstance gives null
    // after dispose or destruction.
    std::weak_ptr<LoginScene> scene;
};

std::weak_ptr<LoginScene>& current() {
    return CurrentScene::getInstance().scene;
}

}  // namespace

std::shared_ptr<LoginScene> LoginScene::create(int viewType) {
    std::shared_ptr<LoginScene> scene(new LoginScene(viewType));
    // Recorded before build, so that code reached from build can already find the scene through
    // getInstance.
    current() = scene;
    scene->build();
    return scene;
}

std::shared_ptr<LoginScene> LoginScene::getInstance() {
    return current().lock();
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
    // The hero panel stays hidden until addDecoration shows it 0.4 s into its sequence; in a view
    // that is not Normal it is never shown.
    _layout->get<engine::ui::Widget>("panel_hero")->setVisible(false);
    // The backdrop comes a moment after the rest, so that the first frame is quick.
    runAction(engine::action::sequence(
        {engine::action::delay(kBackgroundDelay), engine::action::call([this] { addBackground(); })}));

    if (view_type == model::LoginCfg::Normal) {
        bridge::Global::getInstance().reLogin();
        model::LoginLocalReader::getInstance().loadInProxy();
    }
    framework::ComResMgr::getInstance().loadResWithPlist(kZoneSheet);
    framework::SoundLocalReader::getInstance().loadInProxy();

    // Every panel must start hidden, because showPanel hides only the one it showed before. A
    // panel that the layout lacks is passed over here.
    for (const char* name : kPanels) {
        if (auto panel = _layout->find(name)) panel->setVisible(false);
    }
    showPanel("panel_opening");
    // The opening panel is hidden again directly, while _currentPanel still names it. That does no
    // harm: the next showPanel hides it once more and goes on to the new panel.
    if (model::LoginDataProxy::getInstance().getChannelId() == model::SdkHelper::channel::quindle) {
        // That channel signs in through its SDK alone.
        auto opening = getPanelByName("panel_opening");
        opening->setVisible(false);
        opening->setTouchEnabled(false);
        for (const char* button : {"btn_quick", "btn_accout"})
            opening->get<engine::ui::Widget>(button)->setEnabled(false);
    }
    // Must come before addDecoration and before any progress report, since updateProgloading uses
    // the bar and the percent label without testing them.
    buildLoadingPanel();
    if (view_type == model::LoginCfg::Normal) {
        buildTextBoxes();
        attachControls();
        addDecoration();
    }

    _version = engine::ui::Label::create(kVersionFormat + bridge::UserDefault::getStringForKey(kVersionKey),
                                         {.font = "body",
                                          .size = kVersionSize,
                                          .color = engine::Color4(model::ItemHelper::colors::yellow),
                                          .outline = kOutline,
                                          .outlineWidth = 1});
    _version->setAnchorPoint({0, 0});
    _version->setPosition(kVersionAt);
    _version->setName("lab_version");
    _layout->addChild(_version, kShownPanelZ + 1);

    registerEvents();
    // Asked for only now, because the answer needs what was built above: the listeners of
    // registerEvents to receive it and the text boxes that onGetServerList may fill.
    if (view_type == model::LoginCfg::Normal) model::LoginNetTask::getInstance().requestZoneList();
    framework::AudioEngine::getInstance().playMusic(framework::SoundCfg::MainBgMusic, true);
}

void LoginScene::addBackground() {
    auto panel = _layout->find("panel_bg");
    // Without the panel or the picture file the scene simply goes on with no backdrop.
    if (!panel || !engine::Assets::getInstance().exists(kBackground)) return;
    auto picture = engine::Sprite::create(kBackground);
    picture->setAnchorPoint({0, 0});
    picture->setContentSize(engine::kDesignSize);
    picture->setName("login_bg");
    // The order of -1 keeps the picture behind whatever else the panel holds, though it is added
    // later.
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
    // Starts the bar at 0 of 1, which is 0%. The walker does not exist yet at this point and is
    // skipped.
    updateProgloading(0, 1);
}

std::shared_ptr<engine::ui::Widget> LoginScene::getPanelByName(const std::string& name) const {
    return _layout->get<engine::ui::Widget>(name);
}

// Hides the panel shown before, raises the named one and remembers its name. Naming the current
// panel again hides and reshows it, so the result is the same.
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
    // A total no greater than the count reads as 100, which also keeps a total of 0 from being
    // divided by. With 3 of 8 the bar stands at 37.5 and the label, rounded down, says 37%.
    const double percent = total > count ? count / total * 100 : 100;
    _bar->setPercent(static_cast<float>(percent));
    _percent->setText(std::to_string(static_cast<int>(std::floor(percent))) + "%");
    if (_walker) {
        // The walker moves with the bar's filled end, limited to its full width: 3 of 8 on a bar
        // 600 wide puts it at 157 + 225 = 382.
        const double part = total > 0 ? std::min(1.0, count / total) : 1.0;
        _walker->setPosition(kWalkerAt.x + static_cast<float>(_bar->contentSize().width * part), kWalkerAt.y);
    }
}

// --- the login phase's feedback ---------------------------------------------------------------------------------

void LoginScene::registerEvents() {
    auto& bus = framework::Notifier::getInstance();
    bus.regist(LoginEvent::SHOW_ALERT, {this, &LoginScene::onShowAlert});
    bus.regist(LoginEvent::SHOW_LOADING, {this, &LoginScene::onShowLoading});
    bus.regist(LoginEvent::HIDE_LOADING, {this, &LoginScene::onHideLoading});
    bus.regist(LoginEvent::SHOW_MSGBOX, {this, &LoginScene::onShowMsgBox});
    bus.regist(LoginEvent::CB_FINISH_LOGIN, {this, &LoginScene::onFinishLogin});
    // The listeners below answer the full login, whose text boxes and controls exist only in the
    // Normal view.
    if (view_type != model::LoginCfg::Normal) return;
    bus.regist(LoginEvent::CB_PER_QUICK_LOGIN, {this, &LoginScene::onPerQuickLogin});
    bus.regist(LoginEvent::CB_PER_NORMAL_LOGIN, {this, &LoginScene::onPerNormalLogin});
    bus.regist(LoginEvent::CB_SHOW_ZONE_LIST, {this, &LoginScene::onShowZoneList});
    bus.regist(LoginEvent::CB_GET_SERVER_LIST, {this, &LoginScene::onGetServerList});
    bus.regist(LoginEvent::LOADING_NEXT_RES, {this, &LoginScene::onLoadingNextRes});
}

// The mirror of registerEvents, taking off both groups whatever the view type. A listener added
// there needs its line here, with the same event and method.
void LoginScene::removeNotifier() {
    auto& bus = framework::Notifier::getInstance();
    bus.remove(LoginEvent::SHOW_ALERT, {this, &LoginScene::onShowAlert});
    bus.remove(LoginEvent::SHOW_LOADING, {this, &LoginScene::onShowLoading});
    bus.remove(LoginEvent::HIDE_LOADING, {this, &LoginScene::onHideLoading});
    bus.remove(LoginEvent::SHOW_MSGBOX, {this, &LoginScene::onShowMsgBox});
    bus.remove(LoginEvent::CB_FINISH_LOGIN, {this, &LoginScene::onFinishLogin});
    bus.remove(LoginEvent::CB_PER_QUICK_LOGIN, {this, &LoginScene::onPerQuickLogin});
    bus.remove(LoginEvent::CB_PER_NORMAL_LOGIN, {this, &LoginScene::onPerNormalLogin});
    bus.remove(LoginEvent::CB_SHOW_ZONE_LIST, {this, &LoginScene::onShowZoneList});
    bus.remove(LoginEvent::CB_GET_SERVER_LIST, {this, &LoginScene::onGetServerList});
    bus.remove(LoginEvent::LOADING_NEXT_RES, {this, &LoginScene::onLoadingNextRes});
}

void LoginScene::onShowAlert(const std::string& text) {
    // A new alert replaces the one still on screen, found by its tag, so that toasts do not pile
    // up.
    if (auto old = _uiLayer->childByTag(kAlertTag)) old->removeFromParent();
    auto toast = framework::Alert::create(text);
    toast->setTag(kAlertTag);
    toast->animate();
    toast->setPosition(engine::kDesignSize.width / 2, engine::kDesignSize.height / 2);
    // The second argument is the drawing order: the toast takes the message box's number and so
    // shares its level.
    _uiLayer->addChild(toast, kMsgBoxTag);
}

void LoginScene::onShowLoading() {
    // The overlay is a single shared object and requests are not counted: a second SHOW_LOADING
    // changes nothing, and one HIDE_LOADING takes it away however many came before.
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
    // The request says whether there are two buttons and the box asks whether there is one, hence
    // the negation.
    box.isSingleBtn(!params.is_double_btn);
    _uiLayer->addChild(box.shared(), kMsgBoxTag);
}

void LoginScene::onFinishLogin() {
    showPanel("panel_loading");
}

// --- the full login ---------------------------------------------------------------------------------------------

std::shared_ptr<engine::ui::TextField> LoginScene::makeTextBox(const std::string& panelName, const std::string& holder,
                                                               float fontSize, bool password) {
    auto anchor = getPanelByName(panelName)->get<engine::ui::Widget>(holder);
    auto box = engine::ui::TextField::create();
    box->setContentSize(kTextBoxSize);
    box->setBackgroundImage("ui/login/resource/img/img_empty.png");
    box->setPlaceholder(kPlaceholder);
    box->setMaxLength(kTextBoxLength);
    box->setPasswordEnabled(password);
    box->setLook({.font = "body", .size = fontSize, .color = engine::Color4{255, 255, 255}});
    box->setPosition(anchor->position().x + kTextBoxOffset, anchor->position().y);
    box->setName(panelName + (password ? "_password" : "_name"));
    anchor->parent()->addChild(box, 2);
    return box;
}

void LoginScene::buildTextBoxes() {
    // Both panels name their backgrounds alike, which works because makeTextBox looks the name up
    // inside the given panel.
    _accName = makeTextBox("panel_accout", "img_inputbg1", kAccountFontSize, false);
    _accPassword = makeTextBox("panel_accout", "img_inputbg2", kAccountFontSize, true);
    _regName = makeTextBox("panel_regist", "img_inputbg1", kRegistFontSize, false);
    _regPassword = makeTextBox("panel_regist", "img_inputbg2", kRegistFontSize, true);

    auto loading = getPanelByName("panel_loading");
    _tip = outlinedLabel(kTipSize, kLoadingColor, 1);
    _tip->setName("lab_tip");
    _tip->setText(
        model::LoginDataProxy::getInstance().getRandTechTip(framework::GameRandom::getInstance().generator()));
    loading->get<engine::ui::Widget>("p_3")->addChild(_tip);
}

void LoginScene::attachControls() {
    auto opening = getPanelByName("panel_opening");
    opening->get<engine::ui::Button>("btn_quick")->onTap(this, &LoginScene::onQuick);
    opening->get<engine::ui::Button>("btn_accout")->onTap(this, &LoginScene::onAccout);
    auto accout = getPanelByName("panel_accout");
    accout->get<engine::ui::Button>("btn_back")->onTap(this, &LoginScene::onAccoutBack);
    accout->get<engine::ui::Button>("btn_ok")->onTap(this, &LoginScene::onAccoutOk);
    accout->get<engine::ui::Button>("btn_regist")->onTap(this, &LoginScene::onRegistOpen);
    auto regist = getPanelByName("panel_regist");
    regist->get<engine::ui::Button>("btn_back")->onTap(this, &LoginScene::onRegistBack);
    regist->get<engine::ui::Button>("btn_ok")->onTap(this, &LoginScene::onRegistOk);
    regist->get<engine::ui::CheckBox>("ckb_showpasswd")
        ->addEventListener({*this, "show password", [this](engine::ui::CheckBox&, bool) { onShowPassword(); }});
    auto quick = getPanelByName("panel_quicklogin");
    // The quick and the normal panel share onLogin and onShowZones, so a change to either handler
    // affects both panels.
    quick->get<engine::ui::Button>("btn_login")->onTap(this, &LoginScene::onLogin);
    quick->get<engine::ui::Button>("btn_server")->onTap(this, &LoginScene::onShowZones);
    auto normal = getPanelByName("panel_normallogin");
    normal->get<engine::ui::Button>("btn_login")->onTap(this, &LoginScene::onLogin);
    normal->get<engine::ui::Button>("btn_change_zone")->onTap(this, &LoginScene::onShowZones);
    normal->get<engine::ui::Button>("btn_change_accout")->onTap(this, &LoginScene::onChangeAccout);
}

// Name and folder are separate because one file can hold several armatures: fongmiandedongtai0 and
// fongmiandedongtai come from the same one. A missing or unreadable file just leaves that effect
// out.
void LoginScene::addArmature(const std::string& name, const std::string& folder, const std::string& into, int z) {
    const std::string file = kEffectFolder + folder + "/" + folder + ".ExportJson";
    if (!engine::Assets::getInstance().exists(file)) return;
    if (!engine::ArmatureDataCache::getInstance().addFile(file)) return;
    // Noted only once the file has loaded, so that removeArmatureInfo later releases just what
    // this scene brought in.
    _armatureFiles.push_back(file);
    auto armature = engine::Armature::create(name);
    armature->setPosition(kArmatureAt);
    armature->getAnimation().play(kMovement, -1, engine::Loop::Forever);
    getPanelByName(into)->addChild(armature, z);
}

void LoginScene::addDecoration() {
    const std::string walkerFile = std::string(kEffectFolder) + kWalker + "/" + kWalker + ".ExportJson";
    // The walker is optional: if its file is absent or fails to load, _walker stays null and
    // updateProgloading moves only the bar and the percentage.
    if (engine::Assets::getInstance().exists(walkerFile) &&
        engine::ArmatureDataCache::getInstance().addFile(walkerFile)) {
        _armatureFiles.push_back(walkerFile);
        _walker = engine::Armature::create(kWalker);
        _walker->setPosition(kWalkerAt);
        _walker->getAnimation().play(kMovement, -1, engine::Loop::Forever);
        getPanelByName("panel_loading")->addChild(_walker, kWalkerZ);
    }
    using engine::action::call;
    using engine::action::delay;
    // The effects load in four stages, 0.2 s apart and ending at 0.8 s, so that no single frame
    // has to read all the files.
    runAction(engine::action::sequence({
        delay(0.2),
        call([this] { addArmature("denglujiem_yun", "denglujiem_yun", "panel_bg", 1); }),
        delay(0.2),
        call([this] {
            getPanelByName("panel_hero")->setVisible(true);
            addArmature("heiqishi_nengliang", "heiqishi_nengliang", "panel_hero", 3);
            addArmature("yinghuochong", "yinghuochong", "panel_land", 1);
        }),
        delay(0.2),
        call([this] {
            // Order 0 places this effect beneath the ones added to the same panel at order 3,
            // although it arrives later than the first of them.
            addArmature("heiqishi_pifeng", "heiqishi_pifeng", "panel_hero", 0);
            addArmature("fashi_fazhang", "fashi_fazhang", "panel_hero", 3);
        }),
        delay(0.2),
        call([this] {
            addArmature("fongmiandedongtai0", "fongmiandedongtai", "panel_hero", 3);
            addArmature("fongmiandedongtai", "fongmiandedongtai", "panel_hero", 0);
        }),
    }));
}

void LoginScene::removeArmatureInfo() {
    for (const auto& file : _armatureFiles)
        engine::ArmatureDataCache::getInstance().removeFile(file);
    // With the list emptied, a second call releases nothing twice.
    _armatureFiles.clear();
}

void LoginScene::fillAccountBoxes() {
    const auto name = model::LoginNetTask::storedAccount();
    // With no stored account the boxes keep whatever they hold, so typed text is not wiped.
    if (!name) return;
    _accName->setText(*name);
    _accPassword->setText(model::LoginNetTask::rememberedPassword(*name));
}

void LoginScene::onPerQuickLogin() {
    showPanel("panel_quicklogin");
    auto panel = getPanelByName("panel_quicklogin");
    LoginRenderMgr::renderQuickLogin(*panel->get<engine::ui::Label>("lab_zone"),
                                     *panel->get<engine::ui::Label>("lab_zone_name"));
}

void LoginScene::onPerNormalLogin() {
    showPanel("panel_normallogin");
    auto panel = getPanelByName("panel_normallogin");
    LoginRenderMgr::renderNormalLogin(*panel->get<engine::ui::Label>("lab_zoneid"),
                                      *panel->get<engine::ui::Label>("lab_zonename"),
                                      *panel->get<engine::ui::Label>("lab_nickname"));
}

void LoginScene::onShowZoneList() {
    showPanel("panel_server");
    LoginRenderMgr::renderZoneList(*getPanelByName("panel_server")->get<engine::ui::ListView>("list_server"));
}

void LoginScene::onGetServerList() {
    auto server = getPanelByName("panel_server");
    // The server list can arrive more than once, and the previous row must go before a new one is
    // put in its place.
    if (_lastZone) {
        _lastZone->removeFromParent();
        _lastZone.reset();
    }
    auto& login = model::LoginDataProxy::getInstance();
    const model::ZoneVo* zone = nullptr;
    if (const auto stored = bridge::Global::getInstance().getStringForKey(kZoneKey)) {
        try {
            // stoul throws on text that is no number or is too large, and the catch then leaves
            // the zone null, as an id absent from the list does: "12" looks up zone 12, "abc"
            // falls through to the recommendation.
            zone = login.getZoneVoById(static_cast<std::uint32_t>(std::stoul(*stored)));
        } catch (const std::exception&) {
            zone = nullptr;
        }
    }
    // The caption says which of the two the row is: the zone played last, or, before any, the one recommended.
    server->get<engine::ui::Label>("lab_last_zone")->setText(zone ? "Last played" : "Recommended");
    // Must follow the caption above, which tells the two cases apart by the zone still being null.
    if (!zone) zone = login.getZoneVoById(login.getRdZoneId());
    // With an empty list there is no zone to offer.
    server->get<engine::ui::Label>("lab_last_zone")->setVisible(zone != nullptr);
    if (zone) {
        auto marker = server->get<engine::ui::Widget>("p_lastzone");
        _lastZone = ZoneItem::create(*zone);
        // The marker widget of the layout only lends its position and its parent; the row itself
        // is made anew each time.
        _lastZone->setPosition(marker->position());
        _lastZone->setName("last_zone");
        marker->parent()->addChild(_lastZone, 2);
    }

    auto& sdk = model::SdkChannelMgr::getInstance();
    // On Android the SDK does the signing in, so the stored account below is left alone.
    if (sdk.isAndroid()) {
        sdk.login();
        return;
    }
    // A remembered player is signed in without a tap. The boxes are filled first because the
    // request reads its name and password from them.
    if (const auto name = model::LoginNetTask::storedAccount()) {
        fillAccountBoxes();
        model::LoginNetTask::getInstance().requestManualLogin(_accName->text(), _accPassword->text());
    }
}

void LoginScene::onQuick() {
    auto& sdk = model::SdkChannelMgr::getInstance();
    if (sdk.isAndroid()) {
        // A tap before the SDK is ready or before the zone list has come is ignored; the player
        // has to tap again.
        if (sdk.isSdkInit() && model::LoginDataProxy::getInstance().isGetSrvZoneList()) sdk.login();
        return;
    }
    model::LoginNetTask::getInstance().requestQuickLogin();
}

void LoginScene::onAccout() {
    auto& sdk = model::SdkChannelMgr::getInstance();
    if (sdk.isAndroid()) {
        // Android has no account panel of its own here, so this button does the same as the quick
        // one.
        onQuick();
        return;
    }
    showPanel("panel_accout");
    fillAccountBoxes();
}

void LoginScene::onAccoutBack() {
    showPanel("panel_opening");
    bridge::Global::getInstance().reLogin();
}

void LoginScene::onAccoutOk() {
    const std::string name = _accName->text();
    // Only the name is tested here; the password goes on as typed, whereas onRegistOk turns back a
    // blank one too.
    if (name.empty()) {
        onShowAlert(kBlankName);
        return;
    }
    model::LoginNetTask::getInstance().requestManualLogin(name, _accPassword->text());
}

void LoginScene::onRegistOpen() {
    showPanel("panel_regist");
}

void LoginScene::onRegistBack() {
    showPanel("panel_accout");
}

void LoginScene::onRegistOk() {
    const std::string name = _regName->text();
    const std::string password = _regPassword->text();
    // The name is tested first, so with both boxes blank only the alert about the name appears.
    if (name.empty()) {
        onShowAlert(kBlankName);
        return;
    }
    if (password.empty()) {
        onShowAlert(kBlankPassword);
        return;
    }
    model::LoginNetTask::getInstance().requestManualRegist(name, password);
}

void LoginScene::onShowPassword() {
    // The state is read from the check box itself, so the flag passed to the listener is not
    // needed.
    const bool shown = getPanelByName("panel_regist")->get<engine::ui::CheckBox>("ckb_showpasswd")->isSelected();
    // The text is shown exactly as typed, its case kept.
    _regPassword->setPasswordEnabled(!shown);
    _regPassword->setText(_regPassword->text());
}

void LoginScene::onLogin() {
    auto& sdk = model::SdkChannelMgr::getInstance();
    // Without an SDK session the tap only starts the sign-in and returns; no zone is entered by
    // this call.
    if (sdk.isAndroid() && !sdk.isLogin()) {
        sdk.login();
        return;
    }
    const auto stored = bridge::Global::getInstance().getStringForKey(kZoneKey);
    // With no zone stored there is nothing to enter, and the tap has no effect.
    if (!stored) return;
    try {
        model::LoginNetTask::getInstance().requestLoginZone(static_cast<std::uint32_t>(std::stoul(*stored)));
    } catch (const std::exception&) {
        // A stored zone that is not a number names no zone.
    }
}

void LoginScene::onShowZones() {
    // Sent over the bus and not called directly; this scene's own onShowZoneList receives it and
    // fills the list.
    framework::Notifier::getInstance().dispatchCmd(LoginEvent::CB_SHOW_ZONE_LIST);
}

void LoginScene::onChangeAccout() {
    auto& sdk = model::SdkChannelMgr::getInstance();
    // On Android the button toggles the SDK session and the panel stays as it is; elsewhere the
    // player is taken to the account panel.
    if (sdk.isAndroid()) {
        if (sdk.isLogin()) {
            sdk.logout();
        } else {
            sdk.login();
        }
    } else {
        showPanel("panel_accout");
    }
    bridge::Global::getInstance().reLogin();
    // Asked after reLogin, so that the answer matches what that call leaves in the store. While an
    // account is stored the way back to the opening panel is closed.
    const bool remembered = model::LoginNetTask::storedAccount().has_value();
    getPanelByName("panel_accout")->get<engine::ui::Button>("btn_back")->setEnabled(!remembered);
}

void LoginScene::onLoadingNextRes() {
    removeArmatureInfo();
    auto& init = SceneInit::getInstance();
    const int total = model::LoginDataProxy::getInstance().loadingTotal;
    std::vector<engine::ActionPtr> steps;
    // Each step waits 0.05 s, runs its loader, waits 0.05 s and reports, so 10 steps take about a
    // second and the bar can move in between. loadFuncMap must have an entry for every index below
    // the total, and the total must be at least 1, since the last report is what leads on to the
    // main scene.
    for (int i = 0; i < total; ++i) {
        steps.push_back(engine::action::delay(kHalfStep));
        steps.push_back(engine::action::call([&init, i] { init.loadFuncMap[static_cast<std::size_t>(i)](); }));
        steps.push_back(engine::action::delay(kHalfStep));
        steps.push_back(engine::action::call([this, i] { onLoadingStep(i + 1); }));
    }
    runAction(engine::action::sequence(std::move(steps)));
}

void LoginScene::onLoadingStep(int done) {
    const int total = model::LoginDataProxy::getInstance().loadingTotal;
    updateProgloading(done, total);
    // Steps are reported as i + 1, so of 10 steps the first gives 10% and only the tenth gets past
    // this line.
    if (done < total) return;
    // Next frame: the scene controller asks for the role snapshot first and switches on GameStar.
    framework::TimerManager::getInstance().addFrame(
        1, {*this, "main scene", [] { framework::SceneCtrl::getInstance().goToScene(CmdName::MAIN_SCENE); }});
}

void LoginScene::dispose() {
    // A second call does nothing, so dispose may be reached by more than one path.
    if (_disposed) return;
    _disposed = true;
    removeNotifier();
    // The waiting sequences hold a bare pointer to this scene and must not run on after it has
    // been taken down.
    stopAllActions();
    // Cleared only if this is still the scene made last; when a newer one has been created in the
    // meantime, its entry stays.
    if (current().lock().get() == this) current().reset();
    if (_layout) _layout->removeFromParent();
    // Kept as the last step, because the parent may hold the last reference to this scene.
    removeFromParent();
}

}  // namespace screens
