/*
 * Builds one quest row, draws a quest into it and answers its button. create clones the template
 * and looks up the widgets that the other methods write to, so it has to run before setData.
 * setData stores the quest and draws it, and a later touch reads that same stored quest, so the
 * drawing and the action share one source. A touch on a completed quest sends a claim to
 * TaskManager; otherwise openLinkWin picks a window from the quest's link. The row does not alter
 * the quest itself: a new state appears when setData is called again.
 */
#include "screens/quest/TaskItem.h"

#include <string>

#include "base/Format.h"
#include "base/Log.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/Alert.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/core/VipKeys.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/forge/ForgeKeys.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/guild/GuildNetTask.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/HeroHelper.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"
#include "model/quest/TaskHelper.h"
#include "model/quest/TaskInfo.h"
#include "model/quest/TaskManager.h"
#include "model/role/CharacterCfg.h"
#include "model/vip/PayManager.h"

namespace screens {

namespace {

namespace TH = model::TaskHelper;

constexpr char kGlowFile[] = "ui/effects_ui/UI_jianglilingqu/UI_jianglilingqu.ExportJson";
constexpr char kGlowName[] = "UI_jianglilingqu";
// The gem whose kind the gem link looks for a fitting worn piece for.
constexpr int kLinkGemBaseId = 41400;

void openByName(std::string_view key, std::any params = {}) {
    framework::WindowCtrl::getInstance().openByName(key, std::move(params));
}

// The forge on the tab of a link, for the worn piece that the link found, or the link's toast without one.
void openForge(const std::shared_ptr<const model::Item>& gear, int tab, const char* withoutGear) {
    // Without a piece the forge stays shut and the toast gives the reason. Past this check gear
    // can be dereferenced.
    if (!gear) {
        framework::Alert::show(withoutGear);
        return;
    }
    // A piece that has no mode is passed with item type 0 instead of being read through a null
    // pointer.
    framework::WindowCtrl::getInstance().open(
        CmdName::Eqm_Forge_View,
        {.item = gear, .item_type = gear->mode ? gear->mode->item_type : 0, .panel_type = tab});
}

}  // namespace

// Each row works on its own clone, so filling it leaves the template and the other rows as they
// are. The template's size is copied to the row itself, because the cloned content is just a child
// of it.
std::shared_ptr<TaskItem> TaskItem::create(const engine::ui::Widget& rowTemplate) {
    auto row = std::make_shared<TaskItem>();
    row->setContentSize(rowTemplate.contentSize());
    row->_content = rowTemplate.clone();
    row->_content->setVisible(true);
    row->_content->setPosition(0, 0);
    row->addChildWidget(row->_content);
    row->task_icon = row->_content->get<engine::ui::ImageView>("task_icon");
    row->task_status_btn = row->_content->get<engine::ui::Button>("task_status_btn");
    row->task_title_label = row->_content->get<engine::ui::Label>("task_title_label");
    row->task_num_label = row->_content->get<engine::ui::Label>("task_num_label");
    row->task_desc_label = row->_content->get<engine::ui::Label>("task_desc_label");
    // The row registers itself as a plain pointer, so its own button does not hold a reference
    // that would keep the row alive.
    row->task_status_btn->addTouchEventListener(row.get(), &TaskItem::onStatusTouch);
    return row;
}

void TaskItem::setData(std::shared_ptr<const model::TaskInfo> taskInfo, bool isAccepted) {
    task_info = std::move(taskInfo);
    is_accepted = isAccepted;
    // A quest without a mode is stored but not drawn, and the row keeps its earlier look.
    // onStatusTouch and openLinkWin make the same test, so the button then does nothing.
    if (!task_info || !task_info->mode) return;
    const auto& mode = *task_info->mode;

    task_icon->loadTexture(base::formatText("task_icon_%d.png", mode.task_icon_id));
    _shownAwards = _awards.fill(mode, *_content);
    placeAwards(_shownAwards, kAwardsFromX, kAwardsY);

    task_title_label->setText(isAccepted ? mode.name : std::string("Level too low for this quest"));
    // This is a starting state that the status branches below may override. It also undoes what an
    // earlier quest left on a reused row, such as the grey of a waiting timed quest.
    setButtonUsable(isAccepted);

    if (model::TaskManager::isVIPCardTask(task_info->id)) {
        // A running card counts its days also once the day's stipend is claimed, when the quest waits for the
        // next day: only a card that was never bought, or has run out, reads as not purchased.
        const int daysLeft = model::PayManager::getInstance().getMonthCardRemaind();
        task_num_label->setText(task_info->status == TH::completed || daysLeft > 0
                                    ? base::formatText("%d Days left", daysLeft)
                                    : std::string("Not purchased"));
    } else {
        task_num_label->setText(base::formatText("%d/%d", task_info->progress, task_info->total_prog));
    }
    task_desc_label->setText(mode.desc);

    const bool timed = mode.task_type == TH::physical;
    // Completed is tested before timed, so a timed quest that can be claimed gets the glow and a
    // live button. The "Go" branch leaves the button as isAccepted set it: an unaccepted,
    // uncompleted quest shows a grey "Go".
    if (task_info->status == TH::completed) {
        task_status_btn->setTitleText("Claim");
        setBtnEffect(true);
        setButtonUsable(true);
    } else if (timed) {
        // A timed quest outside its meal time: the claim waits, greyed.
        task_status_btn->setTitleText("Claim");
        setButtonUsable(false);
        setBtnEffect(false);
        // Overwrites the count written above, for example "0/1", so it has to come after it.
        task_num_label->setText("Locked!");
    } else {
        task_status_btn->setTitleText("Go");
        setBtnEffect(false);
    }
}

// Look and touch change together, so a greyed button does not take touches and a bright one does.
void TaskItem::setButtonUsable(bool usable) {
    task_status_btn->setBright(usable);
    task_status_btn->setTouchEnabled(usable);
}

bool TaskItem::hasBtnEffect() const {
    // The armature is kept after it is taken off the button, so the pointer alone does not tell
    // whether the glow shows; having a parent does.
    return btn_effect && btn_effect->parent() != nullptr;
}

// The glow is made on first use and then kept by the row. Turning it off detaches it from the
// button, and turning it on again attaches the same armature.
void TaskItem::setBtnEffect(bool on) {
    if (!on) {
        if (btn_effect) btn_effect->removeFromParent();
        return;
    }
    if (!btn_effect) {
        btn_effect = framework::AnimateManager::getInstance().getArmature(kGlowFile, kGlowName);
        // If the armature cannot be had, the row goes without a glow; the pointer stays null, so
        // the next call tries again.
        if (!btn_effect) return;
        btn_effect->setTag(kGlowTag);
    }
    if (btn_effect->parent() == nullptr) {
        const auto size = task_status_btn->contentSize();
        btn_effect->setPosition(size.width / 2, size.height / 2);
        task_status_btn->addChild(btn_effect, -1);
    }
    // Runs also when the glow is already attached, in which case the loop starts again from its
    // beginning.
    btn_effect->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
}

void TaskItem::onStatusTouch(engine::ui::Widget& /*widget*/, engine::ui::TouchEventType type) {
    // Acts when the finger lifts, so one press gives one request or one window and the earlier
    // phases of the touch are ignored.
    if (type != engine::ui::TouchEventType::Ended || !task_info || !task_info->mode) return;
    auto& quests = model::TaskManager::getInstance();
    if (task_info->status == TH::completed) {
        // The timed quest is claimed through a request of its own, so the type has to be tested
        // before the ordinary award request is sent.
        if (task_info->mode->task_type == TH::physical)
            quests.sendGetLimitPhysical(task_info->id);
        else
            quests.sendGetTaskAwardReq(task_info->id, TH::send_reward_from::task_item);
        return;
    }
    openLinkWin();
}

void TaskItem::openLinkWin() {
    if (!task_info || !task_info->mode) return;
    const auto& mode = *task_info->mode;
    auto& items = model::ItemManager::getInstance();
    namespace tab = model::HeroHelper::forgePanelType;
    switch (mode.link_win) {
        case TH::dungeon:
            // The first link parameter is the dungeon and the second its difficulty: parameters 12
            // and 2 open dungeon 12 at difficulty 2.
            framework::WindowCtrl::getInstance().open(CmdName::Dungeon_View,
                                                      {.dungeonId = mode.linkParam(0), .diff = mode.linkParam(1)});
            break;
        case TH::eqm_powered:
            openForge(items.getFitEqmToPowered(), tab::powered,
                      "You don't have anything equipped; gear can be enhanced once it is equipped");
            break;
        case TH::hero_skill:
            // The hero window is opened before the command goes out, so that a panel which starts
            // listening during opening can receive it and turn to the skills.
            framework::WindowCtrl::getInstance().open(CmdName::Hero_View, model::HeroManager::LEADING_HERO_ID);
            framework::Notifier::getInstance().dispatchCmd(
                CmdName::CtrlRoleLeftPanel, std::vector<int>{model::HeroHelper::leftPanelType::skillView});
            break;
        case TH::tower:
            openByName("Tower_Scene");
            break;
        case TH::glory:
            openByName("Glory_Scene");
            break;
        case TH::lottery:
            openByName("Lottery_Scene");
            break;
        case TH::arena:
            openByName("Arena_View");
            break;
        case TH::eqm_enchant:
            openForge(items.getFitEqmToEnchant(), tab::enchant,
                      "You don't have anything equipped; gear can be enchanted once it is equipped");
            break;
        case TH::eqm_identify:
            openForge(items.getFitEqmToIdentity(), tab::identify,
                      "You don't have anything equipped that can be appraised (purple gear or above)");
            break;
        case TH::eqm_gem:
            openForge(items.getFitEqmToGem(kLinkGemBaseId), tab::gem,
                      "You don't have anything equipped; gear can be inserted with gems once it is equipped");
            break;
        case TH::pay:
            framework::WindowCtrl::getInstance().open(CmdName::Vip_View,
                                                      {.panel_type = model::VipPanelType::PayInfoPanel});
            break;
        case TH::guild: {
            base::log::info("Open Guild");
            auto& gate = model::ActivateDataProxy::getInstance();
            // While the gate refuses, the guild data is not requested and the entry is not marked
            // as seen.
            if (!gate.isCanOpen(model::ActivateCfg::Guild)) break;
            model::GuildNetTask::getInstance().requestMyGuildInfo();
            gate.setEventVoDoneViewNew(model::NewImgEnum::guild);
            break;
        }
        default:  // hero_upgrade and quests without a link: nothing to open
            break;
    }
}

}  // namespace screens
