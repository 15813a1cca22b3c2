/*
 * Draws the map of the current difficulty from SecretDataProxy and moves the avatar over it.
 * renderMap rebuilds tiles, markers and fog, stores the scroll view and the role, then places the
 * avatar and scrolls to it. A step passes from runRole through executeRun to arrive, which updates
 * arrows, highlights and fog and starts what the cell holds. The scroll view and the role are kept
 * as plain pointers that this class does not own, so the step methods do nothing until renderMap
 * has set them.
 */
#include "screens/secret/SecretRenderMgr.h"

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "framework/Alert.h"
#include "framework/DisplayUtil.h"
#include "framework/WindowCtrl.h"
#include "model/secret/SecretCfg.h"
#include "model/secret/SecretDataProxy.h"
#include "model/secret/SecretNetTask.h"
#include "screens/secret/SecretMapGrid.h"
#include "screens/secret/SecretRole.h"

namespace screens {

namespace {

namespace act = engine::action;
namespace D = model::SecretDirection;
namespace B = model::SecretBlockType;

// Width added to the columns when the length of the scrolled area is worked out.
constexpr float kSecretMapLeft = 124;
constexpr double kSecretStepSeconds = 0.5;
// Pause after each of the ten fade steps, so fog takes about 10 * 0.02 = 0.2 seconds to go.
constexpr double kSecretFadeStep = 0.02;
// With the next constant, the range of world x in which the avatar may stand without the map being
// scrolled after it.
constexpr float kSecretScreenLeft = 180;
constexpr float kSecretScreenRight = 800;
constexpr float kSecretViewScale = 0.7F;
constexpr float kSecretViewTitleSize = 24;
// The fog lies over the walls and markers of its cells (level 1) but under the avatar (level 3): the avatar's head
// reaches up into the cell above it, which may still be fogged.
constexpr int kSecretFogLevel = 2;

// The id alone is not enough for a key, so the difficulty is part of it: id 5 on difficulty 2
// gives "grid_5_2".
std::string gridKey(int id, int diff) {
    return base::formatText("grid_%d_%d", id, diff);
}

}  // namespace

// Gives null both for a key that was not drawn and for a widget that is not a SecretMapGrid, so
// callers must test the result.
std::shared_ptr<SecretMapGrid> SecretRenderMgr::widgetOf(int id, int diff) const {
    const auto found = _dic.find(gridKey(id, diff));
    return found == _dic.end() ? nullptr : std::dynamic_pointer_cast<SecretMapGrid>(found->second);
}

// Forgets the widgets by key but leaves the drawn nodes alone. Until the next renderMap,
// updateGrid finds nothing to redraw.
void SecretRenderMgr::destoryInstance() {
    _dic.clear();
}

// Redraws the whole map, and can be called again on the same scroll view: walls and markers of the
// last drawing are removed first, while the floor layer, the fog layer and the start cell are
// reused.
void SecretRenderMgr::renderMap(engine::ui::ScrollView& scroll, SecretRole& role) {
    for (const auto& node : _cleanTbl)
        node->removeFromParent();
    _cleanTbl.clear();
    _dic.clear();
    auto& puzzle = model::SecretDataProxy::getInstance();
    auto& map = puzzle.getMapVo();
    // A layer that has lost its parent no longer belongs to a live scroll view, so a new one is
    // made; otherwise emptying it is enough.
    if (!_floorNode || _floorNode->parent() == nullptr) {
        _floorNode = engine::Node::create();
        scroll.innerContainer()->addChild(_floorNode, 0);
    } else {
        _floorNode->removeAllChildren();
    }
    const int columns = map.getCurCol();
    if (auto* grid = puzzle.getMapGridList()) {
        for (auto& [line, cells] : *grid) {
            for (auto& [col, cell] : cells) {
                // The grid may hold more columns than the difficulty currently shows; cells beyond
                // the limit get neither tile nor marker.
                if (col > columns) continue;
                std::shared_ptr<engine::ui::Widget> widget;
                if (cell.blockType == B::Board) {
                    // A wall that is not marked as visible gets no widget, and therefore no entry
                    // in _dic.
                    if (cell.isView != 1) continue;
                    auto wall = SecretBoardGrid::create();
                    wall->setData(cell);
                    wall->update();
                    widget = wall;
                } else if (cell.blockType == B::Normal) {
                    // A floor cell without a stage record takes the plain tile. Tiles go to the
                    // floor layer, not to _cleanTbl, since emptying the layer removes them.
                    auto tile = engine::Sprite::createWithFrame(cell.mode ? cell.mode->gridSrc : "secret_grid.png");
                    tile->setAnchorPoint({0, 0});
                    tile->setPosition(cell.x, cell.y);
                    _floorNode->addChild(tile);
                    if (cell.mode && (cell.mode->type == model::SecretDungeonType::Monstor ||
                                      cell.mode->type == model::SecretDungeonType::Reward)) {
                        auto stage = SecretMapGrid::create();
                        stage->setData(cell);
                        stage->update();
                        widget = stage;
                    }
                }
                if (!widget) continue;
                widget->setPosition(cell.x, cell.y);
                scroll.innerContainer()->addChild(widget, 1);
                // The same widget is kept twice: by key for updateGrid, and in _cleanTbl for
                // removal at the next drawing.
                _dic[gridKey(cell.dunId, cell.diff)] = widget;
                _cleanTbl.push_back(widget);
            }
        }
    }
    // The start cell lies in column 0 and is filed under id 0. Its widget is not in _cleanTbl, so
    // it outlives a redraw and just receives the new data.
    if (auto* start = puzzle.getMapGridVo(map.getCurInitLine(), 0)) {
        if (!_startGrid) {
            _startGrid = SecretMapGrid::create();
            scroll.innerContainer()->addChild(_startGrid, 0);
        }
        _startGrid->setData(*start);
        _startGrid->update();
        _startGrid->setPosition(start->x, start->y);
        _dic[gridKey(0, start->diff)] = _startGrid;
    }
    // Floor cells take every second column, so the column count is halved: 12 columns give 124
    // plus 6 grid widths.
    scroll.setInnerContainerSize(
        {kSecretMapLeft + static_cast<float>(columns / 2 * model::SecretCfg::gridWidth), scroll.contentSize().height});
    // The order from here on matters. The pointers must be set before forcePosition, which goes
    // through executeRun; the fog must lie before forcePosition clears parts of it; and forceRole
    // needs the avatar's final position.
    _scrol = &scroll;
    _role = &role;
    initMark(scroll);
    forcePosition();
    forceRole();
}

// --- fog -------------------------------------------------------------------------------------------------------------

void SecretRenderMgr::initMark(engine::ui::ScrollView& scroll) {
    // Lays the fog anew from the isMask flags in the model. Cells uncovered earlier had their flag
    // cleared by hideMark, so they stay clear as long as the model keeps their data.
    if (!_maskNode || _maskNode->parent() == nullptr) {
        _maskNode = engine::Node::create();
        scroll.innerContainer()->addChild(_maskNode, kSecretFogLevel);
    } else {
        _maskNode->removeAllChildren();
    }
    _fog.clear();
    if (auto* grid = model::SecretDataProxy::getInstance().getMapGridList())
        for (auto& [line, cells] : *grid)
            for (auto& [col, cell] : cells)
                if (cell.blockType == B::Normal && cell.mode && cell.mode->isMask == 1) showMark(line, col, scroll);
}

// Covers one cell. A cell that is already covered is left as it is, so two sprites cannot lie on
// top of each other.
void SecretRenderMgr::showMark(int line, int col, engine::ui::ScrollView& /*scroll*/) {
    if (_fog.contains({line, col}) || !_maskNode) return;
    const auto* cell = model::SecretDataProxy::getInstance().getMapGridVo(line, col);
    if (!cell) return;
    auto sprite = engine::Sprite::createWithFrame("secret_mask.png");
    sprite->setAnchorPoint({0.5F, 0.5F});
    sprite->setPosition(cell->cenPos);
    _maskNode->addChild(sprite);
    _fog[{line, col}] = sprite;
}

// Uncovers one cell, at once or by fading. A cell without fog is skipped, which lets callers pass
// the same cell repeatedly.
void SecretRenderMgr::hideMark(int line, int col, engine::ui::ScrollView& /*scroll*/, bool fade) {
    const auto found = _fog.find({line, col});
    if (found == _fog.end()) return;
    // Clearing the flag in the model keeps initMark from covering this cell again.
    if (auto* cell = model::SecretDataProxy::getInstance().getMapGridVo(line, col); cell && cell->mode)
        cell->mode->isMask = 0;
    auto sprite = found->second;
    // The entry goes before the fade ends, so hasMark reports the cell as clear at once and a
    // second call cannot start another fade. The fog layer still holds the sprite until
    // removeSelf.
    _fog.erase(found);
    if (!fade) {
        sprite->removeFromParent();
        return;
    }
    std::vector<engine::ActionPtr> steps;
    // Opacity falls in ten jumps by integer arithmetic: step 1 sets 255 - 25 = 230, step 5 sets
    // 128 and step 10 sets 0.
    for (int step = 1; step <= 10; ++step) {
        steps.push_back(act::fadeTo(0, static_cast<std::uint8_t>(255 - 255 * step / 10)));
        steps.push_back(act::delay(kSecretFadeStep));
    }
    steps.push_back(act::removeSelf());
    sprite->runAction(act::sequence(std::move(steps)));
}

// Uncovers the avatar's cell and the neighbours it can step to from there. A neighbour behind a
// closed way keeps its fog. The role's position must already be the new one.
void SecretRenderMgr::checkMaskVisible(engine::ui::ScrollView& scroll, SecretRole& role) {
    auto& puzzle = model::SecretDataProxy::getInstance();
    const auto pos = role.getCurPos();
    hideMark(pos.row, pos.col, scroll, true);
    for (const int d : {D::Up, D::Down, D::Left, D::Right}) {
        const auto [target, wall] = getNextPosBlock(pos, d);
        if (puzzle.isRunAble(pos, target, wall)) hideMark(target.row, target.col, scroll, true);
    }
}

// Restores the cleared area of earlier visits: for each recorded cell, the cell itself and the
// neighbours reachable from it, without a fade because nothing has just happened on screen.
void SecretRenderMgr::checkHasBeenRun() {
    if (!_scrol) return;
    auto& puzzle = model::SecretDataProxy::getInstance();
    auto& map = puzzle.getMapVo();
    for (const auto& [id, place] : map.hasBeenWayList[map.curDiff]) {
        const auto* cell = puzzle.getMapGridVoById(id);
        if (!cell) continue;
        const model::SecretRowCol pos{cell->row, cell->col};
        hideMark(pos.row, pos.col, *_scrol, false);
        for (const int d : {D::Up, D::Down, D::Left, D::Right}) {
            const auto [target, wall] = getNextPosBlock(pos, d);
            if (puzzle.isRunAble(pos, target, wall)) hideMark(target.row, target.col, *_scrol, false);
        }
    }
}

// --- steps -----------------------------------------------------------------------------------------------------------

std::pair<model::SecretRowCol, model::SecretRowCol> SecretRenderMgr::getNextPosBlock(model::SecretRowCol pos,
                                                                                     int direction) const {
    // Floor cells are two apart, with the wall slot between them: from row 3, column 5, Left gives
    // the target (3, 3) and the wall slot (3, 4).
    switch (direction) {
        case D::Up:
            return {{pos.row - 2, pos.col}, {pos.row - 1, pos.col}};
        case D::Down:
            return {{pos.row + 2, pos.col}, {pos.row + 1, pos.col}};
        case D::Left:
            // Columns 0 and 1 are direct neighbours, as the start cell sits right beside the first
            // floor column. Going left from column 1 reaches 0 rather than -1, and the wall slot
            // is then the target itself.
            return {{pos.row, pos.col == 1 ? 0 : pos.col - 2}, {pos.row, pos.col - 1}};
        case D::Right:
            // The mirror case: from column 0 both the target and the wall slot are column 1, while
            // from column 1 they are 3 and 2.
            return {{pos.row, pos.col == 0 ? 1 : pos.col + 2}, {pos.row, pos.col + 1}};
        default:
            // An unknown direction, such as None, yields the avatar's own cell twice.
            return {pos, pos};
    }
}

// Checks the step against the map again before moving, since the arrow's handler tests no more
// than that the target cell exists.
void SecretRenderMgr::runRole(SecretRole& role, int direction) {
    const auto pos = role.getCurPos();
    const auto [target, wall] = getNextPosBlock(pos, direction);
    if (model::SecretDataProxy::getInstance().isRunAble(pos, target, wall)) executeRun(direction, target, true);
}

// Moves the avatar to a cell without asking whether the way is open; that is the caller's task.
// Without animation the whole arrival happens here, with it the arrival waits for arrive.
void SecretRenderMgr::executeRun(int direction, model::SecretRowCol target, bool animate) {
    if (!_role || !_scrol) return;
    const auto* cell = model::SecretDataProxy::getInstance().getMapGridVo(target.row, target.col);
    if (!cell) return;
    auto& role = *_role;
    if (!animate) {
        role.playAnim("stand");
        // The position comes first because the fog, the arrows and the highlights are all worked
        // out from it.
        role.setCurPos(target);
        checkMaskVisible(*_scrol, role);
        role.checkArrow();
        role.setPosition(cell->cenPos);
        // This has to precede checkOpenView: showNextGrid hides the view button, which
        // checkOpenView may have to show again.
        showNextGrid(role.shownArrows());
        checkOpenView(target.row, target.col);
        checkAutoMove();
        return;
    }
    role.stopAllActions();
    // The logical position stays on the old cell during the walk and changes in arrive. Playing
    // "run" also hides the arrows, so no further step can be tapped meanwhile.
    role.setCurDir(direction);
    role.playAnim("run");
    hideNextGrid();
    role.runAction(
        act::sequence({act::moveTo(kSecretStepSeconds, cell->cenPos), act::call([this, target] { arrive(target); })}));
}

// Ends an animated step. The pointers are tested again because this runs from an action, later
// than executeRun.
void SecretRenderMgr::arrive(model::SecretRowCol target) {
    if (!_role || !_scrol) return;
    auto& role = *_role;
    auto& puzzle = model::SecretDataProxy::getInstance();
    role.playAnim("stand");
    role.setCurPos(target);
    role.checkArrow();
    showNextGrid(role.shownArrows());
    checkOpenView(target.row, target.col);
    const auto* cell = puzzle.getMapGridVo(target.row, target.col);
    // A monster stage that is not yet won blocks the view: its neighbours stay in the fog, and the
    // new position is not reported through requestSecretMarkPos.
    const bool guarded =
        cell && cell->mode && cell->mode->type == model::SecretDungeonType::Monstor && cell->mode->isDone == 0;
    if (!guarded && cell) {
        checkMaskVisible(*_scrol, role);
        model::SecretNetTask::getInstance().requestSecretMarkPos(cell->dunId, puzzle.getMapVo().curDiff);
    }
    checkAutoMove();
}

// Puts the avatar on the recorded cell of the current difficulty. An id of 0 means that no cell is
// recorded, and the start cell is used.
void SecretRenderMgr::forcePosition() {
    auto& puzzle = model::SecretDataProxy::getInstance();
    auto& map = puzzle.getMapVo();
    const auto stand = map.curStandPos[map.curDiff];
    const model::SecretMapGridVo* cell =
        stand.id == 0 ? puzzle.getMapGridVo(map.getCurInitLine(), 0) : puzzle.getMapGridVoById(stand.id);
    if (!cell) return;
    // The direction has no effect without animation, so the figure keeps the way it faces.
    executeRun(D::None, {cell->row, cell->col}, false);
    checkHasBeenRun();
}

void SecretRenderMgr::forceRole() {
    if (!_scrol || !_role) return;
    const auto percent = framework::DisplayUtil::getScrollViewPercentWithPos(*_scrol, _role->position());
    // Drops a scroll still waiting or running, so that two targets do not pull at the map
    // together.
    _scrol->stopAllActions();
    if (percent.empty()) return;
    // The action runs on the scroll view itself, so the captured pointer is used just while that
    // view is running its actions.
    auto* scroll = _scrol;
    const float target = percent.front();
    _scrol->runAction(act::sequence(
        {act::delay(0.3), act::call([scroll, target] { scroll->scrollToPercentHorizontal(target, 0.8F, true); })}));
}

// Scrolls when the avatar leaves the middle range: at world x 850 or 150 the map follows, at 500
// it rests.
void SecretRenderMgr::checkAutoMove() {
    if (!_role) return;
    const auto world = framework::DisplayUtil::getWorldPos(*_role);
    if (world && (world->x < kSecretScreenLeft || world->x > kSecretScreenRight)) forceRole();
}

// Redraws one marker from its cell data, and does nothing if that cell is not on the drawn map.
void SecretRenderMgr::updateGrid(int id, int diff) {
    if (auto widget = widgetOf(id, diff)) widget->update();
}

// --- highlights and the view button ----------------------------------------------------------------------------------

void SecretRenderMgr::showNextGrid(const std::vector<int>& directions) {
    hideNextGrid();
    if (!_role || !_scrol) return;
    auto& puzzle = model::SecretDataProxy::getInstance();
    for (std::size_t i = 0; i < directions.size() && i < _cacheNextGrid.size(); ++i) {
        const auto [target, wall] = getNextPosBlock(_role->getCurPos(), directions[i]);
        // The start cell gets no highlight. Its slot stays hidden, as hideNextGrid has just
        // cleared them.
        if (target.col == 0) continue;
        const auto* cell = puzzle.getMapGridVo(target.row, target.col);
        if (!cell) continue;
        auto& image = _cacheNextGrid[i];
        if (!image || image->parent() == nullptr) {
            image = engine::ui::ImageView::create("secret_grid2.png");
            image->setAnchorPoint({0, 0});
            image->setName(base::formatText("secret_next_%d", static_cast<int>(i + 1)));
            _scrol->innerContainer()->addChild(image, 0);
        }
        // The images are reused, so the endless pulse of the last use must stop before a new one
        // starts.
        image->stopAllActions();
        image->setPosition(cell->x, cell->y);
        image->setVisible(true);
        image->setOpacity(26);
        image->runAction(act::sequence(
            {act::fadeTo(0.9, 255), act::forever(act::sequence({act::fadeTo(0.4, 153), act::fadeTo(0.4, 255)}))}));
    }
}

// Hides the highlights and the view button together, since both belong to the cell the avatar is
// leaving.
void SecretRenderMgr::hideNextGrid() {
    for (const auto& image : _cacheNextGrid)
        if (image) {
            image->stopAllActions();
            image->setVisible(false);
        }
    if (_passGridBtn) {
        _passGridBtn->setVisible(false);
        _passGridBtn->setTouchEnabled(false);
    }
}

// Shows the view button on a won stage's cell. One button serves the whole map and is moved from
// cell to cell.
void SecretRenderMgr::showPassGrid(int id, int /*diff*/) {
    const auto* cell = model::SecretDataProxy::getInstance().getMapGridVoById(id);
    if (!cell || !_scrol) return;
    if (!_passGridBtn || _passGridBtn->parent() == nullptr) {
        _passGridBtn = engine::ui::Button::create("btn_up_1.png", "btn_down_1.png");
        _passGridBtn->setName("secret_view_btn");
        _passGridBtn->setTitleText("查  看");
        auto look = _passGridBtn->titleLabel()->look();
        look.size = kSecretViewTitleSize;
        look.color = {251, 241, 160, 255};
        _passGridBtn->setTitleLook(look);
        _passGridBtn->setScale(kSecretViewScale);
        _passGridBtn->setAnchorPoint({0, 0});
        // The stage is looked up at the tap, from the avatar's position then. Capturing the id
        // here would tie the button to the first stage it was made for.
        _passGridBtn->onTap({*this, "view", [this] {
                                 if (!_role) return;
                                 const auto pos = _role->getCurPos();
                                 const auto* under =
                                     model::SecretDataProxy::getInstance().getMapGridVo(pos.row, pos.col);
                                 if (!under) return;
                                 framework::WindowCtrl::getInstance().open(
                                     CmdName::SecretPerpareView, {.dun_id = under->dunId, .diff = under->diff});
                             }});
        _scrol->innerContainer()->addChild(_passGridBtn, 5);
    }
    _passGridBtn->stopAllActions();
    _passGridBtn->setPosition(cell->x, cell->y);
    _passGridBtn->setVisible(true);
    _passGridBtn->setTouchEnabled(true);
}

// Starts what the cell under the avatar holds. It runs after steps and also after forcePosition,
// so redrawing the map with the avatar on an unfinished stage triggers it too.
void SecretRenderMgr::checkOpenView(int line, int col) {
    auto* cell = model::SecretDataProxy::getInstance().getMapGridVo(line, col);
    if (!cell || cell->blockType != B::Normal || !cell->mode) return;
    const auto& stage = *cell->mode;
    if (stage.type == model::SecretDungeonType::Monstor) {
        if (stage.isDone == 0) {
            // Placing the avatar while the preview closes would otherwise open that same preview
            // again.
            if (!_previewClosing)
                framework::WindowCtrl::getInstance().open(CmdName::SecretPerpareView,
                                                          {.dun_id = stage.id, .diff = stage.diff});
        } else {
            showPassGrid(stage.id, stage.diff);
        }
    } else if (stage.type == model::SecretDungeonType::Reward) {
        if (stage.isDone == 0)
            model::SecretNetTask::getInstance().requestGetBox(stage.id, stage.diff);
        else
            framework::Alert::show("宝箱已被洗劫一空");
    }
}

}  // namespace screens
