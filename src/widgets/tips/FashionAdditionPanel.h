#pragma once
// The outfit bonus popup: the attribute bonuses that all the outfits of a hero give together, one row for each
// attribute, on the message layer under its own tag. Built on first use and kept for the run.
//
//   widgets::FashionAdditionPanel::show(heroId);   // on touch began
//   widgets::FashionAdditionPanel::hide();         // on touch ended or cancelled

#include <array>
#include <memory>

#include "base/Run.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "model/core/AttrHelper.h"

namespace widgets {

class FashionAdditionPanel : public base::Singleton<FashionAdditionPanel> {
public:
    // Its tag on the message layer.
    static constexpr int kTag = 3775;
    static constexpr int kRows = 12;
    static constexpr const char* kLayout = "ui/hero/fashion_tips/fashion_tips.ExportJson";

    // Fills the rows for the player's hero and shows the popup; nothing but a log line for a hero the player
    // does not own.
    static void show(int heroId);
    static void hide();
    // Fills the rows without showing the popup; false for a hero the player does not own.
    bool update(int heroId);
    // One row per attribute, in ascending flag order, at most twelve; the rest hidden.
    void fillRows(const model::AttrMap& sums);

    [[nodiscard]] const std::shared_ptr<engine::ui::Layout>& popup() const { return _popup; }
    [[nodiscard]] engine::ui::Label& nameLabel(int row) const { return *_names.at(std::size_t(row - 1)); }
    [[nodiscard]] engine::ui::Label& valueLabel(int row) const { return *_values.at(std::size_t(row - 1)); }

private:
    friend base::Singleton<FashionAdditionPanel>;
    FashionAdditionPanel();

    std::shared_ptr<engine::ui::Layout> _popup;   // the fit layout
    std::shared_ptr<engine::ui::Widget> _widget;  // the layout file's tree
    std::array<std::shared_ptr<engine::ui::Label>, kRows> _names;
    std::array<std::shared_ptr<engine::ui::Label>, kRows> _values;
};

}  // namespace widgets
