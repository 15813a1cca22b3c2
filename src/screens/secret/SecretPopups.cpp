/*
 * Holds three small puzzle windows: the progress towards the next difficulty, the contents of a
 * chest, and the list of difficulties. Each loads its layout in init(); the first two fill it from
 * their parameters in open(), so a window opened again shows the new values. The reward window
 * borrows the tower's box layout and caption function and adds its icons in code, while the others
 * write into widgets the layout already has.
 */
#include "screens/secret/SecretPopups.h"

#include <string>

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/LoadingBar.h"
#include "framework/Alert.h"
#include "framework/WindowCtrl.h"
#include "model/secret/SecretCfg.h"
#include "model/secret/SecretDataProxy.h"
#include "screens/tower/TowerBoxPanel.h"
#include "widgets/ItemIcon.h"
#include "widgets/OutlinedText.h"

namespace screens {

namespace {

constexpr char kSecretFobidLayout[] = "secret/SecretFobidView.ExportJson";
constexpr char kSecretRewardLayout[] = "tower/dialog/TowerRewardMsgBox.ExportJson";
constexpr char kSecretDiffLayout[] = "secret/SecretDiffView.ExportJson";
constexpr float kSecretRewardGap = 160;
constexpr float kSecretRewardBelow = 70;
constexpr float kSecretRewardSize = 24;

// Returns an owned string so that callers can pass c_str() to formatText; the temporary lives
// until that whole statement has finished.
std::string secretName(int diff) {
    return std::string(model::SecretCfg::diffNameOf(diff));
}

}  // namespace

// --- the progress towards a difficulty -------------------------------------------------------------------------------

std::shared_ptr<framework::WindowBase> SecretFobidView::create() {
    return std::make_shared<SecretFobidView>();
}

void SecretFobidView::init() {
    _layout = engine::ui::loadLayout(kSecretFobidLayout);
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
}

void SecretFobidView::open() {
    const auto params = paramsOr<model::SecretFobidParams>();
    cur_diff = params.cur_diff;
    next_diff = params.next_diff;
    auto& puzzle = model::SecretDataProxy::getInstance();
    // Wins are counted in the current difficulty, but the number needed belongs to the next one.
    const int won = puzzle.getPassDiffNum(cur_diff);
    const int needed = puzzle.diffCondOf(next_diff);
    _layout->get<engine::ui::Label>("lab_tips")->setText(base::formatText("需要击杀%d关", needed));
    _layout->get<engine::ui::Label>("lab_last_diff")->setText(base::formatText("%s难度", secretName(cur_diff).c_str()));
    _layout->get<engine::ui::Label>("lab_next")
        ->setText(base::formatText("的怪物才能开启%s难度哦", secretName(next_diff).c_str()));
    // The casts keep the fraction, which integer division would cut to 0: 3 won of 12 gives 25.
    // With no requirement the bar is full and nothing is divided by 0.
    _layout->get<engine::ui::LoadingBar>("prog_diff")
        ->setPercent(needed > 0 ? static_cast<float>(won) / static_cast<float>(needed) * 100 : 100);
    _layout->get<engine::ui::Label>("lab_prog")->setText(base::formatText("%d/%d", won, needed));
    _layout->get<engine::ui::Label>("lab_title")->setText(base::formatText("%s难度", secretName(next_diff).c_str()));
    addOpenAnim();
}

// --- a chest's reward ------------------------------------------------------------------------------------------------

std::shared_ptr<framework::WindowBase> SecretRewardPanel::create() {
    return std::make_shared<SecretRewardPanel>();
}

void SecretRewardPanel::init() {
    _layout = engine::ui::loadLayout(kSecretRewardLayout);
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Button>("btn_ok")->onTap(
        {*this, "ok", [] { framework::WindowCtrl::getInstance().close(CmdName::SecretRewardPanel); }});
}

void SecretRewardPanel::open() {
    // Icons and captions of the last opening are children of the layout and would pile up under
    // the new ones. The labels in _captions are also in _nodes, so one pass removes both.
    for (const auto& node : _nodes)
        node->removeFromParent();
    _nodes.clear();
    _captions.clear();
    const auto items = paramsOr<model::SecretRewardParams>().items;
    // Only the y of p_1 is used; x is worked out from the position of panel_bg.
    const auto start = _layout->get<engine::ui::Widget>("p_1")->position();
    // The row stands in the middle of the box, however many items it holds.
    const float centre = _layout->get<engine::ui::Widget>("panel_bg")->position().x;
    // First and last icon are gap * (n - 1) apart, half of it left of the centre: three items
    // around 400 stand at 240, 400 and 560, a single one at 400. The count becomes a float before
    // 1 is taken off, so an empty list cannot wrap around; the loop then adds nothing.
    const float left = centre - kSecretRewardGap * (static_cast<float>(items.size()) - 1) / 2;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const float x = left + kSecretRewardGap * static_cast<float>(k);
        auto icon = widgets::ItemIcon::create();
        icon->setBaseId(items[k].base_id);
        icon->setItemNum(items[k].quantity);
        icon->setPosition(x, start.y);
        _layout->addChildWidget(icon);
        auto label = engine::ui::Label::create(towerItemCaption(items[k].base_id),
                                               widgets::outlinedText(kSecretRewardSize, {251, 241, 160}));
        label->setPosition(x, start.y - kSecretRewardBelow);
        _layout->addChildWidget(label);
        _nodes.push_back(icon);
        _nodes.push_back(label);
        _captions.push_back(label);
    }
    addOpenAnim();
}

// The notice that the chest was collected comes when the window closes, not when it opens.
void SecretRewardPanel::close() {
    framework::Alert::show("宝箱已领取");
}

// --- the difficulty window -------------------------------------------------------------------------------------------

std::shared_ptr<framework::WindowBase> SecretDiffView::create() {
    return std::make_shared<SecretDiffView>();
}

void SecretDiffView::init() {
    auto layout = engine::ui::loadLayout(kSecretDiffLayout);
    createUiLayer().addWidget(layout);
    layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
    // d serves as both the suffix of the widget names and the difficulty number whose name is
    // shown.
    for (int d = 1; d <= 4; ++d) {
        layout->get<engine::ui::Button>(base::formatText("btn_diff%d", d));
        layout->get<engine::ui::Label>(base::formatText("lab_diff%d", d))->setText(secretName(d));
    }
}

}  // namespace screens
