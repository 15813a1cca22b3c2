/*
 * Turns parsed specs into live widgets, depth first. Each widget gets its content first, because
 * its natural size is read from it, then the common properties and its final size. Its children
 * are built against the area it offers and handed together to the placing step. That step alone
 * sets positions, reading anchor and scale, so both must be set by then. Coordinates start at the
 * lower left with y growing upwards, which is why columns and grids count down from the area's
 * height.
 */
#include "engine/ui/LayoutBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"

namespace engine::ui {

namespace {

// Sets what is particular to a kind; build adds the properties that kinds share. Content is loaded
// here because build takes contentSize() right afterwards as the natural size.
std::shared_ptr<Widget> make(const WidgetSpec& s) {
    const auto nine = s.pictures.nine;
    switch (s.kind) {
        case WidgetKind::Layout: {
            auto w = Layout::create();
            if (s.size) w->setContentSize(*s.size);
            w->setBackgroundImage(s.pictures.normal, nine);
            return w;
        }
        case WidgetKind::Button: {
            auto w = Button::create();
            w->setCapInsets(nine);
            w->loadTextures(s.pictures.normal, s.pictures.pressed, s.pictures.disabled);
            TextLook look = s.look;
            w->setTitleLook(look);
            w->setTitleText(s.text);
            return w;
        }
        case WidgetKind::ImageView: {
            auto w = ImageView::create();
            w->loadTexture(s.pictures.normal, nine);
            return w;
        }
        case WidgetKind::Label: {
            auto w = Label::create(s.text, s.look);
            return w;
        }
        case WidgetKind::DigitLabel:
            return DigitLabel::create(s.text, s.digits, s.digitCell, s.first, s.advance);
        case WidgetKind::CheckBox: {
            auto w = CheckBox::create(s.pictures.normal, s.pictures.pressed);
            w->setSelected(s.checked);
            return w;
        }
        case WidgetKind::LoadingBar: {
            auto w = LoadingBar::create();
            w->loadTexture(s.pictures.normal, nine);
            w->setPercent(s.percent);
            w->setMirrored(s.mirrored);
            return w;
        }
        case WidgetKind::TextField: {
            auto w = TextField::create();
            w->setLook(s.look);
            w->setPlaceholder(s.placeholder);
            w->setMaxLength(s.maxLength);
            w->setPasswordEnabled(s.password);
            w->setBackgroundImage(s.pictures.normal, nine);
            w->setText(s.text);
            return w;
        }
        case WidgetKind::RichText: {
            auto w = RichText::create();
            w->setDefaultLook(s.look);
            w->setMarkup(s.text);
            return w;
        }
        case WidgetKind::ScrollView:
        case WidgetKind::ListView:
        case WidgetKind::PageView: {
            // One pointer type serves all three kinds, as list and page views are ScrollViews too;
            // the dynamic_cast to ScrollView in build relies on the same.
            std::shared_ptr<ScrollView> w;
            if (s.kind == WidgetKind::ScrollView) w = ScrollView::create();
            if (s.kind == WidgetKind::ListView) {
                auto list = ListView::create();
                list->setItemsMargin(s.itemMargin);
                if (s.crossAlign) list->setGravity(*s.crossAlign);
                w = list;
            }
            if (s.kind == WidgetKind::PageView) w = PageView::create();
            if (s.kind != WidgetKind::PageView) w->setDirection(s.direction);
            w->setBounceEnabled(s.bounce);
            w->setBackgroundImage(s.pictures.normal, nine);
            return w;
        }
        case WidgetKind::Widget:
            return Widget::create();
    }
    return Layout::create();
}

Size sizeFor(const WidgetSpec& s, Size natural, Size parent) {
    Size size = s.size.value_or(natural);
    // Filling overrides the spec's size on its axis: a parent 960 wide with margins of 10 and 20
    // gives 930. Margins wider than the parent give 0, not a negative width.
    if (s.fillWidth) size.width = std::max(0.0F, parent.width - s.margin.left - s.margin.right);
    if (s.fillHeight) size.height = std::max(0.0F, parent.height - s.margin.top - s.margin.bottom);
    return size;
}

// The lower-left corner of a box of `size` placed in an area by edge rules.
Vec2 corner(Placement place, const Insets& margin, Size size, Size area) {
    // A centred box shifts by half the difference of the margins: 100 wide in an area of 200, with
    // margins 30 left and 10 right, it starts at 50 + 10 = 60.
    float x = place.h == HAlign::Left    ? margin.left
              : place.h == HAlign::Right ? area.width - margin.right - size.width
                                         : (area.width - size.width) / 2 + (margin.left - margin.right) / 2;
    float y = place.v == VAlign::Bottom ? margin.bottom
              : place.v == VAlign::Top  ? area.height - margin.top - size.height
                                        : (area.height - size.height) / 2 + (margin.bottom - margin.top) / 2;
    return {x, y};
}

// Stands a widget's box (after its scale) with its lower-left corner at `at`.
void putCorner(Widget& w, Vec2 at) {
    // abs, because a widget mirrored by a negative scale still takes up a positive width and
    // height.
    const Size box{w.contentSize().width * std::abs(w.scaleX()), w.contentSize().height * std::abs(w.scaleY())};
    const Vec2 a = w.anchorPoint();
    // A position is where the anchor point stands: a box of 50 by 20 with anchor (0.5, 0.5) and
    // its corner at (10, 10) gets (35, 20).
    w.setPosition({at.x + a.x * box.width, at.y + a.y * box.height});
}

Size boxOf(const Widget& w) {
    return {w.contentSize().width * std::abs(w.scaleX()), w.contentSize().height * std::abs(w.scaleY())};
}

}  // namespace

std::shared_ptr<Widget> LayoutBuilder::build(const LayoutSpec& layout) {
    auto& frames = Director::getInstance().spriteFrames();
    // Sheets go in before any widget is made, since pictures may be named by sprite frame.
    for (auto& sheet : layout.sheets)
        frames.addSheet(sheet);
    auto root = build(layout.root, kDesignSize);
    root->setLayoutPath(layout.path);
    return root;
}

std::shared_ptr<Widget> LayoutBuilder::build(const WidgetSpec& s, Size parent) {
    auto w = make(s);
    w->setName(s.name);
    w->setTag(s.tag);
    w->setLocalZOrder(s.z);
    w->setAnchorPoint(s.anchor);
    w->setScale(s.scale.x, s.scale.y);
    w->setRotation(s.rotation);
    w->setColor(s.color.rgb());
    // Rounded, not cut: 0.5 becomes 128. The result fits a byte only for opacities from 0 to 1, a
    // range that the reader enforces.
    w->setOpacity(static_cast<std::uint8_t>(std::lround(s.opacity * 255)));
    const Size size = sizeFor(s, w->contentSize(), parent);
    // A size that the spec asks for is set even when it equals the natural one; with none asked
    // for, the widget's own size is left alone.
    if (size != w->contentSize() || s.size || s.fillWidth || s.fillHeight) w->setContentSize(size);
    if (s.clip) w->setClipsChildren(true);

    // Children are laid out in the area they live in: a view's inner container, else the widget's own box.
    auto* view = dynamic_cast<ScrollView*>(w.get());
    if (view && s.inner) view->setInnerContainerSize(*s.inner);
    // A flowing view may still grow below, but its children have been sized by then, so a child
    // that fills the height takes the height held here.
    Size area = view ? view->innerContainerSize() : size;
    std::vector<std::shared_ptr<Widget>> kids;
    for (auto& child : s.children) {
        kids.push_back(build(child, area));
        w->addChildWidget(kids.back());
    }
    if (view && !dynamic_cast<ListView*>(view) && !dynamic_cast<PageView*>(view)) {
        // A flowing view grows its inner container to hold what flows in it.
        if (!s.inner && s.flow != Flow::None) {
            float height = s.padding.top + s.padding.bottom;
            if (s.flow == Flow::Grid) {
                // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows. columns must be at
                // least 1, as it divides.
                const int rows = (static_cast<int>(kids.size()) + s.columns - 1) / s.columns;
                // Gaps stand between rows only: 3 rows of 80 with a gap of 10 take 260. The max
                // keeps an empty grid from subtracting a gap.
                height += static_cast<float>(rows) * s.cell.height + static_cast<float>(std::max(0, rows - 1)) * s.gap;
            } else if (s.flow == Flow::Column) {
                for (std::size_t i = 0; i < kids.size(); ++i)
                    height += boxOf(*kids[i]).height + (i ? s.gap : 0);
            }
            if (s.flow != Flow::Row) view->setInnerContainerSize({size.width, height});
            area = view->innerContainerSize();
        }
        view->jumpToTop();
    }
    // A null view stays null through the casts, so ordinary widgets are placed here too; children
    // of list and page views get no position from the spec.
    if (!dynamic_cast<ListView*>(view) && !dynamic_cast<PageView*>(view)) place(kids, s, area);

    w->setTouchEnabled(s.touchable);
    w->setBright(s.bright);
    w->setFocused(s.focused);
    w->setVisible(s.visible);
    w->setEnabled(s.enabled);
    return w;
}

void LayoutBuilder::place(const std::vector<std::shared_ptr<Widget>>& kids, const WidgetSpec& s, Size area) {
    const float innerW = area.width - s.padding.left - s.padding.right;
    const float innerH = area.height - s.padding.top - s.padding.bottom;
    const Placement cross = s.crossAlign.value_or(Placement{});
    float cursor = s.flow == Flow::Row ? s.padding.left : area.height - s.padding.top;
    // Widgets and child specs are matched by index, and the loop stops at the shorter list, so a
    // caller that adds widgets must add a spec for each. Child margins count only under
    // Flow::None.
    for (std::size_t i = 0; i < kids.size() && i < s.children.size(); ++i) {
        Widget& kid = *kids[i];
        const WidgetSpec& ks = s.children[i];
        const Size box = boxOf(kid);
        switch (s.flow) {
            case Flow::None:
                if (ks.pos) {
                    kid.setPosition(*ks.pos);
                } else {
                    putCorner(kid, corner(ks.place.value_or(Placement{}), ks.margin, box, area));
                }
                break;
            case Flow::Row: {
                float y = cross.v == VAlign::Top      ? s.padding.bottom + innerH - box.height
                          : cross.v == VAlign::Bottom ? s.padding.bottom
                                                      : s.padding.bottom + (innerH - box.height) / 2;
                putCorner(kid, {cursor, y});
                cursor += box.width + s.gap;
                break;
            }
            case Flow::Column: {
                float x = cross.h == HAlign::Left    ? s.padding.left
                          : cross.h == HAlign::Right ? s.padding.left + innerW - box.width
                                                     : s.padding.left + (innerW - box.width) / 2;
                // The cursor is the top edge of the next child. In an area 300 high with top
                // padding 10 and gap 5, two children 50 high get their lower edges at 240 and 185.
                putCorner(kid, {x, cursor - box.height});
                cursor -= box.height + s.gap;
                break;
            }
            case Flow::Grid: {
                const int row = static_cast<int>(i) / s.columns, col = static_cast<int>(i) % s.columns;
                const float left = s.padding.left + static_cast<float>(col) * (s.cell.width + s.gap);
                const float top = area.height - s.padding.top - static_cast<float>(row) * (s.cell.height + s.gap);
                // Centres the child in its cell, so a larger one hangs over evenly. With an 80 by
                // 80 cell whose left is 100 and top is 200, a 60 by 60 box gets its corner at
                // (110, 130).
                putCorner(kid, {left + (s.cell.width - box.width) / 2,
                                top - s.cell.height + (s.cell.height - box.height) / 2});
                break;
            }
        }
    }
}

}  // namespace engine::ui
