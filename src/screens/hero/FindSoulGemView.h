#pragma once
// The soul-stone guide (FindSoulGemView, opened with a hero's base id): the hero's soul stone, how many are held of
// those the next star needs, and where more are earned, one row a source; a button shows the hero's card beside the
// list. The list follows the campaign's progress while open. Destroyed on close.

#include <memory>
#include <vector>

#include "framework/WindowBase.h"
#include "model/dungeon/DungeonKeys.h"

namespace engine::ui {
class Button;
class ListView;
}  // namespace engine::ui
namespace widgets {
class HeroImgView;
class ItemIcon;
}  // namespace widgets

namespace screens {

class FindSoulGemItem;

class FindSoulGemView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<FindSoulGemView>(); }
    static constexpr double kSlideSeconds = 0.4;

    void init() override;
    void open() override;
    void close() override;
    void dispose() override;
    void changeContent();
    [[nodiscard]] const std::vector<std::shared_ptr<FindSoulGemItem>>& rows() const { return _rows; }
    [[nodiscard]] bool cardShown() const { return _shown; }

private:
    void onSchedule(const model::DungeonScheduleChange& change);
    void onShowCard();
    void hideCard();

    int _heroId = 0;
    bool _shown = false;
    float _panelX = 0;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Widget> panel_view;
    std::shared_ptr<engine::ui::Button> btn_show;
    std::shared_ptr<engine::ui::ListView> soul_gem_list_view;
    std::shared_ptr<widgets::ItemIcon> _icon;
    std::shared_ptr<widgets::HeroImgView> _card;
    std::vector<std::shared_ptr<FindSoulGemItem>> _rows;
    std::vector<std::shared_ptr<FindSoulGemItem>> _pool;
};

}  // namespace screens
