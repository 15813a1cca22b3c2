/*
 * Builds the window's layout in init and fills it from the params in update, which open calls and
 * which needs the layout and scroll view to be there already. The height of the scroll content is
 * settled first, because headings, prizes and rules text are all placed by subtracting from it, so
 * they hang from the top edge. The prize nodes are remembered so that a further update can replace
 * them.
 */
#include "widgets/help/DescPanel.h"

#include <algorithm>

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/WindowCtrl.h"

namespace widgets {

namespace {

constexpr char kLayout[] = "ui/common/DescPanel.ExportJson";
constexpr float kPrizesFromX = 56;
constexpr float kPrizeLineFromTop = 58;
constexpr float kPrizeTextGap = 10;
constexpr float kPrizeGap = 30;
constexpr float kPrizeTextSize = 22;
constexpr engine::Color4 kPrizeTextColor{251, 241, 160};

}  // namespace

DescPanel::DescPanel() {
    is_dispose = true;
}

// Counts bytes, not characters, so multi-byte text gets a larger estimate. 400 bytes with 5 line
// breaks give 200 + 110 + 130 = 440.
double DescPanel::contentHeight(const std::string& content) {
    const auto breaks = std::count(content.begin(), content.end(), '\n');
    return static_cast<double>(content.size()) / 2 + 22.0 * static_cast<double>(breaks) + 130;
}

void DescPanel::init() {
    framework::ComResMgr::getInstance().loadOtherRes();
    _layout = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_layout);
    _scroll = _layout->get<engine::ui::ScrollView>("scrol_view");
    _layout->get<engine::ui::Button>("btn_close")->onTap(this, &DescPanel::onClose);
}

void DescPanel::open() {
    update();
}

void DescPanel::update() {
    const auto params = paramsOr<DescPanelParams>();
    _layout->get<engine::ui::Label>("lab_title")->setText(params.title + " Rules");
    auto prizesTitle = _layout->get<engine::ui::Label>("lab_title1");
    prizesTitle->setText(params.extTitle.value_or(params.title + " Prizes:  "));
    auto rulesTitle = _layout->get<engine::ui::Label>("lab_title2");
    rulesTitle->setText(params.title + " Rules:  ");
    auto desc = _layout->get<engine::ui::Label>("lab_desc");
    auto height = static_cast<float>(contentHeight(params.content));
    // The estimate falls short of a long text of short lines: the content then grows to the text as it is set.
    constexpr float kUnbounded = 100000;
    desc->setTextAreaSize({kDescWidth, kUnbounded});
    desc->setText(params.content);
    // The 130 matches the offset at which the rules text starts below the top. With an estimate of
    // 440 and a text measured at 400, the height becomes 530.
    height = std::max(height, desc->measuredSize().height + 130);
    _scroll->setInnerContainerSize({kContentWidth, height});
    prizesTitle->setPosition(7, height - 12);
    rulesTitle->setPosition(7, height - 103);
    desc->setTextAreaSize({kDescWidth, height});
    desc->setPosition(8, height - 130);

    // Takes off the prizes of an earlier update, which would otherwise stay under the new ones.
    for (const auto& prize : _prizes)
        prize->removeFromParent();
    _prizes.clear();
    float x = kPrizesFromX;
    const float y = height - kPrizeLineFromTop;
    for (const auto& reward : params.rewardArr) {
        auto image = engine::ui::ImageView::create(reward.img);
        image->setAnchorPoint({0, 0.5F});
        image->setPosition(x, y);
        _scroll->addChildWidget(image);
        const float imageWidth = image->contentSize().width;
        auto label = engine::ui::Label::create(reward.lab, {.size = kPrizeTextSize, .color = kPrizeTextColor});
        label->setAnchorPoint({0, 0.5F});
        label->setPosition(x + imageWidth + kPrizeTextGap, y);
        _scroll->addChildWidget(label);
        // Moves on by the whole pair and its gaps: from 56, a picture 40 wide and a label 50 wide
        // put the label at 106 and the next picture at 186.
        x += imageWidth + label->measuredSize().width + kPrizeTextGap + kPrizeGap;
        _prizes.push_back(image);
        _prizes.push_back(label);
    }
    _scroll->jumpToTop();
}

void DescPanel::onClose() {
    framework::WindowCtrl::getInstance().close(name());
}

// The prizes sit inside the layout's scroll view and leave with it, so dropping the references is
// enough here. The check lets this run when no layout was loaded.
void DescPanel::dispose() {
    if (_layout) _layout->removeFromParent();
    _layout = nullptr;
    _scroll = nullptr;
    _prizes.clear();
}

}  // namespace widgets
