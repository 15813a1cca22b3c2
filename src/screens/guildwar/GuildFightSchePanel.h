/*
 * Declares a window that switches between two lists and the three kinds of row those lists use.
 * The window keeps one list and panel for each tab, with a flag for the raised one; the rows take
 * their record handling from GuildWarRecordRow and add their own create() and update().
 */
#pragma once
// The war's schedule and the all-server situation (Guild_View_FightSchePanel), with their rows: a round of the
// schedule, a round's title and a pairing of the situation. The window is built once and kept.

#include <memory>

#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"
#include "model/guild/GuildVo.h"
#include "screens/guildwar/GuildWarRow.h"

namespace screens {

class GuildFightSchePanel : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GuildFightSchePanel>(); }
    void init() override;
    void open() override;
    void close() override;
    void resetView();
    // Stops the refresh watches of both tabs, whichever is raised.
    void cleanAllRefresh();
    [[nodiscard]] bool onSchedule() const { return _scheduleTab; }

private:
    void select(bool schedule);
    void onScheduleList();
    void onSituationList();

    std::shared_ptr<engine::ui::Widget> _layout, panel_sche, panel_all;
    std::shared_ptr<engine::ui::Button> btn_sche, btn_all;
    std::shared_ptr<framework::AdaptScrollView> _sche, _all;
    // Must match the raised tab, because select() does nothing more when asked for the tab this
    // flag already names.
    bool _scheduleTab = true;
};

class GuildFightScheItem : public GuildWarRecordRow<GuildFightScheItem, model::GuildFightScheItemVo> {
public:
    static std::shared_ptr<GuildFightScheItem> create();
    void update();
    // Valid only on a row made by create(), which fetches the button.
    [[nodiscard]] engine::ui::Button& button() const { return *btn_click; }

private:
    void onClick();
    std::shared_ptr<engine::ui::Label> lab_txt1, lab_txt2, lab_txt3, lab_day_1, lab_time1;
    std::shared_ptr<engine::ui::ImageView> img_bg, img_arrow, img_win, img_line;
    std::shared_ptr<engine::ui::Button> btn_click;
    // Set by update() and read by onClick(): 0 nothing, 1 preparation, 2 preparation with the
    // enemy flag, 3 battle, 4 the own guild's report.
    int _action = 0;
};

class GuildFightSituationTitleItem
    : public GuildWarRecordRow<GuildFightSituationTitleItem, model::GuildFightSituationTitleItemVo> {
public:
    static std::shared_ptr<GuildFightSituationTitleItem> create();
    void update();
};

class GuildFightSituationItem : public GuildWarRecordRow<GuildFightSituationItem, model::GuildFightCombatRecordVo> {
public:
    static std::shared_ptr<GuildFightSituationItem> create();
    void update();

private:
    std::shared_ptr<widgets::GuildIcon> _emblem1, _emblem2;
};

}  // namespace screens
