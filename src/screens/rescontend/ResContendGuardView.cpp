/*
 * Runs the guard window through its openings: init builds what is common to all of them, open sets
 * the dungeon and asks for the owned guards, and _initGuard unlocks the tabs when the answer
 * comes. Tabs are built on their first visit, and filled only once the guards are known and the
 * tab's fill flag is down. _currentTag and _currentPath record what is on show, and are reset
 * wherever the same tab must be put up again. Closing stops events and timers but keeps the rows,
 * which are released in dispose.
 */
#include "screens/rescontend/ResContendGuardView.h"

#include "framework/ComResMgr.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "model/rescontend/ResContendManager.h"
#include "screens/rescontend/ResContendGuardParts.h"
#include "widgets/select/CustomMenu.h"

namespace screens {

namespace {

using framework::Notifier;
using model::ResContendManager;

constexpr char kDefenseLayout[] = "ui/res_contend/res_contend_defense.ExportJson";
constexpr char kSituationLayout[] = "ui/res_contend/res_contend_situation.json";
constexpr char kAdvanceLayout[] = "ui/res_contend/res_contend_upgrade.json";
constexpr char kIllustrateLayout[] = "ui/res_contend/res_contend_illustrate.json";

}  // namespace

std::shared_ptr<framework::WindowBase> ResContendGuardView::create() {
    return std::make_shared<ResContendGuardView>();
}

void ResContendGuardView::init() {
    auto& sheets = framework::ComResMgr::getInstance();
    sheets.loadResWithPlist("ui/team/team.plist");
    sheets.loadResWithPlist("ui/res_contend/res_contend_ui.plist");
    sheets.loadResWithPlist("ui/dungeon/chapter/dgui_build.plist");
    sheets.loadOtherRes();
    _defensePath = kDefenseLayout;
    _situationPath = kSituationLayout;
    _advancePath = kAdvanceLayout;
    _illustratePath = kIllustrateLayout;
    // The Intel list exists whatever tab is shown.
    _updateWidget(_situationPath, true);
    // The situation layout was just made current, so its widget is taken now, before another tab
    // replaces _currentWidget.
    _situation = _currentWidget;
    _stList = _getWidget<engine::ui::ListView>("listview_record");
    _stEmpty = _getWidget<engine::ui::Label>("label_empty");
    _menu = widgets::CustomMenu::create();
    // The order of these entries fixes the tags that _updateTag tests: 1 for Guard (or Intel), 2
    // for Evolve, 3 for Album.
    _menu->setData({{"Guard"}, {"Evolve"}, {"Album"}}, {this, &ResContendGuardView::onMenu});
    _menu->alignItemsVerticallyWithPadding(15);
    // Drawn smaller, the strip fits between the window's right rim (x 828) and the screen's edge.
    _menu->setScale(0.76F);
    _menu->setPosition({894, 430});
    addChild(_menu, 50);
    _currentPath.clear();
}

void ResContendGuardView::extTouch(bool flag) {
    if (_menu) _menu->setTouchEnabled(flag);
}

void ResContendGuardView::extTouchPriority(int priority) {
    if (_menu) _menu->setTouchPriority(priority);
}

void ResContendGuardView::registerEvents(bool on) {
    auto& bus = Notifier::getInstance();
    using Move = model::ResContendGuardMove;
    using Init = model::ResContendInitGuard;
    if (on) {
        bus.regist(CmdName::RES_CT_INIT_GUARD, Notifier::Stays<Init>{this, &ResContendGuardView::_initGuard});
        bus.regist(CmdName::RES_CT_PUT_ON, Notifier::Stays<Move>{this, &ResContendGuardView::_putOnGuard});
        bus.regist(CmdName::RES_CT_GET_OFF, Notifier::Stays<Move>{this, &ResContendGuardView::_getOffGuard});
        bus.regist(CmdName::RES_CT_UPDATE_GUARD_FC, Notifier::Stays<int>{this, &ResContendGuardView::_updateGuardFC});
        bus.regist(CmdName::RES_CT_RSP_UPGRADE_GUARD, Notifier::Stays<int>{this, &ResContendGuardView::_upgradeGuard});
        return;
    }
    // Each removal names the same object and method as its registration, so an event added to the
    // list above needs its counterpart here.
    bus.remove(CmdName::RES_CT_INIT_GUARD, Notifier::Stays<Init>{this, &ResContendGuardView::_initGuard});
    bus.remove(CmdName::RES_CT_PUT_ON, Notifier::Stays<Move>{this, &ResContendGuardView::_putOnGuard});
    bus.remove(CmdName::RES_CT_GET_OFF, Notifier::Stays<Move>{this, &ResContendGuardView::_getOffGuard});
    bus.remove(CmdName::RES_CT_UPDATE_GUARD_FC, Notifier::Stays<int>{this, &ResContendGuardView::_updateGuardFC});
    bus.remove(CmdName::RES_CT_RSP_UPGRADE_GUARD, Notifier::Stays<int>{this, &ResContendGuardView::_upgradeGuard});
    // These two are registered in open, and only for dungeon 0, but are removed here for either
    // kind of opening.
    bus.remove(CmdName::RES_CT_RSP_ALL_DUNGEON, Notifier::Stays<void>{this, &ResContendGuardView::_updateAllDungeon});
    bus.remove(CmdName::RES_CT_UPDATE_GREEN, Notifier::Stays<void>{this, &ResContendGuardView::_updateRecordGreen});
}

void ResContendGuardView::open() {
    const auto params = paramsOr<model::ResContendGuardParams>();
    _dunId = params.dunId;
    if (close_btn) close_btn->setLocalZOrder(100);
    // A tag outside 1 to 3 falls back to the first tab: 0 and 4 both become 1, while 3 stays 3.
    const int tag = params.tag >= 1 && params.tag <= 3 ? params.tag : 1;
    _menu->updateItemText(1, _dunId == 0 ? "Intel" : "Guard");
    // Lowered before the tab is chosen, so that _updateTag may build the tab but does not fill it
    // with guards from before this opening's answer.
    _isGetGuard = false;
    _changeConentByMenuTag(tag);
    _menu->setSelectedItem(tag);
    // Follows setSelectedItem, because _lock reads the selected index to leave that one tab
    // enabled.
    _lock(true);
    _refresh();
    // Registered before the request below, so the handlers are in place whenever the answer
    // arrives.
    registerEvents(true);
    auto& contend = ResContendManager::getInstance();
    contend.reqAcquireGuard(_dunId);
    if (_dunId == 0) {
        auto& bus = Notifier::getInstance();
        bus.regist(CmdName::RES_CT_RSP_ALL_DUNGEON,
                   Notifier::Stays<void>{this, &ResContendGuardView::_updateAllDungeon});
        bus.regist(CmdName::RES_CT_UPDATE_GREEN, Notifier::Stays<void>{this, &ResContendGuardView::_updateRecordGreen});
        contend.reqAllBrifeInfo();
    }
}

void ResContendGuardView::_lock(bool locked) {
    for (int tab = 1; tab <= 3; ++tab)
        if (auto item = _menu->getItemByIdx(tab)) item->setEnabled(!locked || tab == _menu->getSelectIdx());
}

void ResContendGuardView::onMenu(int tag) {
    _changeConentByMenuTag(tag);
}

void ResContendGuardView::_initGuard(const model::ResContendInitGuard& init) {
    // An answer for another dungeon, such as a late one from a previous opening, must not unlock
    // this window or set its level and bonuses.
    if (init.dunId != _dunId) return;
    _dunLevel = init.dunLevel;
    _guardAddAttr = init.addAttr;
    _isGetGuard = true;
    // Lowering all three flags makes each tab refill from the new data on its next visit, not only
    // the one now shown.
    _isFillDefense = _isFillAdvance = _isFillIllustrate = false;
    _lock(false);
    const int tag = _currentTag;
    // _changeConentByMenuTag ignores the tag already current, so without this reset the visible
    // tab would stay unfilled.
    _currentTag = -1;
    _currentPath.clear();
    _changeConentByMenuTag(tag);
}

void ResContendGuardView::_changeConentByMenuTag(int tag) {
    if (tag == _currentTag) return;
    _updateTag(tag);
}

void ResContendGuardView::_updateTag(int tag) {
    _currentTag = tag;
    // Intel lists dungeons rather than owned guards, so it neither waits for _isGetGuard nor has a
    // fill flag; _updateAllDungeon fills it.
    if (tag == 1 && _dunId == 0) {
        _updateWidget(_situationPath, true);
    } else if (tag == 1) {
        _updateWidget(_defensePath, true);
        if (!_defense) buildDefense();
        if (_isGetGuard && !_isFillDefense) _initDefenseGuard();
    } else if (tag == 2) {
        _updateWidget(_advancePath, true);
        if (!_advance) buildAdvance();
        if (_isGetGuard && !_isFillAdvance) _initAdvanceGuard();
    } else {
        _updateWidget(_illustratePath, true);
        if (!_illustrate) buildIllustrate();
        if (_isGetGuard && !_isFillIllustrate) _initIllustrateGuard();
    }
}

void ResContendGuardView::_refresh() {
    // A tab not yet visited has no labels, so each block runs only once its tab has been built.
    if (_advance) {
        _avcName->setText("");
        for (const auto& line : _avcLines)
            line->setText("");
        _avcCost->setText("");
        _avcCostCaption->setVisible(false);
        _avcCostCoin->setVisible(false);
        _avcBar->setPercent(1);
        _avcProgress->setText("0/0");
    }
    if (_illustrate) {
        _isIntro->setText("");
        for (const auto& line : _isLines)
            line->setText("");
    }
    // The old rows outlive a closing, so their highlight has to be taken off before the pointers
    // are dropped; otherwise they would still look chosen at the next opening.
    if (_avc_selectItem) _avc_selectItem->select(false);
    if (_is_selectItem) _is_selectItem->select(false);
    _avc_selectItem = nullptr;
    _is_selectItem = nullptr;
}

// --- the Evolve and Album grids ---------------------------------------------------------------------------

void ResContendGuardView::startGuardRows(widgets::MultiListView& grid, engine::ui::Widget& tab, std::size_t& next,
                                         void (ResContendGuardView::*fill)()) {
    // `next` refers to the index member that the fill method advances, so it must be back at 0
    // before the first batch. Clearing the grid leaves the row maps alone, and the rows can be
    // added again.
    next = 0;
    grid.removeAllChildren();
    const auto& ids = ResContendManager::getInstance().getAcquireGuardIdList();
    tab.get<engine::ui::Label>("label_no_guard")->setVisible(ids.empty());
    (this->*fill)();
    // The first batch has already run, and the timer is needed only if guards remain. When the
    // fill adds two at a time, five guards give two rows at once and three through the timer,
    // while two guards need no timer.
    if (next < ids.size()) framework::TimerManager::getInstance().addFrame(guardview::kBatchFrames, {this, fill}, true);
}

// --- closing ----------------------------------------------------------------------------------------------

void ResContendGuardView::close() {
    registerEvents(false);
    ResContendManager::getInstance().reqSetGuard(_dunId);
    auto& timers = framework::TimerManager::getInstance();
    // A window closed during filling may still have a batch timer running, which would go on
    // adding rows to a closed window.
    timers.removeTimer({this, &ResContendGuardView::fillDefenseBatch});
    timers.removeTimer({this, &ResContendGuardView::fillAdvanceBatch});
    timers.removeTimer({this, &ResContendGuardView::fillIllustrateBatch});
    _currentPath.clear();
    _cur_guard_id = 0;
    // No tab matches -1, so the next opening puts up its tab even when it is the one shown last.
    _currentTag = -1;
    for (const auto& row : _st_itemList)
        row->close();
}

void ResContendGuardView::dispose() {
    // The maps own the rows up to this point, which is what lets _avc_selectItem and
    // _is_selectItem be plain pointers between openings.
    _df_guardItemDict.clear();
    _avc_guardItemDict.clear();
    _is_guardItemDict.clear();
    _st_itemList.clear();
    AbstView::dispose();
}

}  // namespace screens
