#include "widgets/guide/GuideHooks.h"

#include <algorithm>

#include "framework/Notifier.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideKeys.h"
#include "widgets/guide/GuideRenderMgr.h"

namespace widgets {

void GuideHooks::answer(std::string target, const std::shared_ptr<engine::Node>& container) {
    std::weak_ptr<engine::Node> weak = container;
    answer(std::move(target), [weak]() -> std::optional<GuideSpot> {
        if (auto node = weak.lock()) return GuideSpot{node, std::nullopt};
        return std::nullopt;
    });
}

void GuideHooks::answer(std::string target, Finder find) {
    _entries.push_back({std::move(target), std::move(find)});
    listen();
}

bool GuideHooks::answers(const std::string& target) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.target == target; });
}

void GuideHooks::listen() {
    if (_listening) return;
    _listening = true;
    framework::Notifier::getInstance().regist(
        GuideEvent::ShowStepAnim,
        framework::Notifier::Stays<model::GuideStepAnimMsg>{this, &GuideHooks::onShowStepAnim});
}

void GuideHooks::onShowStepAnim(const model::GuideStepAnimMsg& msg) {
    for (const auto& entry : _entries) {
        if (entry.target != msg.target) continue;
        if (const auto spot = entry.find(); spot && spot->container)
            GuideRenderMgr::getInstance().renderMainFlag(spot->container, msg.id, msg.target, spot->offset);
    }
}

void GuideHooks::showLazy() {
    std::vector<model::GuideLazyTarget> list;
    for (const auto& entry : _entries)
        if (const auto spot = entry.find(); spot && spot->container) list.push_back({entry.target, spot->container});
    model::GuideDataProxy::getInstance().checkGuideLazyShowAnim(list);
}

}  // namespace widgets
