/*
 * Lays out the two kinds of guard row and fills them from guard data. Each row keeps its own copy
 * of the data and passes picture and stars on to its icon, number first and stars second, as the
 * icon needs. GuardListItem serves two lists through one flag fixed at construction, which decides
 * both the parts put on screen and the parts setData fills. Touches come in through the plate and
 * leave through the handler given to addTouchEvent.
 */
#include "screens/rescontend/ResContendGuardRows.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/ComResMgr.h"
#include "screens/rescontend/ResContendGuardIcon.h"
#include "screens/rescontend/ResContendGuardParts.h"

namespace screens {

namespace {

using guardview::albumLines;
using guardview::kAlbumGreen;
using guardview::makeLabel;

// The Evolve and Album rows: the icon a little smaller, so that the longest name fits beside it.
constexpr float kRowIconScale = 0.85F;
constexpr float kRowTextX = 108;

}  // namespace

double guardCardPercent(int currentExp, int totalExp) {
    // The next star costs no cards: the bar is full rather than divided by nothing.
    if (totalExp <= 0) return 100;
    // Multiplying by 100.0 keeps the division in floating point: 3 of 4 cards give 75, where
    // integer division would give 0. Holding 30 of 20 gives 150, cut to 100.
    return std::min(currentExp * 100.0 / totalExp, 100.0);
}

GuardDefenseItem::GuardDefenseItem()
    : _icon(ResContendGuardIcon::create()), _mark(engine::ui::ImageView::create("guild_select.png")) {
    setContentSize({110, 110});
    setAnchorPoint({0.5F, 0.5F});
    setTouchEnabled(true);
    _icon->setPosition(55, 55);
    addChildWidget(_icon);
    _mark->setPosition(55, 55);
    _mark->setVisible(false);
    addChildWidget(_mark);
}

std::shared_ptr<GuardDefenseItem> GuardDefenseItem::create() {
    // The sheet of its mark.
    framework::ComResMgr::getInstance().loadResWithPlist("ui/team/team.plist");
    return std::make_shared<GuardDefenseItem>();
}

void GuardDefenseItem::setData(const model::ResGuardData& guard) {
    _data = guard;
    _icon->setIconData(guard.avatarId, guard.rowPos);
    _icon->setStars(guard.stars);
}

void GuardDefenseItem::select(bool /*flag*/) {
    // The placed guards stand on the formation; the list marks none of them.
    _mark->setVisible(false);
}

bool GuardDefenseItem::isSelected() const {
    return _mark->isVisible();
}

// Both kinds create all the labels and the bar, but add only their own to the widget. The others
// exist unseen, so bar() and barText() return real objects for an album row too.
GuardListItem::GuardListItem(bool album)
    : _album(album),
      _plate(engine::ui::Button::create()),
      _icon(ResContendGuardIcon::create()),
      _name(makeLabel(18)),
      _grade(makeLabel(18, {203, 184, 140})),
      _barText(makeLabel(14, {255, 255, 255})),
      _bar(engine::ui::LoadingBar::create()) {
    setContentSize({268, 156});
    setAnchorPoint({0.5F, 0.5F});
    _plate->loadTextures("btn_up_7.png", "btn_down_7.png");
    _plate->setCapInsets(engine::Insets{20, 20, 20, 20});
    _plate->setContentSize({268, 156});
    _plate->setPosition(134, 78);
    // The handler is read when the touch comes, so it can be set after construction, and a touch
    // on a row without one does nothing.
    _plate->addTouchEventListener({*this, "row", [this](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                       if (type != engine::ui::TouchEventType::Began && _onTouch) _onTouch(*this);
                                   }});
    addChildWidget(_plate);
    _icon->setScale(kRowIconScale);
    _icon->setPosition(58, 88);
    addChildWidget(_icon);
    _name->setAnchorPoint({0, 0.5F});
    _name->setPosition(kRowTextX, 122);
    addChildWidget(_name);
    if (!album) {
        _grade->setAnchorPoint({0, 0.5F});
        _grade->setPosition(kRowTextX, 88);
        addChildWidget(_grade);
        auto frame = engine::ui::ImageView::create("progress_bar_bg.png");
        frame->setPosition(134, 26);
        addChildWidget(frame);
        _bar->loadTexture("progress_bar_1.png");
        _bar->setPosition(134, 26);
        addChildWidget(_bar);
        _barText->setPosition(134, 26);
        addChildWidget(_barText);
    }
    for (std::size_t k = 0; k < _lines.size(); ++k) {
        _lines[k] = makeLabel(18, kAlbumGreen);
        _lines[k]->setAnchorPoint({0, 0.5F});
        // The lines go downwards from y 84: the first at 84, the second at 54.
        _lines[k]->setPosition(kRowTextX, 84 - 30 * static_cast<float>(k));
        if (album) addChildWidget(_lines[k]);
    }
}

void GuardListItem::setData(const model::ResGuardData& guard) {
    _data = guard;
    // An Evolve row passes position 0, which hides the badge; only album rows show where the guard
    // is placed.
    _icon->setIconData(guard.avatarId, _album ? guard.rowPos : 0);
    _icon->setStars(guard.stars);
    _name->setText(guard.name);
    if (!_album) {
        _grade->setText(base::formatText("Grade %d", guard.stars));
        _bar->setPercent(static_cast<float>(guardCardPercent(guard.currentExp, guard.totalExp)));
        _barText->setText(base::formatText("%d/%d", guard.currentExp, guard.totalExp));
        return;
    }
    const auto lines = albumLines(guard.isAttrData, _lines.size());
    // Every line is written, with empty text past the last attribute, because a row is filled
    // again for later data and would otherwise keep an old line.
    for (std::size_t k = 0; k < _lines.size(); ++k)
        _lines[k]->setText(k < lines.size() ? lines[k] : std::string());
}

void GuardListItem::select(bool flag) {
    _plate->setFocused(flag);
}

}  // namespace screens
