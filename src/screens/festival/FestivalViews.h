#pragma once
// The views of the holiday window's panel, one per entry: the entry's rules text and the countdown of its period
// beside a list with one reward row per record of the entry's kind. Rows not yet cached are added one every 0.2 s
// at a view's showing, rows cached already at once. The seven views differ only in the row that they make and in
// whether their list shows only the rows near its visible band.

#include <memory>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "model/festival/FestivalVo.h"
#include "screens/festival/FestivalCell.h"
#include "screens/festival/FestivalItems.h"
#include "widgets/list/EmptyListLine.h"

namespace screens {

class FestivalListView : public FestivalTabView {
public:
    void setData(const model::FestivalMenuVo& entry) { viewVo = entry.id; }
    // Fills the list from the cache and the records, and starts the countdown.
    void enter() override;

    [[nodiscard]] const std::shared_ptr<engine::ui::ListView>& list() const { return list_view; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& desc() const { return lab_desc; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& timeValue() const { return lab_time_val; }

protected:
    void init(int entryId, bool cull);
    // The row of one record of the view's kind.
    [[nodiscard]] virtual std::shared_ptr<FestivalCell> makeRow(const model::FestivalRewardPtr& record,
                                                                const model::FestivalMenuVo& entry) const = 0;

private:
    void tick();
    [[nodiscard]] model::FestivalMenuVo* entry() const;

    // The entry's id: the model keeps the entry, whose progress replies replace.
    int viewVo = 0;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ListView> list_view;
    std::shared_ptr<engine::ui::Label> lab_rule;
    std::shared_ptr<engine::ui::Label> lab_desc;
    std::shared_ptr<engine::ui::Label> lab_time;
    std::shared_ptr<engine::ui::Label> lab_time_val;
    widgets::EmptyListLine _noRewards;
};

// A view whose rows are of one class; cull: the list shows only the rows near its visible band.
template <class Row, bool cull>
class FestivalRowsView : public FestivalListView {
public:
    static std::shared_ptr<FestivalRowsView> create(int entryId) {
        auto view = std::make_shared<FestivalRowsView>();
        view->init(entryId, cull);
        return view;
    }

private:
    [[nodiscard]] std::shared_ptr<FestivalCell> makeRow(const model::FestivalRewardPtr& record,
                                                        const model::FestivalMenuVo& entry) const override {
        return Row::create(record, entry);
    }
};

using FestivalFirstChargeView = FestivalRowsView<FestivalFirstchargeItem, false>;
using FestivalRechargeView = FestivalRowsView<FestivalRechargeItem, false>;
using FestivalCircRechargeView = FestivalRowsView<FestivalCircRechargeItem, false>;
using FestivalRecostView = FestivalRowsView<FestivalRecostItem, false>;
using FestivalEnchantView = FestivalRowsView<FestivalEnchantItem, true>;
using FestivalExchangeView = FestivalRowsView<FestivalExchangeItem, false>;
// The gem level-up, the energy bonus and the other information-only kinds.
using FestivalEmptyView = FestivalRowsView<FestivalPhysicalItem, true>;

}  // namespace screens
