/*
 * Fills a window with preview icons of the chest cell named in its parameters. init loads the
 * layout and wires the close button; open clears the icons of the previous opening, looks up the
 * cell's record and lays out new icons from the p_icon widget. An unknown cell opens the window
 * with no icons.
 */
#include "screens/lottery/LotteryDrop.h"

#include <cstdlib>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutCache.h"
#include "model/lottery/LotteryDataProxy.h"
#include "model/lottery/LotteryKeys.h"
#include "widgets/ItemIcon.h"

namespace screens {

namespace {

constexpr const char* kDropLayout = "lottery/LotteryDrop.ExportJson";
constexpr int kColumns = 5;
constexpr int kMostShown = 10;
constexpr float kStep = 100;

}  // namespace

std::shared_ptr<framework::WindowBase> LotteryDrop::create() {
    return std::make_shared<LotteryDrop>();
}

void LotteryDrop::init() {
    _layout = engine::ui::loadLayout(kDropLayout);
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
}

void LotteryDrop::open() {
    // The icons hang in the layout, which outlives an opening, so they must be taken off before
    // the list that tracks them is cleared.
    for (const auto& icon : _icons)
        icon->removeFromParent();
    _icons.clear();
    const int cell = paramsOr<model::LotteryDropParams>().id;
    const auto* record = model::LotteryDataProxy::getInstance().getBoxViewVoById(cell);
    const auto anchor = _layout->get<engine::ui::Widget>("p_icon");
    if (record != nullptr) {
        // Rewards past the tenth are left out.
        for (std::size_t i = 0; i < record->rewards.size() && static_cast<int>(i) < kMostShown; ++i) {
            auto icon = widgets::ItemIcon::create();
            icon->setBaseId(std::atoi(record->rewards[i].c_str()));
            icon->setItemNum(1);
            // The grid fills row by row. Reward index 7 gets column 2 and row 1, so it stands 200
            // to the right of the anchor and 100 below it.
            const int column = static_cast<int>(i) % kColumns;
            const int row = static_cast<int>(i) / kColumns;
            icon->setPosition(anchor->position().x + kStep * static_cast<float>(column),
                              anchor->position().y - kStep * static_cast<float>(row));
            anchor->parent()->addChild(icon);
            _icons.push_back(icon);
        }
    }
    addOpenAnim();
}

}  // namespace screens
