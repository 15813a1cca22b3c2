#pragma once
// What the guild war's two team lists share, the preparation window (GuildFightPerpare.h) and the attack window
// (GuildFightBattle.h): their rows (a team and an area's header), their background, the watch that keeps their
// list bound to what is in view, and the war's news dot that showing a list puts out.

#include <array>
#include <memory>
#include <string>

#include "engine/ui/Widget.h"
#include "framework/AdaptScrollView.h"
#include "model/guild/GuildVo.h"
#include "screens/guildwar/GuildWarRow.h"
#include "widgets/list/ScrollWatch.h"

namespace engine::ui {
class ImageView;
}

namespace widgets {
class HeadIcon;
}  // namespace widgets

namespace screens {

class GloryHeroIcon;

namespace guildwar {

// The tag of the watch of a team list.
inline constexpr int kTeamListWatchTag = 7320;

// The war's backdrop behind a team list, scaled to cover the screen; dropping it frees its texture.
void loadTeamListBackground(engine::ui::ImageView& background);
void dropTeamListBackground(engine::ui::ImageView& background);

// Puts out the HUD's news dot of the guild war.
void hideWarNewsDot();

// Restarts a list's watcher: every 0.1 s, when the content has moved since it last looked, the rows are bound
// to the records in view again.
template <class Refresh>
void watchTeamList(engine::Node& owner, framework::AdaptScrollView& list, Refresh refresh) {
    widgets::watchScroll(owner, kTeamListWatchTag, list, [&list, refresh](engine::Rect band) { refresh(band, list); });
}

}  // namespace guildwar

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

}  // namespace screens
