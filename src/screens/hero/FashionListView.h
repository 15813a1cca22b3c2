#pragma once
// The outfit panel of the hero window (FashionListView): the outfits of one slot of the hero, the owned ones first
// (a tap wears one, or takes off the one worn) and then those still to be earned (a tap shows where), with the
// worn outfit marked and the summed bonus of the owned ones. Rows (FashionListItem) come from a pool that keeps
// every row made; every rebuild marks only the row of the outfit chosen, and a refused wear puts the mark back
// on the outfit really worn.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/WidgetBase.h"
#include "model/hero/HeroInfo.h"
#include "model/hero/HeroKeys.h"

namespace pb {
class hero_eqm_on_rsp;
}  // namespace pb

namespace engine::ui {
class Label;
class ListView;
}  // namespace engine::ui
namespace widgets {
class ItemIcon;
}

namespace screens {

class FashionListItem : public engine::ui::Widget {
public:
    static constexpr int kLines = 4;

    // A row around that clone of the row template.
    static std::shared_ptr<FashionListItem> create(std::shared_ptr<engine::ui::Widget> widget);

    // Fills the row as an owned outfit: icon, name, grade and up to four base-bonus lines.
    void setItem(const model::HeroInfo::OutfitEntry& vo, int slot, int heroBaseId);
    // The look of an outfit not owned: the hint instead of the owned look and its mark.
    void unGet();
    // Shows or hides the mark; no flag toggles it. Gives the new state.
    bool setSelect(std::optional<bool> flag = std::nullopt);
    [[nodiscard]] bool isSelect() const;

    [[nodiscard]] const model::HeroInfo::OutfitEntry& fashionVo() const { return _vo; }
    [[nodiscard]] bool owned() const { return isGet; }
    [[nodiscard]] engine::ui::Label& line(int i, bool value) const;

private:
    void onTap();

    model::HeroInfo::OutfitEntry _vo;
    int location = 0;
    int hero_id = 0;
    bool isGet = false;
    std::shared_ptr<engine::ui::Widget> _widget;
    std::shared_ptr<widgets::ItemIcon> _icon;
    std::shared_ptr<engine::ui::Widget> panel_get;
    std::shared_ptr<engine::ui::Widget> img_select;
    std::shared_ptr<engine::ui::Widget> lab_tips;
    std::array<std::shared_ptr<engine::ui::Label>, kLines> _names;
    std::array<std::shared_ptr<engine::ui::Label>, kLines> _values;
};

class FashionListView : public framework::WidgetBase {
public:
    static constexpr int kTotalLines = 9;

    static std::shared_ptr<FashionListView> create();

    // The hero and the slot; the choice becomes the outfit worn there, or none.
    void setData(int heroBaseId, int slot);
    void refreshData();
    // The wear or remove choice for an owned row.
    void onTouchItem(const model::FashionSelect& vo);
    // Moves the mark from the row of the outfit taken off to the row of the one put on.
    void updateOnOffEqm(const model::FashionSkinPayload& change);
    // The first free row of the pool, in the order the rows were made, or a new one.
    std::shared_ptr<FashionListItem> getCacheItem();
    // Frees every pooled row.
    void makeCleanNormalList();

    [[nodiscard]] std::optional<int> selectIdx() const { return selectIdx_; }
    // The row of an outfit in the current list, or none.
    [[nodiscard]] FashionListItem* rowOf(int fashionId) const;
    [[nodiscard]] std::size_t pooled() const { return voCacheWidget.size(); }
    [[nodiscard]] engine::ui::Label& totalLine(int i, bool value) const;

private:
    void onWorn(const model::FashionSkinPayload& change);
    void onRefused(const pb::hero_eqm_on_rsp& reply);
    void onAdditionTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    // The outfit that the hero really wears in the slot, or none.
    [[nodiscard]] std::optional<int> wornId() const;

    struct Cached {
        std::shared_ptr<FashionListItem> row;
        bool inUse = false;
    };

    int cur_hero_id = 0;
    int location = 100;
    std::optional<int> selectIdx_;
    std::map<std::string, std::weak_ptr<FashionListItem>> dic;
    std::vector<Cached> voCacheWidget;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Widget> _template;
    std::shared_ptr<engine::ui::ListView> list_view;
    std::shared_ptr<engine::ui::Widget> panel_addition;
    std::array<std::shared_ptr<engine::ui::Label>, kTotalLines> _names;
    std::array<std::shared_ptr<engine::ui::Label>, kTotalLines> _values;
};

}  // namespace screens
