#include "screens/hero/HeroAdvInfoView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/GameLayerMgr.h"
#include "framework/WindowCtrl.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/AttrHelper.h"

namespace screens {

namespace {

constexpr const char* kPropNames[] = {"crit",      "block",   "def_break", "tought",
                                      "break_atk", "evasion", "real_harm", "suck_blood"};
constexpr float kTipWidth = 300;

std::shared_ptr<engine::ui::Label>& tipLabel() {
    static std::shared_ptr<engine::ui::Label> label;
    return label;
}

}  // namespace

void HeroAdvInfoTips::show(int flag) {
    auto layer = framework::GameLayerMgr::getInstance().getMsgLayer();
    if (!layer) return;
    if (auto old = layer->childByTag(kTag)) layer->removeChild(old, false);
    auto& label = tipLabel();
    if (!label) {
        label = engine::ui::Label::create("", {.size = 20,
                                               .color = {251, 241, 160, 255},
                                               .outline = engine::Color4{27, 18, 32, 255},
                                               .outlineWidth = 1.5F,
                                               .wrap = true});
        label->setAnchorPoint({0.5F, 0.5F});
        label->setContentSize({kTipWidth, 60});
    }
    label->setText(model::HeroManager::getInstance().getAttrDescById(flag));
    label->setTag(kTag);
    label->setPosition(480, 320);
    layer->addChild(label);
}

void HeroAdvInfoTips::hide() {
    auto layer = framework::GameLayerMgr::getInstance().getMsgLayer();
    if (!layer) return;
    if (auto tip = layer->childByTag(kTag)) layer->removeChild(tip, false);
}

void HeroAdvInfoView::init() {
    is_dispose = true;
    _layout = engine::ui::loadLayout("ui/hero/hero_adv_info/hero_adv_info.ExportJson");
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] {
                                                              framework::WindowCtrl::getInstance().close(name());
                                                          }});
    for (const char* key : kPropNames) {
        const int flag = model::AttrHelper::getAttrFlagByStr(key).value_or(0);
        _layout->get<engine::ui::Widget>(std::string("img_") + key)
            ->addTouchEventListener(
                {*this, std::string("tip_") + key, [flag](engine::ui::Widget&, engine::ui::TouchEventType type) {
                     if (type == engine::ui::TouchEventType::Began) HeroAdvInfoTips::show(flag);
                     if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Cancelled)
                         HeroAdvInfoTips::hide();
                 }});
    }
}

void HeroAdvInfoView::open() {
    const auto params = paramsOr<model::HeroAdvInfoParams>();
    const auto attrs = model::HeroManager::getInstance().getHeroFinalAttr(params.hero_id);
    for (const char* key : kPropNames) {
        const int flag = model::AttrHelper::getAttrFlagByStr(key).value_or(0);
        auto found = attrs.find(flag);
        _layout->get<engine::ui::Label>(std::string("lab_") + key)
            ->setText(std::to_string(static_cast<long long>(found == attrs.end() ? 0 : found->second)));
    }
    addOpenAnim();
}

void HeroAdvInfoView::dispose() {
    HeroAdvInfoTips::hide();
    if (_layout) _layout->removeFromParent();
}

}  // namespace screens
