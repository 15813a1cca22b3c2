/*
 * Runs the purchase window around state kept in the character proxy: a tap sends a request, and
 * the results come back as notifier events that redraw the figures, play the purchase or fill the
 * log. init() must have looked up the widgets before any of these handlers runs. playAnim() locks
 * the buttons, and the end of its main armature, seen in onBuyMovement(), unlocks them and asks
 * for the log. The main armature is held in _buyArmature and the other animation nodes are tracked
 * weakly in _animNodes, which lets removeAnimNodes() cut everything short at once.
 */
#include "screens/role/BuyCoinScene.h"

#include <string>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/GameRandom.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/role/BuyCoinVo.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterNetTask.h"
#include "model/role/RoleWindows.h"
#include "screens/role/BuyCoinRecodeItem.h"

namespace screens {

namespace {

// The bursts' delays and places come from the game's seeded generator, so a seed repeats them.
base::Random& random() {
    return framework::GameRandom::getInstance().generator();
}

constexpr char kBuyCoinSceneLayout[] = "ui/main_scene/buyCoinScene.ExportJson";
constexpr char kBuyFile[] = "ui/main_scene/goumaijinbi/goumaijinbi.ExportJson";
constexpr char kBurstFile[] = "ui/main_scene/danjinbi/danjinbi.ExportJson";
constexpr char kDigits[] = "ui/digit/buy_coin_num.png";
constexpr float kDesignWidth = 960;
constexpr float kResultY = 400;

// The result line and the critical mark: hidden at scale 10, after 1.6 s they show and shrink to 1 in 0.2 s,
// stay 1.5 s and go.
void runResultSequence(engine::Node& node) {
    // The node is hidden first because the sequence waits before it shows anything; otherwise it
    // would stand there ten times its size. It removes itself 3.3 s after the start (1.6 + 0.2 +
    // 1.5).
    node.setVisible(false);
    node.setScale(10);
    node.runAction(
        engine::action::sequence({engine::action::delay(1.6), engine::action::show(), engine::action::scaleTo(0.2, 1),
                                  engine::action::delay(1.5), engine::action::removeSelf()}));
}

}  // namespace

std::shared_ptr<framework::WindowBase> BuyCoinScene::create() {
    return std::make_shared<BuyCoinScene>();
}

void BuyCoinScene::init() {
    framework::ComResMgr::getInstance().loadOtherRes();
    _layout = engine::ui::loadLayout(kBuyCoinSceneLayout);
    createUiLayer().addWidget(_layout);
    lab_diamon = _layout->get<engine::ui::Label>("lab_diamon");
    lab_coin = _layout->get<engine::ui::Label>("lab_coin");
    lab_left = _layout->get<engine::ui::Label>("lab_left");
    btn_one = _layout->get<engine::ui::Button>("btn_one");
    btn_mult = _layout->get<engine::ui::Button>("btn_mult");
    img_box = _layout->get<engine::ui::ImageView>("img_box");
    p_3 = _layout->get<engine::ui::Widget>("p_3");
    panel_more = _layout->get<engine::ui::Widget>("panel_more");
    list_recode = _layout->get<engine::ui::ListView>("list_recode");

    btn_one->addTouchEventListener(this, &BuyCoinScene::onBuyTouch);
    btn_mult->addTouchEventListener(this, &BuyCoinScene::onBuyTouch);
    _layout->get<engine::ui::Button>("btn_close")->onTap(this, &BuyCoinScene::onClose);

    auto& notifier = framework::Notifier::getInstance();
    // close() leaves these registrations in place, so an event can arrive while the window is not
    // on show; playAnim() tests for that itself.
    notifier.regist(BuyAssetEvent::CB_UPDATE_SCENE, {this, &BuyCoinScene::refresh});
    notifier.regist(BuyAssetEvent::CB_SHOW_ANIM, {this, &BuyCoinScene::playAnim});
    notifier.regist(BuyAssetEvent::CB_SHOW_COIN_RECODE, {this, &BuyCoinScene::showRecode});
}

void BuyCoinScene::open() {
    refresh();
    addOpenAnim();
}

void BuyCoinScene::refresh() {
    auto& proxy = model::CharacterDataProxy::getInstance();
    const auto& vo = proxy.getBuyCoinSceneVo();
    lab_diamon->setText(vo.diamon == 0 ? std::string("Free") : std::to_string(vo.diamon));
    lab_coin->setText(std::to_string(vo.coin));
    const int max = proxy.getBuyCoinMax();
    // The first number is what remains, not what was used: with a maximum of 10 and 3 bought the
    // label reads 7/10.
    lab_left->setText(base::formatText("%d/%d", max - vo.hadBuyNum, max));
    setButtons(true);
}

void BuyCoinScene::setButtons(bool usable) {
    // Dimming and touch change together, so a button that looks usable also reacts.
    for (const auto& button : {btn_one, btn_mult}) {
        button->setBright(usable);
        button->setTouchEnabled(usable);
    }
}

bool BuyCoinScene::isAnimating() const {
    // The answer comes from the tag, not from _buyArmature, so whoever ends the animation must
    // clear the tag or remove the node. It is false before the layer exists.
    return uiLayer && uiLayer->childByTag(kBuyArmatureTag) != nullptr;
}

void BuyCoinScene::onBuyTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type) {
    // Using the window at all clears the gold button's red dot, even when the purchase is refused.
    if (type == engine::ui::TouchEventType::Began)
        framework::Notifier::getInstance().dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP, std::string("login_buy_coin"));
    if (type != engine::ui::TouchEventType::Ended) return;
    // Both buttons share this handler and are told apart by address; whatever is not btn_one
    // counts as the purchase of several.
    if (&widget == btn_one.get())
        onBuyOne();
    else
        onBuyMult();
}

bool BuyCoinScene::checkLeft() {
    auto& proxy = model::CharacterDataProxy::getInstance();
    if (proxy.getBuyCoinMax() - proxy.getBuyCoinSceneVo().hadBuyNum > 0) return true;
    // The refusal's box comes up alone: the last purchase's result line and critical mark, still on their way
    // out, go first.
    removeAnimNodes();
    // The VIP page opens only from the box's own button; the refusal itself sends no request.
    model::RoleWindows::showMsgBox({.txt = std::string(model::BuyAssetCfg::UpLevelVipTip),
                                    .okBtnName = "View",
                                    .okFunc = {*this, "vip", [] { model::RoleWindows::openVipView(); }}});
    return false;
}

void BuyCoinScene::onBuyOne() {
    // The animation is tested as well as the buttons' state, because refresh() makes the buttons
    // usable again even while an animation runs. It comes first, so that checkLeft() cannot clear
    // a running animation away.
    if (isAnimating() || !checkLeft()) return;
    model::CharacterNetTask::getInstance().requestBuyCoin();
}

void BuyCoinScene::onBuyMult() {
    // Nothing is bought here: the second window takes the count and sends its own request.
    if (isAnimating() || !checkLeft()) return;
    framework::WindowCtrl::getInstance().open(CmdName::Character_buyMultCoin);
}

void BuyCoinScene::onClose() {
    addCloseAnim();
}

void BuyCoinScene::playAnim(const model::BuyCoinAnim& anim) {
    // Without a layer, or with the window off the stage, there is nothing to draw on, and the
    // buttons and the box must stay as they are.
    if (!uiLayer || !parent()) return;
    setButtons(false);
    img_box->setVisible(false);

    // A purchase's animation replaces what the one before left running: two answers that come back to back show
    // the later result line alone, not one over the other.
    removeAnimNodes();
    auto& animate = framework::AnimateManager::getInstance();
    _buyArmature = animate.getArmature(kBuyFile, "goumaijinbi");
    // The point at half the box's width and height 0 goes through world space, since the box and
    // the layer need not share a coordinate system. Hiding the box does not move it.
    const auto boxAt = img_box->convertToWorldSpace({img_box->contentSize().width / 2, 0});
    if (_buyArmature) {
        _buyArmature->setTag(kBuyArmatureTag);
        _buyArmature->setPosition(uiLayer->convertToNodeSpace(boxAt));
        // The handler is set before play(), so that the end of the movement cannot be missed.
        _buyArmature->getAnimation().setMovementHandler({this, &BuyCoinScene::onBuyMovement});
        // Drawing order on the layer: this armature at 10, the bursts at 15, the result line at 20
        // and the critical mark at 21, so the coins never cover the result.
        uiLayer->addChild(_buyArmature, 10);
        _buyArmature->getAnimation().play("play", engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
    }

    // Ten coin bursts, the first a second after the purchase, each after its own delay.
    for (int i = 0; i < kCoinBursts; ++i) {
        // A draw of 250 gives a wait of 1.25 s.
        const double wait = 1.0 + static_cast<double>(random().between(100, 1000)) / 1000.0;
        auto holder = engine::Node::create();
        uiLayer->addChild(holder);
        // An empty node carries each delay. Removing it before its time also cancels the burst,
        // which is why it is tracked in _animNodes too.
        holder->runAction(
            engine::action::sequence({engine::action::delay(wait), engine::action::call([this] { burstCoin(); }),
                                      engine::action::removeSelf()}));
        _animNodes.push_back(holder);
    }

    // The result line: the caption and the gold in digits, centred on the design width at height 400.
    auto caption = engine::ui::ImageView::create("i18n_buy_coin.png");
    auto digits = engine::ui::DigitLabel::create(std::to_string(anim.num), kDigits, {28, 49}, U'0');
    caption->setTag(kResultTag);
    digits->setName("buy_coin_num");
    const float captionWidth = caption->contentSize().width;
    const float digitsWidth = digits->contentSize().width;
    // Caption and digits are centred as one block, and each is placed by its middle. A caption 200
    // wide with digits 160 wide gives x0 = 300, so the caption stands at 400 and the digits at
    // 580, leaving 300 free on both sides.
    const float x0 = (kDesignWidth - digitsWidth - captionWidth) / 2;
    caption->setPosition(x0 + captionWidth / 2, kResultY);
    digits->setPosition(x0 + captionWidth + digitsWidth / 2, kResultY);
    for (const auto& node :
         {std::static_pointer_cast<engine::Node>(caption), std::static_pointer_cast<engine::Node>(digits)}) {
        uiLayer->addChild(node, 20);
        runResultSequence(*node);
        _animNodes.push_back(node);
    }
    if (anim.isBoom) {
        auto boom = engine::ui::ImageView::create("i18n_buy_boom.png");
        boom->setTag(kBoomTag);
        boom->setPosition(p_3->position());
        uiLayer->addChild(boom, 21);
        runResultSequence(*boom);
        _animNodes.push_back(boom);
    }
}

void BuyCoinScene::burstCoin() {
    if (!uiLayer) return;
    auto burst = framework::AnimateManager::getInstance().getArmature(kBurstFile, "danjinbi");
    if (!burst) return;
    // The bursts scatter up to 250 either way around (480, 320); an x draw of -250 lands at 230.
    burst->setPosition(480 + static_cast<float>(random().between(-250, 250)),
                       320 + static_cast<float>(random().between(-250, 250)));
    // The handler is kept by the burst's own animation, so a strong pointer in it would make the
    // burst hold itself alive.
    std::weak_ptr<engine::Node> weak = burst;
    burst->getAnimation().setMovementHandler({*burst, "done", [weak](const engine::MovementEvent& event) {
                                                  if (event.type != engine::MovementEventType::Complete) return;
                                                  if (auto node = weak.lock())
                                                      node->runAction(engine::action::removeSelf());
                                              }});
    uiLayer->addChild(burst, 15);
    burst->getAnimation().play("play", engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
    _animNodes.push_back(burst);
}

void BuyCoinScene::onBuyMovement(const engine::MovementEvent& event) {
    // Movement events other than the completion pass through here as well and must not end the
    // purchase.
    if (event.type != engine::MovementEventType::Complete || !_buyArmature) return;
    img_box->setVisible(true);
    // Moving the pointer out empties _buyArmature at once, so a new purchase can start while this
    // local still keeps the old armature alive.
    auto armature = std::move(_buyArmature);
    // From here on the old armature's events go nowhere; otherwise one could end the animation of
    // the next purchase.
    armature->getAnimation().setMovementHandler({this, &BuyCoinScene::ignoreMovement});
    // Not removed inside its own update: it goes on the next step.
    armature->runAction(engine::action::removeSelf());
    // The armature is still a child until the next step; without its tag isAnimating() is false
    // already, and a tap is accepted straight away.
    armature->setTag(0);
    setButtons(true);
    framework::Notifier::getInstance().dispatchCmd(BuyAssetEvent::CB_SHOW_COIN_RECODE);
}

void BuyCoinScene::showRecode() {
    if (!panel_more) return;
    panel_more->setVisible(true);
    // The list is rebuilt from the proxy each time, so repeated events do not double the rows.
    list_recode->removeAllItems();
    for (const auto& line : model::CharacterDataProxy::getInstance().getBuyCoinItemVoList())
        list_recode->insertItem(BuyCoinRecodeItem::create(line), 0);
    list_recode->scrollToTop(0.5F);
}

void BuyCoinScene::removeAnimNodes() {
    // Nodes that finished by themselves have expired and are skipped; their entries stay in the
    // list until this clears it.
    for (const auto& weak : _animNodes)
        if (auto node = weak.lock()) node->removeFromParent();
    _animNodes.clear();
    if (_buyArmature) {
        // The handler is swapped before the removal, so an animation that is cut short never
        // reports its end to onBuyMovement().
        _buyArmature->getAnimation().setMovementHandler({this, &BuyCoinScene::ignoreMovement});
        _buyArmature->removeFromParent();
        _buyArmature = nullptr;
    }
}

void BuyCoinScene::close() {
    // The window is used again, so the log must not greet the next opening.
    panel_more->setVisible(false);
    removeAnimNodes();
    // A cut animation never reaches the step that shows the box again, so it is done here. The
    // buttons are restored by refresh() at the next opening.
    img_box->setVisible(true);
    auto& animate = framework::AnimateManager::getInstance();
    animate.clear(kBuyFile);
    animate.clear(kBurstFile);
}

}  // namespace screens
