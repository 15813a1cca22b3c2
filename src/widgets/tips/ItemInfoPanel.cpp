/*
 * Fills one reused tooltip with an item's record and floats it through TipLayer. show() calls
 * setBaseId(), which chooses between two sub-panels, plain and gear, writes the labels and sizes
 * the description and the background to the text. The position of the content outlives a single
 * showing, so show() and hide() work as a pair: hide() puts back what show() may have moved.
 */
#include "widgets/tips/ItemInfoPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Format.h"
#include "engine/ui/LayoutCache.h"
#include "framework/DisplayUtil.h"
#include "framework/GameLayerMgr.h"
#include "framework/HelperText.h"
#include "framework/Log.h"
#include "model/core/AttrHelper.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "widgets/tips/TipLayer.h"

namespace widgets {
namespace {

constexpr float kIconScale = 0.8F;
constexpr int kIconZ = 3;
constexpr float kDescWidth = 462;
// The two base heights are the background's height for a description one line high; setBaseId()
// adds to them for taller ones.
constexpr float kPlainBaseHeight = 188;
constexpr float kGearBaseHeight = 288;
constexpr float kBaseWidth = 548;
constexpr float kPlainDescLeast = 110;
constexpr float kGearDescLeast = 66;
constexpr float kBackgroundPerLine = 25;

// Wraps at the same width that setBaseId() gives the label, so the height returned covers the
// lines as they will break there.
float measured(const std::string& text) {
    return float(framework::Helper::makeStrSize(text, kDescWidth).height);
}

}  // namespace

ItemInfoPanel::ItemInfoPanel() {
    _popup = framework::DisplayUtil::newFitLayout();
    _widget = engine::ui::loadLayout(kLayout);
    _popup->addChildWidget(_widget);
    _panelContent = _widget->get<engine::ui::Widget>("panel_content");
    _imgBg = _panelContent->get<engine::ui::ImageView>("img_bg");
    _icon = ItemIcon::create();
    _icon->setScale(kIconScale);
    _icon->setLocalZOrder(kIconZ);
    _panelContent->addChildWidget(_icon);
}

void ItemInfoPanel::show(int baseId, std::optional<engine::Vec2> at) {
    auto& panel = getInstance();
    if (!panel.setBaseId(baseId)) {
        // Without this, an unknown id would leave the previous tooltip standing as if it belonged
        // to the item now touched.
        TipLayer::hide(TipLayer::kItemTipTag);
        return;
    }
    if (at) panel.setPosition(*at);
    TipLayer::show(panel._popup, TipLayer::kItemTipTag);
}

void ItemInfoPanel::hide() {
    TipLayer::hide(TipLayer::kItemTipTag);
    // A later show() without a position relies on this; otherwise it would appear where the last
    // caller moved the content.
    getInstance().setPosition(kRestingPosition);
}

// The widget's tag is read as the base id at the start of the touch. Other events, such as a
// moving finger, leave the tooltip as it is.
void ItemInfoPanel::followTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Began)
        show(widget.tag());
    else if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Cancelled)
        hide();
}

void ItemInfoPanel::setPosition(engine::Vec2 at) {
    _panelContent->setPosition(at);
}

bool ItemInfoPanel::setBaseId(int baseId) {
    auto& items = model::ItemManager::getInstance();
    const model::ItemModel* item = items.getItemModelByBaseId(baseId);
    // Returns before a label is touched, so after a failure the content is still that of the last
    // item.
    if (item == nullptr) {
        framework::cclog("item tooltip: no item record for the base id %d", baseId);
        return false;
    }
    _panelContent->get<engine::ui::Label>("lab_name")->setText(item->name);
    _icon->setBaseId(baseId);
    _icon->setItemNum(1);
    _icon->setPosition(_panelContent->get<engine::ui::Widget>("p_icon")->position());

    auto normal = _panelContent->get<engine::ui::Widget>("panel_normal");
    auto gear = _panelContent->get<engine::ui::Widget>("panel_eqm");
    const bool isGear = model::ItemManager::isEqm(item->item_type);
    normal->setVisible(!isGear);
    gear->setVisible(isGear);
    // Each sub-panel has its own lab_desc, so the text must go into the one just made visible.
    auto desc = (isGear ? gear : normal)->get<engine::ui::Label>("lab_desc");

    // The label is sized before its text is set, so that the text is measured against the new box.
    float baseHeight = kPlainBaseHeight;
    std::string text = item->desc;
    float descHeight = std::max(isGear ? kGearDescLeast : kPlainDescLeast, measured(item->desc));
    if (item->item_type == model::ItemHelper::itemType::gift) {
        const std::string contents = items.giftRelationListStr(baseId);
        text = item->desc + "\n" + contents;
        // The contents' height is counted from line breaks, not measured: with two breaks they are
        // three lines, so three line heights are added to the measured description.
        descHeight =
            std::max(kPlainDescLeast, measured(item->desc) + float(framework::Helper::kLineHeight) *
                                                                 float(framework::Helper::nlCount(contents) + 1));
    } else if (isGear) {
        baseHeight = kGearBaseHeight;
        gear->get<engine::ui::Label>("lab_team")->setText(std::to_string(item->limit_lev));
        gear->get<engine::ui::Label>("lab_type")->setText(std::string(model::ItemHelper::getTypeName(item->item_type)));
        const auto flag = model::ItemHelper::getAttrFlagByLocation(item->item_type);
        // A slot type without a main attribute gives an empty name, so lab_append reads ":" and
        // the value below falls back to "0".
        const std::string name = flag ? std::string(model::AttrHelper::getAttrNameByFlag(*flag)) : std::string();
        gear->get<engine::ui::Label>("lab_append")->setText(base::formatText("%s:", name));
        const auto stats = items.getEqmBaseAttrAddQuality(baseId);
        // The flag is dereferenced only when present; without one, the end iterator leads to the
        // same "0" as an attribute missing from the stats.
        const auto value = flag ? stats.find(*flag) : stats.end();
        gear->get<engine::ui::Label>("lab_appendv")
            ->setText(value == stats.end() ? "0" : std::to_string(std::llround(value->second)));
    }
    desc->setTextAreaSize({kDescWidth, descHeight});
    desc->setText(text);
    // The first line is already inside the base height. A plain description three line heights
    // tall has 2 extra lines, so the background becomes 188 + 2 * 25 = 238 high. The quotient is
    // not rounded, so a height between whole lines adds a fraction of 25.
    const float extraLines = descHeight / float(framework::Helper::kLineHeight) - 1;
    _imgBg->setContentSize({kBaseWidth, baseHeight + extraLines * kBackgroundPerLine});
    return true;
}

}  // namespace widgets
