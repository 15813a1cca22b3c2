/*
 * Shows what a lottery draw won, reading the result from LotteryDataProxy at each step.
 * checkRenderReward() reveals one reward per call and counts in renderRewardIdx: a normal item
 * calls it again after a pause, while another kind opens a card, whose tap leads to the hero and
 * whose OK button resumes the count. renderResuleBox() instead shows the rewards in one quick run,
 * and renderMustbox() draws the guaranteed item apart. Both reveals share the ten cached icons and
 * the weakly held containerResule; createFixPosArr() must have run, or every icon lands in the
 * centre.
 */
#include "widgets/lottery/LotteryRenderMgr.h"

#include <utility>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/EffectManager.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemManager.h"
#include "model/lottery/LotteryDataProxy.h"
#include "widgets/ItemIcon.h"
#include "widgets/cards/HeroActPlayer.h"
#include "widgets/cards/HeroImgView.h"

namespace widgets {

namespace {

namespace act = engine::action;
using engine::ui::ImageView;
using engine::ui::TouchEventType;
using engine::ui::Widget;

constexpr engine::Vec2 kCentre{480, 320};
constexpr engine::Vec2 kStoneTextAt{480, 600};
constexpr engine::Color4 kTextColor{251, 241, 160};
constexpr float kTextSize = 22;
constexpr char kRoundSheet[] = "ui/lottery/lottery_round.plist";
constexpr char kHeroSheet[] = "ui/hero/hero.plist";
constexpr char kLotterySheet[] = "ui/lottery/lottery.plist";
constexpr char kBackdropSheet[] = "ui/lottery/img_resultbg.plist";
constexpr char kBackdropTexture[] = "ui/lottery/img_resultbg.png";
constexpr char kBackdrop[] = "img_resultbg.png";
constexpr char kCircle[] = "lottery_fazheng.png";
constexpr char kLight[] = "lottery_light.png";
constexpr char kGlow[] = "ui/lottery/faguang.png";
constexpr char kStone[] = "stone";
// Each turn takes 1.7 s, so 500 turns last 850 s, about 14 minutes.
constexpr int kCircleTurns = 500;
// Matches the ten cached icons and the two rows of five places, so an index below this limit fits
// both arrays.
constexpr int kMostShown = 10;
constexpr int kSlotsPerRow = 5;
constexpr float kSlotGap = 150;
constexpr float kNameBelow = 80;
constexpr float kNameGap = 8;  // between the names of two neighbouring slots
// The names stand over the quality lights of the row below, revealed after them; a hero card over everything.
constexpr int kNameZ = 1;
constexpr int kCardZ = 2;
constexpr double kPopSeconds = 0.3;
constexpr double kItemPause = 0.4;
constexpr double kHeroPause = 1;
constexpr double kLightTurnSeconds = 3;
constexpr double kBoxStep = 0.05;
constexpr float kFullTurn = 360;

bool isStone(const std::optional<model::LotteryRewardVo>& entry) {
    return entry && entry->t == kStone;
}

// Called by the card and again by the hero, since renderShowHero() can open the hero with no card
// before it, and releaseCardArt() drops two of these sheets after each OK.
void loadCardArt() {
    auto& resources = framework::ComResMgr::getInstance();
    resources.loadOtherRes();
    for (const char* sheet : {kRoundSheet, kHeroSheet, kLotterySheet, kBackdropSheet})
        resources.loadResWithPlist(sheet);
}

// The summoning backdrop over the whole screen; its own picture takes the taps once the card is shown.
std::shared_ptr<ImageView> makeBackdrop() {
    auto backdrop = ImageView::create(kBackdrop);
    backdrop->setPosition(kCentre);
    backdrop->setScale(
        framework::DisplayUtil::getNoBorderScaleValue(backdrop->contentSize().width, backdrop->contentSize().height));
    return backdrop;
}

std::shared_ptr<engine::ui::Label> makeText(const std::string& text) {
    engine::ui::TextLook look;
    look.size = kTextSize;
    look.color = kTextColor;
    look.outline = engine::Color4{0x1b, 0x12, 0x20};
    look.outlineWidth = 2;
    return engine::ui::Label::create(text, look);
}

void turnForever(Widget& image, double seconds) {
    image.runAction(act::forever(act::rotateBy(seconds, kFullTurn)));
}

}  // namespace

LotteryRenderMgr::LotteryRenderMgr() {
    // The ten result icons, made once and used again by every reveal.
    for (std::size_t slot = 0; slot < _resultIcons.size(); ++slot) {
        _resultIcons[slot] = ItemIcon::create();
        _resultIcons[slot]->setName(base::formatText("itemicon_cache%d", static_cast<int>(slot + 1)));
    }
}

std::shared_ptr<ItemIcon> LotteryRenderMgr::resultIcon(int slot) const {
    // Slots are numbered from 1, as in the icons' names; a number outside 1 to 10 gives null.
    if (slot < 1 || slot > static_cast<int>(_resultIcons.size())) return nullptr;
    return _resultIcons[static_cast<std::size_t>(slot - 1)];
}

void LotteryRenderMgr::playIconAnim(Widget& icon) {
    // Starts at double size and shrinks to 1, dipping a little below it before settling, as a
    // back-out curve does. Setting the scale first also resets a cached icon whose last pop was
    // cut short.
    icon.setScale(2);
    icon.runAction(act::backOut(act::scaleTo(kPopSeconds, 1)));
}

void LotteryRenderMgr::playIconLightAnim(Widget& image) {
    turnForever(image, kLightTurnSeconds);
}

void LotteryRenderMgr::renderShowStone(const std::shared_ptr<Widget>& container, const model::LotteryRewardVo& entry) {
    if (!container) return;
    // The number in the text is the entry's quality, which for a stone serves as the amount.
    // onCardTapped() finds the label by its name to hide it, so the two names must stay the same.
    auto text = makeText(base::formatText(kStoneText, entry.quality));
    text->setName("lab_stone");
    text->setPosition(kStoneTextAt);
    container->addChildWidget(text);
}

void LotteryRenderMgr::renderResuleBox(const std::shared_ptr<Widget>& layout) {
    // A null layout keeps the container of the last call.
    if (layout) containerResule = layout;
    auto target = containerResule.lock();
    const auto* result = model::LotteryDataProxy::getInstance().getResultVo();
    const std::size_t count = result ? std::min<std::size_t>(result->rewards.size(), kMostShown) : 0;
    // With nothing to show, or nowhere to show it, the reveal counts as finished at once, so that
    // whoever waits for _revealDone is not left waiting.
    if (!target || count == 0) {
        if (_revealDone) _revealDone();
        return;
    }
    std::vector<engine::ActionPtr> steps;
    for (std::size_t i = 0; i < count; ++i) {
        steps.push_back(act::call([this, i, count] {
            // The steps run later, when the container may be gone or the result replaced by a
            // shorter one, so each step fetches both again and checks its index.
            auto host = containerResule.lock();
            const auto* shown = model::LotteryDataProxy::getInstance().getResultVo();
            if (!host || !shown || i >= shown->rewards.size()) return;
            const auto& entry = shown->rewards[i];
            auto& icon = _resultIcons[i];
            // A cached icon may still stand in the container of an earlier reveal and be running
            // its old pop. Both must end before it is placed again, or it would have a second
            // parent and two actions driving its scale.
            if (icon->parent() != nullptr) icon->removeFromParent(false);
            icon->stopAllActions();
            icon->setBaseId(entry.baseId);
            // For a normal item quality is the number won, shown as at least 1: 0 shows 1 and 5
            // shows 5. Other kinds count as one.
            icon->setItemNum(entry.t == "normal" ? std::max(entry.quality, 1) : 1);
            // A single reward stands in the middle of the screen; so does each of several when the
            // ten places were not prepared.
            icon->setPosition(count == 1 || fixPosArr.size() < kMostShown ? kCentre : fixPosArr[i]);
            playIconAnim(*icon);
            host->addChildWidget(icon);
            _shownResults.push_back(icon);
        }));
        // Ten icons start 0.05 s apart, so the last starts at 0.45 s and _revealDone follows at
        // 0.5 s, while the last pops are still playing.
        steps.push_back(act::delay(kBoxStep));
    }
    steps.push_back(act::call([this] {
        if (_revealDone) _revealDone();
    }));
    target->runAction(act::sequence(std::move(steps)));
}
LotteryRenderMgr::~LotteryRenderMgr() = default;

void LotteryRenderMgr::destoryInstance() {
    // The instance itself is kept, with its icons; only the hero player, the count and the
    // container are let go. This test keeps getInstance() from making an instance just to reset
    // it.
    if (!hasInstance()) return;
    auto& manager = getInstance();
    if (auto shown = manager._latest.lock()) shown->show.reset();
    manager.renderRewardIdx = 0;
    manager.containerResule.reset();
}

// --- the card ------------------------------------------------------------------------------------------------

std::shared_ptr<HeroImgView> LotteryRenderMgr::card() const {
    // Null once the record has gone with its handlers, or once the card itself is destroyed. The
    // three accessors below follow the same rule.
    auto shown = _latest.lock();
    return shown ? shown->card.lock() : nullptr;
}

std::shared_ptr<Widget> LotteryRenderMgr::backdrop() const {
    auto shown = _latest.lock();
    return shown ? shown->backdrop.lock() : nullptr;
}

std::shared_ptr<Widget> LotteryRenderMgr::heroPanel() const {
    auto shown = _latest.lock();
    return shown ? shown->heroPanel.lock() : nullptr;
}

const HeroActPlayer* LotteryRenderMgr::heroShow() const {
    auto shown = _latest.lock();
    return shown ? shown->show.get() : nullptr;
}

// A card's own record, held by its handlers for as long as its container lives; its OK leads on by where the
// card was shown when it started.
std::shared_ptr<LotteryRenderMgr::Card> LotteryRenderMgr::startCard(const std::shared_ptr<Widget>& container) {
    auto shown = std::make_shared<Card>();
    shown->container = container;
    // Copied, not looked up at OK, so a later change of the area does not redirect a card that is
    // already open.
    shown->area = model::GuideDataProxy::getInstance().showGetHeroArea;
    // Held weakly: the record lives only as long as the handlers and pending steps that own it.
    _latest = shown;
    return shown;
}

void LotteryRenderMgr::renderShowCard(const std::shared_ptr<Widget>& container, int heroId,
                                      std::optional<model::LotteryRewardVo> entry) {
    if (!container) return;
    loadCardArt();
    auto shownCard = startCard(container);

    // 1. The backdrop, and the circle growing and settling while it turns ever slower.
    auto backdrop = makeBackdrop();
    container->addChildWidget(backdrop);
    shownCard->backdrop = backdrop;
    auto circle = ImageView::create(kCircle);
    circle->setPosition(kCentre);
    circle->setScale(0);
    container->addChildWidget(circle);
    // Two actions run side by side on the circle, one for its size and one for its rotation. The
    // size goes from 0 to 2.2 and back to 1.8, in 1.5 s each.
    circle->runAction(act::sequence({act::scaleTo(1.5, 2.2F), act::scaleTo(1.5, 1.8F)}));
    circle->runAction(act::sequence({act::rotateBy(1.2, kFullTurn), act::rotateBy(0.9, kFullTurn),
                                     act::repeat(act::rotateBy(1.7, kFullTurn), kCircleTurns)}));

    // 2. A white flash that fades.
    auto flash = engine::ColorLayer::create({255, 255, 255, 255});
    // Added after the backdrop and circle, so it covers them. It removes itself once faded, so no
    // invisible layer is left in the container.
    container->addChild(flash);
    flash->runAction(act::sequence({act::fadeOut(1.7), act::removeSelf()}));

    // 3. After a second the card spins in under its light, then its glow; a hero already owned turns to souls.
    auto card = HeroImgView::create();
    card->setAnchorPoint({0.5F, 0.5F});
    card->setPosition(kCentre);
    card->setScale(kCardScale);
    // The card is drawn small here; its hint, the one step that leads on, is drawn large enough to read.
    if (auto hint = card->find("card_hint_bg")) hint->setScale(kHintScale);
    card->setVisible(false);
    // The card takes no taps until settle arms it, so the entrance cannot be skipped halfway.
    card->getClickWidget()->setTouchEnabled(false);
    container->addChildWidget(card);
    shownCard->card = card;
    const bool stone = isStone(entry);
    // The container will own the action that holds these lambdas. Strong pointers to the container
    // or its children in them would keep the container alive through itself, so each step locks a
    // weak one and gives up if it is gone.
    std::weak_ptr<HeroImgView> weakCard = card;
    std::weak_ptr<Widget> weakContainer = container;
    std::weak_ptr<ImageView> weakBackdrop = backdrop;
    // The listener hears the other touch events too; only the lifted finger counts as a tap. It
    // holds the card's record strongly, which is what keeps the record alive while the card waits.
    auto onTap = [this, shownCard, heroId, entry](Widget&, TouchEventType type) {
        if (type == TouchEventType::Ended) onCardTapped(shownCard, heroId, entry);
    };
    auto showCard = [weakCard, heroId, stone, entry] {
        auto shown = weakCard.lock();
        if (!shown) return;
        // stone is true only when entry has a value, so reading heroStar through it here is valid.
        if (stone)
            shown->setData(heroId, entry->heroStar);
        else
            shown->setData(heroId);
        shown->setVisible(true);
        auto light = ImageView::create(kLight);
        // The light is a child of the card, so its place is the middle of the card's own box and
        // it spins along with the card.
        light->setPosition(shown->contentSize().width / 2, shown->contentSize().height / 2);
        light->setScale(2.45F);
        shown->addChildWidget(light);
        light->runAction(act::sequence({act::fadeOut(2), act::removeSelf()}));
        // Two whole turns, 720 degrees, so the card comes to rest upright.
        shown->runAction(act::easeOut(act::rotateBy(kCardTurn, 2 * kFullTurn), 2.5));
    };
    auto addGlow = [weakCard] {
        auto shown = weakCard.lock();
        if (!shown) return;
        auto glow = ImageView::create(kGlow);
        glow->setName("card_glow");
        glow->setPosition(shown->contentSize().width / 2, shown->contentSize().height / 2);
        glow->setScale(1.945F, 1.93F);
        shown->addChildWidget(glow);
        glow->runAction(act::easeOut(act::fadeOut(2.5), 0.8));
    };
    auto settle = [this, weakCard, weakContainer, weakBackdrop, stone, entry, onTap] {
        auto shown = weakCard.lock();
        auto host = weakContainer.lock();
        auto back = weakBackdrop.lock();
        // With any of the three gone there is nothing left to tap, and no handler is set.
        if (!shown || !host || !back) return;
        if (stone) {
            // The card moves 30 down while the stone text appears above it.
            shown->runAction(act::moveBy(kStoneDrop, {0, -30}));
            renderShowStone(host, *entry);
        }
        // 4. Either the backdrop or the card, tapped, goes on to the hero.
        back->setTouchEnabled(true);
        back->addTouchEventListener({*this, "card_backdrop", onTap});
        shown->setClickHandler({*this, "card_tap", onTap});
    };
    // The steps run on the container, so they stop with it. Each delay counts from the step
    // before: the glow comes kCardTurn + kGlowDelay after the card appears, and the taps are armed
    // kGlowToText after the glow.
    container->runAction(act::sequence({act::delay(kCardDelay), act::call(showCard), act::delay(kCardTurn + kGlowDelay),
                                        act::call(addGlow), act::delay(kGlowToText), act::call(settle)}));
}

void LotteryRenderMgr::onCardTapped(const std::shared_ptr<Card>& shown, int heroId,
                                    const std::optional<model::LotteryRewardVo>& entry) {
    // The card and the backdrop share this handler, and a second tap can arrive before both are
    // off. The flag lets the hero open only once per record.
    if (shown->tapped) return;
    shown->tapped = true;
    auto container = shown->container.lock();
    auto card = shown->card.lock();
    auto backdrop = shown->backdrop.lock();
    if (card) {
        card->getClickWidget()->setTouchEnabled(false);
        card->close();
        // The parts are hidden and stay children of the container, which onHeroOk() later takes
        // off as a whole.
        card->setVisible(false);
    }
    if (backdrop) {
        backdrop->setTouchEnabled(false);
        backdrop->setVisible(false);
    }
    // Only a stone has this label; for other cards find() gives nothing to hide.
    if (auto text = container ? container->find("lab_stone") : nullptr) text->setVisible(false);
    if (container) showHero(shown, heroId, entry);
}

// --- the hero ------------------------------------------------------------------------------------------------

void LotteryRenderMgr::renderShowHero(const std::shared_ptr<Widget>& container, int heroId,
                                      const std::optional<model::LotteryRewardVo>& entry) {
    if (!container) return;
    // Goes straight to the hero with a record of its own, whose card and backdrop stay empty.
    showHero(startCard(container), heroId, entry);
}

void LotteryRenderMgr::showHero(const std::shared_ptr<Card>& shown, int heroId,
                                const std::optional<model::LotteryRewardVo>& entry) {
    auto container = shown->container.lock();
    if (!container) return;
    // Another card may have started since this one, so the record is made the latest again for
    // card(), heroPanel() and heroShow().
    _latest = shown;
    loadCardArt();
    // Added on top of what the container already holds, so after a card it covers the circle that
    // is still turning.
    container->addChildWidget(makeBackdrop());
    auto panel = engine::ui::loadLayout(kGetHeroLayout);
    container->addChildWidget(panel);
    shown->heroPanel = panel;

    auto round = panel->get<ImageView>("img_round");
    // Grows from 0.3 past its full size to 1.1 and settles at 1 within 0.22 s, while the endless
    // turn runs beside it.
    round->setScale(0.3F);
    turnForever(*round, 3);
    round->runAction(act::sequence({act::scaleTo(0.12, 1.1F), act::scaleTo(0.1, 1)}));
    turnForever(*panel->get<ImageView>("img_rotate1"), 5);
    turnForever(*panel->get<ImageView>("img_rotate2"), 2);
    turnForever(*panel->get<ImageView>("img_rotate3"), 8);
    const auto* hero = model::HeroManager::getInstance().getHeroInfoByBaseId(heroId);
    // An unknown hero leaves the name empty and gets no figure, but the panel still opens with its
    // OK button.
    panel->get<engine::ui::Label>("lab_name")->setText(hero ? hero->name : std::string());
    panel->get<Widget>("lab_title")->setVisible(!isStone(entry));

    // The hero on the anchor, in front of its back layer, popping in as it stands.
    auto anchor = panel->get<Widget>("p_1");
    // The two layers are siblings of the anchor at its position, the front one z-order higher, and
    // the figure goes into the front one. Both are handed to the action player below.
    auto back = engine::Node::create();
    auto front = engine::Node::create();
    back->setPosition(anchor->position());
    front->setPosition(anchor->position());
    anchor->parent()->addChild(back, anchor->localZOrder());
    anchor->parent()->addChild(front, anchor->localZOrder() + 1);
    std::shared_ptr<engine::Armature> figure;
    if (hero)
        if (const auto* data = framework::EffectManager::getInstance().getActionData(hero->getModelId()))
            figure = framework::AnimateManager::getInstance().getArmature(data->_fileFullPathName, data->_fileName);
    if (figure) {
        figure->setScale(0.3F);
        figure->getAnimation().play(HeroActPlayer::kStand, engine::ArmatureAnimation::kFileBlend,
                                    engine::Loop::Forever);
        front->addChild(figure);
        // Pops from 0.3 to 1.4 and settles at 1.3, which stays the figure's size on this panel.
        figure->runAction(act::sequence({act::scaleTo(0.12, 1.4F), act::scaleTo(0.1, 1.3F)}));
    }

    // The action list at once; once it is over the figure's area replays it.
    auto replay = panel->get<Widget>("img_click");
    // Off while the actions play, so a tap cannot start them again in the middle; armReplay turns
    // the area on when play() reports its end.
    replay->setTouchEnabled(false);
    shown->show = std::make_shared<HeroActPlayer>(figure, front, back, heroId);
    std::weak_ptr<Widget> weakReplay = replay;
    auto armReplay = [weakReplay] {
        if (auto area = weakReplay.lock()) area->setTouchEnabled(true);
    };
    shown->show->play(armReplay);
    // The panel's handlers hold the card's record; it holds nothing of the panel but the figure and its layers.
    replay->onTap({*this, "hero_replay", [shown, weakReplay, armReplay] {
                       if (auto area = weakReplay.lock()) area->setTouchEnabled(false);
                       // show is empty after destoryInstance() or after OK, hence the test.
                       if (shown->show) shown->show->play(armReplay);
                   }});
    // This handler owns the record as well, so its area and container are still there when OK is
    // tapped, even if another card has become the latest.
    panel->get<engine::ui::Button>("btn_ok")->onTap({*this, "hero_ok", [this, shown] { onHeroOk(shown); }});
}

void LotteryRenderMgr::onHeroOk(const std::shared_ptr<Card>& shown) {
    // The local pointer keeps the container, and with it the button whose handler holds shown,
    // from being destroyed by the removal below while shown is still read.
    auto container = shown->container.lock();
    // The player holds the figure and its layers, so it is let go before the container leaves the
    // screen.
    shown->show.reset();
    if (container) container->removeFromParent();
    using model::GuideGetHeroArea;
    switch (shown->area) {
        case GuideGetHeroArea::Battle:
            framework::Notifier::getInstance().dispatchCmd(GuideEvent::ShowResuleView);
            break;
        case GuideGetHeroArea::Lottery:
            // Resumes the reveal with the next reward. In this case the container just removed was
            // the card's own layer, so the results already shown stay in place.
            checkRenderReward(containerResule.lock());
            break;
        case GuideGetHeroArea::MainScene:
        case GuideGetHeroArea::HeroListView:
            framework::WindowCtrl::getInstance().close(CmdName::GuideHeroAnimScene);
            break;
        case GuideGetHeroArea::None:
            break;
    }
    // Comes after the switch without harming the next card: checkRenderReward() only schedules
    // that card, which loads its sheets again when it starts.
    releaseCardArt();
}

void LotteryRenderMgr::releaseCardArt() {
    // Drops the backdrop and glow pictures with the backdrop and round sheets. The hero and
    // lottery sheets stay loaded.
    auto& textures = engine::Director::getInstance().textures();
    textures.remove(kBackdropTexture);
    textures.remove(kGlow);
    auto& resources = framework::ComResMgr::getInstance();
    resources.remove(kBackdropSheet);
    resources.remove(kRoundSheet);
}

// --- the reveal ------------------------------------------------------------------------------------------------

void LotteryRenderMgr::createFixPosArr(float x, float y) {
    fixPosArr.clear();
    // The upper row comes first, each row from left to right. With x 180 and y 250, places 1 to 5
    // lie at y 400 with x 180, 330, 480, 630 and 780, and places 6 to 10 at y 250 with the same x.
    for (const float rowY : {y + kSlotGap, y})
        for (int column = 0; column < kSlotsPerRow; ++column)
            fixPosArr.push_back({x + kSlotGap * static_cast<float>(column), rowY});
}

void LotteryRenderMgr::cleanResuleItem(const std::shared_ptr<Widget>& /*layout*/) {
    // Lights and names were made for this reveal and are dropped for good. The icons below are
    // only taken off their parent, since _resultIcons keeps them for the next reveal.
    for (const auto& part : _revealParts)
        if (part->parent() != nullptr) part->removeFromParent();
    _revealParts.clear();
    for (const auto& icon : _shownResults)
        if (icon->parent() != nullptr) icon->removeFromParent(false);
    _shownResults.clear();
    // Also takes away a hero card or panel still open, since both stand in this layer.
    if (auto card = _revealCard.lock()) card->removeFromParent();
}

void LotteryRenderMgr::checkRenderReward(const std::shared_ptr<Widget>& layout) {
    // The calls that continue a reveal pass null and so keep the container given at its start.
    if (layout) containerResule = layout;
    auto target = containerResule.lock();
    // Counted up before use, so the first call reveals reward 1. With ten rewards the eleventh
    // call finds none left, sets the count back to 0 for the next reveal and reports the end.
    ++renderRewardIdx;
    const auto* result = model::LotteryDataProxy::getInstance().getResultVo();
    const std::size_t count = result ? result->rewards.size() : 0;
    if (!target || renderRewardIdx > static_cast<int>(count) || renderRewardIdx > kMostShown) {
        renderRewardIdx = 0;
        _revealDone();
        return;
    }
    // A copy, because the hero step below uses it a second later, when the stored result may have
    // been replaced.
    const auto entry = result->rewards[static_cast<std::size_t>(renderRewardIdx - 1)];
    auto& icon = _resultIcons[static_cast<std::size_t>(renderRewardIdx - 1)];
    if (icon->parent() != nullptr) icon->removeFromParent(false);
    icon->stopAllActions();
    icon->setBaseId(entry.baseId);
    icon->setItemNum(entry.t == "normal" ? std::max(entry.quality, 1) : 1);
    const engine::Vec2 at = count == 1 || fixPosArr.size() < kMostShown
                                ? kCentre
                                : fixPosArr[static_cast<std::size_t>(renderRewardIdx - 1)];
    const auto* model = model::ItemManager::getInstance().getItemModelByBaseId(entry.baseId);
    // Only a known item with a quality above 0 gets a light. It is added before the icon, so that
    // it lies behind it.
    if (model != nullptr && model->quality > 0) {
        auto light = ImageView::create(base::formatText("lottery_quality%d.png", model->quality));
        light->setPosition(at);
        playIconLightAnim(*light);
        target->addChild(light);
        // Remembered so that cleanResuleItem() can find it again; the name below is kept in the
        // same list.
        _revealParts.push_back(light);
    }
    icon->setPosition(at);
    playIconAnim(*icon);
    target->addChildWidget(icon);
    _shownResults.push_back(icon);
    // The name under its icon, as the guaranteed item's. A name wider than its slot wraps within it, its lines
    // centred on the same place, so that neighbours' names never run into each other.
    auto name = makeText(model ? model->name : std::string());
    // The limit is 150 - 8 = 142: a name 120 wide stays on one line, one 200 wide is wrapped.
    if (name->measuredSize().width > kSlotGap - kNameGap) {
        auto look = name->look();
        look.wrap = true;
        look.hAlign = engine::ui::HAlign::Center;
        name->setLook(look);
        // Wrapped once to learn the lines' height, then boxed to it, so that the lines stand centred on the place.
        name->setTextAreaSize({kSlotGap - kNameGap, 0});
        name->setTextAreaSize({kSlotGap - kNameGap, name->measuredSize().height});
    }
    name->setPosition(at.x, at.y - kNameBelow);
    target->addChild(name, kNameZ);
    _revealParts.push_back(name);
    if (entry.t == "normal") {
        // A normal item leads on by itself after 0.4 s. Any other kind goes past this return, and
        // the count then stands still until the hero's OK is tapped.
        target->runAction(act::sequence({act::delay(kItemPause), act::call([this] { checkRenderReward(nullptr); })}));
        return;
    }
    framework::ComResMgr::getInstance().loadResByName(kHeroSheet, "ui/hero/hero.pvr.ccz");
    target->runAction(
        act::sequence({act::delay(kHeroPause), act::call([this, entry] {
                           // destoryInstance() may have let the container go during the pause, and
                           // then no card opens.
                           auto host = containerResule.lock();
                           if (!host) return;
                           auto layer = engine::ui::Layout::create();
                           // The card gets a screen-sized layer of its own, because onHeroOk()
                           // removes the card's whole container; given the results' container, it
                           // would take the icons away too.
                           layer->setContentSize({960, 640});
                           layer->setLocalZOrder(kCardZ);
                           host->addChildWidget(layer);
                           _revealCard = layer;
                           // Must be set before renderShowCard(), which copies it into the card's
                           // record; with another area, OK would not resume the reveal.
                           model::GuideDataProxy::getInstance().showGetHeroArea = model::GuideGetHeroArea::Lottery;
                           // The entry is passed on only for a stone, which makes the card show
                           // its star and the stone text. For a hero the id is enough.
                           renderShowCard(layer, entry.heroId, entry.t == kStone ? std::optional(entry) : std::nullopt);
                       })}));
}

void LotteryRenderMgr::renderMustbox(const std::shared_ptr<Widget>& container) {
    if (!container) return;
    // Cleared before the checks, so a result without a guaranteed item leaves the box empty and
    // does not keep the last one.
    container->removeAllChildren();
    const auto* result = model::LotteryDataProxy::getInstance().getResultVo();
    if (!result || result->must.empty()) return;
    // Only the first guaranteed entry is drawn. Its quality is the number given, so 0 or less
    // draws nothing.
    const auto& must = result->must.front();
    if (must.quality <= 0) return;
    const engine::Vec2 middle{container->contentSize().width / 2, container->contentSize().height / 2};
    const auto* model = model::ItemManager::getInstance().getItemModelByBaseId(must.baseId);
    if (model != nullptr) {
        // The light follows the item model's own quality, not the entry's, which is an amount
        // here.
        auto light = ImageView::create(base::formatText("lottery_quality%d.png", model->quality));
        light->setPosition(middle);
        playIconLightAnim(*light);
        container->addChild(light);
    }
    // A new icon, not one of the cached ten, which the reveal may be using at the same time.
    auto icon = ItemIcon::create();
    icon->setBaseId(must.baseId);
    icon->setItemNum(must.quality);
    icon->setPosition(middle);
    container->addChildWidget(icon);
    // An item named Gem with an amount of 3 reads Gem*3; without a model only *3 is left.
    auto name = makeText(base::formatText("%s*%d", model ? model->name.c_str() : "", must.quality));
    name->setPosition(middle.x, middle.y - kNameBelow);
    container->addChild(name);
}

}  // namespace widgets
