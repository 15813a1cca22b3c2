/*
 * Lets the player move one team to another area of the guild war and lets the guild's master lock
 * or unlock its area. The taps are wired in init() and read _id when they happen, while open()
 * fills _id from the window's parameters and draws the buttons to suit the team's area and lock.
 * Choices leave as requests to the server; the window does not redraw itself after sending one.
 */
#include "screens/guildwar/GuildFightEditView.h"

#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/HelperLayout.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/guild/OrganizCfg.h"
#include "model/role/CharacterManager.h"
#include "widgets/HeroIcon.h"

namespace screens {

namespace {

using guildwar::warStore;
using guildwar::warWindows;
using model::GuildFightArea;

constexpr char kEditLayout[] = "ui/organiz/member/fight/GuildFightEditView.ExportJson";

}  // namespace

void GuildFightEditView::init() {
    _layout = engine::ui::loadLayout(kEditLayout);
    createUiLayer().addWidget(_layout);
    auto heroes = _layout->get<engine::ui::Widget>("panel_heroes");
    for (std::size_t i = 0; i < _heroes.size(); ++i) {
        _heroes[i] = widgets::HeroIcon::create();
        _heroes[i]->setScale(0.6F);
        // The icons stand 76 apart from x = 40, so the six centres run from 40 to 420.
        _heroes[i]->setPosition(40 + 76 * static_cast<float>(i), heroes->contentSize().height / 2);
        heroes->addChildWidget(_heroes[i]);
    }
    auto& net = model::GuildNetTask::getInstance();
    const std::pair<const char*, GuildFightArea> areas[] = {{"btn_protect", GuildFightArea::Protect},
                                                            {"btn_defense", GuildFightArea::Defense},
                                                            {"btn_power", GuildFightArea::Power},
                                                            {"btn_comm", GuildFightArea::Common}};
    // The area is copied into the handler because the loop's binding refers to the local array,
    // which is gone once init() returns. The reference to the net task may stay, as it is the
    // single shared instance.
    for (const auto& [name, area] : areas)
        _layout->get<engine::ui::Button>(name)->onTap(
            {*this, name, [this, &net, area = area] { net.requestGuildFightEditArea(_id, static_cast<int>(area)); }});
    _layout->get<engine::ui::Button>("btn_lock")->onTap({*this, "lock", [this, &net] {
                                                             net.requestGuildFightLockArea(_id);
                                                         }});
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              warWindows().close(CmdName::Guild_View_FightEdit);
                                                          }});
}

void GuildFightEditView::open() {
    _id = paramsOr<model::GuildMemberParams>().id;
    // With no team under this id, the widgets stay as the layout and init() left them.
    const auto* team = warStore().getFightMyTeamVoById(_id);
    if (team == nullptr) return;
    const bool locked = team->guild_fight_islock == 1;
    const std::pair<const char*, GuildFightArea> areas[] = {{"btn_protect", GuildFightArea::Protect},
                                                            {"btn_defense", GuildFightArea::Defense},
                                                            {"btn_power", GuildFightArea::Power},
                                                            {"btn_comm", GuildFightArea::Common}};
    std::vector<std::shared_ptr<engine::Node>> shown;
    float shownWidth = 0;
    for (const auto& [name, area] : areas) {
        auto button = _layout->get<engine::ui::Button>(name);
        // An unlocked team hides the button of its own area and offers the other three. A locked
        // one shows all four, greyed and deaf to touches.
        const bool here = team->guild_fight_area == static_cast<int>(area);
        // Greyed and inactive is drawn dim and deaf to touches; a disabled widget would not be drawn at all.
        button->setVisible(locked || !here);
        button->setBright(!locked);
        button->setTouchEnabled(!locked && !here);
        if (button->isVisible()) {
            shownWidth += button->contentSize().width;
            shown.push_back(button);
        }
    }
    // The area choices stand centred in their row, whichever of them the team's own area leaves out.
    if (!shown.empty() && shown.front()->parent() != nullptr) {
        // The gaps count only between buttons, hence size minus one. Three buttons 100 wide make
        // 300 + 2 * 16 = 332; in a parent 500 wide the row starts at (500 - 332) / 2 = 84.
        constexpr float kAreaGap = 16;
        shownWidth += kAreaGap * static_cast<float>(shown.size() - 1);
        framework::Helper::adjustPosX(shown, (shown.front()->parent()->contentSize().width - shownWidth) / 2, kAreaGap);
    }
    auto lock = _layout->get<engine::ui::Button>("btn_lock");
    // Only a player whose post is Master can press the lock; for others it is greyed.
    const bool president = model::CharacterManager::getInstance().getGuildData().getPost() == model::ClazzType::Master;
    lock->setBright(president);
    lock->setTouchEnabled(president);
    // The title names what the tap will do, not the present state. The request is the same both
    // ways and carries only the team's id.
    lock->setTitleText(locked ? "Unlock this area" : "Lock this area");
    // A team with fewer than six heroes passes null for the places left over.
    for (std::size_t i = 0; i < _heroes.size(); ++i)
        _heroes[i]->setOtherHeroInfo(i < team->heros.size() ? &team->heros[i] : nullptr, team->sex);
    _layout->get<engine::ui::Label>("lab_fc")->setText(std::to_string(team->fight_capacity));
    _layout->get<engine::ui::Label>("lab_name")->setText(team->role_name + " Lv." + std::to_string(team->team_lev));
}

}  // namespace screens
