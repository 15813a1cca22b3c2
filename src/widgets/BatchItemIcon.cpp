#include "widgets/BatchItemIcon.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"

namespace widgets {
namespace {

using model::ItemHelper::change_type::add;
using model::ItemHelper::change_type::sub;

constexpr float kLabelFontSize = 20;
constexpr const char* kFirstBg = "quality_bg_1.png";
constexpr const char* kFirstPicture = "item_10000.png";
constexpr const char* kFirstBorder = "quality_border_1.png";
constexpr const char* kBadge = "btn_up_11.png";
constexpr const char* kFragment = "equip_fragment.png";

std::shared_ptr<engine::Sprite> spriteOf(const char* frame, float scale) {
    auto sprite = engine::Sprite::createWithFrame(frame);
    sprite->setAnchorPoint({0.5F, 0.5F});
    sprite->setScale(scale);
    return sprite;
}

// A batch over the texture that holds the frame.
std::shared_ptr<engine::SpriteBatch> batchFor(const char* frame) {
    auto found = engine::Director::getInstance().spriteFrames().get(frame);
    return std::make_shared<engine::SpriteBatch>(found ? found->texture : nullptr);
}

void putInto(engine::SpriteBatch& batch, const std::shared_ptr<engine::Sprite>& sprite) {
    if (sprite->parent() != &batch) batch.addChild(sprite);
}

}  // namespace

BatchItemData::BatchItemData(float scale)
    : _scale(scale),
      _iconBg(spriteOf(kFirstBg, scale)),
      _itemIcon(spriteOf(kFirstPicture, scale)),
      _iconBorder(spriteOf(kFirstBorder, scale)),
      _subIcon(spriteOf(kBadge, scale)) {
    _subIcon->setVisible(false);
}

void BatchItemData::changeItemData(std::shared_ptr<const model::Item> item) {
    _item = std::move(item);
    _feedNum = 0;
    const model::ItemModel* m = _item ? _item->mode.get() : nullptr;
    const int quality = m ? m->quality : 0;
    _iconBg->setFrame(base::formatText("quality_bg_%d.png", quality));
    _iconBorder->setFrame(base::formatText("quality_border_%d.png", quality));
    // The picker shows the plain picture for both sexes.
    _itemIcon->setFrame(base::formatText("item_%d.png", m ? m->icon_id : 0));
    _subIcon->setVisible(false);
    refreshNumLabel();
}

void BatchItemData::setRealPos(engine::Vec2 topLeft) {
    _realPos = topLeft;
    for (auto* sprite : {_iconBg.get(), _itemIcon.get(), _iconBorder.get()})
        sprite->setPosition(topLeft + kPictureAt);
    _subIcon->setPosition(topLeft + kBadgeAt);
    if (_eqmFragImg) _eqmFragImg->setPosition(topLeft + kFragmentAt);
}

void BatchItemData::addFeedNum() {
    if (!_item || _feedNum >= _item->quantity) return;
    framework::Notifier::getInstance().dispatchCmd(CmdName::EqmEnchantEnergy, {shared_from_this(), add});
}

void BatchItemData::subFeedNum() {
    framework::Notifier::getInstance().dispatchCmd(CmdName::EqmEnchantEnergy, {shared_from_this(), sub});
}

std::optional<int> BatchItemData::changeContent(int changeType) {
    const int quantity = _item ? _item->quantity : 0;
    if (changeType == add) {
        if (_feedNum >= quantity) return std::nullopt;
        ++_feedNum;
        _subIcon->setVisible(true);
    } else if (changeType == sub) {
        if (_feedNum <= 1) {
            _feedNum = 0;
            _subIcon->setVisible(false);
        } else {
            --_feedNum;
        }
    }
    refreshNumLabel();
    return 1;
}

int BatchItemData::setFeedNum() {
    return changeContent(add).has_value() ? 1 : 0;
}

bool BatchItemData::isFeed() const {
    return _feedNum > 0 && _iconBg->parent() != nullptr;
}

std::string BatchItemData::getNumDesc() const {
    return base::formatText("%d/%d", _feedNum, _item ? _item->quantity : 0);
}

std::string BatchItemData::getItemLvDesc() const {
    return "lv." + std::to_string(_item && _item->mode ? _item->mode->limit_lev : 0);
}

bool BatchItemData::isShowEqmLv() const {
    return _item && _item->mode && model::ItemManager::isEqm(_item->mode->item_type);
}

bool BatchItemData::isShowEqmFrag() const {
    return _item && _item->mode && _item->mode->item_type == model::ItemHelper::itemType::equip_fragment;
}

bool BatchItemData::isSubIconShow() const {
    return _subIcon->isVisible();
}

const std::shared_ptr<engine::Sprite>& BatchItemData::getEqmFragImg() {
    if (!_eqmFragImg) {
        _eqmFragImg = engine::Sprite::createWithFrame(kFragment);  // the flag keeps its own size
        _eqmFragImg->setAnchorPoint({0.5F, 0.5F});
        _eqmFragImg->setPosition(_realPos + kFragmentAt);
    }
    return _eqmFragImg;
}

void BatchItemData::setCurNumLabel(std::shared_ptr<engine::ui::Label> label) {
    _numLabel = std::move(label);
}

void BatchItemData::refreshNumLabel() {
    if (_numLabel) _numLabel->setText(getNumDesc());
}

BatchItemIcon::BatchItemIcon()
    : _scView(engine::ui::ScrollView::create()),
      _bgBatch(batchFor(kFirstBg)),
      _iconBatch(batchFor(kFirstPicture)),
      _borderBatch(batchFor(kFirstBorder)),
      _extBatch(batchFor(kBadge)),
      _labelLayer(engine::Node::create()) {
    _scView->setContentSize(kViewSize);
    _scView->setDirection(engine::ui::ScrollDirection::Vertical);
    _scView->setBounceEnabled(true);
    _scView->setClipsChildren(true);
    _scView->setTouchEnabled(true);
    _scView->addTouchEventListener(this, &BatchItemIcon::onTouch);
    auto& inner = *_scView->innerContainer();
    int z = 0;
    for (const auto& layer : std::initializer_list<std::shared_ptr<engine::Node>>{_bgBatch, _iconBatch, _borderBatch,
                                                                                  _labelLayer, _extBatch}) {
        inner.addChild(layer, z++);
    }
    setScrollHeight(0);
}

void BatchItemIcon::setAdjustPos() {
    _tmpAf = _scView->convertToWorldSpace({0, 0});
}

void BatchItemIcon::setData(const std::vector<std::shared_ptr<const model::Item>>* items) {
    for (const auto& batch : {_bgBatch, _iconBatch, _borderBatch, _extBatch})
        batch->removeAllChildren(false);
    _iconPosDic.clear();
    _itemId2IconDic.clear();
    _shown.clear();
    const int n = items ? static_cast<int>(items->size()) : 0;
    setScrollHeight(n);
    for (int i = 0; i < n; ++i) {
        const auto& item = (*items)[static_cast<std::size_t>(i)];
        auto& cell = _itemIconDic[item->id];
        if (!cell) cell = BatchItemData::create(_scale);
        const int row = i / DefaultIconNum;
        const int col = i % DefaultIconNum;
        cell->changeItemData(item);
        putInto(*_bgBatch, cell->getIconBg());
        putInto(*_iconBatch, cell->getItemIcon());
        putInto(*_borderBatch, cell->getIconBorder());
        putInto(*_extBatch, cell->getSubIcon());
        if (cell->isShowEqmFrag()) putInto(*_extBatch, cell->getEqmFragImg());
        cell->setRealPos(
            {DefaultIconWidth * static_cast<float>(col), _contentHeight - DefaultIconHeight * static_cast<float>(row)});
        _iconPosDic[getIconPosKey(row, col)] = cell;
        _itemId2IconDic[item->id] = cell;
        _shown.push_back(cell);
    }
    showDescLabel();
}

std::shared_ptr<BatchItemData> BatchItemIcon::getItemIconByRowCol(int row, int col) const {
    auto it = _iconPosDic.find(getIconPosKey(row, col));
    return it == _iconPosDic.end() ? nullptr : it->second;
}

std::shared_ptr<BatchItemData> BatchItemIcon::getIconByItemId(int itemId) const {
    auto it = _itemId2IconDic.find(itemId);
    return it == _itemId2IconDic.end() ? nullptr : it->second;
}

void BatchItemIcon::setScrollHeight(int cells) {
    const int rows = (cells + DefaultIconNum - 1) / DefaultIconNum;
    _contentHeight = std::max(DefaultScrollHeight, DefaultIconHeight * static_cast<float>(rows));
    _scView->setInnerContainerSize({kViewSize.width, _contentHeight});
}

std::string BatchItemIcon::getIconPosKey(double row, double col) {
    return std::to_string(static_cast<long long>(std::floor(row))) + "_" +
           std::to_string(static_cast<long long>(std::floor(col)));
}

float BatchItemIcon::scrollOffset() const {
    return -_scView->innerContainerPosition().y;
}

std::shared_ptr<engine::ui::Label> BatchItemIcon::nextLabel(std::vector<std::shared_ptr<engine::ui::Label>>& pool,
                                                            std::size_t& used, bool level) {
    if (used == pool.size()) {
        engine::ui::TextLook look;
        look.size = kLabelFontSize;
        look.outline = engine::Color4{0x1b, 0x12, 0x20};
        look.outlineWidth = 1.5F;
        if (level) look.color = engine::Color4(model::ItemHelper::colors::yellow);
        auto label = engine::ui::Label::create({}, look);
        label->setAnchorPoint(level ? engine::Vec2{1, 1} : engine::Vec2{0.5F, 0});
        label->setScale(_scale);
        pool.push_back(std::move(label));
    }
    return pool[used++];
}

void BatchItemIcon::showDescLabel() {
    _labelLayer->removeAllChildren(false);
    const float offset = scrollOffset();
    _lastLayoutOffset = offset;
    std::size_t counts = 0;
    std::size_t levels = 0;
    // In the order of the current data, so that a layout is the same every time.
    for (const auto& cell : _shown) {
        const float top = cell->getRealPos().y;
        if (top <= offset - kLabelsBelow || top >= offset + kLabelsAbove) continue;
        auto count = nextLabel(_numLabelArr, counts, false);
        cell->setCurNumLabel(count);
        count->setText(cell->getNumDesc());
        count->setPosition(cell->getRealPos() + BatchItemData::kCountAt);
        _labelLayer->addChild(count);
        if (cell->isShowEqmLv()) {
            auto level = nextLabel(_eqmLvLabelArr, levels, true);
            level->setText(cell->getItemLvDesc());
            level->setPosition(cell->getRealPos() + BatchItemData::kLevelAt);
            _labelLayer->addChild(level);
        }
    }
}

void BatchItemIcon::onTouch(engine::ui::Widget& sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Moved) {
        const float moved = std::abs(scrollOffset() - _lastLayoutOffset);
        if (moved < kRelayoutDistance && _lastLayoutOffset != 0) return;
        showDescLabel();
    } else if (type == engine::ui::TouchEventType::Ended) {
        onTapEnded(sender.touchStartPosition(), sender.touchEndPosition());
    }
}

void BatchItemIcon::onTapEnded(engine::Vec2 start, engine::Vec2 end) {
    if (std::abs(end.y - start.y) > kScrollNotTap) return;  // a scroll, not a tap
    const float lx = end.x - _tmpAf.x;
    const float ly = end.y - _tmpAf.y - _scView->innerContainerPosition().y;
    const double row = (_contentHeight - ly) / DefaultIconHeight;
    const double col = lx / DefaultIconWidth;
    auto it = _iconPosDic.find(getIconPosKey(row, col));
    if (it == _iconPosDic.end()) {
        framework::cclog("There's nothing here~~~%f~~~~%f", row, col);
        return;
    }
    const auto& cell = it->second;
    const double dx = lx - cell->getRealPos().x;
    const double dy = cell->getRealPos().y - ly;
    framework::cclog("icon_rel_diff_x=%f~~~~~icon_rel_diff_y=%f", dx, dy);
    if (dx > kBadgeAreaX && dy < kBadgeAreaY && cell->isSubIconShow()) {
        cell->subFeedNum();
    } else {
        cell->addFeedNum();
    }
}

}  // namespace widgets
