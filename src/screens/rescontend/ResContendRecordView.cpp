/*
 * Lists the recorded battles over a resource dungeon as reusable rows. Opening the window
 * registers for the record notice and then asks the manager for the records; the notice empties
 * the list, fills the first row at once and leaves the rest to a frame timer. Both the timer and
 * the notice run the same fill step, with _fillIndex as the shared place in the list. The row
 * widgets stay in _itemList between fills, so a later fill only gives them new data. Closing takes
 * back both the notice and the timer.
 */
#include "screens/rescontend/ResContendRecordView.h"

#include "base/Format.h"
#include "framework/ComResMgr.h"
#include "framework/HelperEnums.h"
#include "framework/HelperTime.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/TimerManager.h"
#include "model/battle/BattleManager.h"
#include "model/dungeon/DungeonManager.h"
#include "model/rescontend/ResContendKeys.h"
#include "screens/rescontend/ResContendLook.h"
#include "widgets/HeadIcon.h"
#include "widgets/OutlinedText.h"

namespace screens {

namespace {

constexpr float kRowWidth = 768;
constexpr float kRowHeight = 118;
// Handed to the elapsed-time formatter together with the age of the battle, which is counted in
// seconds.
constexpr int kJustSeconds = 60;

}  // namespace

// Builds the fixed parts of a row once; setData later changes only textures, texts, colour and
// visibility. The plate is added first so that the other parts draw over it.
RecordItem::RecordItem()
    : _result(engine::ui::ImageView::create()),
      _asset(engine::ui::ImageView::create()),
      _amount(widgets::outlinedLabel(22, {142, 240, 106})),
      _name(widgets::outlinedLabel(20, {251, 241, 160})),
      _level(widgets::outlinedLabel(18, {203, 184, 140})),
      _time(widgets::outlinedLabel(18, {203, 184, 140})),
      _face(widgets::HeadIcon::create()),
      _replay(engine::ui::Button::create()) {
    setContentSize({kRowWidth, kRowHeight});
    auto plate = engine::ui::ImageView::create();
    plate->loadTexture("btn_up_7.png", engine::Insets{20, 20, 20, 20});
    plate->setContentSize({kRowWidth, kRowHeight});
    plate->setPosition(kRowWidth / 2, kRowHeight / 2);
    addChildWidget(plate);
    _result->setPosition(100, kRowHeight / 2);
    addChildWidget(_result);
    _asset->setPosition(215, kRowHeight / 2);
    addChildWidget(_asset);
    // Anchored at its left edge, so amounts of different lengths all start at x 240, just right of
    // the resource icon.
    _amount->setAnchorPoint({0, 0.5F});
    _amount->setPosition(240, kRowHeight / 2);
    addChildWidget(_amount);
    _face->setScale(0.8F);
    _face->setPosition(380, kRowHeight / 2);
    addChildWidget(_face);
    auto highlight = engine::ui::ImageView::create();
    highlight->loadTexture("hight_light_1.png", engine::Insets{10, 10, 10, 10});
    highlight->setContentSize({200, 34});
    highlight->setPosition(530, 76);
    addChildWidget(highlight);
    _name->setPosition(530, 76);
    addChildWidget(_name);
    _level->setPosition(480, 38);
    addChildWidget(_level);
    _time->setPosition(580, 38);
    addChildWidget(_time);
    dressResButton(*_replay, "Replay", {130, 52}, 22, {"btn_up_1.png", "btn_down_1.png"});
    _replay->setName("button_replay");
    _replay->setPosition(695, kRowHeight / 2);
    // The key is read from _data when the button is tapped, not when the row is built, so a reused
    // row replays the battle it shows now.
    _replay->onTap(
        {*this, "replay", [this] { model::BattleManager::getInstance().reqHandleRecord(2, _data.recordKey); }});
    addChildWidget(_replay);
}

// The sheet is loaded before construction because the constructor already takes its textures by
// name.
std::shared_ptr<RecordItem> RecordItem::create() {
    // The sheet of its plate, captions and button.
    framework::ComResMgr::getInstance().loadResWithPlist("ui/res_contend/res_contend_ui.plist");
    return std::make_shared<RecordItem>();
}

// Rewrites what the row shows from one record. Rows are reused, so whatever depends on the record
// is set in both directions, for example the icon's visibility and the amount's colour.
void RecordItem::setData(const model::ResRecordData& record) {
    _data = record;
    const bool won = record.result == 1;
    // The camp picks the pair of captions and the result picks one of the pair: camp 0 with result
    // 1 gives the "d_success" image, while another camp with a result other than 1 gives "c_fail".
    _result->loadTexture(record.camp == 0 ? (won ? "i18n_rdui_d_success.png" : "i18n_rdui_d_fail.png")
                                          : (won ? "i18n_rdui_c_success.png" : "i18n_rdui_c_fail.png"));
    // An unknown dungeon id yields null; product type 0 is then looked up, and an empty asset name
    // hides the icon instead of loading a texture.
    const auto* base = model::DungeonManager::getInstance().getResDungeonData(record.dunId);
    const std::string asset(model::ResContendEnum::REWARD_ASSET(base ? base->produceType : 0));
    _asset->setVisible(!asset.empty());
    if (!asset.empty()) _asset->loadTexture(asset);
    // Only the plus sign is added by hand, since %d writes the minus itself: 120 becomes "+120",
    // -50 stays "-50" and 0 becomes "+0" in green.
    _amount->setText(base::formatText("%s%d", record.res >= 0 ? "+" : "", record.res));
    _amount->setTextColor(record.res >= 0 ? engine::Color4{142, 240, 106} : engine::Color4{255, 96, 80});
    // The opponent's avatar face is always drawn as the woman's.
    _face->setFaceId(record.target.face_id, static_cast<int>(framework::Helper::sex::female));
    _name->setText(record.target.role_name);
    _level->setText(base::formatText("Lv.%d", record.target.team_lev));
    // The age is measured against the server's clock, the current time being taken afresh at each
    // setData; the text does not advance by itself afterwards.
    const auto now = framework::ServerTimerManager::getInstance().getCurTime();
    _time->setText(framework::Helper::getChCoutStrTime(now - record.time, kJustSeconds));
}

std::shared_ptr<framework::WindowBase> ResContendRecordView::create() {
    return std::make_shared<ResContendRecordView>();
}

void ResContendRecordView::init() {
    framework::ComResMgr::getInstance().loadResWithPlist("ui/res_contend/res_contend_ui.plist");
    framework::ComResMgr::getInstance().loadOtherRes();
    _initWidget("ui/res_contend/res_contend_record.json");
    _list = _getWidget<engine::ui::ListView>("listview_item");
    _empty = _getWidget<engine::ui::Label>("label_empty");
    _getWidget<engine::ui::Button>("button_close")->onTap({*this, "close", [this] { closeBySelf(); }});
}

// Registration comes before the request, so that an answer cannot arrive while nobody listens.
void ResContendRecordView::open() {
    framework::Notifier::getInstance().regist(
        CmdName::RES_CT_UPDATE_RECORD, framework::Notifier::Stays<void>{this, &ResContendRecordView::_updateRecord});
    _rm.reqRecord(paramsOr<int>());
    addOpenAnim();
}

// Starts the list over. With three records the first row is made here and the timer adds the
// second and third; its next call finds index 3 at the end and removes the timer. With none or
// one, no timer is started.
void ResContendRecordView::_updateRecord() {
    _fillIndex = 0;
    _list->removeAllItems();
    const auto& records = _rm.getRecordList();
    // A list that has not arrived and a list that is empty both show the label.
    _empty->setVisible(!records || records->empty());
    _onFill();
    _list->refreshView();
    if (records && _fillIndex < records->size())
        framework::TimerManager::getInstance().addFrame(1, {this, &ResContendRecordView::_onFill}, true);
}

// Adds one row per call and stops its own timer at the end. The list is fetched again on each
// call, so the bound is checked against the records as they are now.
void ResContendRecordView::_onFill() {
    const auto& records = _rm.getRecordList();
    if (!records || _fillIndex >= records->size()) {
        framework::TimerManager::getInstance().removeTimer({this, &ResContendRecordView::_onFill});
        return;
    }
    // _fillIndex starts at 0 and grows by one, so at most one new row is needed here; rows from an
    // earlier, longer fill are simply taken again.
    if (_itemList.size() <= _fillIndex) _itemList.push_back(RecordItem::create());
    auto& row = _itemList[_fillIndex];
    row->setData((*records)[_fillIndex]);
    _list->pushBackItem(row);
    ++_fillIndex;
}

// Undoes what open and _updateRecord set up, naming the same object and method pairs, so that
// neither a late answer nor an unfinished fill calls into a closed window.
void ResContendRecordView::close() {
    framework::Notifier::getInstance().remove(
        CmdName::RES_CT_UPDATE_RECORD, framework::Notifier::Stays<void>{this, &ResContendRecordView::_updateRecord});
    framework::TimerManager::getInstance().removeTimer({this, &ResContendRecordView::_onFill});
}

}  // namespace screens
