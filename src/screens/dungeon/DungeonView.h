#pragma once
// The campaign's chapter map (Dungeon_View): one chapter page at a time for one difficulty, a wide picture that
// scrolls sideways with the chapter's stage buttons along its road, two chapter chests, the leading hero standing
// at the last cleared stage and a marker over the furthest stage. Two arrows page between chapters, three tabs
// switch the difficulty. A stage tap makes the hero run there and attack, then opens the stage's window.
//
// The window is built once and kept: it follows the campaign's events from its first opening on, also while it is
// closed, so each opening finds its pages current.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/AbstView.h"
#include "model/core/GuideVo.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonRecords.h"
#include "screens/dungeon/DungeonBox.h"
#include "screens/dungeon/DungeonItem.h"
#include "widgets/guide/GuideHooks.h"
#include "widgets/select/RadioGroup.h"

namespace model {
class DungeonManager;
}

namespace screens {

class DungeonView : public framework::AbstView {
public:
    static std::shared_ptr<WindowBase> create();
    // The map once it has been made; nothing before.
    static DungeonView* getInstance();
    ~DungeonView() override;

    void init() override;
    void open() override;
    void enter() override;
    void close() override;

    void lockPanel(bool flag);
    void setTurnBtnView(bool shown);
    void _setChapterTitle();
    void turnPreviousPage();
    void turnNextPage();
    void forceOpenDescPanel();
    void forceOpenStarBattle();
    void checkShowNewItem();
    void showNewsImg(int badge);
    void hideNewsImg(int badge);
    void tipsPointPlayAct(engine::Node& node);

    // What the stage buttons and chests read of the map.
    [[nodiscard]] int currentDiff() const { return _currentDiff; }
    [[nodiscard]] int currentChapter() const { return _currentChapterIndex; }
    [[nodiscard]] const std::shared_ptr<engine::Armature>& clearBoxArmature() const { return _armBox1; }
    [[nodiscard]] const std::shared_ptr<engine::Armature>& perfectBoxArmature() const { return _armBox2; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ScrollView>& scrollView() const { return _scrollView; }
    [[nodiscard]] const std::shared_ptr<engine::Armature>& hero() const { return _armatureHero; }
    [[nodiscard]] const std::shared_ptr<engine::Armature>& marker() const { return _newDungeonArmature; }
    [[nodiscard]] DungeonItem* furthestItem() const { return _lastDungeonItem; }
    [[nodiscard]] const std::vector<DungeonItem*>& pageItems() const { return _currentItemDict; }
    [[nodiscard]] const std::vector<std::shared_ptr<DungeonBox>>& pageBoxes() const { return _pageBoxes; }
    [[nodiscard]] bool isLocked() const;
    // The guide's chest step: NORMAL, chapter 1, tabs and arrow held still until the chest is tapped.
    void focusFirstChapterForGuide();
    void setGuideLocked(bool locked);

    // The chapter pages' backgrounds, by chapter.
    static const std::map<int, std::string> dungeonResMapTbl;

private:
    void _initScheduleFunc();
    void _jumpPage();
    void _onChangeDiff();
    void fullPageRefresh();
    void _turnPage(int diff, int chapter);
    void updateRightArrow();
    std::shared_ptr<engine::ui::Widget> _getChapterWidget(int chapter);
    // The chapter's page, built once and kept; its background is loaded as it comes on screen.
    std::shared_ptr<engine::ui::Widget> chapterPage(int chapter);
    void _getLastDungeon();
    void _updateHeroArmature();
    void _updateNewDungeonArmature();
    void _jumpToLastItem();
    DungeonItem* _jumpToItem(int stageId, int diff);
    void scrollTo(engine::Vec2 spot, double after);
    void _updateDiffButton();
    void updateBoxes();
    void onDungeonItemTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    void _openDungeonItem(DungeonItem& item);
    void runOpeningStep();
    void _playPrepareAnim();
    void _playHeroCelebrateAnim();
    void placeHero(engine::Vec2 at, bool shown);
    void _rspAllResDungeon();
    void _setGetData(bool flag);

    void onScheduleInit();
    void onScheduleOne(const model::DungeonScheduleChange& change);
    void onResSchedule();
    void onBattleStart();
    void onBattleEnd();
    void onForce(const std::string& parameter);
    void onRewardBox();
    void onGuideLazyCheck();
    // The map's guide targets: the page of the stage that a step points at, and chapter one's clearance chest.
    void answerGuide();
    // The stage at which the current guided step points on the map, or 0.
    [[nodiscard]] static int guidedStage();
    void showFirstChapterForGuide();
    // The first resource stage's page on screen, at the Normal difficulty, scrolled to that stage.
    void showResourceStageForGuide();

    model::DungeonManager* _dm = nullptr;
    int _currentChapterIndex = 1;
    std::map<int, int> _diffChapterList;
    std::map<engine::ui::Widget*, std::shared_ptr<DungeonItem>> _totalItemDict;
    std::vector<DungeonItem*> _currentItemDict;
    std::shared_ptr<widgets::RadioGroup> _diffRadioGroup;
    int _currentDiff = model::DungeonDiffType::NORMAL;
    const model::DungeonVO* _currentDungeonData = nullptr;
    std::map<int, std::shared_ptr<engine::ui::Widget>> _chapterWidgetDict;
    std::shared_ptr<engine::ui::Widget> _chapterWidget;
    std::map<engine::ui::Widget*, std::shared_ptr<DungeonBox>> _dungeonBoxDict;
    std::vector<std::shared_ptr<DungeonBox>> _pageBoxes;
    DungeonItem* _lastDungeonItem = nullptr;
    DungeonItem* _fightLastItem = nullptr;
    std::shared_ptr<engine::ui::Widget> _panel_lock;
    std::shared_ptr<engine::Armature> _armatureHero;
    std::shared_ptr<engine::Armature> _armBox1;
    std::shared_ptr<engine::Armature> _armBox2;
    std::shared_ptr<engine::Armature> _newDungeonArmature;
    std::string _heroModelPath;

    std::shared_ptr<engine::ui::ScrollView> _scrollView;
    std::shared_ptr<engine::ui::Label> _title;
    std::shared_ptr<engine::ui::Widget> _diffMenu;
    std::vector<std::shared_ptr<engine::ui::Button>> _tabs;
    std::vector<std::shared_ptr<engine::ui::Widget>> _tips;
    std::shared_ptr<engine::ui::Button> _turnLeft;
    std::shared_ptr<engine::ui::Button> _turnRight;
    std::map<int, std::shared_ptr<engine::Armature>> _newBadges;  // by tab
    bool _setUp = false;
    bool _listening = false;
    bool _hasData = false;
    bool _openingPending = false;
    bool _guideSettled = false;  // the guide's check after the opening has run
    widgets::GuideHooks _guide;  // last: its finders read the members above
};

}  // namespace screens
