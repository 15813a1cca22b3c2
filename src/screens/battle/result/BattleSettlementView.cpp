/*
 * Builds the victory window once and replays its entrance at every opening. open() reads the
 * battle result, restarts the title, star or grade and skill-point animations from hidden, and
 * passes the same result to the details view. When the details are over, showCardView() closes
 * them and opens the card view with that stored result. The skill-point count runs on a repeating
 * timer keyed by this object and countSkillPoint, so each removal has to name the same pair.
 */
#include "screens/battle/result/BattleSettlementView.h"

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "framework/TimerManager.h"
#include "framework/effect/EffectManager.h"
#include "model/core/BattleEnums.h"
#include "screens/battle/result/BattleSettlementCardView.h"
#include "screens/battle/result/BattleSettlementNormalView.h"

namespace screens {

namespace {

constexpr int kTitleZ = 10;
constexpr engine::Vec2 kSkillDigitsAt{73, -25};
constexpr engine::Size kSkillDigitCell{40, 50};
constexpr engine::Vec2 kSkillCaptionAt{25, 14};
constexpr engine::Vec2 kSkillBgAt{25, -6};

// Shows a widget from inside an action: a widget's own flag, which its look and touches go by.
engine::ActionPtr reveal(const std::shared_ptr<engine::ui::ImageView>& widget) {
    // The weak pointer keeps the action from owning the widget it reveals; if the widget is gone
    // when the call runs, nothing happens.
    std::weak_ptr<engine::ui::ImageView> shown = widget;
    return engine::action::call([shown] {
        if (auto w = shown.lock()) w->setVisible(true);
    });
}

}  // namespace

std::shared_ptr<BattleSettlementView> BattleSettlementView::create() {
    auto view = std::make_shared<BattleSettlementView>();
    view->build();
    return view;
}

void BattleSettlementView::build() {
    engine::Director::getInstance().spriteFrames().addSheet(kSheet);
    _initLayer();
    addShadow(kShadowOpacity);
    _titleGroup = engine::Node::create();
    _titleGroup->setPosition({engine::kDesignSize.width / 2, kTitleY});
    uiLayer->addChild(_titleGroup, kTitleZ);
    _glow = framework::EffectManager::getInstance().createUIAnimate(kTitleGlow);
    _titleGroup->addChild(_glow);
    _title = engine::ui::ImageView::create("i18n_btsui_victory_logo.png");
    _titleGroup->addChild(_title);
    _starHolder = engine::Node::create();
    _starHolder->setPosition(kStarHolder);
    _titleGroup->addChild(_starHolder);
    for (auto& star : _stars) {
        star = engine::ui::ImageView::create("orange_star.png");
        _starHolder->addChild(star);
    }
    _grade = engine::ui::ImageView::create("i18n_bui_treasure_level_1.png");
    _grade->setPosition(kGradeAt);
    _titleGroup->addChild(_grade);
    _skillPanel = engine::Node::create();
    _skillPanel->setPosition(kSkillPointAt);
    auto skillBg = engine::ui::ImageView::create("btsui_skill_point_bg.png");
    skillBg->setPosition(kSkillBgAt);
    _skillPanel->addChild(skillBg);
    auto caption = engine::ui::ImageView::create("i18n_btsui_skill_point.png");
    caption->setPosition(kSkillCaptionAt);
    _skillPanel->addChild(caption);
    _skillNum = engine::ui::DigitLabel::create("0", "ui/digit/btsui_skill_point_num.png", kSkillDigitCell, U'0');
    _skillNum->setPosition(kSkillDigitsAt);
    _skillPanel->addChild(_skillNum);
    _titleGroup->addChild(_skillPanel);
    // The details view keeps a plain reference to this shell, so it must not be used after the
    // shell is gone. The card view waits for showCardView().
    _normalView = BattleSettlementNormalView::create(*this);
}

void BattleSettlementView::open() {
    using namespace engine::action;
    _isOpen = true;
    _result = paramsOr<model::BattleResultData>();
    const bool normal = _result.settlementType == model::BattleSettlementType::NORMAL;
    // Clamped because the count indexes _stars below: 5 becomes 3 and -1 becomes 0.
    const int stars = std::clamp(_result.numStars, 0, static_cast<int>(_stars.size()));

    _glow->getAnimation().playWithIndex(0);
    if (normal) {
        _title->loadTexture("i18n_btsui_victory_logo.png");
    } else {
        _title->loadTexture(stars == 3 ? "i18n_btsui_perfect_clearance_title.png" : "i18n_btsui_clearance_title.png");
    }
    // The window is reused, so actions left from an earlier opening are stopped before the start
    // state is set. The title waits hidden at four times its size, appears after 0.1 s and settles
    // at full size at 0.5 s.
    _title->stopAllActions();
    _title->setVisible(false);
    _title->setScale(4);
    _title->runAction(sequence({delay(0.1), reveal(_title), backOut(scaleTo(0.4, 1))}));

    for (auto& star : _stars) {
        star->stopAllActions();
        star->setVisible(false);
    }
    _grade->stopAllActions();
    _grade->setVisible(false);
    // A treasure dungeon shows one grade picture in place of the row of stars, which stays hidden.
    // The picture is chosen by the unclamped count, so 2 loads i18n_bui_treasure_level_2.png, and
    // a count of zero or less shows no grade.
    if (_result.isTreasureDungeon) {
        if (_result.numStars > 0) {
            _grade->loadTexture(base::formatText("i18n_bui_treasure_level_%d.png", _result.numStars));
            _grade->setScale(3);
            _grade->runAction(sequence({delay(0.7), reveal(_grade), backOut(scaleTo(0.4, 1))}));
        }
    } else {
        for (int i = 1; i <= stars; ++i) {
            auto& star = _stars[i - 1];
            // Spaces the stars evenly over kStarRow with equal margins: three stars stand at x 75,
            // 150 and 225, a single one at 150.
            star->setPosition({static_cast<float>(i) * kStarRow / static_cast<float>(stars + 1), 0});
            star->setScale(4);
            // The starts are 0.2 s apart, at 0.7, 0.9 and 1.1 s, so each star appears just as the
            // one before has shrunk to 0.6 and begins to spring back to 1.
            star->runAction(sequence({delay(0.5 + 0.2 * i), reveal(star), scaleTo(0.2, 0.6F), scaleTo(0.1, 1)}));
        }
    }

    // Every opening starts with the details, so a card view left from an earlier card settlement
    // is closed first.
    if (_cardView) _cardView->close();
    _normalView->setParam(_result);
    _normalView->open();

    auto& timers = framework::TimerManager::getInstance();
    // Both the old timer and the old panel actions have to go: the timer would keep counting into
    // the new total, and a pending action could start another one.
    timers.removeTimer({this, &BattleSettlementView::countSkillPoint});
    _skillPanel->stopAllActions();
    _skillPanel->setVisible(false);
    if (_result.skillPoint > 0) {
        _skillShown = 0;
        _skillNum->setString("0");
        _skillPanel->setScale(4);
        std::weak_ptr<BattleSettlementView> self = std::static_pointer_cast<BattleSettlementView>(shared());
        _skillPanel->runAction(sequence({delay(0.6), engine::action::show(), backOut(scaleTo(0.25, 1)), call([self] {
                                             // Counting starts once the panel has landed, 0.85 s
                                             // after opening. The timer is given a raw pointer,
                                             // which is why close() has to remove it.
                                             if (auto view = self.lock())
                                                 framework::TimerManager::getInstance().addTimer(
                                                     kSkillPointStepMs,
                                                     {view.get(), &BattleSettlementView::countSkillPoint}, true);
                                         })}));
    }
}

void BattleSettlementView::countSkillPoint() {
    // Adds one point per tick and tests again after the increment, so the timer ends on the tick
    // that shows the total: 5 points take five ticks, 400 ms.
    if (_skillShown < _result.skillPoint) _skillNum->setString(std::to_string(++_skillShown));
    if (_skillShown >= _result.skillPoint)
        framework::TimerManager::getInstance().removeTimer({this, &BattleSettlementView::countSkillPoint});
}

void BattleSettlementView::showCardView() {
    _normalView->close();
    // Made on first need and then kept, so later card settlements only give it new parameters.
    if (!_cardView) _cardView = BattleSettlementCardView::create(*this);
    _cardView->setParam(_result);
    _cardView->open();
}

void BattleSettlementView::close() {
    _isOpen = false;
    _glow->getAnimation().stop();
    framework::TimerManager::getInstance().removeTimer({this, &BattleSettlementView::countSkillPoint});
    _normalView->close();
    if (_cardView) _cardView->close();
}

void BattleSettlementView::dispose() {
    // close() has to come before the resets because it uses _normalView without a null check.
    close();
    _normalView.reset();
    _cardView.reset();
    BattleWindow::dispose();
}

}  // namespace screens
