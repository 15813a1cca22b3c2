/*
 * Drives the window from opening to closing and leaves the menu itself to FestivalRenderMgr. init
 * hands that manager the panel and the menu, and open and each UPDATE_SCENE event go through
 * update, which rebuilds the menu from the data proxy's sorted entries. close undoes what open set
 * up.
 */
#include "screens/festival/FestivalView.h"

#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/festival/FestivalDataProxy.h"
#include "model/festival/FestivalKeys.h"
#include "screens/festival/FestivalRenderMgr.h"

namespace screens {

namespace {

constexpr char kFestivalViewLayout[] = "festival/FestivalView.ExportJson";

}  // namespace

std::shared_ptr<framework::WindowBase> FestivalView::create() {
    return std::make_shared<FestivalView>();
}

std::shared_ptr<FestivalView> FestivalView::getInstance() {
    return std::dynamic_pointer_cast<FestivalView>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::FestivalView.name));
}

void FestivalView::init() {
    buildMenuPanel(kFestivalViewLayout, CmdName::FestivalView.name);
    FestivalRenderMgr::getInstance().setViewContainer(_panel, _menu);
}

void FestivalView::open() {
    // Set before update runs, which asks for the entries of this festival.
    cur_festival_id = paramsOr<model::FestivalViewParams>().festival_id;
    // Listening first: with no event running the update closes the window at once, and its close stops it.
    framework::Notifier::getInstance().regist(FestivalEvent::UPDATE_SCENE, {this, &FestivalView::onUpdateScene});
    update(true);
}

void FestivalView::close() {
    FestivalRenderMgr::getInstance().clearMenu();
    // The key is held by the data proxy, not by the window, so it has to be reset here to end with
    // the opening.
    model::FestivalDataProxy::getInstance().curShowViewKey.reset();
    framework::Notifier::getInstance().removeByName(FestivalEvent::UPDATE_SCENE);
}

void FestivalView::onUpdateScene() {
    update();
}

void FestivalView::update(bool force) {
    auto& manager = FestivalRenderMgr::getInstance();
    auto& festivals = model::FestivalDataProxy::getInstance();
    // The loop starts from an emptied menu and pushes the valid entries afresh, so an entry that
    // has ended since the last update drops out.
    manager.clearMenu();
    for (const auto& entry : festivals.getViewSortList(cur_festival_id)) {
        if (festivals.isValidFestival(entry.idx))
            manager.pushMenu(entry.idx);
        else
            manager.delMenu(entry.idx);
    }
    manager.checkShowView(force);
    festivals.isShowNewsTips();
    festivals.isShowFestivalIcon();
}

void FestivalView::updateView(const model::FestivalMenuVo& entry) {
    _title->setText(entry.title);
}

}  // namespace screens
