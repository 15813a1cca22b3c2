#pragma once
// One stage button of a campaign map page: whether the stage is open, its stars (rising when the count grows),
// its attempts left, the treasure twin of a treasure stage, the furthest-stage tag, and for resource stages what
// they produce, who holds them and the holder text. Made the first time its page is built and kept with it.

#include <memory>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

namespace screens {

class DungeonItem : public base::Owner {
public:
    // The stage whose previous stage counts as none: the stage after it is its own previous stage.
    static constexpr int kPathBreakStage = 15011;

    static std::shared_ptr<DungeonItem> create(const std::shared_ptr<engine::ui::Button>& button);

    void setEnabled(bool flag);
    void setOpen(bool flag);
    [[nodiscard]] bool isOpen() const { return _isOpen; }
    // Shows the stars; animated, they rise once the queued pop-ups are gone.
    void setScore(int score, bool animate = false);
    [[nodiscard]] int getScore() const { return _score; }
    void showStarAnim(int score, int oldScore);
    void setBeforeItem(DungeonItem* item) { _beforeItem = item; }
    [[nodiscard]] DungeonItem* getBeforeItem();
    // The attempts "left/max", shown only for an open stage with a count below 900000.
    void setTreatureCout(int remaining, int max);
    void setDungeonEnumType(int kind) { _t = kind; }
    [[nodiscard]] int getDungeonEnumType() const { return _t; }
    void setVisibleTipTitle(bool flag);
    [[nodiscard]] engine::Size getSize() const { return _build->contentSize(); }
    [[nodiscard]] engine::Vec2 getPosition() const { return _build->position(); }
    void updateTreasureTexture(const std::string& imageName);
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& getTreasureBuild() const { return _treasureBuild; }
    void showTreasure(bool flag);
    void setContendText(const std::string& text);
    void setContentStatus(int status);
    void setResArmature(const std::string& name);

    [[nodiscard]] int dungeonId() const { return _dungeonId; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& button() const { return _build; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& countLabel() const { return _teasureCount; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& starNode() const { return _starNode; }

    // Called when the last newly won star has landed: the map's avatar celebrates.
    std::function<void()> onStarsLanded;
    // Called when a star animation that waited for queued pop-ups starts: the map unlocks.
    std::function<void()> onWaitedStars;

private:
    void build(const std::shared_ptr<engine::ui::Button>& button);
    void showStaticStars();
    void removeAnimatedStars();
    void onLastWaitWinClosed();
    [[nodiscard]] engine::Vec2 starSpot(int i, int score) const;
    [[nodiscard]] engine::Vec2 besideButton() const;
    // Widens the plate to hold a text of that width, never narrower than its picture.
    void fitPlate(float textWidth);

    std::shared_ptr<engine::ui::Button> _build;
    std::shared_ptr<engine::ui::Button> _treasureBuild;
    std::string _treasureTextureName;
    bool _isShowTreasure = false;
    int _dungeonId = 0;
    int _iconId = 0;
    std::vector<std::shared_ptr<engine::ui::ImageView>> _starList;
    std::vector<std::shared_ptr<engine::ui::ImageView>> _animatedStars;
    bool _isOpen = false;
    int _score = 0;
    int _pendingScore = 0;
    int _pendingOldScore = 0;
    int _contendStatus = -1;
    std::shared_ptr<engine::Node> _starNode;
    std::shared_ptr<engine::ui::Label> _teasureCount;
    DungeonItem* _beforeItem = nullptr;
    std::shared_ptr<engine::Armature> _resArmature;
    std::shared_ptr<engine::Node> _resCLContainer;
    std::shared_ptr<engine::ui::Label> _resContendNameLabel;
    std::shared_ptr<engine::ui::Label> _resContendLabel;
    std::shared_ptr<engine::Armature> _contendFlagArmature;
    std::shared_ptr<engine::ui::ImageView> _imgMaskBg;
    std::shared_ptr<engine::ui::ImageView> _imgTip;
    int _t = 0;
};

}  // namespace screens
