/*
 * Declares six windows and the small row widgets that the lists among them show. Five of the
 * windows override open as well as init: init is for work done once, and open runs again for a
 * later showing of the same object. The rank window alone also overrides close. Row widgets come
 * from a static create and take their data afterwards through a setter, so making a row and
 * filling it are separate steps.
 */
#pragma once
// The sky war's secondary windows: the two rank lists, the season's schedule, its winner reward and its
// season-end reward by section, the section groups, and a rules window that nothing opens. Like every sky war
// window they have rows only from registerSkywar, which the game's boot does not call.

#include <memory>
#include <vector>

#include "framework/WindowBase.h"
#include "model/skywar/SkywarManager.h"
#include "screens/skywar/SkywarSectionIcon.h"
#include "widgets/list/EmptyListLine.h"

namespace engine::ui {
class ImageView;
class Label;
class ListView;
class ScrollView;
}  // namespace engine::ui
namespace widgets {
class MultiListView;
}

namespace screens {

class SkywarRankItem : public engine::ui::Widget {
public:
    static std::shared_ptr<SkywarRankItem> create();
    void setData(const model::SkywarRankData& entry, int position);

private:
    std::shared_ptr<engine::ui::Widget> _content;
};

class SkywarRankView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void close() override;
    [[nodiscard]] int currentTab() const { return _currentIndex; }
    // The count is a size_t taken from the window's own state, so it can be read without touching
    // the list widget.
    [[nodiscard]] std::size_t shownRows() const;

private:
    void onRank(const int& kind);
    void onTab(int kind);
    void setTabLook();
    void showList();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ListView> _list;
    int _currentIndex = 2;  // RANK_CROSS
    // An optional without a value differs from one holding an empty vector, so each list can tell
    // "no data yet" from "data with no rows".
    std::optional<std::vector<model::SkywarRankData>> _currentDataList, _crossDataList;
    std::vector<std::shared_ptr<SkywarRankItem>> _itemList;
    float _listTop = 0;
    widgets::EmptyListLine _emptyLine;
};

class SkywarSeasonView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    [[nodiscard]] float barPercent() const;

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    float _barWidth = 0;
    float _barLeft = 0;
};

class SkywarWinerReward : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    // Counts the cells in _grid, so init must have run: until then _grid is null.
    [[nodiscard]] std::size_t shownRewards() const;

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    // The grid type is only forward-declared here and the class declares no destructor, so a
    // source file that creates or destroys this window must include MultiListView.h.
    std::unique_ptr<widgets::MultiListView> _grid;
    // Session id of the rewards now in the grid. It starts at -1 so that the first open with
    // another id fills the grid.
    int _sess = -1;
};

class SkywarSeasonItem : public engine::ui::Widget {
public:
    static std::shared_ptr<SkywarSeasonItem> create();
    void setFinalRewardData(const model::SkywarFinalRewardData& row, bool next);
};

class SkywarSeasonReward : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    [[nodiscard]] std::size_t shownItems() const;

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ListView> _list;
    int _section = -1;
};

class SkywarSectionItem : public engine::ui::Widget {
public:
    // The group and score are given at creation, while the reward record follows through
    // setRewardData.
    static std::shared_ptr<SkywarSectionItem> create(int group, int score);
    // Takes a pointer, so a caller can pass null, which the reference setters of the other rows
    // rule out.
    void setRewardData(const model::SkywarRewardData* record);
    [[nodiscard]] bool marked() const;

private:
    int _section = 0;
    int _score = 0;
    std::shared_ptr<engine::ui::ImageView> _select, _marker;
};

class SkywarDivisionView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    // Returns the window's own vector, not a copy: the reference lives no longer than the window,
    // and later changes to the items show through it.
    [[nodiscard]] const std::vector<std::shared_ptr<SkywarSectionItem>>& items() const { return _items; }
    [[nodiscard]] const std::vector<int>& scores() const { return _scores; }

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::vector<std::shared_ptr<SkywarSectionItem>> _items;
    std::vector<int> _scores;
};

class SkywarRuleView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
};

}  // namespace screens
