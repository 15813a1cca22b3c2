/*
 * Draws the cells of the puzzle map: setData() stores a copy of the cell's record, then update()
 * turns it into pictures. Images are made on first need and reused by later calls. A stage is
 * looked up by the cell's dungeon id and difficulty at draw time, so its done state comes from the
 * data proxy rather than from the cell.
 */
#include "screens/secret/SecretMapGrid.h"

#include "model/secret/SecretCfg.h"
#include "model/secret/SecretDataProxy.h"

namespace screens {

namespace {
constexpr float kSecretStartBelow = 10;
constexpr float kSecretChestScale = 0.8F;
constexpr float kSecretWallLeft = 10;
constexpr float kSecretFloorWallLeft = 8;
constexpr float kSecretFloorWallBelow = 10;
}  // namespace

std::shared_ptr<SecretMapGrid> SecretMapGrid::create() {
    return std::make_shared<SecretMapGrid>();
}

void SecretMapGrid::update() {
    if (gridVo.blockType == model::SecretBlockType::Start) {
        if (!startImg) {
            startImg = engine::ui::ImageView::create("i18n_secret_begin.png");
            startImg->setAnchorPoint({0, 0});
            addChild(startImg);
        }
        startImg->setPosition(0, -kSecretStartBelow);
    }
    setContentSize({model::SecretCfg::gridWidth, model::SecretCfg::gridHeight});
    showEnterType();
}

void SecretMapGrid::showEnterType() {
    const auto* stage = model::SecretDataProxy::getInstance().getDungeonVoById(gridVo.dunId, gridVo.diff);
    if (!stage) return;
    const bool monster = stage->type == model::SecretDungeonType::Monstor;
    const bool chest = stage->type == model::SecretDungeonType::Reward;
    // Stages of other types get no marker.
    if (!monster && !chest) return;
    // Scale and position are set only here; a later call changes the texture alone, chosen below
    // by isDone.
    if (!marker) {
        marker = engine::ui::ImageView::create(monster ? "secret_monstor.png" : "treasure_box_close_3.png");
        marker->setScale(monster ? 1 : kSecretChestScale);
        marker->setPosition(model::SecretCfg::gridWidth / 2.0F, model::SecretCfg::gridHeight / 2.0F);
        addChild(marker);
    }
    if (stage->isDone == 1)
        marker->loadTexture(monster ? "secret_clear.png" : "treasure_box_open_3.png");
    else
        marker->loadTexture(monster ? "secret_monstor.png" : "treasure_box_close_3.png");
}

// Dropping the pointer as well makes the next showEnterType() build a new marker instead of
// retexturing one that is off the cell.
void SecretMapGrid::hideEnterType() {
    if (marker) marker->removeFromParent();
    marker.reset();
}

std::shared_ptr<SecretBoardGrid> SecretBoardGrid::create() {
    return std::make_shared<SecretBoardGrid>();
}

void SecretBoardGrid::update() {
    if (gridVo.isView <= 0 || gridVo.boardSrc.empty()) return;
    if (!board) {
        board = engine::ui::ImageView::create(gridVo.boardSrc);
        board->setAnchorPoint({0, 0});
        addChild(board);
    }
    board->loadTexture(gridVo.boardSrc);
    // The offset depends on the picture, so it is set again with each redraw: secret_board_1.png
    // goes to (-10, 0), any other to (-8, -10).
    if (gridVo.boardSrc == "secret_board_1.png")
        board->setPosition(-kSecretWallLeft, 0);
    else
        board->setPosition(-kSecretFloorWallLeft, -kSecretFloorWallBelow);
}

}  // namespace screens
