/*
 * Runs the puzzle dungeon's main window: four difficulty tabs, two arrows, and the scroll view
 * that SecretRenderMgr draws on. init builds the controls and subscribes to the notifier; the map
 * is drawn when SecretEvent::UpdateScene arrives or the difficulty changes. The current difficulty
 * lives in the map data as curDiff, while _btnLast remembers the highlighted tab, and the two have
 * to change together. Badges with cell counts and an animated mark on the second tab point out new
 * content until the player has looked.
 */
#include "screens/secret/SecretView.h"

#include <string>

#include "base/Format.h"
#include "bridge/Global.h"
#include "common/tables/Cells.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Alert.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/Notifier.h"
#include "framework/Timer.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/battle/BattleKeys.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/role/CharacterCfg.h"
#include "model/secret/SecretCfg.h"
#include "model/secret/SecretDataProxy.h"
#include "model/secret/SecretLocalReader.h"
#include "model/secret/SecretNetTask.h"
#include "screens/secret/SecretPerpareView.h"
#include "screens/secret/SecretRenderMgr.h"
#include "screens/secret/SecretRole.h"
#include "widgets/help/HelpKeys.h"

namespace screens {

namespace {

constexpr char kSecretViewLayout[] = "secret/SecretView.ExportJson";
constexpr char kSecretSheet[] = "ui/secret/secret.plist";
constexpr char kSecretTexture[] = "ui/secret/secret.png";
constexpr char kSecretBackground[] = "ui/secret/i18n_secret_bg.png";
constexpr char kSecretNewFile[] = "ui/effects_ui/new/new.ExportJson";
constexpr int kSecretBadgeSize = 22;
constexpr engine::Vec2 kSecretBadgeAt{-50, 20};
constexpr engine::Vec2 kSecretNewAt{35, 15};

// Key of the locally stored cell count that the player has already seen, "secret_num_2" for
// difficulty 2.
std::string secretNumKey(int diff) {
    return "secret_num_" + std::to_string(diff);
}

// The floor cells of a difficulty's map: 24 a segment.
int secretCellCount(int diff) {
    // Half of the columns hold floor cells, in four rows: 12 columns give 12 / 2 * 4 = 24.
    return model::SecretDataProxy::getInstance().getMapVo().getCurCol(diff) / 2 * 4;
}

}  // namespace

std::shared_ptr<framework::WindowBase> SecretView::create() {
    return std::make_shared<SecretView>();
}

void SecretView::init() {
    framework::ComResMgr::getInstance().loadRes(kSecretSheet, kSecretTexture);
    _layout = engine::ui::loadLayout(kSecretViewLayout);
    createUiLayer().addWidget(_layout);
    _bg = engine::ui::ImageView::create();
    _bg->setPosition(480, 320);
    _layout->get<engine::ui::Widget>("panel_bg")->addChild(_bg);
    _layout->get<engine::ui::Button>("btn_left")->onTap({*this, "left", [this] { onArrow(false); }});
    _layout->get<engine::ui::Button>("btn_right")->onTap({*this, "right", [this] { onArrow(true); }});
    // The tabs are stored under their difficulty number, so slot 0 of _tabs stays empty.
    for (int d = 1; d <= 4; ++d) {
        auto tab = _layout->get<engine::ui::Button>(base::formatText("btn_diff%d", d));
        tab->onTap({*this, "tab", [this, d] { onTab(d); }});
        _tabs[static_cast<std::size_t>(d)] = tab;
    }
    _layout->get<engine::ui::Button>("btn_desc")->onTap(this, &SecretView::onDesc);
    _tabs[1]->setFocused(true);
    // switchTo, forceBtnDiff and resetView use _btnLast without a null test, so it has to be set
    // here.
    _btnLast = _tabs[1];
    // The role created below takes its start line from the proxy's map, so this load stays ahead
    // of it.
    model::SecretLocalReader::getInstance().loadInProxy();
    _scroll = _layout->get<engine::ui::ScrollView>("scroll_map");
    _role = SecretRole::create();
    // Level 3 puts the avatar above the fog at level 2 and below the view button at level 5.
    _scroll->innerContainer()->addChild(_role, 3);

    auto& bus = framework::Notifier::getInstance();
    bus.regist(SecretEvent::Run, {*this, "run", [this](const int& direction) {
                                      SecretRenderMgr::getInstance().runRole(*_role, direction);
                                  }});
    // The tab is adjusted after the drawing because curDiff may have been changed outside this
    // window.
    bus.regist(SecretEvent::UpdateScene, {*this, "scene", [this] {
                                              SecretRenderMgr::getInstance().renderMap(*_scroll, *_role);
                                              forceBtnDiff();
                                          }});
    bus.regist(SecretEvent::UpdateBattle, {*this, "battle", [this] {
                                               model::ActivateDataProxy::getInstance().showSecretNewImg(
                                                   {*this, "new", [this](int key) { showNewsImg(key); }});
                                           }});
    bus.regist(CmdName::BATTLE_RSP_END, {this, &SecretView::onBattleEnd});
}

void SecretView::open() {
    // The picture is loaded and scaled at the first opening, not in init; later openings skip this
    // block.
    if (!is_bg_init) {
        is_bg_init = true;
        _bg->loadTexture(kSecretBackground);
        const auto& display = framework::DisplayUtil::getInstance();
        // The ratio enlarges the picture where the two screen scales differ: 1.5 over 1.2 gives
        // 1.25, and equal scales give 1.
        _bg->setScale(display.max_scale / display.min_scale);
    }
    auto& resources = framework::ComResMgr::getInstance();
    resources.loadResWithPlist("ui/reward/activity.plist");
    resources.loadRes(kSecretSheet, kSecretTexture);
    // The hero's model may have changed since the window was last open.
    _role->checkUpdateArm();
    model::ActivateDataProxy::getInstance().showSecretNewImg({*this, "new", [this](int key) { showNewsImg(key); }});
    checkShowNewNum();
}

void SecretView::close() {
    // The picture stays with the background image; the cache lets it go.
    engine::Director::getInstance().textures().remove(kSecretBackground);
    SecretRenderMgr::getInstance().closeOnDepth(*_scroll);
}

// The notice brings no stage with it, so the stage is read from the cached preview window. Without
// such a window, or with a stage id of 0, the battle is taken as having nothing to do with this
// map.
void SecretView::onBattleEnd() {
    const auto* preview = dynamic_cast<SecretPerpareView*>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::SecretPerpareView.name).get());
    if (preview && preview->dunId() > 0)
        model::SecretNetTask::getInstance().handleUpdateBySvr(preview->dunId(), preview->diff());
}

// Opens the rules with the kinds of reward. It is a free function because both the window's button
// and the showRules hook set in registerSecret use it.
void openSecretRules() {
    framework::WindowCtrl::getInstance().open(
        CmdName::Comm_DescPanel, widgets::DescPanelParams{.title = std::string(model::SecretCfg::DescTitle),
                                                          .content = std::string(model::SecretCfg::Desc),
                                                          .rewardArr = {{"reward_skillpoint.png", "技能点"},
                                                                        {"gold.png", "金币"},
                                                                        {"reward_hero_exp.png", "经验药"}}});
}

void SecretView::onDesc() {
    openSecretRules();
}

// Changes to another difficulty. The callers have already checked that it is open, and the number
// must be a valid slot of _tabs.
void SecretView::switchTo(int diff, bool byArrow) {
    auto& tab = *_tabs[static_cast<std::size_t>(diff)];
    tab.setFocused(true);
    // The focus is set before this return, so choosing the current difficulty again keeps its tab
    // highlighted without redrawing the map.
    if (_btnLast.get() == &tab) return;
    _btnLast->setFocused(false);
    _btnLast = _tabs[static_cast<std::size_t>(diff)];
    auto& puzzle = model::SecretDataProxy::getInstance();
    // Must come before renderMap, which reads the map and the stand position of the current
    // difficulty.
    puzzle.getMapVo().curDiff = diff;
    SecretRenderMgr::getInstance().renderMap(*_scroll, *_role);
    // renderMap has just placed the avatar on the new map, so this is its cell there, not the one
    // on the map just left.
    const auto pos = _role->getCurPos();
    if (const auto* cell = puzzle.getMapGridVo(pos.row, pos.col))
        model::SecretNetTask::getInstance().requestSecretMarkPos(cell->dunId, cell->diff);
    // onTab removes the badge itself before it comes here, so this is needed for the arrows alone.
    if (byArrow) hideNewNum(tab, diff);
    const int key = diff == 2 ? model::NewImgEnum::secret_diff2 : model::NewImgEnum::secret_diff1;
    // The mark disappears at once, while the timer records the news as seen a little later.
    framework::Timer::getInstance().setTimer(
        1, {*this, "seen", [key] { model::ActivateDataProxy::getInstance().setEventVoDoneViewNew(key); }});
    hideNewsImg(key);
}

// Steps to the neighbouring difficulty. At either end the target is clamped to the current one,
// and switchTo then returns early.
void SecretView::onArrow(bool right) {
    auto& puzzle = model::SecretDataProxy::getInstance();
    const int current = puzzle.getMapVo().curDiff;
    const int target = right ? std::min(4, current + 1) : std::max(1, current - 1);
    // Enough wins open a difficulty, but those above 2 just give a notice. With too few wins, a
    // step to the right shows the progress popup.
    if (puzzle.getPassDiffNum() >= puzzle.diffCondOf(target)) {
        if (target > 2)
            framework::Alert::show("该副本难度尚未开放");
        else
            switchTo(target, true);
    } else if (target - current == 1) {
        framework::WindowCtrl::getInstance().open(CmdName::SecretFobidView, {.cur_diff = current, .next_diff = target});
    }
}

// Handles a tap on a tab, which may lie several difficulties away. The badge goes even if the
// difficulty turns out to be shut.
void SecretView::onTab(int diff) {
    auto& tab = *_tabs[static_cast<std::size_t>(diff)];
    hideNewNum(tab, diff);
    auto& puzzle = model::SecretDataProxy::getInstance();
    const int current = puzzle.getMapVo().curDiff;
    if (diff == current) {
        tab.setFocused(true);
        return;
    }
    const int most = puzzle.getCurMaxDiff();
    const int won = puzzle.getPassDiffNum();
    const int needed = puzzle.diffCondOf(diff);
    // The next difficulty with too few wins gets the progress popup: from 1, a tap on 2.
    if (won < needed && diff - current == 1) {
        framework::WindowCtrl::getInstance().open(CmdName::SecretFobidView, {.cur_diff = current, .next_diff = diff});
    } else if (diff - most > 1) {
        framework::Alert::show(
            base::formatText("先通关%s难度", std::string(model::SecretCfg::diffNameOf(most + 1)).c_str()));
    } else if (needed <= won) {
        if (diff > 2)
            framework::Alert::show("该副本难度尚未开放");
        else
            switchTo(diff, false);
    }
}

// Brings the highlighted tab in line with curDiff without drawing the map or sending a request.
// Values outside 1 to 4 have no tab and are ignored.
void SecretView::forceBtnDiff() {
    const int diff = model::SecretDataProxy::getInstance().getMapVo().curDiff;
    if (diff < 1 || diff > 4) return;
    auto& tab = _tabs[static_cast<std::size_t>(diff)];
    tab->setFocused(true);
    if (_btnLast != tab) {
        _btnLast->setFocused(false);
        _btnLast = tab;
    }
}

// Goes back to difficulty 1. Unlike switchTo it reports no position and leaves badges and marks
// alone; if the first tab is already the highlighted one, the map is not redrawn.
void SecretView::resetView() {
    _tabs[1]->setFocused(true);
    if (_btnLast == _tabs[1]) return;
    _btnLast->setFocused(false);
    _btnLast = _tabs[1];
    model::SecretDataProxy::getInstance().getMapVo().curDiff = 1;
    SecretRenderMgr::getInstance().renderMap(*_scroll, *_role);
}

// Compares the cell counts of difficulties 1 and 2 with those stored when their badges were last
// removed. With 24 stored and 48 now, the badge shows 48, the full count and not the increase.
void SecretView::checkShowNewNum() {
    auto& global = bridge::Global::getInstance();
    for (const int diff : {1, 2}) {
        auto& tab = *_tabs[static_cast<std::size_t>(diff)];
        const int count = secretCellCount(diff);
        const auto stored = global.getStringForKey(secretNumKey(diff));
        // A missing or unreadable entry counts as 0, so a difficulty with cells gets a badge on
        // first sight.
        const int seen = stored ? common::tables::toNumber(*stored).value_or(0) : 0;
        // The second test keeps reopening the window from stacking another badge on the same tab.
        if (count != seen && !_badges.contains(diff)) {
            auto badge = engine::ui::ImageView::create("reward_circle.png");
            // On this window's tabs the badge sits on the tab's top right corner, clear of the next tab.
            badge->setPosition(tab.contentSize().width + kSecretBadgeAt.x + 40, tab.contentSize().height - 6);
            auto label = engine::ui::Label::create(
                std::to_string(count), {.font = "body", .size = kSecretBadgeSize, .color = {255, 255, 255}});
            label->setPosition(badge->contentSize().width / 2, badge->contentSize().height / 2);
            badge->addChild(label);
            badge->setName(base::formatText("secret_badge_%d", diff));
            tab.addChild(badge, 3);
            _badges[diff] = badge;
        } else if (count == seen) {
            hideNewNum(tab, diff);
        }
    }
}

// Removes the badge and stores the present count as seen, so it returns when the count changes
// again. Without a badge nothing is written.
void SecretView::hideNewNum(engine::ui::Button& /*tab*/, int diff) {
    const auto found = _badges.find(diff);
    if (found == _badges.end()) return;
    found->second->removeFromParent();
    _badges.erase(found);
    bridge::Global::getInstance().setStringForKey(secretNumKey(diff), std::to_string(secretCellCount(diff)));
}

// Called at opening and after UpdateBattle, so an existing mark must not be added twice. Keys
// other than secret_diff2 have no mark in this window.
void SecretView::showNewsImg(int key) {
    if (key != model::NewImgEnum::secret_diff2 || _newMark) return;
    _newMark = framework::AnimateManager::getInstance().getArmature(kSecretNewFile, "new");
    _newMark->setPosition(kSecretNewAt);
    _newMark->getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
    _tabs[2]->addChild(_newMark, 4);
}

void SecretView::hideNewsImg(int key) {
    if (key != model::NewImgEnum::secret_diff2 || !_newMark) return;
    _newMark->removeFromParent();
    // Clearing the pointer lets showNewsImg add the mark again later.
    _newMark.reset();
}

}  // namespace screens
