#pragma once
// The puzzle map on the main window's scroll view: floor tiles, walls, the markers of monster and chest stages,
// the start cell and the fog of the difficulty on show, the avatar's steps, the highlights of the cells it can
// reach next, the view button over a won stage, and the scrolling that keeps the avatar in sight. What arriving
// on a cell does (a preview, a chest) starts here too.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "model/secret/SecretVo.h"

namespace screens {

class SecretRole;
class SecretMapGrid;

class SecretRenderMgr : public base::Singleton<SecretRenderMgr>, public base::Owner {
public:
    void renderMap(engine::ui::ScrollView& scroll, SecretRole& role);
    // The avatar on the stand position of the difficulty on show, without a step.
    void forcePosition();
    // The map scrolled to the avatar.
    void forceRole();
    void runRole(SecretRole& role, int direction);
    void executeRun(int direction, model::SecretRowCol target, bool animate);
    void updateGrid(int id, int diff);
    // The target and the wall slot of a step.
    [[nodiscard]] std::pair<model::SecretRowCol, model::SecretRowCol> getNextPosBlock(model::SecretRowCol pos,
                                                                                      int direction) const;

    void initMark(engine::ui::ScrollView& scroll);
    void showMark(int line, int col, engine::ui::ScrollView& scroll);
    void hideMark(int line, int col, engine::ui::ScrollView& scroll, bool fade);
    void checkMaskVisible(engine::ui::ScrollView& scroll, SecretRole& role);
    void checkHasBeenRun();

    void showNextGrid(const std::vector<int>& directions);
    void hideNextGrid();
    void showPassGrid(int id, int diff);
    void checkOpenView(int line, int col);
    void checkAutoMove();
    void sortOnDepth(engine::ui::ScrollView& /*scroll*/) {}
    void closeOnDepth(engine::ui::ScrollView& /*scroll*/) {}

    // While the preview closes, the avatar's return opens no preview.
    void setPreviewClosing(bool closing) { _previewClosing = closing; }

    [[nodiscard]] bool hasMark(int line, int col) const { return _fog.contains({line, col}); }
    [[nodiscard]] std::shared_ptr<engine::ui::Button> passGridBtn() const { return _passGridBtn; }
    [[nodiscard]] std::shared_ptr<engine::Node> maskNode() const { return _maskNode; }
    [[nodiscard]] const std::array<std::shared_ptr<engine::ui::ImageView>, 4>& nextGrids() const {
        return _cacheNextGrid;
    }
    [[nodiscard]] std::shared_ptr<SecretMapGrid> widgetOf(int id, int diff) const;
    void destoryInstance();

private:
    friend base::Singleton<SecretRenderMgr>;
    SecretRenderMgr() = default;

    void arrive(model::SecretRowCol target);

    std::map<std::string, std::shared_ptr<engine::ui::Widget>> _dic;
    std::vector<std::shared_ptr<engine::Node>> _cleanTbl;
    std::array<std::shared_ptr<engine::ui::ImageView>, 4> _cacheNextGrid{};
    std::shared_ptr<engine::ui::Button> _passGridBtn;
    engine::ui::ScrollView* _scrol = nullptr;
    SecretRole* _role = nullptr;
    // Kept with the scroll view: the floor and fog layers and the start cell.
    std::shared_ptr<engine::Node> _floorNode;
    std::shared_ptr<engine::Node> _maskNode;
    std::shared_ptr<SecretMapGrid> _startGrid;
    std::map<std::pair<int, int>, std::shared_ptr<engine::Sprite>> _fog;
    bool _previewClosing = false;
};

}  // namespace screens
