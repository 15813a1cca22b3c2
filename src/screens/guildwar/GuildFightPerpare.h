#pragma once
// The guild war's team lists: the preparation window (Guild_View_FightPerpare), which lists the own teams (with
// their editing) or the opponent's, by area; the attack window (Guild_View_FightBattle), which lists the
// opponent's teams to attack with the round's countdown and the player's own cooldown; their rows (a team and an
// area's header); the team edit window (Guild_View_FightEdit) and the confirmation of the defence team
// (Guild_View_PerpareFinish). The two list windows are built once and kept; the edit and confirmation windows are
// rebuilt at each opening.

#include <array>
#include <memory>
#include <string>

#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"
#include "model/guild/GuildVo.h"
#include "screens/guildwar/GuildWarCommon.h"
#include "screens/guildwar/GuildWarRow.h"

namespace widgets {
class HeadIcon;
class HeroIcon;
}  // namespace widgets

namespace screens {

class GloryHeroIcon;

class GuildFightPerpare : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GuildFightPerpare>(); }
    void init() override;
    void open() override;
    void close() override;
    void returnFun() override;
    void update();
    [[nodiscard]] int viewType() const { return _viewType; }
    [[nodiscard]] framework::AdaptScrollView& list() const { return *_list; }

private:
    void onMyTeams();
    void onEnemies();
    void watch(bool enemies);
    void onTeamClosed();

    std::shared_ptr<engine::ui::Widget> _layout, panel_team;
    std::shared_ptr<engine::ui::ImageView> _background, img_title;
    std::shared_ptr<engine::ui::Label> lab_my_fc;
    std::shared_ptr<framework::AdaptScrollView> _list;
    std::array<std::shared_ptr<GloryHeroIcon>, 6> _heroes;
    int _viewType = 1;
    bool _listensTeam = false;
};

class GuildFightBattle : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GuildFightBattle>(); }
    void init() override;
    void open() override;
    void enter() override;
    void close() override;
    void returnFun() override;
    void update();
    // One tick of the 1000 ms timer: the round's countdown and the player's own cooldown, and the list asked for
    // again once that cooldown has run out here while the server still reports it.
    void tick();
    [[nodiscard]] framework::AdaptScrollView& list() const { return *_list; }

private:
    void onEnemies();
    // Draws the countdown and the cooldown; true when the player's cooldown has run out here.
    bool drawTimes();

    std::shared_ptr<engine::ui::Widget> _layout, panel_cold;
    std::shared_ptr<engine::ui::ImageView> _background;
    std::shared_ptr<engine::ui::Label> lab_left_time, lab_cold_time, lab_tips;
    std::shared_ptr<framework::AdaptScrollView> _list;
    bool _open = false;
};

// A team of a war list: an own team with its edit button, an opponent's team with its attack button, or an empty
// place of an area.
class GuildFightPlayerItem : public GuildWarRow {
public:
    static std::shared_ptr<GuildFightPlayerItem> create();
    void setData(const model::GuildFightRoleInfo& team);
    void update();
    [[nodiscard]] const std::string& key() const { return _key; }
    [[nodiscard]] const model::GuildFightRoleInfo& record() const { return playerVo; }
    // The status that the row reads ("In Battle", "Destroyed", "In cooldown"), or nothing.
    [[nodiscard]] std::string statusText() const;
    // The bonus in per cent that an attack on this team takes: that of the team's area, as the opponent's header
    // of the area shows it (the defender's inspiring; the own guild's would strengthen the enemy).
    [[nodiscard]] int attackBonus() const;
    [[nodiscard]] GloryHeroIcon& heroIcon(std::size_t i) const { return *_heroes.at(i); }
    [[nodiscard]] engine::ui::Button& fightButton() const { return *btn_fight; }
    [[nodiscard]] engine::ui::Button& settingButton() const { return *btn_setting; }

private:
    void build();
    void onFight();
    void onSetting();

    std::shared_ptr<engine::ui::Widget> panel_empty, panel_view, panel_edit, panel_fight;
    std::shared_ptr<engine::ui::Label> lab_area, lab_name, lab_lev, lab_fc, lab_status;
    std::shared_ptr<engine::ui::ImageView> img_lock;
    std::shared_ptr<engine::ui::Button> btn_setting, btn_fight;
    std::shared_ptr<widgets::HeadIcon> _head;
    std::array<std::shared_ptr<GloryHeroIcon>, 6> _heroes;
    model::GuildFightRoleInfo playerVo;
    std::string _key;
};

// The header of an area in a war list: its name, frame and bonus.
class GuildFightAreaTitle : public GuildWarRecordRow<GuildFightAreaTitle, model::GuildFightAreaTitleVo> {
public:
    static std::shared_ptr<GuildFightAreaTitle> create();
    void update();

private:
    void build();

    std::shared_ptr<engine::ui::ImageView> img_title, img_bg, img_add_bg;
    std::shared_ptr<engine::ui::DigitLabel> _atk, _def;
};

class GuildFightEditView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return guildwar::disposedWindow<GuildFightEditView>(); }
    void init() override;
    void open() override;

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::array<std::shared_ptr<widgets::HeroIcon>, 6> _heroes;
    std::string _id;
};

class GuildPerpareFinish : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return guildwar::disposedWindow<GuildPerpareFinish>(); }
    void init() override;
};

}  // namespace screens
