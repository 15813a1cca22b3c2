#pragma once
// A dungeon of the guard window's Intel list: its product and flag, its holder and level, how long it has been held,
// its six guardians or guards, the dot of a new plunder, and the way to the dungeon.

#include <array>
#include <memory>
#include <optional>

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "model/rescontend/ResContendKeys.h"

namespace screens {

class ResContendGuardIcon;

// A dungeon of the Intel list.
class ResSituationItem : public engine::ui::Widget {
public:
    ResSituationItem();
    static std::shared_ptr<ResSituationItem> create();
    void setData(const model::ResDungeonData* dungeon);
    [[nodiscard]] const std::optional<model::ResDungeonData>& getData() const { return _data; }
    void setBeRobData(int version);
    void close();
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& dot() const { return _dot; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& goButton() const { return _go; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& nameLabel() const { return _name; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& timeLabel() const { return _time; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& fullLabel() const { return _full; }
    [[nodiscard]] const std::array<std::shared_ptr<ResContendGuardIcon>, 6>& icons() const { return _icons; }
    [[nodiscard]] const std::shared_ptr<engine::Armature>& produceAnim() const { return _produce; }

private:
    void tick();
    void _showGreenTip();
    void _hideGreenTip();
    void onGo();

    std::optional<model::ResDungeonData> _data;
    int _produceType = -1;
    int _contendStatus = -1;
    int _beRobVersion = 0;
    int _ownTime = 0;
    std::shared_ptr<engine::ui::Widget> _content;
    std::shared_ptr<engine::ui::Label> _name, _level, _time, _full;
    std::array<std::shared_ptr<ResContendGuardIcon>, 6> _icons;
    std::shared_ptr<engine::Armature> _produce, _flag;
    std::shared_ptr<engine::ui::Button> _go;
    std::shared_ptr<engine::ui::ImageView> _dot;
};

}  // namespace screens
