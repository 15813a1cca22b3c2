#include "widgets/guide/GuideHooks.h"

#include <algorithm>

#include "engine/ui/Widget.h"
#include "model/guide/GuideDataProxy.h"

namespace widgets {

GuideHooks::~GuideHooks() {
    // At the end of a run the targets may have gone before the window.
    if (!GuideTargets::hasInstance()) return;
    auto& targets = GuideTargets::getInstance();
    for (const auto& entry : _entries)
        targets.withdraw(entry.handle);
}

void GuideHooks::answer(std::string target, const std::shared_ptr<engine::Node>& container) {
    std::weak_ptr<engine::Node> weak = container;
    answer(std::move(target), [weak]() -> std::optional<GuideSpot> {
        if (auto node = weak.lock()) return GuideSpot{node, std::nullopt, {}};
        return std::nullopt;
    });
}

void GuideHooks::answer(std::string target, const std::shared_ptr<engine::ui::Widget>& root, std::string name) {
    std::weak_ptr<engine::ui::Widget> weak = root;
    answer(std::move(target), [weak, name = std::move(name)]() -> std::optional<GuideSpot> {
        auto layout = weak.lock();
        auto widget = layout ? layout->find(name) : nullptr;
        if (widget) return GuideSpot{widget, std::nullopt, {}};
        return std::nullopt;
    });
}

void GuideHooks::answer(std::string target, Finder find) {
    const int handle = GuideTargets::getInstance().publish(target, find);
    _entries.push_back({std::move(target), std::move(find), handle});
}

bool GuideHooks::answers(std::string_view target) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.target == target; });
}

void GuideHooks::showLazy() {
    auto& guide = model::GuideDataProxy::getInstance();
    const auto* step = guide.getMainTutorialVoById(guide.nowMainTutroialEventId);
    if (!step) return;
    // Only the targets that the current step still has to draw are looked for: a spot may move the window on
    // the way (the chapter map turns to chapter one for its chest).
    const auto pending = [step](const std::string& target) {
        return std::any_of(step->animTbl.begin(), step->animTbl.end(),
                           [&](const auto& part) { return part.target == target && part.renderedLock.empty(); });
    };
    std::vector<model::GuideLazyTarget> list;
    for (const auto& entry : _entries) {
        if (!pending(entry.target)) continue;
        const auto spot = entry.find();
        if (!spot || !spot->container) continue;
        if (!GuideTargets::isInShownScene(spot->shownIn ? *spot->shownIn : *spot->container)) continue;
        if (spot->before) spot->before();
        // A page that its window did not bring on is not drawn into.
        if (!GuideTargets::isInShownScene(*spot->container)) continue;
        list.push_back({entry.target, spot->container, spot->offset});
    }
    guide.checkGuideLazyShowAnim(list);
}

}  // namespace widgets
