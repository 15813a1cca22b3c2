#pragma once
// The guard window (RES_CONTEND_GUARD_VIEW). For a resource dungeon its first tab, "Guard", places the owned guard
// demons on the dungeon's six battle positions; opened with dungeon 0 its first tab, "Intel", lists every resource
// dungeon. The "Evolve" tab raises a guard's stars for its cards and gold, and the "Album" tab shows each owned
// guard's album bonus and their total. Each opening stays locked until the owned guards arrive; lists fill two rows
// every two frames and keep their rows for the window's life.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/AbstView.h"
#include "model/rescontend/ResContendKeys.h"
#include "widgets/list/MultiListView.h"

namespace widgets {
class CustomMenu;
}

namespace screens {

class ResContendGuardIcon;

// A guard of the Guard tab's list.
class GuardDefenseItem : public engine::ui::Widget {
public:
    GuardDefenseItem();
    static std::shared_ptr<GuardDefenseItem> create();
    void setData(const model::ResGuardData& guard);
    [[nodiscard]] const model::ResGuardData& getData() const { return _data; }
    // Kept for the window's calls; the mark stays hidden.
    void select(bool flag);
    [[nodiscard]] bool isSelected() const;
    [[nodiscard]] const std::shared_ptr<ResContendGuardIcon>& icon() const { return _icon; }

private:
    model::ResGuardData _data;
    std::shared_ptr<ResContendGuardIcon> _icon;
    std::shared_ptr<engine::ui::ImageView> _mark;
};

// A guard of the Evolve and Album lists: its plate, icon, name, and its grade with the card bar or its album lines.
class GuardListItem : public engine::ui::Widget {
public:
    explicit GuardListItem(bool album);
    void setData(const model::ResGuardData& guard);
    [[nodiscard]] const model::ResGuardData& getData() const { return _data; }
    void addTouchEvent(std::function<void(GuardListItem&)> fn) { _onTouch = std::move(fn); }
    void select(bool flag);
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& plate() const { return _plate; }
    [[nodiscard]] const std::shared_ptr<engine::ui::LoadingBar>& bar() const { return _bar; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& barText() const { return _barText; }

private:
    bool _album;
    model::ResGuardData _data;
    std::shared_ptr<engine::ui::Button> _plate;
    std::shared_ptr<ResContendGuardIcon> _icon;
    std::shared_ptr<engine::ui::Label> _name, _grade, _barText;
    std::shared_ptr<engine::ui::LoadingBar> _bar;
    std::array<std::shared_ptr<engine::ui::Label>, 2> _lines;
    std::function<void(GuardListItem&)> _onTouch;
};

// The rows of the Evolve list (with the grade and card bar) and of the Album list (with the album lines).
class GuardAdvanceItem : public GuardListItem {
public:
    GuardAdvanceItem() : GuardListItem(false) {}
    static std::shared_ptr<GuardAdvanceItem> create() { return std::make_shared<GuardAdvanceItem>(); }
};
class GuardIllustrateItem : public GuardListItem {
public:
    GuardIllustrateItem() : GuardListItem(true) {}
    static std::shared_ptr<GuardIllustrateItem> create() { return std::make_shared<GuardIllustrateItem>(); }
};

// A dungeon of the Intel list.
class ResSituationItem : public engine::ui::Widget {
public:
    ResSituationItem();
    static std::shared_ptr<ResSituationItem> create();
    void setData(const model::ResDungeonData* dungeon);
    [[nodiscard]] const std::optional<model::ResDungeonData>& getData() const { return _data; }
    void setBeRobData(int version);
    void close();
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& dot() const { return _dot; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& goButton() const { return _go; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& nameLabel() const { return _name; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& timeLabel() const { return _time; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& fullLabel() const { return _full; }
    [[nodiscard]] const std::array<std::shared_ptr<ResContendGuardIcon>, 6>& icons() const { return _icons; }
    [[nodiscard]] const std::shared_ptr<engine::Armature>& produceAnim() const { return _produce; }

private:
    void tick();
    void _showGreenTip();
    void _hideGreenTip();
    void onGo();

    std::optional<model::ResDungeonData> _data;
    int _produceType = -1;
    int _contendStatus = -1;
    int _beRobVersion = 0;
    int _ownTime = 0;
    std::shared_ptr<engine::ui::Widget> _content;
    std::shared_ptr<engine::ui::Label> _name, _level, _time, _full;
    std::array<std::shared_ptr<ResContendGuardIcon>, 6> _icons;
    std::shared_ptr<engine::Armature> _produce, _flag;
    std::shared_ptr<engine::ui::Button> _go;
    std::shared_ptr<engine::ui::ImageView> _dot;
};

class ResContendGuardView : public framework::AbstView {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void close() override;
    void dispose() override;
    void extTouch(bool flag) override;
    void extTouchPriority(int priority) override;

    [[nodiscard]] int currentTag() const { return _currentTag; }
    [[nodiscard]] bool isGetGuard() const { return _isGetGuard; }
    [[nodiscard]] bool fillEnded() const { return _fillDFGuardEnd; }
    [[nodiscard]] const std::map<int, std::shared_ptr<GuardDefenseItem>>& defenseRows() const {
        return _df_guardItemDict;
    }
    [[nodiscard]] const std::map<int, std::shared_ptr<GuardListItem>>& advanceRows() const {
        return _avc_guardItemDict;
    }
    [[nodiscard]] const std::map<int, std::shared_ptr<GuardListItem>>& albumRows() const { return _is_guardItemDict; }
    [[nodiscard]] const std::vector<std::shared_ptr<ResSituationItem>>& situationRows() const { return _st_itemList; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& positionButton(int pos) const {
        return _df_posButtonDict.at(pos);
    }
    [[nodiscard]] std::string powerText() const;
    [[nodiscard]] int chosenGuard() const { return _cur_guard_id; }
    [[nodiscard]] const std::shared_ptr<widgets::CustomMenu>& menu() const { return _menu; }

private:
    void _initGuard(const model::ResContendInitGuard& init);
    void _putOnGuard(const model::ResContendGuardMove& move);
    void _getOffGuard(const model::ResContendGuardMove& move);
    void _updateGuardFC(const int& dunId);
    void _upgradeGuard(const int& guardId);
    void _updateAllDungeon();
    void _updateRecordGreen();
    void _changeConentByMenuTag(int tag);
    void _updateTag(int tag);
    void onMenu(int tag);
    void _lock(bool locked);
    void _refresh();
    void buildDefense();
    void buildAdvance();
    void buildIllustrate();
    void _initDefenseGuard();
    void fillDefenseBatch();
    void _initAdvanceGuard();
    void fillAdvanceBatch();
    void _initIllustrateGuard();
    void fillIllustrateBatch();
    // Empties a tab's grid and fills it with the owned guards' rows, a few at a time.
    void startGuardRows(widgets::MultiListView& grid, engine::ui::Widget& tab, std::size_t& next,
                        void (ResContendGuardView::*fill)());
    void _updateAVCSelectItem(GuardListItem& row);
    void _updateISSelectItem(GuardListItem& row);
    void onPositionTouch(int pos);
    void onConfirm();
    void onAdvance();
    void onDropGuide();
    void onTotal();
    void registerEvents(bool on);

    std::string _defensePath, _advancePath, _illustratePath, _situationPath;
    int _dunId = 0;
    int _dunLevel = 0;
    std::map<int, double> _guardAddAttr;
    int _currentTag = -1;
    bool _isGetGuard = false;
    bool _isFillDefense = false, _isFillAdvance = false, _isFillIllustrate = false;
    std::size_t _fillDFGuardIndex = 0, _fillAVCGuardIndex = 0, _fillISGuardIndex = 0;
    bool _fillDFGuardEnd = false;
    int _cur_guard_id = 0;
    std::shared_ptr<widgets::CustomMenu> _menu;

    // Guard tab.
    std::shared_ptr<engine::ui::Widget> _defense;
    std::map<int, std::shared_ptr<engine::ui::Button>> _df_posButtonDict;
    std::map<const engine::ui::Button*, int> _df_onGuardDict;
    std::map<int, std::shared_ptr<GuardDefenseItem>> _df_guardItemDict;
    std::unique_ptr<widgets::MultiListView> _dfGrid;
    std::shared_ptr<engine::ui::DigitLabel> _power;
    std::shared_ptr<engine::ui::Label> _tLevel, _heroAdd;

    // Evolve tab.
    std::shared_ptr<engine::ui::Widget> _advance;
    std::unique_ptr<widgets::MultiListView> _avcGrid;
    std::map<int, std::shared_ptr<GuardListItem>> _avc_guardItemDict;
    GuardListItem* _avc_selectItem = nullptr;
    std::shared_ptr<engine::ui::Label> _avcName, _avcProgress, _avcCost;
    // The cost's caption and coin, shown only while a guard is chosen.
    std::shared_ptr<engine::ui::Widget> _avcCostCaption, _avcCostCoin;
    std::array<std::shared_ptr<engine::ui::Label>, 3> _avcLines;
    std::shared_ptr<engine::ui::LoadingBar> _avcBar;

    // Album tab.
    std::shared_ptr<engine::ui::Widget> _illustrate;
    std::unique_ptr<widgets::MultiListView> _isGrid;
    std::map<int, std::shared_ptr<GuardListItem>> _is_guardItemDict;
    GuardListItem* _is_selectItem = nullptr;
    std::shared_ptr<engine::ui::Label> _isIntro;
    std::array<std::shared_ptr<engine::ui::Label>, 2> _isLines;

    // Intel tab.
    std::shared_ptr<engine::ui::Widget> _situation;
    std::shared_ptr<engine::ui::ListView> _stList;
    std::shared_ptr<engine::ui::Label> _stEmpty;
    std::vector<std::shared_ptr<ResSituationItem>> _st_itemList;
};

// The percent of a card bar: the cards held of the next star's, at most 100; a full bar when the next star costs
// no cards.
[[nodiscard]] double guardCardPercent(int currentExp, int totalExp);

}  // namespace screens
