/*
 * Builds single reward widgets and arranges them in a row for the quest windows. AwardRow::fill
 * makes the awards a quest needs or takes ones left from an earlier fill, gives each its value and
 * quantity, and returns those shown. That list can then go to placeAwards, which relies on the
 * size_width computed by setData, so filling has to come before placing.
 */
#include "screens/quest/AwardItem.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "model/quest/TaskHelper.h"
#include "model/quest/TaskMode.h"
#include "widgets/ItemIcon.h"
#include "widgets/OutlinedText.h"

namespace screens {

namespace {

namespace award_type = model::TaskHelper::award_type;

constexpr float kItemScale = 0.4F;
constexpr float kPictureScale = 0.7F;
constexpr float kQuantitySize = 20;

}  // namespace

std::shared_ptr<AwardItem> AwardItem::create(int awardType) {
    auto award = std::make_shared<AwardItem>();
    award->_awardType = awardType;
    award->setAnchorPoint({0, 0});
    award->setContentSize({kWidth, kHeight});
    if (awardType == award_type::item) {
        award->_itemIcon = widgets::ItemIcon::create();
        award->_itemIcon->isShowIconOnly(true);
        award->_itemIcon->isShowEqmLv(false);
        award->_itemIcon->setScale(kItemScale);
        award->addChildWidget(award->_itemIcon);
    } else {
        // The path is dereferenced unchecked, so awardType must be one for which getAwardImgPath
        // has a picture.
        award->_picture = engine::ui::ImageView::create(std::string(*model::TaskHelper::getAwardImgPath(awardType)));
        award->_picture->setScale(kPictureScale);
        award->addChildWidget(award->_picture);
    }
    award->_label = widgets::outlinedLabel(kQuantitySize, {0xff, 0xff, 0xff});
    award->_label->setAnchorPoint({0, 0.5F});
    award->addChildWidget(award->_label);
    return award;
}

void AwardItem::setData(int baseIdOrType, int quantity) {
    float iconWidth = 0;
    if (_itemIcon) {
        _itemIcon->setBaseId(baseIdOrType);
        iconWidth = widgets::ItemIcon::icon_width * kItemScale;
        _itemIcon->setPosition(iconWidth / 2, kHeight / 2);
    } else {
        // A picture 60 wide takes 60 * 0.7 = 42: it is placed at x 21, the quantity starts at 42 +
        // 10 = 52, and a label 30 wide makes size_width 82.
        iconWidth = _picture->contentSize().width * kPictureScale;
        _picture->setPosition(iconWidth / 2, kHeight / 2);
    }
    _label->setText(base::formatText("X%d", quantity));
    _label->setPosition(iconWidth + kGap, kHeight / 2);
    // Measured after setText, because the label's width depends on the new quantity.
    size_width = iconWidth + kGap + _label->contentSize().width;
}

std::vector<std::shared_ptr<AwardItem>> AwardRow::fill(const model::TaskMode& mode, engine::ui::Widget& parent) {
    std::vector<std::shared_ptr<AwardItem>> shown;
    const auto show = [&](const std::shared_ptr<AwardItem>& award, int value, int quantity) {
        // A reused award stays under the parent it was first given, so one AwardRow should keep to
        // one parent.
        if (award->parent() == nullptr) parent.addChildWidget(award);
        award->setVisible(true);
        award->setData(value, quantity);
        shown.push_back(award);
    };
    const auto& items = mode.getItemAwards();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i >= item_awards.size()) item_awards.push_back(AwardItem::create(award_type::item));
        show(item_awards[i], items[i].base_id, items[i].quantity);
    }
    // With three item awards made earlier and one item in this quest, indexes 1 and 2 are hidden
    // but kept for a later fill.
    for (std::size_t i = items.size(); i < item_awards.size(); ++i)
        item_awards[i]->setVisible(false);
    for (const int type : model::TaskHelper::reward_idx) {
        const int amount = mode.getAwardByType(type);
        auto found = std::ranges::find_if(other_awards, [type](const auto& a) { return a->awardType() == type; });
        if (amount <= 0) {
            if (found != other_awards.end()) (*found)->setVisible(false);
            continue;
        }
        if (found == other_awards.end()) {
            other_awards.push_back(AwardItem::create(type));
            // push_back may have moved the vector's storage, which invalidates iterators, so the
            // new element is looked up afresh.
            found = std::prev(other_awards.end());
        }
        show(*found, type, amount);
    }
    return shown;
}

float placeAwards(const std::vector<std::shared_ptr<AwardItem>>& awards, float x, float y) {
    const float from = x;
    for (const auto& award : awards) {
        award->setPosition(x, y);
        x += award->size_width + AwardItem::kGap;
    }
    // Takes off the gap added after the last award: widths 82 and 60 from x 0 leave x at 162, and
    // the row is 152 wide.
    return awards.empty() ? 0 : x - from - AwardItem::kGap;
}

}  // namespace screens
