/*
 * Shows the guild skills in two windows: one where the player learns a skill with his own
 * contributions, and one where the guild's level of a skill is raised from its funds. Both compare
 * a level held with the configuration's row for the next level, and take text, cost and
 * guild-level requirement from those rows. In the scene, a tap on a list icon sets the selected
 * skill and redraws the panel, while a notification redraws panel and list together. The cost
 * found while drawing is kept and checked at the tap, so drawing has to come before learning or
 * raising.
 */
#include "screens/guild/GuildSkillScene.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ScrollView.h"
#include "framework/Alert.h"
#include "framework/ComResMgr.h"
#include "framework/HelperText.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildLocalReader.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizEvent.h"
#include "model/guild/OrganizHelper.h"
#include "model/item/ItemHelper.h"
#include "model/role/CharacterManager.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guild/GuildRows.h"
#include "widgets/GuildSkillIcon.h"

namespace screens {

namespace {

constexpr char kSkillSceneLayout[] = "ui/organiz/member/dialog/GuildSkillScene.ExportJson";
constexpr char kSkillGuildLayout[] = "ui/organiz/member/dialog/GuildSkillGuild.ExportJson";

std::shared_ptr<widgets::GuildSkillIcon> skillIconIn(engine::ui::Widget& place) {
    auto icon = widgets::GuildSkillIcon::create();
    icon->setPosition(place.contentSize().width / 2, place.contentSize().height / 2);
    place.addChildWidget(icon);
    return icon;
}

void showTouch(engine::ui::Widget& widget, bool on) {
    widget.setVisible(on);
    widget.setTouchEnabled(on);
}

// A skill without a record has not been learned, which counts as level 0.
int levelOf(const model::GuildSkillVo* record) {
    return record != nullptr ? record->lev : 0;
}

}  // namespace

void GuildSkillScene::init() {
    model::GuildLocalReader::getInstance().loadInProxy();
    GuildRenderMgr::getInstance();
    auto& res = framework::ComResMgr::getInstance();
    res.loadResByName("ui/organiz/guild_skill.plist", "ui/organiz/guild_skill.pvr.ccz");
    res.loadResByName("ui/organiz/member/guild.plist", "ui/organiz/member/guild.pvr.ccz");
    _layout = engine::ui::loadLayout(kSkillSceneLayout);
    createUiLayer().addWidget(_layout);
    _scroll = _layout->get<engine::ui::Widget>("scrol_view");
    panel_skill = _layout->get<engine::ui::Widget>("panel_skill");
    panel_learn = _layout->get<engine::ui::Widget>("panel_learn");
    p_2 = _layout->get<engine::ui::Widget>("p_2");
    lab_name = _layout->get<engine::ui::Label>("lab_name");
    lab_nowskill = _layout->get<engine::ui::Label>("lab_nowskill");
    lab_nextskill = _layout->get<engine::ui::Label>("lab_nextskill");
    lab_skill_lev = _layout->get<engine::ui::Label>("lab_skill_lev");
    lab_levtip = _layout->get<engine::ui::Label>("lab_levtip");
    lab_forbid = _layout->get<engine::ui::Label>("lab_forbid");
    // The text comes from the layout and is broken into lines once here; afterwards update() only
    // shows or hides the label.
    lab_forbid->setText(framework::Helper::insertnl(lab_forbid->text(), 4));
    lab_cost = _layout->get<engine::ui::Label>("lab_cost");
    lab_donate = _layout->get<engine::ui::Label>("lab_donate");
    btn_learn = _layout->get<engine::ui::Button>("btn_learn");
    btn_learn->onTap(this, &GuildSkillScene::onLearn);
    btn_setting = _layout->get<engine::ui::Button>("btn_setting");
    // The skill is read at the tap through the captured scene, so the window opens for whichever
    // skill is selected by then.
    btn_setting->onTap({*this, "guild", [this] {
                            framework::WindowCtrl::getInstance().open(CmdName::Guild_View_Skill_Guild,
                                                                      {.skill_id = _selected}, false);
                        }});
    _now = skillIconIn(*_layout->get<engine::ui::Widget>("p_1"));
    _next = skillIconIn(*_layout->get<engine::ui::Widget>("p_next"));
    auto& notifier = framework::Notifier::getInstance();
    // Registered once in init() and not in open(), so that reopening the scene does not register
    // the handlers again.
    notifier.regist(OrganizEvent::MSG_UPDATE_SKILL_SCENE, {this, &GuildSkillScene::onScene});
    notifier.regist(OrganizEvent::MSG_UPDATE_NEW_TIPS_SKILL_SHOW, {this, &GuildSkillScene::showNewsTip});
    notifier.regist(OrganizEvent::MSG_UPDATE_NEW_TIPS_SKILL_HIDE, {this, &GuildSkillScene::hideNewsTip});
}

void GuildSkillScene::open() {
    // Only the guild's master gets the button to the window that raises the guild's level of a
    // skill. This is decided at each opening, so a change of post shows at the next one.
    showTouch(*btn_setting, model::OrganizHelper::isMaster(model::OrganizHelper::getCurPlayerVo()));
    onScene();
}

// Serves both the opening and the update notification. The selection is left alone, so the player
// stays on his skill when new data arrives.
void GuildSkillScene::onScene() {
    update();
    GuildRenderMgr::getInstance().renderSkillList(*_scroll, [this](int id) { select(id); });
}

void GuildSkillScene::select(int skillId) {
    // A second tap on the same skill has nothing to redraw; fresh data reaches the panel through
    // onScene(), which calls update() directly.
    if (skillId == _selected) return;
    _selected = skillId;
    update();
}

// First puts the widgets switched below back to the learnable state, then lets the branches take
// away what does not apply. Without that reset, a skill shown as locked or maxed out would leave
// its hidden parts hidden for the next one. The player's record decides between the two main
// branches, and the guild's record decides within each whether the skill is locked.
void GuildSkillScene::update() {
    auto& store = model::GuildDataProxy::getInstance();
    auto& role = model::CharacterManager::getInstance();
    _next->setVisible(true);
    p_2->setVisible(false);
    panel_skill->setVisible(true);
    panel_learn->setVisible(true);
    lab_levtip->setVisible(false);
    lab_forbid->setVisible(false);
    btn_learn->setTouchEnabled(true);
    btn_learn->setVisible(true);
    // Cleared before the branches, so that the cost of the skill shown before cannot carry over.
    _learnCost = 0;
    const auto* mine = store.getMeSkillVoById(_selected);
    const auto* guild = store.getGuildSkillVoById(_selected);
    const int have = levelOf(mine);
    _now->setId(_selected);
    _now->setLev(have);
    const auto noLearning = [this] {
        panel_learn->setVisible(false);
        btn_learn->setTouchEnabled(false);
        btn_learn->setVisible(false);
    };
    // Puts p_2 in place of the next icon and overwrites the next level's text, so it has to run
    // after showNext().
    const auto maxedOut = [&] {
        _next->setVisible(false);
        p_2->setVisible(true);
        lab_nextskill->setText("Level is maxed out");
        noLearning();
    };
    // Used when the guild does not have the skill. Yellow means that the guild's level already
    // suffices, red that it does not: with a need of 5, guild level 5 gives yellow and 4 gives
    // red. Without a configuration row the need counts as 0.
    const auto locked = [&](const model::GuildSkillVo* row) {
        const int need = row != nullptr ? row->guild_lev : 0;
        lab_levtip->setText(base::formatText("Unlocks at Guild Lv.%d", need));
        lab_levtip->setVisible(true);
        lab_levtip->setTextColor(role.getGuildData().getLev() >= need ? model::ItemHelper::colors::yellow
                                                                      : model::ItemHelper::colors::red);
        panel_skill->setVisible(false);
        noLearning();
        lab_forbid->setVisible(true);
        _next->setVisible(false);
    };
    if (mine != nullptr) {
        const auto* current = store.getSkillDescVoById(_selected, have);
        // Null when the configuration has no further level, which is how the top level is
        // recognised.
        const auto* next = store.getSkillDescVoById(_selected, have + 1);
        if (current == nullptr) {
            // A level that the configuration does not hold shows as the skill's top level, with nothing to learn.
            const auto& levels = store.getSkillDescVoList();
            const auto it = levels.find(_selected);
            // The last entry is the highest level: with levels 1 to 10 configured, a player at 12
            // is shown the name and text of 10.
            current = it != levels.end() && !it->second.empty() ? &it->second.rbegin()->second : nullptr;
            next = nullptr;
        }
        lab_name->setText(current != nullptr ? current->name : std::string());
        lab_nowskill->setText(current != nullptr ? current->desc : std::string());
        // Reads next without a check, so it may only be called once next is known not to be null.
        const auto showNext = [&] {
            lab_nextskill->setText(next->desc);
            lab_cost->setText(base::formatText("Use up %d contributions", next->me_donate_cost));
            _learnCost = next->me_donate_cost;
        };
        if (guild != nullptr) {
            lab_skill_lev->setText(std::to_string(guild->lev));
            if (next != nullptr) {
                showNext();
                // The player can learn only up to the guild's level. With the guild at 5, a player
                // at 4 is offered 5, while a player at 5 gets the maxed-out view even if the
                // configuration goes on to 6. That view replaces the text that showNext() has just
                // written.
                if (guild->lev > have) {
                    _next->setId(_selected);
                    _next->setLev(have + 1);
                    lab_skill_lev->setTextColor(model::ItemHelper::colors::yellow);
                } else {
                    lab_skill_lev->setTextColor(model::ItemHelper::colors::red);
                    maxedOut();
                }
            } else {
                maxedOut();
            }
        } else {
            lab_skill_lev->setText("0");
            if (next != nullptr)
                showNext();
            else
                maxedOut();
            // Runs after either branch above, so the lock has the last word on the skill panel,
            // the next icon and the learn button. It takes a null row as well.
            locked(current);
        }
    } else {
        // For a skill not yet learned, level 1 is both the description shown and the step on
        // offer.
        const auto* first = store.getSkillDescVoById(_selected, 1);
        if (guild != nullptr) {
            lab_skill_lev->setText(std::to_string(guild->lev));
            lab_skill_lev->setTextColor(model::ItemHelper::colors::yellow);
        } else {
            lab_skill_lev->setText("0");
            // Hides the next icon, which the visibility test below relies on.
            locked(first);
        }
        lab_name->setText(first != nullptr ? first->name : std::string());
        lab_nowskill->setText("Lv.0");
        lab_nextskill->setText(first != nullptr ? first->desc : std::string());
        // Still visible only if the guild has the skill; a locked skill leaves the icon hidden and
        // need not dress it.
        if (_next->isVisible()) {
            _next->setId(_selected);
            _next->setLev(1);
        }
        _learnCost = first != nullptr ? first->me_donate_cost : 0;
        lab_cost->setText(base::formatText("Use up %d contributions", _learnCost));
        // With no level 1 configured there is nothing to learn, and the cost of 0 would otherwise
        // let any tap through to a request.
        if (first == nullptr) noLearning();
    }
    lab_donate->setText(std::to_string(role.getAssetData().getDonate()));
}

void GuildSkillScene::onLearn() {
    // Having exactly the cost is enough: 300 contributions pay for a cost of 300, and 299 bring up
    // the alert. The balance is read at the tap, so it may differ from the one drawn.
    if (_learnCost > model::CharacterManager::getInstance().getAssetData().getDonate()) {
        framework::Alert::show("Not enough contributions");
        return;
    }
    // Only the skill's id is sent. Nothing is deducted or redrawn here; the panel changes when
    // onScene() next runs.
    model::GuildNetTask::getInstance().requestLevupMeSkill(_selected);
}

void GuildSkillScene::close() {
    // Closing the scene normally leads back to the hall, which must not open again while all the
    // guild windows are being closed.
    if (model::GuildDataProxy::getInstance().isClosingAll()) return;
    framework::Notifier::getInstance().dispatchCmd(OrganizEvent::GET_MEMBER_ORGANIZ_INFO);
    // Opening the hall is handed to a timer with no delay, so that it happens outside this close()
    // call and not in the middle of it.
    framework::TimerManager::getInstance().addTimer(
        0, {*this, "hall", [] { framework::WindowCtrl::getInstance().open(CmdName::Guild_View_Member); }});
}

void GuildSkillScene::showNewsTip(const int& skillId) {
    // There may be no icon for the skill yet, for instance before the list is built; the
    // notification then has no effect.
    if (auto icon = GuildRenderMgr::getInstance().skillIcon(skillId)) showGuildTip(*icon, {30, 30});
}

void GuildSkillScene::hideNewsTip(const int& skillId) {
    if (auto icon = GuildRenderMgr::getInstance().skillIcon(skillId)) hideGuildTip(*icon);
}

// --- the guild's level of a skill ---

void GuildSkillGuild::init() {
    _layout = engine::ui::loadLayout(kSkillGuildLayout);
    createUiLayer().addWidget(_layout);
    _now = skillIconIn(*_layout->get<engine::ui::Widget>("p_1"));
    _next = skillIconIn(*_layout->get<engine::ui::Widget>("p_next"));
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              framework::WindowCtrl::getInstance().close(
                                                                  CmdName::Guild_View_Skill_Guild);
                                                          }});
    _layout->get<engine::ui::Button>("btn_learn")
        ->onTap({*this, "raise", [this] {
                     // The funds are read at the tap, as they can change while the window is open,
                     // whereas the cost is the one found by open(). Funds equal to the cost are
                     // enough.
                     const auto funds = model::GuildDataProxy::getInstance().getGuildSceneVo().donateTotal;
                     if (_raiseCost > funds) {
                         framework::Alert::show("Guild funds are low");
                         return;
                     }
                     model::GuildNetTask::getInstance().requestLevupGuildSkill(_skill);
                 }});
    is_dispose = true;
}

void GuildSkillGuild::open() {
    // The id comes with the window's parameters, which the scene's setting button fills with its
    // selected skill. It is kept for the raise button.
    _skill = paramsOr<model::GuildSkillParams>().skill_id;
    auto& store = model::GuildDataProxy::getInstance();
    const int guildLevel = model::CharacterManager::getInstance().getGuildData().getLev();
    auto p2 = _layout->get<engine::ui::Widget>("p_2");
    auto learn = _layout->get<engine::ui::Button>("btn_learn");
    auto tip = _layout->get<engine::ui::Label>("lab_tip");
    auto name = _layout->get<engine::ui::Label>("lab_name");
    auto now = _layout->get<engine::ui::Label>("lab_now");
    auto next = _layout->get<engine::ui::Label>("lab_next");
    auto cost = _layout->get<engine::ui::Label>("lab_donatecost");
    // The window starts from the state where a raise is possible; the cases below hide what does
    // not apply.
    p2->setVisible(false);
    _next->setVisible(true);
    showTouch(*learn, true);
    tip->setVisible(false);
    _raiseCost = 0;
    // Closes the raise when the next level asks for more than the guild's level and says what is
    // needed: a row that asks for 6 at guild level 5 hides the button and shows "Requires Guild
    // Lv.6". An equal level passes, and the cost stays on show in both cases.
    const auto needs = [&](const model::GuildSkillVo& row) {
        if (row.guild_lev <= guildLevel) return;
        showTouch(*learn, false);
        tip->setText(base::formatText("Requires Guild Lv.%d", row.guild_lev));
        tip->setVisible(true);
    };
    _now->setId(_skill);
    _next->setId(_skill);
    const auto* guild = store.getGuildSkillVoById(_skill);
    // Without a record the guild stands at level 0, so the step on offer is level 1, with that
    // row's text, cost and requirement.
    if (guild == nullptr) {
        const auto* first = store.getSkillDescVoById(_skill, 1);
        now->setText("Lv.0");
        name->setText(first != nullptr ? first->name : std::string());
        next->setText(first != nullptr ? first->desc : std::string());
        _raiseCost = first != nullptr ? first->guild_donate_cost : 0;
        cost->setText(std::to_string(_raiseCost));
        _now->setLev(0);
        _next->setLev(1);
        // Without a level 1 row there is no requirement to test, so the button is hidden outright.
        if (first != nullptr)
            needs(*first);
        else
            showTouch(*learn, false);
    } else {
        const auto* current = store.getSkillDescVoById(_skill, guild->lev);
        const auto* following = store.getSkillDescVoById(_skill, guild->lev + 1);
        name->setText(current != nullptr ? current->name : std::string());
        now->setText(current != nullptr ? current->desc : std::string());
        _now->setLev(guild->lev);
        // Both rows must exist. A guild level missing from the configuration offers no raise, even
        // if the level after it is there.
        if (following != nullptr && current != nullptr) {
            next->setText(following->desc);
            _raiseCost = following->guild_donate_cost;
            cost->setText(std::to_string(_raiseCost));
            _next->setLev(guild->lev + 1);
            needs(*following);
        } else {
            // The top level, or a level that the configuration does not hold: nothing to raise.
            next->setText("Level is maxed out");
            // _raiseCost keeps its 0 here, which is no free raise, because the button is hidden
            // just below.
            cost->setText("-");
            p2->setVisible(true);
            _next->setVisible(false);
            showTouch(*learn, false);
        }
    }
    // The same figure that the raise button checks, as it stood at opening; the label is not
    // redrawn by the tap.
    _layout->get<engine::ui::Label>("lab_guild_donate")->setText(std::to_string(store.getGuildSceneVo().donateTotal));
    addOpenAnim();
}

}  // namespace screens
