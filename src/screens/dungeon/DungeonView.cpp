/*
 * Runs the campaign map: it shows one chapter page at one difficulty, places the avatar, the
 * marker and the boxes on it, and turns a stage tap into the window for that stage. _currentDiff
 * and _currentChapterIndex say what is shown; _turnPage rebuilds the item list from them, and the
 * furthest stage, avatar, marker and scroll position are then worked out from that list, in that
 * order. Progress and battle events update the shown items in place. Pages and stage items are
 * kept once made, so plain pointers to items outlast a page turn.
 */
#include "screens/dungeon/DungeonView.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Alert.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/HelperText.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/Utils.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/EffectManager.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleManager.h"
#include "model/core/GuideKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideStepReport.h"
#include "model/hero/HeroManager.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/rescontend/ResContendManager.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterDataProxy.h"

namespace screens {

namespace {

namespace act = engine::action;
using model::DungeonDiffType::HARD;
using model::DungeonDiffType::NIGHTMARE;
using model::DungeonDiffType::NORMAL;

constexpr char kDungeonViewLayout[] = "ui/dungeon/dungeon_ui_1.ExportJson";
constexpr char kChapterLayout[] = "ui/dungeon/chapter/chapter_%d.json";
constexpr char kChapterFolder[] = "ui/dungeon/chapter/";
constexpr char kBuildSheet[] = "ui/dungeon/chapter/dgui_build.plist";
constexpr char kBuildTexture[] = "ui/dungeon/chapter/dgui_build.png";
constexpr char kMaskImage[] = "ui/guide/guide/guide_img_mask.png";
constexpr char kClearBoxFile[] = "ui/effects_ui/fubenbaoxiang_zi/fubenbaoxiang_zi.ExportJson";
constexpr char kPerfectBoxFile[] = "ui/effects_ui/fubenbaoxiang_huang/fubenbaoxiang_huang.ExportJson";
constexpr char kMarkerFile[] = "ui/effects_ui/fubenrukouzhiyin/fubenrukouzhiyin.ExportJson";
constexpr char kNewFile[] = "ui/effects_ui/new/new.ExportJson";
constexpr int kGuideStage = 10001;
// The guided step that points at the first resource stage, whatever page the map shows when it comes.
constexpr int kResGuideStep = 11002;
constexpr int kResGuideStage = 90000;
// The stages at which the map's guided steps point, each on its chapter's page at the Normal difficulty.
constexpr std::array<std::pair<int, int>, 2> kGuidedStages{{{10202, 10002}, {kResGuideStep, kResGuideStage}}};

constexpr float kHeroScale = 0.65F;
constexpr float kHeroBelow = 0.2F;     // the avatar stands this many button heights below a stage's centre
constexpr float kMarkerBelow = 0.35F;  // and the marker
constexpr double kRunSeconds = 0.4;
constexpr double kAttackSeconds = 1;
// Equals kRunSeconds plus kAttackSeconds, 0.4 + 1 s, so the stage window opens just as the
// avatar's attack ends. Change the three together.
constexpr int kOpeningMs = 1400;
constexpr double kScrollAfter = 0.3;
constexpr double kJumpScrollAfter = 0.5;
constexpr double kDungeonViewScrollSeconds = 0.2;
constexpr double kGuideLazySeconds = 0.5;
constexpr char kChestTarget[] = "dungeon_dungeonbox1";
constexpr double kCelebrateFirst = 0.65;
constexpr double kCelebrateSecond = 0.6;
constexpr float kBoxScaleX = 2;
constexpr float kBoxScaleY = 2.5F;
// The away positions lie 500 further out on either side, which takes the arrows off the map
// without touching their visible or touch flags.
constexpr engine::Vec2 kArrowLeft{-20, 224};
constexpr engine::Vec2 kArrowRight{868, 224};
constexpr engine::Vec2 kArrowLeftAway{-520, 224};
constexpr engine::Vec2 kArrowRightAway{1368, 224};
// Tab positions when all three tabs show; _updateDiffButton shifts them by one step for each tab
// that is missing.
constexpr std::array<float, 3> kTabBase{-126, 31, 192};
constexpr float kTabStep = 160;
constexpr float kTabBackingPad = 90;
constexpr engine::Vec2 kBadgeSpot{30, 30};
// Layers inside the scroll container: the page lies at the bottom, then boxes, marker and avatar.
// All share one container, so the figures scroll with the map.
constexpr int kHeroZ = 10;
constexpr int kMarkerZ = 8;
constexpr int kBoxZ = 6;
constexpr int kPageZ = -10;
constexpr float kPulseUp = 1.1F;
constexpr float kPulseDown = 0.9F;
constexpr double kPulseSeconds = 0.6;

// Does not own the view. create sets it and the destructor clears it, so getInstance returns null
// while no view exists.
DungeonView* gInstance = nullptr;

}  // namespace

// Chapters 5, 6 and 7 reuse the pictures of 3, 1 and 2. A chapter that is not listed keeps
// whatever picture its layout brings.
const std::map<int, std::string> DungeonView::dungeonResMapTbl = {{1, "10000.jpg"}, {2, "10001.jpg"}, {3, "10002.jpg"},
                                                                  {4, "10003.jpg"}, {5, "10002.jpg"}, {6, "10000.jpg"},
                                                                  {7, "10001.jpg"}};

std::shared_ptr<framework::WindowBase> DungeonView::create() {
    auto view = std::make_shared<DungeonView>();
    gInstance = view.get();
    return view;
}

DungeonView* DungeonView::getInstance() {
    return gInstance;
}

DungeonView::~DungeonView() {
    // Cleared only if it still points here: when a newer view was created first, its pointer must
    // survive the end of the older one.
    if (gInstance == this) gInstance = nullptr;
}

// --- set-up -----------------------------------------------------------------------------------------------------

void DungeonView::init() {
    _dm = &model::DungeonManager::getInstance();
    // The tables are parsed first because _updateDiffButton, further down in this method, already
    // reads chapter data.
    _dm->parseDungeonData();
    _dm->parseDropData();
    framework::ComResMgr::getInstance().loadOtherRes();
    framework::ComResMgr::getInstance().loadRes(kBuildSheet, kBuildTexture);
    for (int diff : {NORMAL, HARD, NIGHTMARE})
        _diffChapterList[diff] = 1;

    _initLayer();
    _initWidget(kDungeonViewLayout);
    _title = _getWidget<engine::ui::Label>("label_title");
    _panel_lock = _getWidget<engine::ui::Widget>("panel_lock");
    _scrollView = _getWidget<engine::ui::ScrollView>("scene_scroll_view");
    _diffMenu = _getWidget<engine::ui::Widget>("view_diffmenu");
    _turnLeft = _getWidget<engine::ui::Button>("button_turn_left");
    _turnRight = _getWidget<engine::ui::Button>("button_turn_right");
    for (const char* name : {"button_level_normal", "button_level_hard", "button_level_nightmare"})
        _tabs.push_back(_getWidget<engine::ui::Button>(name));
    _diffRadioGroup = widgets::RadioGroup::create();
    _diffRadioGroup->addRadio({_tabs[0], _tabs[1], _tabs[2]});
    // Tabs are counted from 1, the same numbers as the difficulties. The listener goes on after
    // this first focus, so that it cannot reach _onChangeDiff while the avatar does not exist yet.
    _diffRadioGroup->setFocusedWithIndex(1);
    _diffRadioGroup->addChangeEventListener({this, &DungeonView::_onChangeDiff});
    for (const auto& arrow : {_turnLeft, _turnRight}) {
        arrow->setVisible(false);
        arrow->setTouchEnabled(false);
    }
    _turnLeft->onTap(this, &DungeonView::turnPreviousPage);
    _turnRight->onTap(this, &DungeonView::turnNextPage);

    // The layout counts its tips from 1 and the vector from 0, so _tips[1] is img_tip2.
    for (int k = 1; k <= 3; ++k)
        _tips.push_back(_getWidget<engine::ui::Widget>(base::formatText("img_tip%d", k)));
    // Asks the gate at each tap; once the feature can open, the tip gives up its touch and no
    // longer covers the tab.
    const auto gateTip = [](int feature, engine::ui::Widget& tip) {
        if (model::ActivateDataProxy::getInstance().isCanOpen(feature)) tip.setTouchEnabled(false);
    };
    _tips[1]->onTap({*this, "tip2", [this, gateTip] { gateTip(model::ActivateCfg::Diff2, *_tips[1]); }});
    _tips[2]->onTap({*this, "tip3", [this, gateTip] { gateTip(model::ActivateCfg::Diff3, *_tips[2]); }});

    auto& animate = framework::AnimateManager::getInstance();
    // Both the leading hero and its figure data may be missing; either case leaves _armatureHero
    // empty for the fallback below.
    auto* lead = model::HeroManager::getInstance().getHeroInfoByBaseId(model::HeroManager::LEADING_HERO_ID);
    if (const auto* data = lead ? framework::EffectManager::getInstance().getActionData(lead->getModelId()) : nullptr) {
        _heroModelPath = data->_fileFullPathName;
        _armatureHero = animate.getArmature(data->_fileFullPathName, data->_fileName);
    }
    // Without the leading hero's figure the avatar is an empty figure whose movements end at once.
    if (!_armatureHero) _armatureHero = engine::Armature::create(nullptr, "hero");
    // The negative x scale mirrors the figure.
    _armatureHero->setScale(-kHeroScale, kHeroScale);
    _armatureHero->setVisible(false);
    _scrollView->innerContainer()->addChild(_armatureHero, kHeroZ);
    _armBox1 = animate.getArmature(kClearBoxFile, "fubenbaoxiang_zi");
    _armBox2 = animate.getArmature(kPerfectBoxFile, "fubenbaoxiang_huang");
    _newDungeonArmature = animate.getArmature(kMarkerFile, "fubenrukouzhiyin");
    for (const auto& node : {_armBox1, _armBox2}) {
        node->setVisible(false);
        _scrollView->innerContainer()->addChild(node, kBoxZ);
    }
    _newDungeonArmature->setVisible(false);
    _scrollView->innerContainer()->addChild(_newDungeonArmature, kMarkerZ);

    _updateDiffButton();
    auto& bus = framework::Notifier::getInstance();
    // These two listeners belong to the whole life of the view and go on once here, while those
    // for progress and battles are set in open.
    bus.regist(CmdName::DUNGEON_UPDATE_REARDBOX, {this, &DungeonView::onRewardBox});
    bus.regist(GuideEvent::Force, {this, &DungeonView::onForce});
    answerGuide();
    _setUp = true;
}

// --- opening and closing ----------------------------------------------------------------------------------------

void DungeonView::open() {
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::DUNGEON_INIT_SCHEDULE, {this, &DungeonView::onScheduleInit});
    bus.regist(CmdName::DUNGEON_UPDATE_ONE_SCHEDULE, {this, &DungeonView::onScheduleOne});
    bus.regist(CmdName::DUNGEON_UPDATE_RES_SCHEDULE, {this, &DungeonView::onResSchedule});
    bus.regist(CmdName::RES_CT_RSP_ALL_DUNGEON, {this, &DungeonView::_rspAllResDungeon});
    bus.regist(CmdName::BATTLE_RSP_START, {this, &DungeonView::onBattleStart});
    bus.regist(CmdName::BATTLE_RSP_END, {this, &DungeonView::onBattleEnd});
    _listening = true;

    // Until the delayed check below has run, the guide's answers return nothing, so no pointer is
    // placed on a page that is still moving.
    _guideSettled = false;
    _setGetData(false);
    _initScheduleFunc();
    model::ResContendManager::getInstance().reqAllBrifeInfo();
    runAction(act::sequence({act::delay(kGuideLazySeconds), act::call([this] { onGuideLazyCheck(); })}));
    // A stage tap of the previous visit may have left the panel locked.
    lockPanel(false);
    checkShowNewItem();
    auto& windows = framework::WindowCtrl::getInstance();
    // When one of these lists is already open, the map uses the middle container instead of the
    // left one.
    const bool overList = windows.hasOpeningWinByName("FindEqmView") || windows.hasOpeningWinByName("Task_View") ||
                          windows.hasOpeningWinByName("FindSoulGemView");
    containerType = overList ? framework::ContainerType::only_middle : framework::ContainerType::left;
}

void DungeonView::enter() {
    // Turning to the page already shown reads all its stage states again and reloads the picture
    // that close has dropped.
    _turnPage(_currentDiff, _currentChapterIndex);
    _setGetData(true);
}

void DungeonView::close() {
    // The timer from _playPrepareAnim could otherwise open a stage window after the map has
    // closed.
    framework::TimerManager::getInstance().removeTimer({this, &DungeonView::runOpeningStep});
    _openingPending = false;
    _guideSettled = false;
    // With no fought stage remembered, the next progress event places the avatar by
    // _updateHeroArmature.
    _fightLastItem = nullptr;
    // Drops only the background textures of the chapters visited. The pages themselves stay in the
    // dictionary, and _getChapterWidget loads the picture again when a page comes back.
    for (const auto& [chapter, page] : _chapterWidgetDict) {
        const auto found = dungeonResMapTbl.find(chapter);
        if (found != dungeonResMapTbl.end())
            engine::Director::getInstance().textures().remove(std::string(kChapterFolder) + found->second);
    }
    auto& bus = framework::Notifier::getInstance();
    bus.remove(CmdName::BATTLE_RSP_START, {this, &DungeonView::onBattleStart});
    bus.remove(CmdName::BATTLE_RSP_END, {this, &DungeonView::onBattleEnd});
    framework::WindowCtrl::getInstance().close(CmdName::DungeonPerpare);
}

// The panel blocks taps while a stage is opening. _openDungeonItem locks it; open, onBattleEnd and
// an item's onWaitedStars callback release it.
void DungeonView::lockPanel(bool flag) {
    if (_panel_lock) _panel_lock->setTouchEnabled(flag);
}

bool DungeonView::isLocked() const {
    return _panel_lock && _panel_lock->isTouchEnabled();
}

void DungeonView::setTurnBtnView(bool shown) {
    _turnLeft->setPosition(shown ? kArrowLeft : kArrowLeftAway);
    _turnRight->setPosition(shown ? kArrowRight : kArrowRightAway);
}

void DungeonView::_setChapterTitle() {
    const auto* chapter = _dm->getChapterData(_currentChapterIndex);
    // A chapter without a record still gets its number, with an empty name.
    _title->setText(base::formatText("Chap. %s : %s", framework::Utils::toChineseNum(_currentChapterIndex),
                                     chapter ? chapter->_name : std::string()));
}

void DungeonView::_setGetData(bool flag) {
    _hasData = flag;
    if (uiLayer) uiLayer->setTouchEnabled(flag);
}

// --- schedule and pages -------------------------------------------------------------------------------------------

void DungeonView::onScheduleInit() {
    _initScheduleFunc();
}

// Shows the page that the window's parameters ask for, or the furthest allowed chapter if they
// name neither stage nor difficulty. A stage is opened as if tapped only when it is open, its id
// is not 0 and a difficulty came with it.
void DungeonView::_initScheduleFunc() {
    _setGetData(true);
    _updateDiffButton();
    const auto* given = paramsAs<model::DungeonViewParams>();
    if (!given || (!given->dungeonId && !given->diff)) {
        _jumpPage();
    } else {
        // Set before _jumpPage, which picks its chapter by the current difficulty.
        if (given->diff) _currentDiff = *given->diff;
        const int focused = _diffRadioGroup->getSelectedIndex();
        const auto info = _dm->isCanOpenDungeon(given->dungeonId.value_or(0), given->diff);
        _jumpPage();
        // The tab follows the difficulty asked for. This comes before the jump to the stage,
        // because _onChangeDiff would turn to the furthest chapter and undo that jump.
        if (given->diff && *given->diff != focused) _diffRadioGroup->setFocusedWithIndex(*given->diff);
        if (info.isOpen && given->dungeonId && *given->dungeonId != 0 && given->diff) {
            if (DungeonItem* item = _jumpToItem(*given->dungeonId, *given->diff)) _openDungeonItem(*item);
        }
    }
    updateBoxes();
}

// Goes to the furthest chapter reached, then steps back while the team level is too low. If
// progress stands at chapter 5 needing level 30 and chapter 4 needs 25, a team of level 27 lands
// on 4. Chapter 1 is not tested, and a chapter without a record ends the search where it is.
void DungeonView::_jumpPage() {
    const auto* schedule = _dm->getScheduleData(_currentDiff);
    int chapter = schedule ? schedule->_chapterId : 1;
    const int level = model::CharacterDataProxy::getInstance().getTeamLev();
    while (chapter > 1) {
        const auto* record = _dm->getChapterData(chapter);
        if (!record || level >= record->_teamLev) break;
        --chapter;
    }
    _currentChapterIndex = chapter;
    // The arrows count from this remembered number, so it must stay equal to the chapter shown.
    _diffChapterList[_currentDiff] = chapter;
    fullPageRefresh();
}

void DungeonView::_onChangeDiff() {
    const int index = _diffRadioGroup->getSelectedIndex();
    // An index of 0, meaning no tab is selected, counts as Normal.
    _currentDiff = index == 0 ? NORMAL : index;
    auto& gate = model::ActivateDataProxy::getInstance();
    if (_currentDiff == HARD) {
        // Visiting the tab marks its badge as seen in the model and takes the figure off the tab.
        gate.setEventVoDoneViewNew(model::NewImgEnum::dungeon_diff2);
        hideNewsImg(model::NewImgEnum::dungeon_diff2);
    } else if (_currentDiff == NIGHTMARE) {
        gate.setEventVoDoneViewNew(model::NewImgEnum::dungeon_diff3);
        hideNewsImg(model::NewImgEnum::dungeon_diff3);
    }
    _jumpPage();
}

// The order matters: _turnPage fills the item list, _getLastDungeon searches it, and avatar,
// marker and scroll all depend on the item found.
void DungeonView::fullPageRefresh() {
    _turnPage(_currentDiff, _currentChapterIndex);
    _getLastDungeon();
    _updateHeroArmature();
    _updateNewDungeonArmature();
    _jumpToLastItem();
    updateBoxes();
}

void DungeonView::updateRightArrow() {
    const auto* schedule = _dm->getScheduleData(_currentDiff);
    // Shown only while a later chapter has been reached at this difficulty; on the furthest
    // chapter, or without progress data, it goes away.
    const bool right = schedule && _currentChapterIndex < schedule->_chapterId;
    _turnRight->setVisible(right);
    _turnRight->setTouchEnabled(right);
}

std::shared_ptr<engine::ui::Widget> DungeonView::_getChapterWidget(int chapter) {
    auto page = chapterPage(chapter);
    // Set at each turn and not just at the first load, since close removes the texture from the
    // cache.
    if (const auto found = dungeonResMapTbl.find(chapter); found != dungeonResMapTbl.end())
        page->get<engine::ui::ImageView>("image_scene")->loadTexture(std::string(kChapterFolder) + found->second);
    return page;
}

std::shared_ptr<engine::ui::Widget> DungeonView::chapterPage(int chapter) {
    // A reference into the dictionary, so the page loaded below is stored at once and each
    // chapter's layout is loaded a single time.
    auto& page = _chapterWidgetDict[chapter];
    if (!page) {
        page = engine::ui::loadLayout(base::formatText(kChapterLayout, chapter));
        auto panel = page->get<engine::ui::Widget>("panel_dungeon");
        // Adds an invisible touch area over each of the two box places, larger than the mask image
        // itself. _turnPage finds them again by these two names.
        for (const auto& [name, place] : {std::pair{"UnperfectBox", "p_box01"}, std::pair{"PerfectBox", "p_box02"}}) {
            auto hit = engine::ui::ImageView::create(kMaskImage);
            hit->setName(name);
            hit->setOpacity(0);
            hit->setTouchEnabled(true);
            hit->setScale(kBoxScaleX, kBoxScaleY);
            hit->setPosition(panel->get<engine::ui::Widget>(place)->position());
            panel->addChildWidget(hit);
        }
    }
    return page;
}

// Brings up a chapter at a difficulty. The first loop collects boxes and stage buttons from the
// page; the second gives each item its state, because the same buttons serve all difficulties and
// still show the last one.
void DungeonView::_turnPage(int diff, int chapter) {
    const bool left = chapter != 1;
    _turnLeft->setVisible(left);
    _turnLeft->setTouchEnabled(left);
    updateRightArrow();
    _setChapterTitle();
    // The page only steps aside: stars that are about to rise on it still rise when it comes back.
    if (_chapterWidget) _chapterWidget->removeFromParent(false);
    _chapterWidget = _getChapterWidget(chapter);
    _scrollView->innerContainer()->addChild(_chapterWidget, kPageZ);

    auto panel = _chapterWidget->get<engine::ui::Widget>("panel_dungeon");
    // Only the list of plain pointers is emptied; the items live on in _totalItemDict.
    _currentItemDict.clear();
    _pageBoxes.clear();
    DungeonItem* previous = nullptr;
    for (const auto& child : panel->widgets()) {
        const std::string& name = child->name();
        if (name == "UnperfectBox" || name == "PerfectBox") {
            // Boxes are made anew at each turn and replace the entry kept for the same widget,
            // whereas stage items are reused.
            auto box = DungeonBox::create(child, *this);
            _dungeonBoxDict[child.get()] = box;
            _pageBoxes.push_back(box);
            continue;
        }
        auto button = std::dynamic_pointer_cast<engine::ui::Button>(child);
        if (!button || name.rfind("entry_", 0) != 0) continue;
        // Keyed by the button's address, which stays valid because the page is kept. Listeners are
        // added only when the item is new, so returning to a page does not make one tap count
        // twice.
        auto& item = _totalItemDict[button.get()];
        if (!item) {
            item = DungeonItem::create(button);
            button->addTouchEventListener(this, &DungeonView::onDungeonItemTouch);
            item->onStarsLanded = [this] { _playHeroCelebrateAnim(); };
            item->onWaitedStars = [this] { lockPanel(false); };
        }
        // The first stage of a page is its own predecessor, so getBeforeItem is not null for items
        // set up here. The chain follows the order of the buttons in the layout.
        item->setBeforeItem(previous ? previous : item.get());
        previous = item.get();
        _currentItemDict.push_back(item.get());
    }

    const auto open = _dm->getScheduleDungeonList(diff, chapter);
    for (DungeonItem* item : _currentItemDict) {
        // Two different records: stage is the configuration at this difficulty, reached is the
        // player's progress. No progress closes the item; no configuration disables it altogether.
        const model::DungeonVO* stage = _dm->getDungeonData(item->dungeonId(), diff);
        const model::DungeonVO* reached = nullptr;
        if (open)
            for (const auto* entry : *open)
                if (entry->_id == item->dungeonId()) reached = entry;
        if (reached) {
            item->setOpen(true);
            item->setDungeonEnumType(reached->_type);
            item->setScore(reached->_score);
            item->setTreatureCout(reached->_remainTimes, reached->_maxTimes);
        } else {
            item->setOpen(false);
        }
        if (!stage) {
            item->setEnabled(false);
            continue;
        }
        item->setEnabled(true);
        if (stage->_type == model::DungeonEnumType::Treasure) {
            const auto kind = stage->treasureData.treasureType;
            const char* picture = kind == model::DungeonEnum::treasureType::GOLD   ? "dg_treasure_gold.png"
                                  : kind == model::DungeonEnum::treasureType::ITEM ? "dg_treasure_item.png"
                                                                                   : "dg_treasure_diamond.png";
            // updateTreasureTexture creates the picture on its first call, so the touch listener
            // is added right after that call and not again on later turns.
            const bool first = !item->getTreasureBuild();
            item->updateTreasureTexture(picture);
            if (first && item->getTreasureBuild())
                item->getTreasureBuild()->addTouchEventListener(this, &DungeonView::onDungeonItemTouch);
            item->showTreasure(true);
        } else {
            item->showTreasure(false);
        }
        if (stage->_type == model::DungeonEnumType::Resource) {
            const auto* res = _dm->getResDungeonData(stage->_id);
            const int produce = res ? res->produceType : 0;
            item->setResArmature(produce == model::ResContendEnum::REWARD_TYPE::GOLD      ? "zyqdjinbi"
                                 : produce == model::ResContendEnum::REWARD_TYPE::DIAMOND ? "zyqdzuanshi"
                                                                                          : "zyzdyaoshui");
        }
    }
    // Comes last, because it passes over items that are not open and the loop above has only now
    // set that.
    _rspAllResDungeon();
}

// Stays null when the furthest stage of this difficulty lies on another page; the callers treat
// that as a case of its own.
void DungeonView::_getLastDungeon() {
    _lastDungeonItem = nullptr;
    const auto* schedule = _dm->getScheduleData(_currentDiff);
    if (!schedule) return;
    for (DungeonItem* item : _currentItemDict)
        if (item->dungeonId() == schedule->_dungeonId) {
            _lastDungeonItem = item;
            item->setEnabled(true);
        }
}

// Stopping the actions keeps a run in progress from carrying the avatar away again. It also drops
// an opening step that _openDungeonItem has queued on the avatar.
void DungeonView::placeHero(engine::Vec2 at, bool shown) {
    _armatureHero->stopAllActions();
    _armatureHero->setPosition(at);
    _armatureHero->setVisible(shown);
}

void DungeonView::_updateHeroArmature() {
    // The furthest stage is not on this page, so the avatar goes to the page's last stage and
    // shows if any stage here is open.
    if (!_lastDungeonItem) {
        bool anyOpen = false;
        for (DungeonItem* item : _currentItemDict)
            anyOpen = anyOpen || item->isOpen();
        _armatureHero->setVisible(anyOpen);
        if (!_currentItemDict.empty()) {
            DungeonItem* last = _currentItemDict.back();
            if (_dm->getDungeonData(last->dungeonId(), _currentDiff)) {
                // This refills _currentItemDict, yet last stays valid, since _totalItemDict owns
                // the item.
                _turnPage(_currentDiff, _currentChapterIndex);
                _armatureHero->setPosition(last->getPosition());
                scrollTo(last->getPosition(), kScrollAfter);
            }
        }
    } else {
        // The avatar waits at the stage before the furthest one, stepping back over one resource
        // stage. It hides if that stage has no stars; on a first stage this is the stage itself.
        // At y 300 and a button height of 100 it stands at 280.
        DungeonItem* before = _lastDungeonItem->getBeforeItem();
        if (before->getDungeonEnumType() == model::DungeonEnumType::Resource) before = before->getBeforeItem();
        const engine::Vec2 at = before->getPosition();
        placeHero({at.x, at.y - kHeroBelow * _lastDungeonItem->getSize().height}, before->getScore() != 0);
    }
    _armatureHero->getAnimation().play("stand", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
}

void DungeonView::_updateNewDungeonArmature() {
    // All tips go off first, because the furthest stage may have moved on since the last call.
    for (DungeonItem* item : _currentItemDict)
        item->setVisibleTipTitle(false);
    DungeonItem* furthest = _lastDungeonItem;
    _newDungeonArmature->setVisible(furthest != nullptr);
    if (!furthest) return;
    const engine::Vec2 at = furthest->getPosition();
    _newDungeonArmature->setPosition(at.x, at.y - kMarkerBelow * furthest->getSize().height);
    _newDungeonArmature->getAnimation().playWithIndex(0);
    if (_currentDiff == NORMAL) furthest->setVisibleTipTitle(true);
    const auto* lastChapter = _dm->getChapterData(_dm->getMaxChapter());
    const auto* lastStage = lastChapter ? lastChapter->getLastDungeonDataByDiff(NIGHTMARE) : nullptr;
    // The marker and the tip give way when the furthest stage has the id of the last chapter's
    // last Nightmare stage. The test looks at the id, not at _currentDiff.
    if (lastStage && lastStage->_id == furthest->dungeonId()) {
        _newDungeonArmature->setVisible(false);
        furthest->setVisibleTipTitle(false);
    }
}

void DungeonView::scrollTo(engine::Vec2 spot, double after) {
    // A scroll still waiting is dropped, so the latest request wins when several methods ask in a
    // row.
    _scrollView->stopAllActions();
    _scrollView->runAction(
        act::sequence({act::delay(after), act::call([this, spot] {
                           // Worked out after the delay rather than at the call, so it uses the
                           // scroll view as it is then. An empty result means no scroll.
                           const auto percent = framework::DisplayUtil::getScrollViewPercentWithPos(*_scrollView, spot);
                           if (!percent.empty())
                               _scrollView->scrollToPercentHorizontal(percent.front(), kDungeonViewScrollSeconds, true);
                       })}));
}

void DungeonView::_jumpToLastItem() {
    if (_lastDungeonItem) scrollTo(_lastDungeonItem->getPosition(), kScrollAfter);
}

// Turns to the stage's chapter and returns its item. A null can mean two things: the stage has no
// configuration and nothing changed, or the page did turn but holds no button for it.
DungeonItem* DungeonView::_jumpToItem(int stageId, int diff) {
    const auto* stage = _dm->getDungeonData(stageId, diff);
    if (!stage) return nullptr;
    _currentDiff = diff;
    _currentChapterIndex = stage->_chapterId;
    _diffChapterList[diff] = stage->_chapterId;
    _turnPage(diff, stage->_chapterId);
    // The furthest stage and its marker follow the page that the jump shows, not the one shown before.
    _getLastDungeon();
    _updateNewDungeonArmature();
    DungeonItem* found = nullptr;
    for (DungeonItem* item : _currentItemDict)
        if (item->dungeonId() == stageId) found = item;
    if (!found) return nullptr;
    // The avatar moves to the stage but keeps its visibility, so a hidden one stays hidden.
    placeHero(found->getPosition(), _armatureHero->isVisible());
    scrollTo(found->getPosition(), kJumpScrollAfter);
    return found;
}

// --- tabs and arrows ----------------------------------------------------------------------------------------------

void DungeonView::_updateDiffButton() {
    // A chapter counts as cleared at NORMAL when every ordinary stage of it has stars. The count of ordinary
    // stages is that of NORMAL itself: the chapter's other count follows whichever difficulty came last in the
    // file.
    const auto cleared = [this](int chapter) {
        const auto list = _dm->getScheduleDungeonList(NORMAL, chapter);
        const auto* record = _dm->getChapterData(chapter);
        if (!list || !record) return false;
        const auto scored = std::count_if(list->begin(), list->end(), [](const model::DungeonVO* stage) {
            return stage->_type == model::DungeonEnumType::Normal && stage->_score != 0;
        });
        return scored == record->getNormalNumDungeon(NORMAL);
    };
    // Clearing chapter 1 brings the first two tabs, clearing chapter 2 the third. Each tip takes
    // touch exactly while its tab is locked.
    const bool a = cleared(1);
    const bool b = cleared(2);
    for (int k : {0, 1}) {
        _tabs[static_cast<std::size_t>(k)]->setVisible(a);
        _diffRadioGroup->setRadioEnabled(k + 1, a);
        _tips[static_cast<std::size_t>(k)]->setTouchEnabled(!a);
    }
    _diffMenu->setVisible(a);
    _tabs[2]->setVisible(b);
    _diffRadioGroup->setRadioEnabled(3, b);
    _tips[2]->setTouchEnabled(!b);
    const int shown = (a ? 2 : 0) + (b ? 1 : 0);
    float first = 0;
    float last = 0;
    bool any = false;
    for (std::size_t k = 0; k < 3; ++k) {
        // With two tabs the shift is 160, which puts them at 34 and 191; with all three they stay
        // at -126, 31 and 192.
        const float x = kTabBase[k] + static_cast<float>(3 - shown) * kTabStep;
        _tabs[k]->setPosition(x, _tabs[k]->position().y);
        _tips[k]->setPosition(x, _tips[k]->position().y);
        if (!_tabs[k]->isVisible()) continue;
        first = any ? std::min(first, x) : x;
        last = any ? std::max(last, x) : x;
        any = true;
    }
    if (any) {
        // The backing runs under the tabs that show, from the first to the last.
        _diffMenu->setContentSize({last - first + 2 * kTabBackingPad, _diffMenu->contentSize().height});
        _diffMenu->setPosition((first + last) / 2, _diffMenu->position().y);
    }
}

void DungeonView::turnPreviousPage() {
    // A reference, so the step back is also remembered for this difficulty.
    int& remembered = _diffChapterList[_currentDiff];
    if (remembered <= 1) return;
    --remembered;
    _currentChapterIndex = remembered;
    fullPageRefresh();
}

void DungeonView::turnNextPage() {
    int& remembered = _diffChapterList[_currentDiff];
    if (remembered >= _dm->getMaxChapter()) return;
    const auto* next = _dm->getChapterData(remembered + 1);
    // The arrow can show for a chapter reached by progress whose team level is not met yet; the
    // tap then explains the level and the page stays.
    if (next && model::CharacterDataProxy::getInstance().getTeamLev() < next->_teamLev) {
        framework::Alert::show(base::formatText("When team level reaches %d,Dungeon Chap. %s unlocks", next->_teamLev,
                                                framework::Helper::converNumToChinese(remembered + 1).value_or("")));
        return;
    }
    ++remembered;
    _currentChapterIndex = remembered;
    fullPageRefresh();
}

void DungeonView::updateBoxes() {
    // Only the boxes of the page on screen; those of other pages are made afresh when their page
    // turns up.
    for (const auto& box : _pageBoxes)
        box->update();
}

void DungeonView::onRewardBox() {
    updateBoxes();
}

// --- stage taps ---------------------------------------------------------------------------------------------------

void DungeonView::onDungeonItemTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    for (DungeonItem* item : _currentItemDict)
        if (item->button().get() == &widget || item->getTreasureBuild().get() == &widget) {
            _openDungeonItem(*item);
            return;
        }
}

// Explains why a closed stage cannot be entered, or locks the panel and starts the avatar's
// approach, after which runOpeningStep opens the window.
void DungeonView::_openDungeonItem(DungeonItem& item) {
    const int d = _currentDiff;
    if (!item.isOpen()) {
        std::string message = "Clear the previous stage first before challenge this one";
        if (d == HARD || d == NIGHTMARE) {
            // At Hard and Nightmare the same stage must have stars one difficulty lower. If it has
            // none, the message names both difficulties; otherwise the general one about the
            // previous stage stands.
            bool scoredBelow = false;
            if (const auto below = _dm->getScheduleDungeonList(d - 1, _currentChapterIndex))
                for (const auto* stage : *below)
                    if (stage->_id == item.dungeonId() && stage->_score != 0) scoredBelow = true;
            if (!scoredBelow)
                message = base::formatText("Clear this stage at %s difficulty to unlock %s difficulty",
                                           std::string(model::DungeonType[static_cast<std::size_t>(d - 1)]),
                                           std::string(model::DungeonType[static_cast<std::size_t>(d)]));
        }
        framework::Alert::show(message);
        return;
    }
    const auto* record = _dm->getScheduleDungeonData(item.dungeonId(), d);
    // Returns before the lock, so a stage without a record does not leave the panel blocked.
    if (!record) return;
    lockPanel(true);
    _fightLastItem = &item;
    // Stored for runOpeningStep, which runs later and takes no argument.
    _currentDungeonData = record;
    // Stages already won and resource stages skip the run: the avatar appears on the spot, attacks
    // for 1 s, and the window opens from the same sequence instead of the timer.
    if (record->_score != 0 || record->_type == model::DungeonEnumType::Resource) {
        placeHero(item.getPosition(), true);
        _armatureHero->getAnimation().play("attack01", engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
        _armatureHero->runAction(act::sequence({act::delay(kAttackSeconds), act::call([this] {
                                                    _armatureHero->getAnimation().play(
                                                        "stand", engine::ArmatureAnimation::kFileBlend,
                                                        engine::Loop::Forever);
                                                    runOpeningStep();
                                                })}));
        return;
    }
    _playPrepareAnim();
}

// Reached from the avatar's sequence or from the timer. It hands the stage to the manager before
// opening a window, and onBattleEnd reads it back from there after a defeat.
void DungeonView::runOpeningStep() {
    _openingPending = false;
    const model::DungeonVO* stage = _currentDungeonData;
    if (!stage) return;
    _dm->setCurrentHandleDungeonData(stage);
    auto& windows = framework::WindowCtrl::getInstance();
    if (stage->_type == model::DungeonEnumType::Resource) {
        windows.open(CmdName::RES_CONTEND_DESC_VIEW, {.dunId = stage->_id, .diff = stage->_diff});
    } else {
        // forceOpenDescPanel has switched the close button off, and that is how a guided opening
        // is told from an ordinary tap.
        const bool guided = stage->_id == kGuideStage && !close_btn->isTouchEnabled();
        windows.open(CmdName::DungeonPerpare, {.diff = stage->_diff, .id = stage->_id, .isForceView = guided ? 1 : 0});
    }
    // The stage's name replaces the chapter title until the next _turnPage.
    _title->setText(stage->_name);
}

void DungeonView::_playPrepareAnim() {
    _armatureHero->setVisible(true);
    _armatureHero->stopAllActions();
    // The hero runs to the furthest stage of the page; on a page without it, to the tapped stage.
    DungeonItem* target = _lastDungeonItem ? _lastDungeonItem : _fightLastItem;
    // Both may be null when the guide starts the opening; the avatar then stays put and only the
    // timer runs.
    if (target) {
        const engine::Vec2 at = target->getPosition();
        const engine::Vec2 spot{at.x, at.y - kHeroBelow * target->getSize().height};
        const auto attack = [this] {
            _armatureHero->getAnimation().play("attack01", engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
        };
        const auto stand = [this] {
            _armatureHero->getAnimation().play("stand", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
        };
        std::vector<engine::ActionPtr> steps;
        // An avatar already in place skips the run. The timer still takes 1.4 s, so it stands for
        // the last 0.4 s.
        if (_armatureHero->position() != spot) {
            _armatureHero->getAnimation().play("run", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
            steps.push_back(act::moveTo(kRunSeconds, spot));
        }
        steps.push_back(act::call(attack));
        steps.push_back(act::delay(kAttackSeconds));
        steps.push_back(act::call(stand));
        _armatureHero->runAction(act::sequence(std::move(steps)));
    }
    _openingPending = true;
    framework::TimerManager::getInstance().addTimer(kOpeningMs, {this, &DungeonView::runOpeningStep});
}

// Called when an item's stars have landed: the first movement gets 0.65 s, the second loops for
// 0.6 s, and after 1.25 s the avatar stands again.
void DungeonView::_playHeroCelebrateAnim() {
    _armatureHero->stopAllActions();
    auto& animation = _armatureHero->getAnimation();
    animation.play("celebrate01", engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
    _armatureHero->runAction(act::sequence(
        {act::delay(kCelebrateFirst), act::call([this] {
             _armatureHero->getAnimation().play("celebrate02", engine::ArmatureAnimation::kFileBlend,
                                                engine::Loop::Forever);
         }),
         act::delay(kCelebrateSecond), act::call([this] {
             _armatureHero->getAnimation().play("stand", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
         })}));
}

// --- model events -------------------------------------------------------------------------------------------------

void DungeonView::onScheduleOne(const model::DungeonScheduleChange& change) {
    if (change.diff != _currentDiff) return;
    // Done before the chapter test, since a change in another chapter can also open the way to the
    // right.
    updateRightArrow();
    if (change.chapter == _currentChapterIndex)
        for (DungeonItem* item : _currentItemDict)
            if (item->dungeonId() == change.dungeon_id) {
                item->setEnabled(true);
                item->setOpen(true);
                item->setDungeonEnumType(change.dun_type);
                // The second argument compares with the stars shown until now, so it is true only
                // if the number has changed.
                item->setScore(change.stars, change.stars != item->getScore());
                item->setTreatureCout(change.remain, change.max);
            }
    _getLastDungeon();
    if (!_fightLastItem) {
        _updateHeroArmature();
    } else {
        // After a fight from this map the avatar goes below the stage fought, not the one before
        // the furthest.
        const engine::Vec2 at = _fightLastItem->getPosition();
        placeHero({at.x, at.y - kHeroBelow * _fightLastItem->getSize().height}, true);
        scrollTo(at, kJumpScrollAfter);
    }
    _updateNewDungeonArmature();
    updateBoxes();
    _setGetData(true);
    // This change may have completed chapter 1 or 2 and so unlocked a tab.
    _updateDiffButton();
}

void DungeonView::onResSchedule() {
    const auto* list = _dm->getResDunScheduleList(_currentDiff, _currentChapterIndex);
    if (!list) return;
    constexpr int kNoCount = 999999;
    for (const auto* stage : *list)
        for (DungeonItem* item : _currentItemDict)
            if (item->dungeonId() == stage->_id) {
                item->setEnabled(true);
                item->setOpen(true);
                item->setDungeonEnumType(stage->_type);
                // Resource stages get no stars here, and fixed numbers stand in for the attempts
                // that _turnPage takes from the stage's own record.
                item->setScore(0, true);
                item->setTreatureCout(1, kNoCount);
            }
    _getLastDungeon();
    _updateHeroArmature();
}

// Writes who holds each resource stage. It runs on the server's answer and again after each page
// turn, so the order in which the two happen does not matter.
void DungeonView::_rspAllResDungeon() {
    const auto& holders = model::ResContendManager::getInstance().getAllDungeonInfoList();
    // Covers the items of all pages visited, not just the one on screen.
    for (const auto& [button, item] : _totalItemDict) {
        if (!item->isOpen()) continue;
        for (const auto& entry : holders) {
            if (entry.baseId != item->dungeonId()) continue;
            item->setContentStatus(entry.status);
            namespace S = model::ResContendEnum::STATUS;
            if (entry.status == S::NONE)
                item->setContendText("Can plunder");
            else if (entry.status == S::OUR)
                item->setContendText("Occupying");
            else if (entry.status == S::ENEMY)
                item->setContendText(entry.ownerName);
        }
    }
}

void DungeonView::onBattleStart() {
    const auto& start = model::BattleManager::getInstance().getStartData();
    // Battles of other kinds leave the preparation window alone.
    if (start && start->battleType == model::BattleType::DUNGEON)
        framework::WindowCtrl::getInstance().close(CmdName::DungeonPerpare);
}

void DungeonView::onBattleEnd() {
    // Released before the early return, so a watched battle or one without a result does not leave
    // the map blocked.
    lockPanel(false);
    auto& battles = model::BattleManager::getInstance();
    if (battles.getIsOB() || !battles.getBattleResultData()) return;
    // After a defeat no new progress is expected to move the map, so it returns to the stage that
    // was handled.
    if (battles.getBattleResultData()->resultType != model::BattleResultType::VICTORY) {
        if (const auto* handled = _dm->getCurrentHandleDungeonData()) _jumpToItem(handled->_id, _currentDiff);
    }
    checkShowNewItem();
}

// --- guide --------------------------------------------------------------------------------------------------------

void DungeonView::onForce(const std::string& parameter) {
    if (parameter == "dungeondesc") forceOpenDescPanel();
    if (parameter == "startbattle") forceOpenStarBattle();
}

void DungeonView::forceOpenDescPanel() {
    // Must come before the opening step, which reads the disabled button as the sign of a guided
    // opening.
    close_btn->setTouchEnabled(false);
    // May be null; runOpeningStep then returns without opening a window.
    _currentDungeonData = _dm->getScheduleDungeonData(kGuideStage, NORMAL);
    _playPrepareAnim();
}

void DungeonView::forceOpenStarBattle() {
    // Asks for the battle directly, without going through the preparation window.
    model::BattleManager::getInstance().reqBattleStart(kGuideStage, NORMAL, model::TeamType::Normal);
}

void DungeonView::answerGuide() {
    // Into the page of the stage that the step points at, so that the pointer scrolls with the map and leaves and
    // comes back with its page; from the guide's check a moment after each opening on, once the page has settled.
    _guide.answer("dungeon_view", [this]() -> std::optional<widgets::GuideSpot> {
        if (!_guideSettled) return std::nullopt;
        const int stageId = guidedStage();
        const auto* stage = stageId != 0 ? _dm->getDungeonData(stageId, NORMAL) : nullptr;
        if (!stage) return widgets::GuideSpot{_scrollView->innerContainer(), std::nullopt, {}};
        // The page may be off screen here; chapterPage loads it without its background, which
        // _getChapterWidget adds when it is shown.
        auto page = chapterPage(stage->_chapterId);
        // The step of the first resource stage brings that stage's page on screen and scrolls to it first; the
        // others bring their page when another one shows.
        std::function<void()> before;
        if (stageId == kResGuideStage) {
            before = [this] { showResourceStageForGuide(); };
        } else if (page != _chapterWidget) {
            before = [this, stageId] { _jumpToItem(stageId, NORMAL); };
        }
        return widgets::GuideSpot{std::move(page), std::nullopt, std::move(before), _scrollView};
    });
    // The clearance chest of chapter one, whatever page is on screen when the step comes: that page comes on
    // screen first, and the tabs and the arrow hold still until the chest is tapped.
    _guide.answer(kChestTarget, [this]() -> std::optional<widgets::GuideSpot> {
        // Needs at least one such box among the pages turned to so far.
        const bool kept = std::any_of(_dungeonBoxDict.begin(), _dungeonBoxDict.end(), [](const auto& entry) {
            return entry.second->boxType() == model::DungeonBoxType::Unperfect;
        });
        if (!kept || !_guideSettled) return std::nullopt;
        return widgets::GuideSpot{_scrollView->innerContainer(), std::nullopt, [this] { showFirstChapterForGuide(); }};
    });
}

int DungeonView::guidedStage() {
    for (const auto& [step, stage] : kGuidedStages)
        if (model::guide::isStep({step})) return stage;
    return 0;
}

void DungeonView::onGuideLazyCheck() {
    // Set before showLazy, because both answers return nothing while it is false.
    _guideSettled = true;
    _guide.showLazy();
}

void DungeonView::showFirstChapterForGuide() {
    if (_currentDiff != NORMAL || _currentChapterIndex != 1) {
        // The tab is focused before the chapter is set: should that run _onChangeDiff, it would
        // pick the furthest chapter, and the lines below put chapter 1 back.
        if (_diffRadioGroup->getSelectedIndex() != NORMAL) _diffRadioGroup->setFocusedWithIndex(NORMAL);
        _currentDiff = NORMAL;
        _diffChapterList[NORMAL] = 1;
        _currentChapterIndex = 1;
        fullPageRefresh();
    }
    focusFirstChapterForGuide();
}

void DungeonView::showResourceStageForGuide() {
    if (_diffRadioGroup->getSelectedIndex() != NORMAL) _diffRadioGroup->setFocusedWithIndex(NORMAL);
    _jumpToItem(kResGuideStage, NORMAL);
}

void DungeonView::focusFirstChapterForGuide() {
    _diffRadioGroup->setFocusedWithIndex(1);
    _currentDiff = NORMAL;
    _currentChapterIndex = 1;
    setGuideLocked(true);
}

void DungeonView::setGuideLocked(bool locked) {
    _diffRadioGroup->setEnabled(!locked);
    // On release the arrow takes touch only if it is visible, so the last reachable chapter does
    // not gain a hidden button.
    _turnRight->setTouchEnabled(!locked && _turnRight->isVisible());
}

// --- "new" badges -------------------------------------------------------------------------------------------------

void DungeonView::checkShowNewItem() {
    model::ActivateDataProxy::getInstance().showDungeonNewImg(
        {*this, "badge", [this](int badge) { showNewsImg(badge); }});
}

void DungeonView::showNewsImg(int badge) {
    const int tab = badge == model::NewImgEnum::dungeon_diff2 ? 2 : badge == model::NewImgEnum::dungeon_diff3 ? 3 : 0;
    // A badge of another kind maps to 0 and is ignored, and a tab that already has its badge gets
    // no second one.
    if (tab == 0 || _newBadges.contains(tab)) return;
    auto armature = framework::AnimateManager::getInstance().getArmature(kNewFile, "new");
    armature->setPosition(kBadgeSpot);
    armature->getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
    _tabs[static_cast<std::size_t>(tab - 1)]->addChild(armature, 1);
    _newBadges[tab] = armature;
}

void DungeonView::hideNewsImg(int badge) {
    const int tab = badge == model::NewImgEnum::dungeon_diff2 ? 2 : badge == model::NewImgEnum::dungeon_diff3 ? 3 : 0;
    // Tab 0 is never stored, so an unknown badge, like one already removed, is simply not found.
    const auto found = _newBadges.find(tab);
    if (found == _newBadges.end()) return;
    found->second->removeFromParent();
    _newBadges.erase(found);
}

void DungeonView::tipsPointPlayAct(engine::Node& node) {
    // Swings between 1.1 and 0.9 of the size, 0.6 s each way, until the node's actions are
    // stopped.
    node.runAction(
        act::forever(act::sequence({act::scaleTo(kPulseSeconds, kPulseUp), act::scaleTo(kPulseSeconds, kPulseDown)})));
}

}  // namespace screens
