/*
 * Declares windows that switch between or list guild war records, and the row types that show one
 * record each. The windows build their widgets in init, take their content up in open and let go
 * in close or dispose; which tab is showing is a plain member of the window. Each row type hands
 * its own type and its record type to GuildWarRecordRow and adds a create and an update. Rows with
 * something to tap expose the button by reference, so the code that owns the list decides what a
 * tap does.
 */
#pragma once
// The guild war's windows of record: the schedule and the all-server situation (Guild_View_FightSchePanel), a
// guild's battle report (Guild_View_FightScorePanel), the spoils with the members' scores and the allotment log
// (Guild_View_GloryPanel) with the choice of a member for a spoil (Guild_View_GloryAllotPanel), and the rankings
// (Guild_View_RankView); with their rows. The schedule is built once and kept; the others at each opening.

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildVo.h"
#include "model/reward/RewardKeys.h"
#include "screens/guildwar/GuildWarRow.h"

namespace engine::ui {
// Forward declarations are enough here because the header holds these types only through
// shared_ptr and references. A source file that creates one or calls a method on it must include
// the full header itself.
class Button;
class ImageView;
class Label;
class ListView;
}  // namespace engine::ui
namespace framework {
class AdaptScrollView;
}
namespace widgets {
class GuildIcon;
class ItemIcon;
}  // namespace widgets

namespace screens {

// Unlike the other windows' create, this one leaves is_dispose untouched, so one object serves
// many openings and its members carry over from one to the next. Anything that must start afresh
// has to be reset explicitly.
class GuildFightSchePanel : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GuildFightSchePanel>(); }
    void init() override;
    void open() override;
    void close() override;
    void resetView();
    void cleanAllRefresh();
    // True before any tab has been chosen, since _scheduleTab starts as true; false means the
    // situation list is the one showing.
    [[nodiscard]] bool onSchedule() const { return _scheduleTab; }

private:
    void select(bool schedule);
    void onScheduleList();
    void onSituationList();

    std::shared_ptr<engine::ui::Widget> _layout, panel_sche, panel_all;
    std::shared_ptr<engine::ui::Button> btn_sche, btn_all;
    std::shared_ptr<framework::AdaptScrollView> _sche, _all;
    bool _scheduleTab = true;
};

// The widgets of a schedule row are kept as members, so update() can run again on the same row
// when its record changes.
class GuildFightScheItem : public GuildWarRecordRow<GuildFightScheItem, model::GuildFightScheItemVo> {
public:
    static std::shared_ptr<GuildFightScheItem> create();
    void update();
    // Dereferences the pointer without a check, so it may be called only once btn_click has been
    // set. The reference is good for as long as the row keeps that button.
    [[nodiscard]] engine::ui::Button& button() const { return *btn_click; }

private:
    void onClick();
    std::shared_ptr<engine::ui::Label> lab_txt1, lab_txt2, lab_txt3, lab_day_1, lab_time1;
    std::shared_ptr<engine::ui::ImageView> img_bg, img_arrow, img_win, img_line;
    std::shared_ptr<engine::ui::Button> btn_click;
    // Starts at 0. onClick takes no arguments, so whatever a tap depends on must already be stored
    // in the row by then.
    int _action = 0;
};

class GuildFightSituationTitleItem
    : public GuildWarRecordRow<GuildFightSituationTitleItem, model::GuildFightSituationTitleItemVo> {
public:
    static std::shared_ptr<GuildFightSituationTitleItem> create();
    void update();
};

// Shows the same record type as GuildFightScoreItem, so a change to GuildFightCombatRecordVo
// touches both rows. The two emblems are held by shared pointer and live at least as long as the
// row.
class GuildFightSituationItem : public GuildWarRecordRow<GuildFightSituationItem, model::GuildFightCombatRecordVo> {
public:
    static std::shared_ptr<GuildFightSituationItem> create();
    void update();

private:
    std::shared_ptr<widgets::GuildIcon> _emblem1, _emblem2;
};

class GuildFightScorePanel : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() {
        auto view = std::make_shared<GuildFightScorePanel>();
        // Set before the pointer is handed out, so whoever receives the window already finds it
        // marked for disposal. A new object also means that its members begin at their defaults at
        // each opening.
        view->is_dispose = true;
        return view;
    }
    void init() override;
    void open() override;
    void close() override;
    void update();

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ListView> list_score;
    // Held by value, so the parameters last as long as the window and update(), which takes none,
    // can be called again without them being passed in.
    model::GuildFightScoreParams _params;
};

class GuildFightScoreItem : public GuildWarRecordRow<GuildFightScoreItem, model::GuildFightCombatRecordVo> {
public:
    static std::shared_ptr<GuildFightScoreItem> create();
    void update();

private:
    std::shared_ptr<widgets::GuildIcon> _emblem1, _emblem2;
};

// Three tabs stand side by side here: a button, a panel and a scroll view each for the scores, the
// gifts and the log. A further tab needs one of each and a number for select.
class GuildFightGloryPanel : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() {
        auto view = std::make_shared<GuildFightGloryPanel>();
        view->is_dispose = true;
        return view;
    }
    void init() override;
    void open() override;
    void close() override;
    void dispose() override;
    // Read-only from outside: no setter is offered, so the index changes only within the window.
    // It starts at 1, as _tab does, not at 0.
    [[nodiscard]] int selectAllotIdx() const { return _selectAllotIdx; }

private:
    void select(int tab);
    void onScores();
    void onGifts();
    void onLog();
    void showWay();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> btn_rank, btn_gift, btn_log;
    std::shared_ptr<engine::ui::Widget> panel_rank, panel_gift, panel_log;
    std::shared_ptr<engine::ui::Label> lab_content, lab_tips;
    std::shared_ptr<framework::AdaptScrollView> _scores, _gifts, _log;
    int _tab = 1;
    int _selectAllotIdx = 1;
};

class GuildFightGloryAllotPanel : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() {
        auto view = std::make_shared<GuildFightGloryAllotPanel>();
        view->is_dispose = true;
        return view;
    }
    void init() override;
    void open() override;
    void close() override;
    void dispose() override;

private:
    void onList();
    // The key arrives with the call because the window has no field for a chosen member. It is a
    // reference to the caller's string, so copy it before passing it to anything that runs after
    // this method returns.
    void onConfirm(const std::string& roleKey);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<framework::AdaptScrollView> _members;
    int _id = 0;
};

// A member's war score: in the score tab, or as a choice for a spoil ("Allocate").
class GuildGloryRankItem : public GuildWarRecordRow<GuildGloryRankItem, model::GuildFightGloryMemberVo> {
public:
    static std::shared_ptr<GuildGloryRankItem> create();
    void update();

protected:
    std::shared_ptr<engine::ui::Button> btn_check;
};

// The row template beneath was given GuildGloryRankItem as its type, not this class. That is why
// create, update and setData are declared again here: a call made on this type finds these first,
// while a call through a reference to the parent finds the parent's unless the function is
// virtual.
class GuildGloryAllotItem : public GuildGloryRankItem {
public:
    static std::shared_ptr<GuildGloryAllotItem> create();
    void update();
    void setData(const model::GuildFightGloryMemberVo& score);
    [[nodiscard]] engine::ui::Button& button() const { return *btn_check; }
};

class GuildGloryGiftItem : public GuildWarRecordRow<GuildGloryGiftItem, model::GuildFightGloryGiftVo> {
public:
    static std::shared_ptr<GuildGloryGiftItem> create();
    void update();
    [[nodiscard]] engine::ui::Button& sendButton() const { return *btn_send; }
    // Returns the shared pointer rather than a reference to the icon, so a caller can copy it and
    // keep the icon alive beyond the row.
    [[nodiscard]] const std::shared_ptr<widgets::ItemIcon>& icon() const { return _icon; }

private:
    std::shared_ptr<widgets::ItemIcon> _icon;
    std::shared_ptr<engine::ui::Button> btn_send;
};

class GuildGloryLogItem : public GuildWarRecordRow<GuildGloryLogItem, model::GuildFightLogItemVo> {
public:
    static std::shared_ptr<GuildGloryLogItem> create();
    void update();
};

// Titles and entries of the log are separate row types with separate records, so the fields of one
// can change without touching the other.
class GuildGloryLogTitleItem : public GuildWarRecordRow<GuildGloryLogTitleItem, model::GuildFightLogTitleItemVo> {
public:
    static std::shared_ptr<GuildGloryLogTitleItem> create();
    void update();
};

// Declares no close of its own, so closing runs the base class's version, and cleanup particular
// to this window belongs in dispose.
class GuildFightRankView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() {
        auto view = std::make_shared<GuildFightRankView>();
        view->is_dispose = true;
        return view;
    }
    void init() override;
    void open() override;
    void dispose() override;

private:
    void select(bool world);
    void onWorld();
    void onSeason();

    std::shared_ptr<engine::ui::Widget> _layout, panel_rank_all, panel_rank_cur;
    std::shared_ptr<engine::ui::Button> btn_rank_all, btn_rank_cur;
    std::shared_ptr<framework::AdaptScrollView> _world, _season;
    // One flag is enough for two lists: true stands for the world ranking, which is also the
    // starting value, false for the season's.
    bool _worldTab = true;
};

class GuildRankPowerItem : public GuildWarRecordRow<GuildRankPowerItem, model::GuildFightPowerRankVo> {
public:
    static std::shared_ptr<GuildRankPowerItem> create();
    void update();

private:
    std::shared_ptr<widgets::GuildIcon> _emblem;
};

// The prize is returned by value in an optional, so the caller owns the copy and must test that it
// holds something before reading it.
class GuildRankCurItem : public GuildWarRecordRow<GuildRankCurItem, model::GuildFightCurRankVo> {
public:
    static std::shared_ptr<GuildRankCurItem> create();
    void update();
    // What the prize window of the row's place shows; nothing for a place without rewards, which opens none.
    [[nodiscard]] std::optional<model::RewardGuildGiftParams> prize() const;
};

}  // namespace screens
