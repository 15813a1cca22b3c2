#pragma once
// The chat window (Chat_View): the world, guild and GM areas on three tabs, each with its list of chat rows, an
// input line with the emoticon toggle and the send button. The shown area is polled every 8 s; lines that the
// replies queue in the chat model drip into the lists one every 0.15 s. Red dots mark the tabs whose areas hold
// unread lines. Built at the first opening and kept for the run, rows and listeners with it.

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/ChatCfg.h"
#include "framework/WindowBase.h"
#include "model/chat/ChatVo.h"

namespace screens {

class ChatScene : public framework::WindowBase {
public:
    static constexpr int kPollMs = 8000;
    static constexpr double kDripSeconds = 0.15;

    static std::shared_ptr<framework::WindowBase> create();
    // The window built last; nothing before the first opening.
    static std::shared_ptr<ChatScene> getInstance();

    void init() override;
    void open() override;
    void close() override;
    void extTouchPriority(int priority) override;

    // Sets the tab dots from the flags and selects the starting tab; an area given wins over the flags.
    void checkShowTips(std::optional<int> area = std::nullopt);
    void showNewsTip(int area);
    void hideNewsTip(int area);
    [[nodiscard]] bool hasTips() const;
    static void tipsPointPlayAct(engine::Node& dot);
    // Pulses every dot again; nothing calls it.
    void refreshNewsTipAct();

    void startScheduleWorld();
    void startScheduleOrganiz();
    void startScheduleGM();
    // Private chat is not offered: nothing starts it.
    void startSchedulePrivate();
    void clearSchedule();
    void progressSchedWorld();
    void progressSchedGuild();
    void progressSchedGm();
    void progressSchedPrivate();

    // Moves the receive queue into the lists, one entry every 0.15 s.
    void checkRendChatList();

    [[nodiscard]] int currentArea() const { return _area; }
    [[nodiscard]] int gmSelectType() const { return _gmSelectType; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ListView>& listWorld() const { return _listWorld; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ListView>& listOrganiz() const { return _listOrganiz; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ListView>& listGm() const { return listGm_; }
    [[nodiscard]] const std::shared_ptr<engine::ui::EditBox>& input() const { return _input; }
    [[nodiscard]] bool faceShown() const { return _faceOn; }

private:
    void bindTab(const std::shared_ptr<engine::ui::Button>& tab, int area);
    void onTab(int area);
    void onSend();
    void onFaceToggle();
    void setFace(bool on);
    void chooseGmType(int type);
    void onPushChatItem(const model::ChatCacheEntry& entry);
    void onDeleteTxt();
    void onInsertFace(const std::string& code);
    void onGmRefused();
    void onServerError();
    void onSayAccepted();
    void dripStep();
    void startPoll(int area);
    [[nodiscard]] std::shared_ptr<engine::ui::Button> tabOf(int area) const;
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> panelOf(int area) const;
    [[nodiscard]] std::shared_ptr<engine::ui::ListView> listOf(int area) const;
    void selectTab(int area, bool poll);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> _btnWorld, _btnOrganiz, _btnGm, btnClose, _btnSend, _btnFace;
    std::shared_ptr<engine::ui::Widget> _panelAll, _panelGuild, _panelGm, _faceAnchor;
    std::shared_ptr<engine::ui::ListView> _listWorld, _listOrganiz, listGm_;
    std::shared_ptr<engine::ui::ImageView> _imgStatus, imgBgSuggest, imgBgBug, imgSelect, imgBgSelect;
    std::shared_ptr<engine::ui::Label> labSuggest, labBug;
    std::shared_ptr<engine::ui::EditBox> _input;
    int _area = static_cast<int>(framework::ChatCfg::ChatArea::WORLD);
    std::shared_ptr<engine::ui::Button> _curTab;
    std::shared_ptr<engine::ui::Widget> _curPanel;
    bool _faceOn = false;
    int _gmSelectType = static_cast<int>(framework::ChatCfg::ChatGMType::Suggest);
    // The automatic reply row of the question last sent, taken back when the server refuses it.
    std::weak_ptr<engine::ui::Widget> _lastAutoReply;
    // The world or guild line sent last, until the server accepts it: a connection that breaks first takes it
    // with it, and it goes back into the emptied input rather than being lost.
    std::string _sentLine;
};

}  // namespace screens
