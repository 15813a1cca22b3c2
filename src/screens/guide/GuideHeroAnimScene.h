#pragma once
// The new-hero card as a window (GuideHeroAnimScene), opened with {hero_id, heroItemVo, area}: the card of a hero
// just gained over the town or the roster, taking every touch behind it; its OK closes the window. In the town
// the first-charge reward's heroes follow one another: each closing drops the shown hero from the list and opens
// the card of the next. The window is destroyed when it closes.

#include <memory>

#include "framework/WindowBase.h"
#include "model/core/GuideKeys.h"

namespace engine::ui {
class Layout;
}

namespace screens {

class GuideHeroAnimScene : public framework::WindowBase {
public:
    static constexpr int kCardTag = 1358;
    static constexpr int kLayoutZ = 10;

    GuideHeroAnimScene();
    static std::shared_ptr<framework::WindowBase> create();
    // The window while it lives.
    static std::shared_ptr<GuideHeroAnimScene> getInstance();

    void init() override;
    void open() override;
    void close() override;
    void dispose() override;

    [[nodiscard]] const model::GuideHeroAnimParams& shown() const { return _params; }
    // The layout that holds the card, or nothing before the first opening.
    [[nodiscard]] std::shared_ptr<engine::ui::Layout> cardLayout() const;

private:
    std::shared_ptr<engine::ui::Layout> _cover;
    model::GuideHeroAnimParams _params;
};

}  // namespace screens
