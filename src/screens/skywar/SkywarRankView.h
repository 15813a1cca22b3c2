#pragma once
// The sky war's two rank lists, today's risers and the sections' standings, the latter of the player's own server
// alone when its box is ticked. Like every sky war window it has a row only from registerSkywar.

#include <memory>
#include <optional>
#include <vector>

#include "framework/WindowBase.h"
#include "model/skywar/SkywarManager.h"
#include "widgets/list/EmptyListLine.h"

namespace engine::ui {
class ListView;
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
    [[nodiscard]] std::size_t shownRows() const;

private:
    void onRank(const int& kind);
    void onTab(int kind);
    void setTabLook();
    void showList();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ListView> _list;
    int _currentIndex = 2;  // RANK_CROSS
    std::optional<std::vector<model::SkywarRankData>> _currentDataList, _crossDataList;
    std::vector<std::shared_ptr<SkywarRankItem>> _itemList;
    float _listTop = 0;
    widgets::EmptyListLine _emptyLine;
};

}  // namespace screens
