/*
 * Drives the guild screens as a player would, for the journey tests: each step looks up a widget
 * through the client's singletons, taps it, and mostly waits for a text or widget that proves the
 * screen moved on. Lookups run while a `here` from player.visit() is held, which makes the
 * singletons answer for that player's client and so lets two players share one test. Small steps
 * such as tapIn and seeToast are chained into longer ones such as donateMax and foundAndApply.
 * Failure comes back as false or null, so the caller asserts on it.
 */
#include "GuildPlay.h"

#include "StoneChains.h"

#include "journeys/TownBuildings.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/guild/GuildKeys.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/guild/GuildBoss.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guild/HallDialogs.h"
#include "screens/town/MainUI.h"
#include "widgets/GuildIcon.h"
#include "widgets/HeadIcon.h"

namespace test {

// Returns once the building is tapped, without waiting for a window. A player without a guild
// lands in the join window and a member in the hall, so the caller waits for what it expects.
bool openGuild(Player& player) {
    {
        const auto here = player.visit();
        framework::WindowCtrl::getInstance().closeAllWin();
    }
    return journeys::tapTownBuilding(player, "guild");
}

std::shared_ptr<screens::OrganizItem> guildRow(Player& player, std::string_view name) {
    std::shared_ptr<screens::OrganizItem> found;
    // The result of the wait is dropped on purpose: `found` is still null after a timeout, and
    // that is what the caller tests.
    player.waitFor(
        [&] {
            const auto here = player.visit();
            for (const auto& row : screens::GuildRenderMgr::getInstance().shownGuildRows()) {
                if (auto label = row->find<engine::ui::Label>("lab_name"); label && label->text() == name) {
                    found = row;
                    return true;
                }
            }
            return false;
        },
        std::string("the row of ") + std::string(name), 3);
    return found;
}

// Takes no visit of its own, so the caller holds one. The cast gives null when the cached window
// is missing or of another type.
std::shared_ptr<screens::PublicScene> publicScene() {
    return std::dynamic_pointer_cast<screens::PublicScene>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::Guild_View_Public.name));
}

// Searching inside a panel matters because names repeat: `btn_create` is both a tab in `tabs` and
// the founding button in `panel_create`. A missing panel and a missing widget both record a test
// failure, so the log names the step even if the caller only sees false.
bool tapIn(Player& player, std::string_view panel, std::string_view name) {
    engine::ui::WidgetPtr target;
    {
        const auto here = player.visit();
        if (auto box = player.find(panel)) target = box->find(name);
    }
    if (!target) {
        ADD_FAILURE() << "no " << name << " in " << panel;
        return false;
    }
    return player.tap(target);
}

std::shared_ptr<engine::ui::TextField> findField(Player& player) {
    const auto here = player.visit();
    auto panel = player.find("panel_find");
    return panel ? panel->find<engine::ui::TextField>("input_name") : nullptr;
}

void clearTyping(Player& player) {
    const auto here = player.visit();
    if (auto field = findField(player)) field->setText("");
}

bool typeGuildName(Player& player, std::string_view name) {
    std::shared_ptr<engine::ui::TextField> field;
    {
        const auto here = player.visit();
        if (auto panel = player.find("panel_create")) field = panel->find<engine::ui::TextField>("input_name");
    }
    if (!field || !player.tap(field)) return false;
    {
        const auto here = player.visit();
        // Emptied after the tap and before typing, so that a name left from an earlier attempt
        // does not mix with the new one.
        field->setText("");
    }
    if (!player.type(name)) return false;
    return player.finishTyping();
}

bool tapMemberWorship(Player& player, std::string_view name) {
    std::shared_ptr<engine::ui::Widget> button;
    {
        const auto here = player.visit();
        // Looks once, without waiting, so the member list must already be on show. Rows that have
        // no record yet are passed over.
        for (const auto& row : screens::GuildRenderMgr::getInstance().shownMemberRows())
            if (row->record() && row->record()->name == name) button = row->find("btn_worship");
    }
    return button && player.tap(button);
}

bool tapGiveButton(Player& player, std::string_view name) {
    std::shared_ptr<engine::ui::Widget> button;
    {
        const auto here = player.visit();
        for (const auto& row : screens::GuildRenderMgr::getInstance().shownGiveRows())
            if (auto label = row->find<engine::ui::Label>("lab_name"); label && label->text() == name)
                button = row->buttonPtr();
    }
    return button && player.tap(button);
}

bool hallAnswers(Player& player) {
    return player.waitFor(
        [&] {
            const auto here = player.visit();
            const auto hall = framework::WindowCtrl::getInstance().cachedWin(CmdName::Guild_View_Member.name);
            // A cached window may be off the screen, so being cached is not enough: it must also
            // have a parent and be visible.
            if (!hall || !hall->parent() || !hall->isVisible()) return false;
            const auto lock = hall->uiLayer ? hall->uiLayer->find("panel_lock") : nullptr;
            // While `panel_lock` takes touches, it catches the taps meant for the hall. A hall
            // without that panel counts as not ready.
            return lock && !lock->isTouchEnabled();
        },
        "the hall answering taps", 3);
}

bool tapReturn(Player& player, std::string_view key) {
    engine::ui::WidgetPtr back;
    {
        const auto here = player.visit();
        if (const auto window = framework::WindowCtrl::getInstance().cachedWin(key); window && window->parent())
            back = window->close_btn;
    }
    return back && player.tap(back);
}

bool reopenHall(Player& player) {
    // One round may not be enough, since a closing window can bring another back; the second after
    // each round gives it time to appear before the next.
    for (int round = 0; round < 3; ++round) {
        {
            const auto here = player.visit();
            framework::WindowCtrl::getInstance().closeAllWin();
        }
        player.advance(1);
    }
    if (!player.waitFor("guild", 5)) return false;
    if (!player.tap("guild")) return false;
    if (!player.waitFor("btn_boss")) return false;
    player.advance(0.5);
    return true;
}

bool tapBossCard(Player& player, int bossId) {
    std::shared_ptr<engine::ui::Widget> button;
    player.waitFor(
        [&] {
            const auto here = player.visit();
            if (auto card = screens::GuildRenderMgr::getInstance().bossCard(bossId); card && card->parent())
                button = card->find("btn_show");
            return button != nullptr;
        },
        "the boss card", 3);
    return button && player.tap(button);
}

// True means that the battle was left, not that it was won: a defeat is confirmed with
// `button_ok`, a victory through leaveVictory.
bool playBattleOut(Player& player) {
    const auto here = player.visit();  // the player's own client, when another one plays beside it
    auto& battles = model::BattleManager::getInstance();
    if (!player.waitFor([&] { return battles.isBattle(); }, "the battle", 10)) return false;
    player.advance(4);
    if (!player.tap("battle_auto_btn")) return false;
    auto& windows = screens::BattleWindowManager::getInstance();
    namespace WT = model::BattleWindowType;
    if (!player.waitFor([&] { return windows.isShown(WT::SETTLEMENT_VIEW) || windows.isShown(WT::FAIL_VIEW); },
                        "the result", 300))
        return false;
    if (windows.isShown(WT::FAIL_VIEW)) {
        player.advance(1);
        if (!player.tap("button_ok")) return false;
    } else if (!journeys::leaveVictory(player)) {
        return false;
    }
    return player.waitFor([&] { return !battles.isBattle(); }, "the town after the battle");
}

bool tapLogo(Player& player, int logoId) {
    std::shared_ptr<engine::ui::Widget> picture;
    {
        const auto here = player.visit();
        // The scroll view may hold other widgets, so the cast picks out the logos. The tap goes to
        // the icon's click image, not to the icon itself.
        if (auto scroll = player.find<engine::ui::ScrollView>("scrol_logo"))
            for (const auto& child : scroll->widgets())
                if (auto icon = std::dynamic_pointer_cast<widgets::GuildIcon>(child); icon && icon->id == logoId)
                    picture = icon->getClickImg();
    }
    return picture && player.tap(picture);
}

bool leaveGuild(Player& player) {
    // A guild window that closes may open the hall again (the skill and boss windows do): close until none is.
    for (int round = 0; round < 3; ++round) {
        {
            const auto here = player.visit();
            framework::WindowCtrl::getInstance().closeAllWin();
        }
        player.advance(1);
    }
    std::shared_ptr<engine::ui::Widget> head;
    {
        const auto here = player.visit();
        head = screens::MainUI::getInstance()->head_icon->iconBg;
    }
    if (!player.tap(head)) return false;
    if (!player.waitFor("quit_guild_btn", 2)) return false;
    player.advance(0.5);
    if (!player.tap("quit_guild_btn")) return false;
    if (!player.waitFor("btn_ok", 2)) return false;
    player.advance(0.5);
    // True only says that the confirmation was tapped; the caller waits for the toast that tells
    // of the leaving.
    return player.tap("btn_ok");
}

bool seeToast(Player& player, std::string_view text) {
    if (!player.waitFor(text)) return false;
    // Without this pause, a second wait for the same text, such as two donations in a row, could
    // be met by the toast of the first.
    player.advance(1.5);
    return true;
}

bool openHallDialog(Player& player, std::string_view button, std::string_view shown) {
    // Restricted to `panel_buttons` because the member rows have a `btn_worship` too.
    if (!tapIn(player, "panel_buttons", button) || !player.waitFor(shown)) return false;
    player.advance(0.5);
    return true;
}

bool tapUntil(Player& player, std::string_view name, std::string_view shown) {
    if (!player.tap(name) || !player.waitFor(shown)) return false;
    player.advance(0.5);
    return true;
}

bool openUnreached(Player& player, std::string_view key, std::string_view shown) {
    {
        const auto here = player.visit();
        framework::WindowCtrl::getInstance().openByName(key);
    }
    if (!player.waitFor(shown)) return false;
    player.advance(0.5);
    return true;
}

bool closeDialog(Player& player) {
    if (!player.tap("btn_close")) return false;
    player.advance(0.5);
    return true;
}

bool donateMax(Player& player) {
    // The chain stops at the first step that fails, which can leave the dialog open.
    return openHallDialog(player, "btn_contribute", "btn_max") && player.tap("btn_max") && player.tap("btn_ok") &&
           seeToast(player, "Donated") && closeDialog(player);
}

// True means that the founding button was tapped, not that the guild exists, so a test can also
// use it to see a refusal. "Dawn Riders" is a guild of the join list, and its row shows that the
// list has come.
bool submitNewGuild(Player& player, std::string_view name) {
    if (!openGuild(player) || !player.waitFor("Dawn Riders")) return false;
    player.advance(0.5);
    return tapIn(player, "tabs", "btn_create") && typeGuildName(player, name) &&
           tapIn(player, "panel_create", "btn_create");
}

bool foundGuild(Player& player, std::string_view name) {
    // The management button proves the founding: the founder's hall shows it, while a plain
    // member's does not.
    return submitNewGuild(player, name) && player.waitFor("btn_permission");
}

bool foundAndApply(Player& founder, Player& applicant, std::string_view name) {
    // The founder goes first, because the applicant's search can only find a guild that already
    // exists.
    if (!foundGuild(founder, name)) return false;
    if (!openGuild(applicant) || !applicant.waitFor("Dawn Riders") || !tapIn(applicant, "tabs", "btn_find") ||
        !applicant.tap(findField(applicant)) || !applicant.type(std::string(name)))
        return false;
    applicant.finishTyping();
    if (!tapIn(applicant, "panel_find", "btn_find") || !applicant.waitFor("Apply")) return false;
    applicant.advance(0.3);
    if (!tapIn(applicant, "list_item", "btn_push") || !applicant.waitFor("Application Sent")) return false;
    founder.advance(1);
    if (!founder.tap("btn_permission") || !founder.waitFor("btn_apply")) return false;
    founder.advance(0.5);
    if (!founder.tap("btn_apply") || !founder.waitFor("btn_agree")) return false;
    founder.advance(0.3);
    return true;
}

bool acceptApplicant(Player& founder, Player& applicant) {
    if (!founder.tap("btn_agree") ||
        !founder.waitFor([&] { return !founder.isShown("btn_agree"); }, "the applicant accepted"))
        return false;
    // The applicant taps nothing here: the hall has to open on that client as a result of the
    // founder's answer.
    return applicant.waitFor("Guild Hall");
}

}  // namespace test
