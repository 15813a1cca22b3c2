/*
 * Mounts the shared naming form in a touch group and waits on the notifier for the accepted name.
 * The constructor does the whole setup: it records the battle scene as the naming place, adds the
 * form's layout, places the field and registers for CB_CLOSE_NAME. That event reaches
 * onNameAccepted, which hands over to the completion callback through a timer.
 */
#include "screens/guide/GuideCreateNamePanel.h"

#include "engine/ui/TouchGroup.h"
#include "engine/ui/Widget.h"
#include "framework/ComResMgr.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "model/guide/GuideDataProxy.h"
#include "model/role/RoleKeys.h"

namespace screens {

namespace {

GuideNameForm::Options panelOptions() {
    GuideNameForm::Options options;
    options.shadeOpacity = GuideCreateNamePanel::kShadeOpacity;
    options.fieldPriority = -1;
    options.fieldZ = GuideCreateNamePanel::kFieldZ;
    options.showText = [](const std::string& text) {
        framework::Notifier::getInstance().dispatchCmd(CharacterEvent::SHOW_ERR_ALERT, text);
    };
    return options;
}

}  // namespace

std::shared_ptr<GuideCreateNamePanel> GuideCreateNamePanel::create() {
    return std::make_shared<GuideCreateNamePanel>();
}

GuideCreateNamePanel::GuideCreateNamePanel() : _form(panelOptions()) {
    model::GuideDataProxy::getInstance().showCreateNameArea = model::GuideCreateNameArea::BattleScene;
    auto group = engine::ui::TouchGroup::create();
    group->setName("GuideCreateNamePanel");
    group->addWidget(_form.layout());
    _node = group;
    // Comes after addWidget because placeField does nothing while the layout has no parent.
    _form.placeField();
    framework::Notifier::getInstance().regist(
        CharacterEvent::CB_CLOSE_NAME, framework::Notifier::Stays<void>{this, &GuideCreateNamePanel::onNameAccepted});
}

void GuideCreateNamePanel::onNameAccepted() {
    // Without a callback the listener stays registered, so a later event can still finish the
    // panel.
    if (!_callback) return;
    framework::Notifier::getInstance().remove(
        CharacterEvent::CB_CLOSE_NAME, framework::Notifier::Stays<void>{this, &GuideCreateNamePanel::onNameAccepted});
    framework::ComResMgr::getInstance().remove(GuideNameForm::kSheet);
    // The callback is read when the timer fires, so one set during the wait is the one that runs.
    framework::TimerManager::getInstance().addTimer(kGoOnMs, {*this, "go_on", [this] {
                                                                  if (_callback) _callback();
                                                              }});
}

}  // namespace screens
