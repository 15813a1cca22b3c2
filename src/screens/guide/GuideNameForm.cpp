/*
 * Builds the naming controls, checks the typed name and sends it to the server. The constructor
 * loads the sheets before the layout and creates the field apart from it; the owner must give the
 * layout a parent and then call placeField. A tap on send goes through onOk, which turns the
 * controls off and makes the request. A refusal comes back through the notifier to onRefused,
 * while acceptance is left to the owner's own listener.
 */
#include "screens/guide/GuideNameForm.h"

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/HelperText.h"
#include "framework/Notifier.h"
#include "model/guide/GuideDataProxy.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/CharacterNetTask.h"
#include "model/role/RoleKeys.h"
#include "widgets/NameField.h"

namespace screens {

namespace {

constexpr engine::Size kFieldSize{220, 35};
constexpr float kFontSize = 14;
constexpr const char* kMaleSheet = "ui/guide/guide/guide_head_10001.plist";
constexpr const char* kFemaleSheet = "ui/guide/guide/guide_head_10001_f.plist";

}  // namespace

GuideNameForm::GuideNameForm(Options options) : _options(std::move(options)) {
    auto& res = framework::ComResMgr::getInstance();
    res.loadResWithPlist(kSheet);
    const bool female = model::CharacterManager::getInstance().getBaseData().getSex() == model::CharacterCfg::Female;
    res.loadResWithPlist(female ? kFemaleSheet : kMaleSheet);
    _layout = engine::ui::loadLayout(kLayout);

    auto shade = _layout->get<engine::ui::ImageView>("img_shadow");
    const auto& display = framework::DisplayUtil::getInstance();
    // Stretches the shade separately on each axis, relative to min_scale. With viewScale 1.5 by
    // 1.2 and min_scale 1.2, the shade is scaled 1.25 by 1.
    shade->setScale(display.viewScale.x / display.min_scale, display.viewScale.y / display.min_scale);
    // The cast keeps eight bits, so the option must stay within 0 to 255.
    shade->setOpacity(static_cast<std::uint8_t>(_options.shadeOpacity));
    if (female) _layout->get<engine::ui::ImageView>("img_hero")->loadTexture("guide_head_10001_f.png");

    _field = widgets::makeNameField({.size = kFieldSize, .fontSize = kFontSize, .placeholder = "Enter your name"});
    _field->setTouchPriority(_options.fieldPriority);

    _ok = _layout->get<engine::ui::Button>("btn_ok");
    _ok->onTap(this, &GuideNameForm::onOk);
    _layout->get<engine::ui::Button>("btn_random")->onTap(this, &GuideNameForm::onRandom);
    framework::Notifier::getInstance().regist(CharacterEvent::CB_UPDATE_CREATE_NAME_PANEL,
                                              framework::Notifier::Stays<void>{this, &GuideNameForm::onRefused});
}

GuideNameForm::~GuideNameForm() {
    // The field is a child of the layout's parent, so removing the layout does not take it along.
    if (_field) _field->removeFromParent();
    // A window still kept when the run ends goes after the resource manager.
    if (framework::ComResMgr::hasInstance()) framework::ComResMgr::getInstance().remove(kSheet);
}

void GuideNameForm::placeField() {
    auto* parent = _layout->parent();
    if (!parent) return;
    auto spot = _layout->get<engine::ui::Widget>("img_inputbg");
    const auto size = spot->contentSize();
    // The field and its background have different parents, so the point travels through world
    // space. A background 200 wide gives x = 100 + 14 = 114 in its own coordinates.
    auto at = spot->convertToWorldSpace({size.width / 2 + kFieldShift, size.height / 2});
    _field->setPosition(parent->convertToNodeSpace(at));
    parent->addChild(_field, _options.fieldZ);
}

void GuideNameForm::setEnabled(bool enabled) {
    _ok->setEnabled(enabled);
    _field->setTouchEnabled(enabled);
    _field->setEnabled(enabled);
}

void GuideNameForm::onRandom() {
    // This hook is optional, whereas showText is called unchecked in onOk and must be supplied by
    // each owner.
    if (_options.beforeRandom) _options.beforeRandom();
    _field->setText(model::GuideDataProxy::getInstance().getRandomName());
}

void GuideNameForm::onOk() {
    const std::string typed = _field->text();
    if (typed.empty()) {
        _options.showText("Name cannot be blank");
        return;
    }
    if (framework::Helper::hasSensitiveWord(typed) || framework::Helper::hasUndrawableChar(typed)) {
        _options.showText("Name contains invalid characters");
        return;
    }
    // Turned off before the request goes out, so a refusal, however quickly it arrives, is what
    // turns them on again.
    setEnabled(false);
    model::CharacterNetTask::getInstance().requestCreateName(typed);
}

// Only a refusal restores the controls; after acceptance they stay off until the owner removes the
// form.
void GuideNameForm::onRefused() {
    setEnabled(true);
}

}  // namespace screens
