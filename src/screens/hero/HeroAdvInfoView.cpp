/*
 * Fills eight labels with a hero's final attribute values and explains an attribute while its
 * image is pressed. The keys in propNames tie layout and model together: each gives an attribute
 * flag and, with the prefixes img_ and lab_, the names of two widgets. init binds the touch
 * handlers and open writes the numbers. A press puts the one shared tip on the message layer;
 * release, cancel or disposal of the window takes it off.
 */
#include "screens/hero/HeroAdvInfoView.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/GameLayerMgr.h"
#include "framework/HelperText.h"
#include "framework/WindowCtrl.h"
#include "model/core/AttrHelper.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"

namespace screens {

namespace {

constexpr char kTipLayout[] = "ui/common/Alert.ExportJson";
constexpr int kTipLineChars = 10;
constexpr float kTipMarginAcross = 50;
constexpr float kTipMarginDown = 20;

}  // namespace

HeroAdvInfoTips::HeroAdvInfoTips() {
    _node = engine::ui::loadLayout(kTipLayout);
    _node->setName("hero_adv_info_tips");
    img9bg = _node->get<engine::ui::ImageView>("img_bgaleart");
    labTxt = _node->get<engine::ui::Label>("lab_title");
    labTxt->setTextColor({251, 241, 160, 255});
}

void HeroAdvInfoTips::setId(int flag) {
    labTxt->setText(
        framework::Helper::insertnl(model::HeroManager::getInstance().getAttrDescById(flag), kTipLineChars));
    // The box takes its size from the label, so the text must be set first: a text of 200 by 60
    // gives a box of 250 by 80.
    const auto text = labTxt->contentSize();
    img9bg->setContentSize({text.width + kTipMarginAcross, text.height + kTipMarginDown});
    labTxt->setPosition(img9bg->contentSize().width / 2, img9bg->contentSize().height / 2);
}

void HeroAdvInfoTips::show(int flag) {
    auto layer = framework::GameLayerMgr::getInstance().getMsgLayer();
    if (!layer) return;
    // The tag finds a tip that is still up. It has to come off before the same node is added
    // again, since a node has one parent at a time.
    if (auto old = layer->childByTag(kTag)) layer->removeChild(old, false);
    auto& tips = getInstance();
    tips.setId(flag);
    tips._node->setTag(kTag);
    // The layout covers the 960 by 640 design, its box in the middle: (480, 320).
    tips._node->setPosition(0, 0);
    layer->addChild(tips._node);
}

engine::ui::Widget::TouchCallback attrTipTouch(const base::Owner& owner, int flag) {
    return {owner, "tip_" + std::to_string(flag), [flag](engine::ui::Widget&, engine::ui::TouchEventType type) {
                if (type == engine::ui::TouchEventType::Began) HeroAdvInfoTips::show(flag);
                // A touch can end as Cancelled instead of Ended; without both the tip would stay
                // up.
                if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Cancelled)
                    HeroAdvInfoTips::hide();
            }};
}

void HeroAdvInfoTips::hide() {
    auto layer = framework::GameLayerMgr::getInstance().getMsgLayer();
    if (!layer) return;
    // The node is only detached: the singleton keeps it for the next press.
    if (auto tip = layer->childByTag(kTag)) layer->removeChild(tip, false);
}

void HeroAdvInfoView::init() {
    is_dispose = true;
    _layout = engine::ui::loadLayout("ui/hero/hero_adv_info/hero_adv_info.ExportJson");
    createUiLayer().addWidget(_layout);
    btnClose = _layout->get<engine::ui::Button>("btn_close");
    btnClose->onTap({*this, "close", [this] { framework::WindowCtrl::getInstance().close(name()); }});
    for (const char* key : propNames) {
        const int flag = model::AttrHelper::getAttrFlagByStr(key).value_or(0);
        _layout->get<engine::ui::Widget>(std::string("img_") + key)->addTouchEventListener(attrTipTouch(*this, flag));
    }
}

void HeroAdvInfoView::open() {
    const auto params = paramsOr<model::HeroAdvInfoParams>();
    const auto attrs = model::HeroManager::getInstance().getHeroFinalAttr(params.hero_id);
    for (const char* key : propNames) {
        const int flag = model::AttrHelper::getAttrFlagByStr(key).value_or(0);
        auto found = attrs.find(flag);
        // The cast drops any fraction, so 12.7 would read 12. An attribute absent from the map
        // reads 0.
        _layout->get<engine::ui::Label>(std::string("lab_") + key)
            ->setText(std::to_string(static_cast<long long>(found == attrs.end() ? 0 : found->second)));
    }
    addOpenAnim();
}

void HeroAdvInfoView::dispose() {
    // The tip hangs on the message layer, not in this layout, so removing the layout alone would
    // leave it on the screen.
    HeroAdvInfoTips::hide();
    if (_layout) _layout->removeFromParent();
}

}  // namespace screens
