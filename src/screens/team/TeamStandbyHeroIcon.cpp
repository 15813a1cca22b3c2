/*
 * Switches a support tile between its open and its locked look. setLock builds the image name from
 * _openLevel and alters only the artwork; the figure follows at the next setData, which asks
 * mayShowHero, so callers set the level, then the lock, then the record.
 */
#include "screens/team/TeamStandbyHeroIcon.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace screens {

namespace {

constexpr engine::Vec2 kOpenLevelAt{56.5F, 66};
constexpr engine::Vec2 kLockAt{56.5F, 40};

}  // namespace

void TeamStandbyHeroIcon::setLock(bool locked) {
    const std::string name = base::formatText("i18n_team_skill_open_lv_%d.png", _openLevel);
    // _isLock starts without a value, which equals neither true nor false, so the first call sets
    // the artwork in either case.
    if (_isLock == locked && name == _openLevelName) return;
    _isLock = locked;
    if (locked) {
        if (!_openLevelImg) {
            _openLevelImg = std::make_shared<engine::ui::ImageView>();
            _openLevelImg->setPosition(kOpenLevelAt.x, kOpenLevelAt.y);
            _bg->addChildWidget(_openLevelImg);
            _lockMark = engine::ui::ImageView::create("team_lock_mark.png");
            _lockMark->setPosition(kLockAt.x, kLockAt.y);
            _bg->addChildWidget(_lockMark);
        }
        _openLevelImg->loadTexture(name);
        _openLevelName = name;
        _openLevelImg->setVisible(true);
        _lockMark->setVisible(true);
        _bg->loadTextures("team_unopen_btn.png", "team_unopen_btn.png");
    } else {
        if (_openLevelImg) {
            _openLevelImg->setVisible(false);
            _lockMark->setVisible(false);
        }
        _bg->loadTextures("i18n_team_standby_btn_up.png", "i18n_team_standby_btn_down.png");
    }
}

}  // namespace screens
