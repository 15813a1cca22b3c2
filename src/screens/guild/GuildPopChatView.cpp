/*
 * Shows the guild's cached chat lines one after another as a toast on the message layer, using one
 * shared node. show() attaches the node and calls next(), which displays the front line of the
 * queue, drops it from the queue a moment later and starts a timer whose tick() calls show()
 * again. The chain ends in hide() when the queue is empty or the chat window is open. The queue
 * belongs to CharacterDataProxy, so lines not yet dropped when the toast hides remain there for a
 * later show().
 */
#include "screens/guild/GuildPopChatView.h"

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TouchGroup.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/GameLayerMgr.h"
#include "framework/Notifier.h"
#include "framework/RunNode.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleManager.h"
#include "model/chat/ChatKeys.h"
#include "model/role/CharacterDataProxy.h"
#include "widgets/rich/ChatHelper.h"

namespace screens {

namespace {

constexpr char kLayout[] = "ui/organiz/member/GuildPopChatView.ExportJson";
constexpr int kStepTag = 3510;
constexpr float kRowWidth = 700;
constexpr float kRowHeight = 40;

}  // namespace

GuildPopChatView::GuildPopChatView() {
    _fit = framework::DisplayUtil::newFitLayer();
    addChild(_fit);
    _touch = engine::ui::TouchGroup::create();
    _touch->setTouchPriority(-2550);
    _fit->addChild(_touch);
    _layout = engine::ui::loadLayout(kLayout);
    _touch->addWidget(_layout);
    lab_name = _layout->get<engine::ui::Label>("lab_name");
    lab_level = _layout->get<engine::ui::Label>("lab_level");
    btn_ok = _layout->get<engine::ui::Button>("btn_ok");
    list_view = _layout->get<engine::ui::ListView>("list_view");
    btn_ok->onTap(
        {*this, "chat", [] { framework::WindowCtrl::getInstance().open(CmdName::Chat_View, {.dialog = 1}); }});
    // A battle start runs show() again, so next() can re-evaluate the chat button at once instead
    // of at the next tick.
    framework::Notifier::getInstance().regist(CmdName::BATTLE_RSP_START, {*this, "battle", [] { show(); }});
}

GuildPopChatView& GuildPopChatView::getInstance() {
    return framework::runNode<GuildPopChatView>();
}

void GuildPopChatView::show() {
    auto& toast = getInstance();
    if (framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Chat_View.name)) {
        hide();
        return;
    }
    framework::ComResMgr::getInstance().loadResByName("ui/chat/face.plist", "ui/chat/face.pvr.ccz");
    auto layer = framework::GameLayerMgr::getInstance().getMsgLayer();
    if (!layer) return;
    // Another node under the same tag is removed here; the toast itself is detached by the next
    // check, since a node must leave its parent before it is added again.
    if (auto old = layer->childByTag(kTag); old && old.get() != &toast) layer->removeChild(old);
    if (toast.parent() != nullptr) toast.removeFromParent(false);
    toast.setTag(kTag);
    toast.setPosition({0, 0});
    layer->addChild(toast.shared());
    toast.next();
}

void GuildPopChatView::next() {
    const bool inBattle = model::BattleManager::getInstance().isBattle();
    btn_ok->setVisible(!inBattle);
    btn_ok->setTouchEnabled(!inBattle);
    auto& queue = model::CharacterDataProxy::getInstance().getGuildChatCacheList();
    if (queue.empty()) {
        hide();
        return;
    }
    // Keeps the previous row for the scroll to start from: with two rows the older one goes, and
    // the new row makes it two again.
    if (list_view->items().size() > 1) list_view->removeItem(0);
    const auto& line = queue.front();
    lab_name->setText(line.name);
    lab_level->setText(base::formatText("Lv.%d", line.level));
    auto text = widgets::ChatHelper::createTextRtf(line.txt, 0, 0, {0, 0});
    text->formatText();
    auto row = engine::ui::Widget::create();
    row->setContentSize({kRowWidth, kRowHeight});
    text->setPosition(0, 0);
    row->addChild(text);
    list_view->pushBackItem(row);
    list_view->scrollToBottom(0.5F, true);
    const float width = text->contentSize().width;
    // A step still pending from an earlier call would drop a second line that was never shown.
    stopActionsByTag(kStepTag);
    using namespace engine::action;
    auto step = sequence({delay(0.05), call([this, text, width] {
                              int display = kDisplayMs;
                              // Text wider than the limit stays longer and, after 7 seconds,
                              // slides left by the excess: 120 units over the limit moves it by
                              // 120 in one second.
                              if (width >= kLongWidth) {
                                  display = kLongDisplayMs;
                                  text->runAction(sequence({delay(7), moveBy(1, {-(width - kLongWidth), 0})}));
                              }
                              auto& lines = model::CharacterDataProxy::getInstance().getGuildChatCacheList();
                              // The queue may have been emptied during the 0.05 second delay.
                              if (!lines.empty()) lines.pop_front();
                              framework::TimerManager::getInstance().addTimer(display, {this, &GuildPopChatView::tick});
                          })});
    step->setTag(kStepTag);
    runAction(step);
}

void GuildPopChatView::tick() {
    show();
}

void GuildPopChatView::hide() {
    auto& toast = getInstance();
    if (auto layer = framework::GameLayerMgr::getInstance().getMsgLayer())
        if (auto shown = layer->childByTag(kTag)) layer->removeChild(shown);
    if (toast.parent() != nullptr) toast.removeFromParent(false);
    toast.list_view->removeAllItems();
    toast.stopActionsByTag(kStepTag);
    // Without this the pending tick would call show() and could bring the hidden toast back.
    framework::TimerManager::getInstance().removeTimer({&toast, &GuildPopChatView::tick});
}

}  // namespace screens
