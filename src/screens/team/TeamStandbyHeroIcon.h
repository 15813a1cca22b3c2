#pragma once
// One support slot of the formation window: open, with the figure of the hero who supports from it, or locked,
// with the Assist level that opens it. A locked slot keeps a record handed to it but shows no figure.

#include <memory>
#include <optional>
#include <string>

#include "screens/team/TeamSlotIcon.h"

namespace engine::ui {
class ImageView;
}

namespace screens {

class TeamStandbyHeroIcon : public TeamSlotIcon {
public:
    static std::shared_ptr<TeamStandbyHeroIcon> create() { return std::make_shared<TeamStandbyHeroIcon>(); }

    void setOpenLevel(int level) { _openLevel = level; }
    [[nodiscard]] int getOpenLevel() const { return _openLevel; }
    void setLock(bool locked);
    [[nodiscard]] bool getIsLock() const { return _isLock.value_or(false); }

    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& openLevelImage() const { return _openLevelImg; }
    [[nodiscard]] const std::string& openLevelImageName() const { return _openLevelName; }

protected:
    [[nodiscard]] bool mayShowHero() const override { return !getIsLock(); }

private:
    int _openLevel = 0;
    std::optional<bool> _isLock;
    std::shared_ptr<engine::ui::ImageView> _openLevelImg;
    std::shared_ptr<engine::ui::ImageView> _lockMark;
    std::string _openLevelName;
};

}  // namespace screens
