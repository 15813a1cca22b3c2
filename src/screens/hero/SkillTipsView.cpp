/*
 * Builds a skill tip once and refits it to each new text. The factory makes the bubble and two
 * labels without a size; setTips then measures the text, sizes the bubble and the widget alike,
 * and places the labels, so it has to run before the tip is shown.
 */
#include "screens/hero/SkillTipsView.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/HelperText.h"
#include "model/item/ItemHelper.h"

namespace screens {

namespace {

constexpr float kBackgroundWidth = 360;
constexpr float kLevelLine = 44;
constexpr float kLevelPad = 20;
constexpr engine::Insets kBubble{70, 64, 19, 8};

engine::Color4 skillTipsViewOpaque(engine::Color3 c) {
    return {c.r, c.g, c.b, 255};
}

}  // namespace

std::shared_ptr<SkillTipsView> SkillTipsView::create() {
    auto view = std::make_shared<SkillTipsView>();
    view->setName("skill_tips");
    view->setAnchorPoint({0.5F, 0.5F});
    view->tips_bg = engine::ui::ImageView::create();
    view->tips_bg->loadTexture("chat_bg.png", kBubble);
    view->tips_bg->setAnchorPoint({0, 0});
    view->addChildWidget(view->tips_bg);
    view->tips_label = engine::ui::Label::create("", {.size = 22,
                                                      .color = skillTipsViewOpaque(model::ItemHelper::colors::yellow),
                                                      .outline = engine::Color4{27, 18, 32, 255},
                                                      .outlineWidth = 1.5F,
                                                      .vAlign = engine::ui::VAlign::Top,
                                                      .wrap = true});
    view->tips_label->setName("tips_label");
    view->tips_label->setAnchorPoint({0, 1});
    view->addChildWidget(view->tips_label);
    view->lev_label =
        engine::ui::Label::create("", {.size = 20, .outline = engine::Color4{27, 18, 32, 255}, .outlineWidth = 1.5F});
    view->lev_label->setName("lev_label");
    view->lev_label->setAnchorPoint({0, 0});
    view->lev_label->setVisible(false);
    view->addChildWidget(view->lev_label);
    return view;
}

void SkillTipsView::setTips(const std::string& text, std::optional<int> nextHeroLev, int heroLevel) {
    // The text gets at least kMinHeight, plus one kLineHeight for each unit nlCount returns: a
    // short text with a count of 2 gets 126 + 44 = 170.
    float height = std::max(static_cast<float>(framework::Helper::makeStrSize(text, kWidth).height), kMinHeight) +
                   kLineHeight * static_cast<float>(framework::Helper::nlCount(text));
    tips_label->setText(text);
    tips_label->setTextAreaSize({kWidth, height});
    float background = height;
    // The text area is already set, so this growth only makes room beneath it. A text height of
    // 126 becomes 170, and the bubble 190.
    if (nextHeroLev) {
        height += kLevelLine;
        background = height + kLevelPad;
        lev_label->setText(base::formatText("Requires Hero Lv.%d", *nextHeroLev));
        lev_label->setTextColor(skillTipsViewOpaque(heroLevel < *nextHeroLev ? model::ItemHelper::colors::red
                                                                             : model::ItemHelper::colors::yellow));
        lev_label->setPosition(30, 14);
    }
    // Set on every call, because the tip is reused and a level line from an earlier skill would
    // otherwise stay.
    lev_label->setVisible(nextHeroLev.has_value());
    tips_bg->setContentSize({kBackgroundWidth, background});
    setContentSize({kBackgroundWidth, background});
    // The label hangs from its top left corner, so its place depends on the final bubble height.
    // With a bubble of 190 it starts at x 30, y 182 and ends at 56, above the level line at 14.
    tips_label->setPosition((kBackgroundWidth - kWidth) / 2, background - 8);
}

}  // namespace screens
