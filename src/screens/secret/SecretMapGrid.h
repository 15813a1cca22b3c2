#pragma once
// The widgets of the puzzle map: a stage's marker (monster or chest, cleared or opened once done) or the start
// cell, and a standing wall.

#include <memory>

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "model/secret/SecretVo.h"

namespace screens {

class SecretMapGrid : public engine::ui::Layout {
public:
    static std::shared_ptr<SecretMapGrid> create();
    void setData(const model::SecretMapGridVo& cell) { gridVo = cell; }
    void update();
    void showEnterType();
    void hideEnterType();

    model::SecretMapGridVo gridVo;
    std::shared_ptr<engine::ui::ImageView> startImg;
    std::shared_ptr<engine::ui::ImageView> marker;
};

class SecretBoardGrid : public engine::ui::Layout {
public:
    static std::shared_ptr<SecretBoardGrid> create();
    void setData(const model::SecretMapGridVo& cell) { gridVo = cell; }
    void update();

    model::SecretMapGridVo gridVo;
    std::shared_ptr<engine::ui::ImageView> board;
};

}  // namespace screens
