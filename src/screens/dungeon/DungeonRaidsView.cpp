/*
 * Plays a finished sweep as a timed sequence, then shows the outcome of an optional draw. open
 * resets the state and starts a repeating action; its ticks add one reward row per battle, then
 * the completion row, and last give the list back to the user's touch. The draw button goes
 * through onDraw to a request, and when the drawn items arrive by Notifier, showLottery swaps the
 * list for the draw page. Rows are kept between openings and refilled, so each opening has to undo
 * what the one before left behind.
 */
#include "screens/dungeon/DungeonRaidsView.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/LayoutCache.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/Utils.h"
#include "framework/WindowCtrl.h"
#include "model/dungeon/DungeonManager.h"
#include "model/shop/MoneyType.h"
#include "widgets/ItemIcon.h"

namespace screens {

namespace {

namespace act = engine::action;

constexpr char kDungeonRaidsViewLayout[] = "ui/dungeon/dungeon_ui_raids.ExportJson";
constexpr double kTickSeconds = 1;
constexpr double kScrollDelay = 0.1;
constexpr float kScrollSeconds = 0.1F;
constexpr float kRowIconScale = 0.8F;
constexpr float kRowIconGap = 80;
constexpr float kDrawIconScale = 0.7F;
constexpr float kDrawAcross = 75;
constexpr float kDrawDown = 90;
constexpr int kDrawColumns = 5;
constexpr int kDrawShown = 10;
constexpr float kPopScale = 2;
constexpr double kIconStep = 0.1;
constexpr double kIconEase = 0.2;
constexpr int kSlideFromRow = 4;
constexpr float kSlideUp = 35;
constexpr double kSlideSeconds = 0.2;
constexpr double kTitleWait = 0.1;
constexpr double kTitleEase = 0.3;

// Any other count makes open skip the ticks, so the list then gets neither reward rows nor the
// completion row.
bool isSweepCount(int n) {
    return n == 1 || n == 3 || n == 10;
}

// The index sets the wait, so icons appear one after another: with i = 3 the icon stays hidden for
// 0.3 s, then shrinks from scale 2 to its final scale within 0.2 s. Without the hiding it would
// sit at double size during the wait.
void popIn(const std::shared_ptr<engine::ui::Widget>& icon, int i, float scale) {
    icon->setScale(kPopScale);
    icon->setVisible(false);
    icon->runAction(
        act::sequence({act::delay(i * kIconStep), act::show(), act::backOut(act::scaleTo(kIconEase, scale))}));
}

}  // namespace

// --- a result row ------------------------------------------------------------------------------------------------

std::shared_ptr<DungeonRaidsItem> DungeonRaidsItem::create(const engine::ui::Widget& templ, int k) {
    auto row = std::make_shared<DungeonRaidsItem>();
    row->_widget = templ.clone();
    // The template was hidden and disabled by init, so the copy has to be switched on again.
    row->_widget->setVisible(true);
    row->_widget->setEnabled(true);
    row->_content = row->_widget->get<engine::ui::Widget>("panel_content");
    // The battle number is written only here, not in setData, so a reused row must keep its place
    // in the list.
    row->_widget->get<engine::ui::Label>("lab_battle")
        ->setText(base::formatText("Battle %s ", framework::Utils::toChineseNum(k)));
    return row;
}

void DungeonRaidsItem::setData(const model::DungeonRaidsRewardVO& reward) {
    // A reused row still carries the icons of the last sweep. They leave the panel before the
    // pointers are dropped, or they would stay under the new ones.
    for (const auto& icon : _icons)
        icon->removeFromParent();
    _icons.clear();
    _widget->get<engine::ui::Label>("lab_exp")->setText(base::formatText("+%d", reward.exp));
    _widget->get<engine::ui::Label>("lab_coin")->setText(base::formatText("+%d", reward.coin));
    auto& row = *_widget->get<engine::ui::Widget>("panel_items");
    // Positions start one scaled half width in and go on in steps of 80, so the third icon stands
    // at half_width * 0.8 + 160.
    float x = widgets::ItemIcon::half_width * kRowIconScale;
    for (const auto& [baseId, count] : reward.itemTbl) {
        auto icon = widgets::ItemIcon::create();
        icon->setBaseId(baseId);
        icon->setItemNum(count);
        icon->setScale(kRowIconScale);
        // Hidden until playIcons lets it pop in; a sliding row would otherwise show its icons too
        // early.
        icon->setVisible(false);
        icon->setPosition(x, row.contentSize().height / 2);
        row.addChildWidget(icon);
        _icons.push_back(icon);
        x += kRowIconGap;
    }
}

void DungeonRaidsItem::playAnim(int k) {
    // A reused row may still be sliding or displaced, so it is stopped and put back before the new
    // animation starts.
    _content->stopAllActions();
    _content->setPosition(0, 0);
    if (k < kSlideFromRow) {
        playIcons();
        return;
    }
    // From row 4 on, the content starts 35 off its place and moves back in 0.2 s; the icons wait
    // for that move to end.
    _content->setPosition(0, kSlideUp);
    _content->runAction(act::sequence({act::moveTo(kSlideSeconds, {0, 0}), act::call([this] { playIcons(); })}));
}

void DungeonRaidsItem::playIcons() {
    // Counting from one gives even the first icon a wait of 0.1 s.
    for (std::size_t i = 0; i < _icons.size(); ++i)
        popIn(_icons[i], static_cast<int>(i) + 1, kRowIconScale);
}

// --- the window --------------------------------------------------------------------------------------------------

std::shared_ptr<framework::WindowBase> DungeonRaidsView::create() {
    return std::make_shared<DungeonRaidsView>();
}

void DungeonRaidsView::init() {
    _initWidget(kDungeonRaidsViewLayout);
    _layout = uiLayer->find("dungeon_ui_raids");
    _list = _layout->get<engine::ui::ListView>("listview_raids");
    _rowTemplate = _layout->get<engine::ui::Widget>("image_raids_item");
    _rowTemplate->setVisible(false);
    _rowTemplate->setEnabled(false);
    // The completion row leaves the layout once and joins the list when its turn comes.
    _complete = _layout->get<engine::ui::Widget>("panel_raids_complete");
    // The member pointer keeps the row alive while it has no parent.
    _complete->removeFromParent();
    _completeTitle = _complete->get<engine::ui::ImageView>("ImageView_82");
    _unit = _complete->get<engine::ui::ImageView>("img_unit");
    _cost = _complete->get<engine::ui::Label>("lab_cost");
    _lotteryNum = _complete->get<engine::ui::Label>("lab_lotterynum");
    _complete->get<engine::ui::Button>("button_raids_lottery")->onTap(this, &DungeonRaidsView::onDraw);
    _complete->get<engine::ui::Button>("button_raids_quit")->onTap({*this, "quit", [this] { closeBySelf(); }});
    _drawPage = _layout->get<engine::ui::Widget>("panel_lottery_ten");
    _drawTitle = _drawPage->get<engine::ui::Label>("lab_title");
    _drawAnchor = _drawPage->get<engine::ui::Widget>("p_icon");
    _drawPage->get<engine::ui::Button>("button_lottery_quit")->onTap({*this, "quit.draw", [this] { closeBySelf(); }});
    framework::Notifier::getInstance().regist(CmdName::DUNGEON_SHOW_LOTTERY, {this, &DungeonRaidsView::showLottery});
}

void DungeonRaidsView::open() {
    _result = paramsOr<model::DungeonRaidsVO>();
    // The count comes from the manager and not from the number of rewards received; tick copes
    // when the two differ.
    _count = model::DungeonManager::getInstance().getCurrentRaidsNum();
    _list->removeAllItems();
    // If the window opens again during a run, the old ticker must stop, or two of them would
    // advance the same _tick.
    if (_ticker) stopAction(_ticker);
    _ticker = nullptr;
    _tick = 0;
    if (isSweepCount(_count)) {
        _list->setTouchEnabled(false);
        // The first row comes at once and the action adds the rest. For 3 battles the rows come at
        // 0, 1 and 2 s, the completion row at 3 s, and touch returns at 4 s.
        tick();
        _ticker = runAction(act::forever(act::sequence({act::delay(kTickSeconds), act::call([this] { tick(); })})));
    }
    // showLottery leaves the list hidden and the draw page on, so both are switched back.
    _list->setVisible(true);
    _list->setEnabled(true);
    _drawPage->setVisible(false);
    _drawPage->setEnabled(false);
    const auto cost = model::DungeonManager::getInstance().getDungeonDropCost(_result.dungeonId, _result.diff);
    // A stage without a paid-card row offers its draw at no price.
    const int price = cost ? cost->price : 0;
    const int currency = cost ? cost->currency : model::MoneyType::Coin;
    // Widened before multiplying, so a high price times 10 cannot overflow an int.
    _cost->setText(std::to_string(static_cast<long long>(price) * _count));
    _unit->loadTexture(currency == model::MoneyType::Diamond ? "diamond.png" : "gold.png");
    _lotteryNum->setText(base::formatText(" to Draw X %d", _count));
}

void DungeonRaidsView::tick() {
    ++_tick;
    if (_tick <= _count) {
        // _tick grows by one, so _rows is at most one row short and battle k is found at index k -
        // 1.
        if (static_cast<int>(_rows.size()) < _tick) _rows.push_back(DungeonRaidsItem::create(*_rowTemplate, _tick));
        auto& row = *_rows[_tick - 1];
        // Fewer entries than battles: the row shows no gains.
        row.setData(_tick <= static_cast<int>(_result.rewardTbl.size()) ? _result.rewardTbl[_tick - 1]
                                                                        : model::DungeonRaidsRewardVO{});
        _list->pushBackItem(row.widget());
        row.playAnim(_tick);
    } else if (_tick == _count + 1) {
        _list->pushBackItem(_complete);
        _completeTitle->stopAllActions();
        _completeTitle->setScale(kPopScale);
        _completeTitle->runAction(act::sequence({act::delay(kTitleWait), act::backOut(act::scaleTo(kTitleEase, 1))}));
    } else {
        // The tick after the completion row ends the run, and the return keeps it from scheduling
        // another delayed scroll.
        if (_ticker) stopAction(_ticker);
        _ticker = nullptr;
        _list->setTouchEnabled(true);
        _list->scrollToBottom(kScrollSeconds);
        return;
    }
    runAction(act::sequence({act::delay(kScrollDelay), act::call([this] { scrollDown(); })}));
}

void DungeonRaidsView::scrollDown() {
    // The list is laid out afresh first, so that the bottom it scrolls to includes the row just
    // added.
    _list->refreshView();
    _list->scrollToBottom(kScrollSeconds);
}

void DungeonRaidsView::onDraw() {
    const int id = _result.dungeonId;
    const int diff = _result.diff;
    const auto cost = model::DungeonManager::getInstance().getDungeonDropCost(id, diff);
    const int price = cost ? cost->price : 0;
    if (cost && cost->currency == model::MoneyType::Diamond) {
        // Diamonds are spent only after a confirmation. The callback copies id and diff, so it
        // asks for the sweep that was on screen at the tap even if _result has changed since.
        framework::WindowCtrl::getInstance().open(
            CmdName::Comm_MsgBox,
            {.txt = base::formatText("Spend %d%s to draw %d times?", static_cast<long long>(price) * _count,
                                     std::string(model::CurrencyName(model::MoneyType::Diamond)), _count),
             .okFunc = {*this, "draw",
                        [id, diff] { model::DungeonManager::getInstance().requestRaidsPayCard(id, diff); }}});
        return;
    }
    model::DungeonManager::getInstance().requestRaidsPayCard(id, diff);
}

void DungeonRaidsView::showLottery(const std::vector<model::DungeonLotteryItem>& items) {
    for (const auto& icon : _drawIcons)
        icon->removeFromParent();
    _drawIcons.clear();
    const engine::Vec2 anchor = _drawAnchor->position();
    // A single item stands in the middle of the page's width, halfway between the heights of the
    // two grid rows.
    const engine::Vec2 middle{_drawPage->contentSize().width / 2, anchor.y - kDrawDown / 2};
    // At most ten icons are shown, while the title below counts all items received.
    const int shown = std::min(static_cast<int>(items.size()), kDrawShown);
    for (int i = 0; i < shown; ++i) {
        auto icon = widgets::ItemIcon::create();
        icon->setBaseId(items[i].base_id);
        icon->setItemNum(items[i].quantity);
        // Five to a row: item 7 falls in column 2 of row 1, which is 150 right of the anchor and
        // 90 below it.
        const int column = i % kDrawColumns;
        const int row = i / kDrawColumns;
        if (items.size() == 1)
            icon->setPosition(middle);
        else
            icon->setPosition(anchor.x + kDrawAcross * static_cast<float>(column),
                              anchor.y - kDrawDown * static_cast<float>(row));
        _drawPage->addChildWidget(icon);
        popIn(icon, i + 1, kDrawIconScale);
        _drawIcons.push_back(icon);
    }
    _drawTitle->setText(base::formatText("Draw %d times", static_cast<int>(items.size())));
    _list->setVisible(false);
    _list->setEnabled(false);
    _drawPage->setVisible(true);
    _drawPage->setEnabled(true);
}

}  // namespace screens
