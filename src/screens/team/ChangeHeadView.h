#pragma once
// The avatar picker (ChangeHeadView): one head for every hero the player owns, the head in use marked. A tap on
// a head moves the mark and asks the server for that face; the reply's success changes the role's head
// everywhere, and a refusal puts the mark back on the face the role keeps. Cells are made once per hero and kept.

#include <map>
#include <memory>

#include "framework/WindowBase.h"

namespace engine::ui {
class ListView;
}

namespace screens {

class ChangeHeadItem;
class TeamMultiListView;

class ChangeHeadView : public framework::WindowBase {
public:
    static constexpr int kPerRow = 5;
    static constexpr float kRowGap = 5;

    ChangeHeadView();
    ~ChangeHeadView() override;
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<ChangeHeadView>(); }

    void init() override;
    void open() override;
    void close() override;
    void refresh();

    [[nodiscard]] ChangeHeadItem* cellOf(int heroId) const;
    [[nodiscard]] ChangeHeadItem* markedCell() const { return _cur_select_item; }
    [[nodiscard]] const TeamMultiListView& grid() const { return *_allHeroMultiListView; }

private:
    void onHeadTouch(ChangeHeadItem& cell, engine::ui::TouchEventType type);
    void onRefused(const int& faceId);
    void mark(ChangeHeadItem* cell);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::map<int, std::shared_ptr<ChangeHeadItem>> head_item_list;
    ChangeHeadItem* _cur_select_item = nullptr;
    std::shared_ptr<engine::ui::ListView> list_view;
    std::unique_ptr<TeamMultiListView> _allHeroMultiListView;
};

}  // namespace screens
