/*
 * Draws one chest cell on a clone of a template widget and keeps it in step with the chest's
 * record. create clones the cell, looks up its named parts and calls init, which sets the pictures
 * that depend on the cell and its kind and then hands over to update. update can run again at any
 * time and redraws the price, the marks and the free draw's countdown. Touches are not handled
 * here: they go out as a MSG_BOX_CLICK command that carries the cell's id.
 */
#include "screens/lottery/LotteryBox.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/HelperTime.h"
#include "framework/Notifier.h"
#include "model/lottery/LotteryDataProxy.h"
#include "model/lottery/LotteryKeys.h"
#include "model/shop/MoneyType.h"

namespace screens {

namespace {

// The x, inside the cell, at which the row of price and countdown ends; update fills the row
// leftwards from here.
constexpr float kRowEnd = 470;

// These two cells use their own pair of frame pictures, the ones with a 3 in the name.
bool isWideCell(int cell) {
    return cell == 5 || cell == 6;
}

}  // namespace

std::shared_ptr<LotteryBox> LotteryBox::create(const model::LotteryBoxViewVo& record, const engine::ui::Widget& cell) {
    auto box = std::make_shared<LotteryBox>();
    box->setContentSize(cell.contentSize());
    // Each box has its own copy, so changing its texts and pictures leaves the template and the
    // other boxes alone.
    box->_content = cell.clone();
    box->_content->setVisible(true);
    box->_content->setPosition(0, 0);
    box->addChildWidget(box->_content);
    const auto& c = *box->_content;
    box->img_bg = c.get<engine::ui::ImageView>("img_bg");
    box->img_bgframe = c.get<engine::ui::ImageView>("img_bgframe");
    box->img_title = c.get<engine::ui::ImageView>("img_title");
    box->img_box = c.get<engine::ui::ImageView>("img_box");
    box->img_first = c.get<engine::ui::ImageView>("img_first");
    box->img_rewardtype = c.get<engine::ui::ImageView>("img_rewardtype");
    box->img_unit = c.get<engine::ui::ImageView>("img_unit");
    box->lab_price = c.get<engine::ui::Label>("lab_price");
    box->lab_lasttime = c.get<engine::ui::Label>("lab_lasttime");
    box->lab_fixtime = c.get<engine::ui::Label>("lab_fixtime");
    box->lab_finish = c.get<engine::ui::Label>("lab_finish");
    box->img_mask = c.get<engine::ui::ImageView>("img_mask");
    box->img_arrow = c.get<engine::ui::ImageView>("img_arrow");
    // The id is captured by value because the listener outlives the call that lent the record. The
    // command goes out as the finger lands, without waiting for its release.
    box->img_bg->addTouchEventListener(
        {*box, "select", [id = record.id](engine::ui::Widget&, engine::ui::TouchEventType type) {
             if (type == engine::ui::TouchEventType::Began)
                 framework::Notifier::getInstance().dispatchCmd(LotteryEvent::MSG_BOX_CLICK, id);
         }});
    // init uses the widgets looked up above, so it has to come after them.
    box->init(record);
    return box;
}

void LotteryBox::init(const model::LotteryBoxViewVo& record) {
    // Set before setSelected below, which picks the frame by this id.
    viewId = record.id;
    const auto* row = model::LotteryDataProxy::getInstance().getBoxVoById(record.boxId);
    // A record whose table row is missing gets kind 0, the gold coin and, in update, a price of 0.
    const int kind = row ? row->type : 0;
    img_unit->loadTexture(row && row->currency == model::MoneyType::Diamond ? "diamond.png" : "gold.png");
    // Cells 4 and 5 share a fixed backdrop. The others go by kind, capped at 3: kind 2 gives
    // lottery_bg2.png and kind 5 gives lottery_bg3.png.
    img_bg->loadTexture(record.id == 4 || record.id == 5 ? std::string("lottery_bg3_2.png")
                                                         : base::formatText("lottery_bg%d.png", std::min(kind, 3)));
    setSelected(false);
    // Cell 6 takes title 2 whatever its kind. Elsewhere the kind is held to 1 to 3, so a missing
    // row's 0 shows title 1.
    img_title->loadTexture(
        base::formatText("i18n_lottery_box_title%d.png", record.id == 6 ? 2 : std::clamp(kind, 1, 3)));
    img_box->loadTexture(base::formatText("lottery_box%d.png", record.id));
    img_first->setVisible(record.isFirstBuy == 0);
    // update touches these two labels for Copper and Gold alone, so for the other kinds they stay
    // as they are set here.
    if (kind >= model::LotteryBoxType::Dead) {
        lab_lasttime->setVisible(false);
        lab_fixtime->setVisible(false);
    }
    update(record);
}

void LotteryBox::setSelected(bool selected) {
    const bool wide = isWideCell(viewId);
    img_bgframe->loadTexture(selected ? (wide ? "lottery_boxbgselect3.png" : "lottery_boxbgselect.png")
                                      : (wide ? "lottery_boxbg3.png" : "lottery_boxbg.png"));
}

void LotteryBox::update(const model::LotteryBoxViewVo& record) {
    using namespace model::LotteryBoxType;
    const auto* row = model::LotteryDataProxy::getInstance().getBoxVoById(record.boxId);
    const int kind = row ? row->type : 0;
    // The cost is written first; the countdown step below may replace it with "Free".
    lab_price->setText(std::to_string(row ? row->cost : 0));
    img_unit->setVisible(true);
    lab_price->setVisible(true);
    img_mask->setVisible(true);
    img_arrow->setVisible(false);
    img_first->setVisible(record.isFirstBuy == 0);
    if (kind == Eqmuip) {
        img_rewardtype->loadTexture("i18n_lottery_reward4.png");
    } else if (kind == Rare) {
        // Rare has no first-purchase mark, so this branch hides again what was shown just above.
        img_rewardtype->loadTexture("i18n_lottery_reward5.png");
        img_first->setVisible(false);
    } else {
        // The picture's name tells a first purchase from a later one: for kind 2 it is
        // i18n_lottery_reward2.png before the first purchase and i18n_lottery_reward2_1.png after
        // it.
        img_rewardtype->loadTexture(record.isFirstBuy == 0 ? base::formatText("i18n_lottery_reward%d.png", kind)
                                                           : base::formatText("i18n_lottery_reward%d_1.png", kind));
    }
    // Shows either the time left or the word "Free", never both. The record is captured by
    // reference, which holds because the lambda is used within this call alone.
    const auto countdown = [this, &record](bool shown) {
        lab_lasttime->setVisible(shown);
        lab_fixtime->setVisible(shown);
        if (shown) lab_lasttime->setText(framework::Helper::sec2TimeStr(record.lastFreeTime));
        if (!shown) lab_price->setText("Free");
    };
    if (kind == Copper) {
        // Copper has a limited number of free draws. While some are left it shows the countdown or
        // "Free"; once they are spent it shows lab_finish and keeps the cost in the price label.
        if (record.freeUse < record.freeMax) {
            lab_finish->setVisible(false);
            countdown(record.lastFreeTime > 0);
        } else {
            lab_finish->setVisible(true);
            lab_lasttime->setVisible(false);
            lab_fixtime->setVisible(false);
        }
    } else if (kind == Gold) {
        // Gold has no such limit here, so the time left alone decides.
        countdown(record.lastFreeTime > 0);
    }
    // One row ending at the cell's right: the countdown, its words, the currency and the price.
    float x = kRowEnd;
    for (engine::ui::Widget* part :
         {static_cast<engine::ui::Widget*>(lab_price.get()), static_cast<engine::ui::Widget*>(img_unit.get()),
          static_cast<engine::ui::Widget*>(lab_fixtime.get()), static_cast<engine::ui::Widget*>(lab_lasttime.get())}) {
        // A hidden part takes no room, so the visible ones close up.
        if (!part->isVisible()) continue;
        const float width = part->contentSize().width * part->scaleX();
        // With the anchor at the left edge, x - width puts the part's right edge on x. A price 60
        // wide lands at 410, and a coin 40 wide then lands at 370.
        part->setAnchorPoint({0, 0.5F});
        part->setPosition(x - width, part->position().y);
        x -= width;
    }
}

void LotteryBox::playAnimInto() {
    // Starts the content to the right of its place and slides it back to 0; the box itself does
    // not move, so the list's layout is not disturbed.
    _content->setPositionX(558);
    _content->runAction(engine::action::moveTo(0.06, {0, 0}));
}

}  // namespace screens
