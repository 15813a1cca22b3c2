/*
 * Runs the chat window: three tabs, each with a button, a panel and a list, over one shared input.
 * init binds the widgets and registers for the chat events, open picks the starting tab, and close
 * returns to the world tab. onTab leads to selectTab, which moves _area, _curTab and _curPanel
 * together, and startPoll keeps one timer asking the server. Incoming lines wait in the proxy's
 * queue until dripStep moves them into the lists one by one. onSend sends by _area, and _sentLine
 * holds a world or guild line until the server accepts it.
 */
#include "screens/chat/ChatScene.h"

#include "base/Run.h"
#include "base/Utf8.h"
#include "engine/action/Actions.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ChatLocalReader.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/FrameworkKeys.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/TimerManager.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/chat/ChatDataProxy.h"
#include "model/chat/ChatKeys.h"
#include "model/chat/ChatNetTask.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/settings/SettingsKeys.h"
#include "screens/chat/ChatFacePanel.h"
#include "screens/chat/ChatItemGrid.h"
#include "screens/chat/ChatRenderMgr.h"
#include "screens/town/NewsTipPoint.h"

namespace screens {

namespace {

using framework::ChatCfg::ChatArea;
using framework::ChatCfg::ChatGMType;

constexpr char kChatSceneLayout[] = "ui/chat/ChatScene.ExportJson";
constexpr char kInputImage[] = "ui/login/resource/img/img_empty.png";
constexpr engine::Size kInputSize{500, 35};
constexpr float kInputFont = 22;
constexpr int kInputZ = 3;
constexpr int kPanelTop = 4;
constexpr int kPanelBelow = 3;
constexpr float kRowHeight = 115;
constexpr float kVisibleBand = 350;
// The lowest team level that may write to the world: 11 is turned away, 12 passes.
constexpr int kWorldChatLevel = 12;
constexpr engine::Color3 kTabSelected{210, 253, 238};
constexpr engine::Color3 kTabPlain{245, 204, 85};
constexpr engine::Color3 kKindChosen{245, 204, 85};
constexpr engine::Color3 kKindOther{118, 88, 80};
constexpr float kKindGap = 8;
constexpr float kDotInset = 12;
// Marks the drip action on _listWorld, so that it can be stopped without touching the list's other
// actions.
constexpr int kDripTag = 7301;

constexpr int area(ChatArea a) {
    return static_cast<int>(a);
}

// The window built last in this run.
struct ChatSceneBuilt : base::Singleton<ChatSceneBuilt> {
    // Weak, so this record does not keep a closed window alive; getInstance then gets null from
    // lock.
    std::weak_ptr<ChatScene> scene;

private:
    friend base::Singleton<ChatSceneBuilt>;
    ChatSceneBuilt() = default;
};

}  // namespace

std::shared_ptr<framework::WindowBase> ChatScene::create() {
    auto scene = std::make_shared<ChatScene>();
    ChatSceneBuilt::getInstance().scene = scene;
    return scene;
}

// hasInstance is asked first, so a mere question does not create the record. The result is null
// before the first create and after the window is gone, and callers have to check it.
std::shared_ptr<ChatScene> ChatScene::getInstance() {
    return ChatSceneBuilt::hasInstance() ? ChatSceneBuilt::getInstance().scene.lock() : nullptr;
}

void ChatScene::init() {
    using engine::ui::Button;
    using engine::ui::ImageView;
    using engine::ui::Label;
    using engine::ui::ListView;
    using engine::ui::Widget;
    framework::ComResMgr::getInstance().loadOtherRes();
    framework::ChatLocalReader::getInstance().loadInProxy();
    addDefaultShadow();
    _layout = engine::ui::loadLayout(kChatSceneLayout);
    createUiLayer().addWidget(_layout);
    _btnWorld = _layout->get<Button>("btn_world");
    _btnOrganiz = _layout->get<Button>("btn_organiz");
    _btnGm = _layout->get<Button>("btn_gm");
    _panelAll = _layout->get<Widget>("panel_all");
    _panelGuild = _layout->get<Widget>("panel_guild");
    _panelGm = _layout->get<Widget>("panel_gm");
    _listWorld = _panelAll->get<ListView>("list_world");
    _listOrganiz = _panelGuild->get<ListView>("list_organiz");
    listGm_ = _panelGm->get<ListView>("list_gm");
    _btnSend = _layout->get<Button>("btn_send");
    _btnFace = _layout->get<Button>("btn_face");
    _imgStatus = _layout->get<ImageView>("img_status");
    _faceAnchor = _layout->get<Widget>("p_facepanel");
    btnClose = _layout->get<Button>("btn_close");
    imgBgSuggest = _panelGm->get<ImageView>("img_bgsuggest");
    imgBgBug = _panelGm->get<ImageView>("img_bgbug");
    imgSelect = _panelGm->get<ImageView>("img_select");
    imgBgSelect = _panelGm->get<ImageView>("img_bgselect");
    labSuggest = _panelGm->get<Label>("lab_suggest");
    labBug = _panelGm->get<Label>("lab_bug");

    auto spot = _layout->get<Widget>("img_bginput");
    _input = engine::ui::EditBox::create();
    _input->setName("chat_input");
    _input->setContentSize(kInputSize);
    _input->setBackgroundImage(kInputImage, engine::Insets{8, 8, 8, 8});
    _input->setPlaceholder("Enter message");
    engine::ui::TextLook look;
    look.size = kInputFont;
    look.color = {255, 255, 255, 255};
    _input->setLook(look);
    // The middle of the input's background, carried from its own space through world space into
    // the layout's: for a 600 by 50 picture it starts as 300, 25.
    _input->setPosition(_layout->convertToNodeSpace(
        spot->convertToWorldSpace({spot->contentSize().width / 2, spot->contentSize().height / 2})));
    uiLayer->addChild(_input, kInputZ);

    framework::DisplayUtil::makeVisibleListView(_listWorld, kRowHeight, kVisibleBand);
    framework::DisplayUtil::makeVisibleListView(_listOrganiz, kRowHeight, kVisibleBand);
    // The kind choice: each picture with its label beside it.
    labSuggest->setPosition(imgBgSuggest->position().x + imgBgSuggest->contentSize().width / 2 + kKindGap,
                            imgBgSuggest->position().y);
    labBug->setPosition(imgBgBug->position().x + imgBgBug->contentSize().width / 2 + kKindGap, imgBgBug->position().y);

    bindTab(_btnWorld, area(ChatArea::WORLD));
    bindTab(_btnOrganiz, area(ChatArea::ORGANIZ));
    bindTab(_btnGm, area(ChatArea::GM));
    _btnSend->onTap(this, &ChatScene::onSend);
    _btnFace->onTap(this, &ChatScene::onFaceToggle);
    btnClose->onTap({*this, "close", [] { framework::WindowCtrl::getInstance().close(CmdName::Chat_View); }});
    imgBgSuggest->setTouchEnabled(true);
    imgBgBug->setTouchEnabled(true);
    imgBgSuggest->onTap({*this, "suggest", [this] { chooseGmType(static_cast<int>(ChatGMType::Suggest)); }});
    imgBgBug->onTap({*this, "bug", [this] { chooseGmType(static_cast<int>(ChatGMType::Bug)); }});

    // selectTab uses _curTab and _curPanel without a check, so both need a value before the first
    // tab is chosen. The loop hides all three panels, and the GM one is shown again to match.
    _curTab = _btnGm;
    _curPanel = _panelGm;
    for (const auto& panel : {_panelAll, _panelGuild, _panelGm}) {
        panel->setVisible(false);
        panel->setTouchEnabled(false);
        panel->setLocalZOrder(kPanelBelow);
    }
    _panelGm->setVisible(true);
    _panelGm->setTouchEnabled(true);
    // Puts the marker and the label colours in line with the kind the member starts with.
    chooseGmType(_gmSelectType);

    auto& bus = framework::Notifier::getInstance();
    bus.regist(ChatEvent::PUSH_CHATITEM, {this, &ChatScene::onPushChatItem});
    bus.regist(ChatEvent::DELETE_TXT, {this, &ChatScene::onDeleteTxt});
    bus.regist(ChatEvent::INSERT_FACE, {*this, "insertFace", [this](const std::string& code) { onInsertFace(code); }});
    bus.regist(ChatEvent::UPDATE_CHAT_LIST, {this, &ChatScene::checkRendChatList});
    bus.regist(ChatEvent::GM_QUESTION_REFUSED, {this, &ChatScene::onGmRefused});
    bus.regist(ChatEvent::SAY_ACCEPTED, {this, &ChatScene::onSayAccepted});
    bus.regist(CmdName::ERR_SERVER, framework::Notifier::Stays<std::string>{
                                        *this, "serverError", [this](const std::string&) { onServerError(); }});
    // The proxy can hold this function longer than the window lives, so it captures the list
    // weakly and answers false once the list is gone. Rows match on their whole text, exactly as
    // it was given to them.
    model::ChatDataProxy::getInstance().setGmListQuery(
        [weak = std::weak_ptr<engine::ui::ListView>(listGm_)](const std::string& text) {
            const auto list = weak.lock();
            if (!list) return false;
            for (const auto& item : list->items()) {
                const auto row = std::dynamic_pointer_cast<ChatItemGrid>(item);
                if (row && row->txt == text) return true;
            }
            return false;
        });
}

// Before init has made the input there is nothing to set, and the call does nothing.
void ChatScene::extTouchPriority(int priority) {
    if (_input) _input->setTouchPriority(priority);
}

void ChatScene::bindTab(const std::shared_ptr<engine::ui::Button>& tab, int a) {
    tab->onTap({*this, "tab", [this, a] { onTab(a); }});
}

// Null for the private area, which has no tab. The dot methods check for that; selectTab does not,
// so it may be given only an area with a tab.
std::shared_ptr<engine::ui::Button> ChatScene::tabOf(int a) const {
    if (a == area(ChatArea::WORLD)) return _btnWorld;
    if (a == area(ChatArea::ORGANIZ)) return _btnOrganiz;
    if (a == area(ChatArea::GM)) return _btnGm;
    return nullptr;
}

// Unlike tabOf and listOf, this gives the GM panel for any other area and so is never null for
// want of a match.
std::shared_ptr<engine::ui::Widget> ChatScene::panelOf(int a) const {
    if (a == area(ChatArea::WORLD)) return _panelAll;
    if (a == area(ChatArea::ORGANIZ)) return _panelGuild;
    return _panelGm;
}

std::shared_ptr<engine::ui::ListView> ChatScene::listOf(int a) const {
    if (a == area(ChatArea::WORLD)) return _listWorld;
    if (a == area(ChatArea::ORGANIZ)) return _listOrganiz;
    if (a == area(ChatArea::GM)) return listGm_;
    return nullptr;
}

void ChatScene::open() {
    model::CharacterDataProxy::getInstance().hideGuildPopChat();
    framework::ComResMgr::getInstance().loadResByName("ui/chat/face.plist", "ui/chat/face.pvr.ccz");
    const auto params = paramsOr<model::ChatParams>();
    if (params.area == area(ChatArea::ORGANIZ))
        checkShowTips(area(ChatArea::ORGANIZ));
    else
        checkShowTips();
    // The rows stay in the lists between openings, so their faces are started again and each list
    // is brought to its newest line.
    for (const auto& list : {_listWorld, _listOrganiz, listGm_}) {
        ChatRenderMgr::makeRefreshRtf(*list);
        list->refreshView();
        list->jumpToBottom();
    }
    const bool dialog = params.dialog == 1;
    // The half-size dialog stands over the town, which stays in sight behind it; the full window hides it.
    containerType = dialog ? framework::ContainerType::right : framework::ContainerType::left;
    win_type = dialog ? framework::WindowHelper::WinType::second_unfull : framework::WindowHelper::WinType::second_full;
    btnClose->setVisible(dialog);
    btnClose->setTouchEnabled(dialog);
    isShowBg(!dialog);
    isShowReturnBtn(!dialog);
    isShowShadowBg(dialog);
}

void ChatScene::close() {
    // Back to the world tab, without a poll and without touching the dots.
    selectTab(area(ChatArea::WORLD), false);
    clearSchedule();
    _input->setText("");
    // With no line kept, a server error that arrives after the closing has nothing to put back
    // into the input.
    _sentLine.clear();
    setFace(false);
    framework::WindowCtrl::getInstance().close(CmdName::Comm_PlayerInfo);
    // Lines still in the queue are not lost: they wait there for the next drip.
    _listWorld->stopActionsByTag(kDripTag);
    // Asked after selectTab, which leaves the dots alone, so the town's sign still tells of the
    // areas that went unread.
    framework::Notifier::getInstance().dispatchCmd(
        hasTips() ? CmdName::MAIN_SHOW_NEWS_TIP : CmdName::MAIN_HIDE_NEWS_TIP, std::string(model::NewTipsEnum::chat));
}

// Sets the dots from the proxy's news, then opens a tab: the given one, else the first with news
// in the order world, guild, GM, else world. News in guild and GM opens guild. The first loop
// erases only areas without news, so the second still finds the marks it needs.
void ChatScene::checkShowTips(std::optional<int> given) {
    auto& chat = model::ChatDataProxy::getInstance();
    for (const int a : {area(ChatArea::WORLD), area(ChatArea::ORGANIZ), area(ChatArea::PRIVATE), area(ChatArea::GM)}) {
        if (chat.getChatNewsById(a))
            showNewsTip(a);
        else
            hideNewsTip(a);
    }
    int start = area(ChatArea::WORLD);
    for (const int a : {area(ChatArea::WORLD), area(ChatArea::ORGANIZ), area(ChatArea::GM)}) {
        if (chat.getChatNewsById(a)) {
            start = a;
            break;
        }
    }
    if (given) start = *given;
    // Taken before onTab, which may change _curTab. After a close the current tab is world, so
    // reopening on world is no change to onTab: it neither removes the dot nor polls, and the two
    // steps after it do so instead. startPoll clears the old timers first, so a poll begun by
    // onTab is replaced and not doubled.
    const bool current = tabOf(start) == _curTab;
    onTab(start);
    if (current) hideNewsTip(start);
    startPoll(start);
}

void ChatScene::onTab(int a) {
    // Comes back to checkRendChatList through the bus and starts the drip afresh, even when the
    // tab is then refused.
    framework::Notifier::getInstance().dispatchCmd(ChatEvent::UPDATE_CHAT_LIST);
    // A guild id of 0 means no guild: the player gets a hint and the current tab stays.
    if (a == area(ChatArea::ORGANIZ) && model::CharacterManager::getInstance().getGuildData().getId() == 0) {
        framework::ToastSink::getInstance().show(std::string(framework::ChatCfg::ForbitTip));
        return;
    }
    // Compared before selectTab overwrites _curTab. Only a real change removes the dot and polls,
    // so tapping the current tab again sends no extra request.
    const bool changed = tabOf(a) != _curTab;
    selectTab(a, false);
    if (changed) {
        hideNewsTip(a);
        startPoll(a);
    }
}

void ChatScene::selectTab(int a, bool poll) {
    // onSend reads this to decide where a line goes, so it must move together with the visible
    // tab.
    _area = a;
    auto tab = tabOf(a);
    auto panel = panelOf(a);
    panel->setVisible(true);
    panel->setTouchEnabled(true);
    panel->setLocalZOrder(kPanelTop);
    tab->setFocused(true);
    tab->setTitleColor(kTabSelected);
    // The old tab and panel are put back only if they differ from the new ones; otherwise the
    // panel just shown would be hidden.
    if (tab != _curTab) {
        _curTab->setFocused(false);
        _curTab->setTitleColor(kTabPlain);
        _curTab = tab;
        _curPanel->setVisible(false);
        _curPanel->setTouchEnabled(false);
        _curPanel->setLocalZOrder(kPanelBelow);
        _curPanel = panel;
    }
    if (poll) startPoll(a);
}

void ChatScene::startPoll(int a) {
    if (a == area(ChatArea::WORLD)) startScheduleWorld();
    if (a == area(ChatArea::ORGANIZ)) startScheduleOrganiz();
    if (a == area(ChatArea::GM)) startScheduleGM();
}

void ChatScene::showNewsTip(int a) {
    auto tab = tabOf(a);
    if (!tab) return;
    // A dot already there is reused, so a tab has one at most. A new one sits 12 in from the far
    // corner: on a tab of 140 by 60 at 128, 48.
    auto dot = tab->childByTag(NewsTipPoint::kTag);
    if (!dot) {
        auto point = NewsTipPoint::create();
        point->setPosition(tab->contentSize().width - kDotInset, tab->contentSize().height - kDotInset);
        tab->addChild(point);
        dot = point;
    }
    tipsPointPlayAct(*dot);
}

// Clears the proxy's mark along with the dot, since checkShowTips would otherwise bring the dot
// back. The mark goes even for an area without a tab.
void ChatScene::hideNewsTip(int a) {
    model::ChatDataProxy::getInstance().getChatNews().erase(a);
    if (auto tab = tabOf(a)) {
        if (auto dot = tab->childByTag(NewsTipPoint::kTag)) dot->removeFromParent();
    }
}

bool ChatScene::hasTips() const {
    for (const auto& tab : {_btnWorld, _btnOrganiz, _btnGm})
        if (tab->childByTag(NewsTipPoint::kTag)) return true;
    return false;
}

void ChatScene::tipsPointPlayAct(engine::Node& dot) {
    using namespace engine::action;
    // Without this, each call would lay another endless pulse over the running one. A pulse takes
    // 1.2 seconds: 0.6 up to 1.1 and 0.6 down to 0.9.
    dot.stopAllActions();
    dot.runAction(forever(sequence({scaleTo(0.6, 1.1F), scaleTo(0.6, 0.9F)})));
}

void ChatScene::refreshNewsTipAct() {
    for (const auto& tab : {_btnWorld, _btnOrganiz, _btnGm})
        if (auto dot = tab->childByTag(NewsTipPoint::kTag)) tipsPointPlayAct(*dot);
}

// Removes all four timers, because the callers do not know which one runs. Every start method
// calls this first, which keeps it to one poll at a time.
void ChatScene::clearSchedule() {
    auto& timers = framework::TimerManager::getInstance();
    timers.removeTimer({this, &ChatScene::progressSchedWorld});
    timers.removeTimer({this, &ChatScene::progressSchedGuild});
    timers.removeTimer({this, &ChatScene::progressSchedPrivate});
    timers.removeTimer({this, &ChatScene::progressSchedGm});
}

void ChatScene::startScheduleWorld() {
    clearSchedule();
    framework::TimerManager::getInstance().addTimer(kPollMs, {this, &ChatScene::progressSchedWorld}, true);
    // The first request goes out now, so the player does not wait a whole kPollMs for it; the
    // guild and GM polls do the same.
    progressSchedWorld();
}

void ChatScene::startScheduleOrganiz() {
    clearSchedule();
    framework::TimerManager::getInstance().addTimer(kPollMs, {this, &ChatScene::progressSchedGuild}, true);
    progressSchedGuild();
}

void ChatScene::startScheduleGM() {
    clearSchedule();
    framework::TimerManager::getInstance().addTimer(kPollMs, {this, &ChatScene::progressSchedGm}, true);
    progressSchedGm();
}

void ChatScene::startSchedulePrivate() {
    clearSchedule();
    framework::TimerManager::getInstance().addTimer(kPollMs, {this, &ChatScene::progressSchedPrivate}, true);
    progressSchedPrivate();
}

void ChatScene::progressSchedWorld() {
    model::ChatNetTask::getInstance().requestWorldChatCycle();
}

void ChatScene::progressSchedGuild() {
    model::ChatNetTask::getInstance().requestOrganizChatCycle();
}

void ChatScene::progressSchedGm() {
    // The kind is read at each tick, so a new choice takes effect with the next request and the
    // timer need not be restarted.
    model::ChatNetTask::getInstance().requestGmChatCycle(_gmSelectType);
}

void ChatScene::progressSchedPrivate() {
    // The private area has no poll of its own.
}

// Moves the markers to the chosen picture and stores the kind; nothing is sent. For a picture at x
// 200 and 40 wide, left is 180: a marker 20 wide goes to 162 and a background 120 wide to 232. Any
// value other than Suggest is drawn as Bug but stored as given.
void ChatScene::chooseGmType(int type) {
    const bool suggest = type == static_cast<int>(ChatGMType::Suggest);
    const auto& chosen = suggest ? imgBgSuggest : imgBgBug;
    const float left = chosen->position().x - chosen->contentSize().width / 2;
    imgSelect->setPosition(left - imgSelect->contentSize().width / 2 - kKindGap, chosen->position().y);
    imgBgSelect->setPosition(left - kKindGap + imgBgSelect->contentSize().width / 2, chosen->position().y);
    labSuggest->setTextColor(suggest ? kKindChosen : kKindOther);
    labBug->setTextColor(suggest ? kKindOther : kKindChosen);
    _gmSelectType = type;
}

void ChatScene::onSend() {
    std::string text = _input->text();
    // The panel checks the VIP level only when a face is tapped, while a code can also be typed,
    // so VIP codes are taken out here. This works on a copy; the input keeps its text.
    if (model::CharacterDataProxy::getInstance().getVipLev() < 1) {
        for (const auto& code : framework::ChatCfg::ChatVipFaceSet()) {
            // Each search begins at the front again, because an erasure can join its two sides
            // into the same code: with a code "#ab", "#a#abb" becomes "#ab" and then nothing. The
            // codes must not be empty, as an empty one is found at 0 every time and the loop would
            // not end.
            for (auto at = text.find(code); at != std::string::npos; at = text.find(code))
                text.erase(at, code.size());
        }
    }
    // Also reached when the line held nothing but VIP codes; the input then stays as it was.
    if (text.empty()) return;
    auto& chat = model::ChatDataProxy::getInstance();
    auto own = chat.getOwnVo();
    // The player's own record can be null, in which case the line is still sent but the GM list
    // gets no row for it.
    if (own) {
        own->txt = text;
        own->time = framework::ServerTimerManager::getInstance().getCurTime();
        own->fightValue = model::CharacterManager::getInstance().getTeamData().getFC();
    }
    auto& task = model::ChatNetTask::getInstance();
    if (_area == area(ChatArea::WORLD)) {
        if (model::CharacterDataProxy::getInstance().getTeamLev() < kWorldChatLevel) {
            framework::ToastSink::getInstance().show(
                "Your team level has not yet reached 12, keep fighting to level up.");
        } else {
            // Kept before the request goes out, so that it is in place whenever onSayAccepted or
            // onServerError is called.
            _sentLine = text;
            task.requestWorldChat(text);
        }
    } else if (_area == area(ChatArea::ORGANIZ)) {
        _sentLine = text;
        task.requestOrganizChat(text);
    } else if (_area == area(ChatArea::GM)) {
        task.requestGmChat(_gmSelectType, "", text);
        // The GM list shows the player's line at once, followed by the automatic reply. World and
        // guild lines get no row here.
        if (own) ChatRenderMgr::pushChatItem(*listGm_, *own);
        ChatRenderMgr::pushGMAutoFbItem(*listGm_);
        // Remembered weakly for onGmRefused, so a row that has left the list by then is simply not
        // found.
        if (!listGm_->items().empty()) _lastAutoReply = listGm_->items().back();
    }
    _input->setText("");
    setFace(false);
}

void ChatScene::onFaceToggle() {
    setFace(!_faceOn);
}

// Works with the panel in either state, so onSend and close can call it without asking. The
// anchor's corner is converted on each showing, but addFacePanel uses it only the first time.
void ChatScene::setFace(bool on) {
    _faceOn = on;
    auto& render = ChatRenderMgr::getInstance();
    if (on) {
        const auto at = _layout->convertToNodeSpace(_faceAnchor->convertToWorldSpace({0, 0}));
        render.addFacePanel(*_layout, at.x, at.y);
        render.showFacePanel(*_layout);
        _imgStatus->loadTexture("chat_key.png");
    } else {
        render.hideFacePanel(*_layout);
        _imgStatus->loadTexture("chat_face.png");
    }
}

void ChatScene::onPushChatItem(const model::ChatCacheEntry& entry) {
    // Only GM entries that carry a record become rows here; lines of other areas reach their lists
    // through the queue and dripStep.
    if (entry.area != area(ChatArea::GM) || !entry.chatVo) return;
    ChatRenderMgr::pushChatItem(*listGm_, *entry.chatVo);
    hideNewsTip(area(ChatArea::GM));
}

void ChatScene::onDeleteTxt() {
    // Exactly one character goes, however many bytes it takes.
    const std::string& text = _input->text();
    // Counts characters, not bytes: "aé" has 2 in 3 bytes, so the head of 1 is "a". Cutting off a
    // byte would leave half a character behind. A face's code is shortened in the same way as
    // other text.
    const std::size_t characters = base::utf8::length(text);
    if (characters == 0) return;
    _input->setText(base::utf8::head(text, characters - 1));
}

void ChatScene::onInsertFace(const std::string& code) {
    // The code goes to the end of the text, wherever the player was typing.
    _input->setText(_input->text() + code);
}

// Nothing happens if no line is waiting, if the window is not on show, or if the input already
// holds text, so what the player has typed since is not overwritten. _sentLine stays set for
// onSayAccepted to compare with.
void ChatScene::onServerError() {
    // The line's request broke with the connection: the player sees it again in the input, while "Retry" sends
    // it again; it leaves the input once the server has taken it (onSayAccepted).
    if (_sentLine.empty() || parent() == nullptr || !_input->text().empty()) return;
    _input->setText(_sentLine);
}

void ChatScene::onSayAccepted() {
    // The input is emptied at the send; a line that came back into it after a broken connection goes now, as a
    // send would have taken it, unless the player has changed it meanwhile.
    if (!_sentLine.empty() && _input->text() == _sentLine) _input->setText("");
    // Cleared in either case: if "hi" came back and the player made it "hi there", that text
    // stays, but "hi" no longer counts as waiting.
    _sentLine.clear();
}

// Takes back the last automatic reply and leaves the player's own line. The index is looked up
// now, because rows removed from the front shift the others, and a negative one means the row is
// no longer in the list.
void ChatScene::onGmRefused() {
    const auto row = _lastAutoReply.lock();
    if (!row) return;
    const int at = listGm_->index(*row);
    if (at >= 0) listGm_->removeItem(at);
    listGm_->refreshView();
    _lastAutoReply.reset();
}

void ChatScene::checkRendChatList() {
    using namespace engine::action;
    // Stopped first, so repeated events leave one drip running and not several. It runs on the
    // world list but serves all the lists.
    _listWorld->stopActionsByTag(kDripTag);
    // Off the screen no drip starts, and the lines stay queued.
    if (parent() == nullptr) return;
    // The step comes before the delay, so the first line appears without a wait.
    auto drip = forever(sequence({call([this] { dripStep(); }), delay(kDripSeconds)}));
    drip->setTag(kDripTag);
    _listWorld->runAction(drip);
}

void ChatScene::dripStep() {
    auto& queue = model::ChatDataProxy::getInstance().getChatCacheList();
    // The drip ends itself on an empty queue; the next UPDATE_CHAT_LIST starts another.
    if (queue.empty()) {
        _listWorld->stopActionsByTag(kDripTag);
        return;
    }
    // A copy, since a reference into the queue would be invalid after pop_front.
    const auto entry = queue.front();
    queue.pop_front();
    const auto list = listOf(entry.area);
    // An entry without a record, or of an area without a list such as the private one, has already
    // left the queue and is dropped, so it cannot hold up those behind it.
    if (list && entry.chatVo) ChatRenderMgr::appendRow(*list, *entry.chatVo);
}

}  // namespace screens
