/*
 * Shows the summed album bonus as lines of text on a panel, over an invisible full-screen widget
 * that closes the window. init builds all the labels once and leaves them empty; open writes the
 * totals passed as the window's parameter into them, so a window opened again shows fresh values.
 */
#include "screens/rescontend/ResContendAllISView.h"

#include <string>

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/WindowCtrl.h"
#include "model/core/AttrHelper.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/rescontend/ResGuardData.h"
#include "screens/rescontend/ResContendPopupParts.h"
#include "widgets/OutlinedText.h"

namespace screens {

namespace {

namespace A = model::AttrHelper;
constexpr engine::Color4 kGreen{17, 255, 0};
constexpr engine::Color4 kOrange{255, 153, 0};
constexpr engine::Color4 kAside{203, 184, 140};

}  // namespace

std::shared_ptr<framework::WindowBase> ResContendAllISView::create() {
    return std::make_shared<ResContendAllISView>();
}

void ResContendAllISView::init() {
    framework::ComResMgr::getInstance().loadResWithPlist(contendpopup::kPopupSheet);
    _initLayer();
    const auto& size = framework::DisplayUtil::getInstance().visibleSize;
    auto catcher = engine::ui::ImageView::create();
    catcher->loadTexture("img_empty.png", engine::Insets{0, 0, 1, 1});
    catcher->setContentSize({size.width, size.height});
    // Opacity 0 hides the picture while the widget still takes touches, which is why it can cover
    // the whole screen.
    catcher->setOpacity(0);
    catcher->setPosition(480, 320);
    catcher->setTouchEnabled(true);
    catcher->addTouchEventListener({*this, "anywhere", [](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                        if (type == engine::ui::TouchEventType::Began)
                                            framework::WindowCtrl::getInstance().close(CmdName::RES_CONTEND_ATTR_VIEW);
                                    }});
    _widgetGroup->addWidget(catcher);
    // Beside the catcher rather than on it, so that the catcher's transparency does not pass on to the panel.
    auto panel = engine::ui::ImageView::create();
    panel->loadTexture("bg_2.png", engine::Insets{30, 30, 20, 20});
    panel->setContentSize({330, 400});
    panel->setPosition(480, 320);
    _widgetGroup->addWidget(panel);
    auto title = engine::ui::Label::create("Total Collection Bonus", widgets::outlinedText(22, kOrange, "title"));
    // A little lower than the panel's edge, clear of its rim.
    title->setPosition(165, 200 + 168);
    panel->addChildWidget(title);
    _none = engine::ui::Label::create("No guard demon owned yet", widgets::outlinedText(20, kAside));
    _none->setPosition(165, 200);
    panel->addChildWidget(_none);
    for (int i = 0; i < kLines; ++i) {
        auto line = widgets::outlinedLabel(20, kGreen);
        // Anchored at the left edge, so names of different lengths begin at the same x. The lines
        // start at y 335 and step down by 25, which puts the thirteenth at 335 - 300 = 35.
        line->setAnchorPoint({0, 0.5F});
        line->setPosition(165 - 50, 200 + 135 - 25 * static_cast<float>(i));
        panel->addChildWidget(line);
        _lines[static_cast<std::size_t>(i)] = line;
    }
}

void ResContendAllISView::open() {
    // Old texts are cleared first, since fewer bonuses than last time would leave stale lines
    // below the new ones.
    for (const auto& line : _lines)
        line->setText("");
    // Held in a local for the whole loop, so that what getAttrs refers to lives as long as the
    // loop reads it.
    const auto total = paramsOr<model::ResGuardAttrData>();
    std::size_t next = 0;
    for (const auto& [flag, value] : total.getAttrs()) {
        // A bonus of zero or less is skipped without using up a line, so the lines shown have no
        // gaps. Of 5, 0 and 8, the 8 lands on the second line.
        if (value <= 0) continue;
        if (next == _lines.size()) break;
        // The cast drops a fraction, so 12.9 reads +12.
        _lines[next++]->setText(
            base::formatText("%s+%d", std::string(A::getAttrNameByFlag(flag)).c_str(), static_cast<int>(value)));
    }
    // next still 0 means that no line was written.
    _none->setVisible(next == 0);
}

}  // namespace screens
