/*
 * Builds the rising texts as node trees and then animates them in a separate step. A number passes
 * through getNumSkin, which picks a digit strip and a sign glyph, and getBattleFloatText wraps the
 * result so that its middle lies on the outer node's origin. Words and treasure gains come back as
 * a single centred node. floatUp takes the finished text and queues its motion, so the caller adds
 * the text to a parent and places it first.
 */
#include "screens/battle/scene/BattleFloatText.h"

#include <cmath>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/DigitLabel.h"

namespace screens {

namespace act = engine::action;

namespace {

struct DigitFont {
    const char* name;
    float width;  // the strip's width: twelve glyphs, "0" to "9", ":" (minus) and ";" (plus)
    float height;
};

// The cell width is the strip's width over twelve, so 280 gives about 23.3, 300 gives 25 and 360
// gives 30.
constexpr DigitFont kGain{"bui_gain_num", 280, 30};
constexpr DigitFont kTotal{"bui_total_damage_num", 300, 32};
constexpr DigitFont kCrit{"bui_crit_num", 360, 38};
constexpr DigitFont kDamage{"bui_damage_num", 280, 30};
constexpr int kGlyphs = 12;
constexpr char kTreasureDigits[] = "ui/digit/bui_treasure_num.png";
constexpr engine::Size kTreasureCell{31, 41};

}  // namespace

std::shared_ptr<engine::ui::DigitLabel> BattleFloatText::getNumSkin(double number, bool isCrit, bool isTotalNum) {
    const bool gain = number > 0;
    // The order of the tests decides: a gain ignores both flags, and a total beats a critical.
    // Zero is not a gain, so it takes a loss font and the minus glyph.
    const DigitFont& font = gain ? kGain : isTotalNum ? kTotal : isCrit ? kCrit : kDamage;
    // The sign lives in the leading glyph, so the digits come from the absolute value: -1234.7
    // becomes ":1234".
    const std::string text =
        std::string(gain ? ";" : ":") + base::formatText("%lld", static_cast<long long>(std::trunc(std::fabs(number))));
    return engine::ui::DigitLabel::create(text, base::formatText("ui/digit/%s.png", font.name),
                                          {font.width / kGlyphs, font.height});
}

std::shared_ptr<engine::Node> BattleFloatText::getBattleFloatText(double hurtNum, bool isCrit, bool isTotalNum) {
    auto outer = engine::Node::create();
    auto inner = engine::Node::create();
    outer->addChild(inner);
    float width = 0;
    if (!isCrit && isTotalNum) {
        auto prefix = engine::Sprite::createWithFrame("i18n_bui_total_damage_label.png");
        prefix->setAnchorPoint({0, 0.5F});
        inner->addChild(prefix);
        width = prefix->contentSize().width;
    }
    auto digits = getNumSkin(hurtNum, isCrit, isTotalNum);
    digits->setAnchorPoint({0, 0.5F});
    digits->setPosition(width, 0);
    inner->addChild(digits);
    width += digits->contentSize().width;
    // Shifting the inner node by half the summed width, for example -100 for a row 200 wide, keeps
    // the outer node's origin in the middle, so floatUp scales the text about its centre.
    inner->setPosition(-width / 2, 0);
    return outer;
}

std::shared_ptr<engine::Node> BattleFloatText::triggerText(int kind) {
    const char* frame = kind == 1 ? "bui_miss_label.png" : kind == 2 ? "i18n_bui_block_label.png" : nullptr;
    if (frame == nullptr) return nullptr;
    auto word = engine::Sprite::createWithFrame(frame);
    word->setAnchorPoint({0.5F, 0.5F});
    return word;
}

std::string BattleFloatText::treasureString(double value) {
    // Below 1 a whole number would read as 0, so one decimal is kept: 0.5 gives ";0.5", while 12.9
    // gives ";12".
    if (value < 1) return ";" + base::formatText("%.1f", value);
    return ";" + base::formatText("%lld", static_cast<long long>(value));
}

std::shared_ptr<engine::Node> BattleFloatText::treasureText(double value) {
    auto label = engine::ui::DigitLabel::create(treasureString(value), kTreasureDigits, kTreasureCell, U'.');
    label->setAnchorPoint({0.5F, 0.5F});
    return label;
}

void BattleFloatText::floatUp(engine::Node& text, double wait) {
    std::vector<engine::ActionPtr> steps;
    if (wait > 0) steps.push_back(act::delay(wait));
    // The rise is relative to where the text was put, but the scales are absolute: up to 1.4, then
    // back to 1.
    steps.push_back(
        act::easeIn(act::spawn({act::moveBy(kRise, {0, kRiseBy}), act::scaleTo(kRise, kGrowTo)}), kEaseRate));
    steps.push_back(act::delay(kHold));
    steps.push_back(act::scaleTo(kShrink, 1));
    steps.push_back(act::removeSelf());
    text.runAction(act::sequence(std::move(steps)));
}

}  // namespace screens
