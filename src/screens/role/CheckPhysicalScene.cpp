/*
 * Keeps one shared energy pop-up, puts it on the message layer and takes it off again. The scene
 * lives in a singleton holder, so showing and hiding only move it in and out of the layer. show()
 * ends in open(), which fills the labels and starts a one-second timer; hide() ends in close(),
 * which stops it. Each tick runs refresh(), which reads server time and energy and derives the
 * countdowns with nextPointIn() and fullIn().
 */
#include "screens/role/CheckPhysicalScene.h"

#include <ctime>
#include <string>

#include "base/Format.h"
#include "base/Run.h"
#include "engine/ui/LayoutCache.h"
#include "framework/DisplayUtil.h"
#include "framework/GameLayerMgr.h"
#include "framework/HelperTime.h"
#include "framework/ServerTimerManager.h"
#include "framework/TimerManager.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterManager.h"

namespace screens {

namespace {

constexpr char kCheckPhysicalSceneLayout[] = "ui/main_scene/checkPhysicalScene.ExportJson";

std::string localClock(std::int64_t unix) {
    const auto t = static_cast<std::time_t>(unix);
    std::tm local{};
    // The hour follows the device's time zone; localtime_r writes into this call's own struct, not
    // a shared static one.
    localtime_r(&t, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

// The run's one pop-up.
class PopupHolder : public base::Singleton<PopupHolder> {
public:
    // Keeps the pop-up alive while no layer holds it.
    std::shared_ptr<CheckPhysicalScene> scene;

private:
    friend base::Singleton<PopupHolder>;
    PopupHolder() = default;
};

}  // namespace

const std::shared_ptr<CheckPhysicalScene>& CheckPhysicalScene::getInstance() {
    auto& holder = PopupHolder::getInstance();
    if (!holder.scene) holder.scene = std::make_shared<CheckPhysicalScene>();
    return holder.scene;
}

CheckPhysicalScene::CheckPhysicalScene() {
    setName("Character_checkPhysicalScene");
    _layout = engine::ui::loadLayout(kCheckPhysicalSceneLayout);
    createUiLayer().addWidget(_layout);
    framework::DisplayUtil::fit(*this);
    lab_time = _layout->get<engine::ui::Label>("lab_time");
    lab_buycout = _layout->get<engine::ui::Label>("lab_buycout");
    lab_full = _layout->get<engine::ui::Label>("lab_full");
    lab_next = _layout->get<engine::ui::Label>("lab_next");
    lab_all = _layout->get<engine::ui::Label>("lab_all");
}

void CheckPhysicalScene::show() {
    const auto& scene = getInstance();
    const auto layer = framework::GameLayerMgr::getInstance().getMsgLayer();
    if (!layer) return;
    // If the pop-up is already on the layer, it is itself the tagged child found here.
    if (auto old = layer->childByTag(kMsgTag)) old->removeFromParent();
    if (scene->parent()) scene->removeFromParent(false);
    scene->setTag(kMsgTag);
    layer->addChild(scene);
    scene->open();
}

void CheckPhysicalScene::hide() {
    const auto& scene = getInstance();
    scene->removeFromParent(false);
    scene->close();
}

void CheckPhysicalScene::open() {
    refresh();
    framework::TimerManager::getInstance().addTimer(1000, {this, &CheckPhysicalScene::refresh}, true);
}

void CheckPhysicalScene::close() {
    // Must name the same object and method pair that open() gave to addTimer.
    framework::TimerManager::getInstance().removeTimer({this, &CheckPhysicalScene::refresh});
}

std::int64_t CheckPhysicalScene::nextPointIn(std::int64_t now, std::int64_t lastTime) {
    // Adding a step before the second remainder keeps passed within 0 to 359 even when now is
    // before lastTime. At 400 seconds after lastTime, passed is 40 and the result 320; at 10
    // seconds before it, passed is 350 and the result 10. On an exact step the result is 360,
    // never 0.
    const std::int64_t passed = ((now - lastTime) % kStepSeconds + kStepSeconds) % kStepSeconds;
    return kStepSeconds - passed;
}

std::int64_t CheckPhysicalScene::fullIn(std::int64_t now, std::int64_t lastTime, int energy, int max) {
    // The point under way takes nextPointIn(), the others a full step each: energy 95 of 100, 40
    // seconds into a step, gives 4 * 360 + 320 = 1760. Energy must be below max, which refresh()
    // ensures by returning early.
    return static_cast<std::int64_t>(max - energy - 1) * kStepSeconds + nextPointIn(now, lastTime);
}

void CheckPhysicalScene::refresh() {
    auto& proxy = model::CharacterDataProxy::getInstance();
    auto& vo = proxy.getCheckPhysicalSceneVo();
    const auto now = framework::ServerTimerManager::getInstance().getCurTime();
    lab_time->setText(localClock(now));
    lab_buycout->setText(base::formatText("%d/%d", vo.buyCout, proxy.getBuyPhysicalMax()));

    const auto energy = static_cast<int>(model::CharacterManager::getInstance().getAssetData().getPhysical());
    const int max = proxy.getLevPhysicalMax();
    // Energy above the level's maximum also counts as full.
    const bool full = energy >= max;
    lab_full->setVisible(full);
    for (const char* name : {"lab_fixnext", "lab_next", "lab_fixall", "lab_all", "lab_fxgay", "lab_gay"})
        _layout->get<engine::ui::Widget>(name)->setVisible(!full);
    if (full) return;
    vo.countTime = nextPointIn(now, vo.lastTime);
    lab_next->setText(framework::Helper::sec2TimeStr(vo.countTime));
    lab_all->setText(framework::Helper::sec2TimeStr(fullIn(now, vo.lastTime, energy, max)));
    model::CharacterDataProxy::refreshPhysicalTimer();
    model::CharacterDataProxy::resetPhysicalTimer();
}

}  // namespace screens
