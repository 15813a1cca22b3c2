/*
 * Builds the rows of the war's team lists, one for a team and one for the heading of an area, and
 * holds helpers for the lists' background and the news dot. A team's row takes its data in
 * setData(), and update() then decides what the viewer may see and do from the side, the area, the
 * war's moment and the combat status. The tap handlers rely on that decision by checking which
 * panels are visible. The bonus shown in an area's heading is the same figure that a challenge
 * from a row passes on.
 */
#include "screens/guildwar/GuildFightTeamList.h"

#include <string>
#include <utility>

#include "base/Format.h"
#include "base/NameTable.h"
#include "common/battle/CombatEnums.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/DisplayUtil.h"
#include "framework/Notifier.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/core/AttrHelper.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/OrganizCfg.h"
#include "model/guild/OrganizHelper.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "model/team/TeamVO.h"
#include "screens/glory/GloryHeroIcon.h"
#include "screens/guild/GuildTemplates.h"
#include "screens/guildwar/GuildWarCommon.h"
#include "widgets/HeadIcon.h"

namespace screens {

namespace {

using guildwar::warScene;
using guildwar::warStore;
using guildwar::warWindows;

namespace M = model::GuildFightMoment;
namespace S = model::GuildFightCombatStatus;
using model::GuildFightArea;

// Loading and removing both use this path; they have to agree for the cached picture to be found
// again.
constexpr char kBackground[] = "ui/organiz/member/fight/guild_fight_bg.jpg";
constexpr float kRowHeroScale = 0.5F;

// A hero's current and most hit points; a missing value counts 0.
std::pair<double, double> hitPoints(const model::HeroInfo& hero) {
    // The current value comes first and the maximum second. The bars in update() unpack them in
    // this order.
    return {hero.getAttr(model::AttrHelper::hp_cur).value_or(0), hero.getAttr(model::AttrHelper::hp).value_or(0)};
}

}  // namespace

namespace guildwar {

// Enlarges the picture by the ratio of the two display scales: 1.5 against 1.2 gives 1.25, and
// equal scales leave it at 1.
void loadTeamListBackground(engine::ui::ImageView& background) {
    background.loadTexture(kBackground);
    const auto& display = framework::DisplayUtil::getInstance();
    background.setScale(display.max_scale / display.min_scale);
}

// Takes the picture out of the texture cache as well, so loadTeamListBackground() has to run again
// before the background is next shown.
void dropTeamListBackground(engine::ui::ImageView& background) {
    background.loadTexture("");
    engine::Director::getInstance().textures().remove(kBackground);
}

void hideWarNewsDot() {
    // Cleared before the message goes out, so that a listener looking at the store already finds
    // 0.
    warStore().short_fight_news = 0;
    framework::Notifier::getInstance().dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP,
                                                   std::string(model::NewTipsEnum::mainui_guild_fight));
}

}  // namespace guildwar

// --- a team's row --------------------------------------------------------------------------------------------------

std::shared_ptr<GuildFightPlayerItem> GuildFightPlayerItem::create() {
    auto row = std::make_shared<GuildFightPlayerItem>();
    row->build();
    return row;
}

// Fetches the widgets and adds the parts the template lacks: the head and one icon for each hero
// slot. They are created once and filled anew by each update().
void GuildFightPlayerItem::build() {
    GuildWarRow::build(*GuildTemplates::getInstance().getWidgetFightEnemyItem(), {860, 90});
    panel_empty = _content->get<engine::ui::Widget>("panel_empty");
    panel_view = _content->get<engine::ui::Widget>("panel_view");
    panel_edit = _content->get<engine::ui::Widget>("panel_edit");
    panel_fight = _content->get<engine::ui::Widget>("panel_fight");
    lab_area = _content->get<engine::ui::Label>("lab_area");
    lab_name = _content->get<engine::ui::Label>("lab_name");
    lab_lev = _content->get<engine::ui::Label>("lab_lev");
    lab_fc = _content->get<engine::ui::Label>("lab_fc");
    lab_status = _content->get<engine::ui::Label>("lab_status");
    img_lock = _content->get<engine::ui::ImageView>("img_lock");
    btn_setting = _content->get<engine::ui::Button>("btn_setting");
    btn_fight = _content->get<engine::ui::Button>("btn_fight");
    _head = widgets::HeadIcon::create();
    _head->setScale(0.62F);
    auto holder = _content->get<engine::ui::Widget>("icon_head");
    // The middle of the holder, so the head stays centred if the holder's size changes.
    _head->setPosition(holder->contentSize().width / 2, holder->contentSize().height / 2);
    holder->addChildWidget(_head);
    auto heroes = _content->get<engine::ui::Widget>("panel_heroes");
    for (std::size_t i = 0; i < _heroes.size(); ++i) {
        _heroes[i] = GloryHeroIcon::create();
        _heroes[i]->setScale(kRowHeroScale);
        // Slots stand 62 apart: the first at 32, the second at 94, the third at 156.
        _heroes[i]->setPosition(32 + 62 * static_cast<float>(i), heroes->contentSize().height / 2);
        heroes->addChildWidget(_heroes[i]);
    }
    btn_setting->onTap({this, &GuildFightPlayerItem::onSetting});
    btn_fight->onTap({this, &GuildFightPlayerItem::onFight});
}

void GuildFightPlayerItem::setData(const model::GuildFightRoleInfo& team) {
    playerVo = team;
    update();
}

void GuildFightPlayerItem::update() {
    const auto& team = playerVo;
    // Taken before the early return below; onSetting() passes it on as the id of the team to edit.
    _key = team.role_id.getKeyIdx();
    // A holder stands for a place without a team. Just the area's name is shown, and the rest of
    // the row is left alone because the team's panel is hidden.
    if (model::GuildFightData::isHolder(team)) {
        panel_empty->setVisible(true);
        panel_view->setVisible(false);
        const int area = team.guild_fight_area;
        lab_area->setText(std::string(base::nameAt(model::GuildFightAreaHolder, area)));
        return;
    }
    panel_empty->setVisible(false);
    panel_view->setVisible(true);
    // An opponent's team in the Protect area is kept secret: name, level and fight capacity turn
    // into question marks, the face into the default one and the heroes into mystery icons. Own
    // teams in that area are shown in full.
    const bool hidden = team.flag == model::GuildFightTeamStatus::EnemyTeam &&
                        team.guild_fight_area == static_cast<int>(GuildFightArea::Protect);
    lab_name->setText(hidden ? "????????" : team.role_name);
    lab_lev->setText(hidden ? "????????" : "Lv." + std::to_string(team.team_lev));
    lab_fc->setText(hidden ? "????????" : std::to_string(team.fight_capacity));
    if (hidden)
        _head->setDefaultFace();
    else
        _head->setFaceId(team.face_id, team.sex);
    const int moment = warScene().curMoment;
    // A team of the own side can be edited but not fought. Editing is for the master or a deputy,
    // and is closed just before and during a battle.
    if (team.flag != model::GuildFightTeamStatus::EnemyTeam) {
        const int post = model::CharacterManager::getInstance().getGuildData().getPost();
        const bool officer = post == model::ClazzType::Master || post == model::ClazzType::Deputy;
        const bool editable = officer && moment != M::BattleIng && moment != M::BattleBefore;
        panel_edit->setVisible(editable);
        panel_fight->setVisible(false);
        btn_fight->setVisible(false);
        btn_fight->setEnabled(false);
        btn_setting->setEnabled(editable);
        // The lock mark is left out during the battle, even for a locked team.
        img_lock->setVisible(moment != M::BattleIng && team.guild_fight_islock == 1);
    } else {
        panel_edit->setVisible(false);
        // The fight panel belongs to the Combat area view; in other views an opponent's row offers
        // nothing to tap.
        panel_fight->setVisible(warScene().showMorrorArea == model::GuildFightMorror::Combat);
        btn_setting->setEnabled(false);
        // The button starts hidden and the status label visible. Only the Normal status swaps
        // them, so the other statuses need just a text.
        btn_fight->setVisible(false);
        btn_fight->setEnabled(false);
        lab_status->setVisible(true);
        const int status = team.guild_fight_combat_status;
        if (status == S::Normal) {
            btn_fight->setVisible(true);
            btn_fight->setEnabled(true);
            lab_status->setVisible(false);
        } else if (status == S::Fighting) {
            lab_status->setText("In Battle");
        } else if (status == S::Dead) {
            lab_status->setText("Destroyed");
        } else if (status == S::Cold) {
            lab_status->setText("In cooldown");
        }
        // The viewer's own cooldown overrides the target's state. If the target is Fighting and
        // the own team is Cold, "In Battle" becomes "In cooldown", and a Normal target loses its
        // button. Dead or Cold targets keep their own text, and without an own team nothing is
        // overridden.
        const auto* mine = model::OrganizHelper::getCurFightRoleInfo();
        if ((status == S::Normal || status == S::Fighting) && mine != nullptr &&
            mine->guild_fight_combat_status == S::Cold) {
            btn_fight->setVisible(false);
            btn_fight->setEnabled(false);
            lab_status->setVisible(true);
            lab_status->setText("In cooldown");
        }
    }
    // The heroes' bars: an opponent's always, the own ones in battle; a hit-point maximum of 0 shows an empty bar.
    const bool bars = team.flag == model::GuildFightTeamStatus::EnemyTeam || moment == M::BattleIng;
    // Runs over the icons and not over the heroes. With 3 heroes the icons from index 3 on are
    // emptied, so none is left from an earlier team, and heroes beyond the last icon are not
    // shown.
    for (std::size_t i = 0; i < _heroes.size(); ++i) {
        auto& icon = *_heroes[i];
        if (i >= team.heros.size()) {
            icon.setOtherHeroInfo(nullptr);
            icon.setHp(1, 1);
            icon.setHpVisible(false);
            continue;
        }
        icon.setOtherHeroInfo(&team.heros[i], team.sex);
        icon.setMystery(hidden);
        if (bars) {
            const auto [now, most] = hitPoints(team.heros[i]);
            // The maximum passed on is never 0: 500 of 0 is sent as 0 of 1.
            icon.setHp(most > 0 ? now : 0, most > 0 ? most : 1);
            icon.setHpVisible(true);
        } else {
            icon.setHp(1, 1);
            icon.setHpVisible(false);
        }
    }
}

// Gives the addition from the area's heading, for the Defense and Power areas alone. Other areas
// give 0, and so does an area the store has no entry for. onFight() hands the result to the team
// window.
int GuildFightPlayerItem::attackBonus() const {
    const int area = playerVo.guild_fight_area;
    if (area != static_cast<int>(GuildFightArea::Defense) && area != static_cast<int>(GuildFightArea::Power)) return 0;
    const auto* title = warStore().getFightEnemyAreaVoById(area);
    return title != nullptr ? title->addition : 0;
}

std::string GuildFightPlayerItem::statusText() const {
    // The label keeps its last text while hidden, so both the panel and the label must be visible
    // before the text counts.
    return panel_fight->isVisible() && lab_status->isVisible() ? lab_status->text() : std::string();
}

void GuildFightPlayerItem::onSetting() {
    // The visible edit panel stands for the rank and moment checks made in update(). On top of
    // that, the setting opens only from the Perpare view.
    if (!panel_edit->isVisible() || warScene().showMorrorArea != model::GuildFightMorror::Perpare) return;
    warWindows().open(CmdName::Guild_View_FightEdit, {.id = _key});
}

// Goes through its conditions in order: the fight panel must be visible, the attacking team must
// have someone alive, and the view must be Combat. Only a dead team gets a message; the other
// cases end silently.
void GuildFightPlayerItem::onFight() {
    if (!panel_fight->isVisible()) return;
    auto& team = model::TeamManager::getInstance();
    if (team.isDeadAllWithTeamType(model::TeamType::Guild_atk)) {
        framework::ToastSink::getInstance().show("Your team is dead, can't continue the challenge");
        return;
    }
    if (warScene().showMorrorArea != model::GuildFightMorror::Combat) return;
    const int area = playerVo.guild_fight_area;
    const int bonus = attackBonus();
    // Opens the team window for the attack, with the opponent's role, its area and the area's
    // bonus, so the fight knows whom it is against.
    warWindows().open(CmdName::Team_View, {.team_type = static_cast<int>(model::TeamType::Guild_atk),
                                           .id = model::BattleIDType::GUILD_FIGHT,
                                           .subId = 1,
                                           .roleId = playerVo.role_id,
                                           .fightArea = area,
                                           .cheerPerc = bonus,
                                           .notips = 1});
}

// --- an area's header ----------------------------------------------------------------------------------------------

std::shared_ptr<GuildFightAreaTitle> GuildFightAreaTitle::create() {
    auto row = std::make_shared<GuildFightAreaTitle>();
    row->build();
    return row;
}

void GuildFightAreaTitle::build() {
    GuildWarRow::build(*GuildTemplates::getInstance().getWidgetFightAreaItem(), {863, 80});
    img_title = _content->get<engine::ui::ImageView>("img_title");
    img_bg = _content->get<engine::ui::ImageView>("img_bg");
    img_add_bg = _content->get<engine::ui::ImageView>("img_add_bg");
    _atk = engine::ui::DigitLabel::create("0", "ui/digit/guild_fight_atk_num.png", {24, 31}, U'0');
    _def = engine::ui::DigitLabel::create("0", "ui/digit/guild_fight_def_num.png", {24, 31}, U'0');
    // Both numbers share one place beside the bonus picture. This works because update() shows at
    // most one of them.
    for (const auto& digits : {_atk, _def}) {
        digits->setPosition(img_add_bg->position().x + 80, img_add_bg->position().y);
        _content->addChildWidget(digits);
    }
}

void GuildFightAreaTitle::update() {
    const int area = _record.t;
    // The area's number is part of the file name: area 2 loads "i18n_guild_fight_area2.png".
    img_title->loadTexture(base::formatText("i18n_guild_fight_area%d.png", area));
    _atk->setVisible(area == static_cast<int>(GuildFightArea::Power));
    _def->setVisible(area == static_cast<int>(GuildFightArea::Defense));
    img_add_bg->setVisible(area == static_cast<int>(GuildFightArea::Power) ||
                           area == static_cast<int>(GuildFightArea::Defense));
    // Indexed by area, and the numbers in the names do not follow the index: area 1 takes
    // "bg_light_5.png".
    const char* frames[] = {"bg_light_1.png", "bg_light_5.png", "bg_light_3.png", "bg_light_4.png"};
    // An area outside 0 to 3 would read past the array, so the background then stays as it is.
    if (area >= 0 && area <= 3) img_bg->loadTexture(frames[area]);
    // Power shows its addition in the attack digits and Defense in the defence digits. Other areas
    // have the bonus picture and both numbers hidden, so nothing needs to be written for them.
    if (area == static_cast<int>(GuildFightArea::Power)) {
        img_add_bg->loadTexture("i18n_guild_fight_area_atk.png");
        _atk->setString(std::to_string(_record.addition));
    } else if (area == static_cast<int>(GuildFightArea::Defense)) {
        img_add_bg->loadTexture("i18n_guild_fight_area_def.png");
        _def->setString(std::to_string(_record.addition));
    }
}

}  // namespace screens
