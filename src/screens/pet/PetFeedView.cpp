/*
 * Wires the buttons that the feeding windows share and leaves the item choice and the sending to
 * the derived class. Each press asks nextItem first; a single feed is then sent at once, feed-all
 * only after the question is answered, and the guide opens for the same item. build must run
 * before the other methods, since it finds the widgets that they use.
 */
#include "screens/pet/PetFeedView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/MsgBoxParams.h"
#include "framework/WindowCtrl.h"
#include "model/hero/FindEqmParams.h"
#include "model/item/ItemHelper.h"
#include "model/pet/PetVo.h"
#include "screens/pet/PetEffect.h"
#include "widgets/ItemIcon.h"

namespace screens {

PetFeedView::PetFeedView(Feeding feeding) : _feeding(feeding) {}
PetFeedView::~PetFeedView() = default;

void PetFeedView::build() {
    _layout = engine::ui::loadLayout(_feeding.layout);
    createUiLayer().addWidget(_layout);
    _icon = addCostIcon(*_layout->get<engine::ui::Widget>("panel_cost_item"));
    _add = _layout->get<engine::ui::Button>("btn_add");
    _feedAll = _layout->get<engine::ui::Button>(_feeding.feedAllButton);
    _find = _layout->get<engine::ui::Button>("btn_find");
    _add->onTap(this, &PetFeedView::onFeed);
    _feedAll->onTap(this, &PetFeedView::onFeedAll);
    _find->onTap(this, &PetFeedView::onFind);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
}

void PetFeedView::setLabel(std::string_view name, const std::string& text) const {
    _layout->get<engine::ui::Label>(name)->setText(text);
}

// Despite the name, true lights the button and false greys it; touch and look change together.
void PetFeedView::dim(engine::ui::Button& button, bool on) {
    button.setEnabled(on);
    button.setBright(on);
}

void PetFeedView::update_btn() {
    dim(*_add, true);
}

void PetFeedView::onFeed() {
    const auto item = nextItem();
    // This test comes before the button is switched off: with nothing sent there would be no reply
    // to switch it on again.
    if (!item) return;
    dim(*_add, false);
    sendFeed(model::PetLevupType::Normal, *item);
}

// The feed-all button stays live while the question is open; OK reads the next row again.
void PetFeedView::onFeedAll() {
    if (!nextItem()) return;
    // The item is not captured from the first check, because the level or grade may have moved on
    // before OK is tapped; if no row is left by then, nothing is sent.
    const auto feedAll = [this] {
        if (const auto item = nextItem()) sendFeed(model::PetLevupType::Auto, *item);
    };
    framework::WindowCtrl::getInstance().open(
        CmdName::Comm_MsgBox, framework::MsgBoxParams{.txt = _feeding.question, .okFunc = {*this, "auto", feedAll}});
}

void PetFeedView::onFind() {
    const auto item = nextItem();
    if (!item) return;
    framework::WindowCtrl::getInstance().openByName(
        "FindEqmView", model::FindEqmParams{.find_type = model::ItemHelper::find_type::pet_res,
                                            .eqm_type = model::ItemHelper::itemType::Normal,
                                            .res_baseid = *item});
}

}  // namespace screens
