#pragma once
// The guild-war hall (Guild_View_FightScene): its middle shows the one phase view of the moment that the last
// entrance reply worked out, and around it the rules, the own guild's report of the last war, the spoils and the
// rankings. Built on its first opening and kept for the run; each opening asks for the war state afresh unless a
// war window reopens it with norefresh. Nothing recomputes the phase while it stays open.
//
// The eight phase views (GuildFightPhaseView) are built once each, kept, and on every showing entered and then
// updated; the views of a round hide themselves when there is no current round.

#include <memory>
#include <string>

#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"
#include "model/guild/GuildVo.h"
#include "screens/guildwar/GuildWarRow.h"

namespace screens {

class GuildFightScene : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GuildFightScene>(); }
    void init() override;
    void open() override;
    void close() override;
    void returnFun() override;
    void update();
    void showNewsTip(const std::string& key);
    void hideNewsTip(const std::string& key);
    static void tipsPointPlayAct(engine::Node& node);
    // Kept for the hall's timers, which it has none of: the countdowns are drawn when a view updates.
    void runTimer() {}
    void startSchedule() {}
    void clearSchedule() {}

    [[nodiscard]] engine::ui::Widget& panelView() const { return *panel_view; }

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Widget> panel_view;
    std::shared_ptr<engine::ui::ImageView> _background;
    std::shared_ptr<engine::ui::Button> btn_guild;
};

// One view of the war hall's middle, for one moment of the war.
class GuildFightPhaseView : public engine::ui::Widget {
public:
    // Loads the view's layout; once per run.
    virtual void create(const std::string& layout);
    virtual void enter() {}
    virtual void update() {}

protected:
    template <class T>
    std::shared_ptr<T> part(std::string_view name) const {
        return _layout->get<T>(name);
    }
    // A guild emblem standing on the layout's holder of that name.
    std::shared_ptr<widgets::GuildIcon> emblemAt(std::string_view holder);

    std::shared_ptr<engine::ui::Widget> _layout;
};

// The war has not opened for signup, or a round is under way without the own guild.
class GuildFightSignupBefore : public GuildFightPhaseView {
public:
    void create(const std::string& layout) override;
    void update() override;

private:
    std::shared_ptr<engine::ui::Label> lab_time;
    std::shared_ptr<engine::ui::Button> btn_info;
};

// Signup is open.
class GuildFightSignupIng : public GuildFightPhaseView {
public:
    void create(const std::string& layout) override;
    void update() override;

private:
    std::shared_ptr<engine::ui::Label> lab_guild_status, lab_signup_num, lab_left_time;
    std::shared_ptr<engine::ui::Button> btn_signup, btn_signup_list;
};

// A round is being prepared.
class GuildFightSignupAfter : public GuildFightPhaseView {
public:
    void create(const std::string& layout) override;
    void update() override;

private:
    std::shared_ptr<engine::ui::Label> lab_fight_session, lab_name, lab_empty1, lab_empty2, lab_cheer_num, lab_time;
    std::shared_ptr<engine::ui::Button> btn_cheer, btn_perpare, btn_fight_info;
    std::shared_ptr<widgets::GuildIcon> _emblem;
};

// The round's preparation is over; its battle has not begun.
class GuildFightBattleBefore : public GuildFightPhaseView {
public:
    void create(const std::string& layout) override;
    void update() override;

private:
    std::shared_ptr<engine::ui::Label> lab_fight_session, lab_name, lab_time;
    std::shared_ptr<engine::ui::Button> btn_perpare, btn_enemy_info, btn_fight_info;
    std::shared_ptr<widgets::GuildIcon> _emblem;
};

// The round's battle is on.
class GuildFightBattleIng : public GuildFightPhaseView {
public:
    void create(const std::string& layout) override;
    void enter() override;
    void update() override;

private:
    std::shared_ptr<engine::ui::Label> lab_session, lab_name1, lab_num1, lab_name2, lab_num2, lab_team_num1,
        lab_team_num2, lab_score1, lab_team_score2, lab_time;
    std::shared_ptr<engine::ui::Button> btn_fight, btn_myteam, btn_fight_info;
    std::shared_ptr<widgets::GuildIcon> _emblem1, _emblem2;
};

// A later round is being prepared, with the previous round's result.
class GuildFightBattleAfter : public GuildFightPhaseView {
public:
    void create(const std::string& layout) override;
    void update() override;

private:
    std::shared_ptr<engine::ui::Label> lab_name1, lab_num1, lab_name2, lab_num2, lab_last_session, lab_next_name,
        lab_time, lab_cheer_num;
    std::shared_ptr<engine::ui::ImageView> img_win;
    std::shared_ptr<engine::ui::Button> btn_cheer, btn_perpare, btn_info;
    std::shared_ptr<widgets::GuildIcon> _emblem1, _emblem2, _emblem3;
};

// The first part of the next signup, with the last war's final ranking.
class GuildFightBattleFinish : public GuildFightPhaseView {
public:
    void create(const std::string& layout) override;
    void update() override;
    [[nodiscard]] framework::AdaptScrollView& ranking() const { return *_ranking; }

private:
    void onRanking();

    std::shared_ptr<engine::ui::Label> lab_num, lab_signup;
    std::shared_ptr<engine::ui::Button> btn_signup, btn_info;
    std::shared_ptr<framework::AdaptScrollView> _ranking;
};

// The war is over and the next signup is about to open.
class GuildFightBattleFinishPerpare : public GuildFightPhaseView {
public:
    void create(const std::string& layout) override;
    void enter() override;
    void update() override;

private:
    std::shared_ptr<engine::ui::Label> lab_name1, lab_num1, lab_name2, lab_num2, lab_time;
    std::shared_ptr<engine::ui::ImageView> img_win;
    std::shared_ptr<engine::ui::Button> btn_fight_info;
    std::shared_ptr<widgets::GuildIcon> _emblem1, _emblem2;
};

// A guild of the finish view's final ranking.
class GuildFightBattleRankItem : public GuildWarRecordRow<GuildFightBattleRankItem, model::GuildFightCombatRankVo> {
public:
    static std::shared_ptr<GuildFightBattleRankItem> create();
    void update();
    void enter() {}

private:
    void build();

    std::shared_ptr<engine::ui::Label> lab_rank, lab_name, lab_lev, lab_win_perc, lab_win_num;
    std::shared_ptr<engine::ui::ImageView> img_bg;
};

}  // namespace screens
