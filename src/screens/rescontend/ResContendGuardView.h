#pragma once
// The guard window (RES_CONTEND_GUARD_VIEW). For a resource dungeon its first tab, "Guard", places the owned guard
// demons on the dungeon's six battle positions; opened with dungeon 0 its first tab, "Intel", lists every resource
// dungeon. The "Evolve" tab raises a guard's stars for its cards and gold, and the "Album" tab shows each owned
// guard's album bonus and their total. Each opening stays locked until the owned guards arrive; lists fill two rows
// every two frames and keep their rows for the window's life.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/AbstView.h"
#include "model/rescontend/ResContendKeys.h"
#include "screens/rescontend/ResContendGuardRows.h"
#include "screens/rescontend/ResSituationItem.h"
#include "widgets/list/MultiListView.h"

namespace widgets {
class CustomMenu;
}

namespace screens {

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

}  // namespace screens
