/*
 * Builds a forge cell as a small widget tree, an icon and three labels, and fills it from one
 * piece. create() runs build() before it hands the cell out, so setData() can count on the
 * children being there. setData() may run again with another piece or with null.
 */
#include "screens/forge/EqmExchItem_tmp.h"

#include "base/Format.h"
#include "engine/ui/Label.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "widgets/ItemIcon.h"
#include "widgets/OutlinedText.h"

namespace screens {
namespace {

std::shared_ptr<engine::ui::Label> exchTmpLabel(float size) {
    auto label = widgets::outlinedLabel(size, {251, 241, 160});
    label->setAnchorPoint({0, 0.5F});
    return label;
}

}  // namespace

std::shared_ptr<EqmExchItem_tmp> EqmExchItem_tmp::create() {
    auto cell = std::make_shared<EqmExchItem_tmp>();
    cell->build();
    return cell;
}

void EqmExchItem_tmp::build() {
    setContentSize({kWidth, kHeight});
    _icon = widgets::ItemIcon::create();
    _icon->setScale(0.8F);
    _icon->setPosition(58, 62);
    addChildWidget(_icon);
    _name = exchTmpLabel(18);
    _name->setPosition(18, 115);
    addChildWidget(_name);
    _level = exchTmpLabel(17);
    _level->setPosition(112, 82);
    addChildWidget(_level);
    _identify = exchTmpLabel(17);
    _identify->setPosition(112, 56);
    addChildWidget(_identify);
}

// A null piece and a piece with no model both leave m null, which gives base id 0, an empty name,
// the colour of quality 0 and no level. The enhance level is read from the piece itself, so it
// does not depend on m.
void EqmExchItem_tmp::setData(std::shared_ptr<model::Item> piece, int pos, int viewType) {
    namespace IH = model::ItemHelper;
    _piece = std::move(piece);
    _pos = pos;
    _viewType = viewType;
    const model::ItemModel* m = _piece ? _piece->mode.get() : nullptr;
    _icon->setBaseId(m ? m->base_id : 0);
    _icon->setPowerNum(_piece ? _piece->powered_lev : 0);
    _name->setText(m ? m->name : std::string());
    _name->setTextColor(engine::Color4(IH::getColorByQuality(m ? m->quality : 0).value_or(IH::colors::white)));
    const bool gear = m && IH::getEquipTypeWithItemType(m->item_type) == IH::equipType::equip;
    _level->setVisible(gear);
    _level->setText(m ? "lv." + std::to_string(m->limit_lev) : std::string());
    const bool appraisable = _piece && model::ItemManager::canIdentify(*_piece);
    _identify->setVisible(appraisable);
    // A hidden label keeps its former text, since only a visible one is written. With 7 stars it
    // reads "7 ☆", with 0 "Not appraised".
    if (appraisable)
        _identify->setText(_piece->total_identify_stars > 0 ? base::formatText("%d ☆", _piece->total_identify_stars)
                                                            : std::string("Not appraised"));
}

}  // namespace screens
