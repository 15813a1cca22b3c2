/*
 * Builds a popup with a name field placed over a marker of the layout, and checks the typed name
 * when OK is tapped. A name that fails a check gets a toast and the window stays open for another
 * try; one that passes goes to the pet net task, and nothing is renamed here.
 */
#include "screens/pet/PetEditNamePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/TouchGroup.h"
#include "framework/HelperText.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/pet/PetNetTask.h"
#include "widgets/NameField.h"

namespace screens {

namespace {

constexpr engine::Size kFieldSize{250, 35};
constexpr float kFontSize = 24;

}  // namespace

void PetEditNamePanel::init() {
    is_dispose = true;
    _layout = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Button>("btn_ok")->onTap(this, &PetEditNamePanel::onOk);
    _layout->get<engine::ui::Button>("btn_cancel")->onTap({*this, "cancel", [this] {
                                                               framework::WindowCtrl::getInstance().close(name());
                                                           }});
    auto spot = _layout->get<engine::ui::Widget>("name_spot");
    _inputName = widgets::makeNameField({.size = kFieldSize, .fontSize = kFontSize, .placeholder = "Enter Raz's Name"});
    // The field hangs in the layer, not under the marker, so the marker's centre is taken through
    // world space into the layout's space; this relies on the layout standing at the layer's
    // origin.
    _inputName->setPosition(_layout->convertToNodeSpace(
        spot->convertToWorldSpace({spot->contentSize().width / 2, spot->contentSize().height / 2})));
    uiLayer->addChild(_inputName, kFieldZ);
}

void PetEditNamePanel::dispose() {
    if (_layout) _layout->removeFromParent();
}

// Does nothing until init has made the field.
void PetEditNamePanel::extTouchPriority(int priority) {
    if (_inputName) _inputName->setTouchPriority(priority);
}

void PetEditNamePanel::onOk() {
    const std::string typed = _inputName->text();
    auto& toast = framework::ToastSink::getInstance();
    // Exactly 12 still passes: six wide characters measure 12, a seventh makes 14 and is refused.
    if (framework::Helper::lenEnCn(typed) > kMaxMeasure) {
        toast.show("Raz's Name too long");
        return;
    }
    if (typed.empty()) {
        toast.show("Name cannot be blank");
        return;
    }
    if (framework::Helper::hasSensitiveWord(typed) || framework::Helper::hasUndrawableChar(typed)) {
        toast.show("Name contains invalid characters");
        return;
    }
    model::PetNetTask::getInstance().requestPetEditName(typed);
}

}  // namespace screens
