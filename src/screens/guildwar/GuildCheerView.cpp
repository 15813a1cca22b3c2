/*
 * Shows how many members are inspiring the guild, the bonuses this brings now and those of the
 * next step, and sends the player's own request to inspire. Each opening goes through update(),
 * which takes the count from the guild data and lets the war store turn it into a step. The tap on
 * the cheer button only sends a request: the labels keep their values until update() runs again.
 */
#include "screens/guildwar/GuildCheerView.h"

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Alert.h"
#include "framework/WindowCtrl.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/GuildNetTask.h"
#include "model/role/CharacterManager.h"
#include "screens/guildwar/GuildWarCommon.h"

namespace screens {

namespace {

using guildwar::warStore;
using guildwar::warWindows;

constexpr char kCheerLayout[] = "ui/organiz/member/fight/GuildCheerView.ExportJson";

}  // namespace

void GuildCheerView::init() {
    _layout = engine::ui::loadLayout(kCheerLayout);
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              warWindows().close(CmdName::Guild_View_CheerView.name);
                                                          }});
    _layout->get<engine::ui::Button>("btn_cheer")->onTap({*this, "cheer", [] {
                                                              // A player whose isCheer is already 1 gets the
                                                              // notice, and the return keeps a second request from
                                                              // being sent.
                                                              if (warStore().getGuildFightSceneVo().isCheer == 1) {
                                                                  framework::Alert::show(
                                                                      "You've already inspired in this Guild War");
                                                                  return;
                                                              }
                                                              model::GuildNetTask::getInstance().requestGuildCheer();
                                                          }});
}

void GuildCheerView::open() {
    update();
}

void GuildCheerView::update() {
    const int count = model::CharacterManager::getInstance().getGuildData().getCheerNum();
    // The count is not itself a step. The store maps it to one, and that step is the id under
    // which the bonuses are looked up.
    const int step = warStore().getCheerStep(count);
    // Stands in when the step has no record, so the "now" labels are still written, from a default
    // record. It must outlive the reference taken to it below.
    const model::GuildFightCheerVo none;
    const auto* now = warStore().getFightCheerVoById(step);
    const auto& current = now != nullptr ? *now : none;
    // The suffix picks the set of labels: "now" writes lab_now_power, "next" writes
    // lab_next_power. The doubled percent sign prints one, so an hp_addition of 5 reads "HP+5%".
    const auto fill = [this](std::string_view suffix, const model::GuildFightCheerVo& cheer) {
        const std::string s(suffix);
        _layout->get<engine::ui::Label>("lab_" + s + "_power")->setText(std::to_string(cheer.power_limit));
        _layout->get<engine::ui::Label>("lab_" + s + "_defense")->setText(std::to_string(cheer.defence_limit));
        _layout->get<engine::ui::Label>("lab_" + s + "_hp")->setText(base::formatText("HP+%d%%", cheer.hp_addition));
        _layout->get<engine::ui::Label>("lab_" + s + "_act")->setText(base::formatText("ATK+%d%%", cheer.act_addition));
    };
    _layout->get<engine::ui::Label>("lab_now_status")
        ->setText(base::formatText("%d are inspiring. Power bonus: ", count));
    fill("now", current);
    // The last step has no successor. Its panel is then hidden, and the return below keeps the
    // null record from being read.
    const auto* next = warStore().getFightCheerVoById(step + 1);
    auto panel = _layout->get<engine::ui::Widget>("panel_next");
    panel->setVisible(next != nullptr);
    if (next == nullptr) return;
    _layout->get<engine::ui::Label>("lab_next_status")
        ->setText("Next Grade requires " + std::to_string(next->cheer_num) + " to inspire. Prep. Bonus:");
    fill("next", *next);
}

void GuildCheerView::dispose() {
    _layout.reset();
}

}  // namespace screens
