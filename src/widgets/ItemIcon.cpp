#include "widgets/ItemIcon.h"

#include "base/Format.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/Log.h"
#include "framework/StrokeLabel.h"
#include "framework/effect/AnimateManager.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "widgets/IconLook.h"
#include "widgets/PlayerSex.h"

namespace widgets {
namespace {

constexpr float kNumFontSize = 22;
constexpr float kPercFontSize = 24;
constexpr const char* kEmptyBg = "normal_bg.png";
constexpr const char* kEmptyBorder = "normal_border.png";

// The two pictures that differ for a female player.
bool hasFemalePicture(int iconId) {
    return iconId == 60016 || iconId == 44000;
}

std::string glowFile(std::string_view word) {
    return base::formatText("ui/effects_ui/%s/%s.ExportJson", word, word);
}

}  // namespace

ItemIcon::ItemIcon()
    : _iconBg(engine::ui::ImageView::create(kEmptyBg)),
      _iconImg(engine::ui::ImageView::create()),
      _iconBorder(engine::ui::ImageView::create(kEmptyBorder)),
      _numLabel(engine::ui::Widget::create()),
      _eqmLvTxt(engine::ui::Label::create({}, iconText(kNumFontSize))) {
    addChildWidget(_iconBg);
    addChildWidget(_iconImg);
    addChildWidget(_iconBorder);

    _numLabel->setAnchorPoint({1, 1});
    _numLabel->setPosition(kNumAt);
    _numTxt = framework::Utils::createStrokeLab({.label = engine::ui::Label::create({}, iconText(kNumFontSize)),
                                                 .outlineColor = kOutline,
                                                 .anc_point = {{1, 0}}});
    _numLabel->addChildWidget(_numTxt);
    _numLabel->setVisible(false);
    addChildWidget(_numLabel);

    _eqmLvTxt->setAnchorPoint({1, 0});
    _eqmLvTxt->setPosition(kLevelAt);
    _eqmLvTxt->setVisible(false);
    addChildWidget(_eqmLvTxt);
}

std::shared_ptr<ItemIcon> ItemIcon::create() {
    model::ItemManager::getInstance().loadItemIconPlist();
    return std::make_shared<ItemIcon>();
}

bool ItemIcon::isGearOrShard() const {
    return _itemMode && (model::ItemManager::isEqm(_itemMode->item_type) ||
                         _itemMode->item_type == model::ItemHelper::itemType::equip_fragment);
}

void ItemIcon::setBaseId(int baseId) {
    _baseId = baseId;
    _itemMode = baseId > 0 ? model::ItemManager::getInstance().getItemModelByBaseId(baseId) : nullptr;
    if (baseId > 0 && !_itemMode) framework::cclog("ItemIcon: no item %d in the item table", baseId);
    if (!_itemMode) {
        _iconImg->setVisible(false);
        _iconBg->loadTexture(kEmptyBg);
        _iconBorder->loadTexture(kEmptyBorder);
        _eqmLvTxt->setVisible(false);
        return;
    }
    const int icon = _itemMode->icon_id;
    const std::string picture = hasFemalePicture(icon) && playerIsFemale() ? base::formatText("item_%d_f.png", icon)
                                                                           : base::formatText("item_%d.png", icon);
    _iconImg->setVisible(true);
    _iconImg->loadTexture(picture);
    _iconBorder->loadTexture(base::formatText("quality_border_%d.png", _itemMode->quality));
    _iconBg->loadTexture(base::formatText("quality_bg_%d.png", _itemMode->quality));
    _eqmLvTxt->setVisible(isGearOrShard() && _isShowEqmLv);
    _eqmLvTxt->setText(base::formatText("lv.%d", _itemMode->limit_lev));
    showFragmentFlag(_itemMode->item_type == model::ItemHelper::itemType::equip_fragment);
}

void ItemIcon::setItemNum(int count) {
    _numTxt->setText({});
    _numLabel->setVisible(false);
    if (count > 1) {
        _numTxt->setText(std::to_string(count));
        _numLabel->setVisible(true);
    } else if (isGearOrShard()) {
        _numTxt->setText(std::string(model::ItemHelper::getHeroPosShortName(_itemMode->limit_stand)));
        _numLabel->setVisible(true);
    }
}

void ItemIcon::setPowerNum(int level) {
    if (level > 0) {
        _numTxt->setText(base::formatText("+%d", level));
        _numLabel->setVisible(true);
    } else {
        _numTxt->setText({});
        _numLabel->setVisible(false);
    }
}

void ItemIcon::isShowNumLabel(bool show) {
    _numLabel->setVisible(show);
}

void ItemIcon::isShowEqmLv(bool show) {
    _isShowEqmLv = show;
    _eqmLvTxt->setVisible(show);
}

void ItemIcon::setIsBattleAward(bool award) {
    _isBattleAward = award;
    if (award) _eqmLvTxt->setPosition(kAwardLevelAt);
}

void ItemIcon::showFragmentFlag(bool show) {
    if (show && !_imgFragment) {
        _imgFragment = engine::ui::ImageView::create("equip_fragment.png");
        _imgFragment->setPosition(kFragmentAt);
        addChildWidget(_imgFragment);
    }
    if (_imgFragment) _imgFragment->setVisible(show);
}

void ItemIcon::setItemIconSelect(bool selected) {
    if (!_selectImg) {
        _selectImg = engine::ui::ImageView::create("item_select.png");
        addChildWidget(_selectImg);
    }
    _selectImg->setVisible(selected);
}

void ItemIcon::isShowIconOnly(bool only) {
    _iconBg->setVisible(!only);
    _iconBorder->setVisible(!only);
    _numTxt->setVisible(!only);
}

void ItemIcon::setBorderVisible(bool visible) {
    _iconBorder->setVisible(visible);
}

void ItemIcon::removeGlow() {
    if (!_enchantEffect) return;
    _enchantEffect->getAnimation().stop();
    _enchantEffect->removeFromParent();
    _enchantEffect = nullptr;
}

void ItemIcon::setEnchanteffect(int level) {
    if (level == _enchantLev) return;
    _enchantLev = level;
    const auto word = model::ItemHelper::getEnchentEffectName(level);
    if (level > 0 && word) {
        removeGlow();
        const std::string name(*word);
        _enchantEffect = framework::AnimateManager::getInstance().getArmature(glowFile(name), name);
        if (!_enchantEffect) return;
        _enchantEffect->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
        addChild(_enchantEffect);
    } else {
        removeGlow();
    }
}

void ItemIcon::isShowPercLab(bool show) {
    if (show) {
        if (!_labPerc) {
            _labPerc = engine::ui::Label::create({}, iconText(kPercFontSize));
            _labPerc->setPosition(kPercAt);
            addChildWidget(_labPerc);
            tmp_quantity = 0;
        }
    } else if (_labPerc) {
        _labPerc->removeFromParent();
        _labPerc = nullptr;
        tmp_quantity.reset();
    }
}

void ItemIcon::setLabPercTxt(const std::string& text) {
    if (_labPerc) _labPerc->setText(text);
}

void ItemIcon::makeDelBtn() {
    if (_btnDel) return;
    _btnDel = engine::ui::Button::create("btn_up_11.png", "btn_down_11.png");
    _btnDel->setPosition(kDelAt);
    _btnDel->setVisible(false);
    _btnDel->setTouchEnabled(false);
    addChildWidget(_btnDel);
}

void ItemIcon::isShowDelBtn(bool show) {
    if (show) makeDelBtn();
    if (!_btnDel) return;
    _btnDel->setVisible(show);
    _btnDel->setTouchEnabled(show);
}

void ItemIcon::setDelBtnFunc(TouchCallback callback) {
    makeDelBtn();
    _btnDel->addTouchEventListener(std::move(callback));
}

void ItemIcon::setTouchEvent(TouchCallback callback) {
    _iconBg->setTouchEnabled(true);
    _iconBg->addTouchEventListener(std::move(callback));
}

void ItemIcon::setClickEnable(bool enable) {
    _iconBg->setTouchEnabled(enable);
}

void ItemIcon::dispose() {
    removeGlow();
    removeAllChildren();
    _selectImg = _imgFragment = nullptr;
    _labPerc = nullptr;
    _btnDel = nullptr;
}

}  // namespace widgets
