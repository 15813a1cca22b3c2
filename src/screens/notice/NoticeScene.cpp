/*
 * Draws the notice window's pages from the notice model. The arrows, the opening and a removed
 * notice go through turnPage, which checks the page, sets the arrows and has NoticeRenderMgr draw
 * it, while a reward event redraws its page directly. The current page is held both in the window
 * and in the model, where the drawing also stores the notice's id. init must have found the
 * widgets before a page can be drawn.
 */
#include "screens/notice/NoticeScene.h"

#include <ctime>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/notice/NoticeDataProxy.h"
#include "model/notice/NoticeKeys.h"
#include "model/notice/NoticeNetTask.h"
#include "widgets/rich/ChatHelper.h"

namespace screens {

namespace {

constexpr char kNoticeLayout[] = "ui/notice/NoticeScene.ExportJson";
constexpr engine::Size kPageSize{750, 420};
constexpr int kTextTag = 3241;
// The icons carry this base plus their position, 1001 to 1005, and the next drawing finds and
// removes them by these tags.
constexpr int kIconTag = 1000;
constexpr int kMostIcons = 5;
constexpr float kTextWidth = 700;
constexpr float kIconStep = 100;
constexpr float kIconScale = 0.8F;
constexpr int kIconZ = 5;
constexpr double kIconPause = 0.1;
constexpr int kIconSequenceTag = 3242;

// Takes seconds since the epoch and writes them in the device's time zone; a four-digit year gives
// 16 characters, which fit the buffer.
std::string noticeDate(std::int64_t time) {
    std::tm tm{};
    const auto at = static_cast<std::time_t>(time);
    localtime_r(&at, &tm);
    char text[32] = {};
    std::strftime(text, sizeof(text), "%Y.%m.%d %H:%M", &tm);
    return text;
}

}  // namespace

// Tries all five possible keys, for notice 7 noticeitem7_1 to noticeitem7_5; erasing a key that
// was never filled does nothing.
void NoticeRenderMgr::dropIcons(int noticeId) {
    for (int i = 1; i <= kMostIcons; ++i)
        dic.erase(base::formatText("noticeitem%d_%d", noticeId, i));
}

void NoticeRenderMgr::renderNoticeContent(engine::ui::ScrollView& area, int page) {
    using engine::ui::Label;
    // The last drawing may have enlarged the container and lifted its children by the height of
    // its text. The size and the positions below are therefore set afresh, or the shifts would add
    // up from page to page.
    area.setInnerContainerSize(kPageSize);
    auto bottom = area.get<engine::ui::Widget>("panel_bottom");
    for (int tag = kIconTag; tag <= kIconTag + kMostIcons; ++tag)
        if (auto icon = bottom->childByTag(tag)) icon->removeFromParent();
    if (auto text = area.innerContainer()->childByTag(kTextTag)) text->removeFromParent();
    // A sequence of icons still coming in for the page drawn before stops at every drawing.
    area.stopActionsByTag(kIconSequenceTag);

    auto& notices = model::NoticeDataProxy::getInstance();
    const auto vo = notices.getNoticeVoByIdx(page);
    // With no such notice the old icons and text are already gone, but the labels keep their
    // contents and nothing is marked or sent.
    if (!vo) return;
    vo->isShowTip = 0;
    notices.nowPageIdx = page;
    notices.nowNoticeId = vo->id;
    model::NoticeNetTask::getInstance().requestReadedNotice(vo->id);

    auto title = area.get<Label>("lab_title");
    title->setText(vo->title);
    title->setPosition(380, 400);
    auto from = area.get<Label>("lab_from");
    from->setText(vo->from);
    from->setPosition(24, 357);
    auto lines = widgets::ChatHelper::createTextRtfs(vo->content, kTextWidth, 0);
    lines.container->setPosition(24, 334);
    lines.container->setTag(kTextTag);
    area.innerContainer()->addChild(lines.container);
    auto counter = area.get<Label>("lab_page");
    counter->setText(base::formatText("%d/%d", page, static_cast<int>(notices.getNoticeVoList().size())));
    counter->setPosition(690, 400);
    bottom->setPosition(24, 10);
    auto claim = bottom->get<engine::ui::Button>("btn_get");
    // The claim handler from init reads this tag at the tap, so a single handler serves whichever
    // notice is drawn.
    claim->setTag(vo->id);
    bottom->get<Label>("lab_sign")->setText(vo->signname);
    bottom->get<Label>("lab_time")->setText(noticeDate(vo->time));

    if (vo->hasItems()) {
        claim->setVisible(true);
        claim->setTouchEnabled(true);
        const auto anchor = bottom->get<engine::ui::Widget>("p_1")->position();
        std::vector<engine::ActionPtr> steps;
        const auto& items = *vo->iteminfos;
        for (int i = 1; i <= kMostIcons && i <= static_cast<int>(items.size()); ++i) {
            const std::string key = base::formatText("noticeitem%d_%d", vo->id, i);
            const auto& item = items[static_cast<std::size_t>(i - 1)];
            // Only an icon still to be built waits: three new ones come in after about 0.1, 0.2
            // and 0.3 seconds, while cached ones add no pause.
            if (!dic.contains(key)) steps.push_back(engine::action::delay(kIconPause));
            // The call can run after this method has returned, so it holds copies of the key, item
            // and anchor, and the panel only weakly; if the panel is gone by then, nothing is
            // built.
            steps.push_back(
                engine::action::call([this, key, item, i, anchor, weak = std::weak_ptr<engine::ui::Widget>(bottom)] {
                    auto panel = weak.lock();
                    if (!panel) return;
                    auto& icon = dic[key];
                    if (!icon) {
                        icon = widgets::ItemIcon::create();
                        icon->setBaseId(item.base_id());
                        icon->isShowNumLabel(true);
                        icon->setItemNum(item.quantity());
                        icon->setScale(kIconScale);
                        // The icons run leftwards from p_1: the first stands 100 left of it, the
                        // fifth 500.
                        icon->setPosition(anchor.x - kIconStep * static_cast<float>(i), anchor.y);
                    }
                    if (icon->parent() != nullptr) icon->removeFromParent();
                    icon->setTag(kIconTag + i);
                    panel->addChild(icon, kIconZ);
                }));
        }
        if (!steps.empty()) {
            auto sequence = engine::action::sequence(std::move(steps));
            sequence->setTag(kIconSequenceTag);
            area.runAction(sequence);
        }
    } else {
        claim->setVisible(false);
        claim->setTouchEnabled(false);
    }

    // Positions count from the bottom, so a longer text needs a taller container with its contents
    // lifted. For a text 120 high the title goes from 400 to 520 and the text from 334 to 454.
    if (lines.height > 0) {
        area.setInnerContainerSize({area.contentSize().width, area.contentSize().height + lines.height});
        for (const auto& child : area.innerContainer()->children())
            child->setPosition(child->position().x, child->position().y + lines.height);
        // The loop lifted the bottom panel too; this brings it from 130 back to 10 in that
        // example, leaving room for the text above it.
        bottom->setPosition(bottom->position().x, bottom->position().y - lines.height);
    }
}

void NoticeScene::init() {
    _layout = engine::ui::loadLayout(kNoticeLayout);
    createUiLayer().addWidget(_layout);
    _area = _layout->get<engine::ui::ScrollView>("scroll_content");
    _left = _layout->get<engine::ui::Button>("btn_left");
    _right = _layout->get<engine::ui::Button>("btn_right");
    _left->onTap({*this, "left", [this] { turnPage(_nowPageIdx - 1); }});
    _right->onTap({*this, "right", [this] { turnPage(_nowPageIdx + 1); }});
    auto claim = _area->get<engine::ui::Button>("btn_get");
    // The button keeps this handler, so the handler holds the button weakly; a strong pointer
    // would make a cycle that keeps the button alive.
    claim->onTap({*this, "claim", [weak = std::weak_ptr<engine::ui::Button>(claim)] {
                      if (auto button = weak.lock())
                          model::NoticeNetTask::getInstance().requestGetReward(button->tag());
                  }});
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
    model::NoticeNetTask::getInstance().setDropIcons(
        {*this, "dropIcons", [](int id) { NoticeRenderMgr::getInstance().dropIcons(id); }});
    auto& bus = framework::Notifier::getInstance();
    bus.regist(NoticeEvent::CB_UPDATE_GET_REWARD, {*this, "reward", [this](const int& page) { onReward(page); }});
    bus.regist(NoticeEvent::CB_UPDATE_REMOVE_NOTICE, {*this, "removed", [this](const int& page) { onRemoved(page); }});
}

void NoticeScene::open() {
    // The page is read now and captured by value, since the first drawing waits for the opening
    // animation's callback.
    const int page = paramsOr<model::NoticeParams>().idx;
    addOpenAnim({*this, "opened", [this, page] { turnPage(page); }});
}

void NoticeScene::close() {
    auto& notices = model::NoticeDataProxy::getInstance();
    notices.cleanPop();
    notices.refreshViewTips();
    notices.cleanAutoRemove();
}

void NoticeScene::turnPage(int page) {
    const int n = static_cast<int>(model::NoticeDataProxy::getInstance().getNoticeVoList().size());
    if (page < 1 || page > n) return;
    // Both arrows come back first, then each end hides its own: going from page 1 to 2 of 3
    // restores the left one, and a single page hides both.
    _left->setVisible(true);
    _left->setTouchEnabled(true);
    _right->setVisible(true);
    _right->setTouchEnabled(true);
    _nowPageIdx = page;
    model::NoticeDataProxy::getInstance().nowPageIdx = page;
    if (page == 1) {
        _left->setVisible(false);
        _left->setTouchEnabled(false);
    }
    if (page == n) {
        _right->setVisible(false);
        _right->setTouchEnabled(false);
    }
    NoticeRenderMgr::getInstance().renderNoticeContent(*_area, page);
}

void NoticeScene::onReward(int page) {
    // A hidden window draws nothing, and only a page that exists is drawn.
    if (parent() == nullptr) return;
    const int n = static_cast<int>(model::NoticeDataProxy::getInstance().getNoticeVoList().size());
    if (page < 1 || page > n) return;
    // Unlike turnPage, this leaves the arrows and the window's own page index as they are.
    NoticeRenderMgr::getInstance().renderNoticeContent(*_area, page);
}

void NoticeScene::onRemoved(int page) {
    if (parent() == nullptr) return;
    // A removal changes the number of pages, so the arrows must be worked out again along with the
    // drawing.
    turnPage(page);
}

}  // namespace screens
