/*
 * Keeps the server's notices by id, numbers them as pages and drives their marks on the HUD and
 * their pop-up window. A page number is valid only until the list changes, so the methods that add
 * or remove notices number them again through sortNotice. Opening the window by itself and hiding
 * the marks are separate paths: checkPopNotice shows, and refreshViewTips only hides.
 */
#include "model/notice/NoticeDataProxy.h"

#include <algorithm>

#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/notice/NoticeKeys.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"

namespace model {

namespace {

// The HUD's events serve several kinds of news; the text sent along limits them to the notices.
void raise(const framework::Event<std::string>& event) {
    framework::Notifier::getInstance().dispatchCmd(event, std::string(NewTipsEnum::notice));
}

}  // namespace

// Adds to the notices already held: a record with a known id replaces the old one, pop mark
// included, and the others stay.
void NoticeDataProxy::makeNoticeBySvr(const Notices& notices) {
    for (const auto& record : notices) {
        auto vo = createNoticeVo();
        vo->id = record.nid();
        vo->title = record.title();
        vo->from = record.appellation();
        vo->time = record.start_timer();
        vo->cleanTime = record.end_timer();
        vo->content = record.content();
        vo->signname = record.sign_name();
        // The item list is created only when the server sent items, so a plain notice leaves it
        // unset.
        if (!record.item_info().empty()) vo->iteminfos.emplace(record.item_info().begin(), record.item_info().end());
        vo->isPop = record.type() == 1;
        vo->isShowTip = record.showlight();
        vo->isAutoRemove = record.auto_del();
        setNoticeVo(std::move(vo));
    }
    sortNotice();
}

void NoticeDataProxy::setNoticeVo(std::shared_ptr<NoticeVo> vo) {
    if (vo) noticeVoList[vo->id] = std::move(vo);
}

std::shared_ptr<NoticeVo> NoticeDataProxy::getNoticeVoById(int id) const {
    const auto found = noticeVoList.find(id);
    return found == noticeVoList.end() ? nullptr : found->second;
}

// Numbers the pages from 1, newest first. Times 100, 300 and 200 for ids 1, 2 and 3 give pages 3,
// 1 and 2. On equal times the stable sort keeps the map's order, so the lower id comes first. The
// map itself is not reordered.
void NoticeDataProxy::sortNotice() {
    std::vector<NoticeVo*> order;
    for (auto& [id, vo] : noticeVoList)
        order.push_back(vo.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const NoticeVo* a, const NoticeVo* b) { return a->time > b->time; });
    int page = 0;
    for (auto* vo : order)
        vo->idx = ++page;
}

// Numbers the pages afresh before the search, so the answer fits the present list; a page outside
// 1 to the number of notices gives null.
std::shared_ptr<NoticeVo> NoticeDataProxy::getNoticeVoByIdx(int page) {
    sortNotice();
    for (const auto& [id, vo] : noticeVoList)
        if (vo->idx == page) return vo;
    return nullptr;
}

void NoticeDataProxy::checkPopNotice() {
    if (!noticeVoList.empty()) {
        if (std::any_of(noticeVoList.begin(), noticeVoList.end(),
                        [](const auto& e) { return e.second->isShowTip == 1; }))
            raise(CmdName::MAIN_SHOW_NEWS_TIP);
        raise(CmdName::MAIN_SHOW_NEWS_ICON);
    }
    const auto& base = CharacterManager::getInstance().getBaseData();
    // Nothing pops up before the player has chosen a gender and a name, or while a window is open.
    // The pop marks stay set on these early returns, so a later call can still open the notices.
    if (base.getHasCreateGender().value_or(0) == 0 || base.getHasCreateName() == 0) return;
    if (framework::WindowCtrl::getInstance().hasWin()) return;
    isPopNotice();
}

// Clears the mark on all notices but opens the window once, at the first page, however many were
// marked. A second call opens nothing until a new notice brings a mark.
void NoticeDataProxy::isPopNotice() {
    bool any = false;
    for (auto& [id, vo] : noticeVoList) {
        if (vo->isPop) {
            vo->isPop = false;
            any = true;
        }
    }
    if (any) framework::WindowCtrl::getInstance().open(CmdName::Notice_Scene, {.idx = 1});
}

void NoticeDataProxy::cleanPop() {
    for (auto& [id, vo] : noticeVoList)
        vo->isPop = false;
}

void NoticeDataProxy::checkRemoveNotice() {
    const auto now = framework::ServerTimerManager::getInstance().getCurTime();
    const auto before = noticeVoList.size();
    // A notice goes at the very moment its end time is reached: with an end of 500 it stays at 499
    // and is removed at 500.
    std::erase_if(noticeVoList, [now](const auto& entry) { return now >= entry.second->cleanTime; });
    if (noticeVoList.size() != before) {
        if (noticeVoList.empty()) {
            framework::WindowCtrl::getInstance().close(CmdName::Notice_Scene);
            framework::ToastSink::getInstance().show("Expired notices deleted");
            return;
        }
        // The numbering must come before the lookup below, which reads the new page. If page 1
        // expires while page 3 is shown, the window is told page 2.
        sortNotice();
        // The pages are numbered afresh: the window turns to the page where the shown notice now stands, or to
        // the first page when that notice went.
        const auto shown = getNoticeVoById(nowNoticeId);
        const int page = shown ? shown->idx : 1;
        framework::Notifier::getInstance().dispatchCmd(NoticeEvent::CB_UPDATE_REMOVE_NOTICE, page);
    }
    refreshViewTips();
}

void NoticeDataProxy::refreshViewTips() const {
    const bool unread =
        std::any_of(noticeVoList.begin(), noticeVoList.end(), [](const auto& e) { return e.second->isShowTip == 1; });
    const bool items =
        std::any_of(noticeVoList.begin(), noticeVoList.end(), [](const auto& e) { return e.second->hasItems(); });
    // The dot depends on unread notices alone, while the icon also stays for items not yet taken:
    // a read notice that still has items loses the dot and keeps the icon.
    if (!unread) raise(CmdName::MAIN_HIDE_NEWS_TIP);
    if (!unread && !items) raise(CmdName::MAIN_HIDE_NEWS_ICON);
}

// A notice marked for automatic removal stays as long as it has items. The pages are then
// renumbered without gaps.
void NoticeDataProxy::cleanAutoRemove() {
    std::erase_if(noticeVoList, [](const auto& e) { return e.second->isAutoRemove == 1 && !e.second->hasItems(); });
    sortNotice();
}

}  // namespace model
