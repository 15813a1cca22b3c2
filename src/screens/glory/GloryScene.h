#pragma once
// The Sky Altar (Glory_Scene): the twelve stations on a turning ring, the current one at the front with its name
// and number, the resets left, and the shop, the rules, a reset and the ranking. A drag turns the ring a station
// at a time; a tap on a station opens its panel (Glory_Scene_Enemy). After a won battle the ring turns on to the
// next station.

#include <array>
#include <memory>

#include "framework/WindowBase.h"

namespace engine {
class Armature;
}
namespace engine::ui {
class ImageView;
class Label;
}  // namespace engine::ui
namespace widgets {
class AnnularMenu;
}

namespace screens {

class GloryScene : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    // The window once made, or none.
    static GloryScene* getInstance();

    void init() override;
    void open() override;
    void close() override;

    void update();
    void updateAfterBattle();
    void makeTurn(bool forward);
    void setVisibleUi(bool visible);
    // Three hidden stars over a station; nothing calls it.
    static void makeStar(engine::ui::Widget& item);

    [[nodiscard]] int shownStation() const { return _shown; }
    [[nodiscard]] widgets::AnnularMenu& ring() const { return *_ring; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& station(int n) const {
        return _stations[static_cast<std::size_t>(n - 1)];
    }

private:
    void showStationName();
    void bobArrow();
    void onTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    void onButton(engine::ui::Widget& button, engine::ui::TouchEventType type);

    std::shared_ptr<engine::ui::Widget> _layout, _panelUi, _panelLock, _arrow;
    std::shared_ptr<engine::ui::ImageView> _background, _stationName;
    std::shared_ptr<engine::ui::Label> _labLeft, _labNow;
    std::array<std::shared_ptr<engine::ui::Widget>, 12> _stations;
    std::shared_ptr<widgets::AnnularMenu> _ring;
    bool _backgroundLoaded = false;
    int _shown = 1;
};

}  // namespace screens
