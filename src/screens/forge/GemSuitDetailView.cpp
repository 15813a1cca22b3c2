#include "screens/forge/GemSuitDetailView.h"

#include "base/Format.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/LoadingBar.h"

namespace screens {
namespace {

// No gem set is defined above the one reached, and none gives a bonus.
constexpr int kGemSuitRatio = 0;

}  // namespace

void GemSuitDetailView::init() {
    _layout = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_layout);
    lab_level = _layout->get<engine::ui::Label>("lab_level");
    lab_progress = _layout->get<engine::ui::Label>("lab_progress");
    lab_num = _layout->get<engine::ui::Label>("lab_num");
    lab_top = _layout->get<engine::ui::Label>("lab_top");
    panel_next = _layout->get<engine::ui::Widget>("panel_next");
    bar = _layout->get<engine::ui::LoadingBar>("bar");
    _ratio = engine::ui::DigitLabel::create("0", "ui/digit/guild_fight_atk_num.png", {24, 31}, U'0');
    _layout->get<engine::ui::Widget>("p_ratio")->addChildWidget(_ratio);
    _layout->onTap(this, &GemSuitDetailView::onAnyTap);
}

void GemSuitDetailView::open() {
    const auto suit = paramsOr<GemSuitParams>();
    lab_level->setText(base::formatText("%d级宝石套", suit.min_gem_lv));
    _ratio->setString(std::to_string(kGemSuitRatio));
    // The set reached is the top one: the next set's part gives way to the top set's words.
    lab_progress->setText(base::formatText("%d级宝石套进度：", suit.min_gem_lv + 1));
    lab_num->setText(base::formatText("%d/%d", suit.gem_count, suit.gem_count));
    bar->setPercent(100);
    panel_next->setVisible(false);
    lab_top->setText("当前已经是\n最高等级");
    lab_top->setVisible(true);
    for (int i = 1; i <= kAttrs; ++i)
        _layout->get<engine::ui::Widget>(base::formatText("attr_%d", i))->setVisible(false);
}

void GemSuitDetailView::onAnyTap() {
    removeFromParent();
}

}  // namespace screens
