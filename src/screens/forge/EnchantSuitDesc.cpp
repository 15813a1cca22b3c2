/*
 * Fills the window from three constants rather than from a hero: open writes both set names, the
 * count and the bar and hides the attribute lines, while init binds the widgets and the closing
 * tap.
 */
#include "screens/forge/EnchantSuitDesc.h"

#include "base/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/LoadingBar.h"
#include "framework/WindowCtrl.h"

namespace screens {
namespace {

// The set reached and the pieces counted: a hero without enchant sets.
constexpr int kEnchantSuitLevel = 0;
constexpr int kEnchantSuitPieces = 0;
// It divides the bar's percent, so it has to stay above zero.
constexpr int kEnchantSuitNeed = 8;

}  // namespace

void EnchantSuitDesc::init() {
    _layout = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_layout);
    lab_cur = _layout->get<engine::ui::Label>("lab_cur");
    lab_next = _layout->get<engine::ui::Label>("lab_next");
    lab_num = _layout->get<engine::ui::Label>("lab_num");
    bar = _layout->get<engine::ui::LoadingBar>("bar");
    _layout->onTap(this, &EnchantSuitDesc::onAnyTap);
}

void EnchantSuitDesc::open() {
    lab_cur->setText(currentText());
    lab_next->setText(nextText());
    lab_num->setText(base::formatText("%d/%d", kEnchantSuitPieces, kEnchantSuitNeed));
    // The float factor comes first, so the division keeps its fraction: 3 pieces of 8 would give
    // 37.5.
    bar->setPercent(100.0F * kEnchantSuitPieces / kEnchantSuitNeed);
    for (int i = 1; i <= kLines; ++i) {
        _layout->get<engine::ui::Widget>(base::formatText("lab_cur_attr_%d", i))->setVisible(false);
        _layout->get<engine::ui::Widget>(base::formatText("lab_next_attr_%d", i))->setVisible(false);
    }
}

std::string EnchantSuitDesc::currentText() const {
    return base::formatText("%d星附魔套", kEnchantSuitLevel);
}

std::string EnchantSuitDesc::nextText() const {
    return base::formatText("%d星附魔套", kEnchantSuitLevel + 1);
}

void EnchantSuitDesc::onAnyTap() {
    // Takes itself out of its parent directly, as there is no window key to close it by.
    removeFromParent();
}

}  // namespace screens
